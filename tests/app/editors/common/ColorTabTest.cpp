// The shared colour page: its default colour, copy and paste through the
// program's copied colour, the popup request and the clipboard keys.
#include "app/editors/common/ColorTab.h"

#include "app/menus/IColorMenu.h"
#include "app/shell/ColorSettingsText.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/PickerImage.h"
#include "engine/model/ColorPlus.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// A red-to-blue gradient as the picker writes it.
QString GradientSettings()
{
    QStringList parts = CpsSettingsFromColor(0x0000FF).split(QLatin1Char('\n'));
    parts[0] = QStringLiteral("1");
    parts[13] = QStringLiteral("0");
    parts[15] = QStringLiteral("255");
    return parts.join(QLatin1Char('\n'));
}

struct CopiedColorScope {
    QString saved = CopiedColorSettings();
    ~CopiedColorScope() { CopiedColorSettings() = saved; }
};

} // namespace

TEST(ColorTabTest, DefaultSetsThePagesOwnColour)
{
    for (const platform::OleColor color : {platform::OleColor(0xFFFFFF), platform::OleColor(0)}) {
        ColorTab tab(color, true);
        tab.LoadColor(0x00FF00);
        int changes = 0;
        auto c = tab.Changed.Connect([&] { ++changes; });
        tab.Default();
        EXPECT_EQ(changes, 1);
        const auto fill = tab.Fill();
        ASSERT_TRUE(fill);
        EXPECT_TRUE(fill->IsSolid());
        EXPECT_EQ(fill->Color1(), color);
    }
}

TEST(ColorTabTest, CopyAndPasteThroughTheProgramsCopiedColour)
{
    CopiedColorScope scope;
    ColorTab from(0, true);
    ColorTab to(0xFFFFFF, true);
    from.LoadColor(0x123456);
    to.LoadColor(0xFFFFFF);
    int changes = 0;
    auto c1 = from.Changed.Connect([&] { ++changes; });
    auto c2 = to.Changed.Connect([&] { ++changes; });
    from.Copy();
    EXPECT_EQ(changes, 0) << "copying changes nothing";
    EXPECT_FALSE(CopiedColorSettings().isEmpty());
    to.Paste();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(to.Fill()->Color1(), platform::OleColor(0x123456));

    // A gradient pastes into a page that takes gradients only; the other
    // keeps its colour but still counts the paste as an edit.
    CopiedColorSettings() = GradientSettings();
    ColorTab single(0, false);
    single.LoadColor(0x00FF00);
    auto c3 = single.Changed.Connect([&] { ++changes; });
    EXPECT_FALSE(single.AllowFading());
    single.Paste();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(single.Fill()->IsSolid());
    EXPECT_EQ(single.Fill()->Color1(), platform::OleColor(0x00FF00));
    to.Paste();
    EXPECT_FALSE(to.Fill()->IsSolid());

    // Nothing copied: nothing changes, the edit is still counted.
    CopiedColorSettings().clear();
    from.Paste();
    EXPECT_EQ(from.Fill()->Color1(), platform::OleColor(0x123456));
    EXPECT_EQ(changes, 4);
}

TEST(ColorTabTest, LoadingKeepsSettingsOrFallsBackToTheFill)
{
    ColorTab tab(0, true);
    int changes = 0;
    auto c = tab.Changed.Connect([&] { ++changes; });
    auto fill = kvLabelPrinter5::ColorPlus::Create();
    fill->SetSolid(0x0000FF);
    fill->SetTag(GradientSettings());
    tab.LoadFill(fill);
    EXPECT_FALSE(tab.Fill()->IsSolid()) << "the picker's own settings win";
    fill->SetTag(QStringLiteral("not settings"));
    tab.LoadFill(fill);
    EXPECT_TRUE(tab.Fill()->IsSolid());
    EXPECT_EQ(tab.Fill()->Color1(), platform::OleColor(0x0000FF));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(tab.Fill()->Tag().toString().isEmpty()) << "the fill carries the settings text";
}

TEST(ColorTabTest, SampleClickAsksForThePopupAndKeysActAtOnce)
{
    CopiedColorScope scope;
    ColorTab tab(0xFFFFFF, true);
    tab.LoadColor(0x00FF00);
    ClearColorMenuTarget();
    QTest::mouseClick(tab.Picker()->PlainImage(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ColorMenuTarget(), static_cast<IColorMenu *>(&tab));
    EXPECT_TRUE(tab.Popup().Pending());
    EXPECT_EQ(tab.Popup().Number(), 14);

    QTest::keyClick(tab.Picker()->AreaButton(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(CopiedColorSettings(), tab.Picker()->GetCpsSettings());
    QTest::keyClick(tab.Picker()->AreaButton(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(tab.Fill()->Color1(), platform::OleColor(0xFFFFFF));
    QTest::keyClick(tab.Picker()->AreaButton(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(tab.Fill()->Color1(), platform::OleColor(0x00FF00));
    ClearColorMenuTarget();
}

} // namespace KV_UNITY_ID
