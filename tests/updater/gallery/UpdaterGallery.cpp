// Pictures of the update program's update and restore windows and its
// message boxes in one language: updater_gallery <language code> <folder>
// (under Xvfb, see tools/interface_screenshots.sh) writes update-window.png,
// restore-window.png, restore-window-running.png, restore-window-restored.png
// and update-message-<box>.png. The restore window shows
// a restore point of three installed files, made in a private install
// folder as an update would make it.
#include "UpdaterMessageBoxes.h"
#include "../ScriptedUpdaterMessages.h"
#include "../support/RestorePointMaker.h"
#include "updater/LanguageTable.h"
#include "updater/RestorePoint.h"
#include "updater/RestoreWindow.h"
#include "updater/Startup.h"
#include "updater/UpdateWindow.h"
#include "updater/UpdaterState.h"

#include <QApplication>
#include <QTreeWidget>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

using namespace OrvoUpdate;

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", sandbox.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", sandbox.filePath("cache").toLocal8Bit());
    qputenv("XDG_STATE_HOME", sandbox.filePath("state").toLocal8Bit());
    QApplication app(argc, argv);
    // As the program prepares it: the same style.
    PrepareWindowApplication();
    if (argc < 3) {
        std::fprintf(stderr, "usage: updater_gallery <language code> <folder>\n");
        return 2;
    }
    if (!LoadLanguageTable() || !SetLanguageByCode(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "unknown language code %s\n", argv[1]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    auto settle = [] {
        for (int i = 0; i < 30; ++i)
            QApplication::processEvents();
    };
    int failures = 0;
    // The restore point of an earlier update, in the sandbox's install and
    // data folders.
    UpdaterSharedState &state = SharedState();
    for (const char *folder : {"install/bin", "install/lib", "install/share/quillmark/help"})
        QDir().mkpath(sandbox.filePath(QString::fromLatin1(folder)));
    state.InstallFolder = sandbox.filePath("install");
    state.MainProgramTitle = QStringLiteral("Quillmark 5");
    state.MainWindowCaptionPattern = QStringLiteral("Quillmark*");
    state.MainWindowClassPattern = QStringLiteral("QuillmarkMain");
    const RestorePointResult point = OrvoUpdateTest::MakeRestorePoint(
        {OrvoUpdateTest::Component(QStringLiteral("Quillmark 5 main program"), QStringLiteral("app"),
                                   QStringLiteral("Quillmark5")),
         OrvoUpdateTest::Component(QStringLiteral("Label engine"), QStringLiteral("app"),
                                   QStringLiteral("libkvLabelPrinter5.so"), true),
         OrvoUpdateTest::Component(QStringLiteral("Help pages"), QStringLiteral("help"),
                                   QStringLiteral("quillmark.qch"))});
    auto session = std::make_unique<RestoreSession>();
    if (!point.ok || point.filePath.isEmpty() || !session->Open(point.filePath)) {
        std::fprintf(stderr, "the restore point could not be made\n");
        return 1;
    }
    UpdateWindow update;
    update.show();
    settle();
    failures += !update.grab().save(out.filePath(QStringLiteral("update-window.png")));
    RestoreWindow restore(std::move(session));
    restore.show();
    settle();
    failures += !restore.grab().save(out.filePath(QStringLiteral("restore-window.png")));
    OrvoUpdateTest::ForEachUpdaterMessageBox(update, restore, [&](const QString &name, QWidget &box) {
        settle();
        failures += !box.grab().save(out.filePath(name + QStringLiteral(".png")));
    });
    // The restore window while its restore runs (after the first file) and
    // when it has ended.
    const auto answers = std::make_shared<ScriptedUpdaterMessages>(kMrYes);
    SetUpdaterMessageSeam(answers);
    state.AdminRights = true;
    bool grabbedRunning = false;
    QObject::connect(restore.List(), &QTreeWidget::itemChanged, &restore, [&](QTreeWidgetItem *item, int column) {
        if (grabbedRunning || column != 2 || item->text(2) != GetLangText(77))
            return;
        grabbedRunning = true;
        failures += !restore.grab().save(out.filePath(QStringLiteral("restore-window-running.png")));
    });
    restore.RestoreClicked();
    settle();
    failures += !grabbedRunning || !restore.grab().save(out.filePath(QStringLiteral("restore-window-restored.png")));
    return failures ? 1 : 0;
}
