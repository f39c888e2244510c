// The data wizard's page area and the blocks every page is built from. A
// page is built when it is entered: its builder calls ClearPage, then the
// Add blocks, which create the controls one below the other (or side by
// side between BeginRow and EndRow) in the page's layout, in tab order.
//
// Every control keeps its identity: its kind and its index, which is the
// same on every page (text box 6 is always the port). The handlers and the
// page checks find a control by both; the page raises the controls' events
// with their index. Indices are sparse: a page may create text box 4
// alone. ClearPage destroys every control of the page; the SQL box and the
// record list, the two single controls of the page area, are only hidden.
#pragma once

#include "platform/Event.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace platform {
class RecordSet;
}
namespace kvLabelPrinter5 {
class Helper;
}

namespace Quillmark5 {

class OptionItem;
class RecordListView;

enum class WizardControl { Label, OptionItem, OptionButton, TextBox, ComboBox, CheckBox, Button };

class DataWizardPage : public QWidget {
public:
    // The page grid's lengths in pixels.
    static constexpr int kGap = 12;            // between controls
    static constexpr int kDescriptionTop = 24; // above the description label

    explicit DataWizardPage(QWidget *parent = nullptr);
    ~DataWizardPage() override;

    // --- the blocks ---
    // Every block creates the control anew (an index already on the page
    // replaces that control), gives it the page font and its texts, adds it
    // to the layout and shows it.
    // A word-wrapped label; "&" shows as written (SetLabelBuddy makes it an
    // access key).
    QLabel *AddPageLabel(int16_t index, const QString &caption);
    // An option item: the description as its text, the title as its title
    // and tool tip (none when empty), and the picture (none when null). Its
    // Checked and Enabled are left to the page.
    OptionItem *AddPageOptionItem(int16_t index, const QString &title, const QString &description,
                                  const QPixmap &picture = QPixmap());
    QRadioButton *AddPageOptionButton(int16_t index, const QString &caption);
    // A single-line box, left-aligned, no length limit, not locked, not a
    // password box.
    QLineEdit *AddPageTextBox(int16_t index, const QString &text);
    QPushButton *AddPageButton(int16_t index, const QString &caption);
    QCheckBox *AddPageCheckBox(int16_t index, const QString &caption);
    // A pick-only list filled from records (absent or empty: no items): one
    // item per record, every record, with the text of textField and, when
    // itemDataField is not empty, that field as the item's number. Item 0 is
    // selected after a fill, then the wanted position when it is one of the
    // items (-1 selects nothing). The records are left on their first one.
    QComboBox *AddPageComboBox(int16_t index, platform::RecordSet *records, const QString &textField,
                               const QString &itemDataField, int16_t wanted);
    // The font every control of a page gets: the system's message font.
    static QFont PageControlFont();

    // Takes the previous page's controls away.
    void ClearPage();

    // --- placing ---
    // The controls added until EndRow go side by side in one row.
    QHBoxLayout *BeginRow();
    void EndRow();
    void AddSpacing(int pixels);
    // Pushes what follows to the bottom of the page.
    void AddStretch();
    // Ends the page: what the builder made stays at the top of the area,
    // unless a single control was placed to fill it.
    void FinishPage();
    // The height of an option item of two text lines with margin, never
    // less than 32.
    int OptionItemHeight(int margin) const;

    // --- the identity of the controls ---
    QWidget *Control(WizardControl kind, int16_t index) const;
    QLabel *Label(int16_t index) const;
    OptionItem *OptionItemAt(int16_t index) const;
    QRadioButton *OptionButton(int16_t index) const;
    QLineEdit *TextBox(int16_t index) const;
    QComboBox *ComboBox(int16_t index) const;
    QCheckBox *CheckBox(int16_t index) const;
    QPushButton *Button(int16_t index) const;
    // The page's controls in the order they were made (their tab order).
    const std::vector<QWidget *> &TabChain() const { return tabChain_; }
    // The page's option items in the order they were made (top to bottom).
    std::vector<OptionItem *> OptionItems() const;
    // Makes the label an access key for buddy.
    void SetLabelBuddy(int16_t labelIndex, QWidget *buddy);
    // Puts the engine's numeric input filter (a LabelPrinterNumberType) on
    // a text box and marks it: the marker is 1 then, 0 for a plain box;
    // ClearPage takes the filter off.
    void LimitTextBoxToNumbers(int16_t index, int32_t numberType);
    int32_t NumbersOnlyMarker(int16_t index) const;

    // --- the single controls ---
    QPlainTextEdit *SqlBox() const { return txtSql_; }
    RecordListView *RecordList() const { return lvwData_; }
    // Adds the control to the page's layout (the current row or the column)
    // and shows it; ClearPage hides it again.
    void ShowSingleControl(QWidget *control, int stretch = 0);

    // --- the controls' events, with the control's index ---
    platform::Event<int32_t> OptionItemChecked; // only when it became checked
    platform::Event<int32_t, const QString &, int32_t> ComboClicked; // text, position
    platform::Event<int32_t, const QString &> TextChanged;
    platform::Event<int32_t, bool> CheckClicked;
    platform::Event<int32_t> ButtonClicked;
    platform::Event<int32_t> OptionButtonClicked;
    platform::Event<> SqlChanged;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <class T> T *MakeControl(WizardControl kind, int16_t index);
    void Place(QWidget *control, int stretch = 0);
    QBoxLayout *CurrentLayout() const;

    QVBoxLayout *column_;
    QHBoxLayout *row_ = nullptr;
    bool filled_ = false;
    std::map<std::pair<WizardControl, int16_t>, QWidget *> controls_;
    std::map<int16_t, int32_t> numbersOnly_;
    std::vector<QWidget *> tabChain_;
    std::vector<platform::Connection> itemConnections_;
    QPlainTextEdit *txtSql_;
    RecordListView *lvwData_;
    std::unique_ptr<kvLabelPrinter5::Helper> helper_;
};

} // namespace Quillmark5
