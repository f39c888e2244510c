// Symbols per second for the common symbologies against libzint, on the same
// inputs in the same run, in two tables.
//
// Encode (the headline): the text turned into what is drawn, nothing drawn.
//   libzint: ZBarcode_Encode (its module rows and text line) into one
//   zint_symbol reused for every symbol (ZBarcode_Clear between them), without
//   its vector step.
//   Ours: a fresh object per symbol and its encoder: the element widths of
//   EAN-13 and Code 128, the module matrix of QR Code and PDF417. Data Matrix
//   has no encoder apart from its drawing, so its row is the whole symbol
//   (encode and drawing list): more work on our side than on libzint's.
// Symbol: the symbol a label draws from.
//   libzint: ZBarcode_Encode and ZBarcode_Buffer_Vector (its drawing list)
//   into the reused zint_symbol.
//   Ours: a fresh object per symbol and EmfMake with the symbol cache emptied
//   first (encode and symbol record list, the text line laid out with the
//   platform's fonts for the linear codes).
//
// Like for like: our Data Matrix encodation decides each step from what lies
// ahead (no search over every way of writing the text), so libzint runs its
// Data Matrix in FAST_MODE, its own encodation of that class, not its
// optimal search. QR rows give both programs' versions beside the times.
//
// Every case cycles through eight different texts of one length, so that no
// cache on either side returns a symbol it made before. Each row runs as
// interleaved pairs (ours, then libzint, five times); rates are symbols per
// CPU second (Google Benchmark's default). The ratio is ours / libzint (above
// 1: we are faster), the median of the pairs' ratios with their range.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "engine/barcode/cBarcodeEAN13.h"
#include "engine/pdf417_datamatrix/PDF417Symbol.h"
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"
#include "engine/pdf417_datamatrix/cBarcodePDF417.h"
#include "engine/qrcode/QRSymbolBuilder.h"
#include "engine/qrcode/QRTables.h"
#include "engine/qrcode/cBarcodeQRCode.h"

#include "BenchPairs.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstdlib>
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
constexpr int kVariants = 8;
constexpr int kPairs = 5;

QString Repeat(const QString &base, int length)
{
    QString t;
    while (t.size() < length)
        t += base;
    return t.left(length);
}

// Eight texts of the same length and character mix: the last four
// characters become a serial number.
std::vector<QString> Variants(const QString &base)
{
    std::vector<QString> out;
    for (int i = 0; i < kVariants; ++i)
        out.push_back(base.left(base.size() - 4) + QString::number(1000 + 1117 * i).right(4));
    return out;
}

// One row of the tables: the inputs, our encoder, how we make a configured
// object for the whole symbol, and how libzint is set up for the same symbol.
struct Case {
    std::string name;
    std::vector<QString> inputs;
    std::function<bool(const QString &)> encode; // false: refused
    std::function<std::unique_ptr<IBarcode>()> make;
    std::function<void(zint_symbol *, const QString &)> setupZint;
    std::vector<QByteArray> zintInputs; // filled from `inputs`
};

template <class T> std::unique_ptr<T> MakeLinear(bool plainCode128)
{
    // The options a barcode element sets on a linear symbol with text below.
    auto b = std::make_unique<T>();
    b->SetIsCode128(plainCode128);
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor(0);
    b->SetHumanReadable(kvBT_Bottom);
    b->SetFontSize(1.0f);
    return b;
}

bool WholeSymbol(const std::function<std::unique_ptr<IBarcode>()> &make, const QString &text)
{
    BarcodeSymbolCache::Clear();
    auto symbol = make()->EmfMake(text);
    benchmark::DoNotOptimize(symbol);
    return symbol != nullptr;
}

const QString kShipment = QStringLiteral("Shipment 00012345 to Rue de la Paix 12, 75002 Paris; 3 parcels, 12.5 kg; ");

