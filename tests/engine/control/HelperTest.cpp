#include "engine/control/Helper.h"
#include "engine/print/Printers.h"
#include "platform/ComError.h"

#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// Answers every dialog from scripted values and records what it was asked.
class FakeSeam : public DialogSeam {
public:
    bool ok = true;
    int calls = 0;

    ColorDialogRequest colorRequest;
    platform::OleColor colorAnswer = 0;
    std::function<void(CustomColors &)> editCustomColors;
    CustomColors offeredCustomColors{};

    FileDialogRequest fileRequest;
    FileDialogResult fileAnswer;

    FontDialogRequest fontRequest;
    FontDialogResult fontAnswer;

    PrintDialogRequest printRequest;
    PrintDialogResult printAnswer;

    FolderDialogRequest folderRequest;
    QString folderAnswer;

    bool ChooseColor(const ColorDialogRequest &request, CustomColors &customColors,
                     platform::OleColor &chosenRgb) override
    {
        ++calls;
        colorRequest = request;
        offeredCustomColors = customColors;
        if (editCustomColors)
            editCustomColors(customColors);
        if (ok)
            chosenRgb = colorAnswer;
        return ok;
    }
    bool GetFileName(const FileDialogRequest &request, FileDialogResult &result) override
    {
        ++calls;
        fileRequest = request;
        if (ok)
            result = fileAnswer;
        return ok;
    }
    bool ChooseFont(const FontDialogRequest &request, FontDialogResult &result) override
    {
        ++calls;
        fontRequest = request;
        if (ok)
            result = fontAnswer;
        return ok;
    }
    bool PrintDialog(const PrintDialogRequest &request, PrintDialogResult &result) override
    {
        ++calls;
        printRequest = request;
        if (ok)
            result = printAnswer;
        return ok;
    }
    QString BrowseFolder(const FolderDialogRequest &request) override
    {
        ++calls;
        folderRequest = request;
        return ok ? folderAnswer : QString();
    }
};

class HelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        seam = std::make_shared<FakeSeam>();
        helper.SetDialogSeam(seam);
    }

    Helper helper;
    std::shared_ptr<FakeSeam> seam;
};

TEST(HelperCheckDigit, Modulo10)
{
    Helper helper;
    EXPECT_EQ(helper.GetModulo10CheckDigit(QStringLiteral("400638133393")), QStringLiteral("1"));
    EXPECT_EQ(helper.GetModulo10CheckDigit(QStringLiteral("")), QStringLiteral("0"));
    EXPECT_EQ(helper.GetModulo10CheckDigit(QStringLiteral("1234567")), QStringLiteral("0"));
    EXPECT_EQ(helper.GetModulo10CheckDigit(QStringLiteral("01234567")), QStringLiteral("0"));
    EXPECT_EQ(helper.GetModulo10CheckDigit(QStringLiteral("9501234")),
              helper.GetModulo10CheckDigit(QStringLiteral("09501234")));
    EXPECT_EQ(helper.GetModulo10CheckDigit(QStringLiteral("12A4")), QString());
    EXPECT_EQ(helper.GetModulo10CheckDigit(QStringLiteral(" 123")), QString());
}

TEST_F(HelperTest, ColourDialogKeepsAConfirmedSystemColour)
{
    const platform::OleColor buttonFace = 0x8000000F;
    platform::OleColor color = buttonFace;
    seam->colorAnswer = platform::RGBColor(212, 208, 200); // the same colour, confirmed
    EXPECT_TRUE(helper.ShowChooseColor(nullptr, color, false, true, false));
    EXPECT_EQ(color, buttonFace);
    EXPECT_EQ(seam->colorRequest.initialRgb, platform::RGBColor(212, 208, 200));
    EXPECT_FALSE(seam->colorRequest.anyColor);
    EXPECT_TRUE(seam->colorRequest.fullOpen);
    EXPECT_FALSE(seam->colorRequest.disableFullOpen);

    seam->colorAnswer = platform::RGBColor(1, 2, 3);
    EXPECT_TRUE(helper.ShowChooseColor(nullptr, color));
    EXPECT_EQ(color, platform::RGBColor(1, 2, 3));

    seam->ok = false;
    seam->colorAnswer = platform::RGBColor(9, 9, 9);
    EXPECT_FALSE(helper.ShowChooseColor(nullptr, color));
    EXPECT_EQ(color, platform::RGBColor(1, 2, 3));
}

