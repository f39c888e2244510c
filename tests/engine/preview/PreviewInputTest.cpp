// Mouse routing to the host events with their twips and offsets, capture
// of a left-button drag, clicks, keys with keyboard scrolling, the Tab key
// and data dropped on the control.
#include "PreviewFixture.h"

#include "engine/model/Graphic.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphics.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

struct Log {
    QStringList lines;
    std::vector<platform::Connection> c;
};

// A sheet with one group of 8 and, in every label, a box 10..40 x 10..30 mm.
struct RoutingSheet : ShownSheet {
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<Graphic> box;
    Log log;

    RoutingSheet() : ShownSheet(600, 500)
    {
        control->SetRulerView(kvRVNone);
        group = control->LabelGroups()->Add(8);
        box = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                     kvPA_Stretch, 10, 10, 30, 20);
        control->RedrawPreview(false);
        auto &l = log.lines;
        auto pt = [](const char *name, float x, float y) { return QStringLiteral("%1 %2,%3").arg(name).arg(x).arg(y); };
        log.c.push_back(control->MouseDown.Connect([&l, pt](int16_t &b, int16_t &, float &x, float &y) {
            l << pt("MouseDown", x, y) + QString(" b%1").arg(b);
        }));
        log.c.push_back(control->MouseMove.Connect(
            [&l, pt](int16_t &, int16_t &, float &x, float &y) { l << pt("MouseMove", x, y); }));
        log.c.push_back(
            control->MouseUp.Connect([&l, pt](int16_t &, int16_t &, float &x, float &y) { l << pt("MouseUp", x, y); }));
        log.c.push_back(control->MouseDownPage.Connect(
            [&l, pt](int16_t &, int16_t &, float &, float &, float &ox, float &oy) { l << pt("DownPage", ox, oy); }));
        log.c.push_back(control->MouseMovePage.Connect(
            [&l, pt](int16_t &, int16_t &, float &, float &, float &ox, float &oy) { l << pt("MovePage", ox, oy); }));
        log.c.push_back(control->MouseDownLabel.Connect([&l, pt](int16_t &, int16_t &, float &, float &, float &ox,
                                                                 float &oy, LabelGroupRef g, int32_t &c, int32_t &r) {
            l << pt("DownLabel", ox, oy) + QString(" %1,%2 %3").arg(c).arg(r).arg(g != nullptr);
        }));
        log.c.push_back(control->MouseMoveLabel.Connect(
            [&l, pt](int16_t &, int16_t &, float &, float &, float &ox, float &oy, LabelGroupRef, int32_t &c,
                     int32_t &r) { l << pt("MoveLabel", ox, oy) + QString(" %1,%2").arg(c).arg(r); }));
        log.c.push_back(control->MouseUpLabel.Connect(
            [&l, pt](int16_t &, int16_t &, float &, float &, float &ox, float &oy, LabelGroupRef, int32_t &c,
                     int32_t &r) { l << pt("UpLabel", ox, oy) + QString(" %1,%2").arg(c).arg(r); }));
        log.c.push_back(
            control->MouseDownElement.Connect([&l, pt](int16_t &, int16_t &, float &, float &, float &ox, float &oy,
                                                       LabelElementRef e, int32_t &c, int32_t &r) {
                l << pt("DownElement", ox, oy) + QString(" %1,%2 %3").arg(c).arg(r).arg(e != nullptr);
            }));
        log.c.push_back(
            control->MouseMoveElement.Connect([&l, pt](int16_t &, int16_t &, float &, float &, float &ox, float &oy,
                                                       LabelElementRef e, int32_t &c, int32_t &r) {
                l << pt("MoveElement", ox, oy) + QString(" %1,%2 %3").arg(c).arg(r).arg(e != nullptr);
            }));
        log.c.push_back(control->MouseUpElement.Connect([&l, pt](int16_t &, int16_t &, float &, float &, float &ox,
                                                                 float &oy, LabelElementRef, int32_t &,
                                                                 int32_t &) { l << pt("UpElement", ox, oy); }));
        log.c.push_back(control->Click.Connect([&l] { l << "Click"; }));
        log.c.push_back(control->ClickPage.Connect([&l] { l << "ClickPage"; }));
        log.c.push_back(control->ClickLabelGroup.Connect(
            [&l](LabelGroupRef g) { l << QString("ClickLabelGroup %1").arg(g != nullptr); }));
        log.c.push_back(control->ClickLabelElement.Connect(
            [&l](LabelElementRef e) { l << QString("ClickLabelElement %1").arg(e != nullptr); }));
        log.c.push_back(control->DblClickLabelGroup.Connect([&l](LabelGroupRef) { l << "DblClickLabelGroup"; }));
    }

    QWidget *vp() const { return preview->viewport(); }
    // A client point of label (col, row) at millimetres inside it.
    QPoint InLabel(int col, int row, double mmX, double mmY) const
    {
        for (const auto &p : preview->Positions())
            if (p.Column == col && p.Row == row) {
                const double s = double(preview->PageWidth()) / 200.0;
                return QPoint(int(p.LabelRect.left + mmX * s), int(p.LabelRect.top + mmY * s));
            }
        return {};
    }
    const PreviewLabelPosition &Pos(int col, int row) const
    {
        for (const auto &p : preview->Positions())
            if (p.Column == col && p.Row == row)
                return p;
        return preview->Positions().front();
    }
};

} // namespace

