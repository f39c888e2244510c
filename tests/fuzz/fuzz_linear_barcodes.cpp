// Barcode text from outside (data sources, label files, hosts) through the
// EAN, UPC and Code 128 symbologies: any text gives a symbol or a recorded
// error, never a crash. The first byte picks the symbology and options.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "engine/barcode/cBarcodeEAN13.h"
#include "engine/barcode/cBarcodeEAN8.h"
#include "engine/barcode/cBarcodeUPCA.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <memory>

using namespace kvLabelPrinter5;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    if (size < 1)
        return 0;
    const uint8_t sel = data[0];
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    std::unique_ptr<LinearBarcode> b;
    switch (sel % 4) {
    case 0: b = std::make_unique<cBarcodeEAN13>(); break;
    case 1: b = std::make_unique<cBarcodeEAN8>(); break;
    case 2: {
        auto u = std::make_unique<cBarcodeUPCA>();
        u->SetUseUPCEIfPossible(sel & 0x10);
        u->SetNumberStyle((sel >> 5) % 3);
        b = std::move(u);
        break;
    }
    default: {
        auto c = std::make_unique<cBarcodeEAN128>();
        c->SetIsCode128(sel & 0x10);
        c->SetCode128Encoding((sel >> 5) % 4);
        b = std::move(c);
        break;
    }
    }
    b->SetFontName(QStringLiteral("Arial"));
    b->SetHumanReadable((sel >> 2) % 3);
    b->SetFontSize((sel & 0x80) ? 2.5f : 1.0f);
    BarcodeSymbolCache::Clear();
    auto sym = b->EmfMake(code);
    (void)sym;
    (void)b->AddCheckSum(code);
    return 0;
}
