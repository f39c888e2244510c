#include "engine/control/PaperSizes.h"

namespace kvLabelPrinter5 {

namespace {

// Portrait width and height in millimetres, indexed by code - 1.
constexpr PaperDimensions kPaperTable[] = {
    {215.9f, 279.4f},    // Letter
    {215.9f, 279.4f},    // Letter small
    {279.4f, 431.8f},    // Tabloid
    {431.8f, 279.4f},    // Ledger
    {215.9f, 355.6f},    // Legal
    {139.7f, 215.9f},    // Statement
    {190.5f, 266.7f},    // Executive
    {297.0f, 420.0f},    // A3
    {210.0f, 297.0f},    // A4
    {210.0f, 297.0f},    // A4 small
    {148.0f, 210.0f},    // A5
    {250.0f, 354.0f},    // B4
    {182.0f, 257.0f},    // B5
    {215.9f, 330.2f},    // Folio
    {215.0f, 275.0f},    // Quarto
    {254.0f, 355.6f},    // 10 x 14 in
    {279.4f, 431.8f},    // 11 x 17 in
    {215.9f, 279.4f},    // Note
    {98.425f, 225.425f}, // Envelope #9
    {104.775f, 241.3f},  // Envelope #10
    {114.3f, 263.525f},  // Envelope #11
    {114.3f, 279.4f},    // Envelope #12
    {127.0f, 292.1f},    // Envelope #14
    {431.8f, 558.8f},    // C sheet
    {558.8f, 863.6f},    // D sheet
    {863.6f, 1117.6f},   // E sheet
    {110.0f, 220.0f},    // Envelope DL
    {162.0f, 229.0f},    // Envelope C5
    {324.0f, 458.0f},    // Envelope C3
    {229.0f, 324.0f},    // Envelope C4
    {114.0f, 162.0f},    // Envelope C6
    {114.0f, 229.0f},    // Envelope C65
    {250.0f, 353.0f},    // Envelope B4
    {176.0f, 250.0f},    // Envelope B5
    {176.0f, 125.0f},    // Envelope B6 (wider than high)
    {110.0f, 230.0f},    // Envelope Italy
    {98.425f, 190.5f},   // Envelope Monarch
    {92.075f, 165.1f},   // Envelope 6 3/4
    {377.825f, 279.4f},  // US standard fanfold
    {215.9f, 304.8f},    // German standard fanfold
    {215.9f, 330.2f},    // German legal fanfold
};

static_assert(sizeof(kPaperTable) / sizeof(kPaperTable[0]) == kLastPaperSize);

constexpr PaperDimensions kDefaultPaper = {210.0f, 297.0f};

PaperDimensions Lookup(int32_t code)
{
    return IsTablePaperSize(code) ? kPaperTable[code - 1] : kDefaultPaper;
}

} // namespace

bool IsTablePaperSize(int32_t code)
{
    return code >= kFirstPaperSize && code <= kLastPaperSize;
}

float PaperWidthOfSize(int32_t code)
{
    return Lookup(code).width;
}

float PaperHeightOfSize(int32_t code)
{
    return Lookup(code).height;
}

PaperDimensions PaperSizeFor(int32_t code, int32_t orientation)
{
    const PaperDimensions portrait = Lookup(code);
    if (orientation == kvPOLandscape)
        return {portrait.height, portrait.width};
    return portrait;
}

} // namespace kvLabelPrinter5
