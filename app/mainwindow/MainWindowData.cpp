// The main window's side of the data-source links: reading a group's source
// again with the progress window, the refresh of every group that updates
// automatically before a job is opened, printed or exported, and the trust
// and password questions asked before a link connects.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DataFilters.h"
#include "app/mainwindow/DataRefresh.h"
#include "app/mainwindow/DataRefreshPassword.h"
#include "app/mainwindow/DataRefreshTrust.h"

#include "app/datasource/ConnectionTypes.h"
#include "app/datasource/DataSource.h"
#include "app/datasource/servers/ServerLinks.h"
#include "app/dialogs/dataupdate/DataUpdateWindow.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <limits>
#include <new>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kRefreshCancelledText = 119306;
// Error numbers of the closing steps: the reader's failure, the user's
// Cancel, no memory.
constexpr int32_t kRefreshReadFailed = 4095;
constexpr int32_t kRefreshUserInterrupt = 18;
constexpr int32_t kRefreshOutOfMemory = 7;

// The arrow with the hourglass while a source is read.
class RefreshPointer {
public:
    RefreshPointer() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~RefreshPointer() { QGuiApplication::restoreOverrideCursor(); }
    RefreshPointer(const RefreshPointer &) = delete;
    RefreshPointer &operator=(const RefreshPointer &) = delete;
};

// One line of a print-mode failure: line breaks of a reader's text folded.
QString RefreshOneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.simplified();
}

} // namespace

void MainWindow::NoteOpenedDataLinks(int32_t groupsBefore)
{
    if (!connectionTrust_)
        connectionTrust_ = std::make_shared<ConnectionTrust>();
    const auto groups = lbpMain_->LabelGroups();
    std::vector<std::shared_ptr<DataHolder>> kept;
    std::vector<const DataHolder *> holders;
    for (int32_t i = std::max(groupsBefore, 0) + 1; i <= groups->Count(); ++i) {
        if (const auto holder = groups->Item(i)->DataHolder()) {
            kept.push_back(holder);
            holders.push_back(holder.get());
        }
    }
    connectionTrust_->NoteOpenedFile(holders);
}

bool MainWindow::ConfirmConnection(const std::shared_ptr<LabelGroup> &group, bool explicitRefresh,
                                   QString &errorText, RefreshOutcome &outcome)
{
    if (!connectionTrust_)
        connectionTrust_ = std::make_shared<ConnectionTrust>();
    const DataHolder &holder = *group->DataHolder();
    switch (connectionTrust_->DecisionFor(holder, explicitRefresh)) {
    case ConnectionTrust::Decision::Connect: return true;
    case ConnectionTrust::Decision::Skip: outcome = RefreshOutcome::Declined; return false;
    case ConnectionTrust::Decision::Ask: break;
    }
    if (state_.CommandLinePrint) {
        // Nobody can answer: the job's servers stay untouched.
        errorText = QStringLiteral("the group \"") + group->Name() +
                    QStringLiteral("\" reads its records from a database server or a query stored in the job, and "
                                   "printing from the command line does not connect to it");
        outcome = RefreshOutcome::NotConnected;
        return false;
    }
    const bool trusted = ShowMessage(connectionTrust_->QuestionFor(holder),
                                     MbYesNo | MbIconQuestion | MbDefaultButton2, this) == MrYes;
    connectionTrust_->Answer(holder, trusted);
    if (!trusted) {
        outcome = RefreshOutcome::Declined;
        return false;
    }
    return true;
}

bool MainWindow::UpdateDataSource(const std::shared_ptr<LabelGroup> &group, bool silent, QString &errorText)
{
    return RefreshGroup(group, silent, errorText) == RefreshOutcome::Refreshed;
}

