#include "engine/model/Geometrics.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace KV_UNITY_ID {

using kvLabelPrinter5::Geometrics;

namespace {

int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

// Records every Change with its BySelection argument.
struct ChangeLog {
    explicit ChangeLog(Geometrics &g)
        : connection(g.Change.Connect([this](bool bySelection) { events.push_back(bySelection); }))
    {
    }
    std::vector<bool> events;
    platform::Connection connection;
};

struct Box {
    float l, t, w, h;
};

Box SelectionOf(const Geometrics &g)
{
    return {g.SelectionL(), g.SelectionT(), g.SelectionW(), g.SelectionH()};
}

Box PhysicalOf(const Geometrics &g)
{
    return {g.PhysicalL(), g.PhysicalT(), g.PhysicalW(), g.PhysicalH()};
}

void ExpectBox(const Box &actual, const Box &expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.l, expected.l, tolerance);
    EXPECT_NEAR(actual.t, expected.t, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
    EXPECT_NEAR(actual.h, expected.h, tolerance);
}

} // namespace

TEST(Geometrics, NewObjectIsAllZero)
{
    auto g = Geometrics::Create();
    ExpectBox(PhysicalOf(*g), {0, 0, 0, 0}, 0);
    ExpectBox(SelectionOf(*g), {0, 0, 0, 0}, 0);
    EXPECT_EQ(g->Rotation(), 0.0f);
    EXPECT_EQ(g->LastSelectL(), 0.0f);
    EXPECT_EQ(g->LastSelectH(), 0.0f);
    EXPECT_FALSE(g->Tag().isValid());
}

// Selection boxes of the worked examples: exact at 0 and 180, rounded to
// whole millimetres (halves to even) and centred at any other rotation.
TEST(Geometrics, SelectionBoxFollowsPhysicalBoxAndRotation)
{
    struct Case {
        Box physical;
        float rotation;
        Box selection;
    } cases[] = {
        {{5, 7, 10, 20}, 0, {5, 7, 10, 20}},
        {{5, 7, 10, 20}, 180, {5, 7, 10, 20}},
        {{5, 7, 10.5f, 20.3f}, 0, {5, 7, 10.5f, 20.3f}},
        {{5, 7, 10, 20}, 90, {0, 12, 20, 10}},
        {{5, 7, 10, 20}, 270, {0, 12, 20, 10}},
        // 20.3 -> 20, 10.5 -> 10 (half to even)
        {{0, 0, 10.5f, 20.3f}, 90, {-4.75f, 5.15f, 20, 10}},
        // 10.4 * (cos 45 + sin 45) = 14.7 -> 15
        {{0, 0, 10.4f, 10.4f}, 45, {-2.3f, -2.3f, 15, 15}},
        // 20 x 10 at 30: 22.32 -> 22, 18.66 -> 19
        {{0, 0, 20, 10}, 30, {-1, -4.5f, 22, 19}},
        // odd quarter: 120 behaves as 30 with the extents swapped
        {{0, 0, 20, 10}, 120, {0.5f, -6, 19, 22}},
        {{0, 0, 20, 10}, 210, {-1, -4.5f, 22, 19}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " box " << c.physical.w << "x" << c.physical.h);
        auto g = Geometrics::Create();
        g->SetRotation(c.rotation);
        g->PhysicalMove(c.physical.l, c.physical.t, c.physical.w, c.physical.h);
        ExpectBox(SelectionOf(*g), c.selection);
        // Whatever the order: rotation after the box gives the same result.
        auto h = Geometrics::Create();
        h->PhysicalMove(c.physical.l, c.physical.t, c.physical.w, c.physical.h);
        h->SetRotation(c.rotation);
        ExpectBox(SelectionOf(*h), c.selection);
    }
}

