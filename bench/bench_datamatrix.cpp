// Data Matrix symbols per second: our symbology against libzint on the same
// texts in the same run. Each of our builds goes through EmfMake with the
// symbol cache emptied first, so every iteration encodes, corrects and draws
// the whole symbol. libzint is measured encoding alone and encoding plus its
// vector output (the counterpart of our module rectangles), in FAST_MODE (its
// encodation of the same class as ours, not its optimal search), into one
// zint_symbol reused for every symbol. Each case runs as five interleaved
// pairs (ours, then libzint); the ratio, ours / libzint in symbols per CPU
// second (above 1: we are faster), is the median of the pairs' ratios with
// their range.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

QByteArray Text30()
{
    return QByteArray("Order 4711-0815, lot A23/17 ok"); // 30 characters
}

QByteArray TextOf(int length)
{
    const QByteArray base("Shipment 00012345 to Rue de la Paix 12, 75002 Paris; 3 parcels, 12.5 kg; ");
    QByteArray t;
    while (t.size() < length)
        t += base;
    t.truncate(length);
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

} // namespace

int main(int argc, char **argv)
{
    std::vector<benchratio::Row> rows;
    for (const auto &[name, text] : {std::pair<std::string, QByteArray>{"30", Text30()}, {"300", TextOf(300)},
                                     {"600", TextOf(600)}}) {
        for (const bool vector : {false, true})
            rows.push_back({"Data Matrix " + name + (vector ? ", libzint vector" : ", libzint encode"),
                            [text = text](benchmark::State &s) { Ours(s, text); },
                            [text = text, vector](benchmark::State &s) { Zint(s, text, vector); }});
    }
    return benchratio::RunPairs(argc, argv, rows,
                                "Our whole symbol (EmfMake, cache emptied) against libzint FAST_MODE, encode alone "
                                "and encode + vector (reused symbol)");
}
