// The common layout of the symbologies that carry their data in the widths
// of bars and spaces (2 of 5, Code 39, Code 93, Codabar, Code 11): a row of
// elements between two quiet zones, one centred text line above or below,
// and the whole symbol widened when a shown text line is wider than bars
// and quiet zones.
//
//   W = b + 2 x quiet, or the text width when the text is shown and wider;
//       then every element and the quiet zones grow by s = W / (b + 2 quiet);
//   H = text height + bar band (the text line is reserved also when hidden);
//   bars run from the top to H (text hidden), to the band (text below) or
//   from the text height to H (text above).
#pragma once

#include "engine/barcode/LinearBarcode.h"

#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {

class WidthCodedBarcode : public LinearBarcode {
protected:
    // Fixed measures of a symbology, 0.01 mm.
    struct Geometry {
        int32_t unit = 33;        // narrow element
        int32_t quiet = 330;      // each side
        int32_t band = 2285;      // bar height with the text below
        int32_t fontFactor = 275; // font height per FontSize
    };

    // What one build draws.
    struct Elements {
        // Element widths in units, alternately bar and space, a bar first.
        std::vector<uint8_t> widths;
        double barWidth = 0; // b: the width the bars reserve at s = 1
        QString measured;    // text that sizes the symbol
        QString shown;       // text of the text line ("" = none)
        QString description; // text of the symbol's description
        bool draw = true;    // false: a rejected code, frame only
    };

    // The laid-out symbol, for what a symbology adds after the bars.
    struct Layout {
        platform::SymbolRecorder *emf = nullptr;
        double width = 0;  // W
        double height = 0; // H
        int32_t textHeight = 0;
        double scale = 1; // s
    };

    virtual Geometry Measures() const { return Geometry{}; }
    // Called after the bars of an accepted code, before the text.
    virtual void DrawAfterBars(const Layout &) {}

    bool TextShown() const { return humanReadable_ == 1 || humanReadable_ == 2; }

    // Font, layout, bars and text line. Null when no font or no frame can be
    // made (error 380 recorded).
    platform::SymbolPtr BuildElements(const Elements &e);

    // Unit count of an element list.
    static int32_t UnitCount(const std::vector<uint8_t> &widths);
    // Appends "n"/"w" (or "1".."4" digits) of a pattern as units; `wide` is
    // the unit count of "w".
    static void AppendPattern(std::vector<uint8_t> &widths, const char *pattern, uint8_t wide = 3);
};

} // namespace kvLabelPrinter5
