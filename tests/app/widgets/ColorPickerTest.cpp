// The colour and gradient picker on the real widget: loading fills, picking
// from the tint square, the boxes, the angle, the copy buttons, the settings
// text and its bad inputs, the older marker records and the keys.
#include "app/shell/ColorArithmetic.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/PickerBox.h"
#include "app/widgets/PickerImage.h"
#include "app/widgets/PickerSquare.h"
#include "engine/model/ColorPlus.h"

#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;

namespace {

constexpr platform::OleColor Rgb(int r, int g, int b)
{
    return platform::RGBColor(uint8_t(r), uint8_t(g), uint8_t(b));
}

int Red(platform::OleColor c) { return int(c & 0xFF); }
int Green(platform::OleColor c) { return int((c >> 8) & 0xFF); }
int Blue(platform::OleColor c) { return int((c >> 16) & 0xFF); }

void SendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A left press at pos.
void Press(QWidget *w, QPointF pos)
{
    SendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// A move to pos with the left button held.
void Drag(QWidget *w, QPointF pos)
{
    SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

void Leave(QWidget *w)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &event);
}

std::shared_ptr<ColorPlus> Gradient(platform::OleColor c1, platform::OleColor c2, uint8_t b1, uint8_t b2, float angle)
{
    auto fill = ColorPlus::Create();
    fill->SetColors(c1, c2, b1, b2, angle);
    return fill;
}

std::shared_ptr<ColorPlus> Solid(platform::OleColor c)
{
    auto fill = ColorPlus::Create();
    fill->SetSolid(c);
    return fill;
}

class ColorPickerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    }
    void SetUp() override
    {
        picker.resize(440, 360);
        changes = picker.ColorsChange.Connect([this] { ++changeCount; });
    }
    bool Shown(QWidget *w) const { return w->isVisibleTo(&picker); }

    ColorPicker picker;
    platform::Connection changes;
    int changeCount = 0;
};

} // namespace

TEST(ColorPickerBitmap, HueAcrossSaturationDown)
{
    const QImage colors = ResourceImage("COLORS", "BITMAP");
    ASSERT_EQ(colors.size(), QSize(150, 150));
    auto near = [](QRgb p, int r, int g, int b) {
        return std::abs(qRed(p) - r) <= 12 && std::abs(qGreen(p) - g) <= 12 && std::abs(qBlue(p) - b) <= 12;
    };
    EXPECT_TRUE(near(colors.pixel(0, 0), 255, 0, 0)) << "red at the left";
    EXPECT_TRUE(near(colors.pixel(149, 0), 255, 0, 0)) << "and at the right";
    EXPECT_TRUE(near(colors.pixel(50, 0), 0, 255, 0)) << "green a third of the way";
    EXPECT_TRUE(near(colors.pixel(100, 0), 0, 0, 255)) << "blue two thirds of the way";
    for (int x : {0, 40, 90, 149})
        EXPECT_TRUE(near(colors.pixel(x, 149), 128, 128, 128)) << "a mid grey at the bottom, column " << x;
}

TEST_F(ColorPickerTest, StartsWithRedAndBlueInThePlainArea)
{
    EXPECT_EQ(picker.ColorArea(), 0);
    EXPECT_EQ(picker.State(0).Color, Rgb(255, 0, 0));
    EXPECT_EQ(picker.State(1).Color, Rgb(0, 0, 255));
    EXPECT_EQ(picker.RedBox(0)->text(), "255");
    EXPECT_EQ(picker.BlueBox(1)->text(), "255");
    EXPECT_EQ(picker.OpacityBox(0)->text(), "255");
    EXPECT_EQ(picker.AreaButton()->text(), GetText(110021));
    EXPECT_EQ(picker.Frame(0)->title(), GetText(110023).remove('&'));
    EXPECT_TRUE(picker.Frame(2)->title().isEmpty());
    EXPECT_EQ(picker.TintSquare(0)->size(), QSize(123, 123));
    EXPECT_EQ(picker.BrightnessBar(2)->size(), QSize(31, 123));
    EXPECT_EQ(picker.OpacityBar(1)->size(), QSize(31, 123));
    EXPECT_FALSE(picker.TintSquare(0)->Picture().isNull()) << "the tint squares are drawn at once";
}

