// The job commands of the window: New, Open, Save, Save As, Undo and Redo
// as actions wired to the job session.
#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/MainMenus.h"
#include "app/menus/PopupDispatcher.h"
#include "app/selection/WindowKeys.h"
#include "app/session/RecentFiles.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"

#include <QAction>
#include <QEvent>

#include <optional>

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

} // namespace

void MainWindow::CreateJobActions()
{
    auto make = [this](int32_t textId, std::optional<WindowKeyCommand> key, auto &&command) {
        auto *action = new ShortcutAwareAction(GetText(textId), this);
        if (key) {
            action->setObjectName(QLatin1String(WindowKeyOf(*key).action));
            action->setShortcuts(WindowKeySequences(*key));
        }
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, this, [this, command] { RunCommand(this, command); });
        addAction(action);
        return action;
    };
    actNew_ = make(104103, WindowKeyCommand::New, [this] {
        session_->NewJob(static_cast<const ShortcutAwareAction *>(actNew_)->TriggeredByShortcut());
    });
    actOpen_ = make(104071, WindowKeyCommand::Open, [this] { session_->LoadJob(this, QString(), true); });
    actSave_ = make(104031, WindowKeyCommand::Save, [this] { session_->FileSave(1); });
    actSaveAs_ = make(104032, std::nullopt, [this] { session_->FileSave(2); });
    actUndo_ = make(104110, WindowKeyCommand::Undo, [this] { session_->Undo(); });
    actRedo_ = make(104111, WindowKeyCommand::Redo, [this] { session_->Redo(); });
    UpdateUndoButtons();
}

void MainWindow::LoadButtonCommand()
{
    // The open item and the recent files, when one of them names a file to
    // offer; otherwise the open dialog at once.
    if (HasRecentFiles())
        menus_->ShowXPPopup(kPopupOpenRecent);
    else
        session_->LoadJob(this, QString(), true);
}

} // namespace Quillmark5
