// SIGTERM, SIGINT and SIGHUP to the window: a request to close, on the road of the
// close box.
#include "app/shell/Startup.h"

#include "app/mainwindow/MainWindow.h"
#include "app/session/JobSession.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/UpdaterLaunch.h"

#include <QApplication>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

namespace Quillmark5 {

namespace {

// While the window prints or a modal window or menu is open the close box
// waits too: the request is tried again this often.
constexpr int kBusyRetryMs = 250;

// A platform without a screen shows a question to nobody: only a seam put
// in place of the standard one (a test's) can answer it there.
bool QuestionsCanBeAnswered()
{
    const QString platform = QGuiApplication::platformName();
    const bool screenless = platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal");
    return !screenless || &CurrentMessageSeam() != StandardMessageSeam().get();
}

void CloseOnSignal(const QPointer<MainWindow> &window, int signalNumber)
{
    if (!window)
        return;
    if (!window->isEnabled() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        QTimer::singleShot(kBusyRetryMs, window, [window, signalNumber] { CloseOnSignal(window, signalNumber); });
        return;
    }
    if (QuestionsCanBeAnswered()) {
        // The save question as the close box asks it; Cancel keeps the
        // window open.
        window->close();
        return;
    }
    // Nobody can be asked: nothing is saved half-way, and the changes that
    // are not kept are said.
    if (window->Session().IsDirty())
        QTextStream(stderr) << "Quillmark5: closed by " << platform::TerminationSignals::Name(signalNumber)
                            << "; the job's changes were not saved (there was nobody to ask)." << Qt::endl;
    window->CloseUnasked();
}

} // namespace

void ListenForTermination(MainWindow &window)
{
    auto *termination = new platform::TerminationSignals(false, &window);
    const QPointer<MainWindow> guard(&window);
    QObject::connect(termination, &platform::TerminationSignals::Requested, &window,
                     [guard](int signalNumber) { CloseOnSignal(guard, signalNumber); });
}

} // namespace Quillmark5
