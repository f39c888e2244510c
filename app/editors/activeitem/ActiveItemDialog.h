// The dialog that edits one active item (a reference, counter or data
// field) of a text, barcode or page box: a form per kind, the format
// pattern, and whether the dialog shows when an item of the kind is
// inserted. OK writes into the item only when every check passes; Cancel
// and the close box change nothing.
#pragma once

#include "app/editors/activeitem/ActiveItemRules.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvLabelPrinter5 {
class Helper;
class IMoveable;
class RtfStringEx;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class ActiveItemDialog : public QDialog {
public:
    explicit ActiveItemDialog(QWidget *parent = nullptr);
    ~ActiveItemDialog() override;

    // Set before Load.
    void SetRtfEx(const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item) { item_ = item; }
    const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &RtfEx() const { return item_; }
    void SetOwner(const std::shared_ptr<kvLabelPrinter5::IMoveable> &owner) { owner_ = owner; }
    // 1-based index of the owner's label group; 0 for a page box.
    void SetGroupIndex(int32_t index) { groupIndex_ = index; }

    // Builds the form of the item's kind and shows the item's values.
    void Load();
    bool Success() const { return success_; }

    // The entries as they stand.
    ActiveItemEntries Entries() const;
    // The help topic of the item's kind (0 for none).
    int32_t HelpTopic() const;

    // The controls, for tests and screenshots.
    QComboBox *SourceList() const { return source_; }
    QComboBox *CounterTypeList() const { return counterType_; }
    QComboBox *RestartList() const { return restart_; }
    QLineEdit *StartBox() const { return start_; }
    QLineEdit *StepBox() const { return step_; }
    QLineEdit *RepetitionsBox() const { return repetitions_; }
    QLineEdit *MaximumBox() const { return maximum_; }
    QLineEdit *DigitsBox() const { return digits_; }
    QCheckBox *UpdateAfterPrintBox() const { return updateAfterPrint_; }
    QComboBox *FormatBox() const { return format_; }
    QCheckBox *ShowOnInsertBox() const { return showOnInsert_; }
    QPushButton *OkButton() const { return ok_; }
    QPushButton *CancelButton() const { return cancel_; }
    QToolButton *HelpButton() const { return help_; }

    void OkClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildCounterRows(QGridLayout *grid, int &row);
    QWidget *ControlOf(ActiveItemControl control) const;

    std::shared_ptr<kvLabelPrinter5::RtfStringEx> item_;
    std::shared_ptr<kvLabelPrinter5::IMoveable> owner_;
    std::unique_ptr<kvLabelPrinter5::Helper> helper_;
    int32_t groupIndex_ = 0;
    int32_t kind_ = 0;
    bool success_ = false;

    QLabel *sourceLabel_ = nullptr;
    QComboBox *source_ = nullptr;
    QComboBox *counterType_ = nullptr;
    QLabel *restartLabel_ = nullptr;
    QComboBox *restart_ = nullptr;
    QLineEdit *start_ = nullptr;
    QLineEdit *step_ = nullptr;
    QLineEdit *repetitions_ = nullptr;
    QLineEdit *maximum_ = nullptr;
    QLineEdit *digits_ = nullptr;
    QCheckBox *updateAfterPrint_ = nullptr;
    QComboBox *format_ = nullptr;
    QCheckBox *showOnInsert_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QToolButton *help_ = nullptr;
    QWidget *counterRows_ = nullptr;
    QWidget *sourceRow_ = nullptr;
};

// Makes the dialog the one EditActiveText and the editors open.
void RegisterActiveItemDialog();

// Opens the installed item dialog on item over owner with caption (the
// editors' click on an item); True when OK stored it.
bool EditActiveItem(QWidget *owner, const QString &caption, const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item,
                    const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t groupIndex);

} // namespace Quillmark5
