// Every window that writes into the job, opened by the main window's own
// command and left by every ending a user has: OK, Cancel, Esc, the close
// box, each after a change, and after an Apply, and a button that opens
// another window. Whatever the ending, the job's bytes (an undo snapshot
// with the record sets) decide: changed, the job is marked changed and one
// undo step gives back the bytes from before the window; unchanged, nothing
// is recorded (OK may record its step all the same). Cancel and Esc leave
// the bytes exactly as they were.
#include "JobFilesFixture.h"
#include "app/dialogs/datawizard/support/WizardDriver.h"
#include "app/support/PositionControls.h"

#include "app/dialogs/ColorDialog.h"
#include "app/dialogs/RotationDialog.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/labelgroup/LabelGroupDialog.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/options/OptionsDialog.h"
#include "app/printing/JobPrinting.h"
#include "engine/control/Helper.h"
#include "engine/print/Printers.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/common/EditorFrame.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/editors/text/TextEditor.h"
#include "app/selection/MultiOperation.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/ProgramWindows.h"
#include "app/widgets/ColorPicker.h"
#include "engine/model/ColorPlus.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/model/DataHolder.h"
#include "platform/RecordSet.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <string>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

namespace {

enum class Last { Ok, Cancel, Esc, CloseBox, Other };

struct Ending {
    const char *name;
    bool change; // a change in the window first
    bool apply;  // then Apply
    Last last;
};

const Ending kEndings[] = {
    {"OK", false, false, Last::Ok},
    {"Cancel", false, false, Last::Cancel},
    {"Esc", false, false, Last::Esc},
    {"close box", false, false, Last::CloseBox},
    {"change, OK", true, false, Last::Ok},
    {"change, Cancel", true, false, Last::Cancel},
    {"change, Esc", true, false, Last::Esc},
    {"change, close box", true, false, Last::CloseBox},
    {"change, Apply, OK", true, true, Last::Ok},
    {"change, Apply, Cancel", true, true, Last::Cancel},
    {"change, Apply, Esc", true, true, Last::Esc},
    {"change, Apply, close box", true, true, Last::CloseBox},
    {"change, Apply, another window", true, true, Last::Other},
};

class WindowEndingsTest : public JobFilesTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        JobFilesTest::SetUp();
        RegisterProgramWindows();
        csv_ = Path(QStringLiteral("people.csv"));
        QFile file(csv_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name;Qty\nAnna;2\nBernd;3\nChloe;1\n");
    }

    // A window whose job is one group with a text, a barcode and a
    // rectangle, and a page box; no data link, the history reset on it.
    std::unique_ptr<MainWindow> Window()
    {
        auto window = StartedWindow();
        LabelPrinter &c = *window->lbpMain();
        c.LabelGroups()->Clear();
        const auto group = c.LabelGroups()->Add(1);
        // Selected for the commands on the selection.
        const auto text = group->Texts()->Add(QStringLiteral("text"));
        text->SetSelected(true);
        window->State().LastSelMov = text;
        group->Barcodes()->Add(kvCode128, QStringLiteral("A1"));
        group->Graphics()->Add();
        c.PageBoxes()->Add(QStringLiteral("box"));
        window->Session().ResetUndo();
        window->Session().SetIsDirty(false);
        // The real windows, whatever other tests registered.
        EditorWindows &windows = window->Dialogs().Editors();
        windows.elementEditor = [](int32_t kind) -> std::unique_ptr<IElementEditor> {
            switch (kind) {
            case kEditBarcode: return std::make_unique<BarcodeEditor>();
            case kEditText: return std::make_unique<TextEditor>();
            case kEditGraphic: return std::make_unique<GraphicEditor>();
            case kEditPageBox: return std::make_unique<PageBoxEditor>();
            default: return nullptr;
            }
        };
        windows.layoutDialog = [] { return std::make_unique<LayoutDialog>(); };
        windows.labelGroupDialog = [] { return std::make_unique<LabelGroupDialog>(); };
        windows.dataWizard = [] { return std::make_unique<DataWizardWindow>(); };
        windows.optionsDialog = [] { return std::make_unique<OptionsDialog>(); };
        return window;
    }
    static QByteArray JobBytes(MainWindow &window)
    {
        const auto bytes = window.lbpMain()->UndoRedo()->Snapshot(true);
        EXPECT_TRUE(bytes.has_value());
        return bytes.value_or(QByteArray());
    }