TEST_F(HelperTest, CustomColoursStartFromSystemColoursAndLastBetweenDialogs)
{
    const CustomColors &start = helper.GetCustomColors();
    EXPECT_EQ(start[0], platform::OleColorToRgb(0x80000012)); // button text
    EXPECT_EQ(start[6], platform::OleColorToRgb(0x80000001)); // desktop
    EXPECT_EQ(start[7], platform::OleColorToRgb(0x80000001));
    EXPECT_EQ(start[11], platform::OleColorToRgb(0x8000001E)); // menu bar
    EXPECT_EQ(start[15], platform::OleColorToRgb(0x80000002)); // active caption

    platform::OleColor color = 0;
    seam->editCustomColors = [](CustomColors &c) { c[3] = platform::RGBColor(10, 20, 30); };
    seam->ok = false; // defined, then cancelled: still kept
    helper.ShowChooseColor(nullptr, color);
    seam->editCustomColors = nullptr;
    seam->ok = true;
    helper.ShowChooseColor(nullptr, color);
    EXPECT_EQ(seam->offeredCustomColors[3], platform::RGBColor(10, 20, 30));
}

TEST(HelperFilter, FilterTextToPairs)
{
    const auto pairs = Helper::ParseFilter(QStringLiteral("Labels|*.lpa|Images|*.bmp;*.png"));
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].description, QStringLiteral("Images"));
    EXPECT_EQ(pairs[1].pattern, QStringLiteral("*.bmp;*.png"));
    EXPECT_EQ(QtNameFilter(pairs[1]), QStringLiteral("Images (*.bmp *.png)"));
    // A description that shows its patterns already shows them once.
    const struct {
        const char *description;
        const char *pattern;
        const char *shown;
    } named[] = {
        {"Text files (*.txt;*.csv;*.tab)", "*.txt;*.csv;*.tab", "Text files (*.txt *.csv *.tab)"},
        {"Labels (*.lpa)", "*.lpa", "Labels (*.lpa)"},
        {"Pictures (*.png)", "*.png;*.bmp", "Pictures (*.png) (*.png *.bmp)"},
        {"Files (old)", "*.old", "Files (old) (*.old)"},
        {"(*.a)", "*.a", "(*.a)"},
    };
    for (const auto &c : named)
        EXPECT_EQ(QtNameFilter({QString::fromUtf8(c.description), QString::fromUtf8(c.pattern)}),
                  QString::fromUtf8(c.shown))
            << c.description;
    EXPECT_TRUE(Helper::ParseFilter(QString()).empty());
    EXPECT_EQ(Helper::ParseFilter(QStringLiteral("A|*.a||B|*.b")).size(), 1u); // an empty part ends the list
    EXPECT_EQ(Helper::ParseFilter(QStringLiteral("A|*.a|B")).size(), 1u);      // no pattern
    // The chosen pair that the open dialog writes back is a filter list again.
    const auto again = Helper::ParseFilter(QStringLiteral("All files") + QChar(0) + QStringLiteral("*.*"));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].pattern, QStringLiteral("*.*"));
}

TEST_F(HelperTest, OpenFileArgumentsAndResults)
{
    QString fileName = QStringLiteral("start.lpa");
    QString fileTitle;
    bool readOnly = false;
    QString filter = QStringLiteral("Labels|*.lpa|All files|*.*");
    int32_t filterIndex = 1;
    QString initDir = QStringLiteral("/old");
    seam->fileAnswer.files = {QStringLiteral("/jobs/a.lpa")};
    seam->fileAnswer.filterIndex = 2;
    seam->fileAnswer.readOnlyChecked = true;

    ASSERT_TRUE(helper.ShowOpenFile(nullptr, fileName, 0x800, fileTitle, true, false, readOnly, true, filter,
                                    filterIndex, initDir, QStringLiteral("Open"), QStringLiteral("lpa")));
    EXPECT_EQ(seam->fileRequest.flags, 0x800 | 4096 | 4);
    EXPECT_FALSE(seam->fileRequest.save);
    EXPECT_EQ(seam->fileRequest.fileName, QStringLiteral("start.lpa"));
    EXPECT_EQ(seam->fileRequest.initialDir, QStringLiteral("/old"));
    EXPECT_EQ(seam->fileRequest.title, QStringLiteral("Open"));
    EXPECT_EQ(seam->fileRequest.defaultExtension, QStringLiteral("lpa"));
    EXPECT_EQ(seam->fileRequest.filters.size(), 2u);
    EXPECT_EQ(seam->fileRequest.filterIndex, 1);

    EXPECT_EQ(fileName, QStringLiteral("/jobs/a.lpa"));
    EXPECT_EQ(fileTitle, QStringLiteral("a.lpa"));
    EXPECT_EQ(initDir, QStringLiteral("/jobs"));
    EXPECT_EQ(filterIndex, 2);
    EXPECT_EQ(filter, QStringLiteral("All files") + QChar(0) + QStringLiteral("*.*"));
    EXPECT_TRUE(readOnly);

    // Read-only is never turned off here; multi-select and read-only flags.
    seam->fileAnswer.readOnlyChecked = false;
    seam->fileAnswer.files = {QStringLiteral("/a.lpa")};
    ASSERT_TRUE(helper.ShowOpenFile(nullptr, fileName, 0, fileTitle, false, true, readOnly, false, filter, filterIndex,
                                    initDir));
    EXPECT_EQ(seam->fileRequest.flags, 512 | 1);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(initDir, QStringLiteral("/")); // a file in the root folder
}

TEST_F(HelperTest, OpenFileWithSeveralFiles)
{
    QString fileName, fileTitle = QStringLiteral("x"), filter, initDir;
    bool readOnly = false;
    int32_t filterIndex = 0;
    seam->fileAnswer.files = {QStringLiteral("/jobs/a.lpa"), QStringLiteral("/jobs/b.lpa")};
    ASSERT_TRUE(
        helper.ShowOpenFile(nullptr, fileName, 0, fileTitle, true, true, readOnly, true, filter, filterIndex, initDir));
    const QStringList parts = fileName.split(QChar(0));
    EXPECT_EQ(parts, QStringList({"/jobs", "a.lpa", "b.lpa"}));
    EXPECT_EQ(fileTitle, QString());
    EXPECT_EQ(initDir, QStringLiteral("/jobs"));
    EXPECT_EQ(filterIndex, 0); // no filter list: unchanged
}

TEST_F(HelperTest, OpenFileCancelAndOverlongNames)
{
    QString fileName = QStringLiteral("keep"), fileTitle = QStringLiteral("t"), filter = QStringLiteral("A|*.a");
    QString initDir = QStringLiteral("/d");
    bool readOnly = false;
    int32_t filterIndex = 1;
    seam->ok = false;
    EXPECT_FALSE(helper.ShowOpenFile(nullptr, fileName, 0, fileTitle, true, false, readOnly, true, filter, filterIndex,
                                     initDir));
    EXPECT_EQ(fileName, QStringLiteral("keep"));
    EXPECT_EQ(fileTitle, QStringLiteral("t"));
    EXPECT_EQ(filter, QStringLiteral("A|*.a"));
    EXPECT_EQ(initDir, QStringLiteral("/d"));
    EXPECT_EQ(filterIndex, 1);

    seam->calls = 0;
    QString tooLong(261, u'x');
    try {
        helper.ShowOpenFile(nullptr, tooLong, 0, fileTitle, true, false, readOnly, true, filter, filterIndex, initDir);
        FAIL() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 5);
    }
    QString longTitle(261, u'x');
    EXPECT_THROW(
        helper.ShowOpenFile(nullptr, fileName, 0, longTitle, true, false, readOnly, true, filter, filterIndex, initDir),
        platform::ComError);
    EXPECT_EQ(seam->calls, 0);
    QString fits(260, u'x');
    EXPECT_NO_THROW(
        helper.ShowOpenFile(nullptr, fits, 0, fileTitle, true, false, readOnly, true, filter, filterIndex, initDir));
}

TEST_F(HelperTest, SaveFileArgumentsAndResults)
{
    QString fileName = QStringLiteral("a.lpa");
    QString initDir;
    int32_t filterIndex = 0;
    seam->fileAnswer.files = {QStringLiteral("/jobs/a.lpa")};
    seam->fileAnswer.filterIndex = 1;
    ASSERT_TRUE(helper.ShowSaveFile(nullptr, fileName, initDir, filterIndex, QStringLiteral("Labels|*.lpa"),
                                    QStringLiteral("Save"), 2, true));
    EXPECT_TRUE(seam->fileRequest.save);
    EXPECT_EQ(seam->fileRequest.initialDir, QDir::currentPath());
    EXPECT_EQ(seam->fileRequest.filterIndex, 1);
    EXPECT_EQ(seam->fileRequest.flags, 2 | 4);
    EXPECT_EQ(fileName, QStringLiteral("/jobs/a.lpa"));
    EXPECT_EQ(initDir, QStringLiteral("/jobs/"));
    EXPECT_EQ(filterIndex, 1);

    // No overwrite prompt unless asked for; hide-read-only only when asked.
    ASSERT_TRUE(helper.ShowSaveFile(nullptr, fileName, initDir, filterIndex, QString(), QString(), 0, false));
    EXPECT_EQ(seam->fileRequest.flags, 0);
    EXPECT_EQ(seam->fileRequest.initialDir, QStringLiteral("/jobs/"));

    // Cancel and an empty answer change nothing.
    for (bool ok : {false, true}) {
        seam->ok = ok;
        seam->fileAnswer.files = {QString()};
        QString name = QStringLiteral("n"), dir;
        int32_t index = 0;
        EXPECT_FALSE(helper.ShowSaveFile(nullptr, name, dir, index, QStringLiteral("A|*.a")));
        EXPECT_EQ(name, QStringLiteral("n"));
        EXPECT_EQ(dir, QString());
        EXPECT_EQ(index, 0);
    }

    QString tooLong(255, u'x');
    EXPECT_THROW(helper.ShowSaveFile(nullptr, tooLong, initDir, filterIndex), platform::ComError);
}

