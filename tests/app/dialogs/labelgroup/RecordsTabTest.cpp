// The records tab: the filter and sort controls, their stored texts, and
// what OK and Apply leave on the group.
#include "app/dialogs/labelgroup/RecordsTab.h"

#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/widgets/CaptionGroupBox.h"
#include "app/widgets/RecordListView.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"
#include "tests/platform/LocaleFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeySequence>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using platform::RecordFilter;

namespace {

const QString kPrintMark = QStringLiteral("(B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1)");

std::shared_ptr<platform::RecordSet> People()
{
    using namespace platform;
    auto rs = RecordSet::Create();
    rs->Fields().Append("Name", adVarWChar, 40);
    rs->Fields().Append("City", adVarWChar, 40);
    rs->Fields().Append("Qty", adInteger);
    rs->Fields().Append("Born", adDate);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    rs->AddNew({"Anna", "Berlin", 5, QDateTime(QDate(1990, 3, 1), QTime()), true});
    rs->AddNew({"O'Neil", "Bern", 7, QDateTime(QDate(1985, 7, 9), QTime()), true});
    rs->AddNew({"Carl", "Hamburg", 9, QDateTime(QDate(2001, 1, 2), QTime()), true});
    rs->AddNew({"Dora", "Lübeck", 3, QVariant(), false});
    return rs;
}

QString FilterText(const QVariant &filter)
{
    return filter.value<RecordFilter>().DisplayText();
}

class RecordsTabTest : public ::testing::Test {
public:
    void SetUp() override
    {
        QuillmarkTest::UseEnglishTexts();
        control = CreateLabelPrinter();
        group = control->LabelGroups()->Add(1);
        holder = group->DataHolder();
        records = People();
        holder->SetRecordset(records);
        holder->SetRepetitions(2);
    }
    // The dialog's opening: the working record set is the group's own.
    void Open()
    {
        tab = std::make_unique<RecordsTab>();
        tab->State().SetWorkingRecordset(holder->Recordset());
        tab->FillRecordsTab(*holder);
        tab->State().SetDialogLoaded(true);
    }
    void Choose(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        box->activated(index);
    }

    testlocale::ScopedLocale locale{testlocale::EnUs()};
    QuillmarkTest::MessageSeamScope messages;
    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<DataHolder> holder;
    std::shared_ptr<platform::RecordSet> records;
    std::unique_ptr<RecordsTab> tab;
};

} // namespace

TEST_F(RecordsTabTest, CityContainsBerIsStoredAndFiltersListAndPrint)
{
    Open();
    Choose(tab->FilterModeBox(), 1);
    Choose(tab->FieldBox(0), 1); // City
    Choose(tab->OperatorBox(0), 1);
    tab->ValueBox(0)->setText(QStringLiteral("ber"));
    EXPECT_EQ(FilterText(records->Filter()), QStringLiteral("[City] LIKE '*ber*'"));
    EXPECT_EQ(tab->List()->ListCount(), 2);
    EXPECT_TRUE(tab->State().RecordsChanged());

    ASSERT_TRUE(tab->ApplyRecords(*group));
    EXPECT_TRUE(holder->IsFiltered());
    EXPECT_EQ(holder->Filter(), QVariant(QStringLiteral("City\t1\tber")));
    ASSERT_NE(holder->Recordset(), records);
    EXPECT_EQ(FilterText(holder->Recordset()->Filter()), "([City] LIKE '*ber*') AND " + kPrintMark);
    EXPECT_EQ(holder->Count(), 2);
    EXPECT_EQ(group->Quantity(), 4);
    EXPECT_EQ(holder->Extra3(), QVariant(false));
    // The dialog goes on with the list filter on its own record set.
    EXPECT_EQ(FilterText(records->Filter()), QStringLiteral("[City] LIKE '*ber*'"));
    EXPECT_FALSE(tab->State().RecordsChanged());
}

