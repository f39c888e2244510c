// Loading a delimited text file against SQLite's ".import" of the same file,
// in the same run: two generated CSV files of 1,000,000 lines and 10 columns
// (some fields quoted with delimiters and doubled quotes inside), one all
// ASCII and one where a fifth of the lines carry names and cities with
// letters beyond ASCII (UTF-8: German, Scandinavian, Polish and Czech
// letters, some of them outside Latin-1), and the same with Latin-1 letters
// only (a column of Latin-1 alone is held one byte a character). Each side runs
// in a fresh child process, the two taking turns, so that its peak memory
// (the child's maximum resident set) is its own and both meet the same load
// of the machine; the wall time covers the whole load, reading and decoding
// the file included, and ends when the records are in memory.
//
//   ours:   cDataSource::RsText, header on, "," delimiter, into the
//           in-memory record set the program keeps (with the print mark)
//   sqlite: sqlite3 :memory: ".import --csv <file> t" (the command-line
//           shell, into an in-memory database)
//
// Prints, per file, seconds and peak memory for each side, and the ratios of
// each pair of turns (median and range): time sqlite / ours (above 1: ours is
// faster) and peak ours / sqlite (the goal: at most 1.5); then what the
// record set holds per value beside the size of the values themselves, and
// the load average at the start and the end.
//
// Usage: bench_delimited_text [lines]   (default 1,000,000)
//        bench_delimited_text --load-child <file>   (one load, used inside)
#include "BenchPairs.h"
#include "LoadChild.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kReps = 5;

