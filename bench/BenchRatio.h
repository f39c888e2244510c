// The harness the per-symbology benchmarks share: each row (ours against
// libzint on the same inputs) runs as interleaved pairs, ours then libzint,
// one right after the other so that both meet the same load of the machine.
// Prints Google Benchmark's console output, then per row both rates
// (medians, symbols per CPU second, which other load disturbs least), the
// ratio ours / libzint as the median of the pairs' ratios with their range,
// and the load average at the start and the end.
#pragma once

#include "BenchPairs.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace benchratio {

constexpr int kPairs = 5;

struct Row {
    std::string name;
    std::function<void(benchmark::State &)> ours;
    std::function<void(benchmark::State &)> zint;
};

// Keeps the symbols per second of every run, by name "<row>/<side>/<pair>".
class PairReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration)
                continue;
            const auto it = r.counters.find("items_per_second");
            if (it != r.counters.end())
                rates[r.run_name.function_name] = it->second.value;
        }
    }
    std::map<std::string, double> rates;
};

inline std::string RunName(const Row &row, const char *side, int pair)
{
    return row.name + "/" + side + "/" + std::to_string(pair);
}

// Registers every row's pairs in the order they run (per row: ours, then
// libzint, kPairs times), runs them and prints the table under `title`.
// Text is measured with the platform's fonts, which need the GUI side
// (offscreen unless QT_QPA_PLATFORM says otherwise).
inline int RunPairs(int argc, char **argv, const std::vector<Row> &rows, const char *title)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::string loadBefore = benchpairs::LoadAverage();
    for (const Row &row : rows) {
        for (int p = 1; p <= kPairs; ++p) {
            benchmark::RegisterBenchmark(RunName(row, "ours", p).c_str(), row.ours);
            benchmark::RegisterBenchmark(RunName(row, "libzint", p).c_str(), row.zint);
        }
    }
    PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%s\n%-28s %14s %14s  %s\n", title, "case", "ours sym/s", "libzint sym/s",
                "ratio ours/libzint: median of pairs (range)");
    for (const Row &row : rows) {
        std::vector<std::pair<double, double>> pairs;
        for (int p = 1; p <= kPairs; ++p)
            pairs.emplace_back(reporter.rates[RunName(row, "ours", p)], reporter.rates[RunName(row, "libzint", p)]);
        const benchpairs::PairFigures f = benchpairs::FiguresOf(pairs);
        if (f.ratio.count == 0) {
            std::printf("%-28s %14s %14s  -\n", row.name.c_str(), "-", "-");
            continue;
        }
        std::printf("%-28s %14.0f %14.0f  %s%s\n", row.name.c_str(), f.ours.median, f.other.median,
                    benchpairs::Describe(f.ratio).c_str(), f.ratio.median < 1 ? "  (slower)" : "");
    }
    std::printf("(symbols per CPU second, medians of %d interleaved pairs; ratio = ours / libzint, above 1 means "
                "ours is faster; %u cores, load average %s at the start, %s at the end; libzint %d)\n",
                kPairs, std::thread::hardware_concurrency(), loadBefore.c_str(), benchpairs::LoadAverage().c_str(),
                ZBarcode_Version());
    return 0;
}

} // namespace benchratio
