// The start-up dialog's end in the main window: showing it and carrying out
// the action the user picked there.
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/SettingsStore.h"

#include <QCoreApplication>

namespace Quillmark5 {

void MainWindow::ShowStartUp(bool asSet)
{
    try {
        if (asSet && !ReadSetting(QStringLiteral("ShowStartUp"), true).toBool())
            return;
        QCoreApplication::processEvents();
        int32_t action = StartupDialog::kNoAction;
        QString file;
        {
            StartupDialog dialog(&JobHost(), this);
            dialog.exec();
            action = dialog.SelectedAction();
            file = dialog.FileToLoad();
        }
        RunStartUpAction(action, file);
    } catch (const std::exception &) {
        // The start-up window ends silently.
    }
}

void MainWindow::RunStartUpAction(int32_t action, const QString &file)
{
    auto makeUntitled = [this] { session_->MakeUntitled(); };
    switch (action) {
    case StartupDialog::kNewFromCatalogue:
    case StartupDialog::kNewByHand:
        if (session_->NewJob()) {
            LayoutDialog::SetRememberedTab(action == StartupDialog::kNewFromCatalogue ? 0 : 1);
            SetSheet();
        }
        break;
    case StartupDialog::kOpenJob:
        // The dialog opened the job itself.
        break;
    case StartupDialog::kDataWizard:
        ShowDataWizard();
        break;
    case StartupDialog::kOpenExample:
        // The dialog opened the example itself.
        makeUntitled();
        break;
    default:
        if (action >= StartupDialog::kFirstRecent && action < StartupDialog::kOpenJob) {
            session_->ReplaceJobWithFile(file, true);
        } else if (action >= StartupDialog::kFirstExample && action < StartupDialog::kOpenExample) {
            // An example opens as a new job, so that saving asks for a name.
            // When it did not open, the job that is there keeps its name.
            if (session_->ReplaceJobWithFile(file, false) != 0)
                makeUntitled();
        }
        break;
    }
}

} // namespace Quillmark5
