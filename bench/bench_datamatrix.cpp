// Data Matrix symbols per second: our symbology against libzint on the same
// texts in the same run. Each of our builds goes through EmfMake with the
// symbol cache emptied first, so every iteration encodes, corrects and draws
// the whole symbol. libzint is measured encoding alone and encoding plus its
// vector output (the counterpart of our module rectangles), in FAST_MODE (its
// encodation of the same class as ours, not its optimal search), into one
// zint_symbol reused for every symbol. The ratios are
// printed at the end; above 1 means we are faster.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <map>
#include <string>

using namespace kvLabelPrinter5;

namespace {

QByteArray Text30()
{
    return QByteArray("Order 4711-0815, lot A23/17 ok"); // 30 characters
}

QByteArray Text300()
{
    const QByteArray base("Shipment 00012345 to Rue de la Paix 12, 75002 Paris; 3 parcels, 12.5 kg; ");
    QByteArray t;
    while (t.size() < 300)
        t += base;
    t.truncate(300);
    return t;
}

void Ours(benchmark::State &state, const QByteArray &text)
{
    const QString code = QString::fromLatin1(text);
    for (auto _ : state) {
        BarcodeSymbolCache::Clear();
        cBarcodeDataMatrix dm;
        IBarcode &b = dm;
        auto symbol = b.EmfMake(code);
        if (!symbol)
            state.SkipWithError("no symbol");
        benchmark::DoNotOptimize(symbol);
    }
    state.SetItemsProcessed(state.iterations());
}

void Zint(benchmark::State &state, const QByteArray &text, bool vector)
{
    const auto *data = reinterpret_cast<const unsigned char *>(text.constData());
    const int length = static_cast<int>(text.size());
    zint_symbol *s = ZBarcode_Create();
    for (auto _ : state) {
        ZBarcode_Clear(s);
        s->symbology = BARCODE_DATAMATRIX;
        s->input_mode = DATA_MODE | FAST_MODE;
        const int rc =
            vector ? ZBarcode_Encode_and_Buffer_Vector(s, data, length, 0) : ZBarcode_Encode(s, data, length);
        if (rc >= ZINT_ERROR)
            state.SkipWithError("zint failed");
        benchmark::DoNotOptimize(s->rows);
    }
    ZBarcode_Delete(s);
    state.SetItemsProcessed(state.iterations());
}

// Keeps the items per second of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &reports) override
    {
        for (const Run &r : reports) {
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end())
                rates[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(reports);
    }
    std::map<std::string, double> rates;
};

} // namespace

BENCHMARK_CAPTURE(Ours, text30, Text30());
BENCHMARK_CAPTURE(Zint, text30_encode, Text30(), false);
BENCHMARK_CAPTURE(Zint, text30_vector, Text30(), true);
BENCHMARK_CAPTURE(Ours, text300, Text300());
BENCHMARK_CAPTURE(Zint, text300_encode, Text300(), false);
BENCHMARK_CAPTURE(Zint, text300_vector, Text300(), true);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char *t : {"text30", "text300"}) {
        const double ours = reporter.rates["Ours/" + std::string(t)];
        for (const char *z : {"encode", "vector"}) {
            const double zint = reporter.rates["Zint/" + std::string(t) + "_" + z];
            if (ours > 0 && zint > 0)
                std::printf("Data Matrix %s: ours / libzint %s = %.2f\n", t, z, ours / zint);
        }
    }
    return 0;
}
