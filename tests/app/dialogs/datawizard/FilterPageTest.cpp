// The filtering page: its controls and identities, the presets of the two
// conditions and the join from the choices, and the controls enabled by the
// mode list when the page is built and when the user picks a mode.
#include "RecordPagesFixture.h"

#include "app/shell/RecordFilters.h"
#include "app/shell/TextTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace KV_UNITY_ID {

using namespace RecordPagesTesting;

using FilterPageTest = RecordPagesTest;

namespace {

// The controls the mode enables: the first condition with its headers, and
// the second condition with the join.
std::vector<QWidget *> FirstRow(DataWizardPage &page)
{
    return {page.Label(5), page.Label(6), page.Label(7), page.ComboBox(3), page.ComboBox(4), page.TextBox(2)};
}

std::vector<QWidget *> SecondRow(DataWizardPage &page)
{
    return {page.ComboBox(5), page.ComboBox(6), page.TextBox(3), page.OptionButton(0), page.OptionButton(1)};
}

void ExpectEnabled(DataWizardPage &page, bool first, bool second, const char *when)
{
    for (QWidget *w : FirstRow(page)) {
        ASSERT_NE(w, nullptr) << when;
        EXPECT_EQ(w->isEnabled(), first) << when << ": " << w->metaObject()->className();
    }
    for (QWidget *w : SecondRow(page)) {
        ASSERT_NE(w, nullptr) << when;
        EXPECT_EQ(w->isEnabled(), second) << when << ": " << w->metaObject()->className();
    }
    EXPECT_TRUE(page.ComboBox(1)->isEnabled()) << when;
}

} // namespace

TEST_F(FilterPageTest, TheFilterPageShowsTheStoredConditionsAndJoin)
{
    Choices().Data = Customers();
    Choices().FilterMode = 2;
    Choices().FilterField1 = "City";
    Choices().FilterOp1 = 1;
    Choices().FilterValue1 = "It's";
    Choices().FilterJoin = 2;
    Choices().FilterField2 = "Qty";
    Choices().FilterOp2 = 4;
    Choices().FilterValue2 = "3";
    Open("filtering");
    DataWizardPage &page = Page();

    EXPECT_EQ(page.Label(0)->text(), GetText(110420));
    EXPECT_EQ(ItemsOf(page.ComboBox(1)), QStringList({GetText(300100), GetText(300101), GetText(300102)}));
    EXPECT_EQ(page.ComboBox(1)->currentIndex(), 2);
    const QStringList fields = {"Name", "Qty", "City"};
    for (int16_t combo : {3, 5})
        EXPECT_EQ(ItemsOf(page.ComboBox(combo)), fields) << combo;
    for (int16_t combo : {4, 6})
        EXPECT_EQ(ItemsOf(page.ComboBox(combo)), FilterOperatorList()) << combo;
    EXPECT_EQ(page.ComboBox(3)->currentText(), "City");
    EXPECT_EQ(page.ComboBox(4)->currentIndex(), 1);
    EXPECT_EQ(page.TextBox(2)->text(), "It's");
    EXPECT_EQ(page.ComboBox(5)->currentText(), "Qty");
    EXPECT_EQ(page.ComboBox(6)->currentIndex(), 4);
    EXPECT_EQ(page.TextBox(3)->text(), "3");
    EXPECT_EQ(page.OptionButton(0)->text(), GetText(110956));
    EXPECT_EQ(page.OptionButton(1)->text(), GetText(110957));
    EXPECT_FALSE(page.OptionButton(0)->isChecked());
    EXPECT_TRUE(page.OptionButton(1)->isChecked());
    EXPECT_EQ(Choices().FilterJoin, 2);
    const std::pair<int16_t, QWidget *> headers[] = {
        {5, page.ComboBox(3)}, {6, page.ComboBox(4)}, {7, page.TextBox(2)}};
    const int32_t headerTexts[] = {110422, 110423, 110424};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.Label(headers[i].first)->text(), GetText(headerTexts[i]));
        EXPECT_EQ(page.Label(headers[i].first)->buddy(), headers[i].second) << "its access key reaches the column";
    }
    ExpectEnabled(page, true, true, "two conditions");
    EXPECT_EQ(window.PageTitle()->text(), GetText(110425));
    EXPECT_EQ(window.State().HelpTopic(), 2588);
}