TEST(Geometrics, PhysicalSettersAlwaysRaiseChangeRotationOnlyOnChange)
{
    auto g = Geometrics::Create();
    g->PhysicalMove(1, 2, 3, 4);
    ChangeLog log(*g);
    g->SetPhysicalL(1);
    g->SetPhysicalT(2);
    g->SetPhysicalW(3);
    g->SetPhysicalH(4);
    EXPECT_EQ(log.events, (std::vector<bool>{false, false, false, false}));

    log.events.clear();
    g->SetRotation(0);
    EXPECT_TRUE(log.events.empty());
    g->SetRotation(-30);
    EXPECT_EQ(g->Rotation(), 30.0f);
    g->SetRotation(30);
    EXPECT_EQ(log.events, (std::vector<bool>{false}));
}

TEST(Geometrics, HandlerSeesTheNewState)
{
    auto g = Geometrics::Create();
    g->PhysicalMove(0, 0, 10, 20);
    float seenSelectionW = -1;
    auto c = g->Change.Connect([&](bool) { seenSelectionW = g->SelectionW(); });
    g->SetRotation(90);
    EXPECT_EQ(seenSelectionW, 20.0f);
}

TEST(Geometrics, RefusedValuesRaise380AndChangeNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *what;
        std::function<void(Geometrics &)> call;
    } cases[] = {
        {"PhysicalW -0.1", [](Geometrics &g) { g.SetPhysicalW(-0.1f); }},
        {"PhysicalH -1", [](Geometrics &g) { g.SetPhysicalH(-1); }},
        {"PhysicalW NaN", [nan](Geometrics &g) { g.SetPhysicalW(nan); }},
        {"Rotation 360", [](Geometrics &g) { g.SetRotation(360); }},
        {"Rotation -360", [](Geometrics &g) { g.SetRotation(-360); }},
        {"Rotation NaN", [nan](Geometrics &g) { g.SetRotation(nan); }},
        {"SelectionW -0.5", [](Geometrics &g) { g.SetSelectionW(-0.5f); }},
        {"SelectionH -1", [](Geometrics &g) { g.SetSelectionH(-1); }},
        {"SelectionMove W -2", [](Geometrics &g) { g.SelectionMove(50, 50, -2, 5); }},
        {"SelectionMove H -2", [](Geometrics &g) { g.SelectionMove(50, 50, 5, -2); }},
        {"SelectionMove H NaN", [nan](Geometrics &g) { g.SelectionMove(50, 50, 5, nan); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto g = Geometrics::Create();
        g->PhysicalMove(1, 2, 10, 20);
        g->SetRotation(30);
        const Box physical = PhysicalOf(*g);
        const Box selection = SelectionOf(*g);
        ChangeLog log(*g);
        EXPECT_EQ(ErrorOf([&] { c.call(*g); }), 380);
        ExpectBox(PhysicalOf(*g), physical, 0);
        ExpectBox(SelectionOf(*g), selection, 0);
        EXPECT_EQ(g->Rotation(), 30.0f);
        EXPECT_TRUE(log.events.empty());
    }
}

TEST(Geometrics, RotationAcceptsValuesBelow360)
{
    auto g = Geometrics::Create();
    g->SetRotation(359.9f);
    EXPECT_FLOAT_EQ(g->Rotation(), 359.9f);
    g->SetRotation(-359.9f);
    EXPECT_FLOAT_EQ(g->Rotation(), 359.9f);
}

TEST(Geometrics, PhysicalMoveKeepsTheSizeForNegativeSizes)
{
    auto g = Geometrics::Create();
    g->PhysicalMove(0, 0, 10, 20);
    ChangeLog log(*g);
    g->PhysicalMove(3, 4);
    ExpectBox(PhysicalOf(*g), {3, 4, 10, 20}, 0);
    g->PhysicalMove(5, 6, -2, -2);
    ExpectBox(PhysicalOf(*g), {5, 6, 10, 20}, 0);
    g->PhysicalMove(7, 8, 0, -1);
    ExpectBox(PhysicalOf(*g), {7, 8, 0, 20}, 0);
    EXPECT_EQ(log.events, (std::vector<bool>{false, false, false}));
}

TEST(Geometrics, MovingTheSelectionBoxMovesThePhysicalBoxAtAnyRotation)
{
    for (float rotation : {0.0f, 30.0f, 45.0f, 90.0f, 180.0f, 300.0f}) {
        SCOPED_TRACE(rotation);
        auto g = Geometrics::Create();
        g->PhysicalMove(10, 20, 10.4f, 7.3f);
        g->SetRotation(rotation);
        const Box physical = PhysicalOf(*g);
        const Box selection = SelectionOf(*g);
        ChangeLog log(*g);
        g->SetSelectionL(selection.l + 3);
        g->SetSelectionT(selection.t - 2);
        ExpectBox(PhysicalOf(*g), {physical.l + 3, physical.t - 2, physical.w, physical.h});
        ExpectBox(SelectionOf(*g), {selection.l + 3, selection.t - 2, selection.w, selection.h});
        EXPECT_EQ(log.events, (std::vector<bool>{true, true}));

        log.events.clear();
        g->SelectionMove(100, 200);
        ExpectBox(SelectionOf(*g), {100, 200, selection.w, selection.h});
        EXPECT_NEAR(g->PhysicalL() - g->SelectionL(), physical.l - selection.l, 1e-4);
        EXPECT_NEAR(g->PhysicalT() - g->SelectionT(), physical.t - selection.t, 1e-4);
        EXPECT_EQ(log.events, (std::vector<bool>{true}));
    }
}

TEST(Geometrics, ResizeThroughSelectionAtZeroAndHalfTurnKeepsTheLeftEdge)
{
    for (float rotation : {0.0f, 180.0f}) {
        auto g = Geometrics::Create();
        g->PhysicalMove(5, 6, 10, 20);
        g->SetRotation(rotation);
        ChangeLog log(*g);
        g->SetSelectionW(30);
        g->SetSelectionH(12.5f);
        ExpectBox(PhysicalOf(*g), {5, 6, 30, 12.5f}, 0);
        ExpectBox(SelectionOf(*g), {5, 6, 30, 12.5f}, 0);
        g->SelectionMove(1, 2, 4, -1);
        ExpectBox(PhysicalOf(*g), {1, 2, 4, 12.5f}, 0);
        ExpectBox(SelectionOf(*g), {1, 2, 4, 12.5f}, 0);
        EXPECT_EQ(log.events, (std::vector<bool>{true, true, true}));
    }
}

// A rotated box resized through its selection box: the requested extent is
// met up to the whole-millimetre rounding, the other extent keeps its value
// where the rotation allows it, the top-left corner stays, and no physical
// extent turns negative.
TEST(Geometrics, ResizeRotatedBoxThroughSelection)
{
    struct Case {
        const char *what;
        float rotation;
        Box physical;
        float wantW, wantH; // -1 keeps
        float expectW, expectH;
    } cases[] = {
        {"30 wider", 30, {0, 0, 20, 10}, 30, -1, 30, 19},
        {"30 narrower", 30, {0, 0, 20, 10}, 18, -1, 18, 19},
        {"30 taller", 30, {0, 0, 20, 10}, -1, 25, 22, 25},
        {"30 both", 30, {0, 0, 20, 10}, 26, 24, 26, 24},
        {"210 both", 210, {0, 0, 20, 10}, 26, 24, 26, 24},
        {"120 wider", 120, {0, 0, 20, 10}, 30, -1, 30, 22},
        {"90 wider", 90, {0, 0, 10, 20}, 30, -1, 30, 10},
        {"90 taller", 90, {0, 0, 10, 20}, -1, 14, 20, 14},
        {"270 both", 270, {0, 0, 10, 20}, 7, 9, 7, 9},
        // At 45 degrees every selection box is a square: the requested
        // extent wins and the other follows it.
        {"45 wider", 45, {0, 0, 10.4f, 10.4f}, 30, -1, 30, 30},
        {"45 lower", 45, {0, 0, 10.4f, 10.4f}, -1, 9, 9, 9},
        // Outside what 30 degrees allows for the kept height: the box keeps
        // its proportions and the width still follows.
        {"30 far narrower", 30, {0, 0, 20, 10}, 5, -1, 5, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int viaMove = 0; viaMove < 2; ++viaMove) {
            SCOPED_TRACE(viaMove ? "SelectionMove" : "SelectionW/SelectionH");
            auto g = Geometrics::Create();
            g->PhysicalMove(c.physical.l, c.physical.t, c.physical.w, c.physical.h);
            g->SetRotation(c.rotation);
            const Box before = SelectionOf(*g);
            ChangeLog log(*g);
            if (viaMove) {
                g->SelectionMove(before.l, before.t, c.wantW, c.wantH);
            } else {
                if (c.wantW >= 0)
                    g->SetSelectionW(c.wantW);
                if (c.wantH >= 0)
                    g->SetSelectionH(c.wantH);
            }
            EXPECT_FLOAT_EQ(g->SelectionW(), c.expectW);
            EXPECT_FLOAT_EQ(g->SelectionH(), c.expectH);
            EXPECT_NEAR(g->SelectionL(), before.l, 1e-4);
            EXPECT_NEAR(g->SelectionT(), before.t, 1e-4);
            EXPECT_GE(g->PhysicalW(), 0.0f);
            EXPECT_GE(g->PhysicalH(), 0.0f);
            EXPECT_EQ(g->Rotation(), c.rotation);
            EXPECT_FALSE(log.events.empty());
            for (bool bySelection : log.events)
                EXPECT_TRUE(bySelection);
        }
    }
}

// Placing an object applies its own selection box again through
// SelectionMove; that must not reshape a rotated box whose extents were
// rounded.
TEST(Geometrics, ReapplyingTheSelectionBoxKeepsThePhysicalBox)
{
    for (float rotation : {30.0f, 45.0f, 90.0f, 135.0f}) {
        SCOPED_TRACE(rotation);
        auto g = Geometrics::Create();
        g->PhysicalMove(3.3f, 4.4f, 10.4f, 7.7f);
        g->SetRotation(rotation);
        const Box physical = PhysicalOf(*g);
        const Box selection = SelectionOf(*g);
        g->SelectionMove(g->SelectionL(), g->SelectionT(), g->SelectionW(), g->SelectionH());
        ExpectBox(PhysicalOf(*g), physical, 0);
        ExpectBox(SelectionOf(*g), selection, 0);
        g->SetSelectionW(g->SelectionW());
        g->SetSelectionH(g->SelectionH());
        ExpectBox(PhysicalOf(*g), physical, 0);
    }
}

// Dragging one edge over a range: the dragged extent always lands on the
// requested whole millimetre, and the other extent holds wherever the
// rotation allows it (at 30 degrees, a 20 x 10 box keeps its selection
// height 19 for widths from 11 to 32; at 45 only squares exist).
TEST(Geometrics, DraggedExtentAlwaysLandsOnTheRequestedMillimetre)
{
    struct Case {
        float rotation;
        int keepFrom, keepTo; // widths for which the height holds
    } cases[] = {{30, 11, 32}, {45, 21, 21}, {90, 1, 60}, {150, 11, 32}, {315, 21, 21}, {10, 3, 60}};
    for (const Case &c : cases) {
        for (int v = 1; v <= 60; ++v) {
            for (float fraction : {0.0f, 0.3f}) {
                SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " width " << v + fraction);
                auto g = Geometrics::Create();
                g->PhysicalMove(0, 0, 20, 10);
                g->SetRotation(c.rotation);
                const float height = g->SelectionH();
                g->SetSelectionW(v + fraction);
                EXPECT_EQ(g->SelectionW(), static_cast<float>(v));
                if (v >= c.keepFrom && v <= c.keepTo) {
                    EXPECT_EQ(g->SelectionH(), height);
                }
                EXPECT_GT(g->PhysicalW(), 0.0f);
                EXPECT_GE(g->PhysicalH(), 0.0f);
            }
        }
    }
}

TEST(Geometrics, FallbackResizeKeepsProportions)
{
    auto g = Geometrics::Create();
    g->PhysicalMove(0, 0, 20, 10);
    g->SetRotation(30);
    g->SetSelectionW(5);
    EXPECT_NEAR(g->PhysicalW() / g->PhysicalH(), 2.0, 1e-4);
}

TEST(Geometrics, EmptyRotatedBoxGrowsAsASquare)
{
    auto g = Geometrics::Create();
    g->SetRotation(45);
    g->SetSelectionW(10);
    EXPECT_FLOAT_EQ(g->SelectionW(), 10);
    EXPECT_FLOAT_EQ(g->SelectionH(), 10);
    EXPECT_NEAR(g->PhysicalW(), g->PhysicalH(), 1e-5);
}

TEST(Geometrics, SelectionMoveWithRotationAndSizesLandsOnTheRequestedCorner)
{
    auto g = Geometrics::Create();
    g->PhysicalMove(0, 0, 20, 10);
    g->SetRotation(30);
    ChangeLog log(*g);
    g->SelectionMove(40, 50, 26, 24);
    ExpectBox(SelectionOf(*g), {40, 50, 26, 24});
    EXPECT_EQ(log.events, (std::vector<bool>{true}));

    // At 45 degrees only squares exist: both extents requested give the
    // square closest to both (least squares).
    auto square = Geometrics::Create();
    square->PhysicalMove(0, 0, 10.4f, 10.4f);
    square->SetRotation(45);
    square->SelectionMove(-3, -4, 30, 20);
    ExpectBox(SelectionOf(*square), {-3, -4, 25, 25});
}

