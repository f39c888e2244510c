// GS1-128 text from outside (data sources, label files, hosts): any text
// gives a symbol or a recorded error, never a crash, and a refused code
// always says why. The first byte picks the options.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/cBarcodeGS1128.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    cBarcodeGS1128 b;
    b.SetFontName(QStringLiteral("Arial"));
    b.SetHumanReadable(sel % 3);
    b.SetGS1128CheckAISequence(sel & 0x04);
    b.SetFontSize(1.0f);
    const auto symbol = b.EmfMake(code);
    if (!symbol && b.LastErr() == 0)
        std::abort(); // a refused code must say why
    if (BarcodeSymbolCache::Count() >= BarcodeSymbolCache::kCapacity)
        BarcodeSymbolCache::Clear();
    return 0;
}
