// The editors and dialogs the main window opens on the job, all the one way:
// busy pointer, hand-over, modal run, and on Success the job marked changed
// and one undo step named by the window's caption in lower case.
#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"

#include "app/selection/SelectionGestures.h"
#include "app/shell/AboutBox.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/PageBox.h"
#include "platform/ComError.h"

#include <QFileInfo>
#include <QTimer>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

EditorWindows &RegisteredEditorWindows()
{
    static EditorWindows windows;
    return windows;
}

namespace {

// The hourglass on the screen and on the sheet while a window is prepared.
// The screen pointer comes back just before the window shows; the sheet
// keeps the hourglass until the window has closed.
class SheetBusy {
public:
    explicit SheetBusy(LabelPrinter &sheet)
        : sheet_(sheet), saved_(sheet.MousePointer())
    {
        sheet_.SetMousePointer(11);
    }
    ~SheetBusy()
    {
        try {
            sheet_.SetMousePointer(saved_);
        } catch (const platform::ComError &) {
        }
    }
    SheetBusy(const SheetBusy &) = delete;
    SheetBusy &operator=(const SheetBusy &) = delete;
    void ShowingWindow() { screen_.Release(); }

private:
    BusyPointer screen_;
    LabelPrinter &sheet_;
    int16_t saved_;
};

QString ErrorDescription(const platform::ComError &e)
{
    return e.Description().isEmpty() ? GetText(110204) : e.Description();
}

} // namespace

void MainWindow::InstallEditing()
{
    editorWindows_ = RegisteredEditorWindows();
    m_cCCP_ = std::make_unique<CutCopyPaste>(this);
    m_cCCP_->SetLabelPrinter(lbpMain_);
    m_cCCP_->SetWarnOnCut(options_.WarningDelete());
    options_.SetWarnOnCutSink([this](bool warn) {
        if (m_cCCP_)
            m_cCCP_->SetWarnOnCut(warn);
    });
    m_cCCP_->TurnWarningOff = [this] { options_.SetWarningDelete(false); };
    m_cCCP_->SelectGroup = [this](const std::shared_ptr<LabelGroup> &group) {
        gestures_->SelectLabel(group, false, false, false);
    };
    editingHandlers_.push_back(m_cCCP_->AfterCopy.Connect([this] { toolPanel_->UpdateToolBoxIcons(); }));
    editingHandlers_.push_back(m_cCCP_->AfterCut.Connect([this] { BufferAfterCut(); }));
    editingHandlers_.push_back(m_cCCP_->AfterDelete.Connect([this] { BufferAfterCut(); }));
    editingHandlers_.push_back(m_cCCP_->AfterPaste.Connect(
        [this](int32_t area, int32_t groupIndex, bool several, const std::shared_ptr<IMoveable> &lastPasted) {
            BufferAfterPaste(area, groupIndex, several, lastPasted);
        }));
    // A layout replaced from outside the dialog makes the kept dialog stale;
    // the dialog's own changes leave it alone.
    editingHandlers_.push_back(lbpMain_->LayoutChanged.Connect([this] {
        if (!layoutDialogOpen_)
            frmLayout_.reset();
    }));
}

std::shared_ptr<IMoveable> MainWindow::EditWithElementEditor(int32_t kind, const std::shared_ptr<IMoveable> &object)
{
    if (!object || kind < kEditBarcode || kind > kEditPageBox || !editorWindows_.elementEditor)
        return nullptr;
    std::shared_ptr<IMoveable> left;
    bool wantsWizard = false;
    {
        SheetBusy busy(*lbpMain_);
        auto &kept = keptElementEditors_[kind - 1];
        if (!kept)
            kept = editorWindows_.elementEditor(kind);
        if (!kept)
            return nullptr;
        const std::shared_ptr<IElementEditor> editor = kept;
        try {
            editor->SetObject(object);
            busy.ShowingWindow();
            editor->ShowModal(this);
            if (editor->LeftChanges()) {
                session_->SetIsDirty(true);
                session_->SaveState(editor->Caption().toLower(), false);
            }
            left = editor->Object();
            wantsWizard = kind != kEditPageBox && editor->TakeDataWizardRequest();
        } catch (...) {
            editor->Dispose();
            throw;
        }
        editor->Dispose();
    }
    SafeSetFocus(this);
    if (wantsWizard)
        ShowDataWizard();
    return left;
}

void MainWindow::EditElement(const std::shared_ptr<ILabelElement> &element)
{
    if (!element)
        return;
    const int32_t kind = element->MoveableType();
    if (kind == kvET_Barcode || kind == kvET_Text || kind == kvET_Graphic)
        EditWithElementEditor(kind, element);
}

void MainWindow::EditPageBox(const std::shared_ptr<PageBox> &box)
{
    if (box)
        EditWithElementEditor(kEditPageBox, box);
}