    QString csv_;
};

// One window that writes into the job: how the main window opens it, a
// change in it that the job's bytes show once written, and its button that
// opens another window.
struct JobWindow {
    const char *name;
    std::function<void(MainWindow &)> open;
    std::function<void(QDialog &)> change;
    std::function<void(QDialog &)> other;
    // The change writes at once and Cancel is then disabled (the data
    // wizard's link is committed on the way to its summary page).
    bool changeWrites = false;
    // The window opens with a change made (a file dropped on the label).
    bool opensChanged = false;
    // The button that opens another window closes this one as Cancel does.
    bool otherCancels = false;
    // The window has no Apply.
    bool noApply = false;
    // The window is not modal (the options dialog): open returns at once.
    bool modeless = false;
    // What the job holds besides the window's usual job (before the
    // history is reset on it).
    std::function<void(MainWindow &)> prepare = nullptr;
    // The window is the print system's, answered through the dialog seam:
    // OK with or without a change, or not (Cancel, Esc and the close box
    // are the same answer).
    std::function<void(QuillmarkTest::ScriptedDialogSeam &, bool ok, bool change)> answer = nullptr;
};

void PressFrame(QDialog &window, int button)
{
    if (auto *frame = dynamic_cast<EditorFrame *>(&window)) {
        QPushButton *b = frame->FrameButtonAt(button);
        ASSERT_TRUE(b->isVisible());
        b->click();
    } else if (auto *rotation = dynamic_cast<RotationDialog *>(&window)) {
        ASSERT_NE(button, EditorFrame::kApply) << "the dialog has no Apply";
        (button == EditorFrame::kOk ? rotation->OkButton() : rotation->CancelButton())->click();
    } else if (auto *colour = dynamic_cast<ColorDialog *>(&window)) {
        ASSERT_NE(button, EditorFrame::kApply) << "the dialog has no Apply";
        (button == EditorFrame::kOk ? colour->OkButton() : colour->CancelButton())->click();
    } else if (auto *wizard = dynamic_cast<DataWizardWindow *>(&window)) {
        ASSERT_NE(button, EditorFrame::kApply) << "the wizard has no Apply";
        (button == EditorFrame::kOk ? wizard->OkButton() : wizard->EscapeButton())->click();
    } else if (auto *options = dynamic_cast<OptionsDialog *>(&window)) {
        options->Button(button == EditorFrame::kOk ? 0 : button == EditorFrame::kApply ? 1 : 2)->click();
    } else if (auto *box = window.findChild<QDialogButtonBox *>()) {
        ASSERT_NE(button, EditorFrame::kApply) << "the dialog has no Apply";
        QPushButton *b = box->button(button == EditorFrame::kOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        ASSERT_NE(b, nullptr);
        b->click();
    } else {
        FAIL() << "no buttons known";
    }
}

void TypeName(QDialog &window)
{
    QuillmarkTest::PositionBox(&window, "positionName")->setText(QStringLiteral("Lot"));
}

void OpenGroupDialog(MainWindow &window)
{
    window.Dialogs().SetLabelGroup(window.lbpMain()->LabelGroups()->Item(1), QString(), 0);
}

void TypeGroupName(QDialog &window)
{
    QLineEdit *name = dynamic_cast<LabelGroupDialog &>(window).NameBox();
    name->setText(QStringLiteral("Shelf"));
    QTest::keyClick(name, Qt::Key_A);
}

void TriggerAction(QDialog &window, const char *key)
{
    for (QAction *action : window.findChildren<QAction *>(QString::fromLatin1(key)))
        if (action->isEnabled()) {
            action->trigger();
            return;
        }
    FAIL() << "no action " << key;
}

// Runs act on the modal dialog once the main window's command shows it (a
// command may handle events while it prepares the window); gives up after
// a minute.
void WhenModalShown(QObject *context, const std::function<void(QDialog *)> &act, int tries = 6000)
{
    QTimer::singleShot(10, context, [context, act, tries] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
            act(modal);
            return;
        }
        if (tries > 0)
            WhenModalShown(context, act, tries - 1);
    });
}

} // namespace

