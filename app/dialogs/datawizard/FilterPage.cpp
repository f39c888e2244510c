#include "app/dialogs/datawizard/FilterPage.h"

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardControls.h"
#include "app/dialogs/datawizard/RecordPages.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/shell/RecordFilters.h"
#include "app/shell/TextTable.h"
#include "platform/RecordSet.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

namespace Quillmark5 {

namespace {

// The widths of the condition columns: field, operator, value.
constexpr int kFieldWidth = 170;
constexpr int kValueWidth = 230;

// The operator column: 112 pixels, or wider when an operator's name needs
// it (with the list's arrow).
int OperatorColumnWidth()
{
    const QFontMetrics metrics(DataWizardPage::PageControlFont());
    int widest = 0;
    for (const QString &name : FilterOperatorList())
        widest = std::max(widest, metrics.horizontalAdvance(name));
    return std::max(112, widest + 40);
}

// The stored filter separates its parts by tabs, one line: a value box
// takes no tab and no line break (a paste holding one is refused).
class FilterValueValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return RecordsTabState::ValueAllowed(input) ? Acceptable : Invalid;
    }
};

struct FilterRow {
    int16_t field;
    int16_t op;
    int16_t value;
};

// One condition: the field list preset to the stored field (as written,
// else the first field), the operators preset to the stored code (else the
// first) and the value; all disabled until the mode enables them.
void AddFilterCondition(DataWizardPage &page, const FilterRow &row, platform::RecordSet *names,
                        const QString &field, int32_t op, const QString &value)
{
    page.BeginRow();
    QComboBox *fields = page.AddPageComboBox(row.field, names, QStringLiteral("RealName"), QString(), -1);
    fields->setCurrentIndex(fields->findText(field, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (fields->count() > 0 && fields->currentIndex() < 0)
        fields->setCurrentIndex(0);
    fields->setFixedWidth(kFieldWidth);

    QComboBox *ops = page.AddPageComboBox(row.op, nullptr, QString(), QString(), -1);
    ops->addItems(FilterOperatorList());
    ops->setCurrentIndex(ops->count() > 0 ? (op >= 0 && op < ops->count() ? op : 0) : -1);
    ops->setFixedWidth(OperatorColumnWidth());

    // The value column takes what the page leaves it, up to its width.
    QLineEdit *box = page.AddPageTextBox(row.value, value);
    box->setMaximumWidth(kValueWidth);
    box->setValidator(new FilterValueValidator(box));
    page.EndRow();
    for (QWidget *control : std::initializer_list<QWidget *>{fields, ops, box})
        control->setEnabled(false);
}

} // namespace

void BuildFilteringPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    DataWizardState &state = window.State();
    const DataWizardChoices &c = state.Choices();
    page.AddPageLabel(0, GetText(110420));

    page.BeginRow();
    QComboBox *mode = page.AddPageComboBox(kComboFilterMode, nullptr, QString(), QString(), -1);
    mode->addItems({GetText(300100), GetText(300101), GetText(300102)});
    mode->setCurrentIndex(c.FilterMode >= 0 && c.FilterMode < mode->count() ? c.FilterMode : -1);
    mode->setFixedWidth(150);
    page.AddStretch();
    page.EndRow();

    // The column headers: greyed until the mode enables the first row;
    // their access keys move to the list or box below them.
    page.BeginRow();
    const std::pair<int32_t, int> headers[] = {{110422, kFieldWidth}, {110423, OperatorColumnWidth()}, {110424, kValueWidth}};
    for (int i = 0; i < 3; ++i) {
        QLabel *header = page.AddPageLabel(int16_t(5 + i), GetText(headers[i].first));
        if (i < 2)
            header->setFixedWidth(headers[i].second);
        else
            header->setMaximumWidth(headers[i].second);
        header->setEnabled(false);
    }
    page.AddStretch();
    page.EndRow();

    const std::shared_ptr<platform::RecordSet> names = WizardFieldNames(state);
    AddFilterCondition(page, {kComboFilterField1, kComboFilterOperator1, kTextFilterValue1}, names.get(),
                       c.FilterField1, c.FilterOp1, c.FilterValue1);
    page.SetLabelBuddy(5, page.ComboBox(3));
    page.SetLabelBuddy(6, page.ComboBox(4));
    page.SetLabelBuddy(7, page.TextBox(kTextFilterValue1));

    // The join under the operator column: AND unless the choices say OR.
    page.BeginRow();
    page.AddSpacing(kFieldWidth + DataWizardPage::kGap);
    QRadioButton *joinAnd = page.AddPageOptionButton(0, GetText(110956));
    QRadioButton *joinOr = page.AddPageOptionButton(1, GetText(110957));
    page.AddStretch();
    page.EndRow();
    joinOr->setChecked(c.FilterJoin == 2);
    joinAnd->setChecked(!joinOr->isChecked());
    state.JoinChosen(joinAnd->isChecked());
    joinAnd->setEnabled(false);
    joinOr->setEnabled(false);

    AddFilterCondition(page, {kComboFilterField2, kComboFilterOperator2, kTextFilterValue2}, names.get(),
                       c.FilterField2, c.FilterOp2, c.FilterValue2);
    window.UpdateFilterControls();
}

void RegisterFilterPage()
{
    RegisterDataWizardPageBuild(QStringLiteral("filtering"), BuildFilteringPage);
}

} // namespace Quillmark5
