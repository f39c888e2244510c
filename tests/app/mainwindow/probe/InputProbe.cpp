// Run under a real window manager by WindowManagerInputTest: the main
// window with the program's own dialogs, driven with the pointer and the
// keyboard of the display (xdotool). Points on the sheet are found by their
// colour on the screen: the box is pure blue, the first group's labels
// yellow, the second group's green, the paper white.
//   input_probe focus   the Text tool after each way the focus moves
//   input_probe keys    the sheet's keys after Esc, undo from the count box
//   input_probe drop    a data file dragged in over the border onto group 2
//   input_probe dropPress   the same from a window whose drag starts at the
//                       press of the button
//   input_probe dropPressHere   the same from a window of the program itself
//   input_probe loadCancel   a long File > Open stopped with Esc and with
//                       Cancel on its notice, then left to finish
//   input_probe source <file> [press]   the file manager the drop drags
//                       from; with press its drag starts at the press
// Prints one line per fault and ends with status 0 when there was none.
#include "app/dialogs/labelgroup/LabelGroupDialog.h"
#include "app/editors/common/EditorFrame.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/LoadingNotice.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "../DrawnSheet.h"
#include "app/mainwindow/ToolButtonStrip.h"
#include "app/selection/SelectionGestures.h"
#include "app/session/JobSession.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/preview/cPreview.h"

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DrawnAs;
using QuillmarkTest::DrawnPatch;
using QuillmarkTest::DrawnSheet;

namespace {

int faults = 0;

void Fault(const QString &what)
{
    ++faults;
    std::printf("FAULT %s\n", qPrintable(what));
    std::fflush(stdout);
}

void Note(const QString &what)
{
    std::printf("%s\n", qPrintable(what));
    std::fflush(stdout);
}

void Xdo(const QStringList &arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

QString N(int v)
{
    return QString::number(v);
}

// Lets the display, the window manager and the program answer.
void Settle(int ms = 250)
{
    QTest::qWait(ms);
}

void MoveTo(QPoint global)
{
    Xdo({QStringLiteral("mousemove"), N(global.x()), N(global.y())});
    Settle(60);
}

void ClickAt(QPoint global)
{
    MoveTo(global);
    Xdo({QStringLiteral("click"), QStringLiteral("1")});
    Settle();
}

void DoubleClickAt(QPoint global)
{
    MoveTo(global);
    Xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
         QStringLiteral("60"), QStringLiteral("1")});
}

void Key(const QString &key)
{
    Xdo({QStringLiteral("key"), key});
    Settle();
}

void DragOnScreen(QPoint from, QPoint to)
{
    MoveTo(from);
    Xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    Settle(80);
    for (int i = 1; i <= 6; ++i)
        MoveTo(from + (to - from) * i / 6);
    Xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    Settle();
}

QPoint Centre(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Waits for the window manager to give a window the activation.
bool WaitActive(QWidget &window)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (window.isActiveWindow())
            return true;
        QTest::qWait(20);
    }
    return false;
}

// The sheet as the screen shows it.
class Sheet {
public:
    explicit Sheet(MainWindow &window) : window_(window) {}
    QWidget *Viewport() const { return window_.lbpMain()->Preview()->viewport(); }
    // The middle of the first patch of one colour (from the top left): half
    // way along its first row, half way down from there; with away, only
    // pixels at least 30 pixels off that rectangle count.
    std::optional<QPoint> Find(QRgb colour, const QRect &away = QRect()) const
    {
        return DrawnPatch(DrawnSheet(Viewport()), colour, away);
    }
    QRect Rect(QRgb colour) const
    {
        const QImage image = DrawnSheet(Viewport());
        QRect found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (DrawnAs(image.pixel(x, y), colour))
                    found |= QRect(x, y, 1, 1);
        return found;
    }
    QPoint Global(QPoint local) const { return Viewport()->mapToGlobal(local); }

private:
    MainWindow &window_;
};

constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kWhite = 0xFFFFFF;

// The colour as the engine stores it (blue, green, red from the top).
platform::OleColor Ole(QRgb rgb)
{
    return platform::OleColor(qBlue(rgb) << 16 | qGreen(rgb) << 8 | qRed(rgb));
}

