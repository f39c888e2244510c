// The selection's gestures driven on a bare control, with no main window:
// a move and a resize (one undo step per gesture, nudges included), a band
// that selects what it meets, an insertion drawn out with a tool, and Tab
// from the control's own event. Points are control twips at 100 % (15
// twips per pixel, 1440 twips per inch).
#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/MoveableBase.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

constexpr float kTwipsPerMm = 1440.0f / 25.4f;
constexpr int16_t kPointerSizeAll = 15;

float Twips(float mm) { return mm * kTwipsPerMm; }

class SelectionGesturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        control_ = CreateLabelPrinter();
        control_->InitProperties();
        control_->SetBorderStyle(kvFTNone);
        control_->SetRulerView(kvRVNone);
        // One 100 x 60 mm label on a 120 x 80 mm sheet.
        control_->SetLayout(1, 1, 120, 80, 256, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0.1f,
                            kvRO_RowThenCol);
        control_->SetZoom(100);
        group_ = control_->LabelGroups()->Add(1);
        left_ = AddBox(10, 10, 20, 10);
        right_ = AddBox(60, 30, 20, 10);

        SelectionGestures::Hooks hooks;
        hooks.saveState = [this](const QString &description) { steps_ << description; };
        hooks.markDirty = [this] { ++dirtyMarks_; };
        hooks.showBand = [this](const QRect &band, const QRect &) { bands_.push_back(band); };
        hooks.clearDrawing = [this] { ++clears_; };
        hooks.addPageBoxAt = [this](float l, float t, float w, float h) { added_.push_back({l, t, w, h}); };
        gestures_ = std::make_unique<SelectionGestures>(control_, state_, options_, std::move(hooks));
        gestures_->ConnectControlEvents();
        ASSERT_EQ(control_->ScreenTwipsPerPixelX(), 15);
    }
    void TearDown() override
    {
        // The component makes no widget of its own and needs no window:
        // every widget there is belongs to the control's own view.
        QWidget *view = control_->ExistingView();
        for (QWidget *widget : QApplication::allWidgets())
            EXPECT_TRUE(view && (widget == view || view->isAncestorOf(widget))) << widget->metaObject()->className();
    }

    std::shared_ptr<Graphic> AddBox(float left, float top, float width, float height)
    {
        return group_->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                       kvPA_Stretch, left, top, width, height);
    }
    static QRectF Box(const IMoveable &object)
    {
        const auto g = object.Geometrics();
        return QRectF(g->SelectionL(), g->SelectionT(), g->SelectionW(), g->SelectionH());
    }

    // A left click in the middle of element, which selects it alone.
    void ClickToSelect(const std::shared_ptr<Graphic> &element, float x, float y)
    {
        const QRectF box = Box(*element);
        gestures_->MouseDownElement(1, 0, x, y, Twips(box.width() / 2), Twips(box.height() / 2), element, group_, 1,
                                    1);
        gestures_->MouseUpMoveable(1, 0, x, y, element, group_);
    }

    std::shared_ptr<LabelPrinter> control_;
    MainWindowState state_;
    MainWindowOptions options_;
    std::unique_ptr<SelectionGestures> gestures_;
    std::shared_ptr<LabelGroup> group_;
    std::shared_ptr<Graphic> left_;
    std::shared_ptr<Graphic> right_;
    QStringList steps_;
    int dirtyMarks_ = 0;
    std::vector<QRect> bands_;
    int clears_ = 0;
    std::vector<QRectF> added_;
};

