// Scaling the design to a new label or paper size on the 0.01 mm grid, as
// the printer dialog of the main window and the sheet layout dialog do it.
#include "app/support/SettingsSandbox.h"

#include "app/mainwindow/MainWindow.h"
#include "app/shell/GeometrySnapshot.h"
#include "app/shell/LayoutResize.h"
#include "app/shell/MoveableGeometry.h"
#include "app/shell/ResizeOptions.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

TEST(LayoutResizeGrid, LengthsAndFontsComeOutOnTheGrid)
{
    struct Case {
        const char *name;
        float value, newSize, oldSize, expected;
    };
    const Case cases[] = {
        {"left doubles", 10, 100, 50, 20},
        {"width doubles", 20, 100, 50, 40},
        {"unchanged axis lands on the grid", 5.004f, 30, 30, 5.0f},
        {"negative left", -3, 100, 50, -6},
        {"a third", 10, 10, 30, 3.33f},
        {"halves away from zero", 0.05f, 1, 2, 0.03f},
        {"old size of 0 hundredths keeps the value", 7.777f, 100, 0.004f, 7.777f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(ScaleOnGrid(c.value, c.newSize, c.oldSize), c.expected);
    }
    EXPECT_DOUBLE_EQ(ScaleFontSize(10, 65, 40), 16.25);
    EXPECT_DOUBLE_EQ(ScaleFontSize(10, 80, 40), 20);
    EXPECT_DOUBLE_EQ(ScaleFontSize(10, 80, 0), 10);
    EXPECT_EQ(Hundredths(0.125f), 12); // halves to even
    EXPECT_EQ(Hundredths(0.135f), 14);
}

TEST(LayoutResizeGrid, AResultBeyond32BitsIsAnOverflowNotALength)
{
    try {
        ScaleOnGrid(3000, 20000000, 0.01f);
        FAIL() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), platform::kErrOverflow);
    }
}

class LayoutResizeJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        control_ = LabelPrinter::Create();
        control_->InitProperties();
        auto group = control_->LabelGroups()->Add(1);
        text_ = group->Texts()->Add(QStringLiteral("text"), kvTA_Left | kvTA_Middle, kvBS_Transparent,
                                    kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 10, false, 10, 5.004f,
                                    20, 10);
        graphic_ = group->Graphics()->Add();
        graphic_->Geometrics()->PhysicalMove(1, 2, 3, 4);
        box_ = control_->PageBoxes()->Add(QStringLiteral("box"));
        box_->Geometrics()->PhysicalMove(10, 20, 30, 40);
        box_->font()->setPointSizeF(12);
    }
    static void Options(bool elements, bool fonts, bool pageBoxes)
    {
        WriteResizeOptions({elements, fonts, pageBoxes});
    }
    static void ExpectBox(const IMoveable &m, float l, float t, float w, float h)
    {
        const auto g = m.Geometrics();
        EXPECT_FLOAT_EQ(g->PhysicalL(), l);
        EXPECT_FLOAT_EQ(g->PhysicalT(), t);
        EXPECT_FLOAT_EQ(g->PhysicalW(), w);
        EXPECT_FLOAT_EQ(g->PhysicalH(), h);
    }

    QuillmarkTest::SettingsSandbox sandbox_;
    std::shared_ptr<LabelPrinter> control_;
    std::shared_ptr<Text> text_;
    std::shared_ptr<Graphic> graphic_;
    std::shared_ptr<PageBox> box_;
};

