// What the Edit and Manage menus and the context menus of the label view ask
// of the main window and what their items run: the window's state queries
// that decide which items are enabled, and its commands. The main window
// answers with its own members; tests put a recorder in its place.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class LabelGroup;
}

namespace Quillmark5 {

class MenuCommands {
public:
    using Group = std::shared_ptr<kvLabelPrinter5::LabelGroup>;
    virtual ~MenuCommands() = default;

    // What the element buffer can paste: 0 nothing, 1 label elements, 2 page
    // boxes.
    virtual int32_t IsCopyPaste() const = 0;
    // The buffer holds a label group.
    virtual bool CanPasteGroup() const = 0;
    // A paste of the buffer has somewhere to go (page boxes, or label
    // elements and a group to paste them into).
    virtual bool CanPasteMoveable() const = 0;
    virtual bool SelectionHasFont() const = 0;
    virtual bool AutoStartEditor() const = 0;
    virtual bool JobHasLabelElements() const = 0;
    virtual int32_t CurrentBarcodeCount() const = 0;

    virtual void SetMoveable() = 0;
    virtual void CutMoveable() = 0;
    virtual void CopyMoveable() = 0;
    virtual void PasteMoveble() = 0;
    virtual void DeleteMoveble() = 0;
    virtual void MultiElementSetFont() = 0;
    virtual void MultiElementSetForecolor() = 0;
    virtual void MultiElementSetBackcolor() = 0;
    virtual void MultiOperation(int32_t index, int32_t operation) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    virtual void SetLabelGroup(const Group &group, const QString &dataFile, int32_t dataType) = 0;
    virtual void AddElement(int32_t mode) = 0;
    virtual void AddLabel(bool openEditor) = 0;
    virtual void DeleteLabel() = 0;
    virtual void CopyLabelToClipboard() = 0;
    virtual bool UpdateDataSource(const Group &group, bool silent, QString &errorText) = 0;
    virtual void ShowDataWizard() = 0;
    virtual void SetSheet() = 0;
    virtual void CopyGroup() = 0;
    virtual void PasteGroup() = 0;
    // Mode 1 save, 2 save as, 3 the new-job template, 9 to 11 the exports.
    virtual bool FileSave(int32_t mode) = 0;
};

} // namespace Quillmark5
