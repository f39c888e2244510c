#include "app/datarefresh/DataRefresh.h"

#include "app/datarefresh/ConnectionTrust.h"
#include "app/datarefresh/DataFilters.h"
#include "app/datarefresh/LinkPasswords.h"
#include "app/datasource/ConnectionTypes.h"
#include "app/datasource/DataSource.h"
#include "app/datasource/DataSourcePaths.h"
#include "app/datasource/SourceKinds.h"
#include "app/datasource/servers/ServerLinks.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace Quillmark5 {

namespace {

const QString kRefreshLineBreak = QStringLiteral("\r\n");

// A text that ends a sentence, without a second full stop.
QString RefreshSentence(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

using namespace kvLabelPrinter5;

constexpr int32_t kRefreshCancelledText = 119306;
// "The data file of the label group ... was not found ...", for records
// and for one record.
constexpr int32_t kMissingDataFileText = 300326;
constexpr int32_t kMissingDataFileOneRecordText = 300570;
// "the records of the group ... could not be read again: ..."
constexpr int32_t kRecordsNotReadAgainText = 300561;
// Error numbers of the closing steps: the reader's failure, the user's
// Cancel, no memory.
constexpr int32_t kRefreshReadFailed = 4095;
constexpr int32_t kRefreshUserInterrupt = 18;
constexpr int32_t kRefreshOutOfMemory = 7;

// The arrow with the hourglass while a source is read (when there is a
// pointer to show it on).
class RefreshPointer {
public:
    RefreshPointer() : shown_(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (shown_)
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~RefreshPointer()
    {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    RefreshPointer(const RefreshPointer &) = delete;
    RefreshPointer &operator=(const RefreshPointer &) = delete;

private:
    bool shown_;
};

// One line of a print-mode failure: line breaks of a reader's text folded.
QString RefreshOneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.simplified();
}

// The records of the holder's link, read by the reader of its kind; the
// loader tells its failure through Error.
std::shared_ptr<platform::RecordSet> LoadLinkRecordsOfKind(cDataSource &source, const DataHolder &holder,
                                                           bool &success, QString &readerText)
{
    const QString quantityField = RefreshQuantityField(holder);
    const QString password = LinkPassword(holder);
    switch (LoaderOfConnectionType(holder.ConnectionType())) {
    case SourceLoader::Text:
        return source.RsText(holder.File(), holder.UseHeader(), holder.FieldDelimiter(), success, false,
                             quantityField, false, readerText);
    case SourceLoader::Express: return source.RsExpress(success, false, readerText);
    case SourceLoader::Outlook: return source.RsOutlook(success, false, readerText);
    case SourceLoader::Mailvane:
        return source.RsMailvane(password, success, false, quantityField, false, readerText);
    case SourceLoader::Clipboard:
        return source.RsClipboard(holder.UseHeader(), holder.FieldDelimiter(), success, false, quantityField, false,
                                  readerText);
    case SourceLoader::File:
        return source.RsFile(holder.File(), holder.Table(), holder.ExecuteAsQuery(), holder.ConnectionType(),
                             holder.UseHeader(), password, success, holder.Server(), holder.Database(),
                             holder.UserID(), holder.Port(), holder.Extra7().toBool(), false, quantityField, false,
                             readerText);
    }
    return nullptr;
}

// The records of the holder's link, read by the reader of its kind. On a
// failure readerText is the loader's full text: its short text of the
// failure and, after it, the reader's own reason (the file too large, a
// limit met, the damage it found), which the loader tells only through its
// Error event.
std::shared_ptr<platform::RecordSet> LoadLinkRecords(cDataSource &source, const DataHolder &holder, bool &success,
                                                     QString &readerText)
{
    QString reported;
    const platform::Connection heard = source.Error.Connect([&reported](const QString &text) { reported = text; });
    const std::shared_ptr<platform::RecordSet> records = LoadLinkRecordsOfKind(source, holder, success, readerText);
    if (!reported.trimmed().isEmpty())
        readerText = reported.trimmed();
    return records;
}

std::function<void(cDataSource &)> &RefreshSetupHook()
{
    static std::function<void(cDataSource &)> setup;
    return setup;
}

} // namespace

QString RefreshFailureText(const QString &errorText)
{
    return RefreshSentence(GetText(110296)) + kRefreshLineBreak + kRefreshLineBreak + GetText(110211) +
           kRefreshLineBreak + errorText;
}

QString DataUpdateCheckText(int32_t failures, int32_t groupCount, const QString &firstFailure)
{
    QString text = groupCount > 1 ? GetFilledText(300484, {QString::number(failures), QString::number(groupCount)})
                                  : GetText(110296);
    // The groups that failed keep the records they had.
    text = RefreshSentence(text) + kRefreshLineBreak + GetText(110298);
    if (!firstFailure.isEmpty())
        text += kRefreshLineBreak + kRefreshLineBreak + GetText(110211) + kRefreshLineBreak + firstFailure;
    return text;
}

QString FirstRefreshFailure(const QString &groupName, int32_t groupCount, const QString &errorText)
{
    if (groupCount < 2)
        return errorText;
    return QLatin1Char('[') + groupName + QStringLiteral("] ") + errorText;
}

QString RefreshQuantityField(const kvLabelPrinter5::DataHolder &holder)
{
    const QVariant held = holder.Extra5();
    if (held.metaType() != QMetaType::fromType<std::shared_ptr<platform::RecordSet>>())
        return QString();
    const auto list = held.value<std::shared_ptr<platform::RecordSet>>();
    if (!list || list->RecordCount() <= 0)
        return QString();
    QString field;
    try {
        for (list->MoveFirst(); !list->IsEOF(); list->MoveNext()) {
            if (list->Fields()[QStringLiteral("Selected")].Value().toBool()) {
                field = list->Fields()[QStringLiteral("FieldName")].Value().toString();
                break;
            }
        }
        list->MoveFirst();
    } catch (const platform::ComError &) {
        // A list of another shape names no field.
        return QString();
    }
    return field;
}

// What one read of a group's source came to.
struct DataRefresh::Read {
    bool askedPassword = false; // a password was typed for this read
    bool refreshed = false;
    bool cancelled = false;
    bool noRecords = false;
    int32_t errorNumber = 0;
    QString errorText;
    ReconcileReport reconciled; // what the new records could not keep
};

DataRefresh::DataRefresh(DataRefreshHooks hooks)
    : hooks_(std::move(hooks)), trust_(std::make_unique<ConnectionTrust>())
{
}

DataRefresh::~DataRefresh() = default;

int32_t DataRefresh::Ask(const QString &text, int32_t style) const
{
    return ShowMessage(text, style, hooks_.owner);
}

bool DataRefresh::CommandLinePrint() const
{
    return hooks_.commandLinePrint && hooks_.commandLinePrint();
}

void DataRefresh::NoteOpenedDataLinks(int32_t groupsBefore)
{
    const auto groups = hooks_.groups();
    std::vector<std::shared_ptr<DataHolder>> kept;
    std::vector<const DataHolder *> holders;
    for (int32_t i = std::max(groupsBefore, 0) + 1; i <= groups->Count(); ++i) {
        if (const auto holder = groups->Item(i)->DataHolder()) {
            kept.push_back(holder);
            holders.push_back(holder.get());
        }
    }
    trust_->NoteOpenedFile(holders);
}

bool DataRefresh::ConfirmConnection(const std::shared_ptr<LabelGroup> &group, bool explicitRefresh,
                                    QString &errorText, Outcome &outcome)
{
    const DataHolder &holder = *group->DataHolder();
    switch (trust_->DecisionFor(holder, explicitRefresh)) {
    case ConnectionTrust::Decision::Connect: return true;
    case ConnectionTrust::Decision::Skip: outcome = Outcome::Declined; return false;
    case ConnectionTrust::Decision::Ask: break;
    }
    if (CommandLinePrint()) {
        // Nobody can answer: the job's servers stay untouched.
        errorText = QStringLiteral("the group \"") + group->Name() +
                    QStringLiteral("\" reads its records from a database server or a query stored in the job, and "
                                   "printing from the command line does not connect to it");
        outcome = Outcome::NotConnected;
        return false;
    }
    const bool trusted = Ask(trust_->QuestionFor(holder), MbYesNo | MbIconQuestion | MbDefaultButton2) == MrYes;
    trust_->Answer(holder, trusted);
    if (!trusted) {
        outcome = Outcome::Declined;
        return false;
    }
    return true;
}

bool DataRefresh::UpdateDataSource(const std::shared_ptr<LabelGroup> &group, bool silent, QString &errorText)
{
    return RefreshGroup(group, silent, errorText) == Outcome::Refreshed;
}

bool DataRefresh::MayRead(const std::shared_ptr<LabelGroup> &group, bool silent, QString &errorText,
                          Outcome &outcome)
{
    const DataHolder &holder = *group->DataHolder();
    if (!silent && holder.Extra3().toBool() && Ask(GetText(110083), MbYesNo | MbIconQuestion) != MrYes)
        return false;
    if (!silent && !holder.SupportsUpdate()) {
        if (Ask(GetText(110293), MbYesNo | MbIconExclamation) == MrYes && hooks_.unlinkGroup)
            hooks_.unlinkGroup(group);
        return false;
    }
    // A silent call is a refresh the job asked for; only the user's own
    // refresh asks again after the trust question was answered No.
    return ConfirmConnection(group, !silent, errorText, outcome);
}

bool DataRefresh::EnsurePassword(const LabelGroup &group, bool silent, QString &errorText, Outcome &outcome,
                                 bool &asked)
{
    const DataHolder &holder = *group.DataHolder();
    if (!LinkNeedsPassword(holder))
        return true;
    if (CommandLinePrint()) {
        errorText = QStringLiteral("no password is known for the data source of the group \"") + group.Name() +
                    QLatin1Char('"');
        outcome = Outcome::NotConnected;
        return false;
    }
    const std::optional<QString> password =
        hooks_.askPassword ? hooks_.askPassword(ConnectionTrust::DescribeLink(holder)) : std::nullopt;
    if (!password) {
        // Cancelled like the progress view's Cancel.
        errorText = GetText(kRefreshCancelledText);
        if (!silent)
            Ask(RefreshFailureText(errorText), MbIconStop);
        return false;
    }
    KeepAskedLinkPassword(holder, *password);
    asked = true;
    return true;
}

DataRefresh::Outcome DataRefresh::RefreshGroup(const std::shared_ptr<LabelGroup> &group, bool silent,
                                               QString &errorText)
{
    errorText.clear();
    if (!group)
        return Outcome::Failed;
    const std::shared_ptr<DataHolder> holder = group->DataHolder();
    if (!holder || !holder->HasRecordset())
        return Outcome::Failed;
    Outcome outcome = Outcome::Failed;
    if (!MayRead(group, silent, errorText, outcome))
        return outcome;
    Read read;
    if (!EnsurePassword(*group, silent, errorText, outcome, read.askedPassword))
        return outcome;
    ReadRecords(group, read);
    if (hooks_.screenUpdate)
        hooks_.screenUpdate(true);
    const Outcome finished = Finish(*holder, silent, read, errorText);
    // What the new records dropped of the group's filter, sort and picture
    // bindings is said also for a refresh the job asked for: a print after
    // it would use records the user had filtered out.
    if (finished == Outcome::Refreshed) {
        if (deferredReports_)
            deferredReports_->append(ReconcileReportText(read.reconciled, group->Name()));
        else
            TellReconcileReport(read.reconciled, group->Name(), hooks_.owner);
    }
    return finished;
}

void DataRefresh::ReadRecords(const std::shared_ptr<LabelGroup> &group, Read &read)
{
    const DataHolder &holder = *group->DataHolder();
    const RefreshPointer pointer;
    cDataSource source;
    RunRefreshDataSourceSetup(source);
    const std::unique_ptr<IRefreshProgress> view =
        hooks_.showProgress ? hooks_.showProgress(holder.ConnectionType()) : nullptr;
    progress_ = view.get();
    const platform::Connection progress =
        source.AddRecord.Connect([this](int32_t recNum, int32_t totRecords, bool &cancel) {
            if (!progress_)
                return;
            cancel = progress_->Cancel();
            progress_->ShowProgress(recNum, totRecords);
        });
    // Cancel also before the first record: while the source connects or
    // the server has not answered yet.
    // Until then the window shows that the reading goes on.
    bool waitShown = false;
    const platform::Connection waiting = source.Waiting.Connect([this, &waitShown](bool &cancel) {
        if (!progress_)
            return;
        if (!waitShown) {
            waitShown = true;
            progress_->ShowProgress(0, 0);
        }
        cancel = progress_->Cancel();
    });
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    try {
        bool success = false;
        QString readerText;
        const std::shared_ptr<platform::RecordSet> records = LoadLinkRecords(source, holder, success, readerText);
        if (view && view->Cancel() && !records) {
            read.cancelled = true;
            read.errorNumber = kRefreshUserInterrupt;
            read.errorText = GetText(kRefreshCancelledText);
        } else if (!success) {
            read.errorNumber = kRefreshReadFailed;
            read.errorText = readerText.isEmpty() ? GetText(110204) : readerText;
        } else if (!records || records->RecordCount() <= 0) {
            read.noRecords = true;
        } else {
            TakeRecords(*group, source, records, read);
        }
    } catch (const platform::ComError &e) {
        // Every failure is told, whatever its number.
        read.errorNumber = kRefreshReadFailed;
        read.errorText = e.Description().isEmpty() ? GetText(110204) : e.Description();
    } catch (const std::bad_alloc &) {
        read.errorNumber = kRefreshOutOfMemory;
        read.errorText = QStringLiteral("Out of memory.");
    }
    progress_ = nullptr;
}

void DataRefresh::TakeRecords(LabelGroup &group, cDataSource &source,
                              const std::shared_ptr<platform::RecordSet> &records, Read &read)
{
    if (hooks_.screenUpdate)
        hooks_.screenUpdate(false);
    read.reconciled = source.DisconnectNonExistingFields(group, *records);
    if (records->RecordCount() <= 0) {
        // The stored filter leaves nothing to print.
        read.noRecords = true;
        return;
    }
    DataHolder &holder = *group.DataHolder();
    holder.SetRecordset(records);
    ReapplyFilterAndSort(group);
    const int32_t count = records->RecordCount();
    holder.SetCount(count);
    const int64_t quantity = int64_t(std::max(holder.Repetitions(), 1)) * count;
    group.SetQuantity(int32_t(std::min<int64_t>(quantity, std::numeric_limits<int32_t>::max())));
    if (hooks_.recordsRead)
        hooks_.recordsRead();
    if (hooks_.saveState)
        hooks_.saveState(GetText(110295));
    read.refreshed = true;
}

DataRefresh::Outcome DataRefresh::Finish(const DataHolder &holder, bool silent, const Read &read,
                                         QString &errorText)
{
    errorText = read.errorText;
    if (read.refreshed)
        return Outcome::Refreshed;
    if (read.noRecords) {
        errorText = GetText(110294);
        if (!silent)
            Ask(errorText, MbIconExclamation);
        return Outcome::Failed;
    }
    // A password typed for this refresh that did not lead to the records is
    // asked again next time.
    if (read.askedPassword && !read.cancelled)
        ForgetLinkPassword(holder);
    if (!silent && read.errorNumber > 0)
        Ask(RefreshFailureText(errorText), MbIconStop);
    return Outcome::Failed;
}

bool DataRefresh::DataUpdateCheck(int32_t context)
{
    const auto groups = hooks_.groups();
    const int32_t groupCount = groups->Count();
    int32_t failures = 0;
    QString firstFailure;
    QString firstPrintModeFailure;
    // A copy: a refresh may not change the job's groups, but the loop must
    // not depend on it.
    std::vector<std::shared_ptr<LabelGroup>> linked;
    for (const auto &group : *groups) {
        const auto holder = group->DataHolder();
        if (holder && holder->HasRecordset() && holder->AutoUpdate())
            linked.push_back(group);
    }
    // The command-line file's reports wait for the window, with its
    // failures.
    QStringList reports;
    if (context == 1 && !CommandLinePrint())
        deferredReports_ = &reports;
    // A job just opened (or printed from the command line, which opens it
    // for this print alone) says once which groups print the records it
    // keeps because their data file is gone.
    if (context == 0 || context == 1 || (context == 2 && CommandLinePrint())) {
        const QString missing = MissingDataFilesText(*groups);
        if (deferredReports_)
            deferredReports_->append(missing);
        else if (!missing.isEmpty())
            Ask(missing, MbIconExclamation);
    }
    const auto stopDeferring = qScopeGuard([this] { deferredReports_ = nullptr; });
    for (const auto &group : linked) {
        QString errorText;
        const Outcome outcome = RefreshGroup(group, true, errorText);
        if (outcome == Outcome::Refreshed || outcome == Outcome::Declined)
            continue;
        if (++failures > 1)
            continue;
        firstFailure = FirstRefreshFailure(group->Name(), groupCount, errorText);
        firstPrintModeFailure =
            outcome == Outcome::NotConnected
                ? errorText
                : GetFilledText(kRecordsNotReadAgainText, {group->Name(), RefreshOneLine(errorText)});
    }
    reports.removeAll(QString());
    if (failures == 0) {
        if (!reports.isEmpty() && hooks_.deferMessage)
            hooks_.deferMessage(reports.join(QStringLiteral("\n\n")));
        return true;
    }

    if (CommandLinePrint()) {
        // Nobody can answer the question: the job is not printed, and the
        // caller reports this line.
        printModeDataFailure_ = firstPrintModeFailure;
        return false;
    }
    const QString message = DataUpdateCheckText(failures, groupCount, firstFailure);
    const QString paragraph = QStringLiteral("\r\n\r\n");
    switch (context) {
    case 0: Ask(message, MbIconStop); return true;
    case 1:
        if (hooks_.deferMessage)
            hooks_.deferMessage(QStringList(QStringList{message} + reports).join(QStringLiteral("\n\n")));
        return true;
    case 2: return Ask(message + paragraph + GetText(110297), MbYesNo | MbIconQuestion) != MrNo;
    case 3: return Ask(message + paragraph + GetText(111115), MbYesNo | MbIconQuestion) != MrNo;
    default: return true;
    }
}

namespace {

// The records a group prints from the job: those stored, whatever its
// stored Count says.
int32_t StoredRecordCount(const DataHolder &holder)
{
    const auto records = holder.Recordset();
    return records ? records->RecordCount() : 0;
}

} // namespace

QString MissingDataFilesText(const LabelGroups &groups)
{
    QStringList lines;
    for (const auto &group : groups) {
        const auto holder = group ? group->DataHolder() : nullptr;
        // A group that reads its source again reports its own failure.
        if (!holder || !holder->HasRecordset() || holder->AutoUpdate())
            continue;
        if (!InfoOf(KindOfConnectionType(holder->ConnectionType())).Uses(kFieldFile))
            continue;
        const QString file = ExpandInstallDir(holder->File());
        if (file.isEmpty() || QFileInfo::exists(file))
            continue;
        const int32_t stored = StoredRecordCount(*holder);
        lines << GetFilledText(stored == 1 ? kMissingDataFileOneRecordText : kMissingDataFileText,
                               {group->Name(), QDir::toNativeSeparators(file), QString::number(stored)});
    }
    return lines.join(QStringLiteral("\n\n"));
}

void SetRefreshDataSourceSetup(std::function<void(cDataSource &)> setup)
{
    RefreshSetupHook() = std::move(setup);
}

void RunRefreshDataSourceSetup(cDataSource &source)
{
    if (RefreshSetupHook())
        RefreshSetupHook()(source);
}

} // namespace Quillmark5
