// The element editors and the dialogs on the job, run the one way: busy
// pointer, hand-over, modal run, and on success the job marked changed and
// one undo step named by the window's caption in lower case.
#include "app/mainwindow/EditorDialogs.h"

#include "app/datarefresh/DataRefresh.h"
#include "app/editing/JobEditing.h"
#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/MainWindow.h"
#include "app/session/JobSession.h"
#include "app/mainwindow/DockedToolPanel.h"

#include "app/selection/SelectionGestures.h"
#include "app/shell/AboutBox.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/PageBox.h"
#include "platform/ComError.h"

#include <QTimer>
#include <utility>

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

// The options dialog's step is named by its caption.
QString OptionsCaption()
{
    return GetText(102019).remove(QLatin1Char('&'));
}

QString ErrorDescription(const platform::ComError &e)
{
    return e.Description().isEmpty() ? GetText(110204) : e.Description();
}

} // namespace

EditorDialogs::EditorDialogs(MainWindow &window)
    : window_(window), editorWindows_(RegisteredEditorWindows())
{
    // A layout replaced from outside the dialog makes the kept dialog stale;
    // the dialog's own changes leave it alone.
    handlers_.push_back(window_.lbpMain()->LayoutChanged.Connect([this] {
        if (!layoutDialogOpen_)
            frmLayout_.reset();
    }));
}

EditorDialogs::~EditorDialogs() = default;

void EditorDialogs::FocusWindow()
{
    MainWindow::SafeSetFocus(&window_);
}

std::optional<QByteArray> EditorDialogs::BeginOnJob(const JobStep &step) const
{
    return window_.lbpMain()->UndoRedo()->Snapshot(step.dataLinks);
}

bool EditorDialogs::RunOnJob(IEditor &window, const std::function<void()> &run, const JobStep &step)
{
    const std::optional<QByteArray> before = BeginOnJob(step);
    try {
        run();
    } catch (...) {
        // What the window wrote before it failed is recorded all the same.
        EndOnJob(&window, before, step);
        throw;
    }
    return EndOnJob(&window, before, step);
}

bool EditorDialogs::RunOnJob(const QString &description, const std::function<void()> &run)
{
    const JobStep step{description};
    const std::optional<QByteArray> before = BeginOnJob(step);
    try {
        run();
    } catch (...) {
        EndOnJob(nullptr, before, step);
        throw;
    }
    return EndOnJob(nullptr, before, step);
}

bool EditorDialogs::EndOnJob(const IEditor *window, const std::optional<QByteArray> &before, const JobStep &step)
{
    const std::optional<QByteArray> after = window_.lbpMain()->UndoRedo()->Snapshot(step.dataLinks);
    // A job that cannot be written is judged by the window's own word.
    const bool changed = before && after && *before != *after;
    if (!changed && !(window && window->LeftChanges()))
        return false;
    window_.Session().SetIsDirty(true);
    window_.Session().SaveState(step.description.isEmpty() && window ? window->Caption() : step.description,
                                step.withRecords && step.withRecords());
    return true;
}

std::shared_ptr<IMoveable> EditorDialogs::RunElementEditor(IElementEditor &editor, bool askWizard, bool &wantsWizard)
{
    RunOnJob(editor, [&] { editor.ShowModal(&window_); }, {});
    wantsWizard = askWizard && editor.TakeDataWizardRequest();
    return editor.Object();
}

std::shared_ptr<IMoveable> EditorDialogs::EditWithElementEditor(int32_t kind, const std::shared_ptr<IMoveable> &object)
{
    if (!object || kind < kEditBarcode || kind > kEditPageBox || !editorWindows_.elementEditor)
        return nullptr;
    std::shared_ptr<IMoveable> left;
    bool wantsWizard = false;
    {
        SheetBusy busy(*window_.lbpMain());
        auto &kept = keptElementEditors_[kind - 1];
        if (!kept)
            kept = editorWindows_.elementEditor(kind);
        if (!kept)
            return nullptr;
        const std::shared_ptr<IElementEditor> editor = kept;
        try {
            editor->SetObject(object);
            busy.ShowingWindow();
            left = RunElementEditor(*editor, kind != kEditPageBox, wantsWizard);
        } catch (...) {
            editor->Dispose();
            throw;
        }
        editor->Dispose();
    }
    FocusWindow();
    if (wantsWizard)
        ShowDataWizard();
    return left;
}

void EditorDialogs::EditElement(const std::shared_ptr<ILabelElement> &element)
{
    if (!element)
        return;
    const int32_t kind = element->MoveableType();
    if (kind == kvET_Barcode || kind == kvET_Text || kind == kvET_Graphic)
        EditWithElementEditor(kind, element);
}

void EditorDialogs::EditPageBox(const std::shared_ptr<PageBox> &box)
{
    if (box)
        EditWithElementEditor(kEditPageBox, box);
}

void EditorDialogs::SetMoveable()
{
    MainWindowState &state = window_.State();
    const auto current = state.LastSelMov;
    if (!current)
        return;
    const int32_t kind = current->MoveableType();
    const auto left = EditWithElementEditor(kind == kvET_PageBox ? int32_t(kEditPageBox) : kind, current);
    if (left)
        state.LastSelMov = left;
}

