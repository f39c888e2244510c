// The data wizard on the selected group (or the job's only one), the
// start-up dialog and the action the user picked there, and the way into
// the online help.
#include "app/mainwindow/EditorDialogs.h"

#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/help/HelpLinks.h"
#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/session/JobSession.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"

#include <QCoreApplication>
#include <exception>

namespace Quillmark5 {

void EditorDialogs::ShowDataWizard()
{
    BusyPointer busy;
    const GroupRef group = WizardTarget ? WizardTarget() : nullptr;
    if (!group || !editorWindows_.dataWizard)
        return;
    QString failure;
    try {
        const std::unique_ptr<IDataWizard> wizard = editorWindows_.dataWizard();
        if (!wizard)
            return;
        wizard->SetGroup(group);
        busy.Release();
        // The link committed into the group (also when the wizard was then
        // closed with its close box): one undo step that keeps the records.
        if (RunOnJob(*wizard, [&] { wizard->ShowModal(&window_); }, {GetText(110308), true, [] { return true; }})) {
            // The group now prints once per record: the status bar counts them.
            window_.StatusPanels().SetLabelNumber();
        }
    } catch (const platform::ComError &e) {
        failure = e.Description().isEmpty() ? GetText(110204) : e.Description();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
        if (failure.isEmpty())
            failure = GetText(110204);
    }
    busy.Release();
    if (!failure.isEmpty())
        ShowMessage(failure, MbOk | MbIconStop, &window_);
    FocusWindow();
}

void EditorDialogs::ShowStartUp(bool asSet)
{
    try {
        if (asSet && !ReadSetting(QStringLiteral("ShowStartUp"), true).toBool())
            return;
        QCoreApplication::processEvents();
        int32_t action = StartupDialog::kNoAction;
        QString file;
        {
            StartupDialog dialog(&window_.JobHost(), &window_);
            dialog.exec();
            action = dialog.SelectedAction();
            file = dialog.FileToLoad();
        }
        RunStartUpAction(action, file);
    } catch (const std::exception &) {
        // The start-up window ends silently.
    }
}

void EditorDialogs::RunStartUpAction(int32_t action, const QString &file)
{
    JobSession &session = window_.Session();
    switch (action) {
    case StartupDialog::kNewFromCatalogue:
    case StartupDialog::kNewByHand:
        if (session.NewJob()) {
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
        session.MakeUntitled();
        break;
    default:
        if (action >= StartupDialog::kFirstRecent && action < StartupDialog::kOpenJob) {
            session.ReplaceJobWithFile(file, true);
        } else if (action >= StartupDialog::kFirstExample && action < StartupDialog::kOpenExample) {
            // An example opens as a new job, so that saving asks for a name.
            // When it did not open, the job that is there keeps its name.
            if (session.ReplaceJobWithFile(file, false) != 0)
                session.MakeUntitled();
        }
        break;
    }
}

void EditorDialogs::ShowHelpHome()
{
    Quillmark5::ShowHelpHome();
}

} // namespace Quillmark5
