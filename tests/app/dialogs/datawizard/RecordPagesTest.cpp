// The quantity, sorting, record list and summary pages: their controls and
// identities, their presets from the choices, the sort controls following
// the sort box, the record list's columns with the link's stored layout,
// and the summary's lines for a file, a server and the clipboard.
#include "RecordPagesFixture.h"

#include "app/dialogs/datawizard/WizardChecks.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"
#include "app/widgets/RecordListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace KV_UNITY_ID {

using namespace RecordPagesTesting;

TEST_F(RecordPagesTest, TheQuantityListOffersNoFieldFirstAndFindsTheStoredFieldInAnyCase)
{
    struct Case {
        const char *stored;
        const char *shown;
    };
    const Case cases[] = {
        {"", "(none)"},
        {"qty", "Qty"},       // letter case does not count
        {"CITY", "City"},
        {"Missing", "(none)"}, // a field the source no longer has
        {"(none)", "(none)"},  // what a load with no quantity field stores
    };
    for (const Case &c : cases) {
        const auto owned = OpenOwn("quantity", [&](DataWizardChoices &choices) {
            choices.Fields = Customers();
            choices.QuantityField = QString::fromUtf8(c.stored);
        });
        DataWizardWindow &w = *owned;
        QComboBox *combo = w.Page().ComboBox(7);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(ItemsOf(combo), QStringList({GetText(110896), "Name", "Qty", "City"})) << "no print mark";
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.shown)) << c.stored;
        ASSERT_NE(w.Page().Label(0), nullptr);
        EXPECT_EQ(w.Page().Label(0)->text(), GetText(110901));
        ASSERT_NE(w.State().Choices().FieldList, nullptr) << "the page keeps its field list";
        EXPECT_EQ(w.State().Choices().FieldList->RecordCount(), 3);
    }
}

TEST_F(RecordPagesTest, TheQuantityListOfASourceWithoutFieldsHoldsOnlyNoField)
{
    Open("quantity");
    EXPECT_EQ(ItemsOf(Page().ComboBox(7)), QStringList{GetText(110896)});
    EXPECT_EQ(Page().ComboBox(7)->currentIndex(), 0);
    EXPECT_EQ(Choices().FieldList, nullptr);
}

TEST_F(RecordPagesTest, ChoosingAQuantityFieldRecordsItsText)
{
    Choices().Fields = Customers();
    Open("quantity");
    QComboBox *combo = Page().ComboBox(7);
    combo->setCurrentIndex(2);
    Q_EMIT combo->activated(2);
    EXPECT_EQ(Choices().QuantityField, "Qty");
}

