// What the main window needs of the editors and dialogs that work on the
// job. The main window opens every one of them the same way: it shows the
// busy pointer, hands the object over, takes the job's bytes and shows the
// window modally. However the window ended (OK, Cancel, Esc, the close box,
// Apply and then any of them, a button that opens another window), the main
// window compares the job with its bytes from before: when they differ, or
// when the window reports LeftChanges (OK), it marks the job changed and
// records one undo step named by the window's caption in lower case;
// otherwise it records nothing. So a window's Cancel must put back exactly
// what the window wrote, and nothing else needs telling.
//
// The windows implement these interfaces and register a factory in
// EditorWindows; a window that is not registered is not opened, and the
// command does nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {
class IMoveable;
class LabelGroup;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class IEditor {
public:
    virtual ~IEditor() = default;
    // The window's caption in the interface language.
    virtual QString Caption() const = 0;
    // Shows the window modally over owner; returns once it is closed.
    virtual void ShowModal(QWidget *owner) = 0;
    // The window's own success flag. Reset at every hand-in. For the
    // editors whose Apply counts as success, true also after an Apply that
    // wrote; the page-box editor and the layout dialog set it on OK only.
    virtual bool Success() const = 0;
    // The run asks for its undo step even when the job's bytes did not
    // change (closed with OK). A change the job's bytes show is recorded
    // without it.
    virtual bool LeftChanges() const { return Success(); }
};

// The barcode, text, graphic and page-box editors: kept between uses.
class IElementEditor : public IEditor {
public:
    // The hand-over: the editor takes its snapshot of object and fills its
    // controls.
    virtual void SetObject(const std::shared_ptr<kvLabelPrinter5::IMoveable> &object) = 0;
    // The object the editor leaves after its run (it may have replaced it).
    virtual std::shared_ptr<kvLabelPrinter5::IMoveable> Object() const = 0;
    // Drops the object and the snapshot; called after every run.
    virtual void Dispose() = 0;
    // The editor's field button asked for the data wizard during the run;
    // the request is consumed by the call.
    virtual bool TakeDataWizardRequest() { return false; }
};

// The sheet layout dialog: kept between uses.
class ILayoutDialog : public IEditor {
public:
    // Prepares the dialog from the control: on first use after creation
    // (reused false) and again on every later use (reused true: settings
    // initialised, read again, preview redrawn, Apply disabled).
    virtual void Prepare(kvLabelPrinter5::LabelPrinter &control, bool reused) = 0;
};

// The label-group dialog: one per use.
class ILabelGroupDialog : public IEditor {
public:
    // The group; the dialog takes its snapshot.
    virtual void SetGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) = 0;
    // A data file dropped on the label: the dialog opens on its data page
    // with that file of that data type.
    virtual void ForceDataMode(const QString &dataFile, int32_t dataType) = 0;
    // A data-source setting was changed: the undo step keeps the record sets.
    virtual bool DataChanged() const = 0;
    // The data-wizard button closed the dialog (as Cancel does); the main
    // window opens the wizard on the group next.
    virtual bool WizardRequested() const { return false; }
};

// The data-link wizard: one per use. Success: a link was committed to the
// group (its data holder was written).
class IDataWizard : public IEditor {
public:
    virtual void SetGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) = 0;
};

// The options dialog: modeless; while it is open the main window and the
// tool palette are disabled. It calls the cleanUp it was shown with when it
// closes (OK, Cancel or its close box). The main window is disabled before
// ShowModeless; a dialog that is a child widget of it must enable itself
// when it shows.
class IOptionsDialog {
public:
    virtual ~IOptionsDialog() = default;
    virtual int32_t OptionsPage() const = 0;
    virtual void SetOptionsPage(int32_t page) = 0;
    virtual void ShowModeless(QWidget *owner, std::function<void()> cleanUp) = 0;
};

// The clip-art picker: kept between uses.
class IClipArtPicker : public IEditor {
public:
    // The chosen picture's bytes after a run with Success.
    virtual QByteArray SelectedImage() const = 0;
};

// The export dialog: one per use; it runs the export itself.
class IExportDialog : public IEditor {
public:
    // 0 barcodes, 1 labels, 2 pages.
    virtual void SetExportMode(int32_t mode) = 0;
};

// Kinds of the element editors.
enum ElementEditorKind : int32_t {
    kEditBarcode = 1,
    kEditText = 2,
    kEditGraphic = 3,
    kEditPageBox = 4,
};

// The factories of the windows; an empty one: that window does not exist.
struct EditorWindows {
    // By ElementEditorKind.
    std::function<std::unique_ptr<IElementEditor>(int32_t kind)> elementEditor;
    std::function<std::unique_ptr<ILayoutDialog>()> layoutDialog;
    std::function<std::unique_ptr<ILabelGroupDialog>()> labelGroupDialog;
    std::function<std::unique_ptr<IOptionsDialog>()> optionsDialog;
    std::function<std::unique_ptr<IClipArtPicker>()> clipArtPicker;
    std::function<std::unique_ptr<IExportDialog>()> exportDialog;
    std::function<std::unique_ptr<IDataWizard>()> dataWizard;
    // The animation window of the status bar's time panel.
    std::function<std::unique_ptr<IEditor>()> easterEgg;
};

// The factories every new main window starts with; the windows register
// here as the program starts.
EditorWindows &RegisteredEditorWindows();

} // namespace Quillmark5
