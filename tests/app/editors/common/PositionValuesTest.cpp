// The position values every element editor's position tab binds to: which
// texts a box takes while typing, the text a box shows once left, and the
// values the texts stand for. No window is involved.
#include "app/editors/common/PositionValues.h"

#include "app/editors/pagebox/PageBoxEditorSupport.h"
#include "app/shell/Measures.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using Field = PositionValues::Field;

TEST(PositionValuesTest, TypedTextsFollowOneRuleForEveryEditor)
{
    // A comma as the decimal separator: the point is then no separator.
    QuillmarkTest::MeasureScope comma(false, u',');
    const struct {
        Field field;
        const char *text;
        bool taken;
    } cases[] = {
        {PositionValues::kLeft, "-1,5", true},        {PositionValues::kHeight, "-1,5", true},
        {PositionValues::kRotation, "-1", false},     {PositionValues::kRotation, "359,9", true},
        {PositionValues::kLeft, "1,2,3", false},      {PositionValues::kTop, "1.5", false},
        {PositionValues::kWidth, "1-", false},        {PositionValues::kWidth, "--1", false},
        {PositionValues::kLeft, "1a", false},         {PositionValues::kLeft, "", true},
        {PositionValues::kLeft, "-", true},           {PositionValues::kLeft, "1234567890", true},
        {PositionValues::kLeft, "12345678901", false}, {PositionValues::kRotation, "359,96", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PositionValues::Accepts(c.field, QString::fromLatin1(c.text)), c.taken)
            << c.field << " " << c.text;
    // The long rotation box takes a second decimal.
    EXPECT_TRUE(PositionValues::Accepts(PositionValues::kRotation, QStringLiteral("359,96"),
                                        PositionValues::kLongRotationLength));
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());
}

TEST(PositionValuesTest, LeavingABoxShowsWhatIsWritten)
{
    QuillmarkTest::MeasureScope centimetres;
    const struct {
        Field field;
        const char *typed;
        const char *shown;
    } cases[] = {
        {PositionValues::kLeft, "12.3456", "12.35"}, {PositionValues::kTop, "", "0.00"},
        {PositionValues::kWidth, "-", "0.00"},       {PositionValues::kHeight, "abc", "0.00"},
        {PositionValues::kLeft, " 4.5 ", "4.50"},    {PositionValues::kLeft, "-1.5", "-1.50"},
        {PositionValues::kRotation, "12.25", "12.2"}, {PositionValues::kRotation, "12.75", "12.8"},
        {PositionValues::kRotation, "359.96", "0"},  {PositionValues::kRotation, "725", "0"},
        {PositionValues::kRotation, ".", "0"},       {PositionValues::kRotation, "x", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PositionValues::Normalised(c.field, QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown))
            << c.typed;

    PositionValues values;
    values.SetText(PositionValues::kLeft, QStringLiteral("12.3456"));
    values.SetText(PositionValues::kRotation, QStringLiteral("359.96"));
    values.Normalise();
    EXPECT_EQ(values.Text(PositionValues::kLeft), QStringLiteral("12.35"));
    EXPECT_EQ(values.Text(PositionValues::kTop), QStringLiteral("0.00"));
    EXPECT_EQ(values.Text(PositionValues::kRotation), QStringLiteral("0"));
}

TEST(PositionValuesTest, MeasuresRoundTripInTheJobsUnit)
{
    for (const bool inches : {false, true}) {
        QuillmarkTest::MeasureScope unit(inches);
        const PositionValues values = PositionValues::FromMeasures(25.4f, -12.7f, 50.8f, 5.0f, 30.0);
        EXPECT_EQ(values.Text(PositionValues::kLeft), inches ? QStringLiteral("1.0000") : QStringLiteral("2.54"));
        EXPECT_NEAR(values.Value(PositionValues::kLeft), 25.4, 1e-3) << inches;
        EXPECT_NEAR(values.Value(PositionValues::kTop), -12.7, 1e-3) << inches;
        EXPECT_NEAR(values.Value(PositionValues::kWidth), 50.8, 1e-3) << inches;
        EXPECT_NEAR(values.Value(PositionValues::kHeight), 5.0, 1e-2) << inches;
        EXPECT_DOUBLE_EQ(values.Value(PositionValues::kRotation), 30.0);
        const auto coordinates = values.Coordinates();
        EXPECT_EQ(coordinates[2], values.Text(PositionValues::kWidth));
        EXPECT_TRUE(values.HasSize());
    }
}

TEST(PositionValuesTest, ASizeIsAPositiveNumber)
{
    QuillmarkTest::MeasureScope centimetres;
    const struct {
        const char *width;
        const char *height;
        bool hasSize;
    } cases[] = {{"1", "1", true}, {"0", "1", false}, {"1", "-1", false}, {"abc", "1", false}, {"", "1", false}};
    for (const auto &c : cases) {
        PositionValues values;
        values.SetText(PositionValues::kWidth, QString::fromLatin1(c.width));
        values.SetText(PositionValues::kHeight, QString::fromLatin1(c.height));
        EXPECT_EQ(values.HasSize(), c.hasSize) << c.width << " x " << c.height;
    }
    PositionValues values;
    values.SetText(PositionValues::kRotation, QStringLiteral("abc"));
    EXPECT_FALSE(values.IsNumber(PositionValues::kRotation));
    EXPECT_DOUBLE_EQ(values.Value(PositionValues::kRotation), 0.0);
    values.SetText(PositionValues::kLeft, QStringLiteral("abc"));
    EXPECT_FALSE(values.IsNumber(PositionValues::kLeft));
    EXPECT_DOUBLE_EQ(values.Value(PositionValues::kLeft), 0.0);
}

} // namespace KV_UNITY_ID