// Runs action on the program's modal window once it is up (the window runs
// its own loop inside the gesture that opened it).
void WhenModal(std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, clock] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->isActiveWindow()) {
            timer->stop();
            timer->deleteLater();
            // The window manager has framed it and it has its first paint.
            QTest::qWait(300);
            action(modal);
        } else if (clock->elapsed() > 30000) {
            timer->stop();
            timer->deleteLater();
            Fault(QStringLiteral("no window opened"));
        }
    });
    timer->start();
}

// Waits until no modal window is left.
bool WaitNoModal()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        QTest::qWait(50);
        if (!QApplication::activeModalWidget())
            return true;
    }
    return false;
}

enum class Close { Ok, Esc, WindowManager };

void CloseModal(QWidget *modal, Close how)
{
    switch (how) {
    case Close::Ok:
        if (auto *frame = dynamic_cast<EditorFrame *>(modal); frame && frame->OkButton())
            ClickAt(Centre(frame->OkButton()));
        else
            Fault(QStringLiteral("the window has no OK button"));
        break;
    case Close::Esc: Key(QStringLiteral("Escape")); break;
    case Close::WindowManager: Key(QStringLiteral("alt+F4")); break;
    }
}

class Probe {
public:
    Probe()
    {
        window_.LoadWindow();
        window_.resize(1000, 760);
        window_.move(20, 20);
        window_.show();
        window_.activateWindow();
        if (!WaitActive(window_))
            Fault(QStringLiteral("the main window was never activated"));
        window_.Options().SetWarningDelete(false);
        window_.Options().SetAutoStartEditor(false);
        LabelPrinter &c = *window_.lbpMain();
        c.SetBorderStyle(kvFTNone);
        c.SetRulerView(kvRVNone);
        c.SetLayout(2, 2, 200, 300, 256, kvPOPortrait, 10, 10, 10, 10, 10, 10, kvOTRectangle, 0.1f,
                    kvRO_RowThenCol);
        c.SetStarPosition(1, 1);
        c.LabelGroups()->Clear();
        c.LabelGroups()->Add(1, QString(), Ole(kYellow), kvBS_Opaque);
        c.UpdatePageCount();
        AddBox();
        c.SetZoom(50);
        c.SetScreenUpdate(true);
        c.RedrawPreview(true);
        Settle(500);
    }

    MainWindow &Window() { return window_; }
    LabelPrinter &Control() { return *window_.lbpMain(); }
    Sheet &View() { return sheet_; }
    // Read from the job each time: an undo puts back objects of its own.
    std::shared_ptr<LabelGroup> First() const { return window_.lbpMain()->LabelGroups()->Item(1); }
    std::shared_ptr<Graphic> Box() const { return First()->Graphics()->Item(1); }

    void AddBox()
    {
        First()->Graphics()->Add(kvOTRectangle, Ole(kBlue), kvBS_Opaque, 0, kvBS_Transparent, Ole(kBlue),
                                       0.1f, nullptr, kvPA_Stretch, 20, 30, 40, 30);
        Control().RedrawPreview(true);
        Settle();
    }
    QRectF BoxPlace() const
    {
        const auto g = Box()->Geometrics();
        return QRectF(g->SelectionL(), g->SelectionT(), g->SelectionW(), g->SelectionH());
    }
    int Texts() const { return First()->Texts()->Count(); }
    void ClickTool(const char *key)
    {
        QToolButton *tool = window_.ToolPanel().DockedToolbar()->Button(QString::fromLatin1(key));
        if (!tool || !tool->isVisible()) {
            Fault(QStringLiteral("the docked tool %1 is not shown").arg(QLatin1String(key)));
            return;
        }
        ClickAt(Centre(tool));
    }
    QLineEdit *CountField() const { return window_.ToolPanel().DockedCount()->NumberField(); }
    void ActivateBack()
    {
        // A click on the title bar, as a user brings a window back.
        const QRect frame = window_.windowHandle()->frameGeometry();
        ClickAt(QPoint(frame.center().x(), frame.top() + window_.windowHandle()->frameMargins().top() / 2));
        if (!WaitActive(window_))
            Fault(QStringLiteral("the main window did not come back"));
        Settle();
    }

private:
    MainWindow window_;
    Sheet sheet_{window_};
};

// ------------------------------------------------------------------ focus

// Opens a window with a double click at a point of the sheet and closes it.
void OpenAndClose(Probe &probe, QPoint at, Close how)
{
    WhenModal([how](QWidget *modal) { CloseModal(modal, how); });
    DoubleClickAt(probe.View().Global(at));
    if (!WaitNoModal())
        Fault(QStringLiteral("the window did not close"));
    Settle(400);
}

