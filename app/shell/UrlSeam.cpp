#include "app/shell/UrlSeam.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace Quillmark5 {

namespace {
UrlOpener &InstalledOpener()
{
    static UrlOpener opener;
    return opener;
}

// Qt's desktop service starts xdg-open detached and calls that success, so a
// desktop without a browser opened nothing and said nothing. This script
// starts xdg-open in the background and waits up to two seconds for it: a
// failure (no handler, a missing file) comes back as the script's status,
// while an xdg-open still running after that (a browser it started in the
// foreground) counts as opened and is left running on its own.
bool OpenWithXdgOpen(const QString &program, const QUrl &url)
{
    static const QString kScript = QStringLiteral(
        "\"$0\" \"$1\" </dev/null >/dev/null 2>&1 &\n"
        "p=$!\n"
        "i=0\n"
        "while [ $i -lt 40 ]; do\n"
        "  if ! kill -0 $p 2>/dev/null; then wait $p; exit $?; fi\n"
        "  sleep 0.05\n"
        "  i=$((i+1))\n"
        "done\n"
        "exit 0\n");
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    QProcess shell;
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), kScript, program, target});
    if (!shell.waitForFinished(5000)) {
        // The script itself hung: xdg-open, started on its own, runs on.
        shell.kill();
        shell.waitForFinished(1000);
        return true;
    }
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

bool OpenWithDesktop(const QUrl &url)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return xdgOpen.isEmpty() ? QDesktopServices::openUrl(url) : OpenWithXdgOpen(xdgOpen, url);
}
} // namespace

bool OpenUrl(const QUrl &url)
{
    const UrlOpener &opener = InstalledOpener();
    return opener ? opener(url) : OpenWithDesktop(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener old = std::move(InstalledOpener());
    InstalledOpener() = std::move(opener);
    return old;
}

} // namespace Quillmark5
