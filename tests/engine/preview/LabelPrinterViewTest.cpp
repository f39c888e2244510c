// The control's window made on first use: what the control held before it
// existed, who deletes it, and the pass a control that drew before owes it.
#include "engine/control/LabelPrinter.h"
#include "engine/control/LabelPrinterView.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/preview/cPreview.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

TEST(LabelPrinterView, ValuesSetBeforeTheViewAreAppliedWhenItIsMade)
{
    auto c = LabelPrinter::Create();
    c->SetColorBack(0x0000FF);
    c->SetBorderStyle(kvFTFlat);
    c->SetMousePointer(2);
    c->SetEnabled(false);
    c->SetMouseTracking(true);
    c->SetContinuosScroll(false);
    EXPECT_EQ(c->ExistingView(), nullptr);
    EXPECT_EQ(c->Preview(), nullptr);

    QWidget *view = c->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(c->View(), view);
    EXPECT_EQ(c->ExistingView(), view);
    ASSERT_NE(c->Preview(), nullptr);
    EXPECT_EQ(c->Preview()->parentWidget(), view);
    EXPECT_EQ(view->focusProxy(), c->Preview());
    EXPECT_EQ(view->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(c->Preview()->frameStyle(), QFrame::Box | QFrame::Plain);
    EXPECT_EQ(view->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(view->isEnabled());
    EXPECT_FALSE(c->Enabled());
    EXPECT_TRUE(c->Preview()->GetMouseTracking());
    EXPECT_FALSE(c->Preview()->ContinuosScroll());

    // From now on a change reaches the window at once.
    c->SetEnabled(true);
    c->SetMousePointer(0);
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
}

TEST(LabelPrinterView, AViewItsContainerDeletedIsReplacedOnTheNextCall)
{
    auto c = LabelPrinter::Create();
    c->InitProperties();
    {
        QWidget host;
        c->View()->setParent(&host);
    }
    EXPECT_EQ(c->ExistingView(), nullptr);
    EXPECT_EQ(c->Preview(), nullptr);
    // The control goes on without it.
    c->SetZoom(150);
    c->RedrawPreview(true);
    EXPECT_FALSE(c->HitTestPage(1500, 1500));
    QWidget *again = c->View();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(c->Preview(), nullptr);
}

TEST(LabelPrinterView, AControlGoingTakesItsViewOutOfTheContainer)
{
    QWidget host;
    auto c = LabelPrinter::Create();
    c->View()->setParent(&host);
    c.reset();
    EXPECT_TRUE(host.findChildren<LabelPrinterView *>().isEmpty());
}

// A job built before the window existed is drawn when the window is first
// shown, without another redraw.
TEST(LabelPrinterView, AControlThatDrewBeforeItsViewDrawsWhenFirstShown)
{
    auto c = LabelPrinter::Create();
    c->InitProperties();
    c->SetBorderStyle(kvFTNone);
    c->SetLayout(4, 2, 200, 300, 256, 1, 10, 10, 10, 10, 10, 10, 0, 0.1f, 1);
    c->LabelGroups()->Add(3);
    c->UpdatePageCount();
    c->RedrawPreview(false);
    QWidget *view = c->View();
    EXPECT_EQ(c->Preview()->PassCount(), 0);
    view->resize(600, 500);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_GT(c->Preview()->PassCount(), 0);
    EXPECT_FALSE(c->Preview()->Positions().empty());
    EXPECT_GT(c->Preview()->PageWidth(), 0);
}

TEST(LabelPrinterView, ALocaleChangeOfTheViewReachesTheControl)
{
    auto c = LabelPrinter::Create();
    int32_t raised = 0;
    auto relay = c->WinIniChange.Connect([&] { ++raised; });
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(c->View(), &change);
    EXPECT_EQ(raised, 1);
}

} // namespace KV_UNITY_ID
