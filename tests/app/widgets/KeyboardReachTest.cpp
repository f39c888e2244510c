// Toolbar buttons in a dialog are reached with Tab and pressed with Space,
// also those of actions added after the window showed; Enter on a focused
// button presses that button, not the window's default one.
#include "app/widgets/KeyboardReach.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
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

TEST(KeyboardReach, EnterPressesTheFocusedButtonNotTheDefault)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QLineEdit;
    auto *ok = new QPushButton(QStringLiteral("OK"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    auto *off = new QPushButton(QStringLiteral("Off"));
    for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(ok), static_cast<QWidget *>(cancel),
                       static_cast<QWidget *>(off)})
        layout->addWidget(w);
    ok->setDefault(true);
    for (QPushButton *button : {cancel, off}) {
        button->setAutoDefault(false);
        PressOnEnterWhenFocused(button);
    }
    off->setEnabled(false);
    QStringList pressed;
    for (QPushButton *button : {ok, cancel, off})
        QObject::connect(button, &QPushButton::clicked, [&pressed, button] { pressed << button->text(); });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    const struct {
        QWidget *focus;
        int key;
        QStringList pressed;
    } cases[] = {
        {cancel, Qt::Key_Return, {QStringLiteral("Cancel")}},
        {cancel, Qt::Key_Enter, {QStringLiteral("Cancel")}},
        {box, Qt::Key_Return, {QStringLiteral("OK")}},
    };
    for (const auto &c : cases) {
        pressed.clear();
        dialog.show();
        c.focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.focus, Qt::Key(c.key));
        EXPECT_EQ(pressed, c.pressed) << c.focus->metaObject()->className() << " " << c.key;
    }
    // A disabled button takes the key and presses nothing.
    pressed.clear();
    dialog.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(off, &enter);
    EXPECT_TRUE(pressed.isEmpty());
}

} // namespace KV_UNITY_ID
