// A new user's first session, from an empty configuration: the start-up
// window, a new job on a catalogue layout, a text and a barcode added, a
// CSV file linked through the data wizard, a print to the PDF printer, a
// PNG export, the options window, a save, the program closed and started
// again and the job opened. Every window is worked through its own
// controls as the main window opens it; each step's outcome is checked on
// what it left behind (the PDF passes qpdf's check with the right number of
// pages, the exported files exist, the opened job equals the saved one).
// With TOUR_PICTURES set to a folder, a picture of each window is saved
// there (tools/tour.sh runs it so under Xvfb).
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/SettingsSandbox.h"
#include "app/support/UrlOpenerScope.h"
#include "app/support/WhenModal.h"
#include "app/dialogs/datawizard/support/WizardDriver.h"

#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/export/ExportDialog.h"
#include "app/dialogs/export/ExportFolder.h"
#include "app/dialogs/layout/CatalogueTab.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/options/OptionsDialog.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/text/TextEditor.h"
#include "app/shell/ProgramWindows.h"
#include "app/widgets/LinkLabel.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/Text.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

// A picture of a window for the tour, when it asks for them.
void Picture(QWidget *window, const char *name)
{
    const QString folder = qEnvironmentVariable("TOUR_PICTURES");
    if (folder.isEmpty() || !window)
        return;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    window->grab().save(folder + QStringLiteral("/userpath-") + QLatin1String(name) + QStringLiteral(".png"));
}

// The menu bar's command whose text (without its access key and shortcut)
// is the text of id, found in the menu as it is filled when opened.
QAction *MenuCommand(QMenuBar &bar, int32_t id)
{
    const QString wanted = GetText(id).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).trimmed();
    std::function<QAction *(QMenu &)> find = [&](QMenu &menu) -> QAction * {
        Q_EMIT menu.aboutToShow();
        for (QAction *action : menu.actions()) {
            if (QMenu *sub = action->menu()) {
                if (QAction *found = find(*sub))
                    return found;
            } else if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).trimmed() ==
                       wanted) {
                return action;
            }
        }
        return nullptr;
    };
    for (QAction *top : bar.actions())
        if (top->menu())
            if (QAction *found = find(*top->menu()))
                return found;
    return nullptr;
}

// A label file's bytes with the values of its "...Selected" entries (the
// selection a user left, which a newly opened job does not have) zeroed.
// An entry is its name, a type character, a type byte, a 32-bit length and
// the value.
QByteArray WithoutSelection(QByteArray bytes)
{
    const QByteArray marker("Selected4");
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        const qsizetype lengthAt = at + marker.size() + 1;
        if (lengthAt + 4 > bytes.size())
            break;
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + lengthAt);
        const qsizetype length = p[0] | (p[1] << 8) | (p[2] << 16) | (qsizetype(p[3]) << 24);
        for (qsizetype i = 0; i < length && lengthAt + 4 + i < bytes.size(); ++i)
            bytes[lengthAt + 4 + i] = 0;
    }
    return bytes;
}

// Types text into a box key by key, as a user does.
void TypeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

class UserPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
        RegisterProgramWindows();
        RegisterDataWizardPages();
        folderOpener_ = SetExportFolderOpener([](const QString &) { return ExportFolderShown::FileManager; });
    }
    void TearDown() override { SetExportFolderOpener(folderOpener_); }

    QString Work(const QString &name) const { return sandbox_.Home() + QLatin1Char('/') + name; }

    // The members of a club, as a user keeps them in a spreadsheet saved as
    // text.
    QString WriteMembers()
    {
        const QString path = Work(QStringLiteral("members.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("name;street;city;sku\n");
        for (int i = 1; i <= 30; ++i)
            f.write(QStringLiteral("Member %1;%1 Main Street;Springfield;SKU-%2\n").arg(i).arg(1000 + i).toUtf8());
        return path;
    }

    SettingsSandbox sandbox_;
    UrlOpenerScope urls_;
    ExportFolderOpener folderOpener_;
};

TEST_F(UserPath, FirstSessionFromTheStartUpWindowToTheReopenedJob)
{
    auto messages = std::make_shared<ScriptedMessageSeam>();
    const auto previousMessages = SetMessageSeam(messages);
    DialogSeamScope dialogs;
    const QString members = WriteMembers();
    const QString job = Work(QStringLiteral("club.lpa"));

    auto window = std::make_unique<MainWindow>();
    window->LoadWindow();
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Picture(window.get(), "main");

    // The start-up window: a new job, its layout from the catalogue.
    bool layoutChosen = false;
    WhenModal<StartupDialog>([&](StartupDialog *startup) {
        Picture(startup, "startup");
        WhenModal<LayoutDialog>([&](LayoutDialog *layout) {
            CatalogueTab *catalogue = layout->Catalogue();
            layout->Tabs()->setCurrentIndex(0);
            TypeInto(catalogue->SearchText(), QStringLiteral("3 x 7"));
            catalogue->PressSearch();
            catalogue->WaitForSearch();
            QTreeWidget *results = catalogue->Results();
            for (int i = 0; i < results->topLevelItemCount() && !layoutChosen; ++i)
                if (results->topLevelItem(i)->text(1).startsWith(QStringLiteral("3 x 7"))) {
                    results->setCurrentItem(results->topLevelItem(i));
                    layoutChosen = true;
                }
            if (!layoutChosen)
                for (int i = 0; i < results->topLevelItemCount(); ++i)
                    std::printf("result: %s | %s\n", qPrintable(results->topLevelItem(i)->text(0)),
                                qPrintable(results->topLevelItem(i)->text(1)));
            Picture(layout, "layout-catalogue");
            messages->Answer(MrYes); // the label size it asks about
            layout->PressButton(2);  // OK
        });
        QTest::mouseClick(startup->ActionLink(1), Qt::LeftButton);
    });
    window->Dialogs().ShowStartUp(true);
    ASSERT_TRUE(layoutChosen) << "the catalogue found no 3 x 7 layout";
    kvLabelPrinter5::LabelPrinter &c = *window->lbpMain();
    EXPECT_EQ(c.LabelCols(), 3);
    EXPECT_EQ(c.LabelRows(), 7);
    ASSERT_GE(c.LabelGroups()->Count(), 1);
    auto group = c.LabelGroups()->Item(1);
    const int32_t textsBefore = group->Texts()->Count();
    const int32_t barcodesBefore = group->Barcodes()->Count();

    // A text, typed into its editor.
    QAction *addText = MenuCommand(*window->menuBar(), 104063);
    ASSERT_NE(addText, nullptr);
    WhenModal<TextEditor>([&](TextEditor *editor) {
        editor->ContentBox()->setFocus();
        QTest::keyClick(editor->ContentBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor->ContentBox(), QStringLiteral("Club member"));
        Picture(editor, "text-editor");
        editor->OkButton()->click();
    });
    addText->trigger();
    ASSERT_EQ(group->Texts()->Count(), textsBefore + 1);
    EXPECT_EQ(group->Texts()->Item(group->Texts()->Count())->Caption(), QStringLiteral("Club member"));

    // A barcode, its code typed into its editor.
    QAction *addBarcode = MenuCommand(*window->menuBar(), 104109);
    ASSERT_NE(addBarcode, nullptr);
    WhenModal<BarcodeEditor>([&](BarcodeEditor *editor) {
        editor->ContentBox()->setFocus();
        QTest::keyClick(editor->ContentBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor->ContentBox(), QStringLiteral("CLUB2026"));
        Picture(editor, "barcode-editor");
        editor->Button(2)->click(); // OK
    });
    addBarcode->trigger();
    ASSERT_EQ(group->Barcodes()->Count(), barcodesBefore + 1);
    EXPECT_EQ(group->Barcodes()->Item(group->Barcodes()->Count())->code(), QStringLiteral("CLUB2026"));

    // The CSV file linked through the data wizard.
    WhenModal<DataWizardWindow>([&](DataWizardWindow *wizard) {
        WizardDriver w(*wizard, messages);
        Picture(wizard, "wizard-first");
        for (int page = 0; page < 20 && wizard->isVisible(); ++page) {
            const QString step = w.Step();
            if (step == "db_family") {
                w.Tick(0);
            } else if (step == "file_type") {
                w.Tick(5);
            } else if (step == "file_location") {
                w.Browse(members);
            } else if (step == "header") {
                w.Tick(31);
            } else if (step == "separator") {
                w.Tick(38);
            } else if (step == "recordlist") {
                w.Answer(MrYes); // the label's records are replaced by the file's
            } else if (step == "summary") {
                Picture(wizard, "wizard-summary");
                w.Ok();
                break;
            }
            if (!w.Next()) {
                ADD_FAILURE() << "the wizard stopped on " << step.toStdString() << ": "
                              << w.LastMessage().toStdString();
                static_cast<QDialog *>(wizard)->reject();
                break;
            }
        }
    });
    window->Dialogs().ShowDataWizard();
    group = c.LabelGroups()->Item(1);
    ASSERT_TRUE(group->DataHolder() != nullptr);
    EXPECT_EQ(group->DataHolder()->File(), members);

    // Printed on the PDF printer: 30 records of one label each on sheets
    // of 21 labels.
    const QString pdf = Work(QStringLiteral("club.pdf"));
    c.PrintSettings()->SetDeviceName(kvLabelPrinter5::PdfPrinterName());
    c.PrintSettings()->SetPdfFileName(pdf);
    QString failure;
    ASSERT_TRUE(window->Printing().SendToPrinter(&failure)) << failure.toStdString();
    const auto check = testsupport::RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    const auto pages = testsupport::RunTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), pdf});
    EXPECT_EQ(pages.out.trimmed().toInt(), 2) << pages.out.toStdString();

    // The labels exported as PNG pictures.
    const QString exported = Work(QStringLiteral("club.png"));
    dialogs.seam->AnswerFile({exported});
    QAction *export1 = MenuCommand(*window->menuBar(), 110943);
    WhenModal<ExportDialog>([&](ExportDialog *dialog) {
        dialog->FormatBox()->setCurrentText(QStringLiteral("Png"));
        Picture(dialog, "export");
        dialog->PressOk();
    });
    if (export1)
        export1->trigger();
    ASSERT_NE(export1, nullptr);
    EXPECT_TRUE(QFileInfo::exists(exported)) << QDir(sandbox_.Home()).entryList().join(QLatin1Char(' ')).toStdString();

    // The options window looked at and closed with OK.
    WhenModal<OptionsDialog>([&](OptionsDialog *options) {
        Picture(options, "options");
        options->Button(0)->click();
    });
    window->Dialogs().ShowOptions();

    // Saved under a name, the program closed and started again, the job
    // opened.
    dialogs.seam->AnswerFile({job});
    QAction *saveAs = MenuCommand(*window->menuBar(), 104104);
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    ASSERT_TRUE(QFileInfo::exists(job));
    EXPECT_EQ(window->Session().JobFile(), job);
    const QByteArray saved = [&] {
        QFile f(job);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(window->Session().IsDirty()) << "the job reads as changed right after its save";
    window->close();
    window.reset();

    auto again = std::make_unique<MainWindow>();
    again->LoadWindow();
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    dialogs.seam->AnswerFile({job});
    QAction *open = MenuCommand(*again->menuBar(), 104071);
    ASSERT_NE(open, nullptr);
    open->trigger();
    EXPECT_EQ(again->Session().JobFile(), job);
    Picture(again.get(), "reopened");
    kvLabelPrinter5::LabelPrinter &r = *again->lbpMain();
    EXPECT_EQ(r.LabelCols(), 3);
    EXPECT_EQ(r.LabelRows(), 7);
    ASSERT_GE(r.LabelGroups()->Count(), 1);
    EXPECT_EQ(r.LabelGroups()->Item(1)->Texts()->Count(), textsBefore + 1);
    EXPECT_EQ(r.LabelGroups()->Item(1)->Barcodes()->Count(), barcodesBefore + 1);
    ASSERT_TRUE(r.LabelGroups()->Item(1)->DataHolder() != nullptr);
    EXPECT_EQ(r.LabelGroups()->Item(1)->DataHolder()->File(), members);
    // Saved again unchanged, the file is the same bytes but for the
    // selection the first session left.
    const QString copy = Work(QStringLiteral("club-again.lpa"));
    dialogs.seam->AnswerFile({copy});
    MenuCommand(*again->menuBar(), 104104)->trigger();
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(WithoutSelection(f.readAll()), WithoutSelection(saved));
    SetMessageSeam(previousMessages);
}

} // namespace

} // namespace KV_UNITY_ID
