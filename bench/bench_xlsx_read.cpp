// Reading a 100,000 x 10 workbook (.xlsx) into a provider record set with
// our reader (libzip and its own scanner of the sheet's XML), against
// openpyxl's read-only reader on the same file in the same run
// (bench_xlsx_read.py, which also writes the files). Two files of the same
// cells: the texts inline in the sheet (the way openpyxl writes) and in a
// shared-strings table (the way Excel writes). Per file, five interleaved
// pairs (ours, then openpyxl) give both times and the speed ratio (median of
// the pairs and their range); then the load the program makes of the file
// (cDataSource::RsFile of its first sheet: the reader and the copy into the
// data source's records, with the print mark) in a child process, with its
// wall time and peak memory (the child's maximum resident set).
//
//   bench_xlsx_read [rows]              (default 100000)
//   bench_xlsx_read --program FILE      the program's load of FILE alone
//   bench_xlsx_read --load-child FILE   one load, used inside
#include "BenchPairs.h"
#include "LoadChild.h"
#include "app/datasource/readers/ReaderCommon.h"
#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/XlsxWorkbook.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kPairs = 5;

QString BenchXlsxScript()
{
    return QStringLiteral(KV_BENCH_DIR "/bench_xlsx_read.py");
}

// One read of the first sheet with our reader: seconds.
double ReadOnce(const QString &path)
{
    using namespace Quillmark5::readers;
    QElapsedTimer timer;
    timer.start();
    XlsxWorkbook book;
    book.SetMemoryCheck(SheetLoadMemoryCheck()); // the program's budget, as its loads set it
    QString why;
    if (!book.OpenFile(path, why)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(why));
        std::exit(1);
    }
    const int records = book.ReadSheetRecords(0, true, false)->RecordCount();
    if (records <= 0) {
        std::fprintf(stderr, "no records read from %s\n", qPrintable(path));
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e9;
}

// One read with openpyxl's read-only reader (its own timing, the interpreter's
// start aside): seconds, or 0 when it failed.
double ReadWithOpenpyxl(const QString &path, QString &cells)
{
    QProcess other;
    other.start(QStringLiteral("/usr/bin/python3"), {BenchXlsxScript(), QStringLiteral("read"), path, QStringLiteral("1")});
    other.waitForFinished(-1);
    const QStringList out = QString::fromLatin1(other.readAllStandardOutput()).split(u' ');
    cells = out.value(1).trimmed();
    return other.exitCode() == 0 ? out.value(0).toDouble() : 0;
}

// The first sheet's table name, as the program's data wizard offers it.
QString FirstSheetTable(const QString &file)
{
    Quillmark5::readers::XlsxWorkbook book;
    QString why;
    if (!book.OpenFile(file, why) || book.SheetNames().isEmpty())
        return QString();
    return Quillmark5::readers::SheetTableName(book.SheetNames().front());
}

int LoadChild(int argc, char **argv, const char *file)
{
    const QString path = QString::fromLocal8Bit(file);
    return LoadInThisChild(argc, argv, [path](Quillmark5::cDataSource &source, bool &ok, QString &error, bool silent) {
        return source.RsFile(path, FirstSheetTable(path), false, 1, true, QString(), ok, QString(), QString(),
                             QString(), QString(), false, silent, QString(), false, error);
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
    ssize_t got = 0;
    for (ssize_t r; got < ssize_t(sizeof out - 1) && (r = read(fds[0], out + got, sizeof out - 1 - got)) > 0;)
        got += r;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long records = 0;
    int fields = 0;
    size_t held = 0;
    if (got <= 0 || std::sscanf(out, "%ld %d %zu", &records, &fields, &held) != 3) {
        // The child said why on its standard error, which is ours.
        std::printf("program load of %s: failed (exit status %d)\n", file,
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1);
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
    const QString inlinePath = dir.filePath(QStringLiteral("inline.xlsx"));
    const QString sharedPath = dir.filePath(QStringLiteral("shared.xlsx"));
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {BenchXlsxScript(), QStringLiteral("make"), inlinePath, QString::number(rows)}) != 0 ||
        QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {BenchXlsxScript(), QStringLiteral("shared"), inlinePath, sharedPath}) != 0) {
        std::fprintf(stderr, "bench_xlsx_read.py could not write the workbooks (python3-openpyxl installed?)\n");
        return 1;
    }
    const std::string loadBefore = benchpairs::LoadAverage();
    for (const auto &[name, path] : {std::pair{"inline strings (openpyxl's way)", inlinePath},
                                     std::pair{"shared strings (Excel's way)", sharedPath}}) {
        std::vector<double> ours, theirs, ratios;
        QString cells;
        for (int p = 0; p < kPairs; ++p) {
            const double o = ReadOnce(path);
            const double t = ReadWithOpenpyxl(path, cells);
            if (t <= 0) {
                std::fprintf(stderr, "the openpyxl side failed on %s\n", qPrintable(path));
                return 1;
            }
            ours.push_back(o);
            theirs.push_back(t);
            ratios.push_back(t / o);
        }
        const benchpairs::Spread o = benchpairs::SpreadOf(ours), t = benchpairs::SpreadOf(theirs);
        std::printf("xlsx %d x 10, %s (%s cells read by openpyxl): ours %.3f s (%.3f to %.3f), openpyxl read-only "
                    "%.3f s (%.3f to %.3f), speed ratio ours/openpyxl %s\n",
                    rows, name, qPrintable(cells), o.median, o.low, o.high, t.median, t.low, t.high,
                    benchpairs::Describe(benchpairs::SpreadOf(ratios), 1).c_str());
        ProgramLoad(path.toLocal8Bit().constData());
    }
    std::printf("(%u cores, load average %s at the start, %s at the end)\n", std::thread::hardware_concurrency(),
                loadBefore.c_str(), benchpairs::LoadAverage().c_str());
    return 0;
}
