// The commands that change the job's elements, page boxes and label groups:
// adding them with their default settings, deleting a group, and the element
// buffer's cut, copy, paste and delete of the selection and of a whole group.
//
// A plain class over the engine control, the job session and the window's
// selection state: it creates no widget and never sees the main window. What
// only a window has (the selection's frames, the toolbar and tool box, the
// editors, the owner of message boxes) it reaches through Hooks; an unset
// hook does nothing.
#pragma once

#include "app/editing/CutCopyPaste.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kvLabelPrinter5 {
class ILabelElement;
class IMoveable;
class LabelElementBase;
class LabelGroup;
class LabelPrinter;
class PageBox;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class JobSession;
class MainWindowOptions;
struct MainWindowState;

class JobEditing {
public:
    using GroupRef = std::shared_ptr<kvLabelPrinter5::LabelGroup>;

    struct Hooks {
        // Owner of the questions and error messages (may be null).
        QWidget *owner = nullptr;
        // The selection's SelectLabel: selects group (null: no group) and
        // clears the selection of the rest.
        std::function<void(const GroupRef &group, bool skipElementIcon, bool skipUpdate, bool skipUnselect)>
            selectLabel;
        // The toolbar's element-editor button and the tool box's icons.
        std::function<void(bool enabled)> setElementSetupEnabled;
        std::function<void()> updateToolBoxIcons;
        // The status bar's label and group counts.
        std::function<void()> labelNumberChanged;
        // The editors a new object opens in when the editor starts by
        // itself, and the label-group dialog of a new group.
        std::function<void(const std::shared_ptr<kvLabelPrinter5::ILabelElement> &)> editElement;
        std::function<void(const std::shared_ptr<kvLabelPrinter5::PageBox> &)> editPageBox;
        std::function<void(const GroupRef &)> editGroup;
        // The window refuses input while the label's picture is made.
        std::function<void(bool busy)> setBusy;
        // A short message in the status bar (why a command did nothing).
        std::function<void(const QString &text)> showStatus;
    };

    JobEditing(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control, JobSession &session, MainWindowState &state,
               MainWindowOptions &options, Hooks hooks);
    ~JobEditing();
    JobEditing(const JobEditing &) = delete;
    JobEditing &operator=(const JobEditing &) = delete;

    // -- the element buffer
    CutCopyPaste *ElementBuffer() const { return buffer_.get(); }
    // What the element buffer can paste: 0 nothing, 1 label elements, 2 page
    // boxes.
    int32_t IsCopyPaste() const;
    // The buffer holds a label group.
    bool CanPasteGroup() const;
    // A paste would put something into the job: the buffer holds page
    // boxes, or label elements and the group to paste them into (the group
    // last clicked) is in the job. A cut or a cleared selection leaves no
    // group to paste into until one is clicked.
    bool CanPasteMoveable() const;
    void CutMoveable();
    void CopyMoveable();
    // Pastes into the group last clicked.
    void PasteMoveble();
    void DeleteMoveble();
    // The job's only group or the selected one.
    void CopyGroup();
    void PasteGroup();
    // Several objects were pasted or are selected together.
    bool IsMulti() const;
    void SetIsMulti(bool multi);

    // -- groups
    // A new label group with a sample text and barcode; the label-group
    // dialog follows when openEditor is true.
    void AddLabel(bool openEditor);
    // Deletes the selected group after the question.
    void DeleteLabel();
    bool JobHasLabelElements() const;
    int32_t CurrentBarcodeCount() const;
    // A picture of the selected label cell on the clipboard, at 300 dpi.
    void CopyLabelToClipboard();

    // -- elements and page boxes
    // Adds 1 a barcode, 2 a text, 3 a graphic, 4 a page box over the middle
    // of the label or the paper.
    void AddElement(int32_t mode);
    // An element of kind mode (1 to 3) in the group at groupIndex, or a page
    // box, at a rectangle in millimetres of the label or the page.
    void AddElementAt(int32_t mode, int32_t groupIndex, float left, float top, float width, float height);
    void AddPageBoxAt(float left, float top, float width, float height);

private:
    void WireBuffer();
    bool ConfirmDelete(const QString &question) const;
    void AfterCut();
    void AfterPaste(int32_t area, int32_t groupIndex, bool several,
                    const std::shared_ptr<kvLabelPrinter5::IMoveable> &lastPasted);
    std::shared_ptr<kvLabelPrinter5::LabelElementBase> CreateElement(int32_t mode, const GroupRef &group,
                                                                     float left, float top, float width,
                                                                     float height);
    void SelectAdded(const std::shared_ptr<kvLabelPrinter5::LabelElementBase> &element);
    void ShowHiddenInsertNotice(bool hidden) const;
    void ElementSetup(bool enabled) const;

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    JobSession &session_;
    MainWindowState &state_;
    MainWindowOptions &options_;
    Hooks hooks_;
    std::unique_ptr<CutCopyPaste> buffer_;
    std::vector<platform::Connection> handlers_;
};

} // namespace Quillmark5
