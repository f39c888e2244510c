// Linear symbols per second, Code 39 and ITF-14: ours (encode and build the
// record list, no cache) against libzint (encode and build its vector output
// into one zint_symbol reused for every symbol) on the same inputs in the
// same run, each case as five interleaved pairs (ours, then libzint). Prints
// both rates and ours/libzint, the median of the pairs' ratios with their
// range.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarCodeITF14.h"
#include "engine/barcode/cBarcodeCode39.h"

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

const std::vector<std::string> &Code39Codes()
{
    static const std::vector<std::string> codes = {"CODE39", "ABC-1234",  "LOT 2026/12", "PART-00042",
                                                   "X1Y2Z3", "SERIAL 77", "A$B%C+D",     "0123456789"};
    return codes;
}

const std::vector<std::string> &Itf14Codes()
{
    static const std::vector<std::string> codes = {"1234567890123", "0001234560001", "1540014128876", "9876543210921",
                                                   "0061414199999", "1000000000001", "5012345678900", "3456789012345"};
    return codes;
}

template <class T> void Ours(benchmark::State &state, const std::vector<std::string> &codes)
{
    std::vector<QString> texts;
    for (const auto &c : codes)
        texts.push_back(QString::fromStdString(c));
    size_t i = 0;
    for (auto _ : state) {
        // A fresh object per symbol, with the options a barcode element sets.
        T b;
        b.SetOptionalCheckSum(kvOC_BarcodeAndText);
        b.SetFontName(QStringLiteral("Arial"));
        b.SetForeColor(0);
        b.SetHumanReadable(kvBT_Bottom);
        b.SetFontSize(1.0f);
        auto sym = b.BuildSymbol(texts[i++ % texts.size()]);
        benchmark::DoNotOptimize(sym);
    }
    state.SetItemsProcessed(state.iterations());
}

void Zint(benchmark::State &state, const std::vector<std::string> &codes, int symbology, int option2)
{
    // One zint_symbol for all symbols, cleared between them (as bench_qrcode).
    size_t i = 0;
    zint_symbol *s = ZBarcode_Create();
    for (auto _ : state) {
        ZBarcode_Clear(s);
        s->symbology = symbology;
        s->option_2 = option2;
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
    // Both with the check character (Code 39 modulo 43, ITF-14 check digit).
    const std::vector<benchratio::Row> rows = {
        {"Code 39", [](benchmark::State &s) { Ours<cBarcodeCode39>(s, Code39Codes()); },
         [](benchmark::State &s) { Zint(s, Code39Codes(), BARCODE_CODE39, 1); }},
        {"ITF-14", [](benchmark::State &s) { Ours<cBarCodeITF14>(s, Itf14Codes()); },
         [](benchmark::State &s) { Zint(s, Itf14Codes(), BARCODE_ITF14, 0); }},
    };
    return benchratio::RunPairs(argc, argv, rows,
                                "Whole symbol: our BuildSymbol against libzint encode + vector (reused symbol)");
}
