// The shared font page: the size lists, reading sizes, the sample line and
// which edits count as the user's changes.
#include "app/editors/common/FontControls.h"
#include "app/support/EnglishTexts.h"

#include "app/shell/Measures.h"
#include "app/shell/SystemFonts.h"
#include "app/shell/TextTable.h"
#include "app/widgets/SelectionCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QString AnyFamily(const FontControls &controls)
{
    return controls.FontList()->count() > 1 ? controls.FontList()->itemText(1) : QString();
}

} // namespace

TEST(FontControlsTest, SizeListsInPointsAndPercent)
{
    FontControls points;
    EXPECT_EQ(Items(points.SizeBox()).join(' '), "6 7 8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 78");
    EXPECT_TRUE(points.BoldBox()->isVisibleTo(&points));
    EXPECT_GT(points.FontList()->count(), 0) << "the installed scalable families";

    FontControls percent(FontControls::SizeMode::Percent);
    EXPECT_EQ(percent.SizeBox()->count(), 23);
    EXPECT_EQ(percent.SizeBox()->itemText(10), "100%");
    EXPECT_FALSE(percent.BoldBox()->isVisibleTo(&percent));
}

TEST(FontControlsTest, LeadingNumberTakesPointOrUserSeparator)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {{"12", 12}, {"12.5", 12.5}, {"12.5pt", 12.5}, {"150%", 150}, {"", 0}, {"abc", 0},
                 {"-3", 0},  {"1.2.3", 1.2}, {" 9 ", 9}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(FontControls::LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    const QString sep = UserDecimalSeparator();
    EXPECT_DOUBLE_EQ(FontControls::LeadingNumber("10" + sep + "5"), 10.5);
}

TEST(FontControlsTest, DescriptionNamesSizeAndStylesInOrder)
{
    QuillmarkTest::UseEnglishTexts();
    EXPECT_EQ(FontControls::Description("Arial", 12, true, false, true, true), "Arial 12 pt, Bold, Strikeout, Underline");
    EXPECT_EQ(FontControls::Description("Arial", 12, true, false, false, true),
              "Arial 12 pt" + GetText(110809) + GetText(110812));
    EXPECT_EQ(FontControls::Description("Arial", 12.5, false, true, true, false),
              "Arial 12 pt" + GetText(110810) + GetText(110811))
        << "halves round to even";
    EXPECT_EQ(FontControls::Description("Arial", 13.5, false, false, false, false), "Arial 14 pt");
}

TEST(FontControlsTest, LoadingRaisesNoChangeAndUserEditsDo)
{
    FontControls controls;
    int changes = 0;
    auto c = controls.Changed.Connect([&] { ++changes; });
    QFont font(AnyFamily(controls));
    font.setPointSizeF(12);
    font.setBold(true);
    font.setUnderline(true);
    controls.SetFont(font);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(controls.FontList()->SelectedItem(), font.family());
    EXPECT_EQ(controls.SizeBox()->currentText(), "12");
    EXPECT_TRUE(controls.BoldBox()->isChecked());
    EXPECT_EQ(controls.SampleText(), font.family() + " 12 pt" + GetText(110809) + GetText(110812));

    controls.ItalicBox()->click();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(controls.Font().italic());
    controls.SizeBox()->setCurrentText("20");
    EXPECT_EQ(changes, 2);
    EXPECT_DOUBLE_EQ(controls.Font().pointSizeF(), 20);
    // A size that is no positive number is ignored.
    controls.SizeBox()->setCurrentText("0");
    controls.SizeBox()->setCurrentText("");
    EXPECT_EQ(changes, 2);
    EXPECT_DOUBLE_EQ(controls.Font().pointSizeF(), 20);
    controls.SizeBox()->setCurrentText("10.5");
    EXPECT_DOUBLE_EQ(controls.Font().pointSizeF(), 10.5);

    const QString other = controls.FontList()->itemText(0);
    controls.FontList()->setCurrentIndex(0);
    EXPECT_EQ(controls.Font().family(), other);
    EXPECT_TRUE(controls.SampleText().startsWith(other + " 10 pt")) << controls.SampleText().toStdString();
    EXPECT_EQ(changes, 4);
}

// Arial is not installed for the tests: fontconfig draws it with a
// metric-compatible face. The list, the sample and the font all name the
// family the element has, which is what the job keeps, until the user
// picks another; the family stays in the list to be picked again.
TEST(FontControlsTest, AFamilyTheListLacksIsNamedTheSameInListAndSample)
{
    FontControls controls;
    ASSERT_LT(controls.FontList()->findText("Arial"), 0) << "the test needs a family the list lacks";
    const int installed = controls.FontList()->count();
    QFont font("Arial");
    font.setPointSizeF(10);
    controls.SetFont(font);
    EXPECT_EQ(controls.FontList()->SelectedItem(), "Arial");
    EXPECT_EQ(controls.FontList()->currentText(), "Arial");
    EXPECT_TRUE(controls.SampleText().startsWith("Arial 10 pt")) << controls.SampleText().toStdString();
    EXPECT_EQ(controls.Font().family(), "Arial");
    controls.BoldBox()->click();
    EXPECT_EQ(controls.Font().family(), "Arial") << "a style change keeps the name";

    // Sorted in among the installed families, once.
    const int at = controls.FontList()->currentIndex();
    if (at > 0) {
        EXPECT_LE(controls.FontList()->itemText(at - 1).compare("Arial", Qt::CaseInsensitive), 0);
    }
    if (at + 1 < controls.FontList()->count()) {
        EXPECT_GE(controls.FontList()->itemText(at + 1).compare("Arial", Qt::CaseInsensitive), 0);
    }
    controls.SetFont(font);
    EXPECT_EQ(controls.FontList()->count(), installed + 1);

    const QString other = AnyFamily(controls) == "Arial" ? controls.FontList()->itemText(0) : AnyFamily(controls);
    controls.FontList()->SetSelectedItem(other);
    EXPECT_EQ(controls.Font().family(), other);
    EXPECT_TRUE(controls.SampleText().startsWith(other)) << controls.SampleText().toStdString();
    controls.FontList()->SetSelectedItem("Arial");
    EXPECT_EQ(controls.Font().family(), "Arial");
}

// The sample shows the size the element gets, also above the size of a
// small box: 500 % of 9 points is 45 points, 78 points stays 78.
TEST(FontControlsTest, TheSampleShowsTheRealSize)
{
    FontControls percent(FontControls::SizeMode::Percent);
    percent.SetSizeFactor(5.0);
    EXPECT_DOUBLE_EQ(percent.Sample()->font().pointSizeF(), 45.0);
    EXPECT_GE(percent.Sample()->minimumHeight(), QFontMetrics(percent.Sample()->font()).height());

    FontControls points;
    QFont font(AnyFamily(points));
    font.setPointSizeF(78);
    points.SetFont(font);
    EXPECT_DOUBLE_EQ(points.Sample()->font().pointSizeF(), 78.0);
}

TEST(FontControlsTest, PercentSizesAreNinePointMultiples)
{
    FontControls controls(FontControls::SizeMode::Percent);
    struct Case {
        double factor;
        const char *item;
    } cases[] = {{1.5, "150%"}, {1.0, "100%"}, {0.33, "100%"}, {double(0.7f), "70%"}, {5.0, "500%"}};
    for (const Case &c : cases) {
        controls.SetSizeFactor(c.factor);
        EXPECT_EQ(controls.SizeBox()->currentText(), c.item) << c.factor;
    }
    controls.SetSizeFactor(1.5);
    EXPECT_DOUBLE_EQ(controls.Font().pointSizeF(), 13.5);
    EXPECT_DOUBLE_EQ(controls.SizeFactor(), 1.5);
    controls.SetSampleText("00000ABC");
    EXPECT_EQ(controls.SampleText(), "00000ABC");
}

} // namespace KV_UNITY_ID
