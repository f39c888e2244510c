// Run under a real window manager by WindowPlacementUnderAWindowManager:
// windows that remember their place are opened, moved by dragging their
// title bar (xdotool), closed and opened again five times each, and must
// come back where they were; a window stored larger than the screen must
// come back on it; with no place stored, dialogs open centred over their
// owner. Prints one line per fault and ends with status 0 when
// there was none. With --start x,y,w,h it makes one start of a main
// window instead (see StartOnce).
#include "app/shell/DialogPlacement.h"
#include "app/shell/FramePlacement.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Quillmark5;

namespace {

int faults = 0;

QString Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Fault(const QString &what)
{
    ++faults;
    std::printf("FAULT %s\n", qPrintable(what));
    std::fflush(stdout);
}

// Waits until the window manager has framed the window and left its frame
// alone for a while.
QRect SettledFrame(QWidget &window)
{
    QElapsedTimer clock;
    clock.start();
    QRect last;
    qint64 since = 0;
    while (clock.elapsed() < 10000) {
        QTest::qWait(20);
        const QWindow *handle = window.windowHandle();
        const QRect frame = handle ? handle->frameGeometry() : QRect();
        if (!handle || handle->frameMargins().isNull() || frame != last) {
            last = frame;
            since = clock.elapsed();
            continue;
        }
        if (clock.elapsed() - since >= 400)
            return frame;
    }
    Fault(QStringLiteral("%1 was never framed").arg(window.windowTitle()));
    return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

// Drags the title bar as a user would (again when the press came before
// the window manager took the window).
void DragBy(QWidget &window, int dx, int dy)
{
    const QRect frame = SettledFrame(window);
    const auto xdotool = [](const QStringList &arguments) { QProcess::execute(QStringLiteral("xdotool"), arguments); };
    QRect moved = frame;
    for (int attempt = 0; attempt < 3 && moved.topLeft() == frame.topLeft(); ++attempt) {
        const int x = frame.center().x();
        const int y = frame.top() + window.windowHandle()->frameMargins().top() / 2;
        xdotool({QStringLiteral("mousemove"), QString::number(x - 5), QString::number(y)});
        QTest::qWait(100);
        xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("mousedown"),
                 QStringLiteral("1")});
        QTest::qWait(100);
        xdotool({QStringLiteral("mousemove"), QString::number(x + dx / 2), QString::number(y + dy / 2)});
        QTest::qWait(100);
        xdotool({QStringLiteral("mousemove"), QString::number(x + dx), QString::number(y + dy),
                 QStringLiteral("mouseup"), QStringLiteral("1")});
        moved = SettledFrame(window);
    }
    if (moved.topLeft() != frame.topLeft() + QPoint(dx, dy))
        Fault(QStringLiteral("%1 was not dragged: %2 to %3 (its own %4)")
                  .arg(window.windowTitle(), Text(frame), Text(moved), Text(window.geometry())));
}

std::unique_ptr<QDialog> NewDialog(QWidget *owner, const QString &title)
{
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel(QStringLiteral("A dialog that remembers its place")));
    dialog->resize(320, 200);
    // Made before it is placed, as dialogs with controls of their own are.
    dialog->winId();
    return dialog;
}

// A dialog made anew at each opening (as the options dialog) or kept
// hidden between openings (as the sheet layout dialog), its place saved
// before hiding (a button) or after (the close box).
void DialogRounds(QWidget &owner, bool kept, bool saveAfterHiding)
{
    const QString title = QStringLiteral("%1 dialog, saved %2").arg(kept ? "kept" : "new", saveAfterHiding ? "after" : "before");
    DialogPlacement placement;
    std::unique_ptr<QDialog> dialog;
    for (int round = 0; round < 5; ++round) {
        if (!dialog || !kept)
            dialog = NewDialog(&owner, title);
        PlaceForm(dialog.get(), placement);
        dialog->show();
        const QRect frame = SettledFrame(*dialog);
        if (placement.Saved && frame.topLeft() != QPoint(placement.Left, placement.Top))
            Fault(QStringLiteral("%1, opening %2: at %3, left at %4,%5")
                      .arg(title)
                      .arg(round + 1)
                      .arg(Text(frame))
                      .arg(placement.Left)
                      .arg(placement.Top));
        DragBy(*dialog, 25, 15);
        if (!saveAfterHiding)
            SaveFormPosition(dialog.get(), placement, 0);
        dialog->hide();
        QTest::qWait(50);
        if (saveAfterHiding)
            SaveFormPosition(dialog.get(), placement, 0);
    }
}