int RunFocus()
{
    Probe probe;
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    other.resize(300, 200);
    other.move(600, 400);

    struct Way {
        const char *name;
        std::function<void()> move;
        bool afterTool;
        // The window ends the tool: the drag draws no text.
        bool ends = false;
    };
    const auto elsewhereAndBack = [&] {
        other.show();
        Settle(500);
        ClickAt(Centre(&other));
        if (!WaitActive(other))
            Fault(QStringLiteral("the other window was never activated"));
        probe.ActivateBack();
        other.hide();
    };
    auto boxCentre = [&] { return probe.View().Find(kBlue).value_or(QPoint()); };
    auto freeLabel = [&] { return probe.View().Find(kYellow, probe.View().Rect(kBlue)).value_or(QPoint()); };
    auto paper = [&] { return probe.View().Find(kWhite).value_or(QPoint()); };
    const Way ways[] = {
        {"the sheet layout dialog closed with OK", [&] { OpenAndClose(probe, paper(), Close::Ok); }, false},
        {"the sheet layout dialog closed with Esc", [&] { OpenAndClose(probe, paper(), Close::Esc); }, false},
        {"the sheet layout dialog closed by the window manager",
         [&] { OpenAndClose(probe, paper(), Close::WindowManager); }, false},
        {"the element editor closed with OK", [&] { OpenAndClose(probe, boxCentre(), Close::Ok); }, false},
        {"the element editor closed with Esc", [&] { OpenAndClose(probe, boxCentre(), Close::Esc); }, false},
        {"the label-group dialog closed with OK", [&] { OpenAndClose(probe, freeLabel(), Close::Ok); }, false},
        {"the label-group dialog closed with Esc", [&] { OpenAndClose(probe, freeLabel(), Close::Esc); }, false},
        {"another window activated and the main window again", elsewhereAndBack, false},
        {"another window activated and the main window again by a click on the Text tool",
         [&] {
             other.show();
             Settle(500);
             ClickAt(Centre(&other));
             if (!WaitActive(other))
                 Fault(QStringLiteral("the other window was never activated"));
             probe.ClickTool("FRMTEXT");
             if (!WaitActive(probe.Window()))
                 Fault(QStringLiteral("the main window did not come back"));
             Settle();
             other.hide();
         },
         false},
        {"a click into the count box", [&] { ClickAt(Centre(probe.CountField())); }, true},
        // The menu bar keeps the keys after a menu closed with Esc, or
        // after Alt alone: it holds the focus until the sheet is pressed.
        {"the Edit menu opened with a click and closed with Esc",
         [&] {
             QMenuBar *bar = probe.Window().menuBar();
             const QList<QAction *> menus = bar->actions();
             if (menus.size() < 2) {
                 Fault(QStringLiteral("the menu bar has no Edit menu"));
                 return;
             }
             ClickAt(bar->mapToGlobal(bar->actionGeometry(menus[1]).center()));
             Settle(300);
             Key(QStringLiteral("Escape"));
             Settle(300);
         },
         false},
        {"the Edit menu opened with Alt+E and closed with Esc",
         [&] {
             Key(QStringLiteral("alt+e"));
             Settle(300);
             Key(QStringLiteral("Escape"));
             Settle(300);
         },
         false},
        {"Alt pressed alone", [&] { Key(QStringLiteral("alt")); Settle(300); }, false},
        // Going elsewhere ends the tool, also when the menu bar had the
        // keys on the way.
        {"the tool, then another window and back", elsewhereAndBack, true, true},
        {"the tool, Alt, then another window and back",
         [&] {
             Key(QStringLiteral("alt"));
             Settle(300);
             elsewhereAndBack();
         },
         true, true},
        {"the tool, the Edit menu opened with Alt+E, then another window and back",
         [&] {
             Key(QStringLiteral("alt+e"));
             Settle(300);
             elsewhereAndBack();
         },
         true, true},
    };
    for (const Way &way : ways) {
        Note(QStringLiteral("CASE %1").arg(QLatin1String(way.name)));
        const int faultsBefore = faults;
        if (!way.afterTool)
            way.move();
        probe.ClickTool("FRMTEXT");
        if (way.afterTool)
            way.move();
        const int texts = probe.Texts();
        const QRectF place = probe.BoxPlace();
        const std::optional<QPoint> box = probe.View().Find(kBlue);
        if (!box) {
            Fault(QStringLiteral("%1: the box is not on the screen").arg(QLatin1String(way.name)));
            continue;
        }
        DragOnScreen(probe.View().Global(*box), probe.View().Global(*box + QPoint(60, 20)));
        Settle(300);
        if (probe.Texts() != texts + (way.ends ? 0 : 1))
            Fault(QStringLiteral("%1: the Text tool's drag made %2 texts").arg(QLatin1String(way.name)).arg(probe.Texts() - texts));
        if (!way.ends && probe.BoxPlace() != place)
            Fault(QStringLiteral("%1: the box under the drag moved or changed size").arg(QLatin1String(way.name)));
        // The next case starts from the box alone, with the select tool.
        while (probe.Texts() > 0)
            probe.First()->Texts()->Remove(1);
        if (probe.BoxPlace() != place)
            probe.Box()->Geometrics()->SelectionMove(float(place.left()), float(place.top()), float(place.width()),
                                                      float(place.height()));
        probe.Window().Gestures().SetInsertMode(kInsertSelect);
        probe.Control().RedrawPreview(true);
        Settle();
        Note(QStringLiteral("%1 %2").arg(faults == faultsBefore ? "PASS" : "FAIL", QLatin1String(way.name)));
    }
    return faults;
}

