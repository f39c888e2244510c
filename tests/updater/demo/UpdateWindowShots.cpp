// Pictures of the update window for the documentation: update_window_shots
// <folder> [<language code>] writes update-window-listing.png, update-window-downloading.png
// and update-window-complete.png there. The window runs against the loopback
// fixture with the XDG folders in a temporary folder; run it under Xvfb
// (xvfb-run -a update_window_shots docs) for the desktop's real look.
#include "updater/FileHelpers.h"
#include "updater/LanguageTable.h"
#include "updater/UpdateComponents.h"
#include "updater/UpdateWindow.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterState.h"

#include "../support/UpdateFileBytes.h"
#include "../support/UpdateHttpFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

using namespace OrvoUpdate;

namespace {

bool SaveShot(UpdateWindow &window, const QString &folder, const char *name)
{
    QApplication::processEvents();
    const QString path = folder + QStringLiteral("/update-window-%1.png").arg(QString::fromLatin1(name));
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, (sandbox.path() + QLatin1Char('/') + QLatin1String(name)).toUtf8());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    UpdateHttpFixture server;
    const QByteArray mainArchive = StoredZipBytes({{"Quillmark5", QByteArray(2400000, 'q')}});
    const QByteArray engineArchive = StoredZipBytes({{"libkvLabelPrinter5.so", QByteArray(5100000, 'e')}});
    const QByteArray helpArchive = StoredZipBytes({{"quillmark.qch", QByteArray(800000, 'h')}});
    server.Set("/main.zip", FixtureResponse::Slow(mainArchive, 32768, 40));
    server.Set("/engine.zip", FixtureResponse::Slow(engineArchive, 65536, 10));
    server.Set("/help.zip", FixtureResponse::Ok(helpArchive));
    server.Set("/update.txt", FixtureResponse::Ok(InformationFileBytes(
                                  {"https://quillmark.example/release-notes",
                                   ComponentLine("Quillmark 5 main program", "Quillmark5", "1/2/2024", mainArchive,
                                                 server.Url("/main.zip")),
                                   ComponentLine("Label engine", "libkvLabelPrinter5.so", "1/2/2024", engineArchive,
                                                 server.Url("/engine.zip")),
                                   ComponentLine("Help pages", "quillmark.qch", "1/2/2024", helpArchive,
                                                 server.Url("/help.zip"), "help")})));

    UpdaterSharedState &state = SharedState();
    QDir().mkpath(sandbox.path() + QStringLiteral("/install/bin"));
    QDir().mkpath(sandbox.path() + QStringLiteral("/install/lib"));
    state.InstallFolder = sandbox.path() + QStringLiteral("/install");
    state.MainProgramTitle = QStringLiteral("Quillmark 5");
    state.UpdateMode = kModeInteractive;
    state.InformationAddress = QUrl(server.Url("/update.txt"));
    LoadLanguageTable();
    if (argc > 2 && !SetLanguageByCode(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "unknown language code %s\n", argv[2]);
        return 2;
    }
    // The help archive waits in the cache from an earlier run.
    {
        QFile cached(TemporaryFolder() + QStringLiteral("help.zip"));
        cached.open(QIODevice::WriteOnly);
        cached.write(helpArchive);
    }

    UpdateWindow window;
    window.SetConnectionCheck([](const QUrl &) { return true; });
    window.ShowWindow();
    window.StartInfoDownload(state.InformationAddress);
    bool ok = QTest::qWaitFor([&] { return window.DownloadButton()->isEnabled(); }, 10000)
        && SaveShot(window, folder, "listing");
    window.DownloadButton()->click();
    ok = ok && QTest::qWaitFor([&] { return window.ProgressBar(0)->value() > 450; }, 20000);
    QTest::qWait(1100);  // one tick of the countdown line
    ok = ok && SaveShot(window, folder, "downloading");
    ok = ok && QTest::qWaitFor([&] { return window.InstallButton()->isEnabled(); }, 30000)
        && SaveShot(window, folder, "complete");
    return ok ? 0 : 1;
}
