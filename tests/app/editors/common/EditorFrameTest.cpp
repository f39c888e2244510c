// The frame the editors and the big dialogs share: which key or click
// presses which button, what the close box does and does not do, the help
// key and button, and the Apply button as the record of changes.
#include "app/editors/common/EditorFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class Frame : public EditorFrame {
public:
    explicit Frame(FrameOptions options = {}) : EditorFrame(nullptr)
    {
        auto *body = new QVBoxLayout;
        line = new QLineEdit;
        multiLine = new QPlainTextEdit;
        body->addWidget(line);
        body->addWidget(multiLine);
        SetUpFrame(body, options);
        KeepEnterIn(multiLine);
    }
    std::vector<int> presses;
    int helps = 0;
    int helpKeys = 0;
    int closedByBox = 0;
    bool closeBoxCloses = true;
    bool ownHelpKey = false;
    QLineEdit *line = nullptr;
    QPlainTextEdit *multiLine = nullptr;

    using EditorFrame::Loading;
    using EditorFrame::MarkChanged;
    using EditorFrame::SetChanged;
    using EditorFrame::SetLoading;

protected:
    void PressFrameButton(int index) override
    {
        presses.push_back(index);
        if (index != kApply)
            EndRun(index == kOk);
    }
    bool CloseBoxCloses() override { return closeBoxCloses; }
    void ClosedByBox() override { ++closedByBox; }
    void ShowHelp() override { ++helps; }
    void HelpKey() override
    {
        if (ownHelpKey)
            ++helpKeys;
        else
            EditorFrame::HelpKey();
    }
};

void Show(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

} // namespace

TEST(EditorFrameTest, ButtonsKeysAndTheCloseBox)
{
    Frame frame;
    Show(frame);
    // The row: OK, Apply, Cancel, by name; Apply starts disabled.
    for (int i : {EditorFrame::kCancel, EditorFrame::kApply, EditorFrame::kOk})
        EXPECT_EQ(frame.FrameButtonAt(i)->objectName(), QStringLiteral("cmdDo%1").arg(i));
    EXPECT_LT(frame.OkButton()->x(), frame.ApplyButton()->x());
    EXPECT_LT(frame.ApplyButton()->x(), frame.CancelButton()->x());
    EXPECT_FALSE(frame.Changed());
    // The help button stands left of the row.
    ASSERT_NE(frame.HelpButton(), nullptr);
    EXPECT_LT(frame.HelpButton()->x(), frame.OkButton()->x());

    const struct {
        const char *what;
        std::function<void()> act;
        std::vector<int> presses;
        bool visible;
        int closedByBox;
    } cases[] = {
        {"Esc is Cancel", [&] { QTest::keyClick(frame.line, Qt::Key_Escape); }, {EditorFrame::kCancel}, false, 0},
        {"Enter presses OK", [&] { QTest::keyClick(frame.line, Qt::Key_Return); }, {EditorFrame::kOk}, false, 0},
        {"Enter in a multi-line box is its own",
         [&] {
             frame.multiLine->setFocus();
             QTest::keyClick(frame.multiLine, Qt::Key_Return);
         },
         {}, true, 0},
        {"the close box presses nothing", [&] { EXPECT_TRUE(frame.close()); }, {}, false, 1},
        {"Apply keeps the window",
         [&] {
             frame.ApplyButton()->setEnabled(true);
             frame.ApplyButton()->click();
         },
         {EditorFrame::kApply}, true, 0},
        {"reject is Cancel", [&] { frame.reject(); }, {EditorFrame::kCancel}, false, 0},
    };
    for (const auto &c : cases) {
        Show(frame);
        frame.line->setFocus();
        frame.presses.clear();
        frame.closedByBox = 0;
        c.act();
        EXPECT_EQ(frame.presses, c.presses) << c.what;
        EXPECT_EQ(frame.isVisible(), c.visible) << c.what;
        EXPECT_EQ(frame.closedByBox, c.closedByBox) << c.what;
    }
    EXPECT_TRUE(frame.multiLine->toPlainText().contains(u'\n'));

    // A window that keeps itself open when its close box is clicked.
    Show(frame);
    frame.closeBoxCloses = false;
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.closedByBox, 0);
}

// Tab runs through the body, then the buttons left to right as they stand:
// OK, Apply (once enabled), Cancel.
TEST(EditorFrameTest, TabReachesTheButtonsInTheirRowOrder)
{
    Frame frame;
    frame.SetChanged(true);
    Show(frame);
    frame.multiLine->setTabChangesFocus(true);
    frame.line->setFocus(Qt::TabFocusReason);
    std::vector<QWidget *> order;
    for (int i = 0; i < 5; ++i) {
        order.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::vector<QWidget *> expected{frame.line, frame.multiLine, frame.OkButton(), frame.ApplyButton(),
                                          frame.CancelButton()};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(QApplication::focusWidget(), frame.line);
}

// Enter on a focused button presses that button, whichever is the default:
// Cancel reached with Tab and Enter must not write the changes.
TEST(EditorFrameTest, EnterPressesTheFocusedButton)
{
    for (const bool okIsDefault : {true, false})
        for (const int focused : {EditorFrame::kCancel, EditorFrame::kApply, EditorFrame::kOk}) {
            SCOPED_TRACE(testing::Message() << "OK default " << okIsDefault << ", button " << focused);
            EditorFrame::FrameOptions options;
            options.okIsDefault = okIsDefault;
            Frame frame(options);
            frame.SetChanged(true);
            Show(frame);
            frame.FrameButtonAt(focused)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(frame.FrameButtonAt(focused), Qt::Key_Return);
            EXPECT_EQ(frame.presses, std::vector<int>{focused});
        }
}

TEST(EditorFrameTest, NoDefaultButtonLeavesEnterAlone)
{
    EditorFrame::FrameOptions options;
    options.okIsDefault = false;
    Frame frame(options);
    Show(frame);
    frame.line->setFocus();
    QTest::keyClick(frame.line, Qt::Key_Return);
    EXPECT_TRUE(frame.presses.empty());
    EXPECT_TRUE(frame.isVisible());
}

TEST(EditorFrameTest, HelpButtonAndKey)
{
    Frame frame;
    Show(frame);
    ASSERT_NE(frame.HelpButton(), nullptr);
    EXPECT_EQ(frame.HelpButton()->objectName(), QStringLiteral("imgHelp"));
    frame.HelpButton()->click();
    EXPECT_EQ(frame.helps, 1);

    QKeyEvent shiftF1(QEvent::KeyRelease, Qt::Key_F1, Qt::ShiftModifier);
    QApplication::sendEvent(&frame, &shiftF1);
    EXPECT_EQ(frame.helps, 1) << "Shift+F1 is no help key";
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&frame, &f1);
    EXPECT_EQ(frame.helps, 2);

    // A window whose key has a topic of its own.
    frame.ownHelpKey = true;
    QKeyEvent again(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&frame, &again);
    EXPECT_EQ(frame.helps, 2);
    EXPECT_EQ(frame.helpKeys, 1);
}

TEST(EditorFrameTest, ApplyRecordsChangesButNotWhileLoading)
{
    Frame frame;
    frame.SetLoading(true);
    frame.MarkChanged();
    EXPECT_FALSE(frame.Changed());
    frame.SetLoading(false);
    frame.MarkChanged();
    EXPECT_TRUE(frame.Changed());
    EXPECT_TRUE(frame.ApplyButton()->isEnabled());
    frame.SetChanged(false);
    EXPECT_FALSE(frame.ApplyButton()->isEnabled());
}

} // namespace KV_UNITY_ID
