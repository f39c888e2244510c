// The job being worked on: its file and whether it changed since it was
// read or written, opening, new jobs and the templates they start from,
// saving, the question before a changed job is replaced, the undo history
// with the groups' live record sets, and files dropped on the label view.
//
// It works on the engine control alone; what it needs from the program
// around it (the owner of its message boxes and file dialogs, the data
// checks, the selection, the refresh of toolbars and caption) comes in
// through Host, so it runs and is tested without a window. Unset hooks do
// nothing.
#pragma once

#include "app/session/GroupRecordsHistory.h"
#include "platform/Event.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QMimeData;
class QWidget;

namespace kvLabelPrinter5 {
class IMoveable;
class LabelGroup;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The job's file and its state.
struct JobState {
    // Full path of the job's file; empty for a new job.
    QString JobFile;
    // The file-type flags of JobFile (0 for a new job).
    int32_t JobFileType = 0;
    bool IsDirty = false;
};

// The refusal of a file that is not a label file or is damaged, naming it.
QString DamagedFileMessage(const QString &file);

class JobSession {
public:
    // Which part of the selection a change of the job forgets: after an undo
    // or redo the selected object and its group; at a new job everything but
    // the group last selected; at an opened file everything.
    enum class SelectionReset { UndoStep, NewJob, OpenedFile };

    // What the program shows while a file of the window is read, for as
    // long as it lives (see Host::watchLoad).
    class LoadWatch {
    public:
        virtual ~LoadWatch() = default;
    };

    struct Host {
        // Owner of the message boxes and file dialogs (may be null).
        QWidget *owner = nullptr;
        // The choice for groups already there when a file is opened
        // (kMergeAsk, kMergeReplace or keep); unset: ask.
        std::function<int32_t()> mergeChoice;
        // Printing from the command line: the recent list and the data
        // check before opening are left alone.
        std::function<bool()> printMode;
        std::function<void(SelectionReset)> resetSelection;
        // After an undo or redo: the selection rebuilt from the restored
        // flags (null object: nothing selected).
        std::function<void(const std::shared_ptr<kvLabelPrinter5::IMoveable> &,
                           const std::shared_ptr<kvLabelPrinter5::LabelGroup> &)>
            selectionRestored;
        // The data links of the groups an opened file brought (the groups
        // after groupsBefore), and the refresh of the groups that update
        // automatically (context 0, 1 for the command-line file).
        std::function<void(int32_t groupsBefore)> noteDataLinks;
        std::function<void(int32_t context)> checkDataUpdate;
        // A new job without a template: its first group.
        std::function<void()> addFirstGroup;
        // Save modes 9 to 11: the exports of barcodes, labels and pages.
        std::function<void(int32_t mode)> runExport;
        // A data file dropped on a group: the group's data settings with it.
        std::function<void(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &, const QString &file,
                           int32_t connectionType)>
            dataFileDropped;
        // A short note for the status bar, and taking a note away again
        // if the status bar still shows it.
        std::function<void(const QString &)> showStatus;
        std::function<void(const QString &)> clearStatus;
        // Opening a job file: what runs beside the engine's load of file
        // until the watch it gives ends, there to keep the window answering
        // and to let the user stop the load with a load hook
        // (engine/file/LoadProgress.h). A load the user stopped opens
        // nothing and is told by a note alone. Unset: loads run without.
        std::function<std::unique_ptr<LoadWatch>(const QString &file)> watchLoad;
        // Notifications: the job's file name changed (the caption); a job
        // was opened or started (toolbar, palette and status bar); an undo
        // or redo put another state of the job in place (everything shown
        // from the job: caption and status bar), also when it
        // failed halfway; the undo history changed (the undo and redo
        // commands).
        std::function<void()> fileChanged;
        std::function<void()> jobReplaced;
        std::function<void()> jobRestored;
        std::function<void()> historyChanged;
    };

    JobSession(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control, Host host);
    ~JobSession();
    JobSession(const JobSession &) = delete;
    JobSession &operator=(const JobSession &) = delete;

    Host &Hooks() { return host_; }
    kvLabelPrinter5::LabelPrinter &Control() const { return *control_; }

    JobState &State() { return job_; }
    const JobState &State() const { return job_; }
    QString JobFile() const { return job_.JobFile; }
    int32_t JobFileType() const { return job_.JobFileType; }
    // The job differs from its file: a change since it was opened, started
    // or saved. An undo or redo decides it anew: the job is unchanged
    // exactly when the state it puts in place is the one that was saved.
    bool IsDirty() const { return job_.IsDirty; }
    void SetIsDirty(bool dirty) { job_.IsDirty = dirty; }
    // The job has no file and no unsaved changes (an example opened as a
    // new job).
    void MakeUntitled();

    // Flag 1: the new-job template ("Default.lpa" unless ctrlSkipsTemplate
    // and Ctrl is held, else "Default.lpl"); flag 2: the engine settings
    // ("Default.lpi"). True only when "Default.lpa" was loaded.
    bool LoadDefaults(int32_t flags, bool ctrlSkipsTemplate = true);
    // Opens a job file; returns the file-type flags loaded, 0 when nothing
    // was loaded (a failure is told unless isCommandLine).
    int32_t LoadFile(const QString &file, bool isCommandLine, bool saveInRecent);
    // Opens a job file in place of the job there: a file that is gone
    // changes nothing; otherwise the save question comes first. 0 when the
    // user cancelled, the save did not succeed or nothing was loaded, else
    // the file-type flags loaded.
    int32_t ReplaceJobWithFile(const QString &file, bool saveInRecent);
    // Starts a new job from the template, after the save question; false
    // when the user cancelled or a requested save did not succeed. Ctrl
    // held skips the template, except when Ctrl is part of the shortcut
    // that started the command (byCtrlShortcut: Ctrl+N).
    bool NewJob(bool byCtrlShortcut = false);

