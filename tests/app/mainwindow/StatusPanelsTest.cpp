// The status bar's panels follow the job whatever changed its groups or
// quantities, and every undo and redo puts back what they show.
#include "StandInEditors.h"
#include "ToolbarFixture.h"

#include "app/editing/JobEditing.h"
#include "app/mainwindow/EditorDialogs.h"
#include "app/mainwindow/StatusTexts.h"
#include "app/printing/JobPrinting.h"
#include "app/support/ScriptedDialogSeam.h"
#include "engine/control/Helper.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::ToolbarTest;

TEST_F(ToolbarTest, LabelAndGroupPanelsFollowEveryRoadThatChangesTheGroups)
{
    // One group of 10 labels on a sheet of 24; each road below changes the
    // groups or their quantities, and the panels name what the sheet then
    // shows: labels first-last of total, and the number of groups.
    QuillmarkTest::StandInWindows windows;
    windows.InstallOn(window_->Dialogs().Editors(), c_);
    Groups({10});
    window_->Session().ResetUndo();
    window_->Session().SetIsDirty(false);
    const QString job = WriteJob(sandbox_.Root() + QStringLiteral("/jobs/three.lpa"), 3, kvFT_Labels);

    struct Road {
        const char *name;
        std::function<void()> take;
        int groups;
        int first;
        int last;
        int total;
    };
    const Road roads[] = {
        {"paste label group",
         [&] {
             window_->Editing().CopyGroup();
             window_->Editing().PasteGroup();
         },
         2, 1, 20, 20},
        {"undo", [&] { window_->Session().Undo(); }, 1, 1, 10, 10},
        {"redo", [&] { window_->Session().Redo(); }, 2, 1, 20, 20},
        {"label-group dialog",
         [&] {
             windows.labelGroup->success = true;
             windows.labelGroup->duringRun = [&] { c_->LabelGroups()->Item(2)->SetQuantity(4); };
             window_->Dialogs().SetLabelGroup(c_->LabelGroups()->Item(2), QString(), 0);
         },
         2, 1, 14, 14},
        {"label-count box",
         [&] {
             window_->ToolPanel().ToolBox()->UpdateCount(c_->LabelGroups()->Item(1));
             TypeQuantity(window_->ToolPanel().ToolBox()->Count(), QStringLiteral("30"));
         },
         2, 25, 34, 34},
        {"undo of the count", [&] { window_->Session().Undo(); }, 2, 1, 14, 14},
        {"open",
         [&] {
             messages_->Answer(MrNo);
             ASSERT_NE(window_->Session().LoadFile(job, false, false), 0);
         },
         3, 1, 3, 3},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        road.take();
        ASSERT_EQ(c_->LabelGroups()->Count(), road.groups);
        EXPECT_EQ(Panel("GROUPS")->Text().trimmed().toStdString(), StatusTexts::Groups(road.groups).toStdString());
        EXPECT_EQ(Panel("LABELS")->Text().trimmed().toStdString(),
                  StatusTexts::Labels(road.first, road.last, road.total).toStdString());
    }
}

namespace {

// A4 turned to landscape in the printer dialog, confirmed.
void TurnThePaperInThePrinterDialog(MainWindow &window, QuillmarkTest::ScriptedDialogSeam &seam)
{
    PrintDialogResult answer;
    answer.deviceName = PdfPrinterName();
    answer.orientation = kvPOLandscape;
    answer.paperWidthMm = 210;
    answer.paperHeightMm = 297;
    seam.AnswerPrint(answer);
    ASSERT_TRUE(window.Printing().ShowPrintDialog(kvPD_Standard));
}

} // namespace