TEST_F(ColorPickerTest, GradientFillShowsTheGradientAreaAndReadsBack)
{
    picker.SetColors(Gradient(Rgb(10, 20, 30), Rgb(200, 100, 50), 128, 64, 45.7f));

    EXPECT_EQ(picker.ColorArea(), 1);
    EXPECT_TRUE(Shown(picker.Frame(0)));
    EXPECT_TRUE(Shown(picker.Frame(1)));
    EXPECT_TRUE(Shown(picker.ResultImage()));
    EXPECT_FALSE(Shown(picker.Frame(2)));
    EXPECT_FALSE(Shown(picker.PlainImage()));
    EXPECT_EQ(picker.AreaButton()->text(), GetText(110022));
    EXPECT_EQ(picker.OpacityBox(0)->text(), "128");
    EXPECT_EQ(picker.OpacityBox(1)->text(), "64");
    EXPECT_EQ(picker.AngleBox()->text(), "45");
    EXPECT_EQ(picker.AngleSlider()->value(), 45);

    const auto back = picker.Colors();
    EXPECT_EQ(back->Color1(), Rgb(10, 20, 30));
    EXPECT_EQ(back->Color2(), Rgb(200, 100, 50));
    EXPECT_EQ(back->Blend1(), 128);
    EXPECT_EQ(back->Blend2(), 64);
    EXPECT_FLOAT_EQ(back->Angle(), 45.0f);
    EXPECT_EQ(back->Tag().toString(), picker.GetCpsSettings());
    EXPECT_NE(picker.Colors(), picker.Colors()) << "every read is a new copy";
}

TEST_F(ColorPickerTest, SolidFillShowsThePlainAreaAndPlainReadsPickerTwo)
{
    picker.SetColors(Gradient(Rgb(1, 2, 3), Rgb(4, 5, 6), 255, 255, 0));
    picker.SetColors(Solid(Rgb(40, 50, 60)));
    EXPECT_EQ(picker.ColorArea(), 0);
    EXPECT_TRUE(Shown(picker.Frame(2)));
    EXPECT_FALSE(Shown(picker.Frame(0)));
    EXPECT_TRUE(Shown(picker.PlainImage()));

    // Pickers 0 and 1 hold other colours; the plain area gives picker 2's.
    picker.RedBox(0)->setText("99");
    picker.RedBox(2)->setText("41");
    const auto back = picker.Colors();
    EXPECT_TRUE(back->IsSolid());
    EXPECT_EQ(back->Color1(), Rgb(41, 50, 60));
}

TEST_F(ColorPickerTest, SystemColourLoadsAsItsCurrentRgb)
{
    const platform::OleColor buttonFace = 0x8000000F;
    picker.SetColors(Solid(buttonFace));
    EXPECT_EQ(picker.State(2).Color, TranslateColor(buttonFace));
    EXPECT_EQ(picker.RedBox(2)->text(), QString::number(Red(TranslateColor(buttonFace))));
}

TEST_F(ColorPickerTest, PickFollowsTheBrightness)
{
    picker.SetColorArea(1);
    Press(picker.TintSquare(0), QPointF(0, 0));
    const platform::OleColor mid = picker.State(0).Color;
    EXPECT_GT(Red(mid), 220) << "the top-left at mid brightness is a strong red";
    EXPECT_LT(Green(mid), 40);
    EXPECT_LT(Blue(mid), 40);
    EXPECT_EQ(picker.RedBox(0)->text(), QString::number(Red(mid)));
    EXPECT_EQ(picker.TintSquare(0)->MarkerPos(), QPointF(-5, -5));

    // The brightness marker dragged past the bottom: white; past the top:
    // black. The tint point stays where it was picked.
    Drag(picker.BrightnessBar(0), QPointF(10, 400));
    EXPECT_EQ(picker.State(0).Color, Rgb(255, 255, 255));
    EXPECT_EQ(picker.BrightnessBar(0)->MarkerPos().y(), 122);
    Drag(picker.BrightnessBar(0), QPointF(10, -50));
    EXPECT_EQ(picker.State(0).Color, Rgb(0, 0, 0));
    EXPECT_EQ(picker.BrightnessBar(0)->MarkerPos().y(), -1);
    EXPECT_EQ(picker.RedBox(0)->text(), "0");
}

TEST_F(ColorPickerTest, BottomRowOfTheSquareIsNearGrey)
{
    Press(picker.TintSquare(2), QPointF(60, 122));
    const platform::OleColor c = picker.State(2).Color;
    EXPECT_NEAR(Red(c), 128, 6);
    EXPECT_NEAR(Green(c), 128, 6);
    EXPECT_NEAR(Blue(c), 128, 6);
}

