#include "app/shell/Monitors.h"
#include "app/support/ChildOnScreens.h"
#include "app/support/ComErrorCatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::ComErrorOf;

namespace {

// Two screens for the offscreen platform: "Primary" (added first, so the
// primary one) and "Side" to its left.
const char kTwoScreens[] = R"({
  "screens": [
    {"name": "Primary", "x": 0, "y": 0, "width": 1920, "height": 1080},
    {"name": "Side", "x": -1280, "y": 56, "width": 1280, "height": 1024}
  ]
})";

bool OnTwoScreens()
{
    return QGuiApplication::screens().size() == 2;
}


} // namespace

TEST(Monitors, OneScreen)
{
    if (OnTwoScreens())
        GTEST_SKIP() << "runs on the standard single screen";
    Monitors monitors;
    EXPECT_EQ(monitors.MonitorCount(), 1);
    EXPECT_EQ(monitors.DisplayMonitorCount(), 1);
    EXPECT_TRUE(monitors.Item(1)->IsPrimary());
    EXPECT_EQ(monitors.Item(1), monitors.Item(1)); // the same object at each call
    EXPECT_EQ(monitors.AllMonitorsSame(), 1);
    EXPECT_EQ(ComErrorOf([&] { monitors.Item(0); }).Number(), 9);
    EXPECT_EQ(ComErrorOf([&] { monitors.Item(2); }).Number(), 9);
}

// Runs the tests below in a child process started on two screens.
TEST(Monitors, TwoScreensInAChildProcess)
{
    if (OnTwoScreens())
        GTEST_SKIP() << "this is the child";
    QuillmarkTest::RunOnScreens(QStringLiteral("MonitorsOnTwoScreens.*"), kTwoScreens, 4);
}

TEST(MonitorsOnTwoScreens, EnumerationAndVirtualScreen)
{
    if (!OnTwoScreens())
        GTEST_SKIP() << "needs the two-screen configuration";
    Monitors monitors;
    ASSERT_EQ(monitors.MonitorCount(), 2);
    EXPECT_EQ(monitors.DisplayMonitorCount(), 2);
    const auto primary = monitors.Item(1);
    const auto side = monitors.Item(2);
    EXPECT_EQ(primary->Name(), "Primary");
    EXPECT_TRUE(primary->IsPrimary());
    EXPECT_EQ(side->Name(), "Side");
    EXPECT_FALSE(side->IsPrimary());
    EXPECT_EQ(side->Left(), -1280);
    EXPECT_EQ(side->Top(), 56);
    EXPECT_EQ(side->Width(), 1280);
    EXPECT_EQ(side->Height(), 1024);
    EXPECT_EQ(side->WorkWidth(), 1280);
    EXPECT_EQ(monitors.VirtualScreenLeft(), -1280);
    EXPECT_EQ(monitors.VirtualScreenTop(), 0);
    EXPECT_EQ(monitors.VirtualScreenWidth(), 3200);
    EXPECT_EQ(monitors.VirtualScreenHeight(), 1080);

    // Snapshots keep their values over a refresh.
    monitors.Refresh();
    EXPECT_EQ(monitors.MonitorCount(), 2);
    EXPECT_NE(monitors.Item(2), side);
    EXPECT_EQ(side->Name(), "Side");
}

TEST(MonitorsOnTwoScreens, LookupByPoint)
{
    if (!OnTwoScreens())
        GTEST_SKIP() << "needs the two-screen configuration";
    Monitors monitors;
    struct Case {
        int x, y;
        const char *monitor; // nullptr: none
    };
    const std::vector<Case> cases = {
        {10, 10, "Primary"}, {-1, 100, "Side"}, {-1280, 56, "Side"}, {-1, 10, nullptr},
        {1920, 0, nullptr},  {0, 1079, "Primary"}, {-5000, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto found = monitors.MonitorForPoint(c.x, c.y);
        if (c.monitor) {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->Name(), c.monitor);
        } else {
            EXPECT_FALSE(found);
        }
    }
}

TEST(MonitorsOnTwoScreens, LookupByWindowTakesTheLargestOverlap)
{
    if (!OnTwoScreens())
        GTEST_SKIP() << "needs the two-screen configuration";
    Monitors monitors;
    QWidget window;
    struct Case {
        QRect geometry;
        const char *monitor;
    };
    const std::vector<Case> cases = {
        {{100, 100, 400, 300}, "Primary"},
        {{-300, 100, 400, 300}, "Side"},    // 300 px on Side, 100 on Primary
        {{-100, 100, 400, 300}, "Primary"}, // 100 px on Side, 300 on Primary
        {{5000, 5000, 400, 300}, nullptr},  // off every screen
        {{-1000, -900, 200, 200}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.monitor ? c.monitor : "none");
        window.setGeometry(c.geometry);
        const auto found = monitors.MonitorForWindow(&window);
        if (c.monitor) {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->Name(), c.monitor);
        } else {
            EXPECT_FALSE(found);
        }
    }
    EXPECT_FALSE(monitors.MonitorForWindow(nullptr));
}

TEST(MonitorsOnTwoScreens, MoveFormToMonitor)
{
    if (!OnTwoScreens())
        GTEST_SKIP() << "needs the two-screen configuration";
    Monitors monitors;
    QWidget window;
    window.setGeometry(200, 150, 400, 300);
    const auto primary = monitors.Item(1);
    const auto side = monitors.Item(2);

    MoveFormToMonitor(primary.get(), monitors.MonitorForWindow(&window).get(), &window);
    EXPECT_EQ(window.pos(), QPoint(200, 150)); // already there: left where it is
    MoveFormToMonitor(side.get(), nullptr, &window);
    EXPECT_EQ(window.pos(), QPoint(200, 150));

    MoveFormToMonitor(side.get(), monitors.MonitorForWindow(&window).get(), &window);
    EXPECT_EQ(window.pos(), QPoint(-1280, 56));
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_EQ(monitors.MonitorForWindow(&window)->Name(), "Side");
}

} // namespace KV_UNITY_ID
