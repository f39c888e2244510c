// Drawing out new elements and page boxes with the insert tools, and the
// start-position tool.
#include "app/mainwindow/MouseFixture.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

class MouseInsertTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        AddGroup(1);
        AddGroup(3);
        Redraw();
    }
    // Millimetres of a length in pixels at the zoom.
    double Mm(int pixels) const { return pixels * 15 * 25.4 / 1440 * 100 / c_->Zoom(); }
    // Millimetres of the page at a viewport pixel.
    QPointF PageMm(QPoint at) const
    {
        const auto &page = window_->State().PageRect;
        return QPointF(Mm(at.x() - page.left()), Mm(at.y() - page.top()));
    }
};

} // namespace

TEST_F(MouseInsertTest, ThinTextDragInsertsIntoItsLabel)
{
    window_->Gestures().SetInsertMode(Quillmark5::kInsertText);
    const QPoint from = InLabel(2, 1, 20, 30);
    Hover(from);
    EXPECT_EQ(c_->MousePointer(), 2);
    Drag(from, from + QPoint(30, 3), Qt::NoModifier, 3);
    ASSERT_EQ(insertions_.size(), 1u);
    const Insertion &in = insertions_.front();
    EXPECT_EQ(in.mode, Quillmark5::kInsertText);
    EXPECT_EQ(in.group, 2);
    // Measured from the corner of label (2,1): margin 10, label 85, gap 10.
    const QPointF page = PageMm(from);
    EXPECT_NEAR(in.left, page.x() - 10 - 95, 1e-3);
    EXPECT_NEAR(in.top, page.y() - 10, 1e-3);
    EXPECT_NEAR(in.left, 20, 0.3);
    EXPECT_NEAR(in.top, 30, 0.3);
    EXPECT_NEAR(in.width, Mm(30), 1e-4);
    EXPECT_NEAR(in.height, Mm(3), 1e-4);
    EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);
}

TEST_F(MouseInsertTest, AClickInsertsNothingAndEndsTheTool)
{
    for (int32_t mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        window_->Gestures().SetInsertMode(mode);
        Drag(InLabel(1, 1, 20, 20), InLabel(1, 1, 20, 20) + QPoint(9, 9));
        EXPECT_TRUE(insertions_.empty());
        EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);
    }
    // Nothing was selected by those clicks.
    EXPECT_EQ(window_->State().LastSelGroup, nullptr);
}

TEST_F(MouseInsertTest, DragFromThePageIntoALabelLandsInThatLabel)
{
    window_->Gestures().SetInsertMode(Quillmark5::kInsertGraphic);
    // From the top margin down into label (1,2) of the second row.
    const QPoint from = OnPage(30, 3);
    const QPoint to = InLabel(1, 2, 50, 20);
    Drag(from, to, Qt::NoModifier, 4);
    ASSERT_EQ(insertions_.size(), 1u);
    const Insertion &in = insertions_.front();
    EXPECT_EQ(in.mode, Quillmark5::kInsertGraphic);
    EXPECT_EQ(in.group, 2);
    const QPointF page = PageMm(from);
    EXPECT_NEAR(in.left, page.x() - 10, 1e-3);
    // Above the label's top: negative, measured from its corner.
    EXPECT_NEAR(in.top, page.y() - 10 - 145, 1e-3);
    EXPECT_LT(in.top, -100);
}

TEST_F(MouseInsertTest, PageOnlyDragBeepsAndPageBoxGoesToThePage)
{
    window_->Gestures().SetInsertMode(Quillmark5::kInsertText);
    Drag(OnPage(20, 1), OnPage(80, 8), Qt::NoModifier, 2);
    EXPECT_TRUE(insertions_.empty());
    EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);

    // A page box starts in a label, and still goes to the page.
    window_->Gestures().SetInsertMode(Quillmark5::kInsertPageBox);
    const QPoint from = InLabel(1, 1, 5, 5);
    Drag(from, from + QPoint(40, 20), Qt::NoModifier, 2);
    ASSERT_EQ(insertions_.size(), 1u);
    const Insertion &in = insertions_.front();
    EXPECT_EQ(in.mode, Quillmark5::kInsertPageBox);
    EXPECT_EQ(in.group, 0);
    EXPECT_NEAR(in.left, PageMm(from).x(), 1e-3);
    EXPECT_NEAR(in.top, PageMm(from).y(), 1e-3);
    EXPECT_NEAR(in.width, Mm(40), 1e-4);
}

TEST_F(MouseInsertTest, HalfTheMillimetresAtTwiceTheZoom)
{
    for (int16_t zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        c_->SetZoom(zoom);
        Redraw();
        insertions_.clear();
        window_->Gestures().SetInsertMode(Quillmark5::kInsertBarcode);
        const QPoint from = InLabel(1, 1, 5, 5);
        Drag(from, from + QPoint(100, 50), Qt::NoModifier, 2);
        ASSERT_EQ(insertions_.size(), 1u);
        EXPECT_NEAR(insertions_.front().width, 100 * 15 * 25.4 / 1440 * 100 / zoom, 1e-3);
    }
}

TEST_F(MouseInsertTest, RightButtonDragInsertsAndErrorsKeepTheTool)
{
    window_->Gestures().SetInsertMode(Quillmark5::kInsertText);
    const QPoint from = InLabel(1, 1, 5, 5);
    Hover(from);
    Press(from, Qt::NoModifier, Qt::RightButton);
    MoveTo(from + QPoint(30, 30));
    Release(from + QPoint(30, 30), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(insertions_.size(), 1u);

    // The element could not be made: the message, and the tool stays.
    window_->Gestures().InsertRequested = [](int32_t, int32_t, float, float, float, float) {
        throw platform::ComError(380, QStringLiteral("test"), QStringLiteral("Invalid value."));
    };
    window_->Gestures().SetInsertMode(Quillmark5::kInsertText);
    messages_->Answer(1);
    Drag(from, from + QPoint(30, 30));
    EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertText);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown.front().text, QStringLiteral("Invalid value."));
    EXPECT_EQ(messages_->shown.front().style, 16);
}

TEST_F(MouseInsertTest, StartPositionTool)
{
    c_->SetPage(1);
    window_->Gestures().SetInsertMode(Quillmark5::kInsertStartPosition);
    Hover(InLabel(2, 2, 40, 40));
    EXPECT_EQ(c_->MousePointer(), 10);
    Click(InLabel(2, 2, 40, 40));
    EXPECT_EQ(c_->StartRow(), 2);
    EXPECT_EQ(c_->StartCol(), 2);
    EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);
    EXPECT_EQ(c_->MousePointer(), 0);
    EXPECT_TRUE(insertions_.empty());

    // Outside every label: page 1 only, and the tool ends.
    window_->Gestures().SetInsertMode(Quillmark5::kInsertStartPosition);
    Click(OnPage(3, 3));
    EXPECT_EQ(c_->StartRow(), 2);
    EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);
}

} // namespace KV_UNITY_ID
