// Barcode text from outside (data sources, label files, hosts) through the
// 2 of 5, Code 39, Code 93, Codabar, Code 11, POSTNET and PLANET
// symbologies: any text gives a symbol or a recorded error, never a crash.
// The first byte picks the symbology, the second the options.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/cBarCodeITF14.h"
#include "engine/barcode/cBarcodeCodabar.h"
#include "engine/barcode/cBarcodeCode11.h"
#include "engine/barcode/cBarcodeCode39Ex.h"
#include "engine/barcode/cBarcodeCode93Ex.h"
#include "engine/barcode/cBarcodeIndustrial2Of5.h"
#include "engine/barcode/cBarcodeInterleaved2of5.h"
#include "engine/barcode/cBarcodePlanet.h"
#include "engine/barcode/cBarcodePostnet.h"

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
    if (size < 2)
        return 0;
    const uint8_t sel = data[0];
    const uint8_t opt = data[1];
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), static_cast<int>(size - 2));
    std::unique_ptr<LinearBarcode> b;
    switch (sel % 11) {
    case 0: b = std::make_unique<cBarcodeInterleaved2of5>(); break;
    case 1: b = std::make_unique<cBarCodeITF14>(); break;
    case 2: b = std::make_unique<cBarcodeIndustrial2Of5>(); break;
    case 3: b = std::make_unique<cBarcodeCode39>(); break;
    case 4: b = std::make_unique<cBarcodeCode39Ex>(); break;
    case 5: b = std::make_unique<cBarcodeCode93>(); break;
    case 6: b = std::make_unique<cBarcodeCode93Ex>(); break;
    case 7: b = std::make_unique<cBarcodeCodabar>(); break;
    case 8: b = std::make_unique<cBarcodeCode11>(); break;
    case 9: b = std::make_unique<cBarcodePostnet>(); break;
    default: b = std::make_unique<cBarcodePlanet>(); break;
    }
    b->SetFrame(opt % 3);
    b->SetOptionalCheckSum((opt >> 2) % 3);
    b->SetCode11CheckDigits((opt >> 4) % 4);
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor((sel & 0x80) ? 0x8000000Du : 0x00336699u);
    b->SetHumanReadable((opt >> 6) % 3);
    b->SetFontSize((sel & 0x40) ? 3.5f : 1.0f);
    BarcodeSymbolCache::Clear();
    auto sym = b->EmfMake(code);
    (void)sym;
    (void)b->AddCheckSum(code);
    return 0;
}
