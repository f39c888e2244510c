// Every piece of work that follows the memory budget holds no more than the
// budget at its peak, for real input and for hostile input: pictures in a
// label file loaded and printed, pictures filled from data and printed,
// label files of many texts, workbooks, delimited text and record sets,
// each loaded in a child process under a small budget. What is refused is
// refused with a message that names the file and the memory figures.
#include "app/datasource/DataSource.h"
#include "app/merge/LabelMerge.h"
#include "app/printing/PrintModeJob.h"
#include "app/shell/Startup.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/RecordSet.h"

#include "app/datasource/readers/ReaderTestSupport.h"
#include "app/support/EnglishTexts.h"
#include "support/PeakInChild.h"
#include "support/UndecodedPictureJob.h"
#include "support/Sanitizers.h"

#include <QBuffer>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QImageWriter>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <functional>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// The budget the tests stand for a small machine with.
constexpr int64_t kBudget = int64_t(256) << 20;
constexpr int64_t kMiB = int64_t(1) << 20;
// Under a sanitizer the peak says nothing about the work.
constexpr bool kMemoryIsMeasured = !testsupport::kUnderSanitizer;

// What a case must come to.
enum class Expect { Done, RefusedForMemory, Either };

// A PNG of one colour: a few kilobytes, or as large as its pixels when
// stored without compression.
QByteArray Png(int width, int height, bool alpha, bool stored = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? qRgba(200, 30, 30, 128) : qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (stored)
        writer.setCompression(9); // zlib's level 0 for Qt's PNG writer
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// A TIFF of one colour in floats of 32 bits a channel, with alpha (16 bytes
// a pixel), compressed to some half a byte a pixel, or a ninth of a byte
// where every float is 0 (transparent).
QByteArray FloatTiff(int width, int height, QColor colour = QColor(200, 30, 30, 128))
{
    QImage image(width, height, QImage::Format_RGBA32FPx4);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    writer.setCompression(1); // LZW
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// Page boxes of 40 x 40 mm at (10, top) mm, each with one picture, saved
// with the rest of the job.
void SaveWithPictures(LabelPrinter &control, const QString &path, const std::vector<QByteArray> &pngs, float top)
{
    for (const QByteArray &png : pngs) {
        const auto box = control.PageBoxes()->Add(QString(), 12, kvTA_Left | kvTA_Middle, kvBS_Transparent, 0xFFFFFF,
                                                  0, 0, 0, kvOTRectangle, nullptr, kvPA_Stretch,
                                                  QStringLiteral("Arial"), 8, false, 10, top, 40, 40);
        EXPECT_TRUE(box->ImagePlus()->LoadFromBytes(png));
    }
    QVariant target(path);
    EXPECT_NE(control.Save(target, kvFT_Layout | kvFT_Labels), 0);
}

// A label file of page boxes of 40 x 40 mm, each with one picture.
void LabelFileWithPictures(const QString &path, const std::vector<QByteArray> &pngs)
{
    auto control = LabelPrinter::Create();
    control->LabelGroups()->Add(1);
    SaveWithPictures(*control, path, pngs, 10);
}

// A label file of one label whose `copies` graphics all hold the same
// picture, kept decoded between drawings or decoded at each (as graphics
// pasted from the clipboard are). With `coloured`, each graphic has a red
// scale of its own; else they are all drawn unadjusted. The graphics are
// squares of the sides given in turn (millimetres).
void LabelFileWithOnePicture(const QString &path, const QByteArray &png, int copies, bool keepDecoded,
                             bool coloured = false, const std::vector<float> &sides = {20})
{
    auto control = LabelPrinter::Create();
    control->SetLayout(4, 2, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0,
                       kvRO_ColThenRow);
    control->SetPropertiesRead(true);
    const auto group = control->LabelGroups()->Add(1);
    for (int i = 0; i < copies; ++i) {
        const float side = sides[size_t(i) % sides.size()];
        const auto graphic = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0,
                                                    0, nullptr, kvPA_Stretch, float(2 + i % 4 * 5),
                                                    float(2 + i / 4 * 5), side, side);
        graphic->ImagePlus()->SetPersistGdiPlus(keepDecoded);
        if (coloured)
            graphic->ImagePlus()->SetRed(1.0f - 0.02f * float(i + 1));
        EXPECT_TRUE(graphic->ImagePlus()->LoadFromBytes(png));
    }
    QVariant target(path);
    EXPECT_NE(control->Save(target, kvFT_Layout | kvFT_Labels), 0);
}

// A label file of `labels` labels, each with `texts` texts of an address
// line: what a job of many labels holds, with no picture.
void LabelFileWithTexts(const QString &path, int labels, int texts)
{
    auto control = LabelPrinter::Create();
    for (int i = 0; i < labels; ++i) {
        const auto group = control->LabelGroups()->Add(1);
        for (int t = 0; t < texts; ++t)
            group->Texts()->Add(QStringLiteral("Anna Berg %1, Hauptstrasse %2, 10115 Berlin").arg(i).arg(t));
    }
    QVariant target(path);
    EXPECT_NE(control->Save(target, kvFT_Layout | kvFT_Labels), 0);
}

// A label file of a sheet of 8 labels, each with one text of `chars`
// characters (words of an address) in a box of 80 x 30 mm, and pictures
// beside them: in page boxes, read after the texts, or with `picturesFirst`
// in graphics of the label, read before its text. `fit` is the text's
// fitting to its box (0: none).
void LabelFileWithLongTexts(const QString &path, int chars, const std::vector<QByteArray> &pngs = {},
                            bool picturesFirst = false, int32_t fit = 0)
{
    const QString words = QStringLiteral("Anna Berg Hauptstrasse 12 10115 Berlin ");
    QString text;
    text.reserve(chars + words.size());
    while (text.size() < chars)
        text += words;
    text.truncate(chars);
    auto control = LabelPrinter::Create();
    control->SetLayout(4, 2, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0,
                       kvRO_ColThenRow);
    control->SetPropertiesRead(true);
    const auto group = control->LabelGroups()->Add(8);
    if (picturesFirst) {
        for (const QByteArray &png : pngs) {
            EXPECT_TRUE(group->Graphics()
                            ->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0, 0, nullptr,
                                  kvPA_Stretch, 60, 40, 20, 20)
                            ->ImagePlus()
                            ->LoadFromBytes(png));
        }
    }
    group->Texts()
        ->Add(text, kvTA_Left | kvTA_Top, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 10,
              false, 5, 5, 80, 30)
        ->SetTextFit(fit);
    SaveWithPictures(*control, path, picturesFirst ? std::vector<QByteArray>{} : pngs, 160);
}