struct ChildRun {
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

// One generated file and the runs on it.
struct CsvFile {
    const char *name;
    int nonAsciiPercent; // share of the lines with letters beyond ASCII
    bool latin1Only;     // those letters all of Latin-1
    std::string path;
    long bytes = 0;
    long values = 0;     // values of the records (header not counted)
    long valueBytes = 0; // their bytes in UTF-8, quotes undone
    std::vector<ChildRun> ours, sqlite;
};

CsvFile g_files[] = {{"ASCII", 0, true, {}, 0, 0, 0, {}, {}},
                     {"20 % non-ASCII lines", 20, false, {}, 0, 0, 0, {}, {}},
                     {"20 % non-ASCII lines, Latin-1 letters only", 20, true, {}, 0, 0, 0, {}, {}}};
std::string g_self;

uint64_t g_seed = 0x9E3779B97F4A7C15ULL;
uint32_t NextRandom()
{
    g_seed ^= g_seed << 13;
    g_seed ^= g_seed >> 7;
    g_seed ^= g_seed << 17;
    return uint32_t(g_seed);
}

void WriteCsv(CsvFile &file, long lines)
{
    static const char *first[] = {"Anna", "Ben", "Clara", "David", "Eva", "Felix", "Greta", "Hugo"};
    static const char *last[] = {"Meyer", "Schmidt", "Weber", "Hoffmann", "Wagner", "Becker", "Ann-Marie", "Klein"};
    static const char *city[] = {"Berlin", "Hamburg", "Munich", "Cologne", "Frankfurt", "Stuttgart"};
    // The lines beyond ASCII: Latin-1 letters and, in a third of the words,
    // letters outside it.
    const char *firstWide[] = {"J\u00fcrgen", "Zo\u00eb", "S\u00f8ren", "\u0141ukasz", "Ren\u00e9e", "Bj\u00f6rn",
                                      "Ji\u0159\u00ed", "M\u00e5ns"};
    const char *lastWide[] = {"M\u00fcller", "Dvo\u0159\u00e1k", "\u00d8deg\u00e5rd", "Wi\u015bniewski",
                                     "Gro\u00dfmann", "Sch\u00e4fer", "Ko\u0142odziej", "B\u00e9rard"};
    const char *cityWide[] = {"M\u00fcnchen", "K\u00f6ln", "\u0141\u00f3d\u017a", "Malm\u00f6", "Z\u00fcrich", "Br\u00fcnn"};
    static const char *firstLatin1[] = {"J\u00fcrgen", "Zo\u00eb", "S\u00f8ren", "Andr\u00e9", "Ren\u00e9e", "Bj\u00f6rn",
                                        "In\u00e8s", "M\u00e5ns"};
    static const char *lastLatin1[] = {"M\u00fcller", "Fran\u00e7ois", "\u00d8deg\u00e5rd", "N\u00fa\u00f1ez",
                                       "Gro\u00dfmann", "Sch\u00e4fer", "Ca\u00f1ete", "B\u00e9rard"};
    static const char *cityLatin1[] = {"M\u00fcnchen", "K\u00f6ln", "Malm\u00f6", "Z\u00fcrich", "Lin\u00f6ping", "Tr\u00f8ndelag"};
    if (file.latin1Only) {
        std::copy(std::begin(firstLatin1), std::end(firstLatin1), std::begin(firstWide));
        std::copy(std::begin(lastLatin1), std::end(lastLatin1), std::begin(lastWide));
        std::copy(std::begin(cityLatin1), std::end(cityLatin1), std::begin(cityWide));
    }
    std::ofstream out(file.path, std::ios::binary);
    out << "Id,FirstName,LastName,Street,Zip,City,Country,Phone,Note,Qty\n";
    std::string line;
    for (long i = 1; i <= lines; ++i) {
        const uint32_t r = NextRandom();
        const bool wide = int((r >> 16) % 100) < file.nonAsciiPercent;
        line.clear();
        line += std::to_string(i) + ',' + (wide ? firstWide : first)[r % 8] + ',' + (wide ? lastWide : last)[(r >> 3) % 8] + ',';
        line += "Main Street " + std::to_string(r % 999) + ',' + std::to_string(10000 + r % 89999) + ',';
        line += std::string((wide ? cityWide : city)[(r >> 7) % 6]) + ",Germany,+49 30 " + std::to_string(r % 9999999) + ',';
        const char *note = r % 5 == 0 ? "\"Gate 4, \"\"rear\"\" door\"" : "none";
        line += note;
        line += ',' + std::to_string(1 + r % 9) + '\n';
        out << line;
        // The line less its 9 delimiters and line break, less the quotes
        // the reader takes away (the field's 2 and one of each doubled pair).
        file.values += 10;
        file.valueBytes += long(line.size()) - 10 - (r % 5 == 0 ? 4 : 0);
    }
    out.close();
    std::ifstream size(file.path, std::ios::binary | std::ios::ate);
    file.bytes = long(size.tellg());
}

ChildRun RunChild(const std::vector<std::string> &args)
{
    ChildRun run;
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0)
            dup2(devnull, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.peakKb = usage.ru_maxrss;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return run;
}

// The two loads take turns, so that both meet the same load of the machine;
// the time reported to the benchmark is ours.
void DelimitedText_OursBesideSqlite(benchmark::State &state, CsvFile *file)
{
    for (auto _ : state) {
        const ChildRun ours = RunChild({g_self, "--load-child", file->path});
        const ChildRun sqlite =
            RunChild({"sqlite3", ":memory:", ".import --csv " + file->path + " t", "select count(*) from t;"});
        if (!ours.ok || !sqlite.ok) {
            state.SkipWithError("a load failed");
            return;
        }
        state.SetIterationTime(ours.seconds);
        state.counters["peak_MB"] = double(ours.peakKb) / 1024.0;
        state.counters["sqlite_s"] = sqlite.seconds;
        file->ours.push_back(ours);
        file->sqlite.push_back(sqlite);
    }
}

BENCHMARK_CAPTURE(DelimitedText_OursBesideSqlite, ascii, &g_files[0])
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kReps);
BENCHMARK_CAPTURE(DelimitedText_OursBesideSqlite, non_ascii_20, &g_files[1])
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kReps);
BENCHMARK_CAPTURE(DelimitedText_OursBesideSqlite, non_ascii_20_latin1, &g_files[2])
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kReps);

int LoadChild(int argc, char **argv, const char *file)
{
    return LoadInThisChild(argc, argv, [file](Quillmark5::cDataSource &source, bool &ok, QString &error, bool silent) {
        return source.RsText(QString::fromLocal8Bit(file), true, QStringLiteral(","), ok, silent, QString(), false,
                             error);
    });
}

