#include "app/shell/DialogPlacement.h"
#include "app/shell/MainWindowRef.h"
#include "app/support/EnglishTexts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class DialogPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { QuillmarkTest::UseEnglishTexts(); }
    void TearDown() override { SetMainWindowWidget(nullptr); }
};

} // namespace

TEST_F(DialogPlacementTest, DialogOpensCentredFirstThenWhereItWasClosedOnItsLastTab)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen.left() + 40, screen.top() + 30, 600, 400);
    SetMainWindowWidget(&main);
    QDialog dialog;
    dialog.resize(201, 100);
    DialogPlacement placement;

    PlaceForm(&dialog, placement);
    const QRect mainFrame = main.frameGeometry();
    // Centred by the frame the program expects the window manager to give
    // the dialog: the margins a window of this process was last framed
    // with (none before any), so the corner may lie that far from the
    // middle of a frame that has none here.
    const QPoint off = dialog.frameGeometry().center() - mainFrame.center();
    EXPECT_LE(std::abs(off.x()), 4) << off.x();
    EXPECT_LE(std::abs(off.y()), 4) << off.y();

    dialog.move(screen.left() + 70, screen.top() + 90);
    SaveFormPosition(&dialog, placement, 2);
    EXPECT_TRUE(placement.Saved);
    EXPECT_EQ(placement.LastTab, 2);
    dialog.move(screen.left(), screen.top());
    PlaceForm(&dialog, placement);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(screen.left() + 70, screen.top() + 90));
}

TEST_F(DialogPlacementTest, RememberedPlaceOffEveryScreenComesBackOntoTheNearest)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    dialog.resize(200, 100);
    DialogPlacement placement{screen.right() + 3000, screen.bottom() + 2000, true, 0};
    PlaceForm(&dialog, placement);
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().x() << ","
                                                         << dialog.frameGeometry().y();
}

// Open, move, close, reopen: the frame comes back where it was each time,
// also when the place is saved after the window was hidden (the close box),
// when a window no longer knows its frame.
TEST_F(DialogPlacementTest, ReopenedFiveTimesTheFrameComesBackWhereItWasMoved)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool savedAfterHiding : {false, true}) {
        QDialog dialog;
        dialog.resize(200, 100);
        DialogPlacement placement;
        for (int round = 0; round < 5; ++round) {
            PlaceForm(&dialog, placement);
            dialog.show();
            if (placement.Saved) {
                const QPoint expected(placement.Left, placement.Top);
                EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().topLeft() == expected; }, 5000))
                    << savedAfterHiding << " round " << round << ": " << dialog.frameGeometry().x() << ","
                    << dialog.frameGeometry().y();
            }
            const QPoint moved(screen.left() + 20 + 30 * round, screen.top() + 10 + 20 * round);
            dialog.move(moved);
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().topLeft() == moved; }, 5000));
            if (savedAfterHiding) {
                dialog.hide();
                SaveFormPosition(&dialog, placement, 0);
            } else {
                SaveFormPosition(&dialog, placement, 0);
                dialog.hide();
            }
            EXPECT_EQ(QPoint(placement.Left, placement.Top), moved) << savedAfterHiding << " round " << round;
        }
    }
}

} // namespace KV_UNITY_ID