TEST_P(WindowEndingsTest, EveryEndingKeepsTheJobsRecordStraight)
{
    const auto element = [](int kind) {
        return [kind](MainWindow &w) {
            const auto group = w.lbpMain()->LabelGroups()->Item(1);
            if (kind == kvET_Barcode)
                w.Dialogs().EditElement(group->Barcodes()->Item(1));
            else if (kind == kvET_Text)
                w.Dialogs().EditElement(group->Texts()->Item(1));
            else if (kind == kvET_Graphic)
                w.Dialogs().EditElement(group->Graphics()->Item(1));
            else
                w.Dialogs().EditPageBox(w.lbpMain()->PageBoxes()->Item(1));
        };
    };
    const QString csv = csv_;
    auto messages = messages_;
    const JobWindow windows[] = {
        {"barcode editor", element(kvET_Barcode), TypeName,
         [messages](QDialog &w) {
             messages->Answer(MrYes); // "open the data wizard?"
             dynamic_cast<BarcodeEditor &>(w).FieldAction()->trigger();
         }},
        {"text editor", element(kvET_Text), TypeName,
         [messages](QDialog &w) {
             messages->Answer(MrYes);
             dynamic_cast<TextEditor &>(w).ToolbarCommand(QStringLiteral("FIELD"));
         }},
        {"graphic editor", element(kvET_Graphic), TypeName,
         [messages](QDialog &w) {
             messages->Answer(MrYes);
             TriggerAction(w, "FIELD");
         }},
        {"page-box editor", element(kvET_PageBox), TypeName, nullptr},
        {"sheet layout dialog", [](MainWindow &w) { w.Dialogs().SetSheet(); },
         [](QDialog &w) { w.findChild<QLineEdit *>(QStringLiteral("txtBrand"))->setText(QStringLiteral("Ours")); },
         nullptr},
        {"label-group dialog, general tab",
         OpenGroupDialog, TypeGroupName,
         [](QDialog &w) { dynamic_cast<LabelGroupDialog &>(w).WizardButton()->click(); }, false, false, true},
        // Records sorted by a key and showing the ticked ones (as the data
        // wizard leaves them): the dialog lifts the filter and sort while it
        // works and puts them back as they were.
        {"label-group dialog, a group with records sorted by a key",
         OpenGroupDialog, TypeGroupName,
         nullptr, false, false, false, false, false,
         [](MainWindow &w) {
             auto rs = platform::RecordSet::Create();
             rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 20);
             rs->Fields().Append(platform::PrintMarkFieldName(), platform::adBoolean, 1);
             rs->Open();
             for (const char *name : {"Chloe", "Anna", "Bernd"})
                 rs->AddNew(QVariantList{QString::fromLatin1(name), true});
             rs->SetSort(platform::RecordSortKey{QStringLiteral("Name"), true});
             platform::RecordFilter ticked;
             ticked.markOnly = true;
             rs->SetFilter(QVariant::fromValue(ticked));
             const auto holder = w.lbpMain()->LabelGroups()->Item(1)->DataHolder();
             holder->SetRecordset(rs);
             holder->SetCount(3);
             holder->SetIsSorted(true);
             holder->SetSort(QStringLiteral("Name\t1"));
         }},
        {"label-group dialog, background tab", OpenGroupDialog,
         [](QDialog &w) { dynamic_cast<LabelGroupDialog &>(w).BackBox()->click(); }, nullptr},
        {"label-group dialog, a text file dropped on the data tab",
         [csv](MainWindow &w) { w.Dialogs().SetLabelGroup(w.lbpMain()->LabelGroups()->Item(1), csv, 6); },
         [](QDialog &) {}, nullptr, false, true},
        // The dialogs of the commands on the selection: the command writes
        // what the dialog answered with OK.
        {"rotation dialog", [](MainWindow &w) { w.Gestures().MultiOperation(kRotateFreeAngle, kMultiRotate); },
         [](QDialog &w) { dynamic_cast<RotationDialog &>(w).AngleBox()->setText(QStringLiteral("30")); }, nullptr,
         false, false, false, true},
        {"colour dialog", [](MainWindow &w) { w.Gestures().MultiElementSetForecolor(); },
         [](QDialog &w) {
             auto red = ColorPlus::Create();
             red->SetSolid(0x0000FF);
             dynamic_cast<ColorDialog &>(w).Picker()->SetColors(red);
         },
         nullptr, false, false, false, true},
        {"data wizard", [](MainWindow &w) { w.Dialogs().ShowDataWizard(); },
         [messages, csv](QDialog &w) {
             QuillmarkTest::WizardDriver wizard(dynamic_cast<DataWizardWindow &>(w), messages);
             for (int guard = 0; guard < 20 && wizard.Step() != QStringLiteral("summary"); ++guard) {
                 const QString step = wizard.Step();
                 if (step == "db_family")
                     wizard.Tick(0);
                 else if (step == "file_type")
                     wizard.Tick(5);
                 else if (step == "file_location")
                     wizard.Browse(csv);
                 else if (step == "header")
                     wizard.Tick(31);
                 else if (step == "recordlist")
                     messages->Answer(MrYes);
                 ASSERT_TRUE(wizard.Next()) << step.toStdString() << ": " << wizard.LastMessage().toStdString();
             }
             ASSERT_EQ(wizard.Step(), QStringLiteral("summary"));
         },
         nullptr, true, false, false, true},
        // The printer dialog of the print menu's page setup: a turned paper
        // turns the sheet.
        {"printer setup dialog", [](MainWindow &w) { w.Printing().ShowPrintDialog(kvPD_PrintSetup); }, nullptr,
         nullptr, false, false, false, true, false, nullptr,
         [](QuillmarkTest::ScriptedDialogSeam &seam, bool ok, bool change) {
             if (!ok) {
                 seam.Cancel(QuillmarkTest::DialogKind::Print);
                 return;
             }
             PrintDialogResult answer;
             answer.deviceName = PdfPrinterName();
             answer.orientation = change ? kvPOLandscape : kvPOPortrait;
             answer.paperWidthMm = 210;
             answer.paperHeightMm = 297;
             seam.AnswerPrint(answer);
         }},
        // The options dialog writes the start position into the job.
        {"options dialog", [](MainWindow &w) { w.Dialogs().ShowOptions(); },
         [](QDialog &w) {
             auto &options = dynamic_cast<OptionsDialog &>(w);
             for (int page = 0; page < options.Tabs()->count() && !options.Control(QStringLiteral("StartRow"));
                  ++page)
                 options.Tabs()->setCurrentIndex(page);
             auto *rows = qobject_cast<QComboBox *>(options.Control(QStringLiteral("StartRow")));
             ASSERT_NE(rows, nullptr);
             ASSERT_GE(rows->count(), 2);
             rows->setCurrentIndex(1);
         },
         nullptr, false, false, false, false, true},
    };

    const JobWindow *found = nullptr;
    for (const JobWindow &w : windows)
        if (QLatin1String(w.name) == QLatin1String(GetParam()))
            found = &w;
    ASSERT_NE(found, nullptr);
    {
        const JobWindow &jobWindow = *found;
        for (const Ending &ending : kEndings) {
            if ((ending.last == Last::Other && !jobWindow.other) || (ending.apply && jobWindow.noApply))
                continue;
            SCOPED_TRACE(std::string(jobWindow.name) + ": " + ending.name);
            auto window = Window();
            if (jobWindow.prepare) {
                jobWindow.prepare(*window);
                window->Session().ResetUndo();
                window->Session().SetIsDirty(false);
            }
            // The windows opened by "another window" are not shown here.
            if (!jobWindow.changeWrites)
                window->Dialogs().Editors().dataWizard = nullptr;
            const QByteArray before = JobBytes(*window);
            const int32_t stepsBefore = window->lbpMain()->UndoRedo()->UndoCount();
            bool shown = false;
            bool stayedOpen = false;
            const auto end = [&](QDialog *modal) {
                shown = true;
                [&] {
                    if (ending.change)
                        jobWindow.change(*modal);
                    if (ending.apply)
                        PressFrame(*modal, EditorFrame::kApply);
                    switch (ending.last) {
                    case Last::Ok: PressFrame(*modal, EditorFrame::kOk); break;
                    case Last::Cancel: PressFrame(*modal, EditorFrame::kCancel); break;
                    case Last::Esc: QTest::keyClick(modal, Qt::Key_Escape); break;
                    case Last::CloseBox: modal->close(); break;
                    case Last::Other: jobWindow.other(*modal); break;
                    }
                }();
                // A window the ending did not close (OK or Cancel disabled)
                // is closed with its close box.
                if (modal->isVisible()) {
                    stayedOpen = true;
                    modal->close();
                }
                if (modal->isVisible())
                    modal->done(QDialog::Rejected);
            };
            if (jobWindow.answer) {
                jobWindow.answer(*dialogs_.seam, ending.last == Last::Ok, ending.change);
                jobWindow.open(*window);
                shown = dialogs_.seam->answers.empty();
            } else if (jobWindow.modeless) {
                jobWindow.open(*window);
                QDialog *dialog = nullptr;
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *options = dynamic_cast<OptionsDialog *>(w); options && options->isVisible())
                        dialog = options;
                ASSERT_NE(dialog, nullptr) << "the window was shown";
                end(dialog);
            } else {
                WhenModalShown(window.get(), end);
                jobWindow.open(*window);
            }
            QCoreApplication::processEvents(); // a watch that saw no window ends
            ASSERT_TRUE(shown) << "the window was shown modally";

            const QByteArray after = JobBytes(*window);
            const bool change = ending.change || jobWindow.opensChanged;
            const bool cancelled =
                !jobWindow.changeWrites && (ending.last == Last::Cancel || ending.last == Last::Esc ||
                                            (ending.last == Last::Other && jobWindow.otherCancels));
            const bool written =
                change && !cancelled && (jobWindow.changeWrites || ending.apply || ending.last == Last::Ok);
            if (written) {
                EXPECT_NE(after, before) << "the change was written";
            }
            // OK without a change may write all the same (the colour
            // dialog's fill takes the dialog's settings).
            if (cancelled || (!change && ending.last != Last::Ok) ||
                (!ending.apply && ending.last == Last::CloseBox && !jobWindow.changeWrites)) {
                EXPECT_EQ(after, before) << "Cancel and Esc put back the job's exact bytes";
            }
            if (jobWindow.changeWrites) {
                // Cancel is disabled once the link is committed: Esc does
                // nothing (the close box closed it).
                EXPECT_EQ(stayedOpen, ending.change ? ending.last != Last::Ok && ending.last != Last::CloseBox
                                                    : ending.last == Last::Ok);
            } else {
                EXPECT_EQ(stayedOpen, false);
            }
            const int32_t steps = window->lbpMain()->UndoRedo()->UndoCount() - stepsBefore;
            if (after != before) {
                EXPECT_TRUE(window->Session().IsDirty()) << "a change marks the job changed";
                EXPECT_EQ(steps, 1) << "one undo step";
                EXPECT_FALSE(window->lbpMain()->UndoRedo()->DescriptionPrev().isEmpty()) << "the step has a name";
                if (steps >= 1) {
                    window->Session().Undo();
                    EXPECT_EQ(JobBytes(*window), before) << "the undo step gives back the job from before the window";
                }
            } else if (ending.last != Last::Ok || stayedOpen) {
                EXPECT_FALSE(window->Session().IsDirty()) << "nothing changed: nothing recorded";
                EXPECT_EQ(steps, 0);
            } else {
                EXPECT_LE(steps, 1) << "OK without a change records one step at most";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowEndingsTest,
                         ::testing::Values("barcode editor", "text editor", "graphic editor", "page-box editor",
                                           "sheet layout dialog", "label-group dialog, general tab",
                                           "label-group dialog, a group with records sorted by a key",
                                           "label-group dialog, background tab",
                                           "label-group dialog, a text file dropped on the data tab", "rotation dialog",
                                           "colour dialog", "data wizard", "printer setup dialog",
                                           "options dialog"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name;
                             for (const char *c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace KV_UNITY_ID
