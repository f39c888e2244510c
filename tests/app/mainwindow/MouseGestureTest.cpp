// Moving, resizing and rotating the selection with the mouse: millimetres at
// the zoom, the Alt axis locks, grips and their anchor, rotation steps, one
// undo step per changing gesture, the frozen preview with its frames, and
// the positions lock.
#include "app/mainwindow/MouseFixture.h"

#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"

#include "app/shell/ColorArithmetic.h"
#include "platform/OleColor.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

class MouseGestureTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        group_ = AddGroup(1);
        box_ = AddBox(group_, 10, 10, 30, 20);
        Redraw();
    }
    // A point inside the box, in millimetres of the box.
    QPoint InBox(double mmX, double mmY) const
    {
        const auto &g = *box_->Geometrics();
        return InLabel(1, 1, g.SelectionL() + mmX, g.SelectionT() + mmY);
    }
    void SelectBox() { Click(InBox(15, 10)); }

    // Millimetres of a pointer movement in whole pixels at the zoom.
    double Mm(int pixels) const { return pixels * 15 * 25.4 / 1440 * 100 / c_->Zoom(); }

    std::shared_ptr<LabelGroup> group_;
    std::shared_ptr<Graphic> box_;
};

} // namespace

TEST_F(MouseGestureTest, DragAtTwoHundredPercent)
{
    c_->SetZoom(200);
    Redraw();
    SelectBox();
    const int32_t before = UndoSteps();
    const QPoint from = InBox(15, 10);
    Drag(from, from + QPoint(50, 0), Qt::NoModifier, 5);
    EXPECT_NEAR(box_->Geometrics()->SelectionL(), 10 + Mm(50), 1e-4);
    EXPECT_NEAR(Mm(50), 6.6145833, 1e-6);
    EXPECT_FLOAT_EQ(box_->Geometrics()->SelectionT(), 10);
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(c_->UndoRedo()->DescriptionPrev(), Quillmark5::GetText(110265));
    EXPECT_TRUE(window_->Session().IsDirty());
}

