// Helper::ShowPrinter on a PrintSettings, with the dialogs replaced.
#include "PrintTestSupport.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/Helper.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QDir>

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using printtest::ErrorOf;

namespace {

class PrintSeam : public DialogSeam {
public:
    bool ok = true;
    int calls = 0;
    PrintDialogRequest request;
    PrintDialogResult answer;

    bool ChooseColor(const ColorDialogRequest &, CustomColors &, platform::OleColor &) override { return false; }
    bool GetFileName(const FileDialogRequest &, FileDialogResult &) override { return false; }
    bool ChooseFont(const FontDialogRequest &, FontDialogResult &) override { return false; }
    bool PrintDialog(const PrintDialogRequest &r, PrintDialogResult &result) override
    {
        ++calls;
        request = r;
        if (ok)
            result = answer;
        return ok;
    }
    QString BrowseFolder(const FolderDialogRequest &) override { return {}; }
};

struct Fixture {
    std::shared_ptr<PrintSeam> seam = std::make_shared<PrintSeam>();
    Helper helper;
    PrintSettings settings;
    Fixture()
    {
        helper.SetDialogSeam(seam);
        settings.SetDeviceName(PdfPrinterName());
        settings.SetPageMin(1);
        settings.SetPageMax(9);
        seam->answer.deviceName = PdfPrinterName();
        seam->answer.pageFrom = 2;
        seam->answer.pageTo = 4;
        seam->answer.pageSelection = 1;
        seam->answer.copies = 3;
        seam->answer.collate = true;
        seam->answer.orientation = 2;
        seam->answer.paperWidthMm = 100;
        seam->answer.paperHeightMm = 150;
        seam->answer.duplex = 3;
        seam->answer.colorMode = 1;
    }
};

} // namespace

TEST(ShowPrinter, ThePrintDialogHandsItsChoiceToTheSettings)
{
    Fixture f;
    f.settings.SetPageSelection(kvSL_Selection);
    f.settings.SetDisablePageNums(true);
    int updates = 0;
    auto c = f.settings.Update.Connect([&] { ++updates; });
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_Standard));
    EXPECT_FALSE(f.seam->request.setup);
    EXPECT_EQ(f.seam->request.deviceName, PdfPrinterName());
    EXPECT_TRUE(f.seam->request.flags & 1); // selection
    EXPECT_TRUE(f.seam->request.flags & 8); // no page numbers
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(f.settings.PageFrom(), 2);
    EXPECT_EQ(f.settings.PageTo(), 4);
    EXPECT_EQ(f.settings.PageSelection(), kvSL_PageNumbers);
    EXPECT_EQ(f.settings.Copies(), 3);
    EXPECT_TRUE(f.settings.Collate());
    EXPECT_EQ(f.settings.PaperOrientation(), kvPOLandscape);
    EXPECT_EQ(f.settings.PaperSize(), kvPSUser);
    EXPECT_FLOAT_EQ(f.settings.PaperWidth(), 100);
    EXPECT_FLOAT_EQ(f.settings.PaperHeight(), 150);
    EXPECT_EQ(f.settings.Duplex(), kvPD_Vertical);
    EXPECT_EQ(f.settings.ColorMode(), kvCM_Monochrome);
    const auto dm = DevModeRecord::Parse(f.settings.GetDevModeBytes());
    ASSERT_TRUE(dm);
    EXPECT_EQ(dm->Copies(), 3);
    EXPECT_EQ(dm->PaperWidth(), 1000);
    EXPECT_EQ(dm->Fields(), kDevModeWrittenFields);
}

TEST(ShowPrinter, ThePdfPrintersFileIsShownAndAChangedOneKept)
{
    Fixture f;
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_Standard));
    // No file chosen yet: the dialog shows the one a print would write,
    // and an answer naming it leaves the choice to each print.
    EXPECT_TRUE(f.seam->request.pdfFileName.endsWith(QStringLiteral(".pdf"))) << f.seam->request.pdfFileName.toStdString();
    f.seam->answer.pdfFileName = f.seam->request.pdfFileName;
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_Standard));
    EXPECT_TRUE(f.settings.PdfFileName().isEmpty());

    const QString typed = QDir::temp().filePath(QStringLiteral("typed in the dialog.pdf"));
    f.seam->answer.pdfFileName = typed;
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_Standard));
    EXPECT_EQ(f.settings.PdfFileName(), typed);
    EXPECT_EQ(f.settings.DeviceName(), PdfPrinterName());
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_Standard));
    EXPECT_EQ(f.seam->request.pdfFileName, typed);
    // The page set-up has no file.
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_PrintSetup));
    EXPECT_EQ(f.settings.PdfFileName(), typed);
}

TEST(ShowPrinter, PaperOfTheTableAndPrintSetup)
{
    Fixture f;
    f.seam->answer.paperWidthMm = 215.9f;
    f.seam->answer.paperHeightMm = 279.4f;
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_PrintSetup));
    EXPECT_TRUE(f.seam->request.setup);
    EXPECT_EQ(f.settings.PaperSize(), kvPSLetter);
    EXPECT_FLOAT_EQ(f.settings.PaperWidth(), 215.9f);
}

// The dialogs open on the settings' paper and job values; an answer with
// the paper they were given (within half a millimetre, as a dialog hands it
// back) or with none keeps the settings' own paper exactly, a user size
// included; another paper or orientation is the user's choice.
TEST(ShowPrinter, OnlyAPickedPaperReplacesTheSettingsPaper)
{
    struct Case {
        const char *name;
        float width, height;
        int32_t orientation;
        bool picked;
    };
    const Case cases[] = {
        {"the roll as given", 80, 28, kvPOPortrait, false},
        {"the roll within half a millimetre", 80.3f, 27.8f, kvPOPortrait, false},
        {"no paper in the answer", 0, 0, kvPOPortrait, false},
        {"the roll turned", 80, 28, kvPOLandscape, true},
        {"another paper", 210, 297, kvPOPortrait, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const int32_t type : {kvPD_Standard, kvPD_PrintSetup, kvPD_Document}) {
            Fixture f;
            f.settings.SetLayout(kvPSUser, kvPOPortrait, 80, 28);
            f.settings.SetCopies(2);
            f.settings.WriteDevMode();
            f.seam->answer.paperWidthMm = c.width;
            f.seam->answer.paperHeightMm = c.height;
            f.seam->answer.orientation = c.orientation;
            ASSERT_TRUE(f.helper.ShowPrinter(f.settings, type)) << type;
            EXPECT_FLOAT_EQ(f.seam->request.job.paperWidthMm, 80);
            EXPECT_FLOAT_EQ(f.seam->request.job.paperHeightMm, 28);
            EXPECT_EQ(f.seam->request.job.orientation, kvPOPortrait);
            EXPECT_EQ(f.seam->request.job.copies, 2);
            if (c.picked) {
                EXPECT_EQ(f.settings.PaperOrientation(), c.orientation);
                EXPECT_FLOAT_EQ(f.settings.PaperHeight(), std::max(c.width, c.height));
            } else {
                EXPECT_EQ(f.settings.PaperSize(), kvPSUser);
                EXPECT_FLOAT_EQ(f.settings.PaperWidth(), 80);
                EXPECT_FLOAT_EQ(f.settings.PaperHeight(), 28);
                EXPECT_EQ(f.settings.PaperOrientation(), kvPOPortrait);
            }
        }
    }
}

TEST(ShowPrinter, CancelOtherTypesAndErrorsChangeNothing)
{
    Fixture f;
    const QByteArray before = f.settings.GetDevModeBytes();
    f.seam->ok = false;
    EXPECT_FALSE(f.helper.ShowPrinter(f.settings, kvPD_Standard));
    EXPECT_FALSE(f.helper.ShowPrinter(f.settings, kvPD_Document));
    f.seam->ok = true;
    const int calls = f.seam->calls;
    EXPECT_FALSE(f.helper.ShowPrinter(f.settings, 7));
    EXPECT_EQ(f.seam->calls, calls); // no dialog
    f.seam->answer.deviceName = QStringLiteral("Gone printer");
    EXPECT_EQ(ErrorOf([&] { f.helper.ShowPrinter(f.settings, kvPD_Standard); }), EngineErrorNumber(1007));
    f.seam->answer.deviceName.clear();
    f.settings.SetDeviceName(PdfPrinterName());
    EXPECT_EQ(f.settings.GetDevModeBytes(), before);
    EXPECT_EQ(f.settings.Copies(), 1);
}

TEST(ShowPrinter, DocumentPropertiesTakeTheJobValuesOnly)
{
    Fixture f;
    f.settings.SetPageFrom(1);
    ASSERT_TRUE(f.helper.ShowPrinter(f.settings, kvPD_Document));
    EXPECT_TRUE(f.seam->request.setup);
    EXPECT_EQ(f.settings.Copies(), 3);
    EXPECT_EQ(f.settings.PaperOrientation(), kvPOLandscape);
    EXPECT_EQ(f.settings.PageFrom(), 1); // the page range is not the dialog's
    EXPECT_EQ(f.settings.PageSelection(), kvSL_AllPages);
}

} // namespace KV_UNITY_ID
