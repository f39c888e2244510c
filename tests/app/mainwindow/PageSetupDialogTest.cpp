// The page set-up of the PDF printer, from the Print menu's Print setup and
// Properties and from the print dialog's properties: the paper and its
// orientation are offered, the margins and pages per sheet (which the
// program does not take from the dialog) are not, and no opening writes a
// warning.
#include "MainWindowFixture.h"

#include "app/printing/JobPrinting.h"
#include "app/mainwindow/MainWindow.h"
#include "app/support/WhenModal.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QStringList>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

// The warnings written while it lives.
class WarningsCapture {
public:
    WarningsCapture() { previous_ = qInstallMessageHandler(&Capture); }
    ~WarningsCapture() { qInstallMessageHandler(previous_); }
    static QStringList &Seen()
    {
        static QStringList seen;
        return seen;
    }

private:
    static void Capture(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // The offscreen platform's own notice about window hints is no
        // warning of the dialog.
        if (type >= QtWarningMsg && !message.contains(QLatin1String("propagateSizeHints")))
            Seen() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

// What a page set-up window offers, by the names Qt gives its boxes.
struct Offered {
    bool found = false;
    bool paper = false;
    bool orientation = false;
    bool margins = false;
    bool pagesPerSheet = false;
};

Offered WhatIsOffered(QWidget *window)
{
    Offered o;
    const auto shown = [window](const char *name) {
        for (QWidget *box : window->findChildren<QWidget *>(QLatin1String(name)))
            if (box->isVisibleTo(window))
                return true;
        return false;
    };
    o.found = !window->findChildren<QWidget *>(QStringLiteral("pageSizeCombo")).isEmpty();
    o.paper = shown("pageSizeCombo");
    o.orientation = shown("landscape");
    o.margins = shown("topMargin") || shown("leftMargin") || shown("rightMargin") || shown("bottomMargin");
    o.pagesPerSheet = shown("pagesPerSheetCombo");
    return o;
}

class PageSetupDialogTest : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window_ = std::make_unique<MainWindow>();
        window_->LoadWindow();
        window_->show();
        LabelPrinter &c = *window_->lbpMain();
        c.LabelGroups()->Clear();
        c.PrintSettings()->SetDeviceName(PdfPrinterName());
        c.PrintSettings()->SetPdfFileName(sandbox_.Root() + QStringLiteral("/out.pdf"));
        window_->Session().ResetUndo();
        window_->Session().SetIsDirty(false);
    }
    void TearDown() override
    {
        window_.reset();
        MainWindowTest::TearDown();
    }

    std::unique_ptr<MainWindow> window_;
};

} // namespace

TEST_F(PageSetupDialogTest, ThePdfPrintersPageSetUpOffersThePaperOnlyAndWarnsOfNothing)
{
    const struct {
        const char *name;
        int32_t printCode; // the Print menu's item
    } roads[] = {{"Print setup", 300}, {"Properties", 400}, {"the print dialog's properties", 100}};
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        Offered offered;
        bool opened = false;
        WarningsCapture::Seen().clear();
        {
            const WarningsCapture capture;
            if (road.printCode == 100) {
                QuillmarkTest::WhenModal<QPrintDialog>([&](QPrintDialog *print) {
                    auto *properties = print->findChild<QPushButton *>(QStringLiteral("properties"));
                    if (!properties || !properties->isEnabled()) {
                        print->reject();
                        return;
                    }
                    QuillmarkTest::WhenModal<QDialog>([&](QDialog *sheet) {
                        opened = true;
                        offered = WhatIsOffered(sheet);
                        sheet->reject();
                    });
                    properties->click();
                    print->reject();
                });
            } else {
                QuillmarkTest::WhenModal<QPageSetupDialog>([&](QPageSetupDialog *dialog) {
                    opened = true;
                    offered = WhatIsOffered(dialog);
                    // A picture of the screen with the dialog on request:
                    // PAGE_SETUP_SHOT=<file.png> (under Xvfb with a window
                    // manager, QT_QPA_PLATFORM=xcb).
                    if (const QString shot = qEnvironmentVariable("PAGE_SETUP_SHOT"); !shot.isEmpty()) {
                        QTest::qWait(1500);
                        dialog->screen()->grabWindow(0).save(shot);
                    }
                    dialog->reject();
                });
            }
            // What the Print menu's items run.
            if (road.printCode == 100)
                window_->Printing().PrintJob(true);
            else
                window_->Printing().ShowPrintDialog(road.printCode == 300 ? kvPD_PrintSetup : kvPD_Document);
        }
        ASSERT_TRUE(opened);
        EXPECT_TRUE(offered.found);
        EXPECT_TRUE(offered.paper);
        EXPECT_TRUE(offered.orientation);
        EXPECT_FALSE(offered.margins) << "the program takes no margins from the dialog";
        EXPECT_FALSE(offered.pagesPerSheet) << "nor pages per sheet";
        EXPECT_TRUE(WarningsCapture::Seen().isEmpty()) << WarningsCapture::Seen().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(window_->Session().IsDirty()) << "a cancelled dialog changes nothing";
    }
}

} // namespace KV_UNITY_ID
