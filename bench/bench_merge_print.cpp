// Our side of the merge-print benchmark (bench/merge_print/run): address
// labels merged from a CSV file and printed to the PDF printer.
//
//   bench_merge_print --csv FOLDER/records.csv --pdf OUT.pdf [--symbology Code128|Code39]
//
// The CSV has a header line and the columns id, name, street, city, sku
// (fields may be quoted; a quoted field may hold commas, doubled quotes and
// line breaks). The job: A4, 3 x 7 labels of 63.5 x 38.1 mm, 7.2 mm left and
// 15.1 mm top margin, 2.5 mm between columns; one label group with one label
// per record, one text element of three lines (name, street, city) and one
// Code 128 symbol of the sku (or Code 39, without a check character). The values come in through RenderBeforeText and
// RenderBeforeBarcode, picked by the label's number in the job.
//
// The records are read forward as the labels are drawn, so memory does not
// grow with the number of records. The job goes into one PDF document where
// the page limit per document allows it; larger jobs are split by the
// printer, and every file written is listed on stdout as "printed: FILE".
// Exit status 0 when the job printed, 1 on a print failure, 2 on bad input.
// Without arguments it prints where to run it from and exits 0.
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

// A forward CSV reader over a file (RFC 4180: comma separated, fields in
// double quotes may hold commas, line breaks and doubled quotes; lines end in
// LF or CRLF).
class CsvReader {
public:
    ~CsvReader() { Close(); }

    bool Open(const std::string &path)
    {
        Close();
        file_ = std::fopen(path.c_str(), "rb");
        pos_ = len_ = 0;
        return file_ != nullptr;
    }
    void Close()
    {
        if (file_)
            std::fclose(file_);
        file_ = nullptr;
    }

    // The next record's fields; false at the end of the file. An empty line
    // is no record.
    bool Next(std::vector<std::string> &fields)
    {
        fields.clear();
        for (;;) {
            int c = Get();
            if (c < 0)
                return false;
            if (c == '\n')
                continue;
            if (c == '\r') {
                if (Peek() == '\n')
                    Get();
                continue;
            }
            Unget();
            break;
        }
        std::string field;
        for (;;) {
            field.clear();
            int c = Get();
            if (c == '"') {
                for (;;) {
                    c = Get();
                    if (c < 0)
                        break;
                    if (c == '"') {
                        if (Peek() == '"') {
                            Get();
                            field += '"';
                            continue;
                        }
                        break;
                    }
                    field += static_cast<char>(c);
                }
                // Anything between the closing quote and the separator is
                // kept as it stands.
                for (c = Get(); c >= 0 && c != ',' && c != '\n' && c != '\r'; c = Get())
                    field += static_cast<char>(c);
            } else {
                for (; c >= 0 && c != ',' && c != '\n' && c != '\r'; c = Get())
                    field += static_cast<char>(c);
            }
            fields.push_back(field);
            if (c == ',')
                continue;
            if (c == '\r' && Peek() == '\n')
                Get();
            return true;
        }
    }

private:
    int Get()
    {
        if (pos_ == len_) {
            if (!file_)
                return -1;
            len_ = std::fread(buf_, 1, sizeof buf_, file_);
            pos_ = 0;
            if (len_ == 0)
                return -1;
        }
        return static_cast<unsigned char>(buf_[pos_++]);
    }
    int Peek()
    {
        const int c = Get();
        if (c >= 0)
            Unget();
        return c;
    }
    void Unget() { --pos_; } // only right after a Get that returned a byte

    std::FILE *file_ = nullptr;
    char buf_[1 << 16];
    size_t pos_ = 0, len_ = 0;
};

// The records of the CSV by number (1-based), read forward; asking for an
// earlier record than the current one starts over from the top.
class Records {
public:
    bool Open(const std::string &path)
    {
        path_ = path;
        if (!reader_.Open(path))
            return false;
        std::vector<std::string> header;
        if (!reader_.Next(header))
            return false;
        std::fill(std::begin(column_), std::end(column_), -1);
        const char *names[] = {"name", "street", "city", "sku"};
        for (size_t i = 0; i < header.size(); ++i) {
            std::string h = header[i];
            if (i == 0 && h.size() >= 3 && h.compare(0, 3, "\xEF\xBB\xBF") == 0)
                h.erase(0, 3);
            for (int k = 0; k < 4; ++k)
                if (h == names[k])
                    column_[k] = static_cast<int>(i);
        }
        for (int k = 0; k < 4; ++k)
            if (column_[k] < 0) {
                std::fprintf(stderr, "bench_merge_print: %s: no column \"%s\"\n", path.c_str(), names[k]);
                return false;
            }
        current_ = 0;
        return true;
    }

    int32_t Count()
    {
        int32_t n = 0;
        std::vector<std::string> f;
        while (reader_.Next(f))
            ++n;
        Open(path_);
        return n;
    }

