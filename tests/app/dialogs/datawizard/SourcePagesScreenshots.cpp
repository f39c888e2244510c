// Pictures of the source pages for docs/, taken on request only:
//   WIZARD_SHOTS_DIR=docs build/tests/test_app_dialogs_datawizard
//     --gtest_also_run_disabled_tests --gtest_filter='*SourcePageShots*'
// (one command line).
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/SourcePages.h"

#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/widgets/OptionItem.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

void SaveShot(DataWizardWindow &window, const QString &folder, const char *name)
{
    window.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    const QString path = folder + QStringLiteral("/datawizard-source-") + QLatin1String(name) + QStringLiteral(".png");
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

void Pick(DataWizardWindow &window, int16_t item)
{
    window.Page().OptionItemAt(item)->SetChecked(true);
}

} // namespace

TEST(SourcePageShots, DISABLED_EveryPage)
{
    const QString folder = qEnvironmentVariable("WIZARD_SHOTS_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "set WIZARD_SHOTS_DIR";
    QDir().mkpath(folder);
    QuillmarkTest::UseEnglishTexts();
    QuillmarkTest::MessageSeamScope messages;
    QuillmarkTest::DialogSeamScope dialogs;
    RegisterSourcePages();

    {
        DataWizardWindow w;
        w.LoadWindow();
        Pick(w, 0);
        SaveShot(w, folder, "db_family");
        w.NextButton()->click();
        Pick(w, 3);
        SaveShot(w, folder, "file_type");
        w.NextButton()->click();
        SaveShot(w, folder, "file_version");
        w.NextButton()->click();
        dialogs.seam->AnswerFile({QStringLiteral("/home/anna/Documents/Mailings/2026/Customers and suppliers, all regions.xlsx")}, 1);
        w.Page().Button(0)->click();
        SaveShot(w, folder, "file_location");
    }
    {
        DataWizardWindow w;
        w.LoadWindow();
        Pick(w, 1);
        w.NextButton()->click();
        Pick(w, 8);
        SaveShot(w, folder, "dbtype");
        w.NextButton()->click();
        SaveShot(w, folder, "dbversion");
    }
    {
        DataWizardWindow w;
        w.State().Choices().Database = QStringLiteral("labels");
        w.LoadWindow();
        Pick(w, 1);
        w.NextButton()->click();
        Pick(w, 10);
        w.NextButton()->click(); // server
        w.NextButton()->click();
        SaveShot(w, folder, "database");
    }
    {
        DataWizardWindow w;
        w.LoadWindow();
        Pick(w, 2);
        w.NextButton()->click();
        SaveShot(w, folder, "mailtype");
    }
}

} // namespace KV_UNITY_ID