TEST_F(RecordPagesTest, TheSortingPagePresetsFromTheChoices)
{
    struct Case {
        int sorted;
        const char *field;
        bool descending;
        const char *shown;
    };
    const Case cases[] = {
        {1, "City", true, "City"},
        {1, "Qty", false, "Qty"},
        {1, "city", false, "Name"}, // letter case counts here: the first field
        {0, "", false, "Name"},     // off: disabled, but the first field shown
    };
    for (const Case &c : cases) {
        const auto owned = OpenOwn("sorting", [&](DataWizardChoices &choices) {
            choices.Data = Customers();
            choices.Sorted = c.sorted;
            choices.SortField = QString::fromUtf8(c.field);
            choices.SortDescending = c.descending;
        });
        DataWizardWindow &w = *owned;
        DataWizardChoices &choices = w.State().Choices();
        DataWizardPage &page = w.Page();
        const bool on = c.sorted == 1;
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(page.CheckBox(0) && page.Label(4) && page.ComboBox(2) && page.OptionItemAt(35) &&
                    page.OptionItemAt(36));
        EXPECT_EQ(page.CheckBox(0)->isChecked(), on);
        EXPECT_EQ(page.CheckBox(0)->text(), GetText(110475));
        EXPECT_EQ(ItemsOf(page.ComboBox(2)), QStringList({"Name", "Qty", "City"}));
        EXPECT_EQ(page.ComboBox(2)->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(page.OptionItemAt(35)->Checked(), !c.descending);
        EXPECT_EQ(page.OptionItemAt(36)->Checked(), c.descending);
        EXPECT_EQ(page.OptionItemAt(35)->Text(), GetText(110477));
        EXPECT_EQ(page.OptionItemAt(36)->Text(), GetText(110478));
        for (QWidget *control : {static_cast<QWidget *>(page.Label(4)), static_cast<QWidget *>(page.ComboBox(2))})
            EXPECT_EQ(control->isEnabled(), on);
        EXPECT_EQ(page.OptionItemAt(35)->Enabled(), on);
        EXPECT_EQ(page.OptionItemAt(36)->Enabled(), on);
        EXPECT_EQ(page.Label(4)->buddy(), page.ComboBox(2)) << "the caption's access key reaches the list";
        EXPECT_EQ(choices.Sorted, c.sorted) << "building changes no choice";
        EXPECT_EQ(choices.SortField, QString::fromUtf8(c.field));
    }
}

TEST_F(RecordPagesTest, TheSortBoxEnablesTheFieldAndTheDirections)
{
    Choices().Data = Customers();
    Open("sorting");
    QCheckBox *box = Page().CheckBox(0);
    box->click();
    EXPECT_EQ(Choices().Sorted, 1);
    EXPECT_TRUE(Page().Label(4)->isEnabled());
    EXPECT_TRUE(Page().ComboBox(2)->isEnabled());
    for (int16_t item : {35, 36}) {
        EXPECT_TRUE(Page().OptionItemAt(item)->isEnabled()) << item;
        EXPECT_TRUE(Page().OptionItemAt(item)->Enabled()) << item << ": the item's own flag follows";
    }
    EXPECT_TRUE(Page().OptionItemAt(35)->ArrowVisible()) << "the chosen direction shows its arrow";

    Page().OptionItemAt(36)->SetChecked(true);
    EXPECT_TRUE(Choices().SortDescending);
    Page().ComboBox(2)->setCurrentIndex(2);
    Q_EMIT Page().ComboBox(2)->activated(2);
    EXPECT_EQ(Choices().SortField, "City");

    box->click();
    EXPECT_EQ(Choices().Sorted, 0);
    EXPECT_FALSE(Page().ComboBox(2)->isEnabled());
    EXPECT_FALSE(Page().OptionItemAt(36)->Enabled());
}

TEST_F(RecordPagesTest, ThePagesTakeTheChecksFieldNamesByDefault)
{
    SetWizardFieldListSources({}, {});
    Choices().Data = Customers();
    Open("sorting");
    const std::shared_ptr<RecordSet> names = BuildFieldNameList(window.State());
    QStringList expected;
    if (names)
        for (names->MoveFirst(); !names->IsEOF(); names->MoveNext())
            expected << names->Value(names->Fields().IndexOf("RealName")).toString();
    EXPECT_EQ(ItemsOf(Page().ComboBox(2)), expected);
}

TEST_F(RecordPagesTest, TheRecordListShowsEveryFieldButTheMarkAndEveryRecordThatPasses)
{
    Choices().Data = Customers();
    Choices().FilterMode = 1;
    Choices().FilterField1 = "Qty";
    Choices().FilterOp1 = 3; // less than
    Choices().FilterValue1 = "3";
    Open("recordlist");
    RecordListView *list = Page().RecordList();
    EXPECT_TRUE(list->isVisibleTo(&Page()));
    EXPECT_EQ(Page().Label(0)->text(), GetText(110442));
    ASSERT_EQ(list->ColumnCount(), 4) << "the tick, Name, Qty, City";
    for (int col = 1; col < 4; ++col)
        EXPECT_NE(list->Model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(), PrintMarkFieldName());
    EXPECT_EQ(list->ListCount(), 2) << "Anna and Bert pass, ticked or not";
    EXPECT_EQ(window.State().RecordCount(), 1) << "Bert is unticked";
    EXPECT_TRUE(list->ShowGridLines());
    EXPECT_TRUE(list->FullRowSelect());
    EXPECT_TRUE(list->AllowColumnReorder());
    EXPECT_FALSE(list->horizontalHeader()->sectionsClickable()) << "flat headers";
}

TEST_F(RecordPagesTest, TheRecordListWithoutRecordsIsEmpty)
{
    Open("recordlist");
    EXPECT_EQ(Page().RecordList()->ColumnCount(), 0);
    EXPECT_EQ(Page().RecordList()->ListCount(), 0);
}

// The link stores the layout of the field columns only; the tick's column
// stays first. A layout of the earlier build, with the tick's column as a
// leading entry, is read without it.
TEST_F(RecordPagesTest, TheLinksColumnLayoutIsAppliedOnlyWhenItFitsTheColumns)
{
    struct Case {
        const char *widths;
        const char *order;
        const char *shownWidths;
        const char *shownOrder;
        bool applied;
    };
    const Case cases[] = {
        {"150|60|90", "2|0|1", "150|60|90", "2|0|1", true},
        {"150|60|90", "0|0|1", "150|60|90", "0|1|2", true}, // widths only: the order names a column twice
        {"24|150|60|90", "0|3|1|2", "150|60|90", "2|0|1", true}, // written by the earlier build
        {"150|90", "1|0", "", "0|1|2", false},                // a layout of another source
        {"", "", "", "0|1|2", false},
    };
    for (const Case &c : cases) {
        const auto owned = OpenOwn("recordlist", [&](DataWizardChoices &choices) {
            choices.Data = Customers();
            choices.ColumnWidths = QString::fromUtf8(c.widths);
            choices.ColumnOrder = QString::fromUtf8(c.order);
        });
        DataWizardWindow &w = *owned;
        RecordListView *list = w.Page().RecordList();
        SCOPED_TRACE(c.widths);
        ASSERT_EQ(list->ColumnCount(), 4);
        EXPECT_EQ(list->GetStoredColumnOrder(), QString::fromUtf8(c.shownOrder));
        EXPECT_EQ(list->horizontalHeader()->logicalIndex(0), 0) << "the tick stays first";
        if (c.applied) {
            EXPECT_EQ(list->GetStoredColumnWidths(), QString::fromUtf8(c.shownWidths));
        } else {
            EXPECT_NE(list->GetStoredColumnWidths(), QStringLiteral("50|50|50")) << "no column forced to 50";
        }
    }
}

TEST_F(RecordPagesTest, BackOnTheRecordListKeepsTheColumnsAsTheUserLeftThem)
{
    Choices().Data = Customers();
    Choices().ColumnWidths = "150|60|90";
    Choices().ColumnOrder = "0|1|2";
    Open("recordlist");
    RecordListView *list = Page().RecordList();
    list->horizontalHeader()->resizeSection(2, 111);
    list->horizontalHeader()->moveSection(3, 1);
    const QString widths = list->GetStoredColumnWidths();
    const QString order = list->GetStoredColumnOrder();
    ASSERT_EQ(widths, "150|111|90");
    ASSERT_EQ(order, "2|0|1");

    window.State().ShowCurrentPage(); // the page built again, as after Back and Next
    EXPECT_EQ(list->GetStoredColumnWidths(), widths);
    EXPECT_EQ(list->GetStoredColumnOrder(), order);
    EXPECT_EQ(Choices().ColumnWidths, widths);
    EXPECT_EQ(Choices().ColumnOrder, order);

    // Other fields now: the old layout no longer applies.
    auto other = RecordSet::Create();
    other->Fields().Append("Code", adVarWChar, 10);
    other->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    other->Open();
    other->AddNew({"X1", true});
    Choices().Data = other;
    window.State().ShowCurrentPage();
    EXPECT_EQ(list->ColumnCount(), 2);
    EXPECT_TRUE(Choices().ColumnWidths.isEmpty());
    EXPECT_EQ(list->GetColumnOrder(), "0|1");
}

TEST_F(RecordPagesTest, TheSummarySentenceNamesTheCountInPlainDigitsAndTheKind)
{
    struct Case {
        int count;
        int kind;
        QString expected;
    };
    const auto found = [](const char *count) { return GetText(110457).replace("|1", count); };
    const Case cases[] = {
        {1, 3, GetText(110456) + " " + GetText(110446) + "."}, // a delimited file
        {2000, 6, found("2000") + " " + GetText(110449) + "."}, // MySQL: no grouping
        {12, 10, found("12") + " " + GetText(110454) + "."},
        {12, 11, found("12") + " " + GetText(110453) + "."},
        {3, 12, found("3") + "."},                              // the clipboard has no kind text
        {1, 12, GetText(110456) + "."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SummarySentence(c.count, KindOfWizardNumber(c.kind)), c.expected) << c.count << " " << c.kind;
}

TEST_F(RecordPagesTest, TheSummaryShowsTheReportLinesInOrder)
{
    auto many = RecordSet::Create();
    many->Fields().Append("N", adInteger);
    many->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    many->Open();
    for (int i = 0; i < 2000; ++i)
        many->AddNew({i, true});
    Choices().Data = many;
    Choices().Kind = SourceKind::DelimitedText;
    Open("summary");
    ASSERT_EQ(window.State().RecordCount(), 2000);
    EXPECT_FALSE(window.CountLine()->text().contains("2000")) << "the count line groups, the summary does not";

    struct Line {
        int16_t label;
        QString text;
        bool bold;
    };
    const Line lines[] = {
        {1, GetText(110455), true},
        {2, SummarySentence(2000, SourceKind::DelimitedText), false},
        {3, GetText(110458), true},
        {4, GetText(110459) + "\n" + GetText(110460) + "\n" + GetText(110461) + "\n" + GetText(110462), false},
        {0, GetText(110463), false},
    };
    std::vector<QWidget *> order;
    for (const Line &line : lines) {
        QLabel *label = Page().Label(line.label);
        ASSERT_NE(label, nullptr) << line.label;
        EXPECT_EQ(label->text(), line.text);
        EXPECT_EQ(label->font().bold(), line.bold) << line.label;
        order.push_back(label);
    }
    EXPECT_TRUE(SummarySentence(2000, SourceKind::DelimitedText).contains("2000"));
    std::vector<QWidget *> chain(Page().TabChain().begin(), Page().TabChain().end());
    EXPECT_EQ(chain, order) << "one line below the other";
    EXPECT_TRUE(window.OkButton()->isEnabled());
    EXPECT_FALSE(window.NextButton()->isEnabled());
    EXPECT_FALSE(window.BackButton()->isEnabled());
}

} // namespace KV_UNITY_ID
