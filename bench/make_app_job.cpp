// Writes the label jobs the program benchmarks open in Quillmark5 itself
// (bench/app_print/run, bench/startup/run).
//
//   make_app_job --csv RECORDS.csv --job OUT.lpa [--symbology Code39|Code128]
//       The merge-print job of bench/merge_print (A4, 3 x 7 labels of 63.5 x
//       38.1 mm, 7.2 mm left and 15.1 mm top margin, 2.5 mm between
//       columns; three text lines of the fields name, street and city and a
//       symbol of the field sku, Code 39 without a check character unless
//       told otherwise), its group linked to RECORDS.csv (comma separated,
//       header line) with automatic update: the program reads the file
//       again when it opens or prints the job. The job keeps only the
//       first record; the quantity comes from the file.
//   make_app_job --elements N --job OUT.lpa
//       One label of N elements (texts and Code 128 symbols in turn, on a
//       grid) on the same sheet: the job of the opening benchmark.
//   make_app_job --max-pages N --settings OUT.lpi
//       The engine settings the program keeps as its template Default.lpi,
//       with N pages per print job (the program's default is 100; a longer
//       job goes into several documents).
//
// A job's print settings name the PDF printer. Where it writes is not part
// of a label file: the documents folder of the user who prints.
// Exit status 0 when the job was written, 1 when saving failed, 2 on bad
// arguments.
#include "CsvRecordSet.h"
#include "MergeJob.h"

#include "engine/file/LabelFileContainer.h"
#include "engine/model/DataHolder.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace kvLabelPrinter5;

namespace {

struct Options {
    std::string csv;
    std::string job;
    std::string settings;
    int elements = 0;
    int maxPages = 0;
    LabelPrinterBarcodeType symbology = kvCode39;
};

int Usage()
{
    std::fprintf(stderr, "usage: make_app_job --csv RECORDS.csv --job OUT.lpa [--symbology Code39|Code128]\n"
                         "       make_app_job --elements N --job OUT.lpa\n"
                         "       make_app_job --max-pages N --settings OUT.lpi\n");
    return 2;
}

bool Parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc)
            return false;
        const char *key = argv[i];
        const char *value = argv[++i];
        if (std::strcmp(key, "--csv") == 0)
            o.csv = value;
        else if (std::strcmp(key, "--job") == 0)
            o.job = value;
        else if (std::strcmp(key, "--settings") == 0)
            o.settings = value;
        else if (std::strcmp(key, "--elements") == 0 || std::strcmp(key, "--max-pages") == 0) {
            char *end = nullptr;
            const long n = std::strtol(value, &end, 10);
            if (*end || n < 1 || n > 100000)
                return false;
            (key[2] == 'e' ? o.elements : o.maxPages) = static_cast<int>(n);
        } else if (std::strcmp(key, "--symbology") == 0 && std::strcmp(value, "Code39") == 0)
            o.symbology = kvCode39;
        else if (std::strcmp(key, "--symbology") == 0 && std::strcmp(value, "Code128") == 0)
            o.symbology = kvCode128;
        else
            return false;
    }
    if (!o.settings.empty())
        return o.maxPages > 0 && o.job.empty() && o.csv.empty() && o.elements == 0;
    return !o.job.empty() && o.maxPages == 0 && (o.csv.empty() != (o.elements == 0));
}

bool LinkToCsv(const benchmerge::Label &label, const std::string &csv)
{
    // The job keeps the first record until the program reads the file again.
    const auto records = benchcsv::ReadRecords(csv, 1);
    if (!records) {
        std::fprintf(stderr, "make_app_job: %s cannot be read\n", csv.c_str());
        return false;
    }
    benchmerge::MergeFields(label);

    const auto holder = label.group->DataHolder();
    holder->SetConnectionType(6); // delimited text
    holder->SetFile(QFileInfo(QString::fromLocal8Bit(csv.c_str())).absoluteFilePath());
    holder->SetUseHeader(true);
    holder->SetFieldDelimiter(QStringLiteral(","));
    holder->SetAutoUpdate(true);
    holder->SetSupportsUpdate(true);
    holder->SetRepetitions(1);
    holder->SetRecordset(records);
    holder->SetCount(records->RecordCount());
    return true;
}

// Fills the label up to `total` elements: texts and Code 128 symbols in turn,
// on a grid of 5 mm cells over the label.
void AddElements(const benchmerge::Label &label, int total)
{
    const int columns = 12, rows = 7;
    for (int i = 2; i < total; ++i) { // the label already holds a text and a symbol
        const int cell = i % (columns * rows);
        const float x = 1 + 5.1f * (cell % columns), y = 1 + 5.2f * (cell / columns);
        const QString serial = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        if (i % 2)
            label.group->Texts()->Add(QStringLiteral("T") + serial, kvTA_Left | kvTA_Top, kvBS_Transparent,
                                      kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 4, false, x, y, 5,
                                      2.5f);
        else
            label.group->Barcodes()->Add<Barcode>(kvCode128, serial, 0xFFFFFF, 0, QStringLiteral("Arial"), x, y, 5,
                                                  4.5f);
    }
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!Parse(argc, argv, o))
        return Usage();
    benchmerge::UseOffscreenByDefault();
    QApplication app(argc, argv);

    auto control = LabelPrinter::Create();
    control->InitProperties();
    if (o.maxPages) {
        control->SetMaxPagesForPrintJob(o.maxPages);
        QVariant target(QString::fromLocal8Bit(o.settings.c_str()));
        if (control->Save(target, kvFT_Settings) != kvFT_Settings) {
            std::fprintf(stderr, "make_app_job: %s could not be saved\n", o.settings.c_str());
            return 1;
        }
        return 0;
    }
    benchmerge::SetUpSheet(*control);
    const benchmerge::Label label =
        benchmerge::AddLabel(*control, 1, o.elements ? kvCode128 : o.symbology, "make_app_job");
    if (!label.text || !label.barcode)
        return 1;
    if (o.elements)
        AddElements(label, o.elements);
    else if (!LinkToCsv(label, o.csv))
        return 2;
    control->PrintSettings()->SetDeviceName(PdfPrinterName());
    control->PrintSettings()->SetDocumentName(QStringLiteral("app print"));

    QVariant target(QString::fromLocal8Bit(o.job.c_str()));
    // The parts the program itself saves in a job.
    const int32_t parts = kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;
    if (control->Save(target, parts) != parts) {
        std::fprintf(stderr, "make_app_job: %s could not be saved\n", o.job.c_str());
        return 1;
    }
    return 0;
}
