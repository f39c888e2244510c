#include "platform/SettingsFileLock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace platform {

void ClearAbandonedSettingsLock(const QString &settingsFile)
{
    const QString lock = settingsFile + QStringLiteral(".lock");
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QFileInfo info(lock);
        if (!info.isFile() || info.isSymLink() || info.size() > 0)
            return;
        const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
        if (age >= kAbandonedLockMs || waited.elapsed() >= kAbandonedLockMs) {
            // Only an empty lock goes: one its writer has named meanwhile
            // stays.
            if (QFileInfo(lock).size() == 0)
                QFile::remove(lock);
            return;
        }
        QThread::msleep(10);
    }
}

} // namespace platform
