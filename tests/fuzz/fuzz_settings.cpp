// Fuzzes the settings read path: any bytes as the user's settings file are
// read with defaults of every type. A read never throws, and its result has
// the default's type (a text default takes what was read).
#include "app/shell/Registry.h"
#include "app/shell/SettingsStore.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir &Root()
{
    static QTemporaryDir root;
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    // A fresh folder each time: QSettings keeps what it read of a file by
    // name and would not notice a rewrite of the same size within the same
    // millisecond.
    static uint64_t run = 0;
    const QString config = Root().path() + "/" + QString::number(run++);
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const QString file = Quillmark5::SettingsFileFor(Quillmark5::kHKeyCurrentUser);
    QDir().mkpath(config + "/Quillmark");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 0;
        out.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const QVariant defaults[] = {
        QVariant(7),       QVariant::fromValue<short>(7), QVariant::fromValue<uchar>(7), QVariant(true),
        QVariant(7.5),     QVariant::fromValue(7.5f),     QVariant(QDate(2001, 2, 3)),   QVariant::fromValue<qlonglong>(7),
        QVariant(QString("seven")),
    };
    for (const char *name : {"Value", "Language", "Monitor", ""}) {
        for (const QVariant &d : defaults) {
            const QVariant read = Quillmark5::ReadSetting(name, d);
            if (d.typeId() != QMetaType::QString && read.typeId() != d.typeId())
                std::abort();
        }
    }
    QFile::remove(file);
    QDir(config).removeRecursively();
    return 0;
}
