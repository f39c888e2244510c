#include "updater/UpdaterSettings.h"

#include "updater/UpdateAddress.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterPaths.h"
#include "platform/SettingsFileGuard.h"
#include "platform/SettingsFileLock.h"
#include "platform/UserFolders.h"
#include "platform/WriteFailure.h"

#include <QDir>

#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QSet>
#include <QSettings>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace OrvoUpdate {

namespace {

const char kUpdaterSettingsFileName[] = "/OrvoUpdate.ini";
// The address built in with -DQUILLMARK_UPDATE_URL (top-level CMakeLists).
const char kBuiltInInformationAddress[] = KV_UPDATE_URL;

std::optional<QString> &DefaultAddressOverride()
{
    static std::optional<QString> address;
    return address;
}

// read converted to the type of defaultValue; invalid when it does not fit.
QVariant ConvertUpdaterSetting(const QVariant &read, const QVariant &defaultValue)
{
    const QString text = read.toString().trimmed();
    bool ok = false;
    switch (defaultValue.typeId()) {
    case QMetaType::Int: {
        const int value = text.toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case QMetaType::LongLong: {
        const qlonglong value = text.toLongLong(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case QMetaType::Double: {
        QString decimal = text;
        decimal.replace(QLatin1Char(','), QLatin1Char('.'));
        const double value = QLocale::c().toDouble(decimal, &ok);
        return ok ? QVariant(value) : QVariant();
    }
    case QMetaType::Bool: {
        if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
        const qlonglong value = text.toLongLong(&ok);
        return ok ? QVariant(value != 0) : QVariant();
    }
    default:
        return read.toString();
    }
}

// Told once per file and session: in the log, and as one line on the error
// output for whoever started the program.
void TellOnce(const QString &key, const QString &text)
{
    static QSet<QString> told;
    if (told.contains(key))
        return;
    told.insert(key);
    WriteLog(text);
    QTextStream(stderr) << "OrvoUpdate: " << text << Qt::endl;
}

void OnSettingsSetAside(const QString &, const QString &aside)
{
    TellOnce(QStringLiteral("aside:") + aside, QStringLiteral("Damaged settings file set aside as ") + aside);
}

void ListenForSetAside()
{
    static const bool listening = (platform::SetSettingsSetAsideSink(&OnSettingsSetAside), true);
    Q_UNUSED(listening);
}

QVariant ReadFromSettingsFile(const QString &file, const QString &name, bool &found)
{
    ListenForSetAside();
    found = false;
    // A file QSettings must not parse: the user's is set aside, a
    // machine-wide one is passed over.
    if (!QFileInfo(file).isFile() || !platform::SettingsFileSafeToRead(file, file == UserSettingsFile()))
        return QVariant();
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.contains(name))
        return QVariant();
    found = true;
    return settings.value(name);
}

} // namespace

bool IsLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString UserSettingsFile()
{
    const QString folder = UpdaterConfigFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1String(kUpdaterSettingsFileName);
}

QVariant ReadUpdaterSetting(const QString &name, const QVariant &defaultValue)
{
    bool found = false;
    const QVariant read = ReadFromSettingsFile(UserSettingsFile(), name, found);
    if (!found)
        return defaultValue;
    const QVariant converted = ConvertUpdaterSetting(read, defaultValue);
    return converted.isValid() ? converted : defaultValue;
}

namespace {

// Writes one value into file. A file that does not read back with every
// value as written (a line QSettings cannot write back whole, a disk that
// filled) gets its old bytes back and is Damaged.
bool WriteToSettingsFile(const QString &file, const QString &name, const QVariant &value, bool &damaged,
                         platform::WriteFailure &failure)
{
    damaged = false;
    errno = 0;
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        failure = platform::ExplainWriteFailure(file, errno);
        return false;
    }
    // A lock left empty by a writer that was killed would hold the write
    // up for half a minute.
    platform::ClearAbandonedSettingsLock(file);
    QSettings settings(file, QSettings::IniFormat);
    const std::optional<QByteArray> before = platform::SettingsFileBytes(file);
    const std::optional<QVariant> held = settings.contains(name) ? std::optional(settings.value(name)) : std::nullopt;
    settings.setValue(name, value.typeId() == QMetaType::Bool ? QVariant(value.toBool() ? 1 : 0) : value);
    settings.sync();
    // A FormatError only says that some lines of the file were dropped.
    if (settings.status() == QSettings::AccessError) {
        failure = platform::ExplainWriteFailure(file, 0, before ? before->size() * 2 : 0);
        return false;
    }
    if (platform::SettingsWrittenWhole(settings))
        return true;
    damaged = true;
    failure = platform::ExplainWriteFailure(file, 0, before ? before->size() * 2 : 0);
    if (failure.kind == platform::WriteFailureKind::Unknown)
        failure.kind = platform::WriteFailureKind::Damaged;
    if (held)
        settings.setValue(name, *held);
    else
        settings.remove(name);
    settings.sync();
    if (before && settings.status() != QSettings::AccessError && !platform::SettingsWrittenWhole(settings))
        platform::PutBackSettingsFile(file, *before);
    return false;
}

} // namespace

bool WriteUpdaterSetting(const QString &name, const QVariant &value)
{
    ListenForSetAside();
    const QString file = UserSettingsFile();
    bool written = false;
    platform::WriteFailure failure = file.isEmpty()
                                         ? platform::NoHomeFailure()
                                         : platform::WriteFailure{file, platform::WriteFailureKind::Unknown, QString()};
    for (int attempt = 0; !written && !file.isEmpty() && attempt < 2; ++attempt) {
        if (!platform::SettingsFileSafeToRead(file, true)) {
            failure = platform::ExplainWriteFailure(file);
            break;
        }
        bool damaged = false;
        written = WriteToSettingsFile(file, name, value, damaged, failure);
        // A file that cannot be written back whole is set aside like any
        // damaged settings file, and the value written to a new one.
        if (!written && !(damaged && platform::SetSettingsFileAside(file)))
            break;
    }
    if (!written)
        TellOnce(QStringLiteral("kept:") + file, file.isEmpty() ? QStringLiteral("Settings could not be written: ") + platform::NoHomeReason()
                                                              : QStringLiteral("Settings could not be written to ") + file
                                                                    + QStringLiteral(": ") + platform::WriteFailureLogReason(failure));
    return written;
}

QVariant ReadMachineSetting(const QString &name, const QVariant &defaultValue)
{
    for (const QString &folder : UpdaterMachineConfigFolders()) {
        bool found = false;
        const QVariant read = ReadFromSettingsFile(folder + QLatin1String(kUpdaterSettingsFileName), name, found);
        if (!found)
            continue;
        const QVariant converted = ConvertUpdaterSetting(read, defaultValue);
        return converted.isValid() ? converted : defaultValue;
    }
    return defaultValue;
}

QUrl DefaultInformationAddress()
{
    const std::optional<QString> &set = DefaultAddressOverride();
    return QUrl(set ? *set : QString::fromUtf8(kBuiltInInformationAddress), QUrl::StrictMode);
}

void SetDefaultInformationAddress(std::optional<QString> address) { DefaultAddressOverride() = std::move(address); }

bool IsAcceptableInformationAddress(const QUrl &address)
{
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty())
        return false;
    if (address.scheme() == QStringLiteral("https"))
        return true;
    return address.scheme() == QStringLiteral("http") && IsLoopbackHost(address.host());
}

bool IsAcceptableInformationRedirect(const QUrl &from, const QUrl &target)
{
    return IsAcceptableInformationAddress(target)
        && (target.scheme() == QStringLiteral("https") || from.scheme() == QStringLiteral("http"));
}

QUrl InformationAddress(QString *rejected)
{
    const QString text = UpdateAddress::ConfiguredText(DefaultInformationAddress().toString());
    if (text.isEmpty())
        return {};
    const QUrl address(text, QUrl::StrictMode);
    if (IsAcceptableInformationAddress(address))
        return address;
    if (rejected)
        *rejected = text;
    return {};
}

} // namespace OrvoUpdate
