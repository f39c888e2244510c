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

#include "CsvReader.h"
#include "MergeJob.h"

#include <QGuiApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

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
    benchcsv::CsvReader reader_;
    std::vector<std::string> fields_;
    int column_[4] = {-1, -1, -1, -1};
    int32_t current_ = 0;
};

QString Utf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}


} // namespace

int main(int argc, char **argv)
{
    benchmerge::Arguments args;
    if (const auto status = benchmerge::ParseArguments(argc, argv, "bench_merge_print", "bench/merge_print/run", args))
        return *status;
    const std::string &csv = args.csv;
    const std::string &pdf = args.pdf;

    benchmerge::UseOffscreenByDefault();
    QGuiApplication app(argc, argv);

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
    benchmerge::SetUpSheet(*control);
    const benchmerge::Label label = benchmerge::AddLabel(*control, count, args.symbology, "bench_merge_print");
    if (!label.text || !label.barcode)
        return 1;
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

    const bool ok = benchmerge::Print(*control, pdf);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const QStringList files = control->PrintSettings()->PrintedFiles();
    std::printf("%d records, %d pages, %d file(s), %.3f s%s\n", count, (count + 20) / 21,
                static_cast<int>(files.size()), seconds, ok ? "" : "  FAILED");
    if (files.size() > 1)
        std::printf("note: the job was split into %d documents of at most %d pages\n", static_cast<int>(files.size()),
                    control->MaxPagesForPrintJob());
    return ok ? 0 : 1;
}
