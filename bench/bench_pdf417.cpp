// PDF417 symbols per second against libzint on the same inputs (same text,
// error-correction level and column count) in the same run, twice: our
// encoder (text to module matrix) against libzint's encoding alone, and our
// symbology class (encoder and symbol record list) against libzint encoding
// and building its vector output, the form a label program draws from.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/pdf417_datamatrix/PDF417Symbol.h"
#include "engine/pdf417_datamatrix/cBarcodePDF417.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <map>
#include <string>

using namespace kvLabelPrinter5;

namespace {

constexpr int kLevel = 4;

QString Text60()
{
    return QStringLiteral("Order 2026-417, Pallet 12 of 40: Widgets, blue (Lot A7-Q3)..").left(60);
}

QString Text500()
{
    const QString words = QStringLiteral(
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et "
        "dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip "
        "ex ea commodo consequat. ");
    QString t;
    while (t.size() < 500)
        t += words;
    return t.left(500);
}

void Ours(benchmark::State &state, const QString &text)
{
    for (auto _ : state) {
        // Each request makes a fresh object, as the barcode element does; the
        // cache is emptied so that every iteration builds the symbol.
        BarcodeSymbolCache::Clear();
        cBarcodePDF417 b;
        b.SetPDF417ErrorCorrectionLevel(kLevel);
        auto sym = b.EmfMake(text);
        if (!sym)
            state.SkipWithError("no symbol");
        benchmark::DoNotOptimize(sym);
    }
    state.SetItemsProcessed(state.iterations());
}

// The encoder alone: text to module matrix, nothing drawn (the counterpart
// of libzint's ZBarcode_Encode).
void OursEncode(benchmark::State &state, const QString &text)
{
    for (auto _ : state) {
        const auto layout = pdf417::BuildSymbol(text, kvPDFE_Mixed, kLevel);
        if (!layout)
            state.SkipWithError("no symbol");
        benchmark::DoNotOptimize(layout);
    }
    state.SetItemsProcessed(state.iterations());
}

void Zint(benchmark::State &state, const QString &text, bool vector)
{
    const QByteArray data = text.toLatin1();
    const auto layout = pdf417::BuildSymbol(text, kvPDFE_Mixed, kLevel);
    const int columns = layout ? layout->columns : 0;
    for (auto _ : state) {
        zint_symbol *z = ZBarcode_Create();
        z->symbology = BARCODE_PDF417;
        z->option_1 = kLevel;
        z->option_2 = columns;
        int rc = ZBarcode_Encode(z, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
        if (vector && rc < ZINT_ERROR)
            rc = ZBarcode_Buffer_Vector(z, 0);
        if (rc >= ZINT_ERROR)
            state.SkipWithError(z->errtxt);
        benchmark::DoNotOptimize(z->vector);
        benchmark::DoNotOptimize(z->encoded_data);
        ZBarcode_Delete(z);
    }
    state.SetItemsProcessed(state.iterations());
}

// Collects the symbols per second of every run to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end() && r.run_type == Run::RT_Iteration)
                rates[r.benchmark_name()] = it->second.value;
        }
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char **argv)
{
    const QString t60 = Text60();
    const QString t500 = Text500();
    benchmark::RegisterBenchmark("ours-encode-only/text60", OursEncode, t60);
    benchmark::RegisterBenchmark("ours/text60", Ours, t60);
    benchmark::RegisterBenchmark("zint/text60", Zint, t60, true);
    benchmark::RegisterBenchmark("zint-encode-only/text60", Zint, t60, false);
    benchmark::RegisterBenchmark("ours-encode-only/text500", OursEncode, t500);
    benchmark::RegisterBenchmark("ours/text500", Ours, t500);
    benchmark::RegisterBenchmark("zint/text500", Zint, t500, true);
    benchmark::RegisterBenchmark("zint-encode-only/text500", Zint, t500, false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *input : {"text60", "text500"}) {
        const double ours = reporter.rates[std::string("ours/") + input];
        const double zint = reporter.rates[std::string("zint/") + input];
        const double encodeOnly = reporter.rates[std::string("zint-encode-only/") + input];
        const double oursEncode = reporter.rates[std::string("ours-encode-only/") + input];
        if (oursEncode > 0 && encodeOnly > 0)
            std::printf(
                "PDF417 %s, encode only: ours %.0f symbols/s, libzint %.0f symbols/s; ratio ours/libzint %.2f\n", input,
                oursEncode, encodeOnly, oursEncode / encodeOnly);
        if (ours > 0 && zint > 0)
            std::printf("PDF417 %s, whole symbol: ours %.0f symbols/s, libzint with vector %.0f symbols/s; "
                        "ratio ours/libzint %.2f\n",
                        input, ours, zint, ours / zint);
    }
    benchmark::Shutdown();
    return 0;
}