TEST_F(ColorPickerTest, PickOutsideTheSquareChangesNothing)
{
    const platform::OleColor before = picker.State(2).Color;
    const QPointF marker = picker.TintSquare(2)->MarkerPos();
    Press(picker.TintSquare(2), QPointF(123, 40));
    Drag(picker.TintSquare(2), QPointF(-1, 40));
    EXPECT_EQ(picker.State(2).Color, before);
    EXPECT_EQ(picker.TintSquare(2)->MarkerPos(), marker);
}

TEST_F(ColorPickerTest, OpacityBarSetsTheOpacityWithinTheBar)
{
    picker.SetColorArea(1);
    Press(picker.OpacityBar(0), QPointF(5, 60));
    EXPECT_EQ(picker.State(0).Alpha, 129); // (60 + 2) * 255 / 123 rounded
    EXPECT_EQ(picker.OpacityBox(0)->text(), "129");
    EXPECT_EQ(picker.OpacityBar(0)->MarkerPos().y(), 62); // 129 * 123 / 255 rounded
    Drag(picker.OpacityBar(0), QPointF(5, -30));
    Drag(picker.OpacityBar(0), QPointF(5, 200));
    EXPECT_EQ(picker.State(0).Alpha, 129) << "beyond the bar nothing changes";
}

TEST_F(ColorPickerTest, ChannelBoxesApplyAtOnceAndCorrectOnLeaving)
{
    picker.SetColorArea(1);
    Press(picker.TintSquare(0), QPointF(40, 40));
    changeCount = 0;
    picker.GreenBox(0)->setText("12");
    EXPECT_EQ(Green(picker.State(0).Color), 12);
    EXPECT_EQ(changeCount, 2) << "the result and the picker each report once";

    const int red = Red(picker.State(0).Color);
    picker.RedBox(0)->setText("300");
    EXPECT_EQ(Red(picker.State(0).Color), red) << "an out-of-range text is not applied";
    Leave(picker.RedBox(0));
    EXPECT_EQ(picker.RedBox(0)->text(), "0");
    EXPECT_EQ(Red(picker.State(0).Color), 0);

    picker.BlueBox(0)->setText("");
    Leave(picker.BlueBox(0));
    EXPECT_EQ(picker.BlueBox(0)->text(), "0");

    picker.OpacityBox(0)->setText("");
    Leave(picker.OpacityBox(0));
    EXPECT_EQ(picker.OpacityBox(0)->text(), "255");
}

TEST_F(ColorPickerTest, TypingMovesTheTintMarkerOutOfTheSquare)
{
    Press(picker.TintSquare(2), QPointF(50, 50));
    picker.RedBox(2)->clear();
    EXPECT_EQ(picker.TintSquare(2)->MarkerPos(), QPointF(45, 45)) << "only typing moves it";
    QTest::keyClicks(picker.RedBox(2), "7");
    EXPECT_EQ(Red(picker.State(2).Color), 7);
    EXPECT_EQ(picker.TintSquare(2)->MarkerPos(), QPointF(-10, -10));
    const platform::OleColor typed = picker.State(2).Color;
    // A brightness drag samples the square again at the old tint point.
    Drag(picker.BrightnessBar(2), QPointF(5, 30));
    EXPECT_NE(picker.State(2).Color, typed);
    EXPECT_EQ(picker.TintSquare(2)->MarkerPos(), QPointF(45, 45));
}

TEST_F(ColorPickerTest, AngleBoxAndSliderFollowEachOther)
{
    picker.SetColorArea(1);
    picker.AngleBox()->setText("400");
    EXPECT_EQ(picker.AngleBox()->text(), "0");
    EXPECT_EQ(picker.AngleSlider()->value(), 0);
    picker.AngleBox()->setText("359");
    EXPECT_EQ(picker.AngleSlider()->value(), 359);
    picker.AngleSlider()->setValue(90);
    EXPECT_EQ(picker.AngleBox()->text(), "90");
    picker.AngleBox()->setText("");
    Leave(picker.AngleBox());
    EXPECT_EQ(picker.AngleBox()->text(), "0");
    EXPECT_EQ(picker.AngleSlider()->pageStep(), 32);
}

