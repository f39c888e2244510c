// Reading a 100,000 x 10 workbook (.xlsx) into a provider record set with
// our reader (libzip and its own scanner of the sheet's XML), against openpyxl's read-only
// reader on the same file in the same run (bench_xlsx_read.py, which also
// writes the file). Prints both times and the speed ratio; then the load
// the program makes of the same file (cDataSource::RsFile: the reader and
// the copy into the data source's records, with the print mark) in a child
// process, with its wall time and peak memory (the child's maximum
// resident set).
//
//   bench_xlsx_read [rows]              (default 100000)
//   bench_xlsx_read --program FILE      the program's load of FILE alone
//   bench_xlsx_read --load-child FILE   one load, used inside
#include "LoadChild.h"
#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/XlsxWorkbook.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    book.SetMemoryCheck(SheetLoadMemoryCheck()); // the program's budget, as its loads set it
    QString why;
    if (!book.OpenFile(gBenchXlsxPath, why)) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(why));
        std::exit(1);
    }
    return book.ReadSheetRecords(0, true, false)->RecordCount();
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

int LoadChild(int argc, char **argv, const char *file)
{
    return LoadInThisChild(argc, argv, [file](Quillmark5::cDataSource &source, bool &ok, QString &error) {
        return source.RsFile(QString::fromLocal8Bit(file), QStringLiteral("Sheet1$"), false, 1, true, QString(), ok,
                             QString(), QString(), QString(), QString(), false, true, QString(), false, error);
    });
}

// The program's load of a file in a child: seconds, peak MB, and what the
// child printed.
void ProgramLoad(const char *file)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return;
    self[n] = 0;
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        execl(self, self, "--load-child", file, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char out[256] = {};
    const ssize_t got = read(fds[0], out, sizeof out - 1);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long records = 0;
    int fields = 0;
    size_t held = 0;
    if (got <= 0 || std::sscanf(out, "%ld %d %zu", &records, &fields, &held) != 3) {
        std::printf("program load of %s: failed\n", file);
        return;
    }
    std::printf("program load (RsFile) of %s: %ld records x %d fields in %.2f s, peak %.0f MB; the records hold "
                "%.1f MB, %.1f bytes per value\n",
                file, records, fields, seconds, usage.ru_maxrss / 1024.0, double(held) / 1e6,
                double(held) / (double(records) * (fields - 1)));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--load-child") == 0)
        return LoadChild(argc, argv, argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--program") == 0) {
        ProgramLoad(argv[2]);
        return 0;
    }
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
    ProgramLoad(gBenchXlsxPath.toLocal8Bit().constData());
    return 0;
}