// How each kind of dialog gets its size: from a layout that fixes it (the
// element editors, the sheet layout dialog), from its layout's hint, or
// set by the program.
enum class Sizing { FixedByLayout, ByHint, SetByProgram };

std::unique_ptr<QDialog> SizedDialog(QWidget *owner, Sizing sizing, const QString &title)
{
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog.get());
    for (int line = 0; line < 6; ++line)
        layout->addWidget(new QLabel(QStringLiteral("Line %1 of a dialog that opens centred").arg(line + 1)));
    if (sizing == Sizing::FixedByLayout)
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else if (sizing == Sizing::SetByProgram)
        dialog->resize(420, 260);
    dialog->winId();
    return dialog;
}

// With no place stored, every opening of a dialog (the first as the later
// ones, kept between them or made anew) is centred over the owner by the
// frame the window manager gives it.
void CentredOpenings(QWidget &owner)
{
    const struct {
        Sizing sizing;
        bool kept;
        const char *name;
    } kinds[] = {
        {Sizing::FixedByLayout, true, "fixed by its layout, kept"},
        {Sizing::FixedByLayout, false, "fixed by its layout, new"},
        {Sizing::ByHint, true, "sized by its hint, kept"},
        {Sizing::SetByProgram, false, "sized by the program, new"},
    };
    const QRect over = owner.frameGeometry();
    for (const auto &kind : kinds) {
        const QString title = QStringLiteral("centred dialog %1").arg(QLatin1String(kind.name));
        const DialogPlacement nothingStored;
        std::unique_ptr<QDialog> dialog;
        for (int round = 0; round < 2; ++round) {
            if (!dialog || !kind.kept)
                dialog = SizedDialog(&owner, kind.sizing, title);
            PlaceForm(dialog.get(), nothingStored);
            dialog->show();
            const QRect frame = SettledFrame(*dialog);
            const QPoint off = frame.center() - over.center();
            if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
                Fault(QStringLiteral("%1, opening %2: at %3, not centred over %4")
                          .arg(title)
                          .arg(round + 1)
                          .arg(Text(frame), Text(over)));
            dialog->hide();
            QTest::qWait(50);
        }
    }
}

// A message box opens centred over its owner's frame, and over the work
// area without an owner, by the frame the window manager gives it.
void CentredMessageBoxes(QWidget &owner, const QRect &screen)
{
    const struct {
        QWidget *owner;
        bool maximise; // the owner is maximised just before the box opens
        const char *name;
    } kinds[] = {{&owner, false, "a message box over its owner"},
                 {nullptr, false, "a message box without an owner"},
                 {&owner, true, "a message box over an owner being maximised (a box at start-up)"}};
    for (const auto &kind : kinds) {
        if (kind.maximise)
            kind.owner->showMaximized();
        const QRect over = kind.maximise ? screen : kind.owner ? kind.owner->frameGeometry() : screen;
        QRect seen;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            for (int i = 0; !box && i < 250; ++i) {
                QTest::qWait(20);
                box = QApplication::activeModalWidget();
            }
            if (!box)
                return;
            seen = SettledFrame(*box);
            box->close();
        });
        int32_t unused = 0;
        MessageBoxCaptions captions;
        captions.ok = QStringLiteral("OK");
        MessageBoxEx(QStringLiteral("Is this box in the middle?"), 0, QStringLiteral("box"), kind.owner, captions,
                     QString(), unused);
        const QPoint off = seen.center() - over.center();
        if (seen.isEmpty() || std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
            Fault(QStringLiteral("%1: at %2, not centred over %3").arg(QLatin1String(kind.name), Text(seen), Text(over)));
        if (kind.maximise) {
            kind.owner->showNormal();
            SettledFrame(*kind.owner);
        }
    }
}