    // Field k (0 name, 1 street, 2 city, 3 sku) of record n; empty when the
    // record or the field is missing.
    const std::string &Field(int32_t n, int k)
    {
        static const std::string empty;
        if (n < current_)
            Open(path_);
        while (current_ < n) {
            if (!reader_.Next(fields_)) {
                fields_.clear();
                current_ = n;
                break;
            }
            ++current_;
        }
        const int c = column_[k];
        return c < static_cast<int>(fields_.size()) ? fields_[c] : empty;
    }

private:
    std::string path_;
    CsvReader reader_;
    std::vector<std::string> fields_;
    int column_[4] = {-1, -1, -1, -1};
    int32_t current_ = 0;
};

QString Utf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int Usage()
{
    std::fprintf(stderr, "usage: bench_merge_print --csv RECORDS.csv --pdf OUT.pdf [--symbology Code128|Code39]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Called without arguments (bench/run-all runs every benchmark program
    // so), it only says where the job comes from.
    if (argc == 1) {
        std::printf("bench_merge_print: run bench/merge_print/run, which makes the CSV and compares us with "
                    "glabels-3-batch\n");
        return 0;
    }
    std::string csv, pdf;
    LabelPrinterBarcodeType symbology = kvCode128;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--csv") == 0 && i + 1 < argc)
            csv = argv[++i];
        else if (std::strcmp(argv[i], "--pdf") == 0 && i + 1 < argc)
            pdf = argv[++i];
        else if (std::strcmp(argv[i], "--symbology") == 0 && i + 1 < argc && std::strcmp(argv[i + 1], "Code128") == 0)
            symbology = kvCode128, ++i;
        else if (std::strcmp(argv[i], "--symbology") == 0 && i + 1 < argc && std::strcmp(argv[i + 1], "Code39") == 0)
            symbology = kvCode39, ++i;
        else
            return Usage();
    }
    if (csv.empty() || pdf.empty())
        return Usage();

    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);

    Records records;
    if (!records.Open(csv)) {
        std::fprintf(stderr, "bench_merge_print: cannot read %s\n", csv.c_str());
        return 2;
    }
    const int32_t count = records.Count();
    if (count < 1) {
        std::fprintf(stderr, "bench_merge_print: %s holds no records\n", csv.c_str());
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    // A4 portrait, 3 columns x 7 rows: 7.2 + 3 x 63.5 + 2 x 2.5 + 7.3 = 210,
    // 15.1 + 7 x 38.1 + 15.2 = 297.
    control->SetLayout(7, 3, 210, 297, kvPSA4, kvPOPortrait, 7.2f, 15.1f, 7.3f, 15.2f, 2.5f, 0, kvOTRectangle, 0,
                       kvRO_ColThenRow);
    control->SetStarPosition(1, 1);
    control->SetMaxPagesForPrintJob(999);

    auto group = control->LabelGroups()->Add(count);
    auto text = group->Texts()->Add(QString(), kvTA_Left | kvTA_Top, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0,
                                    QStringLiteral("Arial"), 10, false, 3, 2.5f, 57.5f, 17);
    auto barcode = group->Barcodes()->Add<Barcode>(symbology, QStringLiteral("SKU-00000000"), 0xFFFFFF, 0,
                                                   QStringLiteral("Arial"), 3, 20.5f, 57.5f, 15);
    if (!text || !barcode) {
        std::fprintf(stderr, "bench_merge_print: the label elements could not be made\n");
        return 1;
    }
    control->UpdatePageCount();

    const QString lineBreak = QStringLiteral("\r\n");
    auto onText =
        control->RenderBeforeText.Connect([&](const std::shared_ptr<Text> &, int32_t, int16_t, int16_t, int32_t n,
                                              LabelPrinterRenderingProcess, QString &renderText, bool &) {
            renderText = Utf8(records.Field(n, 0));
            renderText += lineBreak;
            renderText += Utf8(records.Field(n, 1));
            renderText += lineBreak;
            renderText += Utf8(records.Field(n, 2));
        });
    auto onBarcode = control->RenderBeforeBarcode.Connect(
        [&](const std::shared_ptr<Barcode> &, int32_t, int16_t, int16_t, int32_t n, LabelPrinterRenderingProcess,
            QString &renderCode, bool &) { renderCode = Utf8(records.Field(n, 3)); });

    auto settings = control->PrintSettings();
    settings->SetDeviceName(PdfPrinterName());
    settings->SetPdfFileName(QString::fromLocal8Bit(pdf.c_str()));
    settings->SetDocumentName(QStringLiteral("merge print"));
    const bool ok = control->PrintLabels();
    const double seconds = timer.nsecsElapsed() / 1e9;

    const QStringList files = settings->PrintedFiles();
    for (const QString &f : files)
        std::printf("printed: %s\n", f.toLocal8Bit().constData());
    std::printf("%d records, %d pages, %d file(s), %.3f s%s\n", count, (count + 20) / 21,
                static_cast<int>(files.size()), seconds, ok ? "" : "  FAILED");
    if (files.size() > 1)
        std::printf("note: the job was split into %d documents of at most %d pages\n", static_cast<int>(files.size()),
                    control->MaxPagesForPrintJob());
    return ok ? 0 : 1;
}