// An undo or a redo shows the job it put back: the caption and every panel
// of the status bar that shows the job are what a full refresh shows, for
// a step of every kind (the paper, the layout, its name, the groups, the
// quantities).
TEST_F(ToolbarTest, EveryUndoAndRedoShowsTheJobItPutsBack)
{
    Groups({10});
    c_->PrintSettings()->SetDeviceName(PdfPrinterName());
    c_->PrintSettings()->SetLayout(kvPSA4, kvPOPortrait, 210, 297);
    window_->Session().ResetUndo();
    const char *const keys[] = {"PAGE", "LABELS", "GROUPS", "PAPERSIZE", "LAYOUT", "LABELSIZE"};
    const auto shown = [&] {
        std::map<std::string, std::string> texts{{"caption", window_->windowTitle().toStdString()}};
        for (const char *key : keys)
            texts[key] = Panel(key)->Text().trimmed().toStdString();
        return texts;
    };
    // What the window shows of the job as it is, refreshed in full.
    const auto refreshed = [&] {
        window_->UpdateCaption();
        window_->StatusPanels().ShowAll();
        return shown();
    };
    const auto step = [&](const std::function<void()> &change) {
        return [this, change] { window_->Dialogs().RunOnJob(QStringLiteral("change"), change); };
    };
    QuillmarkTest::DialogSeamScope dialogs;

    struct Change {
        const char *name;
        std::function<void()> make;
        std::vector<std::string> changes; // the panels it changes
    };
    const Change changes[] = {
        {"paper turned in the printer dialog",
         [&] { TurnThePaperInThePrinterDialog(*window_, *dialogs.seam); },
         {"PAPERSIZE", "LABELSIZE"}},
        {"sheet layout",
         step([&] {
             c_->SetLayout(2, 2, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0,
                           kvRO_ColThenRow);
         }),
         {"PAPERSIZE", "LABELSIZE", "PAGE"}},
        {"layout name", step([&] {
             c_->SetLayoutBrand(QStringLiteral("Brand"));
             c_->SetLayoutName(QStringLiteral("L 7160"));
         }),
         {"LAYOUT"}},
        {"a group added", step([&] { c_->LabelGroups()->Add(5); }), {"GROUPS", "LABELS", "PAGE"}},
        {"a quantity", step([&] { c_->LabelGroups()->Item(1)->SetQuantity(3); }), {"LABELS", "PAGE"}},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        const auto before = refreshed();
        change.make();
        const auto after = refreshed();
        for (const std::string &key : change.changes)
            EXPECT_NE(before.at(key), after.at(key)) << key << " does not show the change";

        window_->Session().Undo();
        EXPECT_EQ(shown(), before) << "after the undo";
        EXPECT_EQ(refreshed(), before);
        window_->Session().Redo();
        EXPECT_EQ(shown(), after) << "after the redo";
        EXPECT_EQ(refreshed(), after);
    }
    EXPECT_TRUE(dialogs.seam->answers.empty());
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::ToolbarTest;

// An undo or a redo that puts another paper on the sheet gives the printer
// that paper too, as opening a job does: a print after undoing a turned
// paper prints the sheet the window shows. A step that leaves the sheet's
// paper leaves the printer's paper alone, also one chosen apart from the
// sheet.
TEST_F(ToolbarTest, AnUndoOrRedoOfThePaperGivesThePrinterTheSheetsPaper)
{
    Groups({10});
    const auto printer = c_->PrintSettings();
    printer->SetDeviceName(PdfPrinterName());
    c_->SetLayout(8, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0, kvRO_ColThenRow);
    printer->SetLayout(kvPSA4, kvPOPortrait, 210, 297);
    window_->Session().ResetUndo();
    // The printer's paper as it prints: size, orientation, and the page's
    // width and height.
    const auto paper = [&] {
        const bool portrait = printer->PaperOrientation() == kvPOPortrait;
        return std::vector<float>{float(printer->PaperSize()), float(printer->PaperOrientation()),
                                  portrait ? printer->PaperWidth() : printer->PaperHeight(),
                                  portrait ? printer->PaperHeight() : printer->PaperWidth()};
    };
    QuillmarkTest::DialogSeamScope dialogs;
    struct Step {
        const char *name;
        std::function<void()> make;
        bool changesPaper;
        std::function<void()> printerFirst; // the printer's paper before the step
    };
    const Step steps[] = {
        {"paper turned in the printer dialog",
         [&] { TurnThePaperInThePrinterDialog(*window_, *dialogs.seam); },
         true, {}},
        {"sheet layout on Letter",
         [&] {
             window_->Dialogs().RunOnJob(QStringLiteral("layout"), [&] {
                 c_->SetLayout(8, 3, 215.9f, 279.4f, kvPSLetter, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0,
                               kvRO_ColThenRow);
                 printer->SetLayout(kvPSLetter, kvPOPortrait, 215.9f, 279.4f);
             });
         },
         true, {}},
        {"a quantity, the printer on A5 apart from the sheet",
         [&] {
             window_->Dialogs().RunOnJob(QStringLiteral("quantity"),
                                         [&] { c_->LabelGroups()->Item(1)->SetQuantity(3); });
         },
         false, [&] { printer->SetLayout(kvPSA5, kvPOPortrait, 148, 210); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        if (step.printerFirst)
            step.printerFirst();
        const auto before = paper();
        step.make();
        const auto after = paper();
        EXPECT_EQ(before != after, step.changesPaper);

        window_->Session().Undo();
        EXPECT_EQ(paper(), step.changesPaper ? before : after) << "after the undo";
        window_->Session().Redo();
        EXPECT_EQ(paper(), after) << "after the redo";
    }
    EXPECT_TRUE(dialogs.seam->answers.empty());
}

} // namespace KV_UNITY_ID
