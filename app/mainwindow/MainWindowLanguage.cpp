// The interface language of the main window and its label view.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"

#include "app/menus/TopMenus.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"

namespace Quillmark5 {

namespace {

// Reference types of the engine: 0 to 17.
constexpr int32_t kReferenceTypes = 18;

} // namespace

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
    setUpdatesEnabled(true);
}

// The names the engine gives new objects and its reference and error texts.
void MainWindow::SetEngineNames()
{
    kvLabelPrinter5::LabelPrinter &c = *lbpMain_;
    c.SetNewBarcodeName(GetText(104008).trimmed());
    c.SetNewGraphicsName(GetText(104009).trimmed());
    c.SetNewGroupName(GetText(110776).trimmed());
    c.SetNewPageBoxName(GetText(104044).trimmed());
    c.SetNewTextName(GetText(110877).trimmed());
    // Reference names and the counter word keep their blanks: the
    // engine's captions join them as they stand.
    // text-ids: 300000-300017
    for (int32_t type = 0; type < kReferenceTypes; ++type)
        c.SetReferenceName(type, GetText(300000 + type));
    c.SetCounterName(GetText(110991));
    c.SetErrorLanguage(LanguageIndex());
}

} // namespace Quillmark5
