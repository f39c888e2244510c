// The one way the main window opens its editors and dialogs, tested with
// stand-in windows: the undo step on a change of the job or Success,
// Dispose in every case,
// the busy pointers, kept windows and their unloading, the layout dialog
// across a layout change, the label-group dialog's data file, the modeless
// options dialog and the exports' preconditions.
#include "EditingFixture.h"
#include "SheetDrag.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/layout/LayoutDialog.h"
#include "engine/preview/cPreview.h"

#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/model/PageBox.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <iterator>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::EditingTest;

namespace {

using EditorProtocolTest = EditingTest;

} // namespace

TEST_F(EditorProtocolTest, CancelAndSuccessOfAnElementEditor)
{
    struct Case {
        const char *name;
        bool success; // the editor's own word: closed with OK
        bool writes;  // the run leaves a change in the job
        bool recorded;
    };
    const Case cases[] = {
        {"cancel", false, false, false},
        {"ok", true, true, true},
        {"ok without a change", true, false, true},
        {"ended otherwise after writing (an Apply, then the close box)", false, true, true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        windows_ = {};
        auto window = OneGroupWindow();
        auto text = window->lbpMain()->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("a"));
        window->Session().ResetUndo();
        window->lbpMain()->SetMousePointer(2);
        auto &log = *windows_.element[kEditText];
        log.success = test.success;
        log.caption = QStringLiteral("Text Properties");
        log.duringRun = [&] {
            if (test.writes)
                text->SetCaption(QStringLiteral("b"));
        };

        window->Dialogs().EditElement(text);

        EXPECT_EQ(log.runs, 1);
        ASSERT_EQ(log.objects.size(), 1u);
        EXPECT_EQ(log.objects[0], std::static_pointer_cast<IMoveable>(text)) << "the element is handed over";
        EXPECT_EQ(log.disposed, 1) << "disposed after every run";
        EXPECT_EQ(log.sheetPointerInRun, 11) << "the sheet shows the hourglass while the editor is open";
        EXPECT_FALSE(log.screenBusyInRun) << "the screen pointer is back before the window shows";
        EXPECT_EQ(window->lbpMain()->MousePointer(), 2) << "the sheet's pointer comes back";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(window->Session().IsDirty(), test.recorded);
        EXPECT_EQ(UndoSteps(*window), test.recorded ? 1 : 0);
        if (test.recorded) {
            EXPECT_EQ(LastStep(*window), QStringLiteral("Text Properties"));
        }
    }
}

TEST_F(EditorProtocolTest, EditElementChoosesTheEditorByKindAndSetMoveableTakesWhatTheEditorLeaves)
{
    auto window = OneGroupWindow();
    auto group = window->lbpMain()->LabelGroups()->Item(1);
    auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("A1"));
    auto box = window->lbpMain()->PageBoxes()->Add(QStringLiteral("box"));
    ASSERT_TRUE(barcode);

    window->State().LastSelMov = barcode;
    window->Dialogs().SetMoveable();
    EXPECT_EQ(windows_.element[kEditBarcode]->runs, 1);
    EXPECT_EQ(windows_.element[kEditText]->runs, 0);

    window->State().LastSelMov = box;
    auto other = window->lbpMain()->PageBoxes()->Add(QStringLiteral("other"));
    windows_.element[kEditPageBox]->replaceWith = other;
    window->Dialogs().SetMoveable();
    EXPECT_EQ(windows_.element[kEditPageBox]->runs, 1);
    EXPECT_EQ(window->State().LastSelMov, std::static_pointer_cast<IMoveable>(other))
        << "the object the editor leaves becomes the current one";

    window->State().LastSelMov.reset();
    window->Dialogs().SetMoveable();
    window->Dialogs().EditElement(nullptr);
    window->Dialogs().EditPageBox(nullptr);
    EXPECT_EQ(windows_.element[kEditBarcode]->runs + windows_.element[kEditPageBox]->runs, 2) << "none: nothing";
}