TEST_F(FilterPageTest, ANewFilterStartsWithTheFirstFieldEqualsAndAnd)
{
    struct Case {
        const char *name;
        int join;
        const char *field1;
        int op1;
    };
    const Case cases[] = {
        {"a new link", 0, "", -1},
        {"a stored field the source lost", 1, "Gone", 7},
        {"the stored field in another case", 0, "city", 2},
    };
    for (const Case &c : cases) {
        const auto owned = OpenOwn("filtering", [&](DataWizardChoices &choices) {
            choices.Data = Customers();
            choices.FilterJoin = c.join;
            choices.FilterField1 = QString::fromUtf8(c.field1);
            choices.FilterOp1 = int16_t(c.op1);
        });
        DataWizardWindow &w = *owned;
        DataWizardChoices &choices = w.State().Choices();
        DataWizardPage &page = w.Page();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(page.ComboBox(1)->currentIndex(), 0) << "no filter";
        EXPECT_EQ(page.ComboBox(3)->currentText(), "Name");
        EXPECT_EQ(page.ComboBox(4)->currentIndex(), c.op1 >= 0 && c.op1 <= 4 ? c.op1 : 0);
        EXPECT_EQ(page.ComboBox(5)->currentText(), "Name");
        EXPECT_EQ(page.ComboBox(6)->currentIndex(), 0);
        EXPECT_TRUE(page.OptionButton(0)->isChecked());
        EXPECT_EQ(choices.FilterJoin, 1) << "the page's AND reaches the choices";
        EXPECT_EQ(choices.FilterField1, QString::fromUtf8(c.field1)) << "building takes over no field";
        ExpectEnabled(page, false, false, "no filter");
    }
}

TEST_F(FilterPageTest, TheFilterPageWithoutRecordsHasEmptyFieldLists)
{
    Choices().FilterMode = 1;
    Open("filtering");
    EXPECT_EQ(Page().ComboBox(3)->count(), 0);
    EXPECT_EQ(Page().ComboBox(3)->currentIndex(), -1);
    EXPECT_EQ(Page().ComboBox(5)->count(), 0);
    EXPECT_EQ(Page().ComboBox(4)->count(), 5);
    ExpectEnabled(Page(), true, false, "one condition");
}

TEST_F(FilterPageTest, TheModeListEnablesTheConditions)
{
    Choices().Data = Customers();
    Choices().FilterMode = 2;
    Choices().FilterField2 = "City";
    Choices().FilterValue2 = "Ulm";
    Open("filtering");
    QComboBox *mode = Page().ComboBox(1);
    const auto choose = [mode](int position) {
        mode->setCurrentIndex(position);
        Q_EMIT mode->activated(position);
    };

    choose(1);
    ExpectEnabled(Page(), true, false, "one condition");
    EXPECT_EQ(Page().TextBox(3)->text(), "Ulm") << "the second row is only disabled";
    EXPECT_EQ(Choices().FilterValue2, "Ulm");
    EXPECT_EQ(Choices().FilterMode, 2) << "one or two conditions count when the page is left";

    choose(0);
    ExpectEnabled(Page(), false, false, "no filter");
    EXPECT_EQ(Choices().FilterMode, 0) << "no filter counts at once";

    choose(2);
    ExpectEnabled(Page(), true, true, "two conditions");

    // The user's edits reach the choices by the controls' identities.
    Page().OptionButton(0)->click();
    EXPECT_EQ(Choices().FilterJoin, 1);
    Page().OptionButton(1)->click();
    EXPECT_EQ(Choices().FilterJoin, 2);
    Page().TextBox(2)->setText("Bonn");
    EXPECT_EQ(Choices().FilterValue1, "Bonn");
    // The stored filter is one line of tab-separated parts.
    for (const char *pasted : {"Kiel\tUlm", "Kiel\nUlm", "Kiel\r"}) {
        Page().TextBox(2)->insert(QString::fromUtf8(pasted));
        EXPECT_EQ(Choices().FilterValue1, "Bonn") << "refused: " << pasted;
    }
    Page().TextBox(2)->insert(" Süd");
    EXPECT_EQ(Choices().FilterValue1, "Bonn Süd");
    Page().ComboBox(4)->setCurrentIndex(3);
    Q_EMIT Page().ComboBox(4)->activated(3);
    EXPECT_EQ(Choices().FilterOp1, 3);
    Page().ComboBox(5)->setCurrentIndex(1);
    Q_EMIT Page().ComboBox(5)->activated(1);
    EXPECT_EQ(Choices().FilterField2, "Qty");
}

} // namespace KV_UNITY_ID
