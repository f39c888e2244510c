// Colour arithmetic, the picker's settings text for copy and paste, copies of
// fills and fonts, the colour dialog on a fill and the desktop colours.
#include "app/shell/ColorServices.h"
#include "app/shell/TextTable.h"
#include "app/support/ScriptedDialogSeam.h"
#include "engine/model/ColorPlus.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;
using platform::RGBColor;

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

// A gradient settings text: area 1, colours (10,20,30) and (200,100,50),
// opacities 128 and 64, angle 45.
const char *const kGradient[] = {"1", "-10", "-10", "60", "120", "10", "20", "30", "128", "-10", "-10", "60", "120",
                                 "200", "100", "50", "64", "0", "45", "-10", "-10", "60", "1", "2", "3"};

QString GradientText(int replaceAt = -1, const char *value = nullptr)
{
    QStringList parts;
    for (int i = 0; i < 25; ++i)
        parts << QLatin1String(i == replaceAt ? value : kGradient[i]);
    return parts.join(QLatin1Char('\n'));
}

} // namespace

TEST(ColorServices, DarkenAndStepChannels)
{
    const platform::OleColor c = RGBColor(10, 200, 250);
    EXPECT_EQ(DarkenColor(c, 16), RGBColor(0, 184, 234));
    EXPECT_EQ(DarkenColor(c, -32), RGBColor(42, 232, 255));
    EXPECT_EQ(DarkenColor(c, 0), c);

    struct Case {
        int32_t value, target, step, expected;
    } cases[] = {
        {100, 110, 16, 110},  // stops at the target
        {100, 110, -16, 84},  // a negative step moves away without limit
        {100, 90, 16, 90},    // downwards, stops at the target
        {100, 90, 4, 96},
        {100, 90, -16, 116},
        {100, 100, 16, 100},  // equal stays
        {0, 255, 300, 255},
    };
    for (const Case &k : cases) {
        int32_t value = k.value;
        StepChannelTowards(value, k.target, k.step);
        EXPECT_EQ(value, k.expected) << k.value << " to " << k.target << " by " << k.step;
    }
    EXPECT_EQ(StepColorTowards(c, c, -16), c);
    EXPECT_EQ(StepColorTowards(RGBColor(100, 100, 100), RGBColor(200, 50, 100), -16), RGBColor(84, 116, 100));
    EXPECT_EQ(StepColorTowards(RGBColor(250, 5, 100), RGBColor(0, 255, 100), -16), RGBColor(255, 0, 100));
}

TEST(ColorServices, TranslateAndSplit)
{
    EXPECT_EQ(TranslateColor(RGBColor(1, 2, 3)), RGBColor(1, 2, 3));
    platform::OleColor face = 0;
    ASSERT_TRUE(platform::OleTranslateColor(0x8000000F, &face));
    EXPECT_EQ(TranslateColor(0x8000000F), face);
    EXPECT_EQ(TranslateColor(0x800000FF), 0u); // no such system colour
    EXPECT_EQ(TranslateColor(0x01000000), 0u);
    int32_t r = 0, g = 0, b = 0;
    SplitRgb(int32_t(RGBColor(12, 34, 56)), r, g, b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 34);
    EXPECT_EQ(b, 56);
}

TEST(ColorServices, SettingsTextOfAColour)
{
    EXPECT_EQ(CpsSettingsFromColor(0x0000FF),
              Join({"0", "-10", "-10", "60", "120", "255", "0", "0", "255", "-10", "-10", "60", "120", "255", "0",
                    "0", "255", "0", "0", "-10", "-10", "60", "255", "0", "0"}));
    // A system colour takes its current value.
    const platform::OleColor face = TranslateColor(0x8000000F);
    EXPECT_EQ(CpsSettingsFromColor(0x8000000F), CpsSettingsFromColor(face));
    EXPECT_EQ(CpsSettingsFromColor(0x800000FF), QString());
}

TEST(ColorServices, CopiedColourRoundTripsASingleColour)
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

TEST(ColorServices, CopiedColourReadsAGradient)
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

TEST(ColorServices, CopiedColourRefusesWhatIsNoSettingsText)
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

TEST(ColorServices, CloneColorPlusIsIndependent)
{
    auto source = ColorPlus::Create();
    source->SetColors(RGBColor(1, 2, 3), RGBColor(4, 5, 6), 100, 200, 30.0f);
    source->SetTag(GradientText());
    const std::shared_ptr<ColorPlus> copy = CloneColorPlus(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy->Color1(), source->Color1());
    EXPECT_EQ(copy->Color2(), source->Color2());
    EXPECT_EQ(copy->Blend1(), 100);
    EXPECT_EQ(copy->Blend2(), 200);
    EXPECT_FLOAT_EQ(copy->Angle(), 30.0f);
    EXPECT_EQ(copy->Tag().toString(), GradientText());
    copy->SetSolid(RGBColor(9, 9, 9));
    EXPECT_EQ(source->Color1(), RGBColor(1, 2, 3));
}

