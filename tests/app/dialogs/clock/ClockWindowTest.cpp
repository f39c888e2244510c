// The clock window: the label it builds, what each tick changes, a drawn
// frame read back by ZXingReader, and the ways to close it.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/clock/ClockWindow.h"
#include "app/shell/ProgramWindows.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "support/SymbolDecode.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class ClockWindowTest : public QuillmarkTest::MainWindowTest {
protected:
    // A clock that shows moment_ until the test moves it.
    std::unique_ptr<ClockWindow> Clock()
    {
        return std::make_unique<ClockWindow>(nullptr, [this] { return moment_; });
    }
    static QString Content(const std::shared_ptr<RtfStringExs> &chunks)
    {
        return chunks && chunks->Count() == 1 ? chunks->Item(1)->PlainText() : QStringLiteral("<none>");
    }

    QDateTime moment_{QDate(2026, 12, 14), QTime(9, 41, 7)};
};

} // namespace

TEST_F(ClockWindowTest, BuildsOneSquareLabelOfTheSymbol)
{
    auto clock = Clock();
    ClockWindow &w = *clock;
    ASSERT_NE(w.Symbol(), nullptr);
    ASSERT_NE(w.TimeLine(), nullptr);
    ASSERT_NE(w.Frame(), nullptr);
    const float side = w.Symbol()->DefaultWidth();
    EXPECT_GT(side, 0);
    EXPECT_FLOAT_EQ(w.Symbol()->DefaultHeight(), side);
    LabelPrinter &c = w.Control();
    EXPECT_EQ(c.LabelRows(), 1);
    EXPECT_EQ(c.LabelCols(), 1);
    EXPECT_FLOAT_EQ(c.PaperWidth(), side);
    EXPECT_FLOAT_EQ(c.PaperHeight(), side);
    EXPECT_FLOAT_EQ(c.LabelWidth(), side);
    EXPECT_FLOAT_EQ(w.TimeLine()->Geometrics()->PhysicalH(), side - 0.5f);
    EXPECT_FLOAT_EQ(w.Frame()->Geometrics()->PhysicalW(), side);
    EXPECT_EQ(w.width(), w.height());
    // The group's gradient: the two colours the blend steps give.
    EXPECT_EQ(w.Group()->BackColors()->Angle(), 225);
    EXPECT_EQ(w.Group()->BackColors()->Color1(), 0x40B8FFu);
    EXPECT_EQ(w.Group()->BackColors()->Color2(), 0xFFFFFFu);
    EXPECT_EQ(w.Frame()->BorderColors()->Angle(), 0);
    EXPECT_TRUE(w.Timer().isActive());
    EXPECT_EQ(w.Timer().interval(), 100);

    // The label view fills the window at any size.
    w.resize(300, 180);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Control().View()->geometry(), w.rect());
}

TEST_F(ClockWindowTest, TicksChangeTheContentsOnlyWhenTheTextChanges)
{
    auto clock = Clock();
    ClockWindow &w = *clock;
    const QString first = ClockWindow::TimeText(moment_);
    EXPECT_TRUE(first.contains(QStringLiteral("41")));
    EXPECT_EQ(Content(w.TimeLine()->RtfExs()), QStringLiteral("<none>"));

    w.Tick();
    EXPECT_EQ(w.LastTimeText(), first);
    EXPECT_EQ(Content(w.Symbol()->RtfExs()), first);
    EXPECT_EQ(Content(w.TimeLine()->RtfExs()), first);

    // Within the same second the chunks stay the same objects.
    const auto chunk = w.Symbol()->RtfExs()->Item(1);
    moment_ = moment_.addMSecs(300);
    w.Tick();
    EXPECT_EQ(w.Symbol()->RtfExs()->Item(1), chunk);

    moment_ = moment_.addSecs(1);
    w.Tick();
    const QString next = ClockWindow::TimeText(moment_);
    EXPECT_NE(next, first);
    EXPECT_EQ(Content(w.Symbol()->RtfExs()), next);
    EXPECT_EQ(Content(w.TimeLine()->RtfExs()), next);
}

TEST_F(ClockWindowTest, AnglesTurnBothWays)
{
    auto clock = Clock();
    ClockWindow &w = *clock;
    std::vector<float> frame;
    std::vector<float> back;
    for (int tick = 0; tick < 80; ++tick) {
        w.Tick();
        frame.push_back(w.Frame()->BorderColors()->Angle());
        back.push_back(w.Group()->BackColors()->Angle());
    }
    // The frame: 5, 10, ..., 360, then 0.
    EXPECT_EQ(frame[0], 5);
    EXPECT_EQ(frame[71], 360);
    EXPECT_EQ(frame[72], 0);
    EXPECT_EQ(frame[73], 5);
    // The background: 220, 215, ..., 0, then 355.
    EXPECT_EQ(back[0], 220);
    EXPECT_EQ(back[44], 0);
    EXPECT_EQ(back[45], 355);
    for (float angle : back)
        EXPECT_GE(angle, 0);
}

TEST_F(ClockWindowTest, DrawnFrameReadsAsTheTime)
{
    auto clock = Clock();
    ClockWindow &w = *clock;
    w.resize(400, 400);
    w.show();
    w.Tick();
    QCoreApplication::processEvents();
    const QImage drawn = w.Control().View()->grab().toImage();
    ASSERT_FALSE(drawn.isNull());
    // The symbol fills the window: give the reader a quiet zone around it.
    QImage framed(drawn.width() + 80, drawn.height() + 80, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(40, 40, drawn);
    const testsupport::DecodeResult read = testsupport::DecodeWithZXing(framed, QStringLiteral("QRCode"));
    ASSERT_TRUE(read.ok) << read.raw.toStdString();
    EXPECT_EQ(read.text, ClockWindow::TimeText(moment_));
}

TEST_F(ClockWindowTest, ClickOnAnElementOrEscCloses)
{
    {
        auto clock = Clock();
        clock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(clock.get()));
        QTest::keyClick(clock->Control().View(), Qt::Key_Escape);
        EXPECT_FALSE(clock->isVisible());
    }
    {
        auto clock = Clock();
        clock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(clock.get()));
        clock->Tick();
        QWidget *view = clock->Control().View();
        // Every element covers the label's middle; the hit test picks one.
        const QPoint middle = view->rect().center();
        QTest::mouseClick(view->childAt(middle) ? view->childAt(middle) : view, Qt::LeftButton, {},
                          view->childAt(middle) ? view->childAt(middle)->mapFrom(view, middle) : middle);
        EXPECT_FALSE(clock->isVisible());
    }
}

TEST_F(ClockWindowTest, TimePanelOpensItModally)
{
    RegisterStartupWindows();
    MainWindow window;
    window.Dialogs().Editors().easterEgg = RegisteredEditorWindows().easterEgg;
    bool opened = false;
    QuillmarkTest::WhenModal<ClockWindow>([&opened](ClockWindow *clock) {
        opened = true;
        QTest::keyClick(clock, Qt::Key_Escape);
    });
    window.Dialogs().ShowEasterEgg();
    EXPECT_TRUE(opened);
}

} // namespace KV_UNITY_ID