// Prints a label file as the program's /P does, to a PDF file: "printed",
// or the line the program writes.
QString PrintedByTheProgram(const QString &path)
{
    QString err;
    QTextStream stream(&err);
    const int status = Quillmark5::RunPrintMode(path, stream, [&](Quillmark5::PrintModeJob &job) {
        job.Control()->PrintSettings()->SetDeviceName(PdfPrinterName());
        job.Control()->PrintSettings()->SetPdfFileName(path + QStringLiteral(".pdf"));
    });
    stream.flush();
    if (status != 0)
        return err.trimmed();
    // The labels' letters make the page more than an empty one.
    return QFileInfo(path + QStringLiteral(".pdf")).size() > 4096 ? QStringLiteral("printed")
                                                                   : QStringLiteral("printed nothing");
}

// Reads a label file's type without loading it: "loaded", or the read's
// error text.
QString TypeRead(const QString &path)
{
    auto control = LabelPrinter::Create();
    try {
        return control->FileType(path) == 0 ? QStringLiteral("not read") : QStringLiteral("loaded");
    } catch (const platform::ComError &e) {
        return e.Description();
    }
}

// Loads a label file: "loaded", or the load's error text.
QString Loaded(const QString &path)
{
    auto control = LabelPrinter::Create();
    try {
        return control->Load(QVariant(path)) == 0 ? QStringLiteral("not loaded") : QStringLiteral("loaded");
    } catch (const platform::ComError &e) {
        return e.Description();
    }
}

// Loads a label file and prints it to a PDF file: "printed", or the load's
// or the print's error text.
QString LoadAndPrint(const QString &path, const QString &pdf)
{
    auto control = LabelPrinter::Create();
    try {
        if (control->Load(QVariant(path)) == 0)
            return QStringLiteral("not loaded");
        control->UpdatePageCount();
        control->PrintSettings()->SetDeviceName(PdfPrinterName());
        control->PrintSettings()->SetPdfFileName(pdf);
        return control->PrintLabels() ? QStringLiteral("printed") : QStringLiteral("not printed");
    } catch (const platform::ComError &e) {
        return e.Description();
    }
}

// Loads a data file through the data source: "loaded", or the load's error
// text.
QString LoadData(const QString &path, bool workbook)
{
    Quillmark5::cDataSource source;
    bool success = false;
    QString errMsg;
    QString errorText;
    auto connection = source.Error.Connect([&errorText](const QString &text) { errorText = text; });
    const auto rs = workbook
                        ? source.RsFile(path, QStringLiteral("Sheet1$"), false, 1, true, QString(), success, QString(),
                                        QString(), QString(), QString(), false, false, QString(), false, errMsg)
                        : source.RsText(path, true, QStringLiteral(";"), success, false, QString(), false, errMsg);
    if (rs)
        return QStringLiteral("loaded %1 records").arg(rs->RecordCount());
    return errorText.isEmpty() ? errMsg : errorText;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
}

// A workbook of one sheet whose part is the XML given.
QByteArray WorkbookOfSheet(const QByteArray &sheetXml)
{
    const readertest::ZipParts parts = {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"Sheet1\" sheetId=\"1\"/></sheets></workbook>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
    };
    return readertest::WriteZip(parts);
}

const QByteArray kWorkbookXml = "<?xml version=\"1.0\"?><workbook xmlns:r=\"r\"><sheets><sheet name=\"Sheet1\" "
                                "sheetId=\"1\" r:id=\"s1\"/></sheets></workbook>";