TEST_F(RecordsTabTest, StoredTextsForEachModeAndSort)
{
    struct Case {
        const char *what;
        std::function<void(RecordsTabTest &)> edit;
        QVariant filter;
        bool filtered;
        QString sort;
        QString printFilter;
        QString printSort;
        int32_t count;
    };
    const std::vector<Case> cases = {
        {"mode 0: the mark test alone", [](RecordsTabTest &) {}, QVariant(0), false, "",
         "B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1", "", 3},
        {"apostrophe stored as typed",
         [](RecordsTabTest &t) {
             t.Choose(t.tab->FilterModeBox(), 1);
             t.tab->ValueBox(0)->setText("O'Neil");
         },
         "Name\t0\tO'Neil", true, "", "([Name] = 'O''Neil') AND " + kPrintMark, "", 1},
        {"two conditions joined by Or",
         [](RecordsTabTest &t) {
             t.Choose(t.tab->FilterModeBox(), 2);
             t.Choose(t.tab->FieldBox(0), 2);
             t.Choose(t.tab->OperatorBox(0), 2);
             t.tab->ValueBox(0)->setText("8");
             t.Choose(t.tab->FieldBox(2), 1);
             t.tab->ValueBox(1)->setText("bern");
             t.tab->JoinOption(1)->setChecked(true);
         },
         "Qty\t2\t8\t0\tCity\t0\tbern", true, "",
         "(([Qty] > 8) AND " + kPrintMark + ") OR (([City] = 'bern') AND " + kPrintMark + ")", "", 2},
        {"descending sort on Name",
         [](RecordsTabTest &t) {
             t.tab->SortFrame()->SetChecked(true);
             t.Choose(t.tab->FieldBox(1), 0);
             t.tab->SortOption(1)->setChecked(true);
         },
         QVariant(0), false, "Name\t1", "B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1", "[Name] DESC", 3},
    };
    for (const Case &c : cases) {
        SetUp();
        holder->SetSort("City\t0");
        holder->SetIsSorted(true);
        Open();
        if (std::string(c.what) != "descending sort on Name")
            tab->SortFrame()->SetChecked(false); // leaves the sort off
        c.edit(*this);
        ASSERT_TRUE(tab->ApplyRecords(*group)) << c.what;
        EXPECT_EQ(holder->Filter(), c.filter) << c.what;
        EXPECT_EQ(holder->IsFiltered(), c.filtered) << c.what;
        EXPECT_EQ(holder->Sort(), c.sort) << c.what;
        EXPECT_EQ(holder->IsSorted(), !c.sort.isEmpty()) << c.what;
        EXPECT_EQ(FilterText(holder->Recordset()->Filter()), c.printFilter) << c.what;
        EXPECT_EQ(holder->Recordset()->Sort(), c.printSort) << c.what;
        EXPECT_EQ(holder->Count(), c.count) << c.what;
    }
}

TEST_F(RecordsTabTest, ReopeningShowsTheStoredConditions)
{
    holder->SetFilter(QStringLiteral("Qty\t2\t8\t0\tCity\t1\tber"));
    holder->SetIsFiltered(true);
    holder->SetSort(QStringLiteral("Name\t1"));
    holder->SetIsSorted(true);
    Open();
    EXPECT_EQ(tab->FilterModeBox()->currentIndex(), 2);
    EXPECT_EQ(tab->FieldBox(0)->currentText(), QStringLiteral("Qty"));
    EXPECT_EQ(tab->OperatorBox(0)->currentIndex(), 2);
    EXPECT_EQ(tab->ValueBox(0)->text(), QStringLiteral("8"));
    EXPECT_TRUE(tab->JoinOption(1)->isChecked());
    EXPECT_EQ(tab->FieldBox(2)->currentText(), QStringLiteral("City"));
    EXPECT_EQ(tab->OperatorBox(1)->currentIndex(), 1);
    EXPECT_EQ(tab->ValueBox(1)->text(), QStringLiteral("ber"));
    EXPECT_TRUE(tab->SortFrame()->Checked());
    EXPECT_EQ(tab->FieldBox(1)->currentText(), QStringLiteral("Name"));
    EXPECT_TRUE(tab->SortOption(1)->isChecked());
    EXPECT_TRUE(tab->FieldBox(2)->isEnabled());
    // Carl (9), Anna (Berlin), O'Neil (Bern), sorted by name descending.
    EXPECT_EQ(records->RecordCount(), 3);
    records->MoveFirst();
    EXPECT_EQ(records->Fields().Item("Name").Value().toString(), QStringLiteral("O'Neil"));
    EXPECT_FALSE(tab->State().RecordsChanged());
}