// ------------------------------------------------------------------- keys

int RunKeys()
{
    Probe probe;
    LabelPrinter &c = probe.Control();
    const auto boxCentre = [&] { return probe.View().Find(kBlue).value_or(QPoint()); };

    // Undo and redo from the count box, after a click into it: the box
    // deleted on the sheet comes back and goes again.
    Note(QStringLiteral("CASE Ctrl+Z and Ctrl+Shift+Z in the count box"));
    const int elements = probe.First()->LabelElements()->Count();
    ClickAt(probe.View().Global(boxCentre()));
    Key(QStringLiteral("Delete"));
    if (probe.First()->LabelElements()->Count() != elements - 1)
        Fault(QStringLiteral("Delete after a click on the box left it"));
    ClickAt(Centre(probe.CountField()));
    if (!probe.CountField()->hasFocus())
        Fault(QStringLiteral("a click into the count box did not give it the focus"));
    Key(QStringLiteral("ctrl+z"));
    if (probe.First()->LabelElements()->Count() != elements)
        Fault(QStringLiteral("Ctrl+Z in the count box did not bring the box back"));
    Key(QStringLiteral("ctrl+shift+z"));
    if (probe.First()->LabelElements()->Count() != elements - 1)
        Fault(QStringLiteral("Ctrl+Shift+Z in the count box did not take the box away again"));
    // The box again, for what follows.
    while (probe.First()->LabelElements()->Count() < elements)
        probe.AddBox();

    // Delete after the box's editor was left with Esc: the box goes.
    Note(QStringLiteral("CASE Delete after the element editor closed with Esc"));
    OpenAndClose(probe, boxCentre(), Close::Esc);
    Key(QStringLiteral("Delete"));
    if (probe.First()->LabelElements()->Count() != elements - 1)
        Fault(QStringLiteral("Delete after the element editor closed with Esc left the box"));

    // The zoom key after the label-group dialog was left with Esc.
    Note(QStringLiteral("CASE keypad + after the label-group dialog closed with Esc"));
    const auto label = probe.View().Find(kYellow);
    if (!label) {
        Fault(QStringLiteral("the label is not on the screen"));
        return faults;
    }
    OpenAndClose(probe, *label, Close::Esc);
    const int16_t zoom = c.Zoom();
    Key(QStringLiteral("KP_Add"));
    if (c.Zoom() <= zoom)
        Fault(QStringLiteral("keypad + after the label-group dialog closed with Esc did not zoom in (%1)").arg(c.Zoom()));
    return faults;
}

// ------------------------------------------------------------------- drop

// The file manager: a window whose picture of the file is dragged.
// Some drag as soon as the button goes down, others once the pointer has
// moved a few pixels with it.
class FileIcon : public QLabel {
public:
    FileIcon(const QString &file, bool atPress) : file_(file), atPress_(atPress)
    {
        setText(QFileInfo(file).fileName());
        setAlignment(Qt::AlignCenter);
        setWindowTitle(QStringLiteral("Files"));
        resize(220, 160);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        pressed_ = event->position().toPoint();
        if (atPress_ && event->button() == Qt::LeftButton)
            Drag();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (atPress_ || !(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressed_).manhattanLength() < 8)
            return;
        Drag();
    }

private:
    void Drag()
    {
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file_)});
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        // Told to the probe that started this window.
        std::printf("DROPPED %d\n", int(done));
        std::fflush(stdout);
    }

    QString file_;
    bool atPress_;
    QPoint pressed_;
};