TEST(ColorServices, CloneFontKeepsEveryAttribute)
{
    for (QFont::Weight weight : {QFont::DemiBold, QFont::Light, QFont::Medium, QFont::Black}) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(10.5);
        font.setWeight(weight);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        font.setLetterSpacing(QFont::PercentageSpacing, 120);
        const std::shared_ptr<QFont> copy = CloneFont(font);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->weight(), weight);
        EXPECT_EQ(*copy, font);
    }
}

namespace {

class StandInColorDialog final : public ColorPlusDialog {
public:
    struct Seen {
        QWidget *owner = nullptr;
        QString caption, settings;
        bool singleColor = false;
        int shown = 0;
    };
    StandInColorDialog(Seen *seen, bool ok) : seen_(seen), ok_(ok) {}
    bool Edit(QWidget *owner, const QString &caption, const QString &settings, bool singleColor,
              std::shared_ptr<ColorPlus> &result) override
    {
        ++seen_->shown;
        seen_->owner = owner;
        seen_->caption = caption;
        seen_->settings = settings;
        seen_->singleColor = singleColor;
        if (!ok_)
            return false;
        result = ColorPlus::Create();
        result->SetSolid(RGBColor(7, 8, 9));
        result->SetTag(CpsSettingsFromColor(RGBColor(7, 8, 9)));
        return true;
    }

private:
    Seen *seen_;
    bool ok_;
};

class DialogFactoryScope {
public:
    DialogFactoryScope(StandInColorDialog::Seen *seen, bool ok)
        : old_(SetColorPlusDialogFactory([seen, ok] { return std::make_unique<StandInColorDialog>(seen, ok); }))
    {
    }
    ~DialogFactoryScope() { SetColorPlusDialogFactory(old_); }

private:
    ColorPlusDialogFactory old_;
};

} // namespace

TEST(ColorServices, EditColorPlusReplacesTheFillOnlyOnOk)
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    auto original = ColorPlus::Create();
    original->SetColors(RGBColor(1, 1, 1), RGBColor(2, 2, 2), 255, 255, 0.0f);
    original->SetTag(GradientText());
    QWidget owner;
    {
        StandInColorDialog::Seen seen;
        DialogFactoryScope scope(&seen, false);
        std::shared_ptr<ColorPlus> fill = original;
        EXPECT_FALSE(EditColorPlus(&owner, fill, QStringLiteral("Fore colour"), true));
        EXPECT_EQ(fill, original);
        EXPECT_EQ(seen.shown, 1);
        EXPECT_EQ(seen.owner, &owner);
        EXPECT_EQ(seen.caption, GetText(110037) + QStringLiteral(" - Fore colour"));
        EXPECT_EQ(seen.settings, GradientText());
        EXPECT_TRUE(seen.singleColor);
    }
    {
        StandInColorDialog::Seen seen;
        DialogFactoryScope scope(&seen, true);
        std::shared_ptr<ColorPlus> fill = original;
        EXPECT_TRUE(EditColorPlus(&owner, fill, QStringLiteral("Back colour"), false));
        ASSERT_NE(fill, original);
        EXPECT_EQ(fill->Color1(), RGBColor(7, 8, 9));
        EXPECT_EQ(fill->Tag().toString(), CpsSettingsFromColor(RGBColor(7, 8, 9)));
        EXPECT_FALSE(seen.singleColor);
        EXPECT_EQ(original->Color1(), RGBColor(1, 1, 1));
    }
}

TEST(ColorServices, EditColorPlusWithoutTheDialogAsksThePlainColourChoice)
{
    QuillmarkTest::DialogSeamScope seam;
    seam.seam->AnswerColor(RGBColor(30, 60, 90));
    std::shared_ptr<ColorPlus> fill = ColorPlus::Create();
    fill->SetTag(CpsSettingsFromColor(RGBColor(5, 5, 5)));
    EXPECT_TRUE(EditColorPlus(nullptr, fill, QStringLiteral("x"), true));
    EXPECT_EQ(fill->Color1(), RGBColor(30, 60, 90));
    EXPECT_TRUE(fill->IsSolid());
}

TEST(ColorServices, DesktopColoursFollowThePalette)
{
    const QPalette old = QApplication::palette();
    QPalette palette = old;
    palette.setColor(QPalette::Mid, QColor(10, 20, 30));
    palette.setColor(QPalette::Dark, QColor(40, 50, 60));
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    QApplication::setPalette(palette);
    EXPECT_EQ(ExplorerBarGradientColor1(), RGBColor(10, 20, 30));
    EXPECT_EQ(ExplorerBarGradientColor2(), RGBColor(40, 50, 60));
    EXPECT_EQ(BrowserLinkColor(0), int32_t(RGBColor(1, 2, 3)));
    EXPECT_EQ(BrowserLinkColor(1), 0xFF0000); // blue as an RGB value
    EXPECT_EQ(BrowserLinkColor(2), int32_t(RGBColor(128, 0, 128)));
    EXPECT_EQ(BrowserLinkColor(3), 0xFF0000);
    EXPECT_EQ(BrowserLinkColor(4), 0);
    EXPECT_EQ(BrowserLinkColor(5), 0);
    EXPECT_EQ(BrowserLinkUnderline(), 2);
    QApplication::setPalette(old);
}

} // namespace KV_UNITY_ID
