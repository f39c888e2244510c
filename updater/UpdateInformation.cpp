#include "updater/UpdateInformation.h"

#include "platform/ComError.h"
#include "platform/Cp1252.h"
#include "platform/DateSerial.h"
#include "platform/MemoryBudget.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"
#include "updater/FileHelpers.h"
#include "updater/InstallTargets.h"
#include "updater/LanguageTable.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterState.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace OrvoUpdate {

namespace {

constexpr int32_t kInfoTextError = 30;
constexpr int32_t kInfoTextInformationFailed = 55;
constexpr int32_t kInfoTextInformationCorrupted = 56;
constexpr int32_t kInfoTextNoNewUpdate = 57;
constexpr int32_t kInfoTextIncorrectInformation = 58;
constexpr int32_t kInfoTextAllUpToDate = 59;
constexpr int32_t kInfoTextUnableToUpdate = 60;

constexpr double kMaxArchiveSize = 9007199254740992.0;
constexpr qsizetype kAdvertisementFields = 2;
constexpr qsizetype kComponentFields = 8;

// A component line that breaks one of the rules below is refused as a whole
// file, as a record of the wrong field count is. A file name holds no
// control character and no "|": the restore-point file keeps it on one line
// of "|"-separated fields.
bool IsPlainComponentFileName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QStringLiteral("..")) || name == QStringLiteral(".") || name.contains(QLatin1Char('|')))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool IsArchiveHash(const QString &text)
{
    // \z, not $: "$" also matches before a last line feed, which a hash
    // compared with the archive's would then carry.
    static const QRegularExpression hex(QStringLiteral("\\A[0-9A-Fa-f]{64}\\z"));
    return hex.match(text).hasMatch();
}

// CInt of a date part: a number as a whole, rounded half to even, 16 bits.
bool DatePartOf(const QString &text, int *part, QString *error)
{
    if (!IsNumericText(text)) {
        *error = platform::StandardErrorText(13);
        return false;
    }
    const double value = platform::RoundHalfEven(QLocale::c().toDouble(text.trimmed()));
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        *error = platform::StandardErrorText(6);
        return false;
    }
    *part = int(value);
    return true;
}

// The numeric value of a field in the host language's manner; overflow
// gives an error text.
bool NumericValueOf(const QString &text, double *value, QString *error)
{
    try {
        *value = platform::Val(text);
    } catch (const platform::ComError &e) {
        *error = e.Description();
        return false;
    }
    return true;
}

enum class RecordReading { Ok, Incorrect, Failed };

RecordReading ReadComponentRecord(const QStringList &fields, ComponentRecord *record, QString *error)
{
    record->DisplayName = fields[0];
    record->FileName = fields[1];
    record->FolderKind = fields[2];
    if (!IsKnownFolderKind(record->FolderKind)) {
        *error = QStringLiteral("unknown folder kind: ") + record->FolderKind;
        return RecordReading::Incorrect;
    }
    if (!IsPlainComponentFileName(record->FileName)) {
        *error = QStringLiteral("file name with a folder part: ") + record->FileName;
        return RecordReading::Incorrect;
    }
    if (!IsArchiveHash(fields[4])) {
        *error = QStringLiteral("archive hash is not 64 hex digits: ") + record->DisplayName;
        return RecordReading::Incorrect;
    }
    record->ArchiveSha256 = fields[4].toLower();
    record->DownloadAddress = fields[6];
    if (!IsAcceptableDownloadAddress(QUrl(record->DownloadAddress, QUrl::StrictMode))
        || FileNameOfAddress(record->DownloadAddress).isEmpty()) {
        *error = QStringLiteral("archive address refused: ") + record->DownloadAddress;
        return RecordReading::Incorrect;
    }
    if (!ComponentDateOf(fields[3], &record->FileDate, error))
        return RecordReading::Failed;
    double size = 0;
    if (!NumericValueOf(fields[5], &size, error))
        return RecordReading::Failed;
    size = platform::RoundHalfEven(size);
    // Sizes beyond 2^53 bytes do not exist; a negative one cannot be checked.
    if (!std::isfinite(size) || size < 0 || size > kMaxArchiveSize) {
        *error = QStringLiteral("archive size out of range: ") + fields[5];
        return RecordReading::Incorrect;
    }
    record->ZipSize = qint64(size);
    double registerFlag = 0;
    if (!NumericValueOf(fields[7], &registerFlag, error))
        return RecordReading::Failed;
    record->RegisterServer = registerFlag != 0;
    return RecordReading::Ok;
}