TEST_F(EditorProtocolTest, KeptEditorsAreReusedUntilUnloaded)
{
    auto window = OneGroupWindow();
    auto text = window->lbpMain()->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("a"));
    auto &log = *windows_.element[kEditText];
    window->Dialogs().EditElement(text);
    window->Dialogs().EditElement(text);
    EXPECT_EQ(log.created, 1) << "one window for both runs";
    EXPECT_EQ(log.runs, 2);

    window->Dialogs().UnloadCachedEditForms();
    EXPECT_EQ(log.destroyed, 1);
    window->Dialogs().EditElement(text);
    EXPECT_EQ(log.created, 2) << "built again after the unload";

    // The same for the layout dialog, which is prepared again on reuse.
    window->Dialogs().SetSheet();
    window->Dialogs().SetSheet();
    EXPECT_EQ(windows_.layout->created, 1);
    EXPECT_EQ(windows_.layout->prepared, 2);
    EXPECT_EQ(windows_.layout->reusedPrepares, 1) << "a reused dialog starts as a new one";
    window->Dialogs().UnloadCachedEditForms();
    window->Dialogs().SetSheet();
    EXPECT_EQ(windows_.layout->created, 2);
}

TEST_F(EditorProtocolTest, AnUnloadDuringARunReleasesTheEditorOnlyAfterIt)
{
    auto window = OneGroupWindow();
    auto text = window->lbpMain()->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("a"));
    auto &log = *windows_.element[kEditText];
    log.success = true;
    log.duringRun = [&] {
        window->Dialogs().UnloadCachedEditForms();
        EXPECT_EQ(log.destroyed, 0) << "the running editor stays alive";
    };
    window->Dialogs().EditElement(text);
    EXPECT_EQ(log.disposed, 1);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(UndoSteps(*window), 1);
}

TEST_F(EditorProtocolTest, LayoutDialogSurvivesALayoutChangeOfItsOwnRun)
{
    auto window = OneGroupWindow();
    windows_.layout->caption = QStringLiteral("Page Setup");
    windows_.layout->success = true;
    windows_.layout->duringRun = [&] {
        EXPECT_TRUE(window->Dialogs().LayoutDialogOpen());
        window->lbpMain()->LayoutChanged.Raise();
    };
    window->Dialogs().SetSheet();
    EXPECT_FALSE(window->Dialogs().LayoutDialogOpen());
    EXPECT_EQ(windows_.layout->destroyed, 0) << "its own change does not unload it";
    EXPECT_EQ(LastStep(*window), GetText(110118)) << "the step is the sheet layout, whatever the title says";
    EXPECT_TRUE(window->Session().IsDirty());

    // The same change from outside the dialog unloads it.
    windows_.layout->duringRun = nullptr;
    window->lbpMain()->LayoutChanged.Raise();
    EXPECT_EQ(windows_.layout->destroyed, 1);
    window->Dialogs().SetSheet();
    EXPECT_EQ(windows_.layout->created, 2);
}

