// Linear symbols per second: ours (encode and build the record list, no
// cache) against libzint (encode and build its vector output into one
// zint_symbol reused for every symbol) on the same inputs in the same run,
// each case as five interleaved pairs (ours, then libzint). Prints both
// rates and ours/libzint, the median of the pairs' ratios with their range.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "engine/barcode/cBarcodeEAN13.h"

#include "bench/BenchRatio.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

const std::vector<std::string> &Ean13Codes()
{
    static const std::vector<std::string> codes = {"590123412345", "400638133393", "978020137962", "012345678901",
                                                   "871234567890", "761234567890", "301234567890", "500000000001"};
    return codes;
}

const std::vector<std::string> &Code128Codes()
{
    static const std::vector<std::string> codes = {
        "1234567890",         "A1234", "Hello World!", "xy12345", "1234a5678", "LOT-2026/12-0042", "0112345678901231",
        "ship to: 42 Main St"};
    return codes;
}

template <class T> void Ours(benchmark::State &state, const std::vector<std::string> &codes, bool plain)
{
    std::vector<QString> texts;
    for (const auto &c : codes)
        texts.push_back(QString::fromStdString(c));
    size_t i = 0;
    for (auto _ : state) {
        // A fresh object per symbol, with the options a barcode element sets.
        T b;
        b.SetIsCode128(plain);
        b.SetFontName(QStringLiteral("Arial"));
        b.SetForeColor(0);
        b.SetHumanReadable(kvBT_Bottom);
        b.SetFontSize(1.0f);
        auto sym = b.BuildSymbol(texts[i++ % texts.size()]);
        benchmark::DoNotOptimize(sym);
    }
    state.SetItemsProcessed(state.iterations());
}

void Zint(benchmark::State &state, const std::vector<std::string> &codes, int symbology)
{
    // One zint_symbol for all symbols, cleared between them (as bench_qrcode).
    size_t i = 0;
    zint_symbol *s = ZBarcode_Create();
    for (auto _ : state) {
        ZBarcode_Clear(s);
        s->symbology = symbology;
        const std::string &c = codes[i++ % codes.size()];
        const int rc = ZBarcode_Encode_and_Buffer_Vector(s, reinterpret_cast<const unsigned char *>(c.data()),
                                                         static_cast<int>(c.size()), 0);
        if (rc >= ZINT_ERROR)
            state.SkipWithError("zint failed");
        benchmark::DoNotOptimize(s->vector);
    }
    ZBarcode_Delete(s);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<benchratio::Row> rows = {
        {"EAN-13", [](benchmark::State &s) { Ours<cBarcodeEAN13>(s, Ean13Codes(), false); },
         [](benchmark::State &s) { Zint(s, Ean13Codes(), BARCODE_EANX); }},
        {"Code 128", [](benchmark::State &s) { Ours<cBarcodeEAN128>(s, Code128Codes(), true); },
         [](benchmark::State &s) { Zint(s, Code128Codes(), BARCODE_CODE128); }},
    };
    return benchratio::RunPairs(argc, argv, rows,
                                "Whole symbol: our BuildSymbol against libzint encode + vector (reused symbol)");
}