TEST_F(SelectionGesturesTest, ADragMovesTheSelectionAndIsOneUndoStep)
{
    ClickToSelect(left_, 2000, 2000);
    ASSERT_TRUE(left_->Selected());
    EXPECT_EQ(state_.LastSelMov, left_);
    EXPECT_EQ(state_.LastObjectClicked, kClickedElement);
    EXPECT_EQ(steps_, QStringList{GetText(110260)});
    ASSERT_EQ(control_->MousePointer(), kPointerSizeAll);

    // Pressed again on the selected element, then dragged in three steps
    // by one inch right and half an inch down in all.
    const QRectF before = Box(*left_);
    gestures_->MouseDownElement(1, 0, 2000, 2000, 500, 200, left_, group_, 1, 1);
    gestures_->MouseMoveMoveable(1, 0, 2480, 2240, 980, 440, left_);
    gestures_->MouseMoveMoveable(1, 0, 2960, 2480, 1460, 680, left_);
    gestures_->MouseMoveMoveable(1, 0, 3440, 2720, 1940, 920, left_);
    gestures_->MouseUpMoveable(1, 0, 3440, 2720, left_, group_);

    const QRectF after = Box(*left_);
    EXPECT_NEAR(after.left() - before.left(), 25.4, 1e-3);
    EXPECT_NEAR(after.top() - before.top(), 12.7, 1e-3);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(steps_, (QStringList{GetText(110260), GetText(110265)}));
    EXPECT_GT(dirtyMarks_, 0);
    EXPECT_EQ(Box(*right_), QRectF(60, 30, 20, 10));

    // A press and release that moves nothing records nothing more.
    gestures_->MouseDownElement(1, 0, 3440, 2720, 500, 200, left_, group_, 1, 1);
    gestures_->MouseUpMoveable(1, 0, 3440, 2720, left_, group_);
    EXPECT_EQ(steps_.size(), 2);
}

TEST_F(SelectionGesturesTest, AGripDragResizesFromThatCornerInOneStep)
{
    ClickToSelect(left_, 2000, 2000);
    steps_.clear();
    const QRectF before = Box(*left_);
    // Hovering over the bottom-right corner picks that grip.
    const float w = Twips(float(before.width()));
    const float h = Twips(float(before.height()));
    gestures_->MouseMoveMoveable(0, 0, 3000, 3000, w - 20, h - 20, left_);
    ASSERT_NE(control_->MousePointer(), kPointerSizeAll);
    gestures_->MouseDownElement(1, 0, 3000, 3000, w - 20, h - 20, left_, group_, 1, 1);
    for (int step = 1; step <= 4; ++step)
        gestures_->MouseMoveMoveable(1, 0, 3000 + 360 * step, 3000 + 180 * step, w, h, left_);
    gestures_->MouseUpMoveable(1, 0, 4440, 3720, left_, group_);

    const QRectF after = Box(*left_);
    EXPECT_NEAR(after.left(), before.left(), 1e-3);
    EXPECT_NEAR(after.top(), before.top(), 1e-3);
    EXPECT_NEAR(after.width() - before.width(), 25.4, 1e-3);
    EXPECT_NEAR(after.height() - before.height(), 12.7, 1e-3);
    EXPECT_EQ(steps_, QStringList{GetText(110265)});
}

TEST_F(SelectionGesturesTest, ABurstOfArrowKeysIsOneUndoStepAtTheRelease)
{
    ClickToSelect(left_, 2000, 2000);
    steps_.clear();
    const QRectF before = Box(*left_);
    gestures_->KeyPress(Qt::Key_Right, Qt::NoModifier, false);
    gestures_->KeyPress(Qt::Key_Right, Qt::NoModifier, true);
    gestures_->KeyPress(Qt::Key_Down, Qt::ShiftModifier, true);
    EXPECT_TRUE(steps_.isEmpty());
    gestures_->KeyRelease(Qt::Key_Down, true);
    EXPECT_TRUE(steps_.isEmpty());
    gestures_->KeyRelease(Qt::Key_Down, false);
    EXPECT_EQ(steps_, QStringList{GetText(110265)});
    EXPECT_NEAR(Box(*left_).left() - before.left(), 0.4, 1e-4);
    EXPECT_NEAR(Box(*left_).top() - before.top(), 1.0, 1e-4);

    // Alt resizes from the right edge instead.
    gestures_->KeyPress(Qt::Key_Left, Qt::AltModifier, false);
    gestures_->KeyRelease(Qt::Key_Left, false);
    EXPECT_NEAR(Box(*left_).width(), before.width() - 0.2, 1e-4);
    EXPECT_NEAR(Box(*left_).left() - before.left(), 0.4, 1e-4);
    EXPECT_EQ(steps_.size(), 2);

    // Locked positions: the keys change nothing and record nothing.
    state_.PositionsLocked = true;
    gestures_->KeyPress(Qt::Key_Up, Qt::NoModifier, false);
    gestures_->KeyRelease(Qt::Key_Up, false);
    EXPECT_NEAR(Box(*left_).top() - before.top(), 1.0, 1e-4);
    EXPECT_EQ(steps_.size(), 2);
}

