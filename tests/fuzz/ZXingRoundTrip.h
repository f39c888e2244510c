// The read-back fuzz targets share this: arbitrary text goes into a barcode
// element of one symbology; whenever the element makes a symbol, the symbol
// is drawn into an image and read with zxing-cpp's library, and what the
// reader finds must be what the element was asked to encode.
//
// Input: byte 0 picks options (text position, size factor, symbology
// options), the rest is the text (UTF-8). A target names its barcode type,
// the reader's format and the expected text (empty optional: the input has
// no single expected reading, e.g. it is too short for the reader; the
// symbol is then only drawn).
//
// A mismatch or a symbol the reader cannot find aborts, which libFuzzer
// reports with the input.
#pragma once

#define ZX_USE_UTF8 1

#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeSymbolCache.h"
#include "platform/SymbolRecord.h"

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace kvfuzz {

using namespace kvLabelPrinter5;

struct RoundTripTarget {
    int32_t codeType = 0;
    ZXing::BarcodeFormats formats;
    // Longest text tried (characters); longer inputs are cut.
    int maxLength = 48;
    // Options of the symbology from the option byte (after the text position
    // and size, which the harness sets).
    std::function<void(Barcode &, uint8_t)> configure;
    // The text the reader must find for an accepted code.
    std::function<std::optional<std::string>(const Barcode &, const QString &, uint8_t)> expected;
    // Extra reader settings.
    std::function<void(ZXing::DecodeHints &)> hints;
    // Compare the reader's bytes (the content before any character set
    // conversion) instead of its text.
    bool compareBytes = false;
    // Only check that the reader finds the symbol (contents the reader
    // reports in its own form, e.g. GS1 element strings).
    bool readOnly = false;
    // Other readings that also match (e.g. the same bytes under another
    // character set guess of the reader).
    std::function<bool(const ZXing::Result &, const QString &text)> alsoMatches;
};

inline void EnsureApp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// Black on white, the narrowest mark `minPixels` wide, with a quiet border.
inline QImage Render(const platform::SymbolRecordList &symbol, int minPixels = 3, int quiet = 40)
{
    int32_t narrow = std::numeric_limits<int32_t>::max();
    for (const auto &r : symbol.Rects()) {
        narrow = std::min(narrow, std::abs(r.right - r.left));
        narrow = std::min(narrow, std::abs(r.top - r.bottom));
    }
    if (narrow <= 0 || narrow == std::numeric_limits<int32_t>::max())
        narrow = 33;
    const double scale = double(minPixels) / narrow;
    const int w = std::max(1, int(std::lround(symbol.FrameWidth() * scale)));
    const int h = std::max(1, int(std::lround(symbol.FrameHeight() * scale)));
    QImage img(w + 2 * quiet, h + 2 * quiet, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    QPainter p(&img);
    symbol.Replay(p, QRectF(quiet, quiet, w, h));
    p.end();
    return img;
}

inline std::optional<ZXing::Result> Read(const QImage &img, const RoundTripTarget &t)
{
    ZXing::DecodeHints hints;
    hints.setFormats(t.formats);
    hints.setTryHarder(true);
    hints.setTryRotate(false);
    if (t.hints)
        t.hints(hints);
    const ZXing::ImageView view(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                int(img.bytesPerLine()));
    ZXing::Result r = ZXing::ReadBarcode(view, hints);
    if (!r.isValid()) {
        // The image is a perfect symbol: where the reader's detector misses
        // it (it does for a few QR symbols whose data draws finder-like
        // patterns), the symbol is read as what it is.
        hints.setIsPure(true);
        r = ZXing::ReadBarcode(view, hints);
    }
    if (!r.isValid())
        return std::nullopt;
    return r;
}

// Printable ASCII as it is, every other byte as \xHH.
inline std::string Escaped(const std::string &bytes)
{
    std::string out;
    for (const unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

[[noreturn]] inline void Fail(const char *what, const QString &text, const std::string &expected,
                              const std::string &read)
{
    std::fprintf(stderr, "read-back %s\n  text     \"%s\"\n  expected \"%s\"\n  read     \"%s\"\n", what,
                 Escaped(text.toUtf8().toStdString()).c_str(), Escaped(expected).c_str(), Escaped(read).c_str());
    std::abort();
}

inline int RunRoundTrip(const RoundTripTarget &t, const uint8_t *data, size_t size)
{
    EnsureApp();
    if (size < 1)
        return 0;
    const uint8_t opt = data[0];
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    if (text.size() > t.maxLength)
        return 0;

    auto bc = Barcode::Create();
    bc->SetHumanReadable(opt % 3);
    bc->SetFontSize((opt & 0x80) ? 2.0f : 1.0f);
    if (t.configure)
        t.configure(*bc, opt);
    if (!bc->SetCode(t.codeType, text))
        return 0;
    BarcodeSymbolCache::Clear();
    const platform::SymbolPtr symbol = bc->GetRenderEmf(text, 0);
    if (!symbol || symbol->Rects().empty())
        Fail("gave no symbol for an accepted code", text, "", "");
    // (A symbol without data, e.g. of an empty text where the symbology
    // takes one, is not reported by the reader.)
    const std::optional<std::string> expected = t.expected(*bc, text, opt);
    if (!expected || (expected->empty() && !t.readOnly))
        return 0;
    QImage img = Render(*symbol);
    // KV_FUZZ_SAVE=file.png keeps the image, to read it with other tools.
    if (std::getenv("KV_FUZZ_SAVE"))
        img.save(QString::fromLocal8Bit(std::getenv("KV_FUZZ_SAVE")));
    std::optional<ZXing::Result> r = Read(img, t);
    if (!r) {
        // Module edges lie on whole 0.01 mm, so modules may differ by one
        // unit; at three pixels a module that can flip a pixel row. Finer.
        img = Render(*symbol, 8);
        r = Read(img, t);
    }
    if (!r) {
        Fail("found no symbol", text, *expected, "");
    }
    if (t.readOnly)
        return 0;
    const std::string read = t.compareBytes ? std::string(r->bytes().begin(), r->bytes().end()) : r->text();
    if (read != *expected && !(t.alsoMatches && t.alsoMatches(*r, text)))
        Fail("mismatch", text, *expected, read);
    return 0;
}

// ---- helpers for the expected text ------------------------------------

// The text as Latin-1 bytes in a std::string when every character is
// Latin-1; nothing otherwise.
inline std::optional<std::string> Latin1(const QString &text)
{
    std::string s;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return std::nullopt;
        s += static_cast<char>(c.unicode());
    }
    return s;
}

// The text as the reader reports Latin-1 content: UTF-8.
inline std::optional<std::string> Latin1AsUtf8(const QString &text)
{
    if (!Latin1(text))
        return std::nullopt;
    return text.toUtf8().toStdString();
}

inline bool AllAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace kvfuzz

// One target: `target` is an expression giving a RoundTripTarget.
#define KV_ROUND_TRIP_TARGET(target)                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                            \
    {                                                                                                                  \
        static const kvfuzz::RoundTripTarget t = (target);                                                             \
        return kvfuzz::RunRoundTrip(t, data, size);                                                                    \
    }
