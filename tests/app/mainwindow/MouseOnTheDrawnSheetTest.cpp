// The mouse on the label view at points the user sees: each point is found
// by its colour in the sheet as drawn (the first group's label yellow, the
// second's green, a red and a blue box in the first label), not from the
// view's own tables of positions that the hit test reads too. Distances
// follow from the screen: 15 twips to the pixel at 100 %.
#include "app/mainwindow/MouseFixture.h"
#include "SheetDrag.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

// A colour as the engine stores it (blue, green, red from the top).
platform::OleColor Ole(QRgb rgb)
{
    return platform::OleColor(qBlue(rgb) << 16 | qGreen(rgb) << 8 | qRed(rgb));
}

// Millimetres of a distance on the screen at 100 %.
double MmOfPixels(int pixels)
{
    return pixels * 15 / 56.6929;
}

class MouseOnTheDrawnSheetTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        c_->LabelGroups()->Clear();
        first_ = c_->LabelGroups()->Add(1, QString(), Ole(kYellow), kvBS_Opaque);
        second_ = c_->LabelGroups()->Add(3, QString(), Ole(kGreen), kvBS_Opaque);
        c_->UpdatePageCount();
        red_ = Box(kRed, 10, 10);
        blue_ = Box(kBlue, 10, 40);
        Redraw();
        window_->Session().ResetUndo();
    }
    std::shared_ptr<Graphic> Box(QRgb colour, float left, float top)
    {
        return first_->Graphics()->Add(kvOTRectangle, Ole(colour), kvBS_Opaque, 0, kvBS_Transparent, Ole(colour),
                                       0.1f, nullptr, kvPA_Stretch, left, top, 30, 15);
    }
    QPoint Seen(QRgb colour) const
    {
        const std::optional<QPoint> at = DrawnPatch(DrawnSheet(vp()), colour);
        EXPECT_TRUE(at) << "nothing drawn in " << std::hex << colour;
        return at.value_or(QPoint());
    }

    std::shared_ptr<LabelGroup> first_, second_;
    std::shared_ptr<Graphic> red_, blue_;
};

} // namespace

// A click selects the box under it alone, Ctrl+click adds the other box of
// the group, a click on a label of the second group beside its elements
// selects that group instead.
TEST_F(MouseOnTheDrawnSheetTest, ClicksSelectWhatIsDrawnUnderThem)
{
    const QPoint red = Seen(kRed);
    const QPoint blue = Seen(kBlue);
    const QPoint green = Seen(kGreen);
    auto &s = window_->State();

    Click(red);
    EXPECT_TRUE(red_->Selected());
    EXPECT_FALSE(blue_->Selected());
    EXPECT_EQ(s.LastSelMov, std::static_pointer_cast<IMoveable>(red_));

    Click(blue, Qt::ControlModifier);
    EXPECT_TRUE(red_->Selected());
    EXPECT_TRUE(blue_->Selected());
    EXPECT_TRUE(s.IsMulti);

    Click(green);
    EXPECT_TRUE(second_->Selected());
    EXPECT_EQ(s.LastSelGroup, second_);
    EXPECT_FALSE(red_->Selected());
    EXPECT_FALSE(blue_->Selected());
}

// A drag that starts on the drawn box moves it by the distance dragged, in
// one undo step.
TEST_F(MouseOnTheDrawnSheetTest, ADragOnTheBoxMovesItByTheDistanceDragged)
{
    const QPoint red = Seen(kRed);
    Click(red);
    const float left = red_->Geometrics()->SelectionL();
    const float top = red_->Geometrics()->SelectionT();
    Drag(red, red + QPoint(40, 20), Qt::NoModifier, 5);
    EXPECT_NEAR(red_->Geometrics()->SelectionL(), left + MmOfPixels(40), 0.05);
    EXPECT_NEAR(red_->Geometrics()->SelectionT(), top + MmOfPixels(20), 0.05);
    EXPECT_EQ(c_->UndoRedo()->UndoCount(), 2) << "the click's selection and the move";
    EXPECT_EQ(c_->UndoRedo()->DescriptionPrev(), Quillmark5::GetText(110265));
}

// The Text tool dragged out on a label of the second group asks for a text
// in that group, as wide as the drag, and the tool ends.
TEST_F(MouseOnTheDrawnSheetTest, TheTextToolDraggedOnALabelInsertsInItsGroup)
{
    const QPoint green = Seen(kGreen);
    window_->Gestures().SetInsertMode(Quillmark5::kInsertText);
    Drag(green, green + QPoint(60, 20), Qt::NoModifier, 3);
    ASSERT_EQ(insertions_.size(), 1u);
    EXPECT_EQ(insertions_.front().mode, Quillmark5::kInsertText);
    EXPECT_EQ(insertions_.front().group, 2);
    EXPECT_NEAR(insertions_.front().width, MmOfPixels(60), 0.05);
    EXPECT_NEAR(insertions_.front().height, MmOfPixels(20), 0.05);
    EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);
}

} // namespace KV_UNITY_ID
