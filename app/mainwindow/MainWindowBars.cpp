// The window's side of its toolbar, status bar and tool box: it makes the
// three, loads them at its first showing and keeps the insert tool while the
// tool box holds the focus.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/EventHook.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/TextTable.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/control/LabelPrinter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

namespace Quillmark5 {

void MainWindow::InstallToolbarAndStatusBar()
{
    toolbar_->Create();
    statusPanels_->Create();
    toolPanel_->Create();
    windowHook_ = new EventHook([this](QObject *, QEvent *event) {
        // The window's first showing ends its load: the parts that depend on
        // the settings come now (never in print mode, which shows nothing).
        if (event->type() == QEvent::Show)
            LoadToolbarsAndPalette();
        return false;
    }, this);
    windowHook_->Watch(this);
    // With the option "Show tooltips" off the buttons of the toolbars (the
    // main toolbar, the docked tool box and the tool palette) keep their
    // tips to themselves.
    auto *toolbarTips = new EventHook([this](QObject *watched, QEvent *event) {
        if (event->type() != QEvent::ToolTip || options_.ShowToolTip())
            return false;
        const auto *button = qobject_cast<QToolButton *>(watched);
        if (!button)
            return false;
        const QWidget *window = button->window();
        return window == this || (toolPanel_->ToolBox() && window == toolPanel_->ToolBox()->window());
    }, this);
    QCoreApplication::instance()->installEventFilter(toolbarTips);
    toolbarHandlers_.push_back(lbpMain_->FocusChange.Connect([this](QWidget *focus) {
        // The tool box takes the focus without ending the insert tool.
        if (focus != this && !toolPanel_->HoldsFocus(focus))
            gestures_->SetInsertMode(kInsertSelect);
    }));
}

void MainWindow::LoadToolbarsAndPalette()
{
    if (toolbar_->Loaded())
        return;
    toolbar_->Load();
    toolPanel_->LoadPalette();
    WatchCountBoxKeys();
    LoadToolbarLanguage();
    toolPanel_->DockedCount()->LimitEditStart();
    statusPanels_->ShowAll();
    toolbar_->ApplyLockState();
    toolPanel_->UpdateToolBoxIcons();
    toolPanel_->SetShowToolBox(state_.ShowToolBox);
}

void MainWindow::LoadToolbarLanguage()
{
    toolbar_->LoadLanguage();
    if (actUndo_)
        UpdateUndoButtons();
    // The print button names its command in the new language; after the
    // printer dialog and after printing it names the printer.
    actPrint_->setToolTip(GetText(110882).trimmed());
    toolPanel_->LoadLanguage();
}

} // namespace Quillmark5