TEST_F(RecordsTabTest, MalformedStoredTextsLeaveTheDocumentedState)
{
    struct Case {
        QVariant filter;
        QString sort;
        int mode;
        QString field;
        int op;
        QString value;
        bool sortOn;
        QString sortField;
    };
    const std::vector<Case> cases = {
        {"City\t1", "", 0, "Name", 0, "", false, "Name"},
        {"City\t1\tber\t1", "", 0, "Name", 0, "", false, "Name"},
        {"a\tb\tc\td\te\tf\tg\th", "", 0, "Name", 0, "", false, "Name"},
        {"City\t9\tber", "", 1, "City", 0, "ber", false, "Name"},
        {"Town\t1\tber", "", 1, "Name", 1, "ber", false, "Name"},
        {"", "", 0, "Name", 0, "", false, "Name"},
        {"City\t1\tber\t", "", 0, "Name", 0, "", false, "Name"},
        {QVariant(0), "Town\t1", 0, "Name", 0, "", true, "Name"},
        {QVariant(0), "City", 0, "Name", 0, "", true, "Name"},
        {QVariant(0), "City\t1\t", 0, "Name", 0, "", true, "Name"},
    };
    for (const Case &c : cases) {
        SetUp();
        holder->SetFilter(c.filter);
        holder->SetIsFiltered(true);
        holder->SetSort(c.sort);
        holder->SetIsSorted(!c.sort.isEmpty());
        ASSERT_NO_THROW(Open()) << c.filter.toString().toStdString();
        const std::string what = c.filter.toString().toStdString() + " / " + c.sort.toStdString();
        EXPECT_EQ(tab->FilterModeBox()->currentIndex(), c.mode) << what;
        EXPECT_EQ(tab->FieldBox(0)->currentText(), c.field) << what;
        EXPECT_EQ(tab->OperatorBox(0)->currentIndex(), c.op) << what;
        EXPECT_EQ(tab->ValueBox(0)->text(), c.value) << what;
        EXPECT_EQ(tab->SortFrame()->Checked(), c.sortOn) << what;
        EXPECT_EQ(tab->FieldBox(1)->currentText(), c.sortField) << what;
        EXPECT_FALSE(tab->ErrorMark()->isVisibleTo(tab.get())) << what;
    }
}

TEST_F(RecordsTabTest, ValuesThatDoNotFitShowTheErrorMarkAndBlockApply)
{
    Open();
    Choose(tab->FilterModeBox(), 1);
    Choose(tab->FieldBox(0), 2); // Qty
    tab->ValueBox(0)->setText("7");
    EXPECT_EQ(tab->List()->ListCount(), 1);
    const QString counter = tab->CounterLabel()->text();
    for (const char *bad : {"x", "", "7x"}) {
        tab->ValueBox(0)->setText(bad);
        EXPECT_TRUE(tab->ErrorMark()->isVisibleTo(tab.get())) << bad;
        EXPECT_EQ(tab->ErrorMark()->toolTip(), GetText(110663));
        EXPECT_EQ(tab->List()->ListCount(), 1) << bad;
        EXPECT_EQ(tab->CounterLabel()->text(), counter) << bad;
    }
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(tab->ApplyRecords(*group));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110630));
    EXPECT_EQ(holder->Recordset(), records);

    // "contains" on a number is refused the same way; a good value hides the mark.
    tab->ValueBox(0)->setText("5");
    Choose(tab->OperatorBox(0), 1);
    EXPECT_TRUE(tab->ErrorMark()->isVisibleTo(tab.get()));
    Choose(tab->OperatorBox(0), 2);
    EXPECT_FALSE(tab->ErrorMark()->isVisibleTo(tab.get()));
    EXPECT_EQ(tab->List()->ListCount(), 2);

    // A date in the user's format.
    Choose(tab->FieldBox(0), 3);
    Choose(tab->OperatorBox(0), 3);
    tab->ValueBox(0)->setText("1/1/1991");
    EXPECT_FALSE(tab->ErrorMark()->isVisibleTo(tab.get()));
    EXPECT_EQ(tab->List()->ListCount(), 2);
}

