// Loading a delimited text file against SQLite's ".import" of the same file,
// in the same run: a generated CSV of 1,000,000 lines and 10 columns (some
// fields quoted with delimiters and doubled quotes inside). Each side runs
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
// Prints seconds and peak memory for each, and the ratios sqlite / ours
// (above 1: ours is faster or smaller): the median of 5 runs and their
// range; then what the record set holds per value beside the size of the
// values themselves.
//
// Usage: bench_delimited_text [lines]   (default 1,000,000)
//        bench_delimited_text --load-child <file>   (one load, used inside)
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
#include <unistd.h>
#include <vector>

namespace {

constexpr int kReps = 5;

struct ChildRun {
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

std::string g_csv;
std::string g_self;
long g_values = 0;        // values of the records (header not counted)
long g_valueBytes = 0;    // their bytes in UTF-8 (all ASCII here), quotes undone
std::vector<ChildRun> g_ours, g_sqlite;

uint64_t g_seed = 0x9E3779B97F4A7C15ULL;
uint32_t NextRandom()
{
    g_seed ^= g_seed << 13;
    g_seed ^= g_seed >> 7;
    g_seed ^= g_seed << 17;
    return uint32_t(g_seed);
}

void WriteCsv(const std::string &path, long lines)
{
    static const char *first[] = {"Anna", "Ben", "Clara", "David", "Eva", "Felix", "Greta", "Hugo"};
    static const char *last[] = {"Meyer", "Schmidt", "Weber", "Hoffmann", "Wagner", "Becker", "Ann-Marie", "Klein"};
    static const char *city[] = {"Berlin", "Hamburg", "Munich", "Cologne", "Frankfurt", "Stuttgart"};
    std::ofstream out(path, std::ios::binary);
    out << "Id,FirstName,LastName,Street,Zip,City,Country,Phone,Note,Qty\n";
    std::string line;
    for (long i = 1; i <= lines; ++i) {
        const uint32_t r = NextRandom();
        line.clear();
        line += std::to_string(i) + ',' + first[r % 8] + ',' + last[(r >> 3) % 8] + ',';
        line += "Main Street " + std::to_string(r % 999) + ',' + std::to_string(10000 + r % 89999) + ',';
        line += std::string(city[(r >> 7) % 6]) + ",Germany,+49 30 " + std::to_string(r % 9999999) + ',';
        const char *note = r % 5 == 0 ? "\"Gate 4, \"\"rear\"\" door\"" : "none";
        line += note;
        line += ',' + std::to_string(1 + r % 9) + '\n';
        out << line;
        // The line less its 9 delimiters and line break, less the quotes
        // the reader takes away (the field's 2 and one of each doubled pair).
        g_values += 10;
        g_valueBytes += long(line.size()) - 10 - (r % 5 == 0 ? 4 : 0);
    }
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
void DelimitedText_OursBesideSqlite(benchmark::State &state)
{
    for (auto _ : state) {
        const ChildRun ours = RunChild({g_self, "--load-child", g_csv});
        const ChildRun sqlite =
            RunChild({"sqlite3", ":memory:", ".import --csv " + g_csv + " t", "select count(*) from t;"});
        if (!ours.ok || !sqlite.ok) {
            state.SkipWithError("a load failed");
            return;
        }
        state.SetIterationTime(ours.seconds);
        state.counters["peak_MB"] = double(ours.peakKb) / 1024.0;
        state.counters["sqlite_s"] = sqlite.seconds;
        g_ours.push_back(ours);
        g_sqlite.push_back(sqlite);
    }
}

BENCHMARK(DelimitedText_OursBesideSqlite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kReps);

int LoadChild(int argc, char **argv, const char *file)
{
    return LoadInThisChild(argc, argv, [file](Quillmark5::cDataSource &source, bool &ok, QString &error) {
        return source.RsText(QString::fromLocal8Bit(file), true, QStringLiteral(","), ok, true, QString(), false,
                             error);
    });
}

// One more load, to ask the record set what it holds.
void PrintMemoryPerValue(long fileBytes)
{
    const std::string command = "'" + g_self + "' --load-child '" + g_csv + "' 2>/dev/null";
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
                double(held) / 1e6, values, double(held) / values, double(g_valueBytes) / double(g_values),
                2.0 * double(g_valueBytes) / double(g_values), double(fileBytes) / double(g_values),
                double(held) / double(g_valueBytes));
}

struct Spread {
    double median, low, high;
};

// The median of the runs' values and their range.
template <typename Of> Spread SpreadOf(const std::vector<ChildRun> &runs, Of of)
{
    std::vector<double> v;
    for (const ChildRun &run : runs)
        v.push_back(of(run));
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

Spread Seconds(const std::vector<ChildRun> &runs)
{
    return SpreadOf(runs, [](const ChildRun &r) { return r.seconds; });
}

Spread PeakMb(const std::vector<ChildRun> &runs)
{
    return SpreadOf(runs, [](const ChildRun &r) { return double(r.peakKb) / 1024.0; });
}

void PrintSide(const char *name, const std::vector<ChildRun> &runs)
{
    const Spread t = Seconds(runs), m = PeakMb(runs);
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
    g_csv = (dir.path() + QStringLiteral("/records.csv")).toStdString();
    WriteCsv(g_csv, lines);
    std::ifstream size(g_csv, std::ios::binary | std::ios::ate);
    const long fileBytes = long(size.tellg());
    std::printf("CSV: %ld lines, 10 columns, %.1f MB\n", lines, double(fileBytes) / 1e6);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ours.empty() || g_sqlite.empty())
        return 1;
    PrintSide("ours:", g_ours);
    PrintSide("sqlite:", g_sqlite);
    std::printf("ratio sqlite/ours of the medians: time %.2f, peak memory %.2f (above 1: ours is faster / "
                "smaller)\n",
                Seconds(g_sqlite).median / Seconds(g_ours).median, PeakMb(g_sqlite).median / PeakMb(g_ours).median);
    std::vector<ChildRun> pairs; // the time ratio of each pair of turns, as seconds
    for (size_t i = 0; i < g_ours.size(); ++i)
        pairs.push_back({g_sqlite[i].seconds / g_ours[i].seconds, 0, true});
    const Spread ratio = Seconds(pairs);
    std::printf("time ratio of each turn: median %.2f (%.2f to %.2f)\n", ratio.median, ratio.low, ratio.high);
    PrintMemoryPerValue(fileBytes);
    return 0;
}
