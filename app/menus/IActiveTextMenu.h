// What the data-field, counter and reference popups need of the editor that
// asked for them. The editor window travels to its popup as a QPointer (see
// PopupCall::Editor); the popup casts it to this interface and does nothing
// when the editor has closed meanwhile or does not implement it.
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

class IActiveTextMenu {
public:
    virtual ~IActiveTextMenu() = default;
    // Inserts the data field named field into the editor's element.
    virtual void AddField(const QString &field) = 0;
    // Inserts a counter of that kind (LabelPrinterCounterType).
    virtual void AddCounter(int32_t counterType) = 0;
    // Inserts a reference of that kind (LabelPrinterReferenceType).
    virtual void AddReference(int32_t referenceType) = 0;
    // True for the graphic editor.
    virtual bool IsGraphic() const = 0;
    // The graphic editor's bound field name; "" in the other editors.
    virtual QString CurrentField() const = 0;
    // True for the page-box editor: a page box prints once per sheet, so it
    // is offered no references to a label (column, row, label number, group
    // name, check digit).
    virtual bool IsPageBox() const { return false; }
};

} // namespace Quillmark5
