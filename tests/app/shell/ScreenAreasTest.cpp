#include "app/shell/ScreenAreas.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(ScreenAreasTest, KeepOnScreenMovesOnlyFramesThatMeetNoScreen)
{
    const std::vector<QRect> areas = {QRect(0, 0, 1000, 800), QRect(1000, 0, 800, 600)};
    const struct {
        QRect frame;
        QPoint corner;
    } cases[] = {
        {QRect(100, 100, 300, 200), QPoint(100, 100)},   // on the first screen
        {QRect(950, 700, 300, 200), QPoint(950, 700)},   // partly visible: left alone
        {QRect(5000, 100, 300, 200), QPoint(1500, 100)}, // far right: onto the second
        {QRect(1200, 900, 300, 200), QPoint(1200, 400)}, // below the second
        {QRect(-900, -900, 300, 200), QPoint(0, 0)},     // above left of the first
        {QRect(-5000, 50, 1200, 900), QPoint(0, 0)},     // larger than the screen: corner in sight
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeepOnScreen(c.frame, areas), c.corner) << c.frame.x() << "," << c.frame.y();
    EXPECT_EQ(KeepOnScreen(QRect(5000, 5000, 10, 10), {}), QPoint(5000, 5000));
}

} // namespace KV_UNITY_ID
