// The main window's keys, bound from the window key table (WindowKeys.h).
// Commands with a modifier (Ctrl+S, Ctrl+Z, Ctrl+Shift+Z, Alt+F4...) are
// actions of the window: they work whatever control of the window has the
// focus, match their modifiers exactly and run once per stroke. F1 alone
// opens the window's help page. The keys without a modifier (Esc, A, W, E,
// Delete, the page and zoom keys, the arrows and Tab) belong to the sheet
// and to the tool palette, so that a letter or Delete typed into a box of
// the window stays in that box.
//
// The sheet's keys go to SelectionGestures.
#include "app/help/HelpLinks.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/EventHook.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/selection/SelectionGestures.h"
#include "app/selection/WindowKeys.h"
#include "app/widgets/LabelCountBox.h"

#include "app/menus/MenuCommands.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/preview/cPreview.h"
#include "platform/ComError.h"

#include <QAction>
#include <QWindow>
#include <QKeyEvent>
#include <QLineEdit>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kMainHelpTopic = 1240;

// A key's command; an engine error it raises is shown with its own
// description.
template <class Command> void RunKeyCommand(QWidget *owner, Command &&command)
{
    try {
        command();
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, owner);
    }
}

} // namespace

void MainWindow::InstallKeyboard()
{
    auto make = [this](WindowKeyCommand command, auto &&run) {
        const WindowKey &row = WindowKeyOf(command);
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(row.action));
        action->setShortcuts(WindowKeySequences(command));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(false);
        QObject::connect(action, &QAction::triggered, this, [this, run] { RunKeyCommand(this, run); });
        addAction(action);
    };
    make(WindowKeyCommand::EditSelection, [this] { gestures_->EditSelection(); });
    make(WindowKeyCommand::Cut, [this] { Menus().MenuCommandTarget().CutMoveable(); });
    make(WindowKeyCommand::Copy, [this] { Menus().MenuCommandTarget().CopyMoveable(); });
    make(WindowKeyCommand::Paste, [this] { Menus().MenuCommandTarget().PasteMoveble(); });
    make(WindowKeyCommand::Quit, [this] { Quit(); });
    // F1 on the floating palette reaches this shortcut too: the palette's page.
    make(WindowKeyCommand::Help, [this] {
        const ToolPalette *palette = toolPanel_->ToolBox();
        const bool onPalette = palette && palette->windowHandle() && palette->windowHandle()->isActive();
        ShowHelpTopic(onPalette ? ToolPalette::kHelpTopic : kMainHelpTopic);
    });
    // The job's own commands keep their actions: once per stroke too.
    for (QAction *action : {actNew_, actOpen_, actSave_, actUndo_, actRedo_, actPrint_})
        if (action)
            action->setAutoRepeat(false);

    sheetKeyHook_ = new EventHook([this](QObject *, QEvent *event) { return SheetKeyEvent(event); }, this);
    sheetKeyHook_->Watch(lbpMain_->Preview());
}

void MainWindow::ShowHelpTopic(int32_t topic)
{
    Quillmark5::ShowHelpTopic(topic);
}

// ---------------------------------------------------------------- the sheet

bool MainWindow::SheetKeyEvent(QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyPress)
        gestures_->KeyPress(key->key(), key->modifiers(), key->isAutoRepeat());
    else if (event->type() == QEvent::KeyRelease)
        gestures_->KeyRelease(key->key(), key->isAutoRepeat());
    // The control's own key handling and its key events follow.
    return false;
}

// ----------------------------------------------------------- the count boxes

void MainWindow::WatchCountBoxKeys()
{
    if (!countBoxKeyHook_)
        countBoxKeyHook_ = new EventHook([this](QObject *, QEvent *event) { return CountBoxKeyEvent(event); }, this);
    const ToolPalette *palette = toolPanel_->ToolBox();
    for (LabelCountBox *box : {toolPanel_->DockedCount(), palette ? palette->Count() : nullptr})
        if (box && box->NumberField())
            countBoxKeyHook_->Watch(box->NumberField());
}

bool MainWindow::CountBoxKeyEvent(QEvent *event)
{
    // A box keeps its digits and its clipboard keys; undo and redo are the
    // job's, not the box's own undo of its digits. The box's claim on the
    // stroke is taken from it, and the stroke runs the window's command.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (QAction *action : {actUndo_, actRedo_}) {
        if (!action || !action->shortcuts().contains(pressed))
            continue;
        if (event->type() == QEvent::KeyPress && action->isEnabled() && !key->isAutoRepeat())
            action->trigger();
        key->accept();
        return true;
    }
    return false;
}

void MainWindow::ToolPaletteKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    // The palette is a window of its own: the main window's shortcuts are
    // looked up here.
    const QKeySequence pressed(QKeyCombination(modifiers & ~Qt::KeypadModifier, Qt::Key(key)));
    for (QAction *action : actions()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            if (!autoRepeat || action->autoRepeat())
                action->trigger();
            return;
        }
    }
    gestures_->SelectionKey(key, modifiers, autoRepeat);
}

} // namespace Quillmark5