TEST_F(HelperTest, FontDialogFlagsFontAndColour)
{
    QFont in(QStringLiteral("Liberation Sans"));
    in.setPointSizeF(8.25);
    in.setItalic(true);
    in.setWeight(QFont::DemiBold);
    platform::OleColor color = platform::RGBColor(200, 0, 0);
    std::shared_ptr<QFont> out;

    struct Case {
        int32_t flags, expected;
    };
    const Case cases[] = {{0, 65}, {8 | 16 | 512, 65}, {0x100 | 8, 0x100 | 65}, {1 | 64, 65}};
    seam->ok = false;
    for (const Case &c : cases) {
        int32_t flags = c.flags;
        EXPECT_FALSE(helper.ShowChooseFont(nullptr, in, out, flags, color));
        EXPECT_EQ(flags, c.expected);
        EXPECT_EQ(seam->fontRequest.flags, c.expected);
    }
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(color, platform::RGBColor(200, 0, 0));
    EXPECT_EQ(seam->fontRequest.font.family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(seam->fontRequest.font.pointSizeF(), 8.25);
    EXPECT_TRUE(seam->fontRequest.font.italic());
    EXPECT_EQ(seam->fontRequest.color, platform::RGBColor(200, 0, 0));

    seam->ok = true;
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSizeF(11.26);
    chosen.setWeight(QFont::Bold);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    seam->fontAnswer.font = chosen;
    seam->fontAnswer.color = platform::RGBColor(0, 0, 255);
    int32_t flags = 0;
    ASSERT_TRUE(helper.ShowChooseFont(nullptr, in, out, flags, color));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(out->pointSizeF(), 11.3); // tenths of a point
    EXPECT_TRUE(out->bold());
    EXPECT_FALSE(out->italic());
    EXPECT_TRUE(out->underline());
    EXPECT_TRUE(out->strikeOut());
    EXPECT_EQ(color, platform::RGBColor(0, 0, 255));
}

TEST_F(HelperTest, BrowseFolder)
{
    seam->ok = false;
    EXPECT_EQ(helper.ShowBrowseFolder(), QString());
    EXPECT_EQ(seam->folderRequest.owner, nullptr);
    EXPECT_EQ(seam->folderRequest.flags, bifReturnOnlyFSDirs);

    seam->ok = true;
    seam->folderAnswer = QStringLiteral("/srv/labels/2026");
    EXPECT_EQ(helper.ShowBrowseFolder(nullptr, bifUseNewUI, QStringLiteral("Pick"), QString(), QStringLiteral("/srv")),
              QStringLiteral("/srv/labels/2026"));
    EXPECT_EQ(seam->folderRequest.flags, 80);
    EXPECT_EQ(seam->folderRequest.title, QStringLiteral("Pick"));
    EXPECT_EQ(seam->folderRequest.initialPath, QStringLiteral("/srv"));

    // Only folders at or below the root are answers.
    EXPECT_EQ(helper.ShowBrowseFolder(nullptr, 1, QString(), QStringLiteral("/srv/labels")),
              QStringLiteral("/srv/labels/2026"));
    EXPECT_EQ(helper.ShowBrowseFolder(nullptr, 1, QString(), QStringLiteral("/srv/lab")), QString());
    seam->folderAnswer = QStringLiteral("/srv/labels");
    EXPECT_EQ(helper.ShowBrowseFolder(nullptr, 1, QString(), QStringLiteral("/srv/labels/")),
              QStringLiteral("/srv/labels"));
}

TEST_F(HelperTest, PrintDialogRequestAndTypes)
{
    PrintDialogSettings settings;
    settings.deviceName = QStringLiteral("Print to PDF file");
    PrintDialogResult result;
    result.copies = 99;
    EXPECT_FALSE(helper.ShowPrintDialog(settings, 7, result));
    EXPECT_EQ(seam->calls, 0);
    EXPECT_EQ(result.copies, 99);

    struct Case {
        int32_t from, to, min, max;
        int32_t expFrom, expTo;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 1},
        {1, 50, 1, 10, 1, 10},
        {1, 3, 2, 10, 2, 3},
        {-5, 4, 1, 9, 1, 4},
    };
    for (const Case &c : cases) {
        settings.pageFrom = c.from;
        settings.pageTo = c.to;
        settings.pageMin = c.min;
        settings.pageMax = c.max;
        const PrintDialogRequest r = Helper::BuildPrintDialogRequest(settings, false);
        EXPECT_EQ(r.pageFrom, c.expFrom) << c.from << "-" << c.to;
        EXPECT_EQ(r.pageTo, c.expTo) << c.from << "-" << c.to;
    }

    struct FlagCase {
        void (*set)(PrintDialogSettings &);
        bool setup;
        int32_t flags;
    };
    const FlagCase flagCases[] = {
        {[](PrintDialogSettings &) {}, false, 1310976},
        {[](PrintDialogSettings &) {}, true, 1310976 | 64},
        {[](PrintDialogSettings &s) { s.showHelpButton = true; }, false, 1310976 | 2048},
        {[](PrintDialogSettings &s) { s.preventNoDefPrinter = true; }, false, 1310976 | 128},
        {[](PrintDialogSettings &s) { s.noNetworkButton = true; }, false, 1310976 | 2097152},
        {[](PrintDialogSettings &s) { s.disablePageNums = true; }, false, 1310976 | 8},
        {[](PrintDialogSettings &s) { s.disablePageSelect = true; }, false, 1310976 | 4},
        {[](PrintDialogSettings &s) { s.pageSelection = 1; }, false, 1310976 | 2},
        {[](PrintDialogSettings &s) { s.pageSelection = 2; }, false, 1310976 | 1},
    };
    for (const FlagCase &c : flagCases) {
        PrintDialogSettings s;
        c.set(s);
        EXPECT_EQ(Helper::BuildPrintDialogRequest(s, c.setup).flags, c.flags);
    }

    seam->printAnswer.copies = 3;
    seam->printAnswer.pageSelection = 1;
    ASSERT_TRUE(helper.ShowPrintDialog(settings, kvPD_PrintSetup, result));
    EXPECT_TRUE(seam->printRequest.setup);
    EXPECT_EQ(seam->printRequest.deviceName, QStringLiteral("Print to PDF file"));
    EXPECT_EQ(result.copies, 3);
    seam->ok = false;
    result.copies = 5;
    EXPECT_FALSE(helper.ShowPrintDialog(settings, kvPD_Standard, result));
    EXPECT_FALSE(seam->printRequest.setup);
    EXPECT_EQ(result.copies, 5);
}

TEST(HelperLimitEdit, NumericFilterEndsWithTheHelper)
{
    QLineEdit box, never;
    {
        Helper helper;
        helper.LimitToNumbersOn(&box, kvNT_Integer | kvNT_Negative);
        helper.LimitToNumbersOn(&box, kvNT_Decimal);
        EXPECT_EQ(helper.LimitEdit().Count(), 1);
        EXPECT_EQ(box.property("ztLimitType").toInt(), kvNT_Decimal);
        helper.LimitToNumbersOff(&never); // never filtered: nothing happens
        EXPECT_FALSE(never.property("ztLimitEdit").isValid());
        EXPECT_EQ(helper.LimitEdit().Count(), 1);
    }
    EXPECT_FALSE(box.property("ztLimitEdit").isValid());
    EXPECT_FALSE(box.property("ztLimitType").isValid());
    EXPECT_EQ(box.validator(), nullptr);

    Helper helper;
    helper.LimitToNumbersOn(&box, kvNT_Integer);
    helper.LimitToNumbersOff(&box);
    EXPECT_EQ(helper.LimitEdit().Count(), 0);
    EXPECT_FALSE(box.property("ztLimitEdit").isValid());
}