MainWindow::RefreshOutcome MainWindow::RefreshGroup(const std::shared_ptr<LabelGroup> &group, bool silent,
                                                    QString &errorText)
{
    errorText.clear();
    if (!group)
        return RefreshOutcome::Failed;
    const std::shared_ptr<DataHolder> holder = group->DataHolder();
    if (!holder || !holder->HasRecordset())
        return RefreshOutcome::Failed;
    if (!silent && holder->Extra3().toBool() &&
        ShowMessage(GetText(110083), MbYesNo | MbIconQuestion, this) != MrYes)
        return RefreshOutcome::Failed;
    if (!silent && !holder->SupportsUpdate()) {
        if (ShowMessage(GetText(110293), MbYesNo | MbIconExclamation, this) == MrYes)
            SetLabelGroup(group, QString(), 0);
        return RefreshOutcome::Failed;
    }
    // A silent call is a refresh the job asked for; only the user's own
    // refresh asks again after the trust question was answered No.
    RefreshOutcome outcome = RefreshOutcome::Failed;
    if (!ConfirmConnection(group, !silent, errorText, outcome))
        return outcome;

    bool askedPassword = false;
    if (LinkNeedsPassword(*holder)) {
        if (state_.CommandLinePrint) {
            errorText = QStringLiteral("no password is known for the data source of the group \"") + group->Name() +
                        QLatin1Char('"');
            return RefreshOutcome::NotConnected;
        }
        const std::optional<QString> password = AskLinkPassword(ConnectionTrust::DescribeLink(*holder), this);
        if (!password) {
            // Cancelled like the progress window's Cancel.
            errorText = GetText(kRefreshCancelledText);
            if (!silent)
                ShowMessage(RefreshFailureText(errorText), MbIconStop, this);
            return RefreshOutcome::Failed;
        }
        KeepAskedLinkPassword(*holder, *password);
        askedPassword = true;
    }

    LabelPrinter &c = *lbpMain_;
    int32_t errorNumber = 0;
    bool cancelled = false;
    bool noRecords = false;
    outcome = RefreshOutcome::Failed;
    {
        const RefreshPointer pointer;
        cDataSource source;
        RunRefreshDataSourceSetup(source);
        const std::unique_ptr<DataUpdateWindow> window =
            std::make_unique<DataUpdateWindow>(holder->ConnectionType(), this);
        frmDataUpdate_ = window.get();
        const platform::Connection progress =
            source.AddRecord.Connect([this](int32_t recNum, int32_t totRecords, bool &cancel) {
                if (!frmDataUpdate_)
                    return;
                cancel = frmDataUpdate_->Cancel();
                frmDataUpdate_->ShowProgress(recNum, totRecords);
            });
        window->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        try {
            const QString quantityField = RefreshQuantityField(*holder);
            const QString password = LinkPassword(*holder);
            bool success = false;
            QString readerText;
            std::shared_ptr<platform::RecordSet> records;
            switch (LoaderOfConnectionType(holder->ConnectionType())) {
            case SourceLoader::Text:
                records = source.RsText(holder->File(), holder->UseHeader(), holder->FieldDelimiter(), success, true,
                                        quantityField, false, readerText);
                break;
            case SourceLoader::Express: records = source.RsExpress(success, true, readerText); break;
            case SourceLoader::Outlook: records = source.RsOutlook(success, true, readerText); break;
            case SourceLoader::Mailvane:
                records = source.RsMailvane(password, success, true, quantityField, false, readerText);
                break;
            case SourceLoader::Clipboard:
                records = source.RsClipboard(holder->UseHeader(), holder->FieldDelimiter(), success, true,
                                             quantityField, false, readerText);
                break;
            case SourceLoader::File:
                records = source.RsFile(holder->File(), holder->Table(), holder->ExecuteAsQuery(),
                                        holder->ConnectionType(), holder->UseHeader(), password, success,
                                        holder->Server(), holder->Database(), holder->UserID(), holder->Port(),
                                        holder->Extra7().toBool(), true, quantityField, false, readerText);
                break;
            }
            if (window->Cancel() && !records) {
                cancelled = true;
                errorNumber = kRefreshUserInterrupt;
                errorText = GetText(kRefreshCancelledText);
            } else if (!success) {
                errorNumber = kRefreshReadFailed;
                errorText = readerText.isEmpty() ? GetText(110204) : readerText;
            } else if (!records || records->RecordCount() <= 0) {
                noRecords = true;
            } else {
                c.SetScreenUpdate(false);
                source.DisconnectNonExistingFields(*group, *records);
                if (records->RecordCount() <= 0) {
                    // The stored filter leaves nothing to print.
                    noRecords = true;
                } else {
                    holder->SetRecordset(records);
                    ReapplyFilterAndSort(*group);
                    const int32_t count = records->RecordCount();
                    holder->SetCount(count);
                    const int64_t quantity = int64_t(std::max(holder->Repetitions(), 1)) * count;
                    group->SetQuantity(int32_t(std::min<int64_t>(quantity, std::numeric_limits<int32_t>::max())));
                    if (c.PageCount() < c.Page())
                        c.SetPage(c.PageCount());
                    SetLabelNumber();
                    SaveState(GetText(110295), true);
                    outcome = RefreshOutcome::Refreshed;
                }
            }
        } catch (const platform::ComError &e) {
            // Every failure is told, whatever its number.
            errorNumber = kRefreshReadFailed;
            errorText = e.Description().isEmpty() ? GetText(110204) : e.Description();
        } catch (const std::bad_alloc &) {
            errorNumber = kRefreshOutOfMemory;
            errorText = QStringLiteral("Out of memory.");
        }
        frmDataUpdate_ = nullptr;
    }
    c.SetScreenUpdate(true);

    if (outcome == RefreshOutcome::Refreshed)
        return outcome;
    if (noRecords) {
        errorText = GetText(110294);
        if (!silent)
            ShowMessage(errorText, MbIconExclamation, this);
        return RefreshOutcome::Failed;
    }
    // A password typed for this refresh that did not lead to the records is
    // asked again next time.
    if (askedPassword && !cancelled)
        ForgetLinkPassword(*holder);
    if (!silent && errorNumber > 0)
        ShowMessage(RefreshFailureText(errorText), MbIconStop, this);
    return RefreshOutcome::Failed;
}

