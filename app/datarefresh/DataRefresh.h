// The data-source refresh of a job: reading a group's linked source again
// (with a progress view), the refresh of every group that updates
// automatically before a job is opened, printed or exported, and the trust
// and password questions asked before a link connects. It needs no window:
// the job's groups, the view's reactions and the progress view come in
// through hooks, and every question goes through the message seam.
#pragma once

#include "app/datarefresh/RefreshProgress.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace platform {
class RecordSet;
}
namespace kvLabelPrinter5 {
class DataHolder;
class LabelGroup;
class LabelGroups;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class cDataSource;
class ConnectionTrust;

// What a refresh needs from the job and its view. Only groups is required.
struct DataRefreshHooks {
    // The open job's label groups.
    std::function<std::shared_ptr<kvLabelPrinter5::LabelGroups>()> groups;
    // Screen updates of the label view off (false) while new records go
    // in, and on again (true) after every read.
    std::function<void(bool on)> screenUpdate;
    // A group took new records: the view keeps its page in range and shows
    // the new label count.
    std::function<void()> recordsRead;
    // Records the job as one undo step named description, with the records.
    std::function<void(const QString &description)> saveState;
    // Unlinks the group from its source (the user's answer to a source
    // that cannot be read again).
    std::function<void(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group)> unlinkGroup;
    // True while the job is printed from the command line: nobody answers.
    std::function<bool()> commandLinePrint;
    // Keeps the failures of a command-line file's refresh to be shown once
    // the window is up.
    std::function<void(const QString &message)> deferMessage;
    // Shows the progress view of a read from a source of connectionType;
    // empty or null: no view.
    std::function<std::unique_ptr<IRefreshProgress>(int32_t connectionType)> showProgress;
    // Asks for a server link's password (linkText names the link); nothing
    // on Cancel. Empty: every such link is cancelled.
    std::function<std::optional<QString>(const QString &linkText)> askPassword;
    // The owner of the message boxes; null for none.
    QWidget *owner = nullptr;
};

class DataRefresh {
public:
    enum class Outcome { Refreshed, Failed, Declined, NotConnected };

    explicit DataRefresh(DataRefreshHooks hooks);
    ~DataRefresh();
    DataRefresh(const DataRefresh &) = delete;
    DataRefresh &operator=(const DataRefresh &) = delete;

    // Reads the linked data sources of the groups that update automatically,
    // before a job is opened (context 0, 1 for the command-line file),
    // printed (2) or exported (3). False only when the user chose not to go
    // on, or when printing from the command line failed.
    bool DataUpdateCheck(int32_t context);
    // Reads the group's data source again; false with errorText on failure.
    // silent: a refresh the job asked for (no questions, no messages).
    bool UpdateDataSource(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool silent,
                          QString &errorText);
    Outcome RefreshGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool silent,
                         QString &errorText);
    // Notes the data links of the groups a job file just brought (the
    // groups after the first groupsBefore), so that the first load that
    // connects to a server or runs a stored query asks the user first.
    void NoteOpenedDataLinks(int32_t groupsBefore);

    // The progress view of the running refresh; null between refreshes.
    IRefreshProgress *Progress() const { return progress_; }
    // Print mode: why the data check before printing failed, in one line
    // naming the group; empty when it did not fail.
    QString PrintModeDataFailure() const { return printModeDataFailure_; }

private:
    struct Read;
    // The questions before a read; false when the group is not read now.
    bool MayRead(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool silent, QString &errorText,
                 Outcome &outcome);
    // Trust before connecting: false when the group's link is not to be
    // loaded now (outcome says why).
    bool ConfirmConnection(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool explicitRefresh,
                           QString &errorText, Outcome &outcome);
    // The password of a server link the run does not know; false when the
    // group is not read now. asked: a password was typed for this read.
    bool EnsurePassword(const kvLabelPrinter5::LabelGroup &group, bool silent, QString &errorText,
                        Outcome &outcome, bool &asked);
    void ReadRecords(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, Read &read);
    void TakeRecords(kvLabelPrinter5::LabelGroup &group, cDataSource &source,
                     const std::shared_ptr<platform::RecordSet> &records, Read &read);
    Outcome Finish(const kvLabelPrinter5::DataHolder &holder, bool silent, const Read &read,
                   QString &errorText);
    int32_t Ask(const QString &text, int32_t style) const;
    bool CommandLinePrint() const;

    DataRefreshHooks hooks_;
    std::unique_ptr<ConnectionTrust> trust_;
    IRefreshProgress *progress_ = nullptr;
    QString printModeDataFailure_;
    // While a check of the command-line file runs: the reports of what its
    // reloads dropped, told once the window is up.
    QStringList *deferredReports_ = nullptr;
};

// The message of one failed refresh: the failure, the read failure and the
// reason, each on its own line.
QString RefreshFailureText(const QString &errorText);

// The one message for the failures of a job's refresh: the failure, the
// counts when the job has more than one group, the line saying the groups
// keep their records, and the first failure's text (already prefixed with
// its group's name when there are several).
QString DataUpdateCheckText(int32_t failures, int32_t groupCount, const QString &firstFailure);
// The first failure's text as the message keeps it: "[name] text" when the
// job has two groups or more, else the text alone.
QString FirstRefreshFailure(const QString &groupName, int32_t groupCount, const QString &errorText);

// What a job that was just opened says of its groups that keep records
// from a data file that is gone (not those that read their source again,
// which report their own failure): each group, its file and that it uses
// the records stored in the job. Empty when there are none.
QString MissingDataFilesText(const kvLabelPrinter5::LabelGroups &groups);

// The quantity field of a link: the "FieldName" of the first row of the
// field list in Extra5 whose "Selected" is True; empty without a list, a
// selected row or with a list of another shape.
QString RefreshQuantityField(const kvLabelPrinter5::DataHolder &holder);

// Tests: each data-source object a refresh makes is handed to setup before
// it loads (to connect to its events or give it readers). Empty: none.
void SetRefreshDataSourceSetup(std::function<void(cDataSource &)> setup);
void RunRefreshDataSourceSetup(cDataSource &source);

} // namespace Quillmark5