AddressOpener &InstalledAddressOpener()
{
    static AddressOpener opener;
    return opener;
}

bool OpensAdvertisements(int32_t mode) { return mode == kModeInteractive || mode == kModeAutomatic; }

// An advertisement opens once per key, in the modes that show a window, and
// only over https; the memory keeps when it was opened. One run opens one
// advertisement at most: the others wait for later runs.
void OpenAdvertisement(const Advertisement &advertisement)
{
    UpdateRunState &run = RunState();
    if (run.AdvertisementOpened || !OpensAdvertisements(SharedState().UpdateMode)
        || advertisement.Key.trimmed().isEmpty())
        return;
    const QString memoryKey = QStringLiteral("Advertise/") + advertisement.Key;
    if (!ReadUpdaterSetting(memoryKey, QString()).toString().isEmpty())
        return;
    QString address = advertisement.Address.trimmed();
    address.replace(QLatin1Char('|'), CurrentLanguageCode());
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty()) {
        WriteLog(QStringLiteral("Advertisement refused: ") + address);
        return;
    }
    run.AdvertisementOpened = true;
    OpenAddress(url);
    WriteUpdaterSetting(memoryKey, QDateTime::currentDateTime().toString(Qt::ISODate));
}

QString TargetPathOf(const ComponentRecord &component)
{
    return InstallTargetOf(component.FolderKind, component.FileName);
}

// Why a component cannot be installed at all, found before anything is
// downloaded: no folder of the installation takes it, or a folder stands
// where its file would go. "" when it can.
QString TargetRefusal(const ComponentRecord &component)
{
    const QString target = TargetPathOf(component);
    if (target.isEmpty())
        return QStringLiteral("no install folder for ") + component.FolderKind + QLatin1Char('/') + component.FileName;
    const QFileInfo info(target);
    if (info.isDir())
        return QStringLiteral("install target is a folder: ") + target;
    return {};
}

void ShowRecordError(const QString &description)
{
    SetStatusText(GetLangText(kInfoTextError) + description + QLatin1Char('\n') + GetLangText(kInfoTextUnableToUpdate),
                  QColor(Qt::black));
    WriteLog(QStringLiteral("Error while checking for updates: ") + description);
}

} // namespace

bool ComponentDateOf(const QString &text, int32_t *dayNumber, QString *error)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3) {
        *error = platform::StandardErrorText(13);
        return false;
    }
    int day = 0, month = 0, year = 0;
    if (!DatePartOf(parts[0], &day, error) || !DatePartOf(parts[1], &month, error)
        || !DatePartOf(parts[2], &year, error))
        return false;
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    // Months carry into years, then days into months, from the first day of
    // the resulting month.
    const int monthIndex = year * 12 + (month - 1);
    const int carriedYear = int(std::floor(monthIndex / 12.0));
    const int carriedMonth = monthIndex - carriedYear * 12 + 1;
    const QDate first(carriedYear, carriedMonth, 1);
    const QDate date = first.isValid() ? first.addDays(day - 1) : QDate();
    if (!date.isValid() || date.year() < 100 || date.year() > 9999) {
        *error = platform::StandardErrorText(5);
        return false;
    }
    *dayNumber = int32_t(platform::DateSerialFromDate(date));
    return true;
}

int32_t RoundedDayNumber(const QDateTime &when)
{
    const QDateTime local = when.toLocalTime();
    const double serial = platform::DateSerialFromDateTime(
        QDateTime(local.date(), local.time(), Qt::UTC));
    return int32_t(platform::RoundHalfEven(serial));
}