TEST(QtDialogSeam, FileDialogSetUpAndChoiceRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogRequest request;
    request.filters = Helper::ParseFilter(QStringLiteral("Labels|*.lpa|All files|*.*"));
    request.filterIndex = 2;
    request.initialDir = dir.path();
    request.title = QStringLiteral("Open label");
    request.defaultExtension = QStringLiteral("lpa");
    request.flags = 4096;
    {
        QFileDialog dialog;
        ConfigureFileDialog(dialog, request);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.nameFilters(), QStringList({"Labels (*.lpa)", "All files (*.*)"}));
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("All files (*.*)"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open label"));
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("lpa"));
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        FileDialogResult result;
        ReadFileDialog(dialog, request, result);
        EXPECT_EQ(result.filterIndex, 2);
        EXPECT_FALSE(result.readOnlyChecked);
    }

    struct Case {
        bool save;
        int32_t flags;
        int32_t filterIndex;
        QFileDialog::FileMode mode;
        bool confirmOverwrite;
        int32_t chosenFilter;
    };
    const Case cases[] = {
        {false, 0, 0, QFileDialog::AnyFile, true, 1}, // index 0: the first filter
        {false, 512 | 4096, 9, QFileDialog::ExistingFiles, true, 1},
        {true, 0, 1, QFileDialog::AnyFile, false, 1}, // no overwrite prompt unless asked
        {true, 2, 2, QFileDialog::AnyFile, true, 2},
    };
    for (const Case &c : cases) {
        request.save = c.save;
        request.flags = c.flags;
        request.filterIndex = c.filterIndex;
        QFileDialog dialog;
        ConfigureFileDialog(dialog, request);
        EXPECT_EQ(dialog.acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), c.mode);
        if (c.save) {
            EXPECT_EQ(!dialog.testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
        }
        FileDialogResult result;
        ReadFileDialog(dialog, request, result);
        EXPECT_EQ(result.filterIndex, c.chosenFilter);
    }
}

TEST(QtDialogSeam, PrinterChoiceRead)
{
    PrintDialogRequest request;
    request.pageFrom = 4;
    request.pageTo = 6;
    request.driverName = QStringLiteral("drv");

    QPrinter printer;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 5);
    printer.setCopyCount(3);
    printer.setCollateCopies(true);
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setColorMode(QPrinter::GrayScale);
    PrintDialogResult result;
    ReadPrinterChoice(printer, request, result);
    EXPECT_EQ(result.pageSelection, 1);
    EXPECT_EQ(result.pageFrom, 2);
    EXPECT_EQ(result.pageTo, 5);
    EXPECT_EQ(result.copies, 3);
    EXPECT_TRUE(result.collate);
    EXPECT_EQ(result.orientation, 2);
    EXPECT_NEAR(result.paperWidthMm, 148, 0.5); // portrait dimensions whatever the orientation
    EXPECT_NEAR(result.paperHeightMm, 210, 0.5);
    EXPECT_EQ(result.colorMode, 1);
    EXPECT_EQ(result.driverName, QStringLiteral("drv"));

    printer.setPrintRange(QPrinter::AllPages);
    ReadPrinterChoice(printer, request, result);
    EXPECT_EQ(result.pageSelection, 0);
    EXPECT_EQ(result.pageFrom, 4);
    EXPECT_EQ(result.pageTo, 6);
    printer.setPrintRange(QPrinter::Selection);
    ReadPrinterChoice(printer, request, result);
    EXPECT_EQ(result.pageSelection, 2);

    // The print-to-file entry is the PDF printer, with the file typed there.
    QPrinter file;
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(QStringLiteral("/tmp/out.pdf"));
    ReadPrinterChoice(file, request, result);
    EXPECT_EQ(result.deviceName, PdfPrinterName());
    EXPECT_EQ(result.pdfFileName, QStringLiteral("/tmp/out.pdf"));
    ReadPrinterChoice(printer, request, result);
    EXPECT_TRUE(result.pdfFileName.isEmpty());
}

} // namespace

} // namespace KV_UNITY_ID
