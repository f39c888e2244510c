#include "app/shell/IconSizes.h"
#include "app/shell/ToolbarIconSizes.h"
#include "app/support/ChildOnScreens.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// The child processes of the screen-size tests run on one named screen.
bool OnConfiguredScreen()
{
    return QGuiApplication::primaryScreen()->name() == QLatin1String("IconSizeScreen");
}

} // namespace

TEST(ToolbarIconPixels, FixedIndexesAndOutOfRange)
{
    QToolBar toolbar;
    const int32_t expected[] = {16, 24, 32, 40, 48};
    for (int32_t index = 0; index < 5; ++index)
        EXPECT_EQ(ToolbarIconPixels(&toolbar, index), expected[index]);
    EXPECT_EQ(ToolbarIconPixels(&toolbar, 6), 0);
    EXPECT_EQ(ToolbarIconPixels(&toolbar, -1), 0);
    EXPECT_EQ(ToolbarIconPixels(nullptr, 5), 0);
}

TEST(ToolbarIconPixels, FittingSizeArithmetic)
{
    struct Case {
        int32_t width, separators, plain, menus, scrollBar, expected;
    } cases[] = {
        {700, 2, 10, 2, 17, 48},  // f = 48.3
        {600, 2, 10, 2, 17, 40},  // f = 40.0
        {1024, 6, 10, 8, 17, 40}, // f = 42.8
        {591, 2, 10, 2, 17, 32},  // f = 39.25
        {310, 0, 10, 0, 17, 24},  // f = 24.0
        {300, 0, 10, 0, 17, 16},  // f = 23.0
        {100, 1, 5, 0, 17, 16},
        {500, 0, 0, 0, 17, 16},   // no buttons: the smallest size
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AutoIconPixels(c.width, c.separators, c.plain, c.menus, c.scrollBar), c.expected)
            << c.width << " px";
    }
    // Halves round to even: f = 47.5 gives 48, f = 46.5 gives 46 (40 px).
    EXPECT_EQ(AutoIconPixels(2 * 47 + 1 + 14, 0, 2, 0, 17), 48);
    EXPECT_EQ(AutoIconPixels(2 * 46 + 1 + 14, 0, 2, 0, 17), 40);
}

TEST(ToolbarIconPixels, FittingSizeOnARealToolbar)
{
    QToolBar toolbar;
    QMenu menu;
    for (int i = 0; i < 10; ++i)
        toolbar.addAction(QStringLiteral("plain %1").arg(i));
    toolbar.addSeparator();
    toolbar.addAction(QStringLiteral("menu"))->setMenu(&menu);
    toolbar.addSeparator();
    toolbar.addAction(QStringLiteral("tagged"))->setProperty("Tag", QStringLiteral("1"));
    const int scrollBar = toolbar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &toolbar);
    for (int width : {700, 600, 520, 420, 300}) {
        toolbar.resize(width, 40);
        ASSERT_EQ(toolbar.width(), width);
        const double f = double(width - 2 * 8 - 10 * 7 - 2 * scrollBar) / 12;
        const int32_t expected = f >= 48 ? 48 : f >= 40 ? 40 : f >= 32 ? 32 : f >= 24 ? 24 : 16;
        EXPECT_EQ(ToolbarIconPixels(&toolbar, kIconSizeAuto), expected) << width;
    }
}

TEST(DefaultIconSize, ByScreenSize)
{
    EXPECT_EQ(DefaultIconSize(false, QSize(800, 600)), 0);
    EXPECT_EQ(DefaultIconSize(true, QSize(800, 600)), 0);
    EXPECT_EQ(DefaultIconSize(false, QSize(1024, 768)), 2);
    EXPECT_EQ(DefaultIconSize(true, QSize(1024, 768)), 1);
    EXPECT_EQ(DefaultIconSize(false, QSize(801, 600)), 2);
    EXPECT_EQ(DefaultIconSize(true, QSize(800, 601)), 1);
    EXPECT_EQ(DefaultIconSize(false, QSize()), 1);
    EXPECT_EQ(DefaultIconSize(true, QSize()), 1);
}

TEST(DefaultIconSize, OnSmallAndLargeScreens)
{
    if (OnConfiguredScreen())
        GTEST_SKIP() << "this is the child";
    QuillmarkTest::RunOnScreens(
        QStringLiteral("DefaultIconSizeOnScreen.*"),
        R"({"screens": [{"name": "IconSizeScreen", "x": 0, "y": 0, "width": 800, "height": 600}]})", 1);
    QuillmarkTest::RunOnScreens(
        QStringLiteral("DefaultIconSizeOnScreen.*"),
        R"({"screens": [{"name": "IconSizeScreen", "x": 0, "y": 0, "width": 1024, "height": 768}]})", 1);
}

TEST(DefaultIconSizeOnScreen, MatchesTheScreen)
{
    if (!OnConfiguredScreen())
        GTEST_SKIP() << "needs the configured screen";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (screen == QSize(800, 600)) {
        EXPECT_EQ(DefaultIconSize(false), 0);
        EXPECT_EQ(DefaultIconSize(true), 0);
    } else if (screen == QSize(1024, 768)) {
        EXPECT_EQ(DefaultIconSize(false), 2);
        EXPECT_EQ(DefaultIconSize(true), 1);
    } else {
        ADD_FAILURE() << "unexpected screen " << screen.width() << " x " << screen.height();
    }
}

} // namespace KV_UNITY_ID