TEST(PreviewInput, OutsideThePageInTwips)
{
    RoutingSheet s;
    // On a 96-dot screen client pixel (10, 20) is reported as 150, 300.
    QTest::mousePress(s.vp(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseRelease(s.vp(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(s.log.lines, QStringList({"MouseDown 150,300 b1", "MouseUp 150,300", "Click"}));
}

TEST(PreviewInput, LabelAndElementWithOffsets)
{
    RoutingSheet s;
    const auto &pos = s.Pos(2, 3);
    // Below the box: the label, offsets from the label's corner.
    const QPoint inLabel = s.InLabel(2, 3, 20, 45);
    QTest::mousePress(s.vp(), Qt::RightButton, Qt::NoModifier, inLabel);
    ASSERT_EQ(s.log.lines.size(), 1);
    EXPECT_EQ(s.log.lines[0], QStringLiteral("DownLabel %1,%2 2,3 1")
                                  .arg((inLabel.x() - pos.LabelRect.left) * 15)
                                  .arg((inLabel.y() - pos.LabelRect.top) * 15));
    QTest::mouseRelease(s.vp(), Qt::RightButton, Qt::NoModifier, inLabel);
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("ClickLabelGroup 1"));

    // On the box: the element, offsets from the box's corner.
    s.log.lines.clear();
    const QPoint onBox = s.InLabel(2, 3, 20, 20);
    QTest::mousePress(s.vp(), Qt::RightButton, Qt::NoModifier, onBox);
    const double scale = double(s.preview->PageWidth()) / 200.0;
    const int boxLeft = pos.LabelRect.left + int(std::lround(10 * 100 * s.preview->PageWidth() / 20000.0));
    (void)scale;
    ASSERT_EQ(s.log.lines.size(), 1);
    EXPECT_TRUE(s.log.lines[0].startsWith(QStringLiteral("DownElement %1,").arg((onBox.x() - boxLeft) * 15)))
        << s.log.lines[0].toStdString();
    EXPECT_TRUE(s.log.lines[0].endsWith(QStringLiteral(" 2,3 1")));
    QTest::mouseRelease(s.vp(), Qt::RightButton, Qt::NoModifier, onBox);
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("ClickLabelElement 1"));

    // An element that is not mouse-aware is clicked as its label.
    s.log.lines.clear();
    s.box->SetMouseAware(false);
    QTest::mouseClick(s.vp(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("ClickLabelGroup 1"));
}

TEST(PreviewInput, LeftDragKeepsTheElementOfThePress)
{
    RoutingSheet s;
    const QPoint onBox = s.InLabel(1, 1, 20, 20);
    QTest::mousePress(s.vp(), Qt::LeftButton, Qt::NoModifier, onBox);
    ASSERT_TRUE(s.preview->Router().Captured());
    // Over another label and outside the page: still the element.
    QTest::mouseMove(s.vp(), s.InLabel(2, 2, 5, 5));
    QTest::mouseMove(s.vp(), QPoint(3, 3));
    ASSERT_GE(s.log.lines.size(), 3);
    EXPECT_TRUE(s.log.lines[1].startsWith("MoveElement")) << s.log.lines[1].toStdString();
    EXPECT_TRUE(s.log.lines[2].startsWith("MoveElement")) << s.log.lines[2].toStdString();
    EXPECT_TRUE(s.log.lines[2].endsWith(" 1,1 1"));
    QTest::mouseRelease(s.vp(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_FALSE(s.preview->Router().Captured());
    EXPECT_TRUE(s.log.lines.contains("UpElement", Qt::CaseSensitive) ||
                std::any_of(s.log.lines.begin(), s.log.lines.end(),
                            [](const QString &l) { return l.startsWith("UpElement"); }));
}

TEST(PreviewInput, RightPressStartsNoCapture)
{
    RoutingSheet s;
    const QPoint onBox = s.InLabel(1, 1, 20, 20);
    QTest::mousePress(s.vp(), Qt::RightButton, Qt::NoModifier, onBox);
    EXPECT_FALSE(s.preview->Router().Captured());
    QTest::mouseMove(s.vp(), QPoint(3, 3));
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("MouseMove 45,45"));
}

TEST(PreviewInput, DragFromALabelOffEveryLabelReportsNoPosition)
{
    RoutingSheet s;
    const QPoint inLabel = s.InLabel(1, 1, 20, 45);
    QTest::mousePress(s.vp(), Qt::LeftButton, Qt::NoModifier, inLabel);
    const LongRect page = s.preview->PageRect();
    const QPoint inMargin(page.left + 5, page.top + 5);
    QTest::mouseMove(s.vp(), inMargin);
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("MoveLabel %1,%2 0,0").arg(inMargin.x() * 15).arg(inMargin.y() * 15));
}

// A left-button drag from the page that leaves it: the point itself while
// off the page, offsets from the page again once it is back.
TEST(PreviewInput, PageDragOffThePageReportsThePointItself)
{
    RoutingSheet s;
    const LongRect page = s.preview->PageRect();
    ASSERT_GT(page.left, 3);
    QTest::mousePress(s.vp(), Qt::LeftButton, Qt::NoModifier, QPoint(page.left + 5, page.top + 6));
    ASSERT_TRUE(s.preview->Router().Captured());
    QTest::mouseMove(s.vp(), QPoint(3, 4));
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("MovePage 45,60"));
    QTest::mouseMove(s.vp(), QPoint(page.left + 7, page.top + 2));
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("MovePage 105,30"));
}

// A page box above the labels wins over the label position and the element
// under it; one below them is hit only where no label position is.
TEST(PreviewInput, PageBoxesAboveAndBelowTheLabels)
{
    RoutingSheet s;
    auto pageBox = s.control->PageBoxes()->Add(QStringLiteral("box"), 15);
    pageBox->Geometrics()->SelectionMove(2, 2, 60, 60);
    auto c = s.control->MouseDownPageBox.Connect(
        [&](int16_t &, int16_t &, float &, float &, float &, float &, PageBoxRef b) {
            s.log.lines << QStringLiteral("DownPageBox %1").arg(b == pageBox);
        });
    struct Case {
        int32_t position;
        double x, y; // millimetres on the page
        const char *expected;
    };
    const Case cases[] = {
        {kvPBR_AboveLabels, 30, 30, "DownPageBox 1"}, // over the element of label 1,1
        {kvPBR_AboveLabels, 30, 50, "DownPageBox 1"}, // over the label only
        {kvPBR_AboveLabels, 5, 5, "DownPageBox 1"},   // in the margin
        {kvPBR_BelowLabels, 30, 30, "DownElement"},   {kvPBR_BelowLabels, 30, 50, "DownLabel"},
        {kvPBR_BelowLabels, 5, 5, "DownPageBox 1"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.position << " at " << k.x << "," << k.y);
        pageBox->SetPosition(k.position);
        s.control->RedrawPreview(false);
        const LongRect page = s.preview->PageRect();
        const double mm = double(s.preview->PageWidth()) / 200.0;
        const QPoint at(int(page.left + k.x * mm), int(page.top + k.y * mm));
        s.log.lines.clear();
        QTest::mousePress(s.vp(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(s.vp(), Qt::RightButton, Qt::NoModifier, at);
        ASSERT_FALSE(s.log.lines.isEmpty());
        EXPECT_TRUE(s.log.lines[0].startsWith(QLatin1String(k.expected))) << s.log.lines[0].toStdString();
    }
}

// The click tests again at the press point: a label group that the host
// removed meanwhile gets no click.
TEST(PreviewInput, AClickOnWhatAHandlerRemovedRaisesNothing)
{
    RoutingSheet s;
    auto c =
        s.control->MouseUpLabel.Connect([&](int16_t &, int16_t &, float &, float &, float &, float &, LabelGroupRef,
                                            int32_t &, int32_t &) { s.control->LabelGroups()->Clear(); });
    QTest::mouseClick(s.vp(), Qt::LeftButton, Qt::NoModifier, s.InLabel(1, 1, 20, 45));
    ASSERT_TRUE(
        std::any_of(s.log.lines.begin(), s.log.lines.end(), [](const QString &l) { return l.startsWith("UpLabel"); }));
    EXPECT_TRUE(s.log.lines.filter("Click").isEmpty()) << s.log.lines.join(';').toStdString();
}

TEST(PreviewInput, PageOffsetsAndDoubleClick)
{
    RoutingSheet s;
    const LongRect page = s.preview->PageRect();
    const QPoint inMargin(page.left + 5, page.top + 6);
    QTest::mousePress(s.vp(), Qt::LeftButton, Qt::NoModifier, inMargin);
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("DownPage 75,90"));
    QTest::mouseRelease(s.vp(), Qt::LeftButton, Qt::NoModifier, inMargin);
    EXPECT_EQ(s.log.lines.last(), QStringLiteral("ClickPage"));

    s.log.lines.clear();
    const QPoint inLabel = s.InLabel(1, 2, 20, 45);
    // Press, release, the second press as a double click, release.
    QTest::mouseClick(s.vp(), Qt::LeftButton, Qt::NoModifier, inLabel);
    QTest::mouseDClick(s.vp(), Qt::LeftButton, Qt::NoModifier, inLabel);
    QTest::mouseRelease(s.vp(), Qt::LeftButton, Qt::NoModifier, inLabel);
    EXPECT_EQ(s.log.lines.filter("Click").join(';'), QStringLiteral("ClickLabelGroup 1;DblClickLabelGroup"));
}

TEST(PreviewInput, KeysScrollWithCtrlAndReachTheHost)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    std::vector<std::pair<int16_t, int16_t>> downs;
    std::vector<int16_t> presses;
    int scrolls = 0;
    // Shift, Ctrl and Alt themselves are left out.
    auto a = s.control->KeyDown.Connect([&](int16_t &k, int16_t &sh) {
        if (k < 16 || k > 18)
            downs.emplace_back(k, sh);
    });
    auto b = s.control->KeyPress.Connect([&](int16_t &k) { presses.push_back(k); });
    auto c = s.control->ScrollV.Connect([&] { ++scrolls; });
    s.preview->setFocus();
    QTest::keyClick(s.preview, Qt::Key_End);
    EXPECT_EQ(s.preview->Scrollbars().PositionV(), 0);
    QTest::keyClick(s.preview, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(s.preview->Scrollbars().PositionV(), s.preview->verticalScrollBar()->maximum());
    EXPECT_EQ(scrolls, 1);
    QTest::keyClick(s.preview, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(s.preview->Scrollbars().PositionV(), 0);
    EXPECT_EQ(scrolls, 2);
    QTest::keyClick(s.preview, Qt::Key_Home, Qt::ControlModifier); // already at the top: no event
    EXPECT_EQ(scrolls, 2);
    QTest::keyClick(s.preview, Qt::Key_A);
    ASSERT_EQ(downs.size(), 5u);
    EXPECT_EQ(downs[0], std::make_pair(int16_t(35), int16_t(0)));
    EXPECT_EQ(downs[1], std::make_pair(int16_t(35), int16_t(2)));
    EXPECT_EQ(downs[4], std::make_pair(int16_t(65), int16_t(0)));
    EXPECT_EQ(presses, std::vector<int16_t>({97}));
}

TEST(PreviewInput, TabKeyIsInterceptedUnlessCancelled)
{
    ShownSheet s;
    QStringList log;
    bool cancel = false;
    auto a = s.control->TabKeyDown.Connect([&](int16_t &sh, bool &c) {
        log << QString("TabKeyDown %1").arg(sh);
        c = cancel;
    });
    auto b = s.control->TabKeyUp.Connect([&](int16_t &sh, bool &) { log << QString("TabKeyUp %1").arg(sh); });
    auto d = s.control->KeyDown.Connect([&](int16_t &k, int16_t &sh) {
        if (k < 16 || k > 18)
            log << QString("KeyDown %1 %2").arg(k).arg(sh);
    });
    auto u = s.control->KeyUp.Connect([&](int16_t &k, int16_t &sh) {
        if (k < 16 || k > 18)
            log << QString("KeyUp %1 %2").arg(k).arg(sh);
    });
    s.preview->setFocus();
    QTest::keyClick(s.preview, Qt::Key_Tab);
    EXPECT_EQ(log, QStringList({"TabKeyDown 0", "KeyDown 9 0", "TabKeyUp 0", "KeyUp 9 0"}));
    log.clear();
    QTest::keyPress(s.preview, Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(log, QStringList({"TabKeyDown 3", "KeyDown 9 3"}));
    log.clear();
    QTest::keyPress(s.preview, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyPress(s.preview, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(log, QStringList({"TabKeyDown 1", "KeyDown 9 1", "TabKeyDown 2", "KeyDown 9 2"}));
    log.clear();
    // A handler that changes Shift hands the new value on.
    auto changer = s.control->TabKeyDown.Connect([](int16_t &sh, bool &) { sh = 2; });
    QTest::keyPress(s.preview, Qt::Key_Tab);
    EXPECT_EQ(log, QStringList({"TabKeyDown 0", "KeyDown 9 2"}));
    changer.Disconnect();
    log.clear();
    cancel = true;
    QTest::keyPress(s.preview, Qt::Key_Tab);
    EXPECT_EQ(log, QStringList({"TabKeyDown 0"}));
    log.clear();
    cancel = false;
    s.control->SetInterceptTabs(false);
    QTest::keyPress(s.preview, Qt::Key_Tab);
    EXPECT_TRUE(log.isEmpty()) << log.join(';').toStdString();
}

TEST(PreviewInput, DroppedFilesReachTheHostInTwips)
{
    ShownSheet s;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.lbl"))});
    QStringList log;
    auto over = s.control->OLEDragOver.Connect(
        [&](const QMimeData *d, int32_t &effect, int16_t &, int16_t &, float &x, float &y, int16_t &state) {
            log << QString("Over %1 %2,%3 %4").arg(d ? d->urls().size() : -1).arg(x).arg(y).arg(state);
            effect = 1;
        });
    auto drop = s.control->OLEDragDrop.Connect(
        [&](const QMimeData *d, int32_t &effect, int16_t &, int16_t &, float &x, float &y) {
            log << QString("Drop %1 %2,%3").arg(d->urls().front().toLocalFile()).arg(x).arg(y);
            effect = 1;
        });
    QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.preview->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent dropEvent(QPointF(10, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.preview->viewport(), &dropEvent);
    EXPECT_EQ(log, QStringList({"Over 1 150,300 0", "Drop /tmp/a.lbl 150,300"}));
}

// The host's answer counts only where the source offers it: a copy taken
// from a source that offers only a move is refused (answered with a move,
// the source would take its file away).
TEST(PreviewInput, TheHostsAnswerCountsOnlyWhereTheSourceOffersIt)
{
    ShownSheet s;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.lbl"))});
    int32_t answer = 1;
    auto over = s.control->OLEDragOver.Connect(
        [&](const QMimeData *, int32_t &effect, int16_t &, int16_t &, float &, float &, int16_t &) { effect = answer; });
    int drops = 0;
    auto drop = s.control->OLEDragDrop.Connect(
        [&](const QMimeData *, int32_t &effect, int16_t &, int16_t &, float &, float &) {
            ++drops;
            effect = answer;
        });
    struct Case {
        const char *what;
        Qt::DropActions offered;
        int32_t answer;
        bool accepted;
        Qt::DropAction action;
    };
    const Case cases[] = {
        {"copy from a source that offers everything", Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, 1, true,
         Qt::CopyAction},
        {"copy from a source that offers copy", Qt::CopyAction, 1, true, Qt::CopyAction},
        {"copy from a source that offers only a move", Qt::MoveAction, 1, false, Qt::IgnoreAction},
        {"move from a source that offers only a move", Qt::MoveAction, 2, true, Qt::MoveAction},
        {"link from a source that offers copy", Qt::CopyAction, 4, false, Qt::IgnoreAction},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        answer = c.answer;
        QDragEnterEvent enter(QPoint(10, 20), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.preview->viewport(), &enter);
        QDragMoveEvent move(QPoint(12, 22), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.preview->viewport(), &move);
        EXPECT_EQ(move.isAccepted(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(move.dropAction(), c.action);
        }
        if (!move.isAccepted()) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(s.preview->viewport(), &leave);
            continue;
        }
        QDropEvent dropEvent(QPointF(12, 22), c.offered, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.preview->viewport(), &dropEvent);
        EXPECT_TRUE(dropEvent.isAccepted());
        EXPECT_EQ(dropEvent.dropAction(), c.action);
    }
    EXPECT_EQ(drops, 3);
}

TEST(PreviewInput, MouseEnterOnFirstMoveAndLeave)
{
    RoutingSheet s;
    QStringList events;
    auto a = s.control->MouseEnter.Connect([&] { events << "Enter"; });
    auto b = s.control->MouseLeave.Connect([&] { events << "Leave"; });
    QTest::mousePress(s.vp(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(s.vp(), QPoint(6, 6));
    QTest::mouseMove(s.vp(), QPoint(7, 7));
    QTest::mouseRelease(s.vp(), Qt::RightButton, Qt::NoModifier, QPoint(7, 7));
    EXPECT_EQ(events, QStringList({"Enter"}));
    EXPECT_TRUE(s.preview->MouseInside());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(s.vp(), &leave);
    EXPECT_EQ(events, QStringList({"Enter", "Leave"}));
    EXPECT_FALSE(s.preview->MouseInside());
}

} // namespace KV_UNITY_ID