TEST_F(ColorPickerTest, CopyButtonMakesTheOtherPickerEqual)
{
    picker.SetColorArea(1);
    Press(picker.TintSquare(0), QPointF(70, 20));
    Drag(picker.BrightnessBar(0), QPointF(5, 40));
    picker.OpacityBox(0)->setText("255");
    picker.CopyButton(0)->click();

    EXPECT_EQ(picker.State(1).Color, picker.State(0).Color);
    EXPECT_EQ(picker.State(1).Alpha, picker.State(0).Alpha);
    EXPECT_EQ(picker.TintSquare(1)->MarkerPos(), picker.TintSquare(0)->MarkerPos());
    EXPECT_EQ(picker.BrightnessBar(1)->MarkerPos(), picker.BrightnessBar(0)->MarkerPos());
    EXPECT_EQ(picker.OpacityBar(1)->MarkerPos(), picker.OpacityBar(0)->MarkerPos());
    const QImage result = picker.ResultImage()->Picture();
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(result.pixel(0, 0), result.pixel(result.width() - 1, result.height() - 1)) << "one flat colour";

    Press(picker.TintSquare(1), QPointF(10, 100));
    picker.CopyButton(1)->click();
    EXPECT_EQ(picker.State(0).Color, picker.State(1).Color);
}