// The same with the real dialog and the user's input: Ctrl+Enter on the
// sheet opens it, a change and OK set the layout from inside it, and the
// next Ctrl+Enter shows the same dialog again; a layout file dragged onto
// the sheet changes the layout from outside, and the next Ctrl+Enter makes
// a new one.
TEST_F(EditorProtocolTest, TheKeptLayoutDialogGoesOnlyWhenALayoutComesFromOutside)
{
    auto window = OneGroupWindow();
    int made = 0;
    window->Dialogs().Editors().layoutDialog = [&made] {
        ++made;
        return std::make_unique<LayoutDialog>();
    };
    window->resize(1000, 800);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto sheetLayout = [&](std::function<void(LayoutDialog *)> inside) {
        bool shown = false;
        QuillmarkTest::WhenModal<LayoutDialog>([&](LayoutDialog *dialog) {
            shown = true;
            inside(dialog);
        });
        // As the window manager gives the activation back once a dialog
        // has gone (the offscreen platform leaves it with the hidden one).
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->lbpMain()->Preview()->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyRelease(window->windowHandle(), Qt::Key_Control, Qt::NoModifier);
        EXPECT_TRUE(shown);
    };

    sheetLayout([](LayoutDialog *dialog) {
        auto *brand = dialog->findChild<QLineEdit *>(QStringLiteral("txtBrand"));
        ASSERT_TRUE(brand);
        brand->setFocus();
        QTest::keyClicks(brand, QStringLiteral("Ours"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(window->lbpMain()->LayoutBrand(), QStringLiteral("Ours"));
    sheetLayout([](LayoutDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(made, 1) << "its own change keeps the dialog";

    const QString layout = WriteJob(Path(QStringLiteral("turned.lpl")), 0, kvFT_Layout, 2);
    const auto answer = QuillmarkTest::DragFileOntoThePage(window->lbpMain()->Preview()->viewport(), layout);
    EXPECT_TRUE(answer.dropped);
    EXPECT_EQ(window->lbpMain()->PaperOrientation(), 2);
    sheetLayout([](LayoutDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(made, 2) << "a layout from outside unloads the kept dialog";
}

TEST_F(EditorProtocolTest, LayoutDialogFailureIsSilentAndClearsTheOpenFlag)
{
    auto window = OneGroupWindow();
    window->lbpMain()->SetMousePointer(2);
    windows_.layout->duringRun = [] { throw platform::ComError(380, QString(), QStringLiteral("bad")); };
    window->Dialogs().SetSheet();
    EXPECT_FALSE(window->Dialogs().LayoutDialogOpen());
    EXPECT_EQ(window->lbpMain()->MousePointer(), 2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(UndoSteps(*window), 0);
}

TEST_F(EditorProtocolTest, LabelGroupDialogTakesTheDroppedFileOnlyWhenItExists)
{
    auto window = OneGroupWindow();
    auto group = window->lbpMain()->LabelGroups()->Item(1);
    const QString existing = Path(QStringLiteral("data.csv"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a;b\n");
    }
    const QString folder = Path(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char *name;
        QString file;
        int32_t type;
        bool forced;
    };
    const Case cases[] = {
        {"existing file", existing, 6, true},
        {"type 0", existing, 0, false},
        {"missing file", Path(QStringLiteral("missing.csv")), 6, false},
        {"a folder is no data file", folder, 6, false},
        {"no file", QString(), 6, false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        windows_.labelGroup->forcedFile.clear();
        windows_.labelGroup->forcedType = 0;
        const int runs = windows_.labelGroup->runs;
        window->Dialogs().SetLabelGroup(group, test.file, test.type);
        EXPECT_EQ(windows_.labelGroup->runs, runs + 1);
        EXPECT_EQ(windows_.labelGroup->group, group);
        EXPECT_EQ(!windows_.labelGroup->forcedFile.isEmpty(), test.forced);
    }
    const int uses = int(std::size(cases));
    EXPECT_EQ(windows_.labelGroup->created, uses) << "a new dialog for every use";
    EXPECT_EQ(windows_.labelGroup->destroyed, uses);
    EXPECT_EQ(UndoSteps(*window), 0) << "cancelled every time";

    windows_.labelGroup->success = true;
    windows_.labelGroup->caption = QStringLiteral("Label Properties");
    window->Dialogs().SetLabelGroup(group, QString(), 0);
    EXPECT_EQ(LastStep(*window), QStringLiteral("Label Properties"));
    window->Dialogs().SetLabelGroup(nullptr, QString(), 0);
    EXPECT_EQ(windows_.labelGroup->created, uses + 1) << "no group: no dialog";
}

TEST_F(EditorProtocolTest, LabelGroupDialogFailureIsShown)
{
    auto window = OneGroupWindow();
    window->lbpMain()->SetMousePointer(2);
    windows_.labelGroup->duringRun = [] { throw platform::ComError(380, QString(), QStringLiteral("no source")); };
    messages_->Answer(MrOk);
    window->Dialogs().SetLabelGroup(window->lbpMain()->LabelGroups()->Item(1), QString(), 0);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, QStringLiteral("no source"));
    EXPECT_EQ(messages_->shown[0].style, int32_t(MbIconStop));
    EXPECT_EQ(window->lbpMain()->MousePointer(), 2);
}

TEST_F(EditorProtocolTest, OptionsDialogIsModelessOverADisabledWindowAndReopensOnItsLastPage)
{
    auto window = OneGroupWindow();
    window->Dialogs().ShowOptions();
    EXPECT_EQ(windows_.options->runs, 1);
    EXPECT_TRUE(window->Dialogs().OptionsOpen());
    EXPECT_FALSE(window->isEnabled()) << "the window waits for the dialog";
    window->Dialogs().ShowOptions();
    EXPECT_EQ(windows_.options->created, 1) << "one options dialog at a time";

    windows_.options->optionsPage = 3;
    ASSERT_TRUE(windows_.options->cleanUp);
    windows_.options->cleanUp();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->Dialogs().OptionsOpen());
    QCoreApplication::processEvents();
    EXPECT_EQ(windows_.options->destroyed, 1) << "released after its closing code returned";
    window->Dialogs().OptionsCleanUp(); // nothing open: nothing happens
    EXPECT_TRUE(window->isEnabled());

    windows_.options->optionsPage = 0;
    window->Dialogs().ShowOptions();
    EXPECT_EQ(windows_.options->optionsPage, 3) << "opens on the page shown last";
    windows_.options->cleanUp();
}

TEST_F(EditorProtocolTest, ExportsNeedSomethingToExport)
{
    auto window = OneGroupWindow();
    auto &modes = windows_.exports->exportModes;
    window->Dialogs().ShowBarcodeExport();
    window->Dialogs().ShowLabelExport();
    EXPECT_TRUE(modes.empty()) << "no barcode, no element: nothing";

    auto group = window->lbpMain()->LabelGroups()->Item(1);
    group->Texts()->Add(QStringLiteral("a"));
    window->Dialogs().ShowBarcodeExport();
    window->Session().FileSave(10);
    EXPECT_EQ(modes, (std::vector<int32_t>{1}));
    group->Barcodes()->Add(kvCode128, QStringLiteral("A1"));
    window->Session().FileSave(9);
    window->Session().FileSave(11);
    EXPECT_EQ(modes, (std::vector<int32_t>{1, 0, 2}));
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(EditorProtocolTest, ClipArtPickerGivesThePictureOnlyOnSuccess)
{
    auto window = OneGroupWindow();
    windows_.clipArt->selectedImage = QByteArray("GIF89a");
    EXPECT_TRUE(window->Dialogs().ShowClipartForm(window.get()).isEmpty());
    windows_.clipArt->success = true;
    EXPECT_EQ(window->Dialogs().ShowClipartForm(window.get()), QByteArray("GIF89a"));
    EXPECT_EQ(windows_.clipArt->created, 1) << "kept between uses";
}

TEST_F(EditorProtocolTest, WithoutWindowsTheCommandsDoNothing)
{
    auto window = OneGroupWindow();
    window->Dialogs().Editors() = {};
    auto text = window->lbpMain()->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("a"));
    window->lbpMain()->SetMousePointer(2);
    window->Dialogs().EditElement(text);
    window->Dialogs().SetSheet();
    window->Dialogs().SetLabelGroup(window->lbpMain()->LabelGroups()->Item(1), QString(), 0);
    window->Dialogs().ShowOptions();
    window->Dialogs().ShowEasterEgg();
    EXPECT_TRUE(window->Dialogs().ShowClipartForm(window.get()).isEmpty());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->lbpMain()->MousePointer(), 2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(UndoSteps(*window), 0);
}

} // namespace KV_UNITY_ID
