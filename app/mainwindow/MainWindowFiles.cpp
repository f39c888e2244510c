// The commands on the job as a whole: new, open, save, Save As, the user's
// new-job template, and the question before a changed job is replaced or
// closed.
#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/JobFiles.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/RecentFiles.h"
#include "app/mainwindow/Templates.h"

#include "app/shell/AppPaths.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "platform/ComError.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Runs a command of the window; an engine error the command did not handle
// is shown with its own description.
template <class Command> void RunCommand(QWidget *owner, Command &&command)
{
    try {
        command();
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, owner);
    }
}

// An action that knows, while it runs, whether its keyboard shortcut
// started it.
class ShortcutAwareAction final : public QAction {
public:
    using QAction::QAction;
    bool TriggeredByShortcut() const { return byShortcut_; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return QAction::event(event);
        byShortcut_ = true;
        const bool handled = QAction::event(event);
        byShortcut_ = false;
        return handled;
    }

private:
    bool byShortcut_ = false;
};

// A regular file of that name, hidden ones included.
bool FileOfNameExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

void MainWindow::CreateJobActions()
{
    auto make = [this](int32_t textId, const QKeySequence &keys, auto &&command) {
        auto *action = new ShortcutAwareAction(GetText(textId), this);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, this, [this, command] { RunCommand(this, command); });
        addAction(action);
        return action;
    };
    actNew_ = make(104103, QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        NewJob(static_cast<const ShortcutAwareAction *>(actNew_)->TriggeredByShortcut());
    });
    actOpen_ = make(104071, QKeySequence(Qt::CTRL | Qt::Key_O), [this] { LoadJob(this, QString(), true); });
    actSave_ = make(104031, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { FileSave(1); });
    actSaveAs_ = make(104032, QKeySequence(), [this] { FileSave(2); });
    actUndo_ = make(104110, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo(); });
    actRedo_ = make(104111, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { Redo(); });
    UpdateUndoButtons();

    dropHandlers_.push_back(lbpMain_->OLEDragOver.Connect(
        [this](const QMimeData *data, int32_t &effect, int16_t &, int16_t &, float &x, float &y, int16_t &) {
            DragOverSheet(data, effect, x, y);
        }));
    dropHandlers_.push_back(lbpMain_->OLEDragDrop.Connect(
        [this](const QMimeData *data, int32_t &, int16_t &, int16_t &, float &x, float &y) { DropOnSheet(data, x, y); }));
}

int32_t MainWindow::ConfirmSaveChanges()
{
    if (!state_.IsDirty)
        return 5;
    return ShowMessage(GetText(110283), MbYesNoCancel | MbIconExclamation, this);
}

bool MainWindow::SaveChangesFirst()
{
    const int32_t answer = ConfirmSaveChanges();
    if (answer == MrCancel)
        return false;
    if (answer == MrYes)
        return FileSave(1);
    return true;
}

void MainWindow::LoadButtonCommand()
{
    // The popup of the recent files takes this place once menus exist.
    LoadJob(this, QString(), true);
}

bool MainWindow::LoadJob(QWidget *parent, const QString &openDirectory, bool saveInRecent)
{
    if (!SaveChangesFirst())
        return false;
    RememberedFolders &folders = Folders();
    const bool ownFolder = !openDirectory.isEmpty() && FolderExists(openDirectory);
    QString folder = ownFolder ? openDirectory : folders.DirOpenJob;
    QString fileName;
    QString fileTitle;
    bool readOnly = false;
    QString filter = OpenJobFilter();
    const bool chosen = lbpMain_->Helper()->ShowOpenFile(parent, fileName, 0, fileTitle, true, false, readOnly, true,
                                                         filter, openJobFilterIndex_, folder, GetText(110284));
    if (openDirectory.isEmpty())
        folders.DirOpenJob = folder;
    if (!chosen)
        return false;
    return LoadFile(fileName, false, saveInRecent) != 0;
}

bool MainWindow::FileSave(int32_t mode)
{
    LabelPrinter &c = *lbpMain_;
    try {
        switch (mode) {
        case 1: {
            if (state_.JobFile.isEmpty())
                return FileSave(2);
            int32_t written = 0;
            {
                BusyPointer busy;
                // The engine writes a new file beside the old one and puts
                // it in its place only once it is complete.
                QVariant target(state_.JobFile);
                written = c.Save(target, state_.JobFileType);
            }
            if (written <= 0) {
                ShowMessage(GetText(110275), MbIconStop, this);
                return false;
            }
            state_.IsDirty = false;
            return true;
        }
        case 2:
            if (!FileSaveAs())
                return false;
            state_.IsDirty = false;
            return true;
        case 3: {
            const QString path = UserTemplatePath(QStringLiteral("Default.lpa"));
            QVariant target(path);
            if (path.isEmpty() || !EnsureFolder(UserTemplatesFolder())
                || c.Save(target, kvFT_Layout | kvFT_Labels | kvFT_PrintSettings) == 0) {
                ShowMessage(GetText(110275), MbIconStop, this);
                return false;
            }
            return true;
        }
        case 9:
            ShowBarcodeExport();
            return false;
        case 10:
            ShowLabelExport();
            return false;
        case 11:
            ShowPageExport();
            return false;
        default:
            return false;
        }
    } catch (const platform::ComError &) {
        ShowMessage(GetText(110275), MbIconStop, this);
        return false;
    }
}

bool MainWindow::FileSaveAs()
{
    LabelPrinter &c = *lbpMain_;
    RememberedFolders &folders = Folders();
    for (;;) {
        QString name = state_.JobFile;
        QString folder = folders.DirSaveJob;
        int32_t filterIndex = saveJobFilterIndex_;
        if (!c.Helper()->ShowSaveFile(this, name, folder, filterIndex, SaveJobFilter(), GetText(110287), 0, true))
            return false;
        saveJobFilterIndex_ = filterIndex;
        folders.DirSaveJob = folder;
        const SaveKind kind = SaveKindOfFilter(filterIndex);
        name = WithSaveExtension(name, kind.extension);
        if (FileOfNameExists(name)) {
            QCoreApplication::processEvents();
            const int32_t answer = ShowMessage(GetText(110288), MbYesNoCancel | MbIconInformation, this);
            if (answer == MrNo)
                continue;
            if (answer != MrYes)
                return false;
            // Yes: the save below replaces the old file only once the new
            // one is complete.
        }
        QVariant target(name);
        const int32_t written = c.Save(target, kind.fileType);
        if (written < 1) {
            ShowMessage(GetText(110275), MbIconStop, this);
            return false;
        }
        PushRecentFile(name);
        state_.JobFile = name;
        state_.JobFileType = written;
        UpdateCaption();
        return true;
    }
}

} // namespace Quillmark5