// Rows of inline texts: `rows` rows of `cols` cells of `text`.
QByteArray SheetOfTexts(int rows, int cols, const QByteArray &text)
{
    QByteArray xml = "<?xml version=\"1.0\"?><worksheet><sheetData>";
    xml.reserve(qsizetype(rows) * cols * (text.size() + 40));
    for (int r = 0; r < rows; ++r) {
        xml += "<row>";
        for (int c = 0; c < cols; ++c)
            xml += "<c t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

// A workbook of one sheet and a table of shared strings, with the parts
// given.
QByteArray WorkbookOfSheetAndStrings(const QByteArray &sheetXml, const QByteArray &stringsXml,
                                     const QByteArray &workbookXml = kWorkbookXml)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const readertest::ZipParts parts = {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {QStringLiteral("xl/workbook.xml"), workbookXml},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships><Relationship Id=\"s1\" Type=\"" + rel +
             "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"s2\" Type=\"" + rel +
             "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
        {QStringLiteral("xl/sharedStrings.xml"), stringsXml},
    };
    return readertest::WriteZip(parts);
}

// A workbook of one sheet whose first cell shows the first shared string,
// with the workbook part and the shared strings part given.
QByteArray WorkbookOfParts(const QByteArray &workbookXml, const QByteArray &stringsXml)
{
    return WorkbookOfSheetAndStrings("<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\">"
                                     "<v>0</v></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row></sheetData>"
                                     "</worksheet>",
                                     stringsXml, workbookXml);
}

// A sheet of addresses as a spreadsheet program writes them: a header and
// `rows` rows of name, street, number, postcode, town and country, each cell
// with its reference, in inline strings or in a table of shared strings
// (the towns and countries shown many times, as such a table holds them).
QByteArray AddressWorkbook(int rows, bool shared)
{
    static const char *const kTowns[] = {"Berlin", "Hamburg", "M\xc3\xbcnchen", "K\xc3\xb6ln", "Frankfurt am Main"};
    std::vector<QByteArray> strings;
    QHash<QByteArray, int> indexOf;
    const auto cell = [&](char col, int row, const QByteArray &text) {
        const QByteArray ref = col + QByteArray::number(row);
        if (!shared)
            return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
        auto at = indexOf.find(text);
        if (at == indexOf.end()) {
            at = indexOf.insert(text, int(strings.size()));
            strings.push_back(text);
        }
        return "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(*at) + "</v></c>";
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"http://schemas.openxmlformats.org/"
                     "spreadsheetml/2006/main\"><sheetData>";
    xml.reserve(qsizetype(rows) * 260);
    const QByteArray header[] = {"Name", "Street", "Number", "Postcode", "Town", "Country"};
    for (int r = 1; r <= rows + 1; ++r) {
        xml += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int k = 0; k < 6; ++k) {
            QByteArray text = header[k];
            if (r > 1) {
                const int i = int(qint64(r) * 7919 % 1000003);
                const QByteArray fields[] = {"Anna Berg-" + QByteArray::number(i % 100003),
                                             "Hauptstra\xc3\x9f" "e " + QByteArray::number(i % 97),
                                             QByteArray::number(1 + i % 240) + "a",
                                             QByteArray::number(10115 + i % 89000),
                                             kTowns[i % 5],
                                             "Deutschland"};
                text = fields[k];
            }
            // Numbers as numbers, as a spreadsheet keeps a postcode.
            xml += k == 3 && r > 1 ? "<c r=\"D" + QByteArray::number(r) + "\"><v>" + text + "</v></c>"
                                   : cell(char('A' + k), r, text);
        }
        xml += "</row>";
    }
    xml += "</sheetData></worksheet>";
    if (!shared)
        return WorkbookOfSheet(xml);
    QByteArray sst = "<?xml version=\"1.0\"?><sst count=\"" + QByteArray::number(qlonglong(strings.size())) + "\">";
    for (const QByteArray &text : strings)
        sst += "<si><t>" + text + "</t></si>";
    sst += "</sst>";
    return WorkbookOfSheetAndStrings(xml, sst);
}

// A file a case reads, made before the case runs; and what the case does
// with it in the child (its text tells the outcome).
struct Case {
    const char *what;
    const char *file;
    std::function<void(const QString &path)> make;
    std::function<QString(const QString &path)> work;
    Expect expect;
    int64_t most = kBudget; // the growth of the peak allowed
    int64_t budget = kBudget; // the budget the case runs under
    const char *says = nullptr; // a part of the refusal's reason
};

// Makes every case's file in a child of its own (drawing large pictures
// starts the painter's threads, which a child forked after them would wait
// for in vain, and what makes the files is not held by the test process),
// then runs each case in a child under the budget: its peak stays within
// it; what loads loads, and what is refused for its memory names the file
// and the budget.
void RunCases(const std::vector<Case> &cases)
{
    QuillmarkTest::UseEnglishTexts();
    // The cases' files are made once, by the test process's first child, in
    // the folder the test made; the children that run the cases read them
    // there.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(QString::fromStdString(testsupport::SameInChild("cases", dir.path().toStdString())));
    const auto pathOf = [&folder](const Case &c) { return folder.filePath(QString::fromLatin1(c.file)); };
    const testsupport::ChildOutcome made = testsupport::RunUnderBudgetInChild(0, [&] {
        for (const Case &c : cases)
            c.make(pathOf(c));
        return QStringLiteral("made");
    });
    if (!made.earlier) {
        ASSERT_EQ(made.text, QStringLiteral("made"));
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = pathOf(c);
        ASSERT_TRUE(QFile::exists(path));
        const testsupport::ChildOutcome out = testsupport::RunUnderBudgetInChild(c.budget, [&] { return c.work(path); });
        if (out.earlier)
            continue;
        ASSERT_TRUE(out.finished) << "the child did not report back";
        std::printf("%s: peak grew by %ld MB: %s\n", c.what, out.growthKb / 1024, qPrintable(out.text.left(300)));
        EXPECT_TRUE(!kMemoryIsMeasured || out.growthKb * 1024 <= std::min(c.most, c.budget))
            << out.growthKb / 1024 << " MB, " << out.text.toStdString();
        const bool done = out.text == u"printed" || out.text.startsWith(u"loaded");
        if (c.expect == Expect::Done) {
            EXPECT_TRUE(done) << out.text.toStdString();
        }
        if (c.expect == Expect::RefusedForMemory) {
            EXPECT_TRUE(out.text.contains(path)) << out.text.toStdString();
            EXPECT_TRUE(out.text.contains(QStringLiteral("at most %1").arg(platform::MemoryFigureText(c.budget, QLocale(QLocale::English)).section(u' ', 0, 0))))
                << out.text.toStdString();
        }
        if (c.says) {
            EXPECT_TRUE(out.text.contains(QString::fromUtf8(c.says))) << out.text.toStdString();
        }
    }
}

// Pictures: sides just within and just beyond the pixels the budget holds.
const int64_t kPictureBudgetPixels = kBudget / platform::kPictureBytesPerPixel;
const int kWithin = int(std::sqrt(double(kPictureBudgetPixels))) - 16;
const int kBeyond = int(std::sqrt(double(kPictureBudgetPixels))) + 16;
// A picture of floats of 32 bits a channel counts 24 bytes a pixel; its
// TIFF of half a byte a pixel counts too, as the label file's bytes: 3,000
// x 3,000 pixels fit with some 15 MB to spare.
const int kFloatWithin = 3000;

QString Printed(const QString &path)
{
    return LoadAndPrint(path, path + QStringLiteral(".pdf"));
}

QString Workbook(const QString &path)
{
    return LoadData(path, true);
}

QString Text(const QString &path)
{
    return LoadData(path, false);
}

// Loads a dBase table through the data source: "loaded", or the load's
// error text.
QString Dbase(const QString &path)
{
    Quillmark5::cDataSource source;
    bool success = false;
    QString errMsg;
    QString errorText;
    auto connection = source.Error.Connect([&errorText](const QString &text) { errorText = text; });
    const auto rs = source.RsFile(path, QFileInfo(path).completeBaseName(), false, 7, true, QString(), success,
                                  QString(), QString(), QString(), QString(), false, false, QString(), false, errMsg);
    if (rs)
        return QStringLiteral("loaded %1 records").arg(rs->RecordCount());
    return errorText.isEmpty() ? errMsg : errorText;
}

// A dBase III table of `records` records of two text fields, a code of 8
// letters and a name of 12, as an address or article list holds them.
QByteArray DbaseTableOf(int64_t records)
{
    const int recordLength = 1 + 8 + 12;
    QByteArray header(32, '\0');
    header[0] = 0x03;
    header[1] = 124;
    header[2] = 1;
    header[3] = 1;
    qToLittleEndian<uint32_t>(uint32_t(records), header.data() + 4);
    qToLittleEndian<uint16_t>(uint16_t(32 + 2 * 32 + 1), header.data() + 8);
    qToLittleEndian<uint16_t>(uint16_t(recordLength), header.data() + 10);
    for (const auto &[name, width] : {std::pair<const char *, int>{"CODE", 8}, {"NAME", 12}}) {
        QByteArray field(32, '\0');
        field.replace(0, int(std::strlen(name)), name);
        field[11] = 'C';
        field[16] = char(width);
        header += field;
    }
    header += '\r';
    QByteArray bytes;
    bytes.reserve(header.size() + records * recordLength + 1);
    bytes += header;
    for (int64_t r = 0; r < records; ++r)
        bytes += ' ' + QByteArray::number(qlonglong(10000000 + r % 90000000)) + "Anna Berg   ";
    bytes += '\x1a';
    return bytes;
}

// The pictures of graphics filled from data: one a little more than half of
// what the budget holds, and one of a sixteenth of its pixels.
void PicturesForData(const QString &folder)
{
    EXPECT_TRUE(QDir().mkpath(folder));
    const int large = int(std::sqrt(double(kPictureBudgetPixels) * 0.55));
    WriteFile(folder + QStringLiteral("/large.png"), Png(large, large, false));
    WriteFile(folder + QStringLiteral("/small.png"), Png(large / 4, large / 4, false));
}

// Beside them, a picture of 10 x 10 pixels in a file of 150 MB (what follows
// its end is never decoded): its bytes alone pass what a picture file of
// data may hold.
void FatPictureForData(const QString &folder)
{
    PicturesForData(folder);
    WriteFile(folder + QStringLiteral("/fat.png"), Png(10, 10, false) + QByteArray(150 << 20, '\0'));
}

// A job of `groups` groups, each of a label per record and two graphics
// bound to the fields of the records given (names of the folder's
// pictures), printed to a PDF file through the merge: "printed", or what
// the merge could not fill.
QString PrintPicturesFromData(const QString &folder, int groups, const std::vector<QStringList> &records)
{
    auto control = LabelPrinter::Create();
    Quillmark5::LabelMerge merge(control);
    try {
        control->InitProperties();
        control->SetScreenUpdate(false);
        control->SetLayout(2, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 5, 5, kvOTRectangle, 0,
                           kvRO_ColThenRow);
        for (int g = 0; g < groups; ++g) {
            auto rs = platform::RecordSet::Create();
            rs->Fields().Append(QStringLiteral("First"), platform::adVarWChar, 255);
            rs->Fields().Append(QStringLiteral("Second"), platform::adVarWChar, 255);
            rs->Open();
            for (const QStringList &record : records)
                rs->AddNew(QVariantList{folder + u'/' + record[0], folder + u'/' + record[1]});
            rs->MoveFirst();
            const auto group = control->LabelGroups()->Add(int32_t(records.size()));
            group->DataHolder()->SetRecordset(rs);
            group->DataHolder()->SetCount(rs->RecordCount());
            for (const auto &[field, left] : {std::pair{QStringLiteral("First"), 2.0f}, {QStringLiteral("Second"), 30.0f}}) {
                const auto graphic = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0,
                                                            kvBS_Transparent, 0, 0, nullptr, kvPA_Stretch, left, 2,
                                                            20, 20);
                graphic->SetDataField(field);
                graphic->SetDataMode(2);
            }
        }
        control->UpdatePageCount();
        control->PrintSettings()->SetDeviceName(PdfPrinterName());
        control->PrintSettings()->SetPdfFileName(folder + QStringLiteral("/job.pdf"));
        if (!control->PrintLabels())
            return QStringLiteral("not printed");
    } catch (const platform::ComError &e) {
        return e.Description();
    }
    const QString report = merge.ContentFailureReport();
    return report.isEmpty() ? QStringLiteral("printed") : report;
}

} // namespace

