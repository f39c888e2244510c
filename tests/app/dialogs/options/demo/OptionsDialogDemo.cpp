// Opens the options dialog over a main window and saves a picture of each of
// its seven pages, in English and in German. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" options_dialog_demo docs
// The settings go to a temporary folder, not to the user's.
#include "app/dialogs/options/OptionsDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace Quillmark5;

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", sandbox.filePath("data").toLocal8Bit());
    QApplication app(argc, argv);
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    RegisterProgramWindows();
    const char *pages[] = {"general", "sheet", "rulers", "margins", "selection", "print", "interface"};
    const struct {
        int32_t language;
        const char *code;
    } languages[] = {{kEnglish, "en"}, {3, "de"}};
    MainWindow window;
    window.LoadWindow();
    window.show();
    for (const auto &language : languages) {
        SetLanguageIndex(language.language);
        window.LoadLanguage();
        window.Dialogs().ShowOptions();
        auto *dialog = window.findChild<OptionsDialog *>();
        if (!dialog)
            return 2;
        for (int page = 0; page < kOptionsPageCount; ++page) {
            dialog->Tabs()->setCurrentIndex(page);
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            const QString path =
                folder + QStringLiteral("/options-%1-%2.png").arg(pages[page], QString::fromLatin1(language.code));
            if (!dialog->grab().save(path))
                return 3;
            // The line-style lists open, with the screen around the dialog.
            const char *listKey = page == 3 ? "MarginMode" : page == 4 ? "SelectionFrameMode" : nullptr;
            if (auto *list =
                    listKey ? qobject_cast<QComboBox *>(dialog->Control(QString::fromLatin1(listKey))) : nullptr) {
                list->showPopup();
                for (int i = 0; i < 20; ++i)
                    QApplication::processEvents();
                const QRect area = dialog->frameGeometry().adjusted(-40, -40, 200, 200);
                const QString listPath =
                    folder +
                    QStringLiteral("/options-%1-list-%2.png").arg(pages[page], QString::fromLatin1(language.code));
                if (!dialog->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(listPath))
                    return 3;
                list->hidePopup();
            }
        }
        dialog->Button(2)->click();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    return 0;
}
