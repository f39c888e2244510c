#include "app/shell/ColorArithmetic.h"
#include "app/shell/ColorSettingsText.h"
#include "engine/model/ColorPlus.h"
#include "tests/app/shell/ColorSettingsSamples.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;
using platform::RGBColor;
using QuillmarkTest::GradientText;

namespace {

// Puts CopiedColorSettings back after a test.
class CopiedSettingsScope {
public:
    explicit CopiedSettingsScope(const QString &text) : old_(CopiedColorSettings()) { CopiedColorSettings() = text; }
    ~CopiedSettingsScope() { CopiedColorSettings() = old_; }

private:
    QString old_;
};

QString Join(std::initializer_list<const char *> parts)
{
    QStringList list;
    for (const char *p : parts)
        list << QLatin1String(p);
    return list.join(QLatin1Char('\n'));
}

} // namespace

TEST(ColorSettingsText, SettingsTextOfAColour)
{
    EXPECT_EQ(CpsSettingsFromColor(0x0000FF),
              Join({"0", "-10", "-10", "60", "120", "255", "0", "0", "255", "-10", "-10", "60", "120", "255", "0",
                    "0", "255", "0", "0", "-10", "-10", "60", "255", "0", "0"}));
    // A system colour takes its current value.
    const platform::OleColor face = TranslateColor(0x8000000F);
    EXPECT_EQ(CpsSettingsFromColor(0x8000000F), CpsSettingsFromColor(face));
    EXPECT_EQ(CpsSettingsFromColor(0x800000FF), QString());
}

TEST(ColorSettingsText, CopiedColourRoundTripsASingleColour)
{
    const platform::OleColor colour = RGBColor(12, 200, 99);
    CopiedSettingsScope scope(CpsSettingsFromColor(colour));
    const std::shared_ptr<ColorPlus> fill = CopiedColorPlus();
    ASSERT_TRUE(fill);
    EXPECT_TRUE(fill->IsSolid());
    EXPECT_EQ(fill->Color1(), colour);
    EXPECT_EQ(fill->Color2(), colour);
    EXPECT_EQ(fill->Tag().toString(), QString());
}

TEST(ColorSettingsText, CopiedColourReadsAGradient)
{
    for (const char *area : {"1", "1.4", "0.6"}) {
        CopiedSettingsScope scope(GradientText(0, area));
        const std::shared_ptr<ColorPlus> fill = CopiedColorPlus();
        ASSERT_TRUE(fill) << area;
        EXPECT_EQ(fill->Color1(), RGBColor(10, 20, 30));
        EXPECT_EQ(fill->Color2(), RGBColor(200, 100, 50));
        EXPECT_EQ(fill->Blend1(), 128);
        EXPECT_EQ(fill->Blend2(), 64);
        EXPECT_FLOAT_EQ(fill->Angle(), 45.0f);
    }
    // Any other area is the single colour of positions 22 to 24.
    CopiedSettingsScope scope(GradientText(0, "2"));
    const std::shared_ptr<ColorPlus> single = CopiedColorPlus();
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->IsSolid());
    EXPECT_EQ(single->Color1(), RGBColor(1, 2, 3));
}

TEST(ColorSettingsText, CopiedColourRefusesWhatIsNoSettingsText)
{
    const QString red = CpsSettingsFromColor(0x0000FF);
    const QString cases[] = {
        QString(),
        red.section(QLatin1Char('\n'), 0, 23),         // 24 parts
        red + QStringLiteral("\n0"),                   // 26 parts
        GradientText(7, "blue"),                       // a part that is no number
        GradientText(16, "300"),                       // an opacity outside 0 to 255
        GradientText(5, "-1"),                         // a negative channel
        QString(red).replace(QLatin1Char('\n'), QLatin1Char(',')),
    };
    for (const QString &text : cases) {
        CopiedSettingsScope scope(text);
        EXPECT_FALSE(CopiedColorPlus()) << text.toStdString();
    }
    // A channel above 255 counts as 255.
    CopiedSettingsScope scope(GradientText(5, "300"));
    ASSERT_TRUE(CopiedColorPlus());
    EXPECT_EQ(CopiedColorPlus()->Color1(), RGBColor(255, 20, 30));
}

} // namespace KV_UNITY_ID