QDateTime DateTimeOfDayNumber(int32_t dayNumber)
{
    return QDateTime(platform::DateFromSerial(dayNumber), QTime(0, 0), Qt::LocalTime);
}

bool IsAcceptableDownloadAddress(const QUrl &address)
{
    if (!IsAcceptableInformationAddress(address))
        return false;
    if (address.scheme() == QStringLiteral("https"))
        return true;
    return SharedState().InformationAddress.scheme() == QStringLiteral("http")
        && IsAcceptableInformationAddress(SharedState().InformationAddress);
}

QString FormatByteSize(qint64 bytes)
{
    const double kilobytes = double(bytes) / 1024.0;
    if (kilobytes >= 1000)
        return platform::Format(kilobytes / 1024.0, QStringLiteral("#,##0.00")) + QStringLiteral(" MB");
    if (kilobytes >= 1)
        return QString::number(qint64(std::floor(kilobytes))) + QStringLiteral(" KB");
    return platform::Format(platform::RoundHalfEven(kilobytes * 100.0) / 100.0) + QStringLiteral(" KB");
}

AddressOpener SetAddressOpener(AddressOpener opener)
{
    AddressOpener previous = InstalledAddressOpener();
    InstalledAddressOpener() = std::move(opener);
    return previous;
}

void OpenAddress(const QUrl &address)
{
    if (const AddressOpener &opener = InstalledAddressOpener())
        opener(address);
    else
        QDesktopServices::openUrl(address);
}

qint64 MaxInformationFileBytes()
{
    return platform::MemoryBudget() / 32;
}

UpdateInformationFile ReadUpdateInformation(const QByteArray &bytes)
{
    UpdateInformationFile file;
    if (bytes.isEmpty())
        return file;
    if (bytes.size() > MaxInformationFileBytes()) {
        file.Outcome = InformationOutcome::TwoLines;
        return file;
    }
    const QString text = platform::FromCp1252(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.size() == 2) {
        file.Outcome = InformationOutcome::TwoLines;
        return file;
    }
    double declared = 0;
    QString ignored;
    if (!NumericValueOf(lines[0], &declared, &ignored) || declared != double(bytes.size())) {
        file.Outcome = InformationOutcome::LengthMismatch;
        return file;
    }
    file.DetailsAddress = lines.value(1).trimmed();
    std::set<QString> archiveNames;
    // The archives together stay within the sizes one archive may have, so
    // that their total is a number.
    double totalSize = 0;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QStringList fields = lines[i].split(QLatin1Char(','));
        if (fields.size() == kAdvertisementFields) {
            file.Advertisements.append({fields[0], fields[1]});
            continue;
        }
        if (fields.size() != kComponentFields) {
            file.Outcome = InformationOutcome::IncorrectRecord;
            file.ErrorDescription = QStringLiteral("record with %1 fields").arg(fields.size());
            return file;
        }
        ComponentRecord record;
        switch (ReadComponentRecord(fields, &record, &file.ErrorDescription)) {
        case RecordReading::Ok:
            // Each archive waits in the cache under the file name of its
            // address: two components may not share one.
            if (!archiveNames.insert(FileNameOfAddress(record.DownloadAddress)).second) {
                file.Outcome = InformationOutcome::IncorrectRecord;
                file.ErrorDescription = QStringLiteral("two archives of one name: ") + record.DownloadAddress;
                return file;
            }
            totalSize += double(record.ZipSize);
            if (totalSize > kMaxArchiveSize) {
                file.Outcome = InformationOutcome::IncorrectRecord;
                file.ErrorDescription = QStringLiteral("archive sizes out of range together: ") + record.DisplayName;
                return file;
            }
            file.Components.append(record);
            break;
        case RecordReading::Incorrect: file.Outcome = InformationOutcome::IncorrectRecord; return file;
        case RecordReading::Failed: file.Outcome = InformationOutcome::RecordError; return file;
        }
    }
    file.Outcome = InformationOutcome::Read;
    return file;
}

