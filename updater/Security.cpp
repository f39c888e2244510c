#include "updater/Security.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace OrvoUpdate {

bool InstallFolderWritable(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.orvoupdate-write-test-XXXXXX"));
    probe.setAutoRemove(true);
    if (!probe.open())
        return false;
    const bool written = probe.write("0", 1) == 1 && probe.flush();
    probe.close();
    return written;
}

} // namespace OrvoUpdate