TEST_F(LayoutResizeJob, WiderLabelScalesLeftAndWidthFontsByTheMeans)
{
    Options(true, true, false);
    ResizeElementsAfterLayout(*control_, 100, 30, 50, 30, 297, 210, 210, 297);
    ExpectBox(*text_, 20, 5, 40, 10);
    EXPECT_DOUBLE_EQ(text_->font()->pointSizeF(), 16.25);
    ExpectBox(*graphic_, 2, 2, 6, 4);
    // Page boxes stay without their setting.
    ExpectBox(*box_, 10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(box_->font()->pointSizeF(), 12);
}

TEST_F(LayoutResizeJob, NothingChangesWithoutTheSettingAndTheViewIsLeftAlone)
{
    Options(false, true, true);
    const int32_t relayouts = control_->RelayoutCount();
    ResizeElementsAfterLayout(*control_, 100, 60, 50, 30, 420, 297, 210, 297);
    ExpectBox(*text_, 10, 5.004f, 20, 10);
    EXPECT_EQ(control_->RelayoutCount(), relayouts);
}

TEST_F(LayoutResizeJob, PageBoxesFollowThePaperOnlyWhenItChanged)
{
    Options(true, true, true);
    // The paper alone changes: the elements stay, the page box doubles.
    ResizeElementsAfterLayout(*control_, 50, 30, 50, 30, 420, 594, 210, 297);
    ExpectBox(*text_, 10, 5.004f, 20, 10);
    ExpectBox(*box_, 20, 40, 60, 80);
    EXPECT_DOUBLE_EQ(box_->font()->pointSizeF(), 24);
    // Without fonts the box's font stays.
    Options(true, false, true);
    ResizeElementsAfterLayout(*control_, 50, 30, 50, 30, 210, 297, 420, 594);
    ExpectBox(*box_, 10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(box_->font()->pointSizeF(), 24);
}

TEST_F(LayoutResizeJob, ScreenUpdateThatWasOffStaysOff)
{
    Options(true, false, false);
    control_->SetScreenUpdate(false);
    ResizeElementsAfterLayout(*control_, 100, 60, 50, 30, 210, 297, 210, 297);
    EXPECT_FALSE(control_->ScreenUpdate());
    ExpectBox(*text_, 20, 10, 40, 20);
}

TEST_F(LayoutResizeJob, AnEngineErrorPartWayRollsBackAndRestoresTheView)
{
    Options(true, true, false);
    // A negative label width: the text (first, width 0) is scaled, then the
    // graphic refuses its negative width.
    text_->Geometrics()->SetPhysicalW(0);
    const MoveableGeometry textBefore = RecordGeometry(*text_);
    const MoveableGeometry graphicBefore = RecordGeometry(*graphic_);
    ASSERT_TRUE(control_->ScreenUpdate());
    try {
        ResizeElementsAfterLayout(*control_, -100, 60, 50, 30, 210, 297, 210, 297);
        FAIL() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), platform::kErrInvalidPropertyValue);
    }
    EXPECT_EQ(RecordGeometry(*text_), textBefore);
    EXPECT_EQ(RecordGeometry(*graphic_), graphicBefore);
    EXPECT_TRUE(control_->ScreenUpdate());
}

TEST_F(LayoutResizeJob, SnapshotScalesFromTheRecordSoRepeatsDoNotBuildUp)
{
    GeometrySnapshot snapshot;
    snapshot.Record(*control_);
    ASSERT_EQ(snapshot.Count(), 3u);
    snapshot.Scale(70, 30, 50, 30, 210, 297, 210, 297, true, false, true);
    snapshot.Scale(100, 60, 50, 30, 420, 297, 210, 297, true, true, true);
    ExpectBox(*text_, 20, 10, 40, 20);
    EXPECT_DOUBLE_EQ(text_->font()->pointSizeF(), 20);
    ExpectBox(*box_, 20, 20, 60, 40);
    snapshot.Restore();
    ExpectBox(*text_, 10, 5.004f, 20, 10);
    EXPECT_DOUBLE_EQ(text_->font()->pointSizeF(), 10);
    ExpectBox(*box_, 10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(box_->font()->pointSizeF(), 12);
}

TEST(LayoutResizeMainWindow, ThePrinterDialogsHookScalesTheMainJob)
{
    QuillmarkTest::SettingsSandbox sandbox;
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    MainWindow window;
    ASSERT_TRUE(window.ResizeElementsAfterLayout);
    auto text = window.lbpMain()->LabelGroups()->Add(1)->Texts()->Add(QStringLiteral("t"));
    text->Geometrics()->PhysicalMove(10, 5, 20, 10);
    WriteResizeOptions({true, false, false});
    window.ResizeElementsAfterLayout(100, 30, 50, 30, 210, 297, 210, 297);
    EXPECT_FLOAT_EQ(text->Geometrics()->PhysicalL(), 20);
    EXPECT_FLOAT_EQ(text->Geometrics()->PhysicalW(), 40);
}

} // namespace

} // namespace KV_UNITY_ID