// Label files with pictures, loaded and printed to a PDF file.
TEST(PeakWithinBudget, PicturesInALabelFileArePrintedOrRefusedWithinTheBudget)
{
    const auto pictures = [](std::vector<QByteArray> pngs) {
        return [pngs](const QString &path) { LabelFileWithPictures(path, pngs); };
    };
    const auto onePicture = [](int side, int copies, bool keepDecoded, bool coloured,
                               std::vector<float> sides = {20}) {
        return [=](const QString &path) {
            LabelFileWithOnePicture(path, Png(side, side, false), copies, keepDecoded, coloured, sides);
        };
    };
    // Four pictures, each a third of what the budget holds.
    const int third = int(std::sqrt(double(kPictureBudgetPixels) / 3));
    const std::vector<Case> cases = {
        {"a picture just within the budget", "opaque.lbl", pictures({Png(kWithin, kWithin, false)}), Printed,
         Expect::Done},
        {"a translucent picture just within the budget", "translucent.lbl", pictures({Png(kWithin, kWithin, true)}),
         Printed, Expect::Done},
        {"two photographs of 3 megapixels", "photos.lbl", pictures({Png(2000, 1500, false), Png(1500, 2000, true)}),
         Printed, Expect::Done},
        // Bytes as large as the pixels leave less room for decoding.
        {"a picture stored without compression", "stored.lbl",
         [](const QString &path) {
             const QByteArray large = Png(kWithin, kWithin, false, true);
             EXPECT_GT(large.size(), int64_t(kWithin) * kWithin * 3);
             LabelFileWithPictures(path, {large});
         },
         Printed, Expect::RefusedForMemory},
        {"a picture just beyond the budget", "large.lbl", pictures({Png(kBeyond, kBeyond, false)}), Printed,
         Expect::RefusedForMemory},
        // A picture decoded from floats of 32 bits a channel holds 16 bytes
        // a pixel while it is decoded, half as much again as a picture of
        // 8 bits a channel and its copy.
        {"a float picture just within the budget", "float.lbl", pictures({FloatTiff(kFloatWithin, kFloatWithin)}),
         Printed, Expect::Done},
        {"a float picture of 4,000 x 4,000 pixels", "float4000.lbl", pictures({FloatTiff(4000, 4000)}), Printed,
         Expect::RefusedForMemory},
        // One whose pixels alone at 16 bytes would fit beside its few bytes.
        {"a transparent float picture of 3,950 x 3,950 pixels", "float3950.lbl",
         pictures({FloatTiff(3950, 3950, Qt::transparent)}), Printed, Expect::RefusedForMemory},
        {"four pictures beyond the budget together", "four.lbl",
         pictures({Png(third, third, false), Png(third, third + 1, false), Png(third, third + 2, false),
                   Png(third, third + 3, false)}),
         Printed, Expect::RefusedForMemory},
        // The same logo on many elements: equal bytes are decoded once and
        // held once, by every graphic that shows them unadjusted; a colour
        // of its own is a copy of its own, and counted as one.
        {"one picture of 4,000 x 4,000 pixels in 16 graphics", "logo16.lbl", onePicture(4000, 16, true, false),
         PrintedByTheProgram, Expect::Done},
        {"one picture of 4,000 x 4,000 pixels in 16 graphics decoded at each drawing", "pasted16.lbl",
         onePicture(4000, 16, false, false), PrintedByTheProgram, Expect::Done},
        // Boxes of 2,835 and 2,126 printer pixels a side: the print places
        // the picture itself in both rather than a copy at each size.
        {"one picture of 2,500 x 2,500 pixels in 16 graphics of two sizes", "sizes16.lbl",
         onePicture(2500, 16, true, false, {60, 45}), PrintedByTheProgram, Expect::Done},
        {"one picture of 2,000 x 2,000 pixels in 4 graphics of their own colours", "coloured4.lbl",
         onePicture(2000, 4, true, true), PrintedByTheProgram, Expect::Done},
        {"one picture of 2,000 x 2,000 pixels in 16 graphics of their own colours", "coloured16.lbl",
         onePicture(2000, 16, false, true), PrintedByTheProgram, Expect::RefusedForMemory, kBudget, kBudget,
         "pictures"},
    };
    RunCases(cases);
}