int RunSource(const QString &file, bool atPress)
{
    FileIcon icon(file, atPress);
    icon.move(700, 500);
    icon.show();
    WaitActive(icon);
    Settle(500);
    const QPoint centre = Centre(&icon);
    std::printf("READY %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
    QTimer::singleShot(120000, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}

int RunDrop(const char *self, bool atPress, bool here)
{
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("names.csv"));
    {
        QFile out(csv);
        out.open(QIODevice::WriteOnly);
        out.write("Name\nAda\nBrian\n");
    }
    Probe probe;
    LabelPrinter &c = probe.Control();
    // Two groups: one label of the first, three of the second.
    const auto second = c.LabelGroups()->Add(3, QString(), Ole(kGreen), kvBS_Opaque);
    c.UpdatePageCount();
    c.RedrawPreview(true);
    Settle(500);
    const auto over = probe.View().Find(kGreen);
    if (!over) {
        Fault(QStringLiteral("no label of the second group on the screen"));
        return faults;
    }
    // The border around the page, left of it.
    const QPoint border(3, probe.View().Viewport()->height() / 2);

    // The file window: another program's, or one of this program's own.
    QProcess source;
    std::unique_ptr<FileIcon> own;
    QPoint from;
    if (here) {
        own = std::make_unique<FileIcon>(csv, atPress);
        own->move(700, 500);
        own->show();
        own->activateWindow();
        WaitActive(*own);
        Settle(500);
        from = Centre(own.get());
    } else {
        source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList sourceArguments{QStringLiteral("source"), csv};
        if (atPress)
            sourceArguments << QStringLiteral("press");
        source.start(QString::fromLocal8Bit(self), sourceArguments);
        QByteArray said;
        QElapsedTimer wait;
        wait.start();
        while (!said.contains('\n') && wait.elapsed() < 30000) {
            QTest::qWait(50);
            said += source.readAllStandardOutput();
        }
        const QList<QByteArray> words = said.trimmed().split(' ');
        if (words.size() != 3 || words[0] != "READY") {
            Fault(QStringLiteral("the file window did not start: %1").arg(QString::fromLocal8Bit(said)));
            return faults;
        }
        from = QPoint(words[1].toInt(), words[2].toInt());
    }

    const int32_t stepsBefore = c.UndoRedo()->UndoCount();
    bool opened = false;
    WhenModal([&](QWidget *modal) {
        opened = dynamic_cast<LabelGroupDialog *>(modal) != nullptr;
        CloseModal(modal, Close::Ok);
    });
    // The drag: from the file window, in over the border, onto the label.
    const QPoint in = probe.View().Global(border);
    const QPoint onto = probe.View().Global(*over);
    QProcess drag;
    drag.start(QStringLiteral("sh"),
               {QStringLiteral("-c"),
                QStringLiteral("xdotool mousemove %1 %2 && sleep 0.3 && xdotool mousedown 1 && sleep 0.3 && "
                               "xdotool mousemove %3 %4 && sleep 0.3 && xdotool mousemove %5 %6 && sleep 0.4 && "
                               "xdotool mousemove %7 %8 && sleep 0.4 && xdotool mousemove %9 %10 && sleep 0.4 && "
                               "xdotool mousemove %11 %12 && sleep 0.6 && xdotool mouseup 1")
                    .arg(from.x())
                    .arg(from.y())
                    .arg(from.x() + 20)
                    .arg(from.y() + 10)
                    .arg(in.x())
                    .arg(in.y())
                    .arg(in.x() + 3)
                    .arg(in.y() + 2)
                    .arg((in.x() + onto.x()) / 2)
                    .arg((in.y() + onto.y()) / 2)
                    .arg(onto.x())
                    .arg(onto.y())});
    QElapsedTimer clock;
    clock.start();
    while (drag.state() != QProcess::NotRunning && clock.elapsed() < 60000)
        QTest::qWait(50);
    QTest::qWait(1000);
    if (!WaitNoModal())
        Fault(QStringLiteral("the label-group dialog did not close"));
    // The file window hears a copy: a move would have it take the file away.
    if (!here) {
        const QString answer = QString::fromLocal8Bit(source.readAllStandardOutput()).trimmed();
        if (answer != QStringLiteral("DROPPED %1").arg(int(Qt::CopyAction)))
            Fault(QStringLiteral("the file window heard \"%1\" from the drop, not a copy").arg(answer));
        source.terminate();
        source.waitForFinished(10000);
    }
    if (!opened)
        Fault(QStringLiteral("the drop onto the second group's label opened no label-group dialog"));
    if (second->DataHolder()->ConnectionType() != 6 || second->DataHolder()->File() != csv)
        Fault(QStringLiteral("the second group's data source is %1 \"%2\", not the dropped file")
                  .arg(second->DataHolder()->ConnectionType())
                  .arg(second->DataHolder()->File()));
    if (probe.First()->DataHolder()->ConnectionType() != 0)
        Fault(QStringLiteral("the first group got a data source"));
    // OK took the file's two records, as one step to undo.
    if (second->DataHolder()->Count() != 2)
        Fault(QStringLiteral("the second group holds %1 records, not the file's 2").arg(second->DataHolder()->Count()));
    if (c.UndoRedo()->UndoCount() != stepsBefore + 1)
        Fault(QStringLiteral("the drop made %1 steps to undo, not 1").arg(c.UndoRedo()->UndoCount() - stepsBefore));
    return faults;
}


// ------------------------------------------------------------- loadCancel

// The file dialog of File > Open answered with one file.
class OpenFileAnswer final : public kvLabelPrinter5::DialogSeam {
public:
    explicit OpenFileAnswer(QString file) : file_(std::move(file)) {}
    bool ChooseColor(const ColorDialogRequest &, CustomColors &, platform::OleColor &) override { return false; }
    bool GetFileName(const FileDialogRequest &, FileDialogResult &result) override
    {
        result.files = QStringList{file_};
        result.filterIndex = 1;
        return true;
    }
    bool ChooseFont(const FontDialogRequest &, FontDialogResult &) override { return false; }
    bool PrintDialog(const PrintDialogRequest &, PrintDialogResult &) override { return false; }
    QString BrowseFolder(const FolderDialogRequest &) override { return QString(); }

private:
    QString file_;
};

// The job as its file holds it.
QByteArray SavedJob(LabelPrinter &c)
{
    QVariant target = QByteArray();
    c.Save(target, kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings);
    return target.toByteArray();
}

constexpr int kBigGroupTexts = 12000;

// A job file that takes seconds to read: two groups of many texts.
bool WriteBigJob(const QString &path)
{
    const std::shared_ptr<LabelPrinter> big = LabelPrinter::Create();
    big->SetScreenUpdate(false);
    big->LabelGroups()->Clear();
    for (int g = 0; g < 2; ++g) {
        const auto group = big->LabelGroups()->Add(1);
        for (int i = 0; i < kBigGroupTexts; ++i)
            group->Texts()->Add(QStringLiteral("text %1").arg(i));
    }
    QVariant target(path);
    return big->Save(target, kvFT_Layout | kvFT_Labels | kvFT_PrintSettings) != 0;
}

enum class StopBy { Esc, CancelButton, Nothing };

struct LoadRun {
    bool noticeShown = false;
    bool noticeActive = false;
    bool cancelReachable = false;
    qint64 stopAt = -1; // ms after the command, -1: not stopped
    qint64 endedAt = -1;
    // The notice's last stage: seen, Cancel greyed then, Cancel painted
    // greyed at once, and whether Esc or closing there still asked for a stop.
    bool lastStageSeen = false;
    bool cancelGreyed = false;
    bool greyPainted = false;
    bool lateStopTaken = false;
};

// Watches Cancel of a notice for the last stage of its load, which runs
// without the events: there Esc and closing the notice go to it at once.
class LastStageWatch final : public QObject {
public:
    LastStageWatch(LoadingNotice *notice, LoadRun &run) : QObject(notice), notice_(notice), run_(run)
    {
        notice->CancelButton()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only these two are watched: the others come also while the notice
        // is torn down, when it is a notice no more.
        if (event->type() != QEvent::EnabledChange && event->type() != QEvent::Paint)
            return false;
        if (!notice_->InLastStage())
            return false;
        QPushButton *cancel = notice_->CancelButton();
        if (event->type() == QEvent::EnabledChange && !run_.lastStageSeen) {
            run_.lastStageSeen = true;
            run_.cancelGreyed = !cancel->isEnabled();
            QTest::keyClick(notice_, Qt::Key_Escape);
            notice_->close();
            cancel->click();
            run_.lateStopTaken = notice_->CancelRequested() || !notice_->isVisible();
        } else if (event->type() == QEvent::Paint && !cancel->isEnabled()) {
            run_.greyPainted = true;
        }
        return false;
    }

private:
    LoadingNotice *notice_;
    LoadRun &run_;
};

// File > Open by its key, the dialog answered with the big file; once the
// notice shows, the load is stopped as `by` says.
LoadRun OpenBigFile(MainWindow &window, const QString &file, StopBy by)
{
    LoadRun run;
    QElapsedTimer clock;
    clock.start();
    auto *watch = new QTimer(qApp);
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, watch, [&run, &clock, watch, by] {
        LoadingNotice *notice = CurrentLoadingNotice();
        if (!notice || !notice->isVisible())
            return;
        run.noticeShown = true;
        // Give the window manager its time to activate it.
        if (!notice->isActiveWindow() && clock.elapsed() < 20000)
            return;
        watch->stop();
        run.noticeActive = notice->isActiveWindow();
        QPushButton *cancel = notice->CancelButton();
        run.cancelReachable = cancel->isVisible() && cancel->isEnabled() && cancel->hasFocus() &&
                              cancel->focusPolicy() & Qt::TabFocus;
        if (by == StopBy::Nothing) {
            new LastStageWatch(notice, run);
            return;
        }
        run.stopAt = clock.elapsed();
        if (by == StopBy::Esc) {
            Xdo({QStringLiteral("key"), QStringLiteral("Escape")});
        } else {
            const QPoint at = Centre(cancel);
            Xdo({QStringLiteral("mousemove"), N(at.x()), N(at.y())});
            Xdo({QStringLiteral("click"), QStringLiteral("1")});
        }
    });
    watch->start();
    Xdo({QStringLiteral("key"), QStringLiteral("ctrl+o")});
    // The load runs inside one of these waits.
    while (clock.elapsed() < 120000) {
        QTest::qWait(20);
        // Its notice has gone, or the file has become the job.
        if ((run.noticeShown && !CurrentLoadingNotice()) || window.Session().JobFile() == file) {
            run.endedAt = clock.elapsed();
            break;
        }
    }
    watch->stop();
    watch->deleteLater();
    Settle(300);
    return run;
}