// A main window: its frame stored at close and put back at the next start.
void MainWindowRounds(const QRect &screen)
{
    QRect stored(screen.left() + 40, screen.top() + 30, 600, 400);
    for (int round = 0; round < 5; ++round) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("main window"));
        window.setCentralWidget(new QLabel(QStringLiteral("main")));
        PlaceFrame(&window, stored, true);
        window.show();
        const QRect frame = SettledFrame(window);
        if (frame != stored)
            Fault(QStringLiteral("main window, start %1: at %2, left at %3").arg(round + 1).arg(Text(frame), Text(stored)));
        DragBy(window, 20, 10);
        stored = WindowFrame(&window);
        window.close();
    }
}

// A window stored larger than the screen comes back on it, whole.
void LargerThanTheScreen(const QRect &screen)
{
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("large window"));
    window.setCentralWidget(new QLabel(QStringLiteral("large")));
    PlaceFrame(&window, QRect(screen.left() + 100, screen.top() + 50, screen.width() + 320, screen.height() + 130),
               true);
    window.show();
    const QRect frame = SettledFrame(window);
    if (!screen.contains(frame))
        Fault(QStringLiteral("large window at %1, off the screen %2").arg(Text(frame), Text(screen)));
}

// The window manager may start after the probe: a window is shown until it
// gets a frame.
bool WaitForWindowManager()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("waiting"));
    window.resize(100, 50);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        window.show();
        for (int i = 0; i < 50; ++i) {
            QTest::qWait(20);
            if (window.windowHandle() && !window.windowHandle()->frameMargins().isNull())
                return true;
        }
        window.hide();
        QTest::qWait(100);
    }
    return false;
}

} // namespace

// One start of a program whose main window comes back on the monitor it
// was closed on: its stored frame put back, then moved to the monitor's
// corner before it shows (as the move to a remembered monitor does), in a
// process of its own that has framed no window of its kind yet. Prints the
// frame it shows at.
int StartOnce(const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char(','));
    if (parts.size() != 4) {
        std::printf("FAULT bad frame %s\n", qPrintable(stored));
        return 1;
    }
    const QRect frame(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("started window"));
    window.setCentralWidget(new QLabel(QStringLiteral("started")));
    PlaceFrame(&window, frame, true);
    PlaceFrame(&window, QRect(screen.topLeft(), WindowFrame(&window).size()), false);
    window.show();
    const QRect shown = SettledFrame(window);
    std::printf("FRAME %d,%d,%d,%d\n", shown.x(), shown.y(), shown.width(), shown.height());
    std::printf("DONE %d\n", faults);
    return faults == 0 ? 0 : 1;
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (!WaitForWindowManager()) {
        std::printf("FAULT no window manager framed a window\n");
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--start"))
        return StartOnce(arguments[2]);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow owner;
    owner.setWindowTitle(QStringLiteral("owner"));
    owner.setCentralWidget(new QLabel(QStringLiteral("owner")));
    PlaceFrame(&owner, QRect(screen.left(), screen.top(), screen.width() / 2, screen.height() / 2), true);
    owner.show();
    SettledFrame(owner);
    SetMainWindowWidget(&owner);
    CentredOpenings(owner);
    CentredMessageBoxes(owner, screen);
    for (const bool kept : {false, true})
        for (const bool after : {false, true})
            DialogRounds(owner, kept, after);
    SetMainWindowWidget(nullptr);
    owner.hide();
    MainWindowRounds(screen);
    LargerThanTheScreen(screen);
    std::printf("DONE %d\n", faults);
    return faults == 0 ? 0 : 1;
}