TEST_F(RecordsTabTest, ValueBoxesRefuseTabsAndLineBreaks)
{
    Open();
    Choose(tab->FilterModeBox(), 1);
    tab->ValueBox(0)->insert("Anna");
    tab->ValueBox(0)->insert("\tx");
    tab->ValueBox(0)->insert("\ny");
    EXPECT_EQ(tab->ValueBox(0)->text(), QStringLiteral("Anna"));
    EXPECT_FALSE(tab->State().SetValue(0, "a\tb"));
    // Entering the box selects its text and changes nothing.
    tab->ValueBox(0)->deselect();
    const bool changedBefore = tab->State().RecordsChanged();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(tab->ValueBox(0), &focusIn);
    QApplication::processEvents();
    EXPECT_EQ(tab->ValueBox(0)->selectedText(), QStringLiteral("Anna"));
    EXPECT_EQ(tab->State().RecordsChanged(), changedBefore);
    EXPECT_EQ(tab->State().ConditionAt(0).value, QStringLiteral("Anna"));
    ASSERT_TRUE(tab->ApplyRecords(*group));
    EXPECT_EQ(holder->Filter(), QVariant(QStringLiteral("Name\t0\tAnna")));
}

TEST_F(RecordsTabTest, AFilterLeavingNothingToPrintIsRefusedAndTheGroupKeepsItsState)
{
    holder->SetFilter(QStringLiteral("City\t1\tb"));
    holder->SetIsFiltered(true);
    Open();
    for (const char *value : {"Lübeck", "nowhere"}) { // Dora is unticked; nobody lives nowhere
        Choose(tab->FieldBox(0), 1);
        Choose(tab->OperatorBox(0), 0);
        tab->ValueBox(0)->setText(value);
        messages.seam->Answer(MrOk);
        EXPECT_FALSE(tab->ApplyRecords(*group)) << value;
        ASSERT_FALSE(messages.seam->shown.empty());
        EXPECT_EQ(messages.seam->shown.back().text, GetText(110628));
        EXPECT_EQ(messages.seam->shown.back().style & MbIconStop, MbIconStop);
        EXPECT_EQ(holder->Filter(), QVariant(QStringLiteral("City\t1\tb")));
        EXPECT_EQ(holder->Recordset(), records);
        EXPECT_TRUE(tab->State().RecordsChanged());
    }
}

TEST_F(RecordsTabTest, OkWithNothingChangedStillLeavesThePrintFilter)
{
    holder->SetFilter(QStringLiteral("City\t1\tb"));
    holder->SetIsFiltered(true);
    Open();
    // The dialog's record set lists Dora (Lübeck) too, unticked.
    EXPECT_EQ(records->RecordCount(), 4);
    EXPECT_FALSE(tab->State().RecordsChanged());
    ASSERT_TRUE(tab->ApplyRecords(*group));
    const auto printed = holder->Recordset();
    ASSERT_NE(printed, records);
    EXPECT_EQ(printed->RecordCount(), 3);
    EXPECT_EQ(FilterText(printed->Filter()), "([City] LIKE '*b*') AND " + kPrintMark);
    EXPECT_EQ(holder->Filter(), QVariant(QStringLiteral("City\t1\tb")));
    EXPECT_TRUE(messages.seam->shown.empty());
    // A second Apply without changes leaves the group's copy alone.
    ASSERT_TRUE(tab->ApplyRecords(*group));
    EXPECT_EQ(holder->Recordset(), printed);
}

TEST_F(RecordsTabTest, ResetEmptiesAndDisablesTheTab)
{
    Open();
    Choose(tab->FilterModeBox(), 1);
    tab->ValueBox(0)->setText("x");
    tab->State().SetWorkingRecordset(nullptr);
    tab->ResetRecordsTab();
    EXPECT_FALSE(tab->FilterModeBox()->isEnabled());
    EXPECT_EQ(tab->FilterModeBox()->currentIndex(), 0);
    EXPECT_EQ(tab->ValueBox(0)->text(), QString());
    EXPECT_FALSE(tab->ValueBox(0)->isEnabled());
    EXPECT_FALSE(tab->SortFrame()->isEnabled());
    EXPECT_EQ(tab->FieldBox(0)->count(), 0);
    EXPECT_EQ(tab->List()->ColumnCount(), 0);
    EXPECT_EQ(tab->List()->ListCount(), 0);
}

// The sort caption's access key takes the keyboard to the sort field.
TEST_F(RecordsTabTest, TheSortCaptionsAccessKeyReachesTheSortField)
{
    Open();
    tab->SortFrame()->SetChecked(true);
    QLabel *caption = nullptr;
    for (QLabel *label : tab->findChildren<QLabel *>())
        if (label->text() == GetText(110476))
            caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(QKeySequence::mnemonic(caption->text()).isEmpty()) << caption->text().toStdString();
    EXPECT_EQ(caption->buddy(), tab->FieldBox(1));
}

} // namespace KV_UNITY_ID