// Label files of a picture that does not decode here, printed by /P: one
// whose header announces more than the budget holds (also where only the
// file's own header tells it) is refused for its memory before it is
// decoded; the others are refused naming the picture and why.
TEST(PeakWithinBudget, PicturesThatDoNotDecodeAreRefusedWithinTheBudget)
{
    static const auto pictures = kvtest::UndecodablePictures();
    std::vector<Case> cases;
    static std::vector<std::string> files;
    files.clear();
    for (size_t i = 0; i < pictures.size(); ++i)
        files.push_back("undecodable" + std::to_string(i) + ".lbl");
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto &p = pictures[i];
        const bool tooLarge = p.why == kvtest::Undecodable::TooLarge;
        cases.push_back({p.what, files[i].c_str(),
                         [bytes = p.bytes](const QString &path) { EXPECT_TRUE(kvtest::WriteJobWithPicture(path, bytes)); },
                         PrintedByTheProgram, tooLarge ? Expect::RefusedForMemory : Expect::Either, kBudget, kBudget,
                         tooLarge ? nullptr : "Graphic \"Logo\", group \"Shelf labels\": the picture cannot be decoded"});
    }
    RunCases(cases);
}

// Label files of many texts and no picture, loaded: what the load makes of
// a file's bytes is checked before they are read.
TEST(PeakWithinBudget, LabelFilesWithoutPicturesAreLoadedOrRefusedWithinTheBudget)
{
    const auto texts = [](int labels, int perLabel) {
        return [labels, perLabel](const QString &path) { LabelFileWithTexts(path, labels, perLabel); };
    };
    const std::vector<Case> cases = {
        // About 55 MB.
        {"1,500 labels of 10 texts", "texts.lbl", texts(1500, 10), Loaded, Expect::Done},
        // About 100 MB, which a load makes into more than the budget.
        {"2,800 labels of 10 texts", "more-texts.lbl", texts(2800, 10), Loaded, Expect::RefusedForMemory},
        {"the type of 1,500 labels of 10 texts", "texts-type.lbl", texts(1500, 10), TypeRead, Expect::Done},
        {"the type of 2,800 labels of 10 texts", "more-texts-type.lbl", texts(2800, 10), TypeRead,
         Expect::RefusedForMemory},
    };
    RunCases(cases);
}