// One more load, to ask the record set what it holds.
void PrintMemoryPerValue(const CsvFile &file)
{
    const std::string command = "'" + g_self + "' --load-child '" + file.path + "' 2>/dev/null";
    FILE *child = popen(command.c_str(), "r");
    long records = 0;
    int fields = 0;
    size_t held = 0;
    const bool read = child && std::fscanf(child, "%ld %d %zu", &records, &fields, &held) == 3;
    if (child)
        pclose(child);
    if (!read || records <= 0)
        return;
    const double values = double(records) * (fields - 1); // the print mark aside
    std::printf("record set: %.1f MB for %.0f values = %.1f bytes per value; the values themselves %.1f bytes "
                "each in UTF-8 (%.1f in UTF-16), the file %.1f bytes per value; record set / UTF-8 values %.2fx\n",
                double(held) / 1e6, values, double(held) / values, double(file.valueBytes) / double(file.values),
                2.0 * double(file.valueBytes) / double(file.values), double(file.bytes) / double(file.values),
                double(held) / double(file.valueBytes));
}

benchpairs::Spread Seconds(const std::vector<ChildRun> &runs)
{
    std::vector<double> v;
    for (const ChildRun &r : runs)
        v.push_back(r.seconds);
    return benchpairs::SpreadOf(v);
}

benchpairs::Spread PeakMb(const std::vector<ChildRun> &runs)
{
    std::vector<double> v;
    for (const ChildRun &r : runs)
        v.push_back(double(r.peakKb) / 1024.0);
    return benchpairs::SpreadOf(v);
}

void PrintSide(const char *name, const std::vector<ChildRun> &runs)
{
    const benchpairs::Spread t = Seconds(runs), m = PeakMb(runs);
    std::printf("%-7s %.2f s (%.2f to %.2f), peak %.0f MB (%.0f to %.0f), median of %zu\n", name, t.median, t.low,
                t.high, m.median, m.low, m.high, runs.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--load-child") == 0)
        return LoadChild(argc, argv, argv[2]);
    g_self = "/proc/self/exe";
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0)
        g_self.assign(self, size_t(n));
    long lines = 1'000'000;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            lines = std::max(1L, std::atol(argv[i]));
    QTemporaryDir dir;
    for (CsvFile &file : g_files) {
        file.path = (dir.path() + QStringLiteral("/records-%1-%2.csv").arg(file.nonAsciiPercent).arg(file.latin1Only))
                        .toStdString();
        WriteCsv(file, lines);
        std::printf("CSV %s: %ld lines, 10 columns, %.1f MB\n", file.name, lines, double(file.bytes) / 1e6);
    }
    const std::string loadBefore = benchpairs::LoadAverage();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bool any = false;
    for (const CsvFile &file : g_files) {
        if (file.ours.empty() || file.sqlite.empty())
            continue;
        any = true;
        std::printf("\n%s:\n", file.name);
        PrintSide("ours:", file.ours);
        PrintSide("sqlite:", file.sqlite);
        std::vector<double> time, peak;
        for (size_t i = 0; i < file.ours.size(); ++i) {
            time.push_back(file.sqlite[i].seconds / file.ours[i].seconds);
            peak.push_back(double(file.ours[i].peakKb) / double(file.sqlite[i].peakKb));
        }
        const benchpairs::Spread p = benchpairs::SpreadOf(peak);
        std::printf("time sqlite/ours of each pair: %s (above 1: ours is faster)\n",
                    benchpairs::Describe(benchpairs::SpreadOf(time)).c_str());
        std::printf("peak ours/sqlite of each pair: %s, goal at most 1.5: %s\n", benchpairs::Describe(p).c_str(),
                    p.median <= 1.5 ? "met" : "MISSED");
        PrintMemoryPerValue(file);
    }
    std::printf("(%u cores, load average %s at the start, %s at the end)\n", std::thread::hardware_concurrency(),
                loadBefore.c_str(), benchpairs::LoadAverage().c_str());
    return any ? 0 : 1;
}