int RunLoadCancel()
{
    QTemporaryDir folder;
    const QString file = QFileInfo(folder.filePath(QStringLiteral("big.lpa"))).absoluteFilePath();
    if (!WriteBigJob(file)) {
        Fault(QStringLiteral("the big job file could not be written"));
        return faults;
    }
    Probe probe;
    MainWindow &window = probe.Window();
    LabelPrinter &c = probe.Control();
    window.Options().SetWarningMerge(kMergeReplace);
    SetProgramDialogSeam(std::make_shared<OpenFileAnswer>(file));
    window.Session().SetIsDirty(false);
    const QByteArray before = SavedJob(c);
    const QString title = window.windowTitle();
    const int32_t groups = c.LabelGroups()->Count();
    const int32_t steps = c.UndoRedo()->UndoCount();

    for (const StopBy by : {StopBy::Esc, StopBy::CancelButton}) {
        const QString way = by == StopBy::Esc ? QStringLiteral("Esc") : QStringLiteral("Cancel");
        if (!WaitActive(window))
            Fault(QStringLiteral("%1: the main window is not active before the load").arg(way));
        const LoadRun run = OpenBigFile(window, file, by);
        Note(QStringLiteral("%1: notice %2, stopped at %3 ms, ended at %4 ms")
                 .arg(way)
                 .arg(run.noticeShown)
                 .arg(run.stopAt)
                 .arg(run.endedAt));
        if (!run.noticeShown) {
            Fault(QStringLiteral("%1: no notice showed while the file loaded").arg(way));
            continue;
        }
        if (!run.noticeActive)
            Fault(QStringLiteral("%1: the notice never became the active window").arg(way));
        if (!run.cancelReachable)
            Fault(QStringLiteral("%1: Cancel is not the notice's focused, tab-reachable button").arg(way));
        if (run.endedAt < 0)
            Fault(QStringLiteral("%1: the load did not end").arg(way));
        else if (run.endedAt - run.stopAt > 5000)
            Fault(QStringLiteral("%1: the load ended %2 ms after it was stopped").arg(way).arg(run.endedAt - run.stopAt));
        if (SavedJob(c) != before)
            Fault(QStringLiteral("%1: the job changed").arg(way));
        if (c.LabelGroups()->Count() != groups)
            Fault(QStringLiteral("%1: the job holds %2 groups, not %3").arg(way).arg(c.LabelGroups()->Count()).arg(groups));
        if (window.Session().IsDirty())
            Fault(QStringLiteral("%1: the job is marked changed").arg(way));
        if (window.windowTitle() != title)
            Fault(QStringLiteral("%1: the caption is \"%2\"").arg(way, window.windowTitle()));
        if (!window.Session().JobFile().isEmpty())
            Fault(QStringLiteral("%1: the job took the file's name").arg(way));
        if (c.UndoRedo()->UndoCount() != steps)
            Fault(QStringLiteral("%1: the cancelled load made a step to undo").arg(way));
        if (QApplication::activeModalWidget())
            Fault(QStringLiteral("%1: a window is left open after the load").arg(way));
        // A note says what happened, and nothing asks.
        if (window.statusBar()->currentMessage() != GetText(300641))
            Fault(QStringLiteral("%1: the status bar says \"%2\"").arg(way, window.statusBar()->currentMessage()));
        if (QGuiApplication::overrideCursor())
            Fault(QStringLiteral("%1: the busy pointer stayed").arg(way));
    }

    // Left alone, the same load reads the whole file.
    const LoadRun run = OpenBigFile(window, file, StopBy::Nothing);
    if (run.endedAt < 0)
        Fault(QStringLiteral("the load left alone did not end"));
    if (c.LabelGroups()->Count() != 2 || c.LabelGroups()->Item(1)->Texts()->Count() != kBigGroupTexts ||
        c.LabelGroups()->Item(2)->Texts()->Count() != kBigGroupTexts)
        Fault(QStringLiteral("the load left alone did not read the whole file"));
    if (window.Session().JobFile() != file)
        Fault(QStringLiteral("the loaded job is not the file's"));
    if (window.Session().IsDirty())
        Fault(QStringLiteral("the loaded job is marked changed"));
    // Before it took the file into the job, the notice greyed Cancel and
    // showed it so, and Esc, closing and Cancel no longer stopped it.
    if (!run.lastStageSeen)
        Fault(QStringLiteral("the notice never heard of the load's last stage"));
    if (run.lastStageSeen && !run.cancelGreyed)
        Fault(QStringLiteral("Cancel stayed enabled in the load's last stage"));
    if (run.lastStageSeen && !run.greyPainted)
        Fault(QStringLiteral("the greyed Cancel was not painted before the last stage ran"));
    if (run.lateStopTaken)
        Fault(QStringLiteral("a stop asked in the load's last stage was taken"));
    // The note of the stopped opens went when this one started.
    if (window.statusBar()->currentMessage() == GetText(300641))
        Fault(QStringLiteral("the note of the cancelled open stayed after the file opened"));
    SetProgramDialogSeam(nullptr);
    return faults;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("source") && argc > 2)
        return RunSource(QString::fromLocal8Bit(argv[2]), argc > 3 && QByteArray(argv[3]) == "press");
    QString error;
    if (!LoadLanguageFile(error)) {
        Fault(QStringLiteral("no text table: %1").arg(error));
        return 1;
    }
    SetLanguageIndex(kEnglish);
    RegisterProgramWindows();
    int result = 0;
    if (mode == QLatin1String("focus"))
        result = RunFocus();
    else if (mode == QLatin1String("keys"))
        result = RunKeys();
    else if (mode == QLatin1String("drop"))
        result = RunDrop(argv[0], false, false);
    else if (mode == QLatin1String("dropPress"))
        result = RunDrop(argv[0], true, false);
    else if (mode == QLatin1String("dropPressHere"))
        result = RunDrop(argv[0], true, true);
    else if (mode == QLatin1String("loadCancel"))
        result = RunLoadCancel();
    else
        Fault(QStringLiteral("unknown mode %1").arg(mode));
    std::printf("DONE %d\n", faults);
    std::fflush(stdout);
    return result == 0 && faults == 0 ? 0 : 1;
}