TEST_F(MouseGestureTest, AltLocksAnAxis)
{
    SelectBox();
    struct Case {
        const char *name;
        Qt::KeyboardModifiers keys;
        bool left, top; // which coordinates move
    } cases[] = {
        {"Alt moves freely", Qt::AltModifier, true, true},
        {"Alt+Ctrl vertically", Qt::AltModifier | Qt::ControlModifier, false, true},
        {"Alt+Shift horizontally", Qt::AltModifier | Qt::ShiftModifier, true, false},
        {"Alt+Ctrl+Shift not at all", Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const float l = box_->Geometrics()->SelectionL();
        const float t = box_->Geometrics()->SelectionT();
        const int32_t before = UndoSteps();
        const QPoint from = InBox(15, 10);
        Hover(from);
        Press(from, c.keys);
        MoveTo(from + QPoint(20, 12), c.keys);
        // Released without Alt: no zoom click.
        Release(from + QPoint(20, 12));
        EXPECT_NEAR(box_->Geometrics()->SelectionL(), c.left ? l + Mm(20) : l, 1e-4);
        EXPECT_NEAR(box_->Geometrics()->SelectionT(), c.top ? t + Mm(12) : t, 1e-4);
        // One step for a gesture that moved, none for one that did not.
        EXPECT_EQ(UndoSteps(), before + ((c.left || c.top) ? 1 : 0));
        EXPECT_TRUE(box_->Selected());
    }
}

TEST_F(MouseGestureTest, HorizontalMotionWithAltCtrlChangesNothing)
{
    SelectBox();
    const int32_t before = UndoSteps();
    window_->Session().SetIsDirty(false);
    const QPoint from = InBox(15, 10);
    const auto keys = Qt::AltModifier | Qt::ControlModifier;
    Drag(from, from + QPoint(40, 0), keys, 4);
    EXPECT_FLOAT_EQ(box_->Geometrics()->SelectionL(), 10);
    EXPECT_EQ(UndoSteps(), before);
    EXPECT_FALSE(window_->Session().IsDirty());
}

TEST_F(MouseGestureTest, GripPastTheMinimumAndBack)
{
    SelectBox();
    // The right edge: 3 pixels inside the box.
    const QPoint edge = InBox(30, 10) - QPoint(3, 0);
    Hover(edge);
    EXPECT_EQ(c_->MousePointer(), 9);
    const int32_t before = UndoSteps();
    Press(edge);
    EXPECT_TRUE(box_->Selected());
    const float width = box_->Geometrics()->SelectionW();
    // Three steps of 30 pixels left, then two more past the minimum.
    for (int i = 1; i <= 3; ++i)
        MoveTo(edge - QPoint(30 * i, 0));
    const float narrow = box_->Geometrics()->SelectionW();
    EXPECT_NEAR(narrow, width - Mm(90), 1e-3);
    MoveTo(edge - QPoint(120, 0));
    MoveTo(edge - QPoint(150, 0));
    EXPECT_FLOAT_EQ(box_->Geometrics()->SelectionW(), narrow);
    // Back to 5 pixels left of where the size stopped changing: measured
    // from there, not from the pointer's last place, so it narrows a little.
    MoveTo(edge - QPoint(95, 0));
    EXPECT_NEAR(box_->Geometrics()->SelectionW(), narrow - Mm(5), 1e-3);
    // Past it: the grip follows from there.
    MoveTo(edge - QPoint(75, 0));
    EXPECT_NEAR(box_->Geometrics()->SelectionW(), narrow + Mm(15), 1e-3);
    EXPECT_FLOAT_EQ(box_->Geometrics()->SelectionL(), 10);
    Release(edge - QPoint(75, 0));
    EXPECT_EQ(UndoSteps(), before + 1);
}

TEST_F(MouseGestureTest, GripPointersAtEveryZoom)
{
    SelectBox();
    const auto &g = *box_->Geometrics();
    for (int16_t zoom : {50, 100, 300}) {
        SCOPED_TRACE(zoom);
        c_->SetZoom(zoom);
        Redraw();
        const double s = PixelsPerMm();
        const QPoint topLeft = InLabel(1, 1, g.SelectionL(), g.SelectionT());
        const QPoint size(int(g.SelectionW() * s), int(g.SelectionH() * s));
        struct Case {
            QPoint at;
            int16_t pointer;
        } cases[] = {
            {topLeft + QPoint(2, 2), 8},
            {topLeft + QPoint(size.x() - 3, 2), 6},
            {topLeft + QPoint(size.x() / 2, 2), 7},
            {topLeft + QPoint(2, size.y() - 3), 6},
            {topLeft + QPoint(size.x() - 3, size.y() - 3), 8},
            {topLeft + QPoint(2, size.y() / 2), 9},
            {topLeft + QPoint(size.x() / 2, size.y() / 2), 15},
            // 9 pixels in is still the grip band, 12 is not.
            {topLeft + QPoint(9, size.y() / 2), 9},
            {topLeft + QPoint(12, size.y() / 2), 15},
        };
        for (const auto &c : cases) {
            Hover(c.at);
            EXPECT_EQ(c_->MousePointer(), c.pointer) << c.at.x() - topLeft.x() << "," << c.at.y() - topLeft.y();
        }
    }
}

TEST_F(MouseGestureTest, AutosizedBarcodeOnlyMoves)
{
    auto barcode = group_->Barcodes()->Add(kvEAN13, QStringLiteral("400638133393"));
    barcode->SetAutosize(kvAS_AnchorLeft);
    barcode->Geometrics()->SelectionMove(10, 60, 40, 25);
    Redraw();
    const auto &g = *barcode->Geometrics();
    const QPoint corner = InLabel(1, 1, g.SelectionL(), g.SelectionT()) + QPoint(2, 2);
    Click(corner);
    ASSERT_TRUE(barcode->Selected());
    Hover(corner);
    EXPECT_EQ(c_->MousePointer(), 15);
    const float w = g.SelectionW();
    const float l = g.SelectionL();
    Drag(corner, corner + QPoint(20, 0));
    EXPECT_FLOAT_EQ(g.SelectionW(), w);
    EXPECT_NEAR(g.SelectionL(), l + Mm(20), 1e-3);
}

TEST_F(MouseGestureTest, ShiftRotatesOneDegreePerPixel)
{
    SelectBox();
    struct Case {
        float start;
        int up; // pixels upwards in one step
        float expected;
    } cases[] = {{350, 30, 20}, {10, -30, 340}, {350, 400, 30}, {0, 1000, 280}, {5, -725, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.up);
        box_->Geometrics()->SetRotation(c.start);
        Redraw();
        const int32_t before = UndoSteps();
        const QPoint from = InLabel(1, 1, box_->Geometrics()->SelectionL() + box_->Geometrics()->SelectionW() / 2,
                                    box_->Geometrics()->SelectionT() + box_->Geometrics()->SelectionH() / 2);
        Hover(from);
        Press(from, Qt::ShiftModifier);
        MoveTo(from - QPoint(0, c.up), Qt::ShiftModifier);
        Release(from - QPoint(0, c.up), Qt::ShiftModifier);
        const float angle = box_->Geometrics()->Rotation();
        EXPECT_NEAR(angle, c.expected, 1e-3);
        EXPECT_LT(angle, 360.0f);
        EXPECT_EQ(UndoSteps(), before + 1);
    }
}

TEST_F(MouseGestureTest, CtrlSnapsOnAFastFlick)
{
    SelectBox();
    // Ctrl at the press would toggle the element: it is pressed during the
    // drag.
    const QPoint from = InBox(15, 10);
    Hover(from);
    Press(from);
    // Slow: under 10 pixels per step, no rotation.
    for (int i = 1; i <= 4; ++i)
        MoveTo(from - QPoint(8 * i, 0), Qt::ControlModifier);
    EXPECT_FLOAT_EQ(box_->Geometrics()->Rotation(), 0);
    // A flick to the left: 90; upwards: 180; to the right: 270; down: 0.
    QPoint at = from - QPoint(32, 0);
    struct Flick {
        QPoint by;
        float angle;
    } flicks[] = {{{-20, 0}, 90}, {{0, -20}, 180}, {{20, 0}, 270}, {{0, 20}, 0}};
    for (const auto &f : flicks) {
        at += f.by;
        MoveTo(at, Qt::ControlModifier);
        EXPECT_FLOAT_EQ(box_->Geometrics()->Rotation(), f.angle);
    }
    const int32_t before = UndoSteps();
    Release(at, Qt::ControlModifier);
    EXPECT_EQ(UndoSteps(), before + 1);

    // A slow Ctrl drag alone records nothing.
    Press(at);
    for (int i = 1; i <= 4; ++i)
        MoveTo(at + QPoint(5 * i, 5 * i), Qt::ControlModifier);
    Release(at + QPoint(20, 20), Qt::ControlModifier);
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_FLOAT_EQ(box_->Geometrics()->Rotation(), 0);
}

TEST_F(MouseGestureTest, LockStopsEveryGesture)
{
    SelectBox();
    window_->State().PositionsLocked = true;
    const int32_t before = UndoSteps();
    const QPoint centre = InBox(15, 10);
    Hover(centre);
    EXPECT_EQ(c_->MousePointer(), 0);
    Drag(centre, centre + QPoint(30, 20));
    Drag(centre, centre + QPoint(0, -40), Qt::ShiftModifier);
    Press(centre);
    MoveTo(centre + QPoint(-40, 0), Qt::ControlModifier);
    Release(centre + QPoint(-40, 0), Qt::ControlModifier);
    const QPoint edge = InBox(30, 10) - QPoint(3, 0);
    Hover(edge);
    EXPECT_EQ(c_->MousePointer(), 0);
    Drag(edge, edge + QPoint(40, 0));
    const auto &g = *box_->Geometrics();
    EXPECT_FLOAT_EQ(g.SelectionL(), 10);
    EXPECT_FLOAT_EQ(g.SelectionT(), 10);
    EXPECT_FLOAT_EQ(g.SelectionW(), 30);
    EXPECT_FLOAT_EQ(g.Rotation(), 0);
    EXPECT_EQ(UndoSteps(), before);
    // Clicks still select.
    Click(OnPage(5, 5));
    EXPECT_FALSE(box_->Selected());
    Click(centre);
    EXPECT_TRUE(box_->Selected());
}

TEST_F(MouseGestureTest, FrozenDragMovesFramesAndRedrawsOnce)
{
    window_->Options().SetMoveContents(false);
    SelectBox();
    Redraw();
    ASSERT_EQ(window_->State().FrameList.size(), 1u);
    const QRect frame = window_->State().FrameList.front();
    const QPoint from = InBox(15, 10);
    Hover(from);
    Press(from);
    const int32_t passes = c_->Preview()->PassCount();
    MoveTo(from + QPoint(25, 10));
    MoveTo(from + QPoint(40, 16));
    // The model moved, the preview did not.
    EXPECT_NEAR(box_->Geometrics()->SelectionL(), 10 + Mm(40), 1e-3);
    EXPECT_FALSE(c_->ScreenUpdate());
    EXPECT_EQ(c_->Preview()->PassCount(), passes);
    auto *overlay = window_->SelectionDrawing();
    EXPECT_TRUE(overlay->Showing());
    ASSERT_EQ(overlay->Frames().size(), 1u);
    EXPECT_EQ(overlay->Frames().front(), frame.translated(40, 16));
    Release(from + QPoint(40, 16));
    EXPECT_TRUE(c_->ScreenUpdate());
    EXPECT_FALSE(overlay->Showing());
    EXPECT_GT(c_->Preview()->PassCount(), passes);
    // The frame the engine draws now is where the overlay's frame was.
    ASSERT_EQ(window_->State().FrameList.size(), 1u);
    EXPECT_LE((window_->State().FrameList.front().topLeft() - frame.translated(40, 16).topLeft()).manhattanLength(),
              2);
}

TEST_F(MouseGestureTest, FrozenResizeChangesTheFrame)
{
    window_->Options().SetMoveContents(false);
    SelectBox();
    Redraw();
    const QRect frame = window_->State().FrameList.front();
    const QPoint corner = InBox(30, 20) - QPoint(2, 2);
    Hover(corner);
    ASSERT_EQ(c_->MousePointer(), 8);
    Press(corner);
    MoveTo(corner + QPoint(12, 8));
    const QRect now = window_->SelectionDrawing()->Frames().front();
    EXPECT_EQ(now.topLeft(), frame.topLeft());
    EXPECT_EQ(now.bottomRight(), frame.bottomRight() + QPoint(12, 8));
    Release(corner + QPoint(12, 8));
    EXPECT_NEAR(box_->Geometrics()->SelectionW(), 30 + Mm(12), 1e-3);
}

TEST_F(MouseGestureTest, AltClickZoomsAndStartPositionClick)
{
    SelectBox();
    const int16_t zoom = c_->Zoom();
    Click(OnPage(5, 5), Qt::AltModifier);
    EXPECT_EQ(c_->Zoom(), zoom + 50);
    Click(OnPage(5, 5), Qt::AltModifier, Qt::RightButton);
    EXPECT_EQ(c_->Zoom(), zoom);
    Redraw();
    // Ctrl+Shift+Alt on the second label of row 2.
    Click(OnPage(10 + 95 + 40, 10 + 145 + 40), Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c_->StartRow(), 2);
    EXPECT_EQ(c_->StartCol(), 2);
}

TEST_F(MouseGestureTest, TooltipsNameWhatIsUnderThePointer)
{
    box_->SetName(QStringLiteral("Logo box"));
    group_->SetName(QStringLiteral("Shelf"));
    Hover(InBox(15, 10));
    EXPECT_EQ(c_->View()->toolTip(), QStringLiteral("Logo box"));
    EXPECT_EQ(c_->MousePointer(), 0); // not selected
    Hover(InLabel(1, 1, 60, 100));
    EXPECT_EQ(c_->View()->toolTip(), QStringLiteral("Shelf"));
    Hover(OnPage(5, 5));
    EXPECT_EQ(c_->View()->toolTip(), QStringLiteral("Page 1/1"));
    window_->Options().SetShowToolTip(false);
    Hover(InBox(15, 10));
    EXPECT_TRUE(c_->View()->toolTip().isEmpty());
}

TEST_F(MouseGestureTest, SeveralSelectedMoveAndResizeTogether)
{
    auto second = AddBox(group_, 10, 40, 20, 10);
    auto barcode = group_->Barcodes()->Add(kvEAN13, QStringLiteral("400638133393"));
    barcode->SetAutosize(kvAS_AnchorLeft);
    barcode->Geometrics()->SelectionMove(50, 60, 30, 20);
    Redraw();
    SelectBox();
    Click(InLabel(1, 1, 20, 45), Qt::ControlModifier);
    const auto &bg = *barcode->Geometrics();
    Click(InLabel(1, 1, bg.SelectionL() + bg.SelectionW() / 2, bg.SelectionT() + bg.SelectionH() / 2),
          Qt::ControlModifier);
    ASSERT_EQ(group_->SelectionCount(), 3);
    ASSERT_TRUE(window_->State().IsMulti);
    const float barcodeW = bg.SelectionW();
    const float barcodeL = bg.SelectionL();

    // Moving one moves them all, one undo step.
    int32_t before = UndoSteps();
    Drag(InBox(15, 10), InBox(15, 10) + QPoint(20, 0), Qt::NoModifier, 2);
    EXPECT_NEAR(box_->Geometrics()->SelectionL(), 10 + Mm(20), 1e-3);
    EXPECT_NEAR(second->Geometrics()->SelectionL(), 10 + Mm(20), 1e-3);
    EXPECT_NEAR(bg.SelectionL(), barcodeL + Mm(20), 1e-3);
    EXPECT_EQ(UndoSteps(), before + 1);

    // A grip resizes them all but the barcode that sizes itself.
    const QPoint edge = InBox(30, 10) - QPoint(3, 0);
    Hover(edge);
    ASSERT_EQ(c_->MousePointer(), 9);
    before = UndoSteps();
    Drag(edge, edge + QPoint(30, 0));
    EXPECT_NEAR(box_->Geometrics()->SelectionW(), 30 + Mm(30), 1e-3);
    EXPECT_NEAR(second->Geometrics()->SelectionW(), 20 + Mm(30), 1e-3);
    EXPECT_FLOAT_EQ(bg.SelectionW(), barcodeW);
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(group_->SelectionCount(), 3);
}

TEST_F(MouseGestureTest, LiveContentsRedrawEveryStep)
{
    SelectBox();
    const QPoint from = InBox(15, 10);
    Hover(from);
    Press(from);
    int32_t passes = c_->Preview()->PassCount();
    for (int i = 1; i <= 3; ++i) {
        MoveTo(from + QPoint(10 * i, 0));
        EXPECT_TRUE(c_->ScreenUpdate());
        EXPECT_GT(c_->Preview()->PassCount(), passes);
        passes = c_->Preview()->PassCount();
    }
    EXPECT_FALSE(window_->SelectionDrawing()->Showing());
    Release(from + QPoint(30, 0));
}

TEST_F(MouseGestureTest, FrozenDragWithoutFramesStillMoves)
{
    window_->Options().SetMoveContents(false);
    SelectBox();
    const QPoint from = InBox(15, 10);
    Hover(from);
    Press(from);
    // As if the preview had not been drawn with the selection yet.
    window_->State().FrameList.clear();
    MoveTo(from + QPoint(0, 20));
    EXPECT_FALSE(window_->SelectionDrawing()->Showing());
    EXPECT_NEAR(box_->Geometrics()->SelectionT(), 10 + Mm(20), 1e-3);
    // The pointer leaving the view brings the preview back.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(vp(), &leave);
    EXPECT_TRUE(c_->ScreenUpdate());
    Release(from + QPoint(0, 20));
}

// The band's lines show two colours, the control's frame colour and its
// contrast, and nothing of them lies outside the page.
TEST_F(MouseGestureTest, BandIsTwoToneAndCutAtThePage)
{
    const auto &page = c_->Preview()->PageRect();
    const QPoint from = OnPage(150, 5);
    const QPoint to(page.right + 40, from.y() + 30);
    Hover(from);
    Press(from);
    MoveTo(to);
    auto *overlay = window_->SelectionDrawing();
    ASSERT_TRUE(overlay->Showing());
    const QImage shot = vp()->grab().toImage();
    const QColor frame = platform::ToQColor(Quillmark5::TranslateColor(c_->SelectionFrameColor()));
    const QColor contrast = Quillmark5::ContrastColor(frame);
    int framePixels = 0, contrastPixels = 0;
    for (int x = from.x(); x < page.right - 1; ++x) {
        const QColor seen = shot.pixelColor(x, from.y());
        framePixels += seen.rgb() == frame.rgb();
        contrastPixels += seen.rgb() == contrast.rgb();
    }
    EXPECT_GT(framePixels, 5);
    EXPECT_GT(contrastPixels, 5);
    // Beyond the page's edge: what is drawn below the band.
    for (int x = page.right + 3; x < to.x(); ++x)
        EXPECT_EQ(shot.pixelColor(x, from.y()).rgb(), shot.pixelColor(x, from.y() + 10).rgb()) << x;
    Release(to);
    EXPECT_FALSE(overlay->Showing());
}

} // namespace KV_UNITY_ID
