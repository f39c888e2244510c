// When the main window asks the print system for its default printer: not
// while it starts or opens a job (a print server that does not answer would
// stall that), only when a job is printed or the printer dialog is shown.
#include "MainWindowFixture.h"

#include "app/support/ScriptedDialogSeam.h"
#include "engine/control/DialogSeam.h"
#include "engine/control/Helper.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QAction>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DialogSeamScope;
using QuillmarkTest::MainWindowTest;

namespace {

// Counts the questions for the default printer; the answer is the PDF
// printer.
class CountedLookup {
public:
    CountedLookup()
    {
        previous_ = SetDefaultPrinterLookup([this] {
            ++asked;
            return PdfPrinterName();
        });
    }
    ~CountedLookup() { SetDefaultPrinterLookup(previous_); }
    int asked = 0;

private:
    DefaultPrinterLookup previous_;
};

class PrinterLookupTest : public MainWindowTest {
protected:
    // A job of one group, with or without its printer (the PDF printer) in
    // the file.
    QString Job(const QString &name, bool withPrinter)
    {
        const QString path = sandbox_.Root() + QStringLiteral("/jobs/") + name;
        auto control = LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        control->PrintSettings()->SetDeviceName(PdfPrinterName());
        control->LabelGroups()->Add(1)->Texts()->Add(QStringLiteral("text"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVariant target(path);
        const int32_t parts = kvFT_Layout | kvFT_Labels | (withPrinter ? kvFT_PrintSettings : 0);
        EXPECT_EQ(control->Save(target, parts), parts);
        return path;
    }
};

} // namespace

TEST_F(PrinterLookupTest, OpeningAJobDoesNotAskPrintingDoes)
{
    const QString plain = Job(QStringLiteral("plain.lpa"), false);
    const QString named = Job(QStringLiteral("named.lpa"), true);
    // Each way into a job, then the command that needs the printer.
    const struct {
        const char *name;
        QString commandLineFile;
        QString opened; // opened after the start
        std::function<void(MainWindow &)> print;
    } cases[] = {
        {"new job, print", {}, {}, [](MainWindow &w) { w.Printing().PrintJob(false); }},
        {"command-line job, print", plain, {}, [](MainWindow &w) { w.Printing().PrintJob(false); }},
        {"job with its printer opened, print", {}, named, [](MainWindow &w) { w.Printing().PrintJob(false); }},
        {"job opened, printer dialog", {}, plain, [](MainWindow &w) {
             DialogSeamScope dialogs;
             dialogs.seam->Cancel(QuillmarkTest::DialogKind::Print);
             EXPECT_FALSE(w.Printing().ShowPrintDialog(kvPD_Standard));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CountedLookup lookup;
        MainWindow window;
        window.SetCommandLineFile(c.commandLineFile);
        window.LoadWindow();
        window.show();
        window.FirstActivation();
        if (!c.opened.isEmpty()) {
            ASSERT_NE(window.Session().LoadFile(c.opened, false, true), 0);
        }
        // The print command's tool tip names the command, not a printer
        // not asked for.
        EXPECT_EQ(window.PrintAction()->toolTip(), GetText(110882).trimmed());
        EXPECT_EQ(lookup.asked, 0);

        window.lbpMain()->PrintSettings()->SetPdfFileName(sandbox_.Root() + QStringLiteral("/out.pdf"));
        c.print(window);
        // A job that names its printer needs no default.
        EXPECT_EQ(lookup.asked, c.opened == named ? 0 : 1);
        EXPECT_TRUE(messages_->shown.empty());
        window.Session().SetIsDirty(false);
    }
}

} // namespace KV_UNITY_ID
