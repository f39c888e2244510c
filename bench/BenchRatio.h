// The harness the linear-symbology benchmarks share: Google Benchmark's
// console output, then one line per "<Name>_Ours" benchmark with its
// "<Name>_Zint" twin, giving both rates and the speed ratio of their medians.
#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchratio {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &r : runs)
            if (!r.error_occurred)
                perItem_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void PrintRatios() const
    {
        for (const auto &[name, t] : perItem_) {
            const auto pos = name.find("_Ours");
            if (pos == std::string::npos || name.find("_median") == std::string::npos)
                continue;
            std::string twin = name;
            twin.replace(pos, 5, "_Zint");
            const auto it = perItem_.find(twin);
            if (it == perItem_.end() || t <= 0)
                continue;
            std::printf("%s: ours %.0f symbols/s, libzint %.0f symbols/s, speed ratio ours/libzint = %.2f\n",
                        name.substr(0, pos).c_str(), 1e9 / t, 1e9 / it->second, it->second / t);
        }
    }

private:
    std::map<std::string, double> perItem_;
};

// Runs every registered benchmark and prints the ratios. Text is measured
// with the platform's fonts, which need the GUI side (offscreen by default).
inline int RunWithRatios(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchratio
