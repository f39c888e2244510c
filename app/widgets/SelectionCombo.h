// A selection list with a picture per item for the dialogs' font, type and
// language lists: a non-editable combo box with type-ahead over the item
// texts and index-based access to the selection and to each item's data.
#pragma once

#include "platform/Event.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>

namespace Quillmark5 {

class SelectionCombo : public QComboBox {
public:
    // Characters typed less than this many milliseconds apart form one prefix.
    static constexpr int kTypeAheadMs = 2500;

    explicit SelectionCombo(QWidget *parent = nullptr);

    // The selected item's 0-based index, -1 when nothing is selected. Writing
    // -1 empties the selection; an index outside -1 .. count-1 raises error 5.
    // Every accepted write raises IndexChanged, also for the current index.
    int16_t ListIndex() const;
    void SetListIndex(int16_t index);

    // The selected item's text, "" when nothing is selected. Writing selects
    // the first item whose text equals the given one exactly (letter case
    // counts); IndexChanged is raised only when another item was selected
    // before. "" and a text that no item has change nothing.
    QString SelectedItem() const;
    void SetSelectedItem(const QString &text);

    // Each item's data. Read: empty while nothing is selected; otherwise an
    // index outside the list raises error 5. Write: error 5 outside the list.
    QVariant ItemData(int16_t index) const;
    void SetItemData(int16_t index, const QVariant &value);

    // Escape with the list closed and a text shown is kept from the window,
    // which otherwise takes it (a dialog's Cancel); off by default, for a
    // window whose Escape would throw away more than the list's choice.
    bool EatEscapeWhenClosed() const { return eatEscapeWhenClosed_; }
    void SetEatEscapeWhenClosed(bool value) { eatEscapeWhenClosed_ = value; }

    void ShowDropDown() { showPopup(); }
    bool IsDropped() const;

    // Ends a running type-ahead search now.
    void AutoCompleteExpired();
    // The prefix typed so far ("" when no search runs).
    const QString &TypeAheadText() const { return typeAhead_; }

    platform::Event<> IndexChanged;

    // The list opens at least as wide as its longest entry (a list drawn as
    // a menu needs room for its check column and pictures as well).
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void TypeAheadStep(const QString &typed);

    QString typeAhead_;
    QTimer typeAheadTimer_;
    bool eatEscapeWhenClosed_ = false;
};

} // namespace Quillmark5
