// QR Code symbols per second: our symbology class against libzint, on the
// same inputs in the same run. Both sides build the symbol from the text
// every time (our symbol cache is bypassed); ours also records the drawing.
#include "engine/qrcode/cBarcodeQRCode.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

const QString &Url()
{
    static const QString url = QStringLiteral("https://www.example.com/items?id=0012345"); // 40 characters
    return url;
}

const QString &Text500()
{
    static const QString text = [] {
        QString t;
        while (t.size() < 500)
            t += QStringLiteral("Lot 4711, best before 2027-03-01; store dry and cool. ");
        t.truncate(500);
        return t;
    }();
    return text;
}

void Ours(benchmark::State &state, const QString &text, int32_t level)
{
    cBarcodeQRCode qr;
    qr.SetQRCodeErrorCorrectionLevel(level);
    qr.SetQRCodeStringEncoding(kvQRStr_UTF8);
    for (auto _ : state) {
        platform::SymbolPtr symbol = qr.BuildQRSymbol(text);
        if (!symbol)
            state.SkipWithError("no symbol");
        benchmark::DoNotOptimize(symbol);
    }
    state.counters["version"] = qr.Symbol().VersionIndex - 4;
    state.SetItemsProcessed(state.iterations());
}

void Zint(benchmark::State &state, const QString &text, int level)
{
    const QByteArray utf8 = text.toUtf8();
    zint_symbol *symbol = ZBarcode_Create();
    int version = 0;
    for (auto _ : state) {
        ZBarcode_Clear(symbol);
        symbol->symbology = BARCODE_QRCODE;
        symbol->option_1 = level + 1;
        symbol->input_mode = UNICODE_MODE;
        const int err = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(utf8.constData()),
                                        static_cast<int>(utf8.size()));
        if (err >= ZINT_ERROR)
            state.SkipWithError(symbol->errtxt);
        version = (symbol->width - 17) / 4;
        benchmark::DoNotOptimize(symbol->encoded_data);
    }
    ZBarcode_Delete(symbol);
    state.counters["version"] = version;
    state.SetItemsProcessed(state.iterations());
}

// Prints the usual table, then our speed over libzint's per input.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median is used; without, the single run.
        for (const Run &r : runs) {
            if (r.error_occurred)
                continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median)
                continue;
            std::string name = r.run_name.function_name + "/" + r.run_name.args;
            if (name.back() == '/')
                name.pop_back();
            const auto slash = name.find('/');
            auto &slot = times_[name.substr(slash + 1)][name.substr(0, slash)];
            if (median || slot == 0)
                slot = r.GetAdjustedCPUTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[input, byTool] : times_) {
            const auto ours = byTool.find("Ours");
            const auto zint = byTool.find("Zint");
            if (ours == byTool.end() || zint == byTool.end() || ours->second <= 0)
                continue;
            std::printf("QR %-14s ours %.0f symbols/s, libzint %.0f symbols/s, ratio %.2fx\n", input.c_str(),
                        1e9 / ours->second, 1e9 / zint->second, zint->second / ours->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times_; // input -> side -> ns per symbol
};

} // namespace

BENCHMARK_CAPTURE(Ours, Url40_M, Url(), kvQRL_M);
BENCHMARK_CAPTURE(Zint, Url40_M, Url(), kvQRL_M);
BENCHMARK_CAPTURE(Ours, Text500_Q, Text500(), kvQRL_Q);
BENCHMARK_CAPTURE(Zint, Text500_Q, Text500(), kvQRL_Q);

int main(int argc, char **argv)
{
    // Five repetitions by default; the ratio uses the medians of CPU time,
    // which other load on the machine disturbs least.
    std::vector<char *> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    if (argc == 1) {
        args.push_back(repetitions.data());
        args.push_back(aggregates.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
