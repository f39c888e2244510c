// Reading a 100,000 x 10 workbook (.xlsx) into a provider record set with
// our reader (libzip and QXmlStreamReader), against openpyxl's read-only
// reader on the same file in the same run (bench_xlsx_read.py, which also
// writes the file). Prints both times and the speed ratio.
//
//   bench_xlsx_read [rows]        (default 100000)
#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/XlsxWorkbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString gBenchXlsxPath;
double gBenchXlsxBest = 0;

QString BenchXlsxScript()
{
    return QStringLiteral(KV_BENCH_DIR "/bench_xlsx_read.py");
}

int ReadOnce()
{
    using namespace Quillmark5::readers;
    XlsxWorkbook book;
    QString why;
    if (!book.OpenFile(gBenchXlsxPath, why)) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(why));
        std::exit(1);
    }
    SheetGrid grid = book.ReadSheet(0);
    const auto rs = SheetToRecordSet(grid, true, false, book.MemoryCheck());
    return rs->RecordCount();
}

void XlsxRead_Ours(benchmark::State &state)
{
    int records = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        records = ReadOnce();
        const double s = timer.nsecsElapsed() / 1e9;
        if (gBenchXlsxBest == 0 || s < gBenchXlsxBest)
            gBenchXlsxBest = s;
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
}
BENCHMARK(XlsxRead_Ours)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rows = 100000;
    if (argc > 1 && argv[1][0] != '-')
        rows = std::atoi(argv[1]);
    QTemporaryDir dir;
    gBenchXlsxPath = dir.filePath(QStringLiteral("bench.xlsx"));
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {BenchXlsxScript(), QStringLiteral("make"), gBenchXlsxPath, QString::number(rows)}) != 0) {
        std::fprintf(stderr, "bench_xlsx_read.py could not write the workbook (python3-openpyxl installed?)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QProcess other;
    other.start(QStringLiteral("/usr/bin/python3"), {BenchXlsxScript(), QStringLiteral("read"), gBenchXlsxPath, QStringLiteral("2")});
    other.waitForFinished(-1);
    const QStringList out = QString::fromLatin1(other.readAllStandardOutput()).split(u' ');
    const double theirs = out.value(0).toDouble();
    if (other.exitCode() != 0 || theirs <= 0 || gBenchXlsxBest <= 0) {
        std::fprintf(stderr, "the openpyxl side failed\n");
        return 1;
    }
    std::printf("xlsx %d x 10 (%s cells read by openpyxl): ours %.3f s, openpyxl read-only %.3f s, "
                "speed ratio ours/openpyxl = %.1f\n",
                rows, qPrintable(out.value(1).trimmed()), gBenchXlsxBest, theirs, theirs / gBenchXlsxBest);
    return 0;
}
