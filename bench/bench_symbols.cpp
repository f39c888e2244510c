// Symbols per second for the common symbologies in one table: ours against
// libzint on the same inputs in the same run.
//
// Ours: a fresh symbology object per symbol, as the barcode element makes
// one, and EmfMake with the symbol cache emptied first, so every iteration
// encodes the text and records the symbol's drawing list.
// libzint: ZBarcode_Create, ZBarcode_Encode, ZBarcode_Buffer_Vector (its
// drawing list, the counterpart of ours) and ZBarcode_Delete.
//
// The inputs are those of the per-symbology benchmarks. The ratio is
// ours / libzint in symbols per second: above 1 means we are faster.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "engine/barcode/cBarcodeEAN13.h"
#include "engine/pdf417_datamatrix/PDF417Symbol.h"
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"
#include "engine/pdf417_datamatrix/cBarcodePDF417.h"
#include "engine/qrcode/cBarcodeQRCode.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

constexpr int kPdfLevel = 4;

QString Repeat(const QString &base, int length)
{
    QString t;
    while (t.size() < length)
        t += base;
    return t.left(length);
}

// One row of the table: the inputs, how we make a configured object, and how
// libzint is set up for the same symbol.
struct Case {
    std::string name;
    std::vector<QString> inputs;
    std::function<std::unique_ptr<IBarcode>()> make;
    std::function<void(zint_symbol *, const QString &)> setupZint;
    std::vector<QByteArray> zintInputs; // filled from `inputs` by setupInputs
};

std::unique_ptr<IBarcode> MakeLinear(std::unique_ptr<LinearBarcode> b, bool plainCode128)
{
    // The options a barcode element sets on a linear symbol with text below.
    b->SetIsCode128(plainCode128);
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor(0);
    b->SetHumanReadable(kvBT_Bottom);
    b->SetFontSize(1.0f);
    return b;
}

std::vector<Case> &Cases()
{
    static std::vector<Case> cases = [] {
        std::vector<Case> c;
        c.push_back({"EAN-13",
                     {"590123412345", "400638133393", "978020137962", "012345678901", "871234567890", "761234567890",
                      "301234567890", "500000000001"},
                     [] { return MakeLinear(std::make_unique<cBarcodeEAN13>(), false); },
                     [](zint_symbol *z, const QString &) { z->symbology = BARCODE_EANX; },
                     {}});
        c.push_back({"Code 128",
                     {"1234567890", "A1234", "Hello World!", "xy12345", "1234a5678", "LOT-2026/12-0042",
                      "0112345678901231", "ship to: 42 Main St"},
                     [] { return MakeLinear(std::make_unique<cBarcodeEAN128>(), true); },
                     [](zint_symbol *z, const QString &) { z->symbology = BARCODE_CODE128; },
                     {}});
        for (const auto &[label, text, level] :
             {std::tuple{"QR 40 chars M", QStringLiteral("https://www.example.com/items?id=0012345"), int32_t(kvQRL_M)},
              std::tuple{"QR 500 chars Q",
                         Repeat(QStringLiteral("Lot 4711, best before 2027-03-01; store dry and cool. "), 500),
                         int32_t(kvQRL_Q)}}) {
            const int32_t lvl = level;
            c.push_back({label,
                         {text},
                         [lvl] {
                             auto q = std::make_unique<cBarcodeQRCode>();
                             q->SetQRCodeErrorCorrectionLevel(lvl);
                             q->SetQRCodeStringEncoding(kvQRStr_UTF8);
                             return std::unique_ptr<IBarcode>(std::move(q));
                         },
                         [lvl](zint_symbol *z, const QString &) {
                             z->symbology = BARCODE_QRCODE;
                             z->option_1 = lvl + 1;
                             z->input_mode = UNICODE_MODE;
                         },
                         {}});
        }
        for (const auto &[label, text] :
             {std::pair{"Data Matrix 30", QStringLiteral("Order 4711-0815, lot A23/17 ok")},
              std::pair{"Data Matrix 300",
                        Repeat(QStringLiteral("Shipment 00012345 to Rue de la Paix 12, 75002 Paris; 3 parcels, "
                                              "12.5 kg; "),
                               300)}}) {
            c.push_back({label,
                         {text},
                         [] { return std::unique_ptr<IBarcode>(std::make_unique<cBarcodeDataMatrix>()); },
                         [](zint_symbol *z, const QString &) {
                             z->symbology = BARCODE_DATAMATRIX;
                             z->input_mode = DATA_MODE;
                         },
                         {}});
        }
        const QString lorem = QStringLiteral(
            "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore "
            "et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut "
            "aliquip ex ea commodo consequat. ");
        for (const auto &[label, text] :
             {std::pair{"PDF417 60",
                        QStringLiteral("Order 2026-417, Pallet 12 of 40: Widgets, blue (Lot A7-Q3)..").left(60)},
              std::pair{"PDF417 500", Repeat(lorem, 500)}}) {
            c.push_back({label,
                         {text},
                         [] {
                             auto p = std::make_unique<cBarcodePDF417>();
                             p->SetPDF417ErrorCorrectionLevel(kPdfLevel);
                             return std::unique_ptr<IBarcode>(std::move(p));
                         },
                         [](zint_symbol *z, const QString &t) {
                             // The same level and column count as ours.
                             const auto layout = pdf417::BuildSymbol(t, kvPDFE_Mixed, kPdfLevel);
                             z->symbology = BARCODE_PDF417;
                             z->option_1 = kPdfLevel;
                             z->option_2 = layout ? layout->columns : 0;
                         },
                         {}});
        }
        // libzint reads bytes: UTF-8 where it is told so (QR), Latin-1 otherwise.
        for (auto &k : c)
            for (const auto &t : k.inputs)
                k.zintInputs.push_back(k.name.rfind("QR", 0) == 0 ? t.toUtf8() : t.toLatin1());
        return c;
    }();
    return cases;
}

