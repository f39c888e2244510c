#include "app/shell/Measures.h"

#include "platform/LocaleInfo.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// Pins the locale to "." and "," and puts the main window's rulers in the
// unit asked for; everything goes back to centimetres afterwards.
class MeasuresTest : public ::testing::Test {
protected:
    void SetUp() override { UseLocale(u'.', u','); }
    void TearDown() override
    {
        SetMainWindowReady(false);
        SetRulerInchProvider({});
        platform::ReloadLocaleInfo();
        LoadLocaleInfo();
    }
    static void UseLocale(QChar decimal, QChar group)
    {
        platform::LocaleInfo info;
        info.decimalSeparator = decimal;
        info.thousandsSeparator = group;
        platform::SetLocaleInfo(info);
        LoadLocaleInfo();
    }
    static void Rulers(bool inches, bool ready = true)
    {
        SetRulerInchProvider([inches] { return inches; });
        SetMainWindowReady(ready);
    }
};

} // namespace

TEST_F(MeasuresTest, FormatsInTheRulersUnitWithSixteenthsWhereTheyFit)
{
    const struct {
        bool inches;
        bool fractions;
        float mm;
        const char *text;
    } cases[] = {
        {false, false, 125.0f, "12.50"},
        {true, false, 125.0f, "4.9213"},
        {false, true, 15.0f, "1.50"}, // fractions only in inches
        {true, false, 50.8f, "2.0000"},
        {true, true, 50.8f, "2"},
        {true, true, 52.3875f, "2 1/16"},
        {true, true, 12.7f, "1/2"},
        {true, true, 15.875f, "5/8"},
        {true, true, 323.85f, "12 3/4"},
        {true, true, 0.0f, "0"},
        {true, true, 26009.6f, "1,024"},
        {true, true, 51.816f, "2.0400"},          // 2.04 in: no sixteenth
        {true, true, 1.99999f * 25.4f, "2.0000"}, // fraction rounds to a whole inch
        {true, true, -12.7f, "-0.5000"},          // negative: decimal form
        {true, true, -52.3875f, "-2.0625"},
    };
    for (const auto &c : cases) {
        Rulers(c.inches);
        EXPECT_EQ(FormatMeasure(c.mm, c.fractions), QLatin1String(c.text)) << c.mm << " inches " << c.inches;
    }
}

TEST_F(MeasuresTest, CentimetresUntilTheMainWindowIsReady)
{
    Rulers(true, false);
    EXPECT_FLOAT_EQ(UnitFactor(), 10.0f);
    EXPECT_EQ(MeasureNumberFormat(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(FormatMeasure(15.875f, true), QStringLiteral("1.59"));
    SetMainWindowReady(true);
    EXPECT_FLOAT_EQ(UnitFactor(), 25.4f);
    EXPECT_EQ(MeasureNumberFormat(), QStringLiteral("#,##0.0000"));
}

TEST_F(MeasuresTest, ParsesDisplayTextToMillimetres)
{
    const struct {
        bool inches;
        const char *text;
        float mm;
        bool ok;
    } cases[] = {
        {false, "", 0, true},        {false, ".", 0, true},      {false, "-", 0, true},
        {false, "1.5", 15, true},    {false, "1,234.5", 12345, true}, {true, "1", 25.4f, true},
        {true, "-0.5", -12.7f, true}, {false, "abc", 0, false},  {false, "1.5cm", 0, false},
        {false, "1e40", 0, false},
    };
    for (const auto &c : cases) {
        Rulers(c.inches);
        bool ok = !c.ok;
        EXPECT_FLOAT_EQ(ParseMeasure(QLatin1String(c.text), &ok), c.mm) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST_F(MeasuresTest, ReadsTheUsersSeparators)
{
    UseLocale(u',', u'.');
    bool ok = false;
    EXPECT_FLOAT_EQ(ParseMeasure(QStringLiteral("1,5"), &ok), 15.0f);
    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(ParseMeasure(QStringLiteral(","), &ok), 0.0f);
    EXPECT_TRUE(ok);
    EXPECT_EQ(FormatMeasure(15.0f), QStringLiteral("1,50"));
    Rulers(true);
    EXPECT_EQ(FormatMeasure(26009.6f, true), QStringLiteral("1.024"));
}

TEST_F(MeasuresTest, SplitsOnTheShortestDecimalText)
{
    const struct {
        float value;
        float whole;
        float fraction;
    } cases[] = {{2.0625f, 2, 0.0625f}, {-2.25f, -2, -0.25f}, {0.625f, 0, 0.625f}, {7, 7, 0},
                 {1.1234567f, 1, 0.123457f}};
    for (const auto &c : cases) {
        float whole = -1;
        float fraction = -1;
        SplitMeasure(c.value, whole, fraction);
        EXPECT_EQ(whole, c.whole) << c.value;
        EXPECT_FLOAT_EQ(fraction, c.fraction) << c.value;
    }
}

TEST_F(MeasuresTest, RotationBoxRoundsBeforeItWraps)
{
    struct Case {
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {"", "0"},         {"abc", "0"},     {"12.25", "12.2"}, {"12.75", "12.8"}, {"12.34", "12.3"},
        {"30.27", "30.3"}, {"359.94", "359.9"}, {"359.96", "0"}, {"360", "0"},     {"725", "0"},
        {"45", "45"},      {"0.04", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RotationBoxText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_DOUBLE_EQ(RotationBoxValue(QStringLiteral("359.96")), 0.0);
    UseLocale(u',', u'.');
    EXPECT_EQ(RotationBoxText(QStringLiteral("12,34")), QStringLiteral("12,3"));
}

} // namespace KV_UNITY_ID
