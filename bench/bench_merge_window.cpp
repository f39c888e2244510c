// The merge-print job through the main window's own merge (bench/merge_window/run):
// the records of records.csv go into the label group's record set, the
// label's text is three field chunks (name, street, city) and its Code 128
// symbol a field chunk of the sku; the main window's render handlers move
// the record set and build the content while the engine prints to the PDF
// printer. The sheet is the one of bench_merge_print.
//
//   bench_merge_window --csv FOLDER/records.csv --pdf OUT.pdf [--symbology Code128|Code39]
//
// Every file written is listed on stdout as "printed: FILE". Exit status 0
// when the job printed, 1 on a print failure, 2 on bad input. Without
// arguments it prints where to run it from and exits 0.
#include "CsvReader.h"
#include "MergeJob.h"

#include "app/mainwindow/MainWindow.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/model/RtfStringExs.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace kvLabelPrinter5;

namespace {


// Reads the CSV (header line first) into a record set of text fields named
// by the header.
std::shared_ptr<platform::RecordSet> ReadRecords(const std::string &path)
{
    benchcsv::CsvReader reader;
    std::vector<std::string> fields;
    if (!reader.Open(path) || !reader.Next(fields))
        return nullptr;
    auto rs = platform::RecordSet::Create();
    for (std::string name : fields) {
        if (name.compare(0, 3, "\xEF\xBB\xBF") == 0)
            name.erase(0, 3);
        rs->Fields().Append(QString::fromStdString(name), platform::adVarWChar, 255);
    }
    const size_t columns = fields.size();
    rs->Open();
    QVariantList values;
    while (reader.Next(fields)) {
        values.clear();
        for (size_t i = 0; i < columns; ++i)
            values.append(i < fields.size() ? QVariant(QString::fromUtf8(fields[i].data(), qsizetype(fields[i].size())))
                                            : QVariant());
        rs->AddNew(values);
    }
    rs->MoveFirst();
    return rs;
}

} // namespace

int main(int argc, char **argv)
{
    benchmerge::Arguments args;
    if (const auto status = benchmerge::ParseArguments(argc, argv, "bench_merge_window", "bench/merge_window/run", args))
        return *status;
    const std::string &csv = args.csv;
    const std::string &pdf = args.pdf;

    benchmerge::UseOffscreenByDefault();
    QApplication app(argc, argv);

    QElapsedTimer timer;
    timer.start();
    const auto records = ReadRecords(csv);
    if (!records || records->RecordCount() < 1) {
        std::fprintf(stderr, "bench_merge_window: %s holds no records\n", csv.c_str());
        return 2;
    }
    const int32_t count = records->RecordCount();

    Quillmark5::MainWindow window;
    // Like a print from the command line: what cannot be merged is reported
    // on stderr.
    window.SetCommandLinePrint(true);
    LabelPrinter &control = *window.lbpMain();
    benchmerge::SetUpSheet(control);
    const benchmerge::Label label = benchmerge::AddLabel(control, count, args.symbology, "bench_merge_window");
    if (!label.text || !label.barcode)
        return 1;
    auto holder = label.group->DataHolder();
    holder->SetRecordset(records);
    holder->SetRepetitions(1);
    holder->SetCount(count);
    const auto lines = label.text->RtfExs();
    lines->Clear();
    lines->Add(kvest_Field, {}, QStringLiteral("name"));
    lines->Add(kvest_PlainText, QStringLiteral("\r\n"));
    lines->Add(kvest_Field, {}, QStringLiteral("street"));
    lines->Add(kvest_PlainText, QStringLiteral("\r\n"));
    lines->Add(kvest_Field, {}, QStringLiteral("city"));
    const auto code = label.barcode->RtfExs();
    code->Clear();
    code->Add(kvest_Field, {}, QStringLiteral("sku"));
    control.UpdatePageCount();

    const bool ok = benchmerge::Print(control, pdf);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const QStringList files = control.PrintSettings()->PrintedFiles();
    std::printf("%d records, %d pages, %d file(s), %.3f s%s\n", count, (count + 20) / 21,
                static_cast<int>(files.size()), seconds, ok ? "" : "  FAILED");
    return ok ? 0 : 1;
}