TEST_F(SelectionGesturesTest, ABandInALabelSelectsTheElementsItMeets)
{
    struct Case {
        const char *name;
        float toX, toY; // millimetres of the label from its top-left corner
        bool left, right;
    };
    const Case cases[] = {
        {"over the first only", 15, 15, true, false},
        {"over both", 65, 35, true, true},
        {"over neither", 5, 5, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        steps_.clear();
        bands_.clear();
        gestures_->SelectLabel(nullptr, true, true, false);
        state_.LastSelGroup.reset();
        gestures_->MouseDownLabel(1, 0, 1000, 1000, 0, 0, group_, 1, 1);
        EXPECT_TRUE(group_->Selected());
        gestures_->MouseMoveOnLabel(1, 1000 + Twips(c.toX), 1000 + Twips(c.toY), Twips(c.toX), Twips(c.toY),
                                    group_);
        gestures_->MouseUpLabel(1, 0, 1000 + Twips(c.toX), 1000 + Twips(c.toY), group_, 1, 1);

        EXPECT_EQ(left_->Selected(), c.left);
        EXPECT_EQ(right_->Selected(), c.right);
        EXPECT_EQ(state_.IsMulti, c.left && c.right);
        const bool any = c.left || c.right;
        EXPECT_EQ(group_->Selected(), !any);
        EXPECT_EQ(state_.LastObjectClicked, any ? kClickedElement : kClickedLabelCell);
        EXPECT_EQ(steps_, (QStringList{GetText(110264), GetText(110260)}));
        ASSERT_EQ(bands_.size(), 1u);
        // The band in pixels: 15 twips each.
        EXPECT_EQ(bands_.front().topLeft(), QPoint(67, 67));
    }
    EXPECT_GT(clears_, 0);
}

TEST_F(SelectionGesturesTest, APageBoxToolDrawsOutItsRectangleAndEnds)
{
    std::vector<QRectF> requested;
    gestures_->InsertRequested = [&](int32_t mode, int32_t group, float l, float t, float w, float h) {
        EXPECT_EQ(mode, kInsertPageBox);
        EXPECT_EQ(group, 0);
        requested.push_back({l, t, w, h});
    };
    gestures_->SetInsertMode(kInsertPageBox);
    gestures_->MouseDownPage(1, 0, 1440, 720, 1440, 720);
    gestures_->MouseUpPage(1, 0, 2880, 2160);
    ASSERT_EQ(added_.size(), 1u);
    EXPECT_NEAR(added_[0].left(), 25.4, 1e-3);
    EXPECT_NEAR(added_[0].top(), 12.7, 1e-3);
    EXPECT_NEAR(added_[0].width(), 25.4, 1e-3);
    EXPECT_NEAR(added_[0].height(), 25.4, 1e-3);
    EXPECT_EQ(requested, added_);
    EXPECT_EQ(state_.InsertMode, kInsertSelect);

    // A drag shorter than ten pixels either way inserts nothing.
    gestures_->SetInsertMode(kInsertPageBox);
    gestures_->MouseDownPage(1, 0, 1440, 720, 1440, 720);
    gestures_->MouseUpPage(1, 0, 1500, 800);
    EXPECT_EQ(added_.size(), 1u);
}

TEST_F(SelectionGesturesTest, TabFromTheControlWalksGroupElementsAndPageBoxes)
{
    const auto box = control_->PageBoxes()->Add(QStringLiteral("box"));
    // What a preview pass of the page drew: everything but a hidden third
    // element, which Tab skips.
    const auto hidden = AddBox(40, 40, 5, 5);
    for (const auto &object : {std::static_pointer_cast<MoveableBase>(left_),
                               std::static_pointer_cast<MoveableBase>(right_),
                               std::static_pointer_cast<MoveableBase>(box)})
        object->SetIsRendered(true);
    hidden->SetIsRendered(false);
    group_->SetIsRendered(true);

    const auto only = [&](const std::shared_ptr<IMoveable> &object) {
        const int selected = int(group_->Selected()) + int(left_->Selected()) + int(right_->Selected()) +
                             int(box->Selected()) + int(hidden->Selected());
        return selected == 1 && (object ? object->Selected() : group_->Selected());
    };
    struct Step {
        int16_t shift;
        std::shared_ptr<IMoveable> expected; // null: the group
        int32_t undoText;                    // 0: none
    };
    const Step steps[] = {
        {0, nullptr, 105001}, {0, left_, 105002}, {0, right_, 105002}, {0, box, 0},
        {0, nullptr, 105001}, {1, box, 0},        {1, right_, 105002},
    };
    for (const Step &step : steps) {
        steps_.clear();
        int16_t shift = step.shift;
        bool cancel = false;
        control_->TabKeyDown.Raise(shift, cancel);
        EXPECT_TRUE(only(step.expected));
        EXPECT_EQ(steps_, step.undoText ? QStringList{GetText(step.undoText)} : QStringList{});
        EXPECT_FALSE(state_.IsMulti);
    }
}

TEST_F(SelectionGesturesTest, APageBandTakesOnlyTheBoxesThePageShows)
{
    // Three labels on a one-label sheet: three pages.
    group_->SetQuantity(3);
    ASSERT_EQ(control_->PageCount(), 3);
    struct Case {
        int32_t visibility;
        int32_t page;
        bool taken;
    };
    const Case cases[] = {
        {kvPT_FirstOnly, 1, true},
        {kvPT_FirstOnly, 2, false},
        {kvPT_Odd | kvPT_Even, 2, true},
        {kvPT_Odd | kvPT_ExcludeFirst, 1, false},
        {kvPT_Odd | kvPT_ExcludeFirst, 3, true},
        {kvPT_Even, 3, false},
        // Never drawn: the page must not hold an invisible selection.
        {kvPT_FirstOnly | kvPT_ExcludeFirst, 1, false},
        {kvPT_LastOnly | kvPT_ExcludeLast, 3, false},
        // Drawn on every odd page: it can be taken where it shows.
        {kvPT_FirstOnly | kvPT_Odd, 3, true},
    };
    const auto box = control_->PageBoxes()->Add(QStringLiteral("box"), kvPT_Odd | kvPT_Even);
    box->Geometrics()->SetPhysicalL(20);
    box->Geometrics()->SetPhysicalT(20);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "visibility " << c.visibility << ", page " << c.page);
        box->SetPageVisibility(c.visibility);
        control_->SetPage(c.page);
        gestures_->SelectLabel(nullptr, true, true, false);
        gestures_->MouseDownPage(1, 0, Twips(15), Twips(15), Twips(15), Twips(15));
        gestures_->MouseMoveOnPage(1, Twips(35), Twips(35), Twips(35), Twips(35));
        gestures_->MouseUpPage(1, 0, Twips(35), Twips(35));
        EXPECT_EQ(box->Selected(), c.taken);
        EXPECT_EQ(state_.LastObjectClicked, c.taken ? kClickedPageBox : kClickedSheet);
    }
}

} // namespace

} // namespace KV_UNITY_ID
