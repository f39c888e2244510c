// The interface language of the main window and its label view.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"

#include "app/menus/TopMenus.h"
#include "app/shell/EngineLanguage.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"

namespace Quillmark5 {

void MainWindow::LoadLanguage()
{
    // One repaint for all the texts at the end.
    setUpdatesEnabled(false);
    try {
        // The menu bar's titles are made once per language, like the
        // panels' texts and tips: made again here.
        if (menus_)
            menus_->RebuildTopMenus();
        if (toolbar_->Loaded()) {
            statusPanels_->ShowAll();
            toolbar_->ApplyLockState();
        }
        UpdateCaption();
        SetEngineNames();
    } catch (const platform::ComError &) {
        // The first failing step ends the pass.
    }
    // The toolbars take their texts when they are first loaded.
    if (toolbar_->Loaded())
        LoadToolbarLanguage();
    // The kept editors and the layout dialog were built in the language
    // before: the next use builds them in this one.
    if (dialogs_)
        dialogs_->UnloadCachedEditForms();
    UpdateDocumentsFolderInfo();
    setUpdatesEnabled(true);
}

// The names the engine gives new objects and its reference and error texts.
void MainWindow::SetEngineNames()
{
    ApplyEngineLanguage(*lbpMain_);
}

} // namespace Quillmark5