// A long text is laid out whole when it is drawn: the load counts that, and
// the print writes only what the text's box shows.
TEST(PeakWithinBudget, LongTextsArePrintedOrRefusedWithinTheBudget)
{
    const auto text = [](int chars, std::vector<QByteArray> pngs = {}, bool picturesFirst = false, int32_t fit = 0) {
        return [chars, pngs, picturesFirst, fit](const QString &path) {
            LabelFileWithLongTexts(path, chars, pngs, picturesFirst, fit);
        };
    };
    // Pictures of two fifths and of seven tenths of the budget's pixels.
    const int twoFifths = int(std::sqrt(double(kPictureBudgetPixels) * 0.4));
    const int sevenTenths = int(std::sqrt(double(kPictureBudgetPixels) * 0.7));
    const std::vector<Case> cases = {
        {"a text of 1,000,000 characters", "text-1m.lbl", text(1000000), PrintedByTheProgram, Expect::Done},
        {"a text of 2,500,000 characters", "text-2m5.lbl", text(2500000), PrintedByTheProgram, Expect::Done},
        {"a text of 3,000,000 characters", "text-3m.lbl", text(3000000), PrintedByTheProgram, Expect::RefusedForMemory},
        // Shrunk to fit its box: two and a half million letters of a
        // tenth of a point on each label of the page.
        {"a text of 2,500,000 characters shrunk to fit", "text-shrunk.lbl", text(2500000, {}, false, 2),
         PrintedByTheProgram, Expect::Done},
        // The refusal gives as its reason the part that takes the most,
        // whichever is read first.
        {"a text of 1,800,000 characters and then a picture", "text-picture.lbl",
         text(1800000, {Png(twoFifths, twoFifths, false)}), PrintedByTheProgram, Expect::RefusedForMemory, kBudget,
         kBudget, "to be loaded"},
        {"a large picture and then a text of 1,000,000 characters", "picture-then-text.lbl",
         text(1000000, {Png(sevenTenths, sevenTenths, false)}, true), PrintedByTheProgram, Expect::RefusedForMemory,
         kBudget, kBudget, "pictures"},
        {"a picture beyond the budget beside a short text", "picture-text.lbl", text(40, {Png(kBeyond, kBeyond, false)}),
         PrintedByTheProgram, Expect::RefusedForMemory, kBudget, kBudget, "pictures"},
    };
    RunCases(cases);
}