    // Asks whether the changed job is to be saved: 5 when it has no unsaved
    // changes (nothing is asked), else the button chosen (6 Yes, 7 No, 2
    // Cancel).
    int32_t ConfirmSaveChanges();
    // ConfirmSaveChanges as the commands that replace or close the job use
    // it: false on Cancel and when Yes led to a save that did not succeed,
    // and at once, asking nothing, while an earlier call still asks or saves.
    bool SaveChangesFirst();
    // The open dialog over parent, started in openDirectory when that
    // folder exists, else in the remembered one; true when a file was
    // chosen and loaded.
    bool LoadJob(QWidget *parent, const QString &openDirectory, bool saveInRecent);
    // Mode 1 save (Save As for a new job), 2 Save As, 3 the user's new-job
    // template "Default.lpa"; true when a file was written. Modes 9 to 11
    // run the exports and answer false, as does any other mode.
    bool FileSave(int32_t mode);
    // The Save As dialog and the write; true when saved.
    bool FileSaveAs();

    // Records the job as it is now as one undo step named by description;
    // with saveDataHolder the snapshot keeps the groups' record sets, unless
    // they hold more than 2000 records in all: then the history starts
    // again from the job as it is now.
    void SaveState(const QString &description, bool saveDataHolder = false);
    // Starts the history again from the job as it is now.
    void ResetUndo();
    void Undo();
    void Redo();
    // Gives every group without a key one of its own.
    void AssignGroupKeys();

    // The group a data file dropped at (x, y) in twips goes to: the only
    // group wherever it is dropped, with several the one under the point.
    std::shared_ptr<kvLabelPrinter5::LabelGroup> DropTargetGroup(float x, float y) const;
    // The drop effect for data dragged over the label view (1 takes it, 0
    // refuses), and the drop itself.
    int32_t DragEffect(const QMimeData *data, float x, float y) const;
    void Drop(const QMimeData *data, float x, float y);

    // Why the last file that could not be read was refused, when the reader
    // said more than that it is no label file: its own words, which name the
    // file (a label file whose pictures need more memory than the program
    // may use); empty otherwise.
    const QString &LastLoadFailure() const { return lastLoadFailure_; }
    // What File > Open tells of the last file that could not be read: the
    // reader's refusal when it gave one, else that the file is damaged,
    // with its path. Empty for a file that is not there (nothing was read).
    QString LoadFailureText(const QString &file) const;
    // What the last file opened tells beside the job: the pictures it holds
    // that cannot be decoded on this computer (kept as they are, not drawn),
    // each with its element and why; empty when there are none. Opening a
    // file from the window shows it at once; a file from the command line
    // leaves it to its caller.
    const QString &LoadNotice() const { return loadNotice_; }
    // The user stopped the last load of a job file: nothing was opened, and
    // nothing is to be told but the note on the status bar.
    bool LastLoadCancelled() const { return lastLoadCancelled_; }

private:
    int32_t OpenJobFile(const QString &file, bool isCommandLine, bool saveInRecent, bool reportFailure);
    void FitLoadedJob(int32_t groupsBefore, int32_t boxesBefore, bool replace, bool isCommandLine,
                      const QString &fileVersion);
    void AlignPrinterPaper();
    void FillGraphicDataMode();
    void ApplyUndoRedo(bool undo);
    // Remembers the job as it is now as the one its file holds: taken at a
    // save, and after an open or a new job has started the history again.
    void RememberSavedJob();
    // Whether the current state of the history is the job as saved.
    bool AtSavedJob() const;
    bool PrintMode() const { return host_.printMode && host_.printMode(); }
    void Notify(const std::function<void()> &hook) const
    {
        if (hook)
            hook();
    }
    void ResetSelection(SelectionReset reset) const
    {
        if (host_.resetSelection)
            host_.resetSelection(reset);
    }
    void ShowError(const QString &description) const;

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    Host host_;
    JobState job_;
    // The groups' record sets at each state of the undo history.
    GroupRecordsHistory groupRecords_;
    // The job as last saved, opened or started, as the history's snapshots
    // hold it: with and without the groups' record sets where they differ
    // (a step may hold either). Empty when no state of the history can be
    // the saved job (a file merged into changes that were never saved).
    std::vector<QByteArray> savedJob_;
    // The filter entries last chosen in the open and Save As dialogs.
    int32_t openJobFilterIndex_ = 0;
    int32_t saveJobFilterIndex_ = 0;
    // SaveChangesFirst is asking or saving.
    bool asking_ = false;
    // A job file is being read (an event the load lets run opens no other).
    bool loading_ = false;
    bool lastLoadCancelled_ = false;
    QString lastLoadFailure_;
    QString loadNotice_;
    std::vector<platform::Connection> dropHandlers_;
};

} // namespace Quillmark5
