// Where every file dialog of the program opens: in the folder it remembers,
// and for a new user, who has none, in the documents folder (the home
// folder without one), never in the folder the program happened to be
// started from.
#include "JobFilesFixture.h"
#include "app/export/RecordingProgress.h"
#include "app/support/WizardPagesScope.h"

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/SourcePages.h"
#include "app/dialogs/datawizard/WizardStepTable.h"
#include "app/dialogs/labelgroup/LabelGroupState.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/export/ExportEngines.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/PictureFile.h"
#include "app/shell/SettingsStore.h"
#include "app/widgets/OptionItem.h"
#include "engine/model/LabelGroups.h"

#include <QDir>
#include <QPushButton>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DialogKind;
using QuillmarkTest::JobFilesTest;

TEST_F(JobFilesTest, EveryFileDialogStartsInTheRememberedFolderElseInTheDocuments)
{
    auto window = StartedWindow();
    const RememberedFolders savedFolders = Folders();
    const QString savedPictureFolder = PictureFolder();
    const std::shared_ptr<void> putBack(nullptr, [&](void *) {
        Folders() = savedFolders;
        PictureFolder() = savedPictureFolder;
    });
    // The folders a user's file dialogs remember, as the program keeps them.
    struct Dialog {
        const char *name;
        std::function<void(const QString &)> remember;
        std::function<void()> open; // shows the dialog (answered with Cancel)
    };
    const QuillmarkTest::WizardPagesScope sourcePages(
        {"db_family", "file_type", "dbtype", "mailtype", "file_version", "file_location", "dbversion", "database"},
        RegisterSourcePages);
    const Dialog dialogs[] = {
        {"Open", [](const QString &f) { Folders().DirOpenJob = f; },
         [&] { window->Session().LoadJob(window.get(), QString(), true); }},
        {"Save As", [](const QString &f) { Folders().DirSaveJob = f; }, [&] { window->Session().FileSave(2); }},
        {"picture", [](const QString &f) { PictureFolder() = f; }, [&] { ChoosePictureFile(window.get()); }},
        {"export", [](const QString &f) { WriteSetting(QStringLiteral("ExportDir"), f); },
         [&] {
             QuillmarkTest::RecordingProgress progress;
             ExportPages(ExportHostOf(*window), 1, 1, &progress, QStringLiteral("png"), 72);
         }},
        {"label group's data file", [](const QString &f) { Folders().DirData = f; },
         [&] {
             RecordsTabState records;
             LabelGroupState state(records);
             state.SetGroup(window->lbpMain()->LabelGroups()->Item(1));
             state.Load();
             state.ChooseKind(SourceKind::DelimitedText);
             state.BrowseDataFile(window.get());
         }},
        {"data wizard's data file", [](const QString &f) { Folders().DirData = f; },
         [&] {
             DataWizardWindow wizard;
             wizard.LoadWindow();
             for (const int16_t item : {0, 5}) { // files, delimited text
                 wizard.Page().OptionItemAt(item)->SetChecked(true);
                 wizard.NextButton()->click();
             }
             ASSERT_EQ(WizardStepName(wizard.State().CurrentStepIndex()), "file_location");
             wizard.Page().Button(0)->click();
         }},
    };
    const QString home = sandbox_.Home();
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    const QString remembered = Path(QStringLiteral("remembered"));
    ASSERT_TRUE(QDir().mkpath(remembered));
    struct Start {
        const char *what;
        QString remembered;
        bool documentsExist;
        QString expected;
    };
    const Start starts[] = {
        {"a new user", QString(), true, documents},
        {"a new user without a documents folder", QString(), false, home},
        {"a folder remembered", remembered, true, remembered},
    };
    for (const Start &start : starts) {
        if (start.documentsExist)
            ASSERT_TRUE(QDir().mkpath(documents));
        else
            ASSERT_TRUE(QDir(documents).removeRecursively());
        for (const Dialog &dialog : dialogs) {
            SCOPED_TRACE(testing::Message() << dialog.name << ", " << start.what);
            dialog.remember(start.remembered);
            const size_t before = dialogs_.seam->fileRequests.size();
            dialogs_.seam->Cancel(DialogKind::File);
            try {
                dialog.open();
            } catch (const platform::ComError &e) {
                ADD_FAILURE() << e.Description().toStdString();
            }
            ASSERT_EQ(dialogs_.seam->fileRequests.size(), before + 1) << "no file dialog";
            EXPECT_EQ(QDir::cleanPath(dialogs_.seam->fileRequests.back().initialDir), QDir::cleanPath(start.expected));
        }
    }
    // Open remembers the folder it showed, a cancelled one too: the folder
    // it started in when the user went nowhere else.
    EXPECT_EQ(Folders().DirOpenJob, remembered);
    Folders().DirOpenJob.clear();
    dialogs_.seam->Cancel(DialogKind::File);
    window->Session().LoadJob(window.get(), QString(), true);
    EXPECT_EQ(QDir::cleanPath(Folders().DirOpenJob), QDir::cleanPath(documents));
}

} // namespace KV_UNITY_ID
