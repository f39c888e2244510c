// The dialog frame both programs give their dialogs: whatever frame a
// dialog asks for, no minimise, maximise or full-screen box, and a dialog
// that is minimised or maximised all the same comes back as it was. The
// update program's own windows keep their minimise box.
#include "platform/widgets/DialogFrame.h"

#include "updater/UpdateWindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

constexpr Qt::WindowFlags kBoxes =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint;

} // namespace

TEST(DialogFrame, AnyFrameAskedForLosesItsBoxesAndKeepsItsTypeAndCloseBox)
{
    const struct {
        Qt::WindowFlags asked;
        Qt::WindowType type;
        bool closeBox;
    } cases[] = {
        {platform::kDialogFrame, Qt::Dialog, true},
        {Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint, Qt::Dialog, true},
        {Qt::Dialog | Qt::WindowTitleHint, Qt::Dialog, false},
        {Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint, Qt::Tool, false},
        {Qt::Dialog | Qt::WindowFullscreenButtonHint | Qt::WindowCloseButtonHint, Qt::Dialog, true},
    };
    for (const auto &c : cases) {
        QDialog dialog;
        platform::UseDialogFrame(&dialog, c.asked);
        const Qt::WindowFlags flags = dialog.windowFlags();
        EXPECT_FALSE(flags & kBoxes) << int(c.asked);
        EXPECT_EQ(dialog.windowType(), c.type) << int(c.asked);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeBox) << int(c.asked);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << int(c.asked);
    }
}

TEST(DialogFrame, AMinimisedOrMaximisedDialogComesBackShownInItsNormalState)
{
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
        QDialog dialog;
        platform::UseDialogFrame(&dialog);
        platform::UseDialogFrame(&dialog); // twice: still one keeper
        dialog.resize(300, 200);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.setWindowState(state);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.windowState() == Qt::WindowNoState; }, 5000)) << int(state);
        EXPECT_TRUE(dialog.isVisible()) << int(state);
    }
}

TEST(DialogFrame, TheUpdateWindowKeepsItsMinimiseBox)
{
    OrvoUpdate::UpdateWindow window;
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    window.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

} // namespace KV_UNITY_ID
