// The grip arithmetic: plain, symmetric and keep-aspect rules on edges and
// corners, the minimum size, and the rounding of pixel frames.
#include "app/selection/GripResize.h"

#include "engine/model/Geometrics.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

struct GripCase {
    const char *name;
    GripRect before;
    int16_t flags;
    int32_t grip;
    float dx, dy;
    int32_t result;
    GripRect after; // the rectangle as it must be afterwards
};

constexpr float kTol = 1e-5f;

} // namespace

TEST(GripResize, TableOfRules)
{
    const GripCase cases[] = {
        // Plain edges: a size at or below the minimum is refused whole.
        {"right edge to 0.1 refused", {0, 0, 10, 5}, 0, 2, -9.9f, 0, 0, {0, 0, 10, 5}},
        {"right edge to 0.3", {0, 0, 10, 5}, 0, 2, -9.7f, 0, 1, {0, 0, 0.3f, 5}},
        {"top edge by 0 unchanged", {0, 0, 10, 5}, 0, 0, 0, 0, 0, {0, 0, 10, 5}},
        {"top edge moves the top", {1, 2, 10, 5}, 0, 0, 3, 1.5f, 2, {1, 3.5f, 10, 3.5f}},
        {"left edge moves the left", {1, 2, 10, 5}, 0, 6, 2, 7, 1, {3, 2, 8, 5}},
        {"bottom edge", {1, 2, 10, 5}, 0, 4, 9, 2, 2, {1, 2, 10, 7}},
        // Plain corners: an axis below the minimum keeps its size.
        {"bottom-right, width refused", {0, 0, 10, 5}, 0, 3, -9.9f, 1, 2, {0, 0, 10, 6}},
        {"top-left moves both edges", {5, 5, 10, 5}, 0, 7, 2, 1, 3, {7, 6, 8, 4}},
        {"top-right moves the top only", {5, 5, 10, 5}, 0, 1, 2, 1, 3, {5, 6, 12, 4}},
        {"bottom-left both refused", {5, 5, 10, 5}, 0, 5, 11, -6, 0, {5, 5, 10, 5}},
        // Symmetric: the centre stays.
        {"symmetric right edge", {0, 0, 10, 4}, kGripSymmetric, 2, 1, 0, 1, {-1, 0, 12, 4}},
        {"symmetric top edge", {0, 0, 4, 1}, kGripSymmetric, 0, 0, 0.25f, 2, {0, 0.25f, 4, 0.5f}},
        {"symmetric top edge raised to minimum", {0, 0, 4, 1}, kGripSymmetric, 0, 0, 0.45f, 2, {0, 0.45f, 4, 0.2f}},
        {"symmetric bottom edge refused", {0, 0, 4, 1}, kGripSymmetric, 4, 0, -0.45f, 0, {0, 0, 4, 1}},
        {"symmetric bottom-right corner", {10, 10, 10, 4}, kGripSymmetric, 3, 1, 1, 3, {9, 9, 12, 6}},
        {"symmetric top-left corner", {10, 10, 10, 4}, kGripSymmetric, 7, 1, 1, 3, {11, 11, 8, 2}},
        {"symmetric corner doubled too small", {10, 10, 10, 4}, kGripSymmetric, 3, 1, -1.95f, 0, {10, 10, 10, 4}},
        // Keep aspect: the smaller movement drives.
        {"keep aspect bottom-right", {0, 0, 4, 2}, kGripKeepAspect, 3, 3, 1, 3, {0, 0, 6, 3}},
        {"keep aspect dx drives", {0, 0, 4, 2}, kGripKeepAspect, 3, 1, 3, 3, {0, 0, 5, 2.5f}},
        {"keep aspect top-right", {0, 10, 4, 2}, kGripKeepAspect, 1, 2, -5, 3, {0, 9, 6, 3}},
        {"keep aspect horizontal only", {0, 0, 4, 2}, kGripKeepAspect, 3, 3, 0, 0, {0, 0, 4, 2}},
        {"keep aspect on an edge is plain", {0, 0, 4, 2}, kGripKeepAspect, 2, 3, 1, 1, {0, 0, 7, 2}},
        {"keep aspect and symmetric", {10, 10, 4, 2}, kGripKeepAspect | kGripSymmetric, 3, 2, 5, 3, {8, 9, 8, 4}},
        {"keep aspect of a zero width", {0, 0, 0, 2}, kGripKeepAspect, 3, 1, 1, 0, {0, 0, 0, 2}},
        // Alt in the shift state changes nothing; unknown grips do nothing.
        {"alt is ignored", {0, 0, 10, 5}, 4, 2, 1, 0, 1, {0, 0, 11, 5}},
        {"corner to exactly the minimum", {0, 0, 0.4f, 5}, 0, 3, -0.2f, 0, 1, {0, 0, 0.2f, 5}},
        {"symmetric top-left, width unchanged: left stays", {10, 10, 10, 4}, kGripSymmetric, 7, 0, 1, 2, {10, 11, 10, 2}},
        {"symmetric bottom-left, width unchanged: left stays", {10, 10, 10, 4}, kGripSymmetric, 5, 0, 1, 2, {10, 9, 10, 6}},
        {"symmetric top-right, height unchanged: top stays", {10, 10, 10, 4}, kGripSymmetric, 1, 1, 0, 1, {9, 10, 12, 4}},
        {"grip 8", {0, 0, 10, 5}, 0, 8, 1, 1, 0, {0, 0, 10, 5}},
        {"grip -1", {0, 0, 10, 5}, 0, -1, 1, 1, 0, {0, 0, 10, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GripRect r = c.before;
        EXPECT_EQ(ResizeRectangle(r, c.flags, c.grip, c.dx, c.dy), c.result);
        EXPECT_NEAR(r.left, c.after.left, kTol);
        EXPECT_NEAR(r.top, c.after.top, kTol);
        EXPECT_NEAR(r.width, c.after.width, kTol);
        EXPECT_NEAR(r.height, c.after.height, kTol);
    }
}

TEST(GripResize, OverflowChangesNothing)
{
    GripRect r{0, 0, 3e38f, 1};
    EXPECT_EQ(ResizeRectangle(r, 0, 2, 3e38f, 0), 0);
    EXPECT_EQ(r.width, 3e38f);
}

TEST(GripResize, SelectionBoxWrittenInOneMove)
{
    auto g = kvLabelPrinter5::Geometrics::Create();
    g->SelectionMove(10, 20, 30, 40);
    int changes = 0;
    auto watch = g->Change.Connect([&](bool bySelection) {
        EXPECT_TRUE(bySelection);
        ++changes;
    });
    EXPECT_EQ(ResizeSelectionByGrip(*g, 0, 7, 5, -5), 3);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(g->SelectionL(), 15);
    EXPECT_FLOAT_EQ(g->SelectionT(), 15);
    EXPECT_FLOAT_EQ(g->SelectionW(), 25);
    EXPECT_FLOAT_EQ(g->SelectionH(), 45);
    // Refused: nothing written.
    EXPECT_EQ(ResizeSelectionByGrip(*g, 0, 2, -30, 0), 0);
    EXPECT_EQ(changes, 1);
}

TEST(GripResize, PixelFramesRoundHalvesToEven)
{
    struct Case {
        const char *name;
        QRect before; // left, top, right, bottom
        int32_t grip;
        float dx, dy;
        QRect after;
    } cases[] = {
        {"20.5 to 20", QRect(QPoint(10, 10), QPoint(20, 30)), 2, 0.5f, 0, QRect(QPoint(10, 10), QPoint(20, 30))},
        {"21.5 to 22", QRect(QPoint(10, 10), QPoint(21, 30)), 2, 0.5f, 0, QRect(QPoint(10, 10), QPoint(22, 30))},
        {"top-left by whole pixels", QRect(QPoint(10, 10), QPoint(20, 30)), 7, -3, 4,
         QRect(QPoint(7, 14), QPoint(20, 30))},
        {"refused leaves the frame", QRect(QPoint(10, 10), QPoint(20, 30)), 6, 12, 0,
         QRect(QPoint(10, 10), QPoint(20, 30))},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        QRect r = c.before;
        ResizeRectByGrip(r, 0, c.grip, c.dx, c.dy);
        EXPECT_EQ(r.left(), c.after.left());
        EXPECT_EQ(r.top(), c.after.top());
        EXPECT_EQ(r.right(), c.after.right());
        EXPECT_EQ(r.bottom(), c.after.bottom());
    }
}

} // namespace KV_UNITY_ID