void Ours(benchmark::State &state, const Case *c)
{
    size_t i = 0;
    for (auto _ : state) {
        BarcodeSymbolCache::Clear();
        std::unique_ptr<IBarcode> b = c->make();
        auto symbol = b->EmfMake(c->inputs[i++ % c->inputs.size()]);
        if (!symbol) {
            state.SkipWithError("no symbol");
            break;
        }
        benchmark::DoNotOptimize(symbol);
    }
    state.SetItemsProcessed(state.iterations());
}

void Zint(benchmark::State &state, const Case *c)
{
    // The per-input setup (e.g. PDF417's column count) is done outside the
    // timed loop; only a copy of the settings is applied per symbol.
    struct Settings {
        int symbology, option1, option2, inputMode;
    };
    std::vector<Settings> templates;
    for (const auto &t : c->inputs) {
        zint_symbol *z = ZBarcode_Create();
        c->setupZint(z, t);
        templates.push_back({z->symbology, z->option_1, z->option_2, z->input_mode});
        ZBarcode_Delete(z);
    }
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ % c->inputs.size();
        zint_symbol *z = ZBarcode_Create();
        z->symbology = templates[k].symbology;
        z->option_1 = templates[k].option1;
        z->option_2 = templates[k].option2;
        z->input_mode = templates[k].inputMode;
        const QByteArray &data = c->zintInputs[k];
        int rc = ZBarcode_Encode(z, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
        if (rc < ZINT_ERROR)
            rc = ZBarcode_Buffer_Vector(z, 0);
        if (rc >= ZINT_ERROR) {
            state.SkipWithError(z->errtxt);
            ZBarcode_Delete(z);
            break;
        }
        benchmark::DoNotOptimize(z->vector);
        ZBarcode_Delete(z);
    }
    state.SetItemsProcessed(state.iterations());
}

// Keeps the median symbols per second of every run for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Aggregate || r.aggregate_name != "median")
                continue;
            const auto it = r.counters.find("items_per_second");
            if (it != r.counters.end())
                rates[r.run_name.function_name] = it->second.value;
        }
    }
    std::map<std::string, double> rates; // "ours/<case>" or "libzint/<case>" -> symbols per second
};

} // namespace

int main(int argc, char **argv)
{
    // Human-readable text is measured with the platform's fonts, which need the GUI side.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const Case &c : Cases()) {
        benchmark::RegisterBenchmark(("ours/" + c.name).c_str(), Ours, &c)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("libzint/" + c.name).c_str(), Zint, &c)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-18s %14s %14s %8s\n", "symbology", "ours sym/s", "libzint sym/s", "ratio");
    for (const Case &c : Cases()) {
        const double ours = reporter.rates["ours/" + c.name];
        const double zint = reporter.rates["libzint/" + c.name];
        if (ours <= 0 || zint <= 0)
            continue;
        std::printf("%-18s %14.0f %14.0f %8.2f\n", c.name.c_str(), ours, zint, ours / zint);
    }
    std::printf("(median of 5 runs; ratio = ours / libzint, above 1 means ours is faster; %u cores)\n",
                std::thread::hardware_concurrency());
    return 0;
}
