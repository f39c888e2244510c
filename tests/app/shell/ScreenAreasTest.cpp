#include "app/shell/ScreenAreas.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

// A frame comes back inside the screen it opens on: the one holding its
// centre, else the one it overlaps most, else the nearest; cut to that
// screen where the window may shrink, its title bar in sight where not.
TEST(ScreenAreasTest, AFrameComesBackInsideTheScreenItOpensOn)
{
    // A 1000 x 800 screen with a task bar at the top, and a 960 x 720 one
    // to its right.
    const std::vector<QRect> areas = {QRect(0, 30, 1000, 770), QRect(1000, 0, 960, 720)};
    const struct {
        const char *name;
        QRect frame;
        bool shrink;
        QRect fitted;
    } cases[] = {
        {"inside the first", QRect(100, 100, 300, 200), false, QRect(100, 100, 300, 200)},
        {"inside the second", QRect(1200, 300, 300, 200), false, QRect(1200, 300, 300, 200)},
        {"title bar above the screen", QRect(100, -15, 300, 200), false, QRect(100, 30, 300, 200)},
        {"title bar under the task bar", QRect(100, 10, 300, 200), true, QRect(100, 30, 300, 200)},
        {"over the right edge of the second", QRect(1800, 100, 300, 200), false, QRect(1660, 100, 300, 200)},
        {"across both, mostly the second", QRect(900, 100, 300, 200), false, QRect(1000, 100, 300, 200)},
        {"across both, mostly the first", QRect(800, 100, 300, 200), false, QRect(700, 100, 300, 200)},
        {"below the second", QRect(1200, 900, 300, 200), false, QRect(1200, 520, 300, 200)},
        {"where a third screen was", QRect(5000, 100, 300, 200), false, QRect(1660, 100, 300, 200)},
        {"above left of the first", QRect(-900, -900, 300, 200), false, QRect(0, 30, 300, 200)},
        {"larger than the second, shrinking", QRect(1100, 50, 1280, 850), true, QRect(1000, 0, 960, 720)},
        {"larger than the first, fixed", QRect(-50, 100, 1200, 900), false, QRect(0, 30, 1200, 900)},
        {"exactly the second", QRect(1000, 0, 960, 720), true, QRect(1000, 0, 960, 720)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitFrame(c.frame, areas, c.shrink), c.fitted) << c.name;
    // No screen known: left as it is.
    EXPECT_EQ(FitFrame(QRect(5000, 5000, 10, 10), {}, true), QRect(5000, 5000, 10, 10));
}

TEST(ScreenAreasTest, TheScreenAFrameOpensOn)
{
    const std::vector<QRect> areas = {QRect(0, 0, 1000, 800), QRect(1000, 0, 800, 600)};
    EXPECT_EQ(AreaOfFrame(QRect(990, 10, 40, 10), areas), areas[1]) << "centre on the second";
    EXPECT_EQ(AreaOfFrame(QRect(600, 700, 1000, 200), areas), areas[0]) << "centre on none, most on the first";
    EXPECT_EQ(AreaOfFrame(QRect(1300, 700, 100, 50), areas), areas[1]) << "on none, nearest the second";
    EXPECT_EQ(AreaOfFrame(QRect(1300, 700, 100, 50), {}), QRect());
}

} // namespace KV_UNITY_ID
