// Writes a picture of each of the editor's nine tabs, for the docs. Run
// under xvfb-run with --gtest_also_run_disabled_tests and
// PAGEBOX_SHOTS=<folder>; the files are pagebox-editor-<tab>.png.
#include "app/editors/pagebox/PageBoxEditorFixture.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextCursor>

using namespace Quillmark5;
using namespace QuillmarkTest;

TEST_F(PageBoxEditorTest, DISABLED_WriteScreenshots)
{
    const QString folder = qEnvironmentVariable("PAGEBOX_SHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "PAGEBOX_SHOTS names the folder for the pictures";
    QDir().mkpath(folder);
    const char *names[] = {"picture", "text", "font", "text-colour", "background",
                           "border",  "shape", "pages", "position"};
    editor->show();
    for (int tab = 1; tab <= 9; ++tab) {
        editor->SelectTab(tab);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QPixmap shot = editor->grab();
        const QString path = folder + QStringLiteral("/pagebox-editor-%1.png").arg(QLatin1String(names[tab - 1]));
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }
    editor->CommandDo(0);
}