void MainWindow::SetSheet()
{
    if (!editorWindows_.layoutDialog)
        return;
    layoutDialogOpen_ = true;
    try {
        SheetBusy busy(*lbpMain_);
        const bool reused = frmLayout_ != nullptr;
        if (!reused)
            frmLayout_ = editorWindows_.layoutDialog();
        const std::shared_ptr<ILayoutDialog> dialog = frmLayout_;
        if (dialog) {
            dialog->Prepare(*lbpMain_, reused);
            busy.ShowingWindow();
            dialog->ShowModal(this);
            if (dialog->LeftChanges()) {
                session_->SetIsDirty(true);
                session_->SaveState(dialog->Caption().toLower(), false);
            }
        }
    } catch (const std::exception &) {
        // The dialog's failures end the command without a message.
    }
    SafeSetFocus(this);
    layoutDialogOpen_ = false;
}

void MainWindow::SetLabelGroup(const std::shared_ptr<LabelGroup> &group, const QString &dataFile, int32_t dataType)
{
    if (!group || !editorWindows_.labelGroupDialog)
        return;
    try {
        SheetBusy busy(*lbpMain_);
        const std::unique_ptr<ILabelGroupDialog> dialog = editorWindows_.labelGroupDialog();
        if (!dialog)
            return;
        dialog->SetGroup(group);
        if (dataType != 0 && !dataFile.isEmpty() && QFileInfo::exists(dataFile))
            dialog->ForceDataMode(dataFile, dataType);
        busy.ShowingWindow();
        dialog->ShowModal(this);
        if (dialog->Success()) {
            session_->SetIsDirty(true);
            // A changed binding is undone together with its records.
            session_->SaveState(dialog->Caption().toLower(), dialog->DataChanged());
        }
        if (dialog->WizardRequested()) {
            SafeSetFocus(this);
            ShowDataWizard();
            return;
        }
    } catch (const platform::ComError &e) {
        ShowMessage(ErrorDescription(e), MbIconStop, this);
    }
    SafeSetFocus(this);
}

void MainWindow::ShowOptions()
{
    if (frmOptions_ || !editorWindows_.optionsDialog)
        return;
    BusyPointer busy;
    frmOptions_ = editorWindows_.optionsDialog();
    if (!frmOptions_)
        return;
    frmOptions_->SetOptionsPage(lastOptionsPage_);
    // The dialog is modeless; the disabled window (and with it the tool
    // palette it owns) keeps other commands away until it closes.
    setEnabled(false);
    busy.Release();
    const std::shared_ptr<IOptionsDialog> dialog = frmOptions_;
    dialog->ShowModeless(this, [this] { OptionsCleanUp(); });
}

void MainWindow::OptionsCleanUp()
{
    if (!frmOptions_)
        return;
    lastOptionsPage_ = frmOptions_->OptionsPage();
    // Released once the dialog's own closing code has returned.
    QTimer::singleShot(0, this, [dialog = std::move(frmOptions_)] {});
    frmOptions_.reset();
    setEnabled(true);
    SafeSetFocus(this);
}

void MainWindow::UnloadCachedEditForms()
{
    for (auto &editor : keptElementEditors_)
        editor.reset();
    frmClipArt_.reset();
    frmLayout_.reset();
}

QByteArray MainWindow::ShowClipartForm(QWidget *owner)
{
    if (!editorWindows_.clipArtPicker)
        return {};
    try {
        if (!frmClipArt_)
            frmClipArt_ = editorWindows_.clipArtPicker();
        const std::shared_ptr<IClipArtPicker> picker = frmClipArt_;
        if (!picker)
            return {};
        picker->ShowModal(owner);
        if (picker->Success())
            return picker->SelectedImage();
    } catch (const platform::ComError &e) {
        ShowMessage(ErrorDescription(e), MbIconStop, this);
    }
    return {};
}

void MainWindow::ShowExport(int32_t mode)
{
    if (!dataRefresh_->DataUpdateCheck(3))
        return;
    bool possible = false;
    switch (mode) {
    case 0: possible = CurrentBarcodeCount() > 0; break;
    case 1: possible = JobHasLabelElements(); break;
    case 2: possible = lbpMain_->PageCount() > 0; break;
    default: break;
    }
    if (!possible || !editorWindows_.exportDialog)
        return;
    try {
        const std::unique_ptr<IExportDialog> dialog = editorWindows_.exportDialog();
        if (dialog) {
            dialog->SetExportMode(mode);
            dialog->ShowModal(this);
        }
    } catch (const platform::ComError &e) {
        ShowMessage(ErrorDescription(e), MbIconStop, this);
    }
    SafeSetFocus(this);
}

void MainWindow::ShowBarcodeExport()
{
    ShowExport(0);
}

void MainWindow::ShowLabelExport()
{
    ShowExport(1);
}

void MainWindow::ShowPageExport()
{
    ShowExport(2);
}

void MainWindow::ShowAboutBox(QWidget *owner)
{
    BusyPointer busy;
    AboutBox box(owner);
    busy.Release();
    box.exec();
    SafeSetFocus(owner);
}

void MainWindow::ShowEasterEgg()
{
    if (!editorWindows_.easterEgg)
        return;
    BusyPointer busy;
    const std::unique_ptr<IEditor> window = editorWindows_.easterEgg();
    busy.Release();
    if (window)
        window->ShowModal(this);
    SafeSetFocus(this);
}

} // namespace Quillmark5