bool MainWindow::DataUpdateCheck(int32_t context)
{
    const auto groups = lbpMain_->LabelGroups();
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
    for (const auto &group : linked) {
        QString errorText;
        const RefreshOutcome outcome = RefreshGroup(group, true, errorText);
        if (outcome == RefreshOutcome::Refreshed || outcome == RefreshOutcome::Declined)
            continue;
        ++failures;
        if (failures == 1) {
            firstFailure = FirstRefreshFailure(group->Name(), groupCount, errorText);
            firstPrintModeFailure =
                outcome == RefreshOutcome::NotConnected
                    ? errorText
                    : QStringLiteral("the records of the group \"") + group->Name() +
                          QStringLiteral("\" could not be read again: ") + RefreshOneLine(errorText);
        }
    }
    if (failures == 0)
        return true;

    if (state_.CommandLinePrint) {
        // Nobody can answer the question: the job is not printed, and the
        // caller reports this line.
        printModeDataFailure_ = firstPrintModeFailure;
        return false;
    }
    const QString message = DataUpdateCheckText(failures, groupCount, firstFailure);
    switch (context) {
    case 0: ShowMessage(message, MbIconStop, this); return true;
    case 1: state_.DeferredDataErrors = message; return true;
    case 2:
        return ShowMessage(message + QStringLiteral("\r\n\r\n") + GetText(110297), MbYesNo | MbIconQuestion, this) !=
               MrNo;
    case 3:
        return ShowMessage(message + QStringLiteral("\r\n\r\n") + GetText(111115), MbYesNo | MbIconQuestion, this) !=
               MrNo;
    default: return true;
    }
}

} // namespace Quillmark5
