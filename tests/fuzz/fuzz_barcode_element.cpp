// Code texts from outside (hosts, data sources, label files) through the
// barcode element: the first byte picks the barcode type, the second a few
// options, the rest is the text (UTF-8). Checking, setting and drawing a
// code agree, a refused code changes nothing but the error, and nothing
// raises for bad content.
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeSymbolCache.h"
#include "platform/ComError.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cmath>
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
    if (size < 2)
        return 0;
    const int32_t type = static_cast<int32_t>(data[0] % 23) - 1; // -1..21
    const uint8_t options = data[1];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
    if (options & 0x80)
        BarcodeSymbolCache::Clear();

    auto bc = Barcode::Create();
    bc->SetHumanReadable(options % 3);
    bc->SetCode128Encoding((options >> 2) % 4);
    bc->SetAutosize((options >> 4) % 4);
    bc->SetDataMatrixEncoding((options >> 2) % 7);
    bc->SetPDF417EncodingMode((options >> 4) % 3);

    int32_t err = 0;
    QString desc;
    const bool tested = bc->TestCode(type, text, err, desc);
    if (!tested && (err == 0 || err != bc->LastErr() || !desc.endsWith(QLatin1Char('.'))))
        std::abort();
    const bool set = bc->SetCode(type, text);
    if (set != tested)
        std::abort();
    if (set && (bc->code() != text || bc->CodeType() != type || bc->LastErr() != 0))
        std::abort();
    if (!set && (bc->RtfExs()->Count() != 0 || bc->CodeType() != kvEAN13 || bc->LastErr() == 0))
        std::abort();
    if (set) {
        const platform::SymbolPtr symbol = bc->GetRenderEmf(text, 1);
        if (!symbol || std::lround(bc->DefaultWidth() * 100.0) != symbol->FrameWidth())
            std::abort();
    }
    (void)bc->AddCheckSum(type, text, options % 3);
    try {
        bc->LetCode(text);
    } catch (const platform::ComError &e) {
        if (e.Number() != 380)
            std::abort();
    }
    return 0;
}