std::vector<Case> &Cases()
{
    static std::vector<Case> cases = [] {
        std::vector<Case> c;
        c.push_back({"EAN-13",
                     {"590123412345", "400638133393", "978020137962", "012345678901", "871234567890", "761234567890",
                      "301234567890", "500000000001"},
                     [](const QString &t) {
                         const auto enc = MakeLinear<cBarcodeEAN13>(false)->Encode(t);
                         benchmark::DoNotOptimize(enc.widths);
                         return enc.accepted;
                     },
                     [] { return std::unique_ptr<IBarcode>(MakeLinear<cBarcodeEAN13>(false)); },
                     [](zint_symbol *z, const QString &) { z->symbology = BARCODE_EANX; },
                     {}});
        c.push_back({"Code 128",
                     {"1234567890", "A1234", "Hello World!", "xy12345", "1234a5678", "LOT-2026/12-0042",
                      "0112345678901231", "ship to: 42 Main St"},
                     [](const QString &t) {
                         const auto widths = MakeLinear<cBarcodeEAN128>(true)->ElementWidths(t);
                         benchmark::DoNotOptimize(widths.data());
                         return !widths.empty();
                     },
                     [] { return std::unique_ptr<IBarcode>(MakeLinear<cBarcodeEAN128>(true)); },
                     [](zint_symbol *z, const QString &) { z->symbology = BARCODE_CODE128; },
                     {}});
        for (const auto &[label, text, level] :
             {std::tuple{"QR 40 chars M", QStringLiteral("https://www.example.com/items?id=0012345"), int32_t(kvQRL_M)},
              std::tuple{"QR 500 chars Q",
                         Repeat(QStringLiteral("Lot 4711, best before 2027-03-01; store dry and cool. "), 500),
                         int32_t(kvQRL_Q)}}) {
            const int32_t lvl = level;
            c.push_back({label,
                         Variants(text),
                         [lvl](const QString &t) {
                             QROptions o;
                             o.level = lvl;
                             o.stringEncoding = kvQRStr_UTF8;
                             QRSymbolBuilder builder(o);
                             try {
                                 builder.Build(t);
                             } catch (...) {
                                 return false;
                             }
                             benchmark::DoNotOptimize(builder.Cell(0, 0));
                             return true;
                         },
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
              std::pair{"Data Matrix 300", Repeat(kShipment, 300)}, std::pair{"Data Matrix 600", Repeat(kShipment, 600)}}) {
            auto make = [] { return std::unique_ptr<IBarcode>(std::make_unique<cBarcodeDataMatrix>()); };
            c.push_back({label,
                         Variants(text),
                         [make](const QString &t) { return WholeSymbol(make, t); },
                         make,
                         [](zint_symbol *z, const QString &) {
                             z->symbology = BARCODE_DATAMATRIX;
                             z->input_mode = DATA_MODE | FAST_MODE;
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
                         Variants(text),
                         [](const QString &t) {
                             const auto symbol = pdf417::BuildSymbol(t, kvPDFE_Mixed, kPdfLevel);
                             benchmark::DoNotOptimize(symbol);
                             return symbol.has_value();
                         },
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

void OursEncode(benchmark::State &state, const Case *c)
{
    size_t i = 0;
    for (auto _ : state) {
        if (!c->encode(c->inputs[i++ % c->inputs.size()])) {
            state.SkipWithError("refused");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void OursSymbol(benchmark::State &state, const Case *c)
{
    size_t i = 0;
    for (auto _ : state) {
        if (!WholeSymbol(c->make, c->inputs[i++ % c->inputs.size()])) {
            state.SkipWithError("no symbol");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// The settings of one symbol, made outside the timed loop (e.g. PDF417's
// column count); only they are applied per symbol.
struct ZintSettings {
    int symbology, option1, option2, inputMode;
};

void Apply(zint_symbol *z, const ZintSettings &s)
{
    z->symbology = s.symbology;
    z->option_1 = s.option1;
    z->option_2 = s.option2;
    z->input_mode = s.inputMode;
}

std::vector<ZintSettings> ZintTemplates(const Case *c)
{
    std::vector<ZintSettings> templates;
    for (const auto &t : c->inputs) {
        zint_symbol *z = ZBarcode_Create();
        c->setupZint(z, t);
        templates.push_back({z->symbology, z->option_1, z->option_2, z->input_mode});
        ZBarcode_Delete(z);
    }
    return templates;
}

// One zint_symbol for all symbols, cleared between them, the way a program
// that makes many symbols uses libzint.
void Zint(benchmark::State &state, const Case *c, bool vector)
{
    const std::vector<ZintSettings> templates = ZintTemplates(c);
    zint_symbol *z = ZBarcode_Create();
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ % c->inputs.size();
        ZBarcode_Clear(z);
        Apply(z, templates[k]);
        const QByteArray &data = c->zintInputs[k];
        int rc = ZBarcode_Encode(z, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
        if (vector && rc < ZINT_ERROR)
            rc = ZBarcode_Buffer_Vector(z, 0);
        if (rc >= ZINT_ERROR) {
            state.SkipWithError(z->errtxt);
            break;
        }
        benchmark::DoNotOptimize(z->encoded_data);
        benchmark::DoNotOptimize(z->vector);
    }
    ZBarcode_Delete(z);
    state.SetItemsProcessed(state.iterations());
}

// The QR versions both programs choose for a case's first text ("" for the
// other symbologies).
std::string QrVersions(const Case &c)
{
    if (c.name.rfind("QR", 0) != 0)
        return {};
    const ZintSettings settings = ZintTemplates(&c).front();
    QROptions o;
    o.level = settings.option1 - 1;
    o.stringEncoding = kvQRStr_UTF8;
    QRSymbolBuilder builder(o);
    int ours = 0, bits = 0, capacity = 0;
    try {
        builder.Build(c.inputs.front());
        ours = (builder.Side() - 17) / 4;
        bits = builder.BitCount();
        capacity = builder.Symbol().DataBits;
    } catch (...) {
    }
    zint_symbol *z = ZBarcode_Create();
    Apply(z, settings);
    const QByteArray &data = c.zintInputs.front();
    const int rc = ZBarcode_Encode(z, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    const int zint = rc < ZINT_ERROR ? (z->width - 17) / 4 : 0;
    ZBarcode_Delete(z);
    return "version ours " + std::to_string(ours) + " (" + std::to_string(bits) + " of " + std::to_string(capacity) +
           " data bits), libzint " + std::to_string(zint);
}

// Keeps the symbols per second of every run for the tables, by name
// "<table>/<side>/<case>/<pair>".
class TableReporter : public benchmark::ConsoleReporter {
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

std::string RunName(const std::string &table, const char *side, const Case &c, int pair)
{
    return table + "/" + side + "/" + c.name + "/" + std::to_string(pair);
}

void PrintTable(TableReporter &reporter, const std::string &table, const char *title)
{
    std::printf("\n%s\n%-18s %14s %14s  %-32s %s\n", title, "symbology", "ours sym/s", "libzint sym/s",
                "ratio: median of pairs (range)", "");
    for (const Case &c : Cases()) {
        std::vector<std::pair<double, double>> pairs;
        for (int p = 1; p <= kPairs; ++p)
            pairs.emplace_back(reporter.rates[RunName(table, "ours", c, p)],
                               reporter.rates[RunName(table, "libzint", c, p)]);
        const benchpairs::PairFigures f = benchpairs::FiguresOf(pairs);
        if (f.ratio.count == 0) {
            std::printf("%-18s %14s %14s  %-32s\n", c.name.c_str(), "-", "-", "-");
            continue;
        }
        std::printf("%-18s %14.0f %14.0f  %-32s %s%s\n", c.name.c_str(), f.ours.median, f.other.median,
                    benchpairs::Describe(f.ratio).c_str(), QrVersions(c).c_str(), f.ratio.median < 1 ? "  (slower)" : "");
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Human-readable text is measured with the platform's fonts, which need the GUI side.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InitQRCodeTables();
    benchmark::Initialize(&argc, argv);
    const std::string loadBefore = benchpairs::LoadAverage();
    // Registered in the order they run: per row, ours then libzint, kPairs times.
    for (const bool whole : {false, true}) {
        const std::string table = whole ? "symbol" : "encode";
        for (const Case &c : Cases()) {
            for (int p = 1; p <= kPairs; ++p) {
                benchmark::RegisterBenchmark(RunName(table, "ours", c, p).c_str(), whole ? OursSymbol : OursEncode,
                                             &c);
                benchmark::RegisterBenchmark(RunName(table, "libzint", c, p).c_str(), Zint, &c, whole);
            }
        }
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintTable(reporter, "encode",
               "Encode: libzint ZBarcode_Encode against our encoder (Data Matrix: our whole symbol against libzint "
               "FAST_MODE)");
    PrintTable(reporter, "symbol", "Symbol: libzint encode + vector against our EmfMake (symbol cache emptied)");
    std::printf("(symbols per CPU second, medians of %d interleaved pairs; ratio = ours / libzint, above 1 means "
                "ours is faster; %u cores, load average %s at the start, %s at the end; libzint %d)\n",
                kPairs, std::thread::hardware_concurrency(), loadBefore.c_str(), benchpairs::LoadAverage().c_str(),
                ZBarcode_Version());
    return 0;
}