bool ParseUpdateInformation(const QByteArray &bytes, bool tooLong)
{
    UpdateRunState &run = RunState();
    UpdateInformationFile file;
    if (tooLong)
        file.Outcome = InformationOutcome::TwoLines;
    else
        file = ReadUpdateInformation(bytes);
    switch (file.Outcome) {
    case InformationOutcome::Empty:
        SetStatusText(GetLangText(kInfoTextInformationFailed), QColor(Qt::black));
        WriteLog(QStringLiteral("Error while downloading Inf file"));
        run.InformationRefused = true;
        return false;
    case InformationOutcome::TwoLines:
        SetStatusText(GetLangText(kInfoTextInformationCorrupted), QColor(Qt::black));
        WriteLog(QStringLiteral("Inf file error"));
        run.InformationRefused = true;
        return false;
    case InformationOutcome::LengthMismatch:
        SetStatusText(GetLangText(kInfoTextNoNewUpdate), QColor(Qt::black));
        WriteLog(QStringLiteral("Inf file corrupted or not present"));
        run.InformationRefused = true;
        return false;
    case InformationOutcome::IncorrectRecord:
        run.DetailsAddress = file.DetailsAddress;
        SetStatusText(GetLangText(kInfoTextIncorrectInformation), QColor(Qt::black));
        WriteLog(QStringLiteral("Incorrect inf file: ") + file.ErrorDescription);
        run.InformationRefused = true;
        return false;
    case InformationOutcome::RecordError:
        run.DetailsAddress = file.DetailsAddress;
        ShowRecordError(file.ErrorDescription);
        run.InformationRefused = true;
        return false;
    case InformationOutcome::Read: break;
    }

    run.DetailsAddress = file.DetailsAddress;
    // One installed file comes from one archive: with two, the file order
    // would decide which of them ends up installed.
    std::set<QString> targets;
    for (const ComponentRecord &component : file.Components) {
        QString refusal = TargetRefusal(component);
        if (refusal.isEmpty() && !targets.insert(QDir::cleanPath(TargetPathOf(component))).second)
            refusal = QStringLiteral("two components install one file: ") + TargetPathOf(component);
        if (!refusal.isEmpty()) {
            SetStatusText(GetLangText(kInfoTextIncorrectInformation), QColor(Qt::black));
            WriteLog(QStringLiteral("Incorrect inf file: ") + refusal);
            run.InformationRefused = true;
            return false;
        }
    }
    for (const Advertisement &advertisement : file.Advertisements)
        OpenAdvertisement(advertisement);
    run.AllComponents = file.Components;
    for (ComponentRecord &component : run.AllComponents) {
        const QString target = TargetPathOf(component);
        component.Present = !target.isEmpty() && QFileInfo::exists(target);
    }
    for (const ComponentRecord &component : std::as_const(run.AllComponents)) {
        const QString target = TargetPathOf(component);
        WriteLog(QStringLiteral("Verifying: ") + (target.isEmpty() ? component.FileName : target), true);
        bool needed = false;
        if (component.Present) {
            const int32_t installed = RoundedDayNumber(QFileInfo(target).lastModified());
            if (installed < component.FileDate) {
                WriteLog(QStringLiteral("Update needed, condition 1, current FileDateTime: %1 - New FileDateTime: %2")
                             .arg(installed)
                             .arg(component.FileDate));
                needed = true;
            }
        } else {
            WriteLog(QStringLiteral("Update needed, condition 4"), true);
            needed = true;
        }
        if (!needed) {
            WriteLog(QStringLiteral("Update not needed"), true);
            continue;
        }
        run.NeededComponents.append(component);
        run.TotalDownloadSize += component.ZipSize;
    }
    if (run.NeededComponents.isEmpty()) {
        SetStatusText(GetLangText(kInfoTextAllUpToDate), QColor(Qt::black));
        WriteLog(QStringLiteral("All components are updated"));
    }
    return !run.NeededComponents.isEmpty();
}

} // namespace OrvoUpdate
