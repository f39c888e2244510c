// EAN/UPC number sets, parity patterns and the element drawing that EAN-13,
// EAN-8, UPC-A and UPC-E share (ISO/IEC 15420).
#pragma once

#include "engine/barcode/modBarcode.h"

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {

// Four module widths (space, bar, space, bar) of number set A; "" outside 0..9.
QString EanSetAPattern(int digit);
// Number set B (space first).
QString EanSetBPattern(int digit);
// Number set C: the widths of set A, drawn bar first.
QString EanSetCPattern(int digit);
// "A"/"B" for the six left-half digits of EAN-13 by its first digit.
QString Ean13FirstDigitParity(int digit);
const char *Ean13Parity(int digit); // the same, "" outside 0..9
// Parity of a two-digit add-on by its value (value modulo 4).
QString Ean2AddOnParity(int value);
// Parity of a five-digit add-on text ("" unless five digits).
QString Ean5AddOnParity(const QString &addOn);
// Parity of the six UPC-E digits (number system 0) by the check digit.
QString UpceParity(int checkDigit);

// The same patterns as plain character strings ("" outside 0..9), for the
// drawing: `set` is 'A', 'B' or 'C'.
const char *EanPattern(char set, int digit);

// A one-character text, shared (no allocation for ASCII characters).
QString CharText(QChar c);

// The parts of an EAN/UPC code: "main-addon", the main part validated by
// the symbology, the add-on kept when it is exactly 2 or 5 digits.
// The frame of an EAN/UPC symbol: with the widened layout (a font size above
// 1) the bars stretch to the width of the text line and the height becomes
// the text plus the bars; otherwise the standard width and height.
struct EanFrame {
    double scale = 1.0; // horizontal stretch of every bar and space
    double width = 0;   // 0.01 mm
    double height = 0;  // 0.01 mm
    int32_t textHeight = 0;
};
EanFrame EanFrameFor(bool widened, const BarcodeFont &font, const QString &line, int32_t barWidth, int32_t quietZones,
                     double standardHeight);

struct EanCodeParts {
    QString main;  // the first part
    QString addOn; // "", or 2 or 5 digits
};
EanCodeParts SplitEanCode(const QString &code);

// Draws the elements of an EAN/UPC symbol in one build's layout.
class EanPainter {
public:
    EanPainter(platform::SymbolRecorder &emf, QRgb color, int32_t humanReadable, bool widened, double scale,
               int32_t height, int32_t textHeight)
        : emf_(emf), color_(color), hr_(humanReadable), widened_(widened), s_(scale), h_(height), th_(textHeight)
    {
    }

    static constexpr int32_t kDataBar = 2285;
    int32_t GuardBar() const { return widened_ ? 2285 : 2450; }
    double Scale() const { return s_; }
    // R(s x units) in the widened layout, the units themselves otherwise.
    int32_t Scaled(double units) const;

    // One element of w modules of the main symbol; a bar of nominal height h.
    void Element(int32_t &x, int w, bool bar, int32_t h);
    // The four elements of a digit pattern, space first or bar first.
    void Digit(int32_t &x, const char *pattern, bool barFirst, int32_t h);
    // The add-on (start pattern, digits, delineators) from x0; returns the x
    // after its last element.
    int32_t AddOn(int32_t x0, const QString &addOn);

private:
    void AddOnElement(int32_t &x, int w, bool bar);
    int32_t Advance(int w) const { return Scaled(33.0 * w); }

    platform::SymbolRecorder &emf_;
    QRgb color_;
    int32_t hr_;
    bool widened_;
    double s_;
    int32_t h_;
    int32_t th_;
};

} // namespace kvLabelPrinter5
