// The numeric-only filter for line edits. A filtered QLineEdit refuses, with
// a beep, every typed or pasted character that would not keep its text a
// number of the requested kind: digits always pass, a decimal box takes one
// decimal separator of the user's locale (the keypad's decimal key types that
// separator), and the negative flag allows one minus sign at the very start.
//
// The filter is an event filter on the line edit (keys, paste keys, drops,
// the middle-button selection paste, focus loss) plus a validator that keeps
// a number a number for the edits no key announces (the context menu's
// Paste). Two dynamic properties mark a filtered box: "ztLimitEdit" holds the
// filter object, "ztLimitType" the number type, read again on every key so
// that a second Attach only changes the type.
//
// A box stays filtered until Detach, until it is destroyed, or until its
// filter object ends, whichever comes first; each time the box gets its
// previous validator back and both properties are removed.
#pragma once

#include "engine/control/NumberFilter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QKeyEvent;
class QValidator;
class QWidget;

namespace kvLabelPrinter5 {

// The number type of a filtered box: the low byte is the kind, the negative
// flag may be added to either kind. A kind other than 0 and 1 filters no
// typed characters.
enum LabelPrinterNumberType : int32_t {
    kvNT_Decimal = 0,
    kvNT_Integer = 1,
    kvNT_Negative = 0x10000000,
};

class cLimitEdit : public QObject, public NumberFilter {
    Q_OBJECT
public:
    explicit cLimitEdit(QObject *parent = nullptr);
    // Removes the filter from every box still filtered.
    ~cLimitEdit() override;

    // Filters the box (a widget that is not a QLineEdit, or none, is ignored)
    // and sets its number type; a box already filtered only takes the type.
    void Attach(QWidget *edit, int32_t numberType) override;
    // Removes the filter from the box; a box that is not filtered is left
    // alone. A box filtered by another filter object is released by that one.
    void Detach(QWidget *edit) override;

    // True when this filter object filters the box.
    bool Filters(const QWidget *edit) const;
    // Number of boxes this filter object filters.
    int Count() const;

    // The sound of a refused key; QApplication::beep unless replaced (tests
    // count the refusals through it). An empty function restores the beep.
    void SetBeeper(std::function<void()> beeper);

    // Whether a whole text is a number of the type as far as typing can make
    // one: an optional leading minus (negative flag), digits and, for the
    // decimal kind, at most one separator. A lone minus and an empty text
    // pass; so does everything for an unknown kind. Defined in the engine
    // proper (NumberFilter.cpp): window-free code checks numbers with it.
    static bool IsNumberText(const QString &text, int32_t numberType, QChar separator);

    // Whether the clipboard text t may be pasted into the box: refused when
    // empty, when it holds a character the type does not allow, a second
    // separator, or a minus that is not at the start of the result.
    static bool CanPasteNumber(const QLineEdit *edit, int32_t numberType, const QString &t, QChar separator);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QLineEdit> edit;
        QPointer<QValidator> previousValidator;
        QPointer<QValidator> ownValidator;
    };

    bool Subclass(QLineEdit *edit);
    void Unsubclass(QLineEdit *edit);
    void UnsubclassAll();
    void Refuse();
    bool OnKeyPress(QLineEdit *edit, QKeyEvent *event);
    bool CheckPaste(QLineEdit *edit, const QString &text);

    std::vector<Entry> table_;
    std::function<void()> beeper_;
};

} // namespace kvLabelPrinter5