TEST(Geometrics, CopyFromCopiesTheBoxWithoutEvent)
{
    auto source = Geometrics::Create();
    source->PhysicalMove(1, 2, 10, 20);
    source->SetRotation(90);
    auto g = Geometrics::Create();
    g->PhysicalMove(7, 7, 7, 7);
    ChangeLog log(*g);
    g->CopyFrom(nullptr);
    ExpectBox(PhysicalOf(*g), {7, 7, 7, 7}, 0);
    g->CopyFrom(source);
    ExpectBox(PhysicalOf(*g), {1, 2, 10, 20}, 0);
    EXPECT_EQ(g->Rotation(), 90.0f);
    ExpectBox(SelectionOf(*g), SelectionOf(*source), 0);
    EXPECT_TRUE(log.events.empty());
}

TEST(Geometrics, RememberedSelectionOnlyChangesWhenAsked)
{
    auto g = Geometrics::Create();
    g->PhysicalMove(0, 0, 10, 20);
    g->SetRotation(90);
    EXPECT_EQ(g->LastSelectW(), 0.0f);
    ChangeLog log(*g);
    g->RememberSelection();
    EXPECT_EQ(g->LastSelectL(), -5.0f);
    EXPECT_EQ(g->LastSelectT(), 5.0f);
    EXPECT_EQ(g->LastSelectW(), 20.0f);
    EXPECT_EQ(g->LastSelectH(), 10.0f);
    g->SetPhysicalL(100);
    EXPECT_EQ(g->LastSelectL(), -5.0f);
    g->SetLastSelect(-1, -2, -3, -4);
    EXPECT_EQ(g->LastSelectW(), -3.0f);
    EXPECT_EQ(log.events.size(), 1u); // only the PhysicalL change
}

TEST(Geometrics, TagKeepsValuesAndObjectReferencesWithoutEvent)
{
    auto g = Geometrics::Create();
    ChangeLog log(*g);
    g->SetTag(42);
    EXPECT_EQ(g->Tag().toInt(), 42);
    auto object = std::make_shared<int>(7);
    g->SetTag(QVariant::fromValue(object));
    EXPECT_EQ(g->Tag().value<std::shared_ptr<int>>().get(), object.get());
    EXPECT_TRUE(log.events.empty());
}

} // namespace KV_UNITY_ID
