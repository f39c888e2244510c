// Shared services of the barcode symbologies: the font of the human-readable
// text and its measurement, the symbol recorder every symbology draws into,
// the element steps of the linear symbologies and the digit checks.
//
// Units are 0.01 mm in the recorder's high-metric space (y up, top edge at 0,
// marks at y <= 0). Positions computed in floating point become whole units
// by rounding halves to the even neighbour (platform::RoundToInt).
#pragma once

#include "platform/OleColor.h"
#include "platform/SymbolRecord.h"

#include "platform/VbMath.h"

#include <QRgb>
#include <QString>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

class QFont;

namespace kvLabelPrinter5 {

// R(v): v rounded to whole 0.01 mm, halves to the even neighbour; the same
// as platform::RoundToInt, with the common in-range case done by the FPU's
// own rounding (to nearest, ties to even, the default mode): adding and
// taking away 1.5 x 2^52 leaves no fraction bits.
inline int32_t RoundUnits(double v)
{
    if (v > -2147483648.0 && v < 2147483647.0) {
        constexpr double kShift = 6755399441055744.0;
        return static_cast<int32_t>((v + kShift) - kShift);
    }
    return platform::RoundToInt(v);
}

// The font of a symbol's text: face, character cell height and average
// character width, all the recorder needs to draw it again anywhere.
struct BarcodeFont {
    QString face;
    int32_t height = 0; // 0.01 mm
    int32_t width = 0;  // average character width in 0.01 mm; 0 = the face's own
};

struct BarcodeTextExtent {
    int32_t cx = 0; // 0.01 mm
    int32_t cy = 0;
};

// The face's average character width per unit of height; 0 when the face
// cannot be measured. Kept per face (letter case ignored) for the process.
float GetFontWidthRatio(const QString &face);

// The barcode font of `height` 0.01 mm: width = ratio of the face x height,
// rounded (the face's default width when it cannot be measured; an empty
// face is the platform's default face). Nothing for a negative height.
std::optional<BarcodeFont> CreateBarcodeFont(int32_t height, const QString &face);

// The QFont that draws `font` at one pixel per 0.01 mm (the same font the
// symbol replay uses).
QFont ToQFont(const BarcodeFont &font);

// Width and height of the text in the font, in 0.01 mm. The text is taken in
// the ANSI code page first, as it will be drawn.
BarcodeTextExtent MeasureBarcodeText(const BarcodeFont &font, const QString &text);

// A recorder for a symbol of width x height (0.01 mm, rounded halves to
// even) whose description is the library title, NUL, `text`, NUL, NUL.
// Null when the size is not a usable frame (not finite, negative or beyond
// 100 m).
std::unique_ptr<platform::SymbolRecorder> CreateBarcodeEmfDC(double width, double height, const QString &text);
// True when CreateBarcodeEmfDC gives a recorder for that size.
bool IsUsableFrame(double width, double height);

// Plays `source` into the rectangle (left, top)-(right, bottom) of `target`
// (high-metric units; the frame of the source fills the rectangle), scaling
// bars and text, as playing one picture into another would.
void PlaySymbol(platform::SymbolRecorder &target, const platform::SymbolRecordList &source, int32_t left, int32_t top,
                int32_t right, int32_t bottom);

// The text as the ANSI code page carries it (characters it lacks become "?").
QString ToAnsiText(const QString &text);

// Records `text` in the rectangle (left, top)-(right, bottom) with the
// DrawText flags, in `font` and `color`. The text is taken in the ANSI code
// page; an empty text records nothing.
void DrawBarcodeText(platform::SymbolRecorder &emf, const BarcodeFont &font, QRgb color, int32_t left, int32_t top,
                     int32_t right, int32_t bottom, const QString &text, uint32_t flags);

// The bar colour of an OLE colour: system colours resolved now; what cannot
// be translated is black.
QRgb BarcodeColorToRgb(platform::OleColor color);

// ---- Digit services -----------------------------------------------------

// True when every character is "0".."9"; true for an empty text.
bool IsAllDigits(const QString &text);

// Empty unless every character is a digit. exact: the text when it has n
// characters, else empty. Not exact: the first n characters when there are
// at least n, else empty (so n <= 0 gives empty).
QString TakeLeadingDigits(const QString &text, int32_t n, bool exact);

// The GS1 modulo-10 check digit of a digit text as one character ("0" for
// an empty text). A non-digit raises the type-mismatch error 13.
QString Mod10CheckDigit(const QString &digits);

// The text followed by its Mod10CheckDigit.
QString AppendMod10CheckDigit(const QString &digits);

// ---- Element steps of the linear symbologies -----------------------------

// What the element steps read of the symbology drawing with them.
struct LinearDrawState {
    platform::SymbolRecorder *emf = nullptr;
    QRgb barColor = 0xFF000000;
    int32_t humanReadable = 0; // LabelPrinterBarcodeTextPosition
    double symbolHeight = 0;   // picture height, 0.01 mm
    int32_t textHeight = 0;    // height of the text line, 0.01 mm
    double moduleScale = 1;    // widening factor, 1 = none
};

// A bar or space of n narrow units (one unit = 33): x advances by
// R(moduleScale x R(n x 33)); a bar is filled from the old to the new x,
// from the top to the picture's bottom with the text hidden, from the top
// to -2285 with the text below, from -textHeight to the bottom with the text
// above.
void DrawBarOrSpace(const LinearDrawState &state, int32_t &x, double n, bool bar);

// A POSTNET/PLANET bar: 0.51 mm wide, full (from the top) or half (from
// -127) down to -317; x advances by 1.02 mm.
void DrawPostnetBar(const LinearDrawState &state, int32_t &x, bool tall);

} // namespace kvLabelPrinter5
