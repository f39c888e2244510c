// Opens the start-up dialog over a main window, in English and then in
// German as its language list switches it, and the clock window, and saves a
// picture of each. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" startup_demo docs
// The settings and recent files go to a temporary folder, not to the user's.
#include "app/dialogs/clock/ClockWindow.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/AppPaths.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Quillmark5;

namespace {

void Settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", sandbox.filePath("data").toLocal8Bit());
    QApplication app(argc, argv);
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    RegisterProgramWindows();

    // Three jobs opened lately: copies of the examples under other names.
    QDir().mkpath(sandbox.filePath("jobs"));
    const struct {
        const char *example;
        const char *name;
    } recent[] = {{"Product labels", "Winter sale prices"},
                  {"Address labels", "Club newsletter mailing"},
                  {"Asset tags", "Office inventory 2026"}};
    int entry = 1;
    for (const auto &r : recent) {
        const QString copy = sandbox.filePath(QStringLiteral("jobs/%1.lpa").arg(QLatin1String(r.name)));
        QFile::copy(ExamplesFolder() + QStringLiteral("/%1.lpa").arg(QLatin1String(r.example)), copy);
        WriteSetting(QStringLiteral("RecentFile%1").arg(entry++), copy);
    }

    // The pointer away from the links, so that none shows its hover colour.
    QCursor::setPos(0, 0);
    MainWindow window;
    window.LoadWindow();
    window.show();
    Settle();
    {
        StartupDialog dialog(&window.JobHost(), &window);
        dialog.show();
        Settle();
        if (!dialog.grab().save(folder + QStringLiteral("/startup-en.png")))
            return 3;
        QComboBox *languages = dialog.LanguageBox();
        const int german = languages->findText(QStringLiteral("Deutsch"));
        languages->setCurrentIndex(german);
        Q_EMIT languages->activated(german);
        Settle();
        if (!dialog.grab().save(folder + QStringLiteral("/startup-de.png")))
            return 3;
    }
    {
        ClockWindow clock(&window);
        clock.show();
        clock.Tick();
        Settle();
        if (!clock.grab().save(folder + QStringLiteral("/clock.png")))
            return 3;
    }
    return 0;
}
