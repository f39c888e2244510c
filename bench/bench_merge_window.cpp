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
#include "CsvRecordSet.h"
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
    const auto records = benchcsv::ReadRecords(csv);
    if (!records || records->RecordCount() < 1) {
        std::fprintf(stderr, "bench_merge_window: %s holds no records\n", csv.c_str());
        return 2;
    }
    const int32_t count = records->RecordCount();

    Quillmark5::MainWindow window;
    // Like a print from the command line: what cannot be merged is reported
    // on stderr.
    window.Merge().PrintMode = [] { return true; };
    LabelPrinter &control = *window.lbpMain();
    benchmerge::SetUpSheet(control);
    const benchmerge::Label label = benchmerge::AddLabel(control, count, args.symbology, "bench_merge_window");
    if (!label.text || !label.barcode)
        return 1;
    auto holder = label.group->DataHolder();
    holder->SetRecordset(records);
    holder->SetRepetitions(1);
    holder->SetCount(count);
    benchmerge::MergeFields(label);
    control.UpdatePageCount();

    const bool ok = benchmerge::Print(control, pdf);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const QStringList files = control.PrintSettings()->PrintedFiles();
    std::printf("%d records, %d pages, %d file(s), %.3f s%s\n", count, (count + 20) / 21,
                static_cast<int>(files.size()), seconds, ok ? "" : "  FAILED");
    return ok ? 0 : 1;
}