// Workbooks, delimited texts and saved records, loaded through the data
// source.
TEST(PeakWithinBudget, DataFilesAreLoadedOrRefusedWithinTheBudget)
{
    const auto workbook = [](QByteArray sheetXml) {
        return [sheetXml](const QString &path) { WriteFile(path, WorkbookOfSheet(sheetXml)); };
    };
    // Made when the case's file is made, not when the table is.
    const auto workbookOf = [](const std::function<QByteArray()> &sheetXml) {
        return [sheetXml](const QString &path) { WriteFile(path, WorkbookOfSheet(sheetXml())); };
    };
    const auto stringsOf = [](const std::function<QByteArray()> &stringsXml) {
        return [stringsXml](const QString &path) { WriteFile(path, WorkbookOfParts(kWorkbookXml, stringsXml())); };
    };
    const auto text = [](QByteArray bytes) { return [bytes](const QString &path) { WriteFile(path, bytes); }; };
    QByteArray addresses = "Name;Street;Town;Code\r\n";
    for (int i = 0; i < 200000; ++i)
        addresses += "Anna Berg " + QByteArray::number(i) + ";Hauptstrasse 12;Berlin;10115\r\n";
    const std::vector<Case> cases = {
        // The blanks are not held: the peak grows by far less than the
        // part's size.
        {"a sheet part of 80 MB of blanks around no cell", "blanks.xlsx",
         [](const QString &path) {
             WriteFile(path, WorkbookOfSheet("<?xml version=\"1.0\"?><worksheet><sheetData>" +
                                             QByteArray(80 * kMiB, ' ') + "</sheetData></worksheet>"));
         },
         Workbook, Expect::Either, 32 * kMiB},
        {"a sheet part of 120 MB of blanks around no cell", "more-blanks.xlsx",
         [](const QString &path) {
             WriteFile(path, WorkbookOfSheet("<?xml version=\"1.0\"?><worksheet><sheetData>" +
                                             QByteArray(120 * kMiB, ' ') + "</sheetData></worksheet>"));
         },
         Workbook, Expect::Either, 32 * kMiB},
        // Markup that is passed over is not held, nor is a section that
        // is read in pieces held before it is counted; a tag held whole
        // is counted. The parts inflate to more than the budget or to a
        // good part of it (neither a sheet streamed into records nor the
        // shared strings are checked from their size before they are read).
        {"a sheet part of an 80 MB comment", "sheet-comment.xlsx", workbookOf([] {
             return "<?xml version=\"1.0\"?><worksheet><!--" + QByteArray("-x").repeated(40 * kMiB) +
                    "--><sheetData/></worksheet>";
         }),
         Workbook, Expect::Done, 32 * kMiB},
        {"a sheet cell of an 80 MB CDATA section", "sheet-cdata.xlsx", workbookOf([] {
             return "<?xml version=\"1.0\"?><worksheet><sheetData><row><c t=\"inlineStr\"><is><t>Name</t></is></c>"
                    "</row><row><c t=\"inlineStr\"><is><t><![CDATA[" +
                    QByteArray(80 * kMiB, 'a') + "]]></t></is></c></row></sheetData></worksheet>";
         }),
         Workbook, Expect::RefusedForMemory},
        {"shared strings of a 384 MB comment and instruction", "strings-comment.xlsx", stringsOf([] {
             return "<?xml version=\"1.0\"?><sst><!--" + QByteArray("-x").repeated(96 * kMiB) + "--><?skip " +
                    QByteArray(192 * kMiB, '?') + "?><si><t>Anna</t></si></sst>";
         }),
         Workbook, Expect::Done, 32 * kMiB},
        {"a shared string of a 384 MB CDATA section", "strings-cdata.xlsx", stringsOf([] {
             return "<?xml version=\"1.0\"?><sst><si><t><![CDATA[" + QByteArray(384 * kMiB, 'a') + "]]></t></si></sst>";
         }),
         Workbook, Expect::RefusedForMemory},
        {"a shared string of a 384 MB text", "strings-text.xlsx", stringsOf([] {
             return "<?xml version=\"1.0\"?><sst><si><t>" + QByteArray(384 * kMiB, 'a') + "</t></si></sst>";
         }),
         Workbook, Expect::RefusedForMemory},
        {"a shared string's tag of a 384 MB attribute", "strings-attribute.xlsx", stringsOf([] {
             return "<?xml version=\"1.0\"?><sst><si a=\"" + QByteArray(384 * kMiB, 'a') + "\"><t>Anna</t></si></sst>";
         }),
         Workbook, Expect::RefusedForMemory},
        {"a workbook part of a 60 MB comment", "workbook-comment.xlsx",
         [](const QString &path) {
             WriteFile(path, WorkbookOfParts("<?xml version=\"1.0\"?><!--" + QByteArray(60 * kMiB, 'x') + "-->" +
                                                 kWorkbookXml.mid(21),
                                             "<sst><si><t>Anna</t></si></sst>"));
         },
         Workbook, Expect::Done, 32 * kMiB},
        {"a sheet of 20,000 rows of 8 texts", "rows.xlsx", workbook(SheetOfTexts(20000, 8, "Anna Berg")), Workbook,
         Expect::Done},
        {"a sheet of 2,000,000 one-letter cells", "cells.xlsx", workbook(SheetOfTexts(4000, 500, "x")), Workbook,
         Expect::Done},
        // An address list as a spreadsheet program writes it, its sheet
        // part about a third of the budget (400,000 rows, a 94 MB part,
        // under 256 MB): it loads, in inline strings as in shared ones.
        {"a sheet of 18,000 addresses in inline strings", "addresses.xlsx",
         [](const QString &path) { WriteFile(path, AddressWorkbook(18000, false)); }, Workbook, Expect::Done, 16 * kMiB,
         16 * kMiB},
        {"a sheet of 18,000 addresses in shared strings", "shared-addresses.xlsx",
         [](const QString &path) { WriteFile(path, AddressWorkbook(18000, true)); }, Workbook, Expect::Done, 16 * kMiB,
         16 * kMiB},
        // The places of the shared strings shown are counted as they are
        // read: the part is not checked from its size.
        {"a sheet of 3,000,000 cells of one shared string", "shared-cells.xlsx",
         [](const QString &path) {
             const QByteArray row = "<row>" + QByteArray("<c t=\"s\"><v>0</v></c>").repeated(1000) + "</row>";
             WriteFile(path, WorkbookOfSheetAndStrings("<?xml version=\"1.0\"?><worksheet><sheetData>" +
                                                           row.repeated(3000) + "</sheetData></worksheet>",
                                                       "<sst><si><t>Anna</t></si></sst>"));
         },
         Workbook, Expect::RefusedForMemory, 64 * kMiB, 64 * kMiB},
        {"a sheet of one 100 MB cell", "long-cell.xlsx",
         [](const QString &path) { WriteFile(path, WorkbookOfSheet(SheetOfTexts(1, 1, QByteArray(100 * kMiB, 'a')))); },
         Workbook, Expect::RefusedForMemory},
        {"a line of 3,000,000 fields", "wide.csv", text(QByteArray(3000000, ';') + "\r\n"), Text,
         Expect::RefusedForMemory},
        {"a line of 1,500,000 fields", "less-wide.csv", text(QByteArray(1500000, ';') + "\r\n"), Text,
         Expect::RefusedForMemory},
        {"300,000 lines of 20 empty fields", "empty-fields.csv", text((QByteArray(19, ';') + "\r\n").repeated(300000)),
         Text, Expect::Done},
        {"200,000 addresses", "addresses.csv", text(addresses), Text, Expect::Done},
        // A dBase table's records take more than its file: they are counted
        // before they are read, as the other readers count theirs.
        {"a dBase table of 1,000,000 records", "articles.dbf", text(DbaseTableOf(1000000)), Dbase, Expect::Done},
        {"a dBase table of 10,000,000 records", "more-articles.dbf", text(DbaseTableOf(10000000)), Dbase,
         Expect::RefusedForMemory},
        // A table file almost as large as the budget is refused from its
        // header, before its bytes are read.
        {"a dBase table of 11,500,000 records (241 MB)", "most-articles.dbf", text(DbaseTableOf(11500000)), Dbase,
         Expect::RefusedForMemory},
        // As a job stores its records.
        {"200,000 addresses as saved records", "addresses.rs",
         [addresses](const QString &path) {
             Quillmark5::cDataSource source;
             bool success = false;
             QString why;
             WriteFile(path + QStringLiteral(".csv"), addresses);
             const auto rs = source.RsText(path + QStringLiteral(".csv"), true, QStringLiteral(";"), success, true,
                                           QString(), false, why);
             ASSERT_TRUE(rs) << why.toStdString();
             WriteFile(path, rs->SaveToBytes());
         },
         [](const QString &path) {
             const auto rs = platform::RecordSet::Create();
             try {
                 rs->Open(path);
             } catch (const platform::ComError &e) {
                 return e.Description();
             }
             return QStringLiteral("loaded %1 records").arg(rs->RecordCount());
         },
         Expect::Done},
    };
    RunCases(cases);
}

// Pictures filled from data, printed through the merge: a label holds its
// own pictures only, whatever the label before it held, in its group or in
// another.
TEST(PeakWithinBudget, PicturesFromDataArePrintedWithinTheBudget)
{
    const auto printed = [](int groups, std::vector<QStringList> records) {
        return [groups, records](const QString &folder) { return PrintPicturesFromData(folder, groups, records); };
    };
    const QString large = QStringLiteral("large.png"), small = QStringLiteral("small.png");
    const std::vector<Case> cases = {
        {"a large and a small picture changing places", "swapped", PicturesForData,
         printed(1, {{small, large}, {large, small}}), Expect::Done},
        {"a large picture on a label of each of two groups", "two-groups", PicturesForData,
         printed(2, {{large, small}}), Expect::Done},
        {"a picture of few pixels in a file of 150 MB", "fat", FatPictureForData,
         printed(1, {{QStringLiteral("fat.png"), small}}), Expect::RefusedForMemory},
    };
    RunCases(cases);
}

} // namespace KV_UNITY_ID