void EditorDialogs::RunLayoutDialog()
{
    SheetBusy busy(*window_.lbpMain());
    const bool reused = frmLayout_ != nullptr;
    if (!reused)
        frmLayout_ = editorWindows_.layoutDialog();
    const std::shared_ptr<ILayoutDialog> dialog = frmLayout_;
    if (!dialog)
        return;
    dialog->Prepare(*window_.lbpMain(), reused);
    busy.ShowingWindow();
    // The step is named after what it changed; the window's title also
    // names the unit of measure.
    RunOnJob(*dialog, [&] { dialog->ShowModal(&window_); }, {GetText(110118)});
}

void EditorDialogs::SetSheet()
{
    if (!editorWindows_.layoutDialog)
        return;
    layoutDialogOpen_ = true;
    try {
        RunLayoutDialog();
    } catch (const std::exception &) {
        // The dialog's failures end the command without a message.
    }
    FocusWindow();
    layoutDialogOpen_ = false;
}

// True when the dialog asked for the data wizard.
bool EditorDialogs::RunLabelGroupDialog(const GroupRef &group, const QString &dataFile, int32_t dataType)
{
    SheetBusy busy(*window_.lbpMain());
    const std::unique_ptr<ILabelGroupDialog> dialog = editorWindows_.labelGroupDialog();
    if (!dialog)
        return false;
    // A changed binding is undone together with its records. The job is
    // taken before the dialog takes its snapshot: the snapshot lifts the
    // filter and sort of the group's records while the dialog works.
    RunOnJob(
        *dialog,
        [&] {
            dialog->SetGroup(group);
            if (dataType != 0 && FileExists(dataFile))
                dialog->ForceDataMode(dataFile, dataType);
            busy.ShowingWindow();
            dialog->ShowModal(&window_);
        },
        {QString(), true, [&dialog] { return dialog->DataChanged(); }});
    return dialog->WizardRequested();
}

void EditorDialogs::SetLabelGroup(const GroupRef &group, const QString &dataFile, int32_t dataType)
{
    if (!group || !editorWindows_.labelGroupDialog)
        return;
    try {
        if (RunLabelGroupDialog(group, dataFile, dataType)) {
            FocusWindow();
            ShowDataWizard();
            return;
        }
    } catch (const platform::ComError &e) {
        ShowMessage(ErrorDescription(e), MbIconStop, &window_);
    }
    FocusWindow();
}

void EditorDialogs::ShowOptions()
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
    window_.setEnabled(false);
    busy.Release();
    // The dialog writes the start position into the job: its end is
    // recorded as every window's is, whichever button closed it.
    optionsBefore_ = BeginOnJob(JobStep{OptionsCaption()});
    const std::shared_ptr<IOptionsDialog> dialog = frmOptions_;
    dialog->ShowModeless(&window_, [this] { OptionsCleanUp(); });
}

void EditorDialogs::OptionsCleanUp()
{
    if (!frmOptions_)
        return;
    lastOptionsPage_ = frmOptions_->OptionsPage();
    // Released once the dialog's own closing code has returned.
    QTimer::singleShot(0, &window_, [dialog = std::move(frmOptions_)] {});
    frmOptions_.reset();
    window_.setEnabled(true);
    const std::optional<QByteArray> before = std::exchange(optionsBefore_, std::nullopt);
    EndOnJob(nullptr, before, JobStep{OptionsCaption()});
    FocusWindow();
}

void EditorDialogs::UnloadCachedEditForms()
{
    for (auto &editor : keptElementEditors_)
        editor.reset();
    frmClipArt_.reset();
    frmLayout_.reset();
}

QByteArray EditorDialogs::ShowClipartForm(QWidget *owner)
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
        ShowMessage(ErrorDescription(e), MbIconStop, &window_);
    }
    return {};
}

bool EditorDialogs::ExportPossible(int32_t mode) const
{
    switch (mode) {
    case 0: return window_.Editing().CurrentBarcodeCount() > 0;
    case 1: return window_.Editing().JobHasLabelElements();
    case 2: return window_.lbpMain()->PageCount() > 0;
    default: return false;
    }
}

void EditorDialogs::ShowExport(int32_t mode)
{
    if (!window_.Refresh().DataUpdateCheck(3))
        return;
    if (!ExportPossible(mode) || !editorWindows_.exportDialog)
        return;
    try {
        const std::unique_ptr<IExportDialog> dialog = editorWindows_.exportDialog();
        if (dialog) {
            dialog->SetExportMode(mode);
            dialog->ShowModal(&window_);
        }
    } catch (const platform::ComError &e) {
        ShowMessage(ErrorDescription(e), MbIconStop, &window_);
    }
    FocusWindow();
}

void EditorDialogs::ShowBarcodeExport()
{
    ShowExport(0);
}

void EditorDialogs::ShowLabelExport()
{
    ShowExport(1);
}

void EditorDialogs::ShowPageExport()
{
    ShowExport(2);
}

void EditorDialogs::ShowAboutBox()
{
    AboutBox box(&window_);
    box.exec();
    MainWindow::SafeSetFocus(window_.lbpMain()->View());
}

void EditorDialogs::ShowAboutBox(QWidget *owner)
{
    BusyPointer busy;
    AboutBox box(owner);
    busy.Release();
    box.exec();
    MainWindow::SafeSetFocus(owner);
}

void EditorDialogs::ShowEasterEgg()
{
    if (!editorWindows_.easterEgg)
        return;
    BusyPointer busy;
    const std::unique_ptr<IEditor> window = editorWindows_.easterEgg();
    busy.Release();
    if (window)
        window->ShowModal(&window_);
    FocusWindow();
}

} // namespace Quillmark5