TEST_F(ColorPickerTest, SettingsTextMovesToAnotherPicker)
{
    picker.SetColorArea(1);
    Press(picker.TintSquare(0), QPointF(33, 44));
    Drag(picker.BrightnessBar(0), QPointF(5, 80));
    Press(picker.OpacityBar(1), QPointF(5, 90));
    Press(picker.TintSquare(1), QPointF(100, 10));
    picker.AngleBox()->setText("123");
    Press(picker.TintSquare(2), QPointF(5, 60));
    const QString text = picker.GetCpsSettings();

    ColorPicker other;
    ASSERT_TRUE(other.SetCpsSettings(text));
    EXPECT_EQ(other.GetCpsSettings(), text);
    EXPECT_EQ(other.ColorArea(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(other.State(i).Color, picker.State(i).Color) << i;
        EXPECT_EQ(other.TintSquare(i)->MarkerPos(), picker.TintSquare(i)->MarkerPos()) << i;
        EXPECT_EQ(other.BrightnessBar(i)->MarkerPos(), picker.BrightnessBar(i)->MarkerPos()) << i;
    }
    EXPECT_EQ(other.State(1).Alpha, picker.State(1).Alpha);
    EXPECT_EQ(other.AngleBox()->text(), "123");
    const auto a = picker.Colors();
    const auto b = other.Colors();
    EXPECT_EQ(a->Color1(), b->Color1());
    EXPECT_EQ(a->Color2(), b->Color2());
    EXPECT_EQ(a->Blend2(), b->Blend2());
    EXPECT_FLOAT_EQ(a->Angle(), b->Angle());

    // Applying the text again moves nothing (no creeping markers).
    ASSERT_TRUE(other.SetCpsSettings(other.GetCpsSettings()));
    EXPECT_EQ(other.GetCpsSettings(), text);
}

TEST_F(ColorPickerTest, SettingsOfASingleColourKeepTheBoxColour)
{
    ASSERT_TRUE(picker.SetCpsSettings(CpsSettingsFromColor(Rgb(12, 34, 56))));
    EXPECT_EQ(picker.ColorArea(), 0);
    EXPECT_EQ(picker.State(2).Color, Rgb(12, 34, 56)) << "a tint marker outside the square keeps the boxes' colour";
    EXPECT_EQ(picker.Colors()->Color1(), Rgb(12, 34, 56));
}

TEST_F(ColorPickerTest, SettingsTextHoldsPointsUnderAGermanLocale)
{
    // Every colour from its square, so that another picker finds the same.
    for (int i = 0; i < 3; ++i)
        Press(picker.TintSquare(i), QPointF(20 + 30 * i, 50));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = picker.GetCpsSettings();
    QLocale::setDefault(previous);
    EXPECT_TRUE(text.contains("60.5")) << text.toStdString(); // the start brightness marker
    EXPECT_FALSE(text.contains(','));

    // A text written with commas elsewhere reads the same.
    QString withCommas = text;
    withCommas.replace('.', ',');
    ColorPicker other;
    ASSERT_TRUE(other.SetCpsSettings(withCommas));
    EXPECT_EQ(other.GetCpsSettings(), text);
}

TEST_F(ColorPickerTest, BadSettingsTextsChangeNothing)
{
    picker.SetColorArea(1);
    Press(picker.TintSquare(0), QPointF(20, 20));
    const QString before = picker.GetCpsSettings();
    const QStringList good = before.split('\n');
    auto with = [&](int field, const QString &value) {
        QStringList f = good;
        f[field] = value;
        return f.join('\n');
    };
    const QString cases[] = {
        good.mid(0, 24).join('\n'),
        (good + QStringList{"0"}).join('\n'),
        before + "\n",
        good.join(','),
        with(5, "red"),
        with(5, ""),
        with(1, "nan"),
        with(2, "1e999"),
        with(3, "inf"),
        with(1, "100000"),
        with(2, "-11"),
        with(21, "-1e30"),
        with(8, "300"),
        with(16, "-1"),
        with(6, "255.6"),
        with(17, "360"),
        with(18, "361"),
        with(18, "-0.5"),
        with(0, "3e9"),
        with(4, "1.5.5"),
        with(5, QString(5000, '1')),
        QString(),
    };
    for (const QString &text : cases) {
        changeCount = 0;
        EXPECT_FALSE(picker.SetCpsSettings(text)) << text.toStdString();
        EXPECT_EQ(picker.GetCpsSettings(), before) << text.toStdString();
        EXPECT_EQ(changeCount, 0);
    }
}

TEST_F(ColorPickerTest, OlderMarkerRecordsPlaceTheMarkers)
{
    ASSERT_TRUE(picker.ApplyMarkerTag("0\n300\n300\n600"));
    EXPECT_EQ(picker.TintSquare(2)->MarkerPos(), QPointF(30, 30));
    EXPECT_EQ(picker.BrightnessBar(2)->MarkerPos().y(), 60);
    EXPECT_EQ(picker.TintSquare(0)->MarkerPos(), QPointF(30, 30));
    EXPECT_EQ(picker.State(2).TintX, 35);

    const QString settings = picker.GetCpsSettings();
    for (const char *bad : {"0\n300\n300\n600\n1", "1\n300\n300\n600", "", "x\n1\n2\n3", "0\n300\n300\n99999",
                            "0\n-500\n300\n600"}) {
        EXPECT_FALSE(picker.ApplyMarkerTag(bad)) << bad;
        EXPECT_EQ(picker.GetCpsSettings(), settings) << bad;
    }

    ASSERT_TRUE(picker.ApplyMarkerTag("1\n100\n200\n300\n400\n500\n600\n700\n800"));
    EXPECT_EQ(picker.TintSquare(0)->MarkerPos(), QPointF(10, 20));
    EXPECT_EQ(picker.BrightnessBar(0)->MarkerPos().y(), 30);
    EXPECT_EQ(picker.TintSquare(1)->MarkerPos(), QPointF(50, 60));
    EXPECT_EQ(picker.BrightnessBar(1)->MarkerPos().y(), 70);
}

TEST_F(ColorPickerTest, FillWithAnOlderRecordInItsTagRestoresTheMarkers)
{
    auto fill = Solid(Rgb(1, 2, 3));
    fill->SetTag(QStringLiteral("0\n300\n300\n600"));
    picker.SetColors(fill);
    EXPECT_EQ(picker.TintSquare(2)->MarkerPos(), QPointF(30, 30));
    EXPECT_EQ(picker.BrightnessBar(2)->MarkerPos().y(), 60);
}

TEST_F(ColorPickerTest, ClipboardKeysNeedCtrlAlone)
{
    std::vector<int32_t> seen;
    auto c = picker.ClipboardKeyDown.Connect([&](int32_t &type) { seen.push_back(type); });
    QWidget *box = picker.RedBox(2);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_C);
    EXPECT_TRUE(seen.empty());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(picker.AngleSlider(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(picker.AreaButton(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));

    // Ctrl+D in a box asks for the default and edits nothing.
    picker.RedBox(2)->setText("42");
    picker.RedBox(2)->setCursorPosition(0);
    QTest::keyClick(picker.RedBox(2), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(picker.RedBox(2)->text(), "42");
    EXPECT_EQ(seen.back(), 3);
}

TEST_F(ColorPickerTest, AreaButtonSwitchesAndReports)
{
    picker.AreaButton()->click();
    EXPECT_EQ(picker.ColorArea(), 1);
    EXPECT_GE(changeCount, 1);
    picker.AreaButton()->click();
    EXPECT_EQ(picker.ColorArea(), 0);
}

TEST_F(ColorPickerTest, AreaTwoShowsAndGivesTheGradient)
{
    picker.SetColors(Gradient(Rgb(9, 9, 9), Rgb(200, 0, 0), 255, 100, 0));
    picker.SetColorArea(2);
    EXPECT_TRUE(Shown(picker.Frame(0)));
    EXPECT_EQ(picker.AreaButton()->text(), GetText(110022));
    EXPECT_FALSE(picker.Colors()->IsSolid()) << "what is shown is what is read";
}

TEST_F(ColorPickerTest, VisibleColorsAndNoComplex)
{
    picker.SetVisibleColors(false);
    EXPECT_FALSE(Shown(picker.Frame(2)));
    EXPECT_FALSE(Shown(picker.AreaButton()));
    picker.SetColorArea(1);
    EXPECT_TRUE(Shown(picker.Frame(0))) << "the area step does not look at VisibleColors";

    picker.SetVisibleColors(true);
    picker.SetNoComplex(true);
    EXPECT_EQ(picker.ColorArea(), 0);
    EXPECT_FALSE(Shown(picker.AreaButton()));
    EXPECT_TRUE(Shown(picker.Frame(2)));
    picker.SetColorArea(1);
    EXPECT_TRUE(Shown(picker.Frame(1)));
}

TEST_F(ColorPickerTest, DisabledPickerIgnoresFillsAndClicks)
{
    int clicks = 0;
    auto c = picker.SampleClick.Connect([&] { ++clicks; });
    Press(picker.PlainImage(), QPointF(10, 10));
    EXPECT_EQ(clicks, 1);

    Drag(picker.BrightnessBar(2), QPointF(5, 20));
    const QImage darker = picker.TintSquare(2)->Picture();
    picker.SetEnabledColors(false);
    EXPECT_FALSE(picker.TintSquare(2)->Active()) << "shows neither picture nor marker";
    EXPECT_TRUE(picker.PlainImage()->Picture().isNull());
    EXPECT_TRUE(picker.Swatch(0)->Picture().isNull());
    EXPECT_FALSE(picker.RedBox(2)->isEnabled());
    EXPECT_FALSE(picker.AngleBox()->isEnabled());
    EXPECT_TRUE(picker.AngleSlider()->isEnabled());
    const QString before = picker.GetCpsSettings();
    picker.SetColors(Solid(Rgb(1, 1, 1)));
    EXPECT_EQ(picker.GetCpsSettings(), before);
    Press(picker.PlainImage(), QPointF(10, 10));
    EXPECT_EQ(clicks, 1);

    picker.SetEnabledColors(true);
    EXPECT_TRUE(picker.TintSquare(2)->Active());
    EXPECT_EQ(picker.TintSquare(2)->Picture(), darker) << "the square at the brightness it had";
    EXPECT_FALSE(picker.PlainImage()->Picture().isNull());
    EXPECT_FALSE(picker.Swatch(1)->Picture().isNull());
    picker.SetCanMouseClick(false);
    Press(picker.PlainImage(), QPointF(10, 10));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ColorPickerTest, SwatchAndSamplesShowTheColours)
{
    picker.SetColors(Gradient(Rgb(255, 0, 0), Rgb(0, 0, 255), 255, 255, 0));
    const QImage swatch = picker.Swatch(0)->Picture();
    ASSERT_EQ(swatch.size(), picker.Swatch(0)->InnerSize());
    EXPECT_EQ(swatch.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    const QImage result = picker.ResultImage()->Picture();
    EXPECT_GT(qRed(result.pixel(1, 30)), 200) << "red on the left at angle 0";
    EXPECT_GT(qBlue(result.pixel(result.width() - 2, 30)), 200);
}

TEST_F(ColorPickerTest, FontReachesTheParts)
{
    QFont big = picker.Font();
    big.setPointSize(big.pointSize() + 5);
    picker.SetFont(big);
    EXPECT_EQ(picker.RedBox(1)->font().pointSize(), big.pointSize());
    EXPECT_EQ(picker.AreaButton()->font().pointSize(), big.pointSize());
    EXPECT_EQ(picker.TintSquare(0)->size(), QSize(123, 123));
}

TEST_F(ColorPickerTest, ResizeIsReportedAndPlainFrameIsMeasuredInTwips)
{
    int resized = 0;
    auto c = picker.Resize.Connect([&] { ++resized; });
    picker.show();
    picker.resize(600, 420);
    QApplication::processEvents();
    EXPECT_GE(resized, 1);
    EXPECT_EQ(picker.SingleFrameLeft(), picker.Frame(2)->x() * 15);
    EXPECT_EQ(picker.SingleFrameWidth(), picker.Frame(2)->width() * 15);
    EXPECT_EQ(picker.TintSquare(2)->size(), QSize(123, 123)) << "the squares keep their size";
}

} // namespace KV_UNITY_ID
