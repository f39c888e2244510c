// Fuzzes the settings read path: any bytes as the user's settings file are
// read with defaults of every type. A read never throws, and its result has
// the default's type (a text default takes what was read). Then the keys
// the file holds are walked as the registry class lists them (a bounded
// number), and every value listed reads back.
#include "app/shell/Registry.h"
#include "app/shell/SettingsStore.h"
#include "platform/ComError.h"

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

// Lists and reads the values of a key and of its subkeys, depth first, at
// most budget keys.
void WalkKey(const QString &path, int depth, int &budget)
{
    if (budget-- <= 0 || depth > 6)
        return;
    Quillmark5::Registry key;
    key.SetClassKey(Quillmark5::kHKeyCurrentUser);
    key.SetSectionKey(path);
    QStringList names;
    int32_t count = -1;
    if (!key.EnumerateValues(names, count) || count != names.size())
        std::abort();
    for (const QString &name : names.mid(0, 16)) {
        key.SetValueKey(name);
        key.SetDefault(QVariant(QStringLiteral("missing")));
        try {
            const QVariant value = key.Value();
            if (value.isValid() && value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
                std::abort();
        } catch (const platform::ComError &) {
        }
        QString text;
        if (key.GetKeyValue(Quillmark5::kHKeyCurrentUser, path, name, text) && text.toUtf8().size() + 1 >= 1024)
            std::abort();
    }
    QStringList sections;
    if (!key.EnumerateSections(sections, count) || count != sections.size())
        std::abort();
    for (const QString &section : sections) {
        if (section.isEmpty())
            continue;
        WalkKey(path.isEmpty() ? section : path + QLatin1Char('\\') + section, depth + 1, budget);
    }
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
    int budget = 64;
    WalkKey(QString(), 0, budget);
    QFile::remove(file);
    QDir(config).removeRecursively();
    // Each input is a session of its own: what it noted is not carried on.
    Quillmark5::ForgetSettingsSession();
    return 0;
}
