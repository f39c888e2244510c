// The 53 hatch patterns of graphic elements: one 8 x 8 tile each, the same
// table for the renderer and for the editors' sample pictures.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace kvLabelPrinter5 {

enum LabelPrinterHatchPattern : int32_t {
    kvHS_HatchStyleHorizontal = 0,
    kvHS_HatchStyleVertical = 1,
    kvHS_HatchStyleForwardDiagonal = 2,
    kvHS_HatchStyleBackwardDiagonal = 3,
    kvHS_HatchStyleCross = 4,
    kvHS_HatchStyleDiagonalCross = 5,
    kvHS_HatchStyle05Percent = 6,
    kvHS_HatchStyle10Percent = 7,
    kvHS_HatchStyle20Percent = 8,
    kvHS_HatchStyle25Percent = 9,
    kvHS_HatchStyle30Percent = 10,
    kvHS_HatchStyle40Percent = 11,
    kvHS_HatchStyle50Percent = 12,
    kvHS_HatchStyle60Percent = 13,
    kvHS_HatchStyle70Percent = 14,
    kvHS_HatchStyle75Percent = 15,
    kvHS_HatchStyle80Percent = 16,
    kvHS_HatchStyle90Percent = 17,
    kvHS_HatchStyleLightDownwardDiagonal = 18,
    kvHS_HatchStyleLightUpwardDiagonal = 19,
    kvHS_HatchStyleDarkDownwardDiagonal = 20,
    kvHS_HatchStyleDarkUpwardDiagonal = 21,
    kvHS_HatchStyleWideDownwardDiagonal = 22,
    kvHS_HatchStyleWideUpwardDiagonal = 23,
    kvHS_HatchStyleLightVertical = 24,
    kvHS_HatchStyleLightHorizontal = 25,
    kvHS_HatchStyleNarrowVertical = 26,
    kvHS_HatchStyleNarrowHorizontal = 27,
    kvHS_HatchStyleDarkVertical = 28,
    kvHS_HatchStyleDarkHorizontal = 29,
    kvHS_HatchStyleDashedDownwardDiagonal = 30,
    kvHS_HatchStyleDashedUpwardDiagonal = 31,
    kvHS_HatchStyleDashedHorizontal = 32,
    kvHS_HatchStyleDashedVertical = 33,
    kvHS_HatchStyleSmallConfetti = 34,
    kvHS_HatchStyleLargeConfetti = 35,
    kvHS_HatchStyleZigZag = 36,
    kvHS_HatchStyleWave = 37,
    kvHS_HatchStyleDiagonalBrick = 38,
    kvHS_HatchStyleHorizontalBrick = 39,
    kvHS_HatchStyleWeave = 40,
    kvHS_HatchStylePlaid = 41,
    kvHS_HatchStyleDivot = 42,
    kvHS_HatchStyleDottedGrid = 43,
    kvHS_HatchStyleDottedDiamond = 44,
    kvHS_HatchStyleShingle = 45,
    kvHS_HatchStyleTrellis = 46,
    kvHS_HatchStyleSphere = 47,
    kvHS_HatchStyleSmallGrid = 48,
    kvHS_HatchStyleSmallCheckerBoard = 49,
    kvHS_HatchStyleLargeCheckerBoard = 50,
    kvHS_HatchStyleOutlinedDiamond = 51,
    kvHS_HatchStyleSolidDiamond = 52,
};

constexpr int32_t kHatchPatternCount = 53;

inline bool IsHatchPattern(int32_t value)
{
    return value >= 0 && value < kHatchPatternCount;
}

// The tile of a pattern, top row first; bit 7 of a row is its left pixel and
// a set bit is a pixel of the hatch colour. A value outside 0..52 raises 380.
using HatchTileRows = std::array<uint8_t, 8>;
const HatchTileRows &HatchPatternRows(int32_t pattern);

// The style's name without the "kvHS_HatchStyle" prefix ("Horizontal",
// "05Percent", ...); 380 outside 0..52.
QString HatchPatternName(int32_t pattern);

// The 8 x 8 tile as an ARGB image: pattern pixels in `fore`, the rest in
// `back`. With reverse the gaps take `fore` and the pattern pixels `back`.
QImage HatchTile(int32_t pattern, const QColor &fore, const QColor &back, bool reverse = false);

// A brush that paints the pattern in `color` and leaves the rest clear
// (reverse: paints the gaps and leaves the pattern clear). The tile repeats
// in device pixels from the painter's brush origin.
QBrush HatchBrush(int32_t pattern, const QColor &color, bool reverse = false);

// A sample picture of a pattern for the editors: the pattern in `fore` over
// `back`, with a thin frame in `fore`.
QImage HatchSample(int32_t pattern, const QSize &size, const QColor &fore, const QColor &back, bool reverse = false);

} // namespace kvLabelPrinter5
