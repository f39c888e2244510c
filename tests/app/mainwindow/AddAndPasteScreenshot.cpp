// Not a test: the picture of the main window after a group was added and
// elements pasted into it, for the documentation. Run under a real display
// with QM_SCREENSHOT naming the file (one command line):
//   QM_SCREENSHOT=docs/add-and-paste.png xvfb-run -a -s "-screen 0 1280x1024x24"
//     env QT_QPA_PLATFORM=xcb build/tests/test_app_mainwindow
//     --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_AddAndPaste*'
#include "EditingFixture.h"

#include "engine/model/Geometrics.h"
#include "engine/model/LabelElements.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QElapsedTimer>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

using ScreenshotTest = QuillmarkTest::EditingTest;

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST_F(ScreenshotTest, DISABLED_AddAndPaste)
{
    const QString path = qEnvironmentVariable("QM_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "QM_SCREENSHOT names the picture to write";
    auto window = EmptyWindow();
    LabelPrinter &c = *window->lbpMain();
    // A4 with 2 x 4 labels of 90 x 60 mm: the first group fills one row.
    c.SetLayout(4, 2, 210, 297, 9, 1, 15, 28.5f, 15, 28.5f, 0, 0, 0, 0, 0);
    window->Editing().AddLabel(false);
    Group(*window, 1)->SetQuantity(2);
    window->Editing().AddLabel(false);
    Group(*window, 2)->SetQuantity(2);
    // The sample elements of both groups take the left part of the label.
    for (int32_t g = 1; g <= 2; ++g)
        for (const auto &element : *Group(*window, g)->LabelElements()) {
            const auto box = element->Geometrics();
            box->PhysicalMove(box->PhysicalL(), box->PhysicalT(), 55, box->PhysicalH());
        }
    // A graphic on the right of the first label, copied into the second group.
    window->Editing().AddElementAt(kvET_Graphic, 1, 60, 8, 26, 26);
    window->Editing().CopyMoveable();
    window->State().LastGroupClicked = 2;
    window->Editing().PasteMoveble();
    window->Session().SetIsDirty(true);
    c.SetPage(1);
    window->resize(1100, 900);
    window->show();
    Settle(1500);
    ASSERT_TRUE(window->grab().save(path));
}

} // namespace KV_UNITY_ID
