#include "app/shell/UrlSeam.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <memory>
#include <utility>

namespace Quillmark5 {

namespace {
UrlOpener &InstalledOpener()
{
    static UrlOpener opener;
    return opener;
}

// xdg-open as a child of the application. One still running when the
// application ends is ended without a word: the browser it started runs on,
// and nothing is told of a failure.
class OpenerProcess final : public QProcess {
public:
    using QProcess::QProcess;
    ~OpenerProcess() override
    {
        disconnect();
        if (state() != NotRunning) {
            kill();
            waitForFinished(1000);
        }
    }
};

// Qt's desktop service starts xdg-open detached and calls that success, so a
// desktop without a browser opened nothing and said nothing. xdg-open runs
// here as a child the event loop watches: its failing end (no handler, a
// missing file, a browser that would not start), however late it comes, is
// heard; while it runs (it may wait for the browser it started) nothing
// waits for it. The child belongs to the application, which ends one still
// running when it quits.
void OpenWithXdgOpen(const QString &program, const QUrl &url, std::function<void()> onFailure)
{
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    auto *opener = new OpenerProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // Told once: a start that fails gives errorOccurred and no finished.
    auto failure = std::make_shared<std::function<void()>>(std::move(onFailure));
    const auto tell = [failure] {
        if (*failure)
            std::exchange(*failure, {})();
    };
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, tell](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             tell();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, tell](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        tell();
    });
    opener->start(program, {target});
}

void OpenWithDesktop(const QUrl &url, std::function<void()> onFailure)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty() && QCoreApplication::instance()) {
        OpenWithXdgOpen(xdgOpen, url, std::move(onFailure));
        return;
    }
    if (!QDesktopServices::openUrl(url) && onFailure)
        onFailure();
}
} // namespace

void OpenUrl(const QUrl &url, std::function<void()> onFailure)
{
    const UrlOpener &opener = InstalledOpener();
    if (!opener) {
        OpenWithDesktop(url, std::move(onFailure));
        return;
    }
    if (!opener(url) && onFailure)
        onFailure();
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener old = std::move(InstalledOpener());
    InstalledOpener() = std::move(opener);
    return old;
}

} // namespace Quillmark5
