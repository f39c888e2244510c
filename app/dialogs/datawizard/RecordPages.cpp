#include "app/dialogs/datawizard/RecordPages.h"

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardControls.h"
#include "app/dialogs/datawizard/WizardChecks.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"
#include "app/widgets/RecordListView.h"
#include "platform/RecordSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace Quillmark5 {

namespace {

// The field lists' sources put in place of the checks' own (tests).
struct WizardFieldListSources {
    WizardFieldListSource names;
    WizardFieldListSource fields;
};

WizardFieldListSources &FieldListSources()
{
    static WizardFieldListSources sources;
    return sources;
}

// The text of a source kind in the summary; the clipboard and no kind have
// none.
int32_t SummaryKindTextId(SourceKind kind)
{
    switch (kind) {
    case SourceKind::Excel: return 110444;
    case SourceKind::Access: return 110445;
    case SourceKind::DelimitedText: return 110446;
    case SourceKind::Dbase: return 110447;
    case SourceKind::Lotus: return 110448;
    case SourceKind::MySql: return 110449;
    case SourceKind::Oracle: return 110450;
    case SourceKind::SqlServer: return 110451;
    case SourceKind::AddressBook: return 110452;
    case SourceKind::Outlook: return 110454;
    case SourceKind::Mailvane: return 110453;
    case SourceKind::Clipboard:
    case SourceKind::None: break;
    }
    return 0;
}

} // namespace

void SetWizardFieldListSources(WizardFieldListSource names, WizardFieldListSource fields)
{
    FieldListSources() = {std::move(names), std::move(fields)};
}

std::shared_ptr<platform::RecordSet> WizardFieldNames(const DataWizardState &state)
{
    const WizardFieldListSource &source = FieldListSources().names;
    return source ? source(state) : BuildFieldNameList(state);
}

std::shared_ptr<platform::RecordSet> WizardFieldList(const DataWizardState &state)
{
    const WizardFieldListSource &source = FieldListSources().fields;
    return source ? source(state) : BuildFieldList(state);
}

// --- quantity ---------------------------------------------------------------------------

void BuildQuantityPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    DataWizardChoices &c = window.State().Choices();
    page.AddPageLabel(0, GetText(110901));
    c.FieldList = WizardFieldList(window.State());

    page.BeginRow();
    QComboBox *combo = page.AddPageComboBox(kComboQuantityField, c.FieldList.get(), QStringLiteral("FieldName"), QString(), -1);
    page.AddSpacing(120);
    page.EndRow();
    // The first item stands for no quantity field.
    combo->insertItem(0, GetText(110896));
    combo->setCurrentIndex(-1);
    if (!c.QuantityField.isEmpty()) {
        const QString wanted = c.QuantityField.toLower();
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).toLower() == wanted) {
                combo->setCurrentIndex(i);
                break;
            }
    }
    if (combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
    combo->setFocus();
}

// --- sorting ----------------------------------------------------------------------------

void BuildSortingPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    const bool on = c.Sorted == 1;
    page.AddPageLabel(0, GetText(110474));

    QCheckBox *sorted = page.AddPageCheckBox(kCheckSorted, GetText(110475));
    sorted->setChecked(on);
    sorted->setFocus();

    QLabel *caption = page.AddPageLabel(4, GetText(110476));
    caption->setEnabled(on);
    const std::shared_ptr<platform::RecordSet> names = WizardFieldNames(window.State());
    QComboBox *field = page.AddPageComboBox(kComboSortField, names.get(), QStringLiteral("RealName"), QString(), -1);
    page.SetLabelBuddy(4, field);
    // The stored field is found only as written, letter case included.
    field->setCurrentIndex(field->findText(c.SortField, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (field->count() > 0 && field->currentIndex() < 0)
        field->setCurrentIndex(0);
    field->setEnabled(on);

    OptionItem *ascending = page.AddPageOptionItem(kItemSortAscending, QString(), GetText(110477));
    OptionItem *descending = page.AddPageOptionItem(kItemSortDescending, QString(), GetText(110478));
    (c.SortDescending ? descending : ascending)->SetChecked(true);
    ascending->SetEnabled(on);
    descending->SetEnabled(on);
}

// --- record list ------------------------------------------------------------------------

void BuildRecordListPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    DataWizardState &state = window.State();
    DataWizardChoices &c = state.Choices();
    RecordListView *list = page.RecordList();
    page.AddPageLabel(0, GetText(110442));

    // Coming back to the page over the same fields keeps the columns as the
    // user left them; otherwise the link's stored layout applies.
    const QStringList shownColumns = state.RecordList().ColumnCaptions();
    if (list->ColumnCount() > 1) {
        c.ColumnWidths = list->GetStoredColumnWidths();
        c.ColumnOrder = list->GetStoredColumnOrder();
    }
    state.BindRecordList();
    const bool sameColumns = !shownColumns.isEmpty() && shownColumns == state.RecordList().ColumnCaptions();
    if (!sameColumns && !shownColumns.isEmpty()) {
        c.ColumnWidths.clear();
        c.ColumnOrder.clear();
    }
    if (list->StoredLayoutFits(c.ColumnWidths))
        list->SetStoredColumnLayout(c.ColumnWidths, c.ColumnOrder);

    list->SetShowGridLines(true);
    list->SetFullRowSelect(true);
    list->SetAllowColumnReorder(true);
    list->SetStyleHeader(0);
    page.ShowSingleControl(list, 1);
    window.NextButton()->setFocus();
}

// --- summary ----------------------------------------------------------------------------

QString SummarySentence(int32_t recordCount, SourceKind kind)
{
    QString sentence = recordCount == 1 ? GetText(110456)
                                        : GetText(110457).replace(QStringLiteral("|1"), QString::number(recordCount));
    if (const int32_t kindText = SummaryKindTextId(kind)) {
        const QString text = GetText(kindText);
        if (!text.isEmpty() && !sentence.isEmpty() && !text.front().isSpace() && !sentence.back().isSpace())
            sentence += QLatin1Char(' ');
        sentence += text;
    }
    return sentence + QLatin1Char('.');
}

void BuildSummaryPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardState &state = window.State();
    // The report reads as headings with their lines indented below them.
    const auto heading = [&page](int16_t index, int32_t textId) {
        QLabel *label = page.AddPageLabel(index, GetText(textId));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    };
    const auto indented = [&page](int16_t index, const QString &text) {
        page.AddPageLabel(index, text)->setContentsMargins(24, 0, 0, 0);
    };
    heading(1, 110455);
    indented(2, SummarySentence(state.RecordCount(), state.Kind()));
    heading(3, 110458);
    indented(4, QStringList{GetText(110459), GetText(110460), GetText(110461), GetText(110462)}.join(QLatin1Char('\n')));
    page.AddSpacing(DataWizardPage::kGap);
    page.AddPageLabel(0, GetText(110463));
}

void RegisterRecordPages()
{
    RegisterDataWizardPageBuild(QStringLiteral("quantity"), BuildQuantityPage);
    RegisterDataWizardPageBuild(QStringLiteral("sorting"), BuildSortingPage);
    RegisterDataWizardPageBuild(QStringLiteral("recordlist"), BuildRecordListPage);
    RegisterDataWizardPageBuild(QStringLiteral("summary"), BuildSummaryPage);
}

} // namespace Quillmark5
