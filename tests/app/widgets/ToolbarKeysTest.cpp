// Toolbar buttons in a dialog are reached with Tab and pressed with Space,
// also those of actions added after the window showed.
#include "app/widgets/ToolbarKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(ToolbarKeys, TabReachesEveryButtonAndSpacePressesIt)
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *toolbar = new QToolBar;
    layout->addWidget(toolbar);
    auto *box = new QLineEdit;
    layout->addWidget(box);
    QAction *load = toolbar->addAction(QStringLiteral("Load"));
    QAction *erase = toolbar->addAction(QStringLiteral("Remove"));
    ReachToolbarByTab(toolbar);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QAction *later = toolbar->addAction(QStringLiteral("Later"));
    QApplication::processEvents();

    int loads = 0;
    QObject::connect(load, &QAction::triggered, [&] { ++loads; });
    host.activateWindow();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), toolbar->widgetForAction(load));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(loads, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), toolbar->widgetForAction(erase));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), toolbar->widgetForAction(later));
}

} // namespace KV_UNITY_ID
