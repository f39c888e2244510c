#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/LibraryInfo.h"
#include "engine/pdf417_datamatrix/DataMatrixEncoder.h"
#include "engine/pdf417_datamatrix/DataMatrixTypes.h"
#include "platform/ComError.h"
#include "platform/Cp1252.h"

#include <exception>

namespace kvLabelPrinter5 {

namespace {

constexpr int32_t kModule = 53;     // 0.53 mm
constexpr int32_t kModuleFill = 54; // one unit of overlap closes the gaps
constexpr int32_t kQuiet = 4 * kModule;

BarcodeCacheKey CacheKey(const QString &code, platform::OleColor color, int32_t mode, int32_t size)
{
    BarcodeCacheKey key;
    key.symbology = kvDataMatrix;
    key.code = code;
    key.color = static_cast<int32_t>(color);
    key.options[1] = mode; // place 6
    key.options[2] = size; // place 7
    return key;
}

// A rectangle given by its top-left corner below the top edge and its size.
void Fill(platform::SymbolRecorder &rec, int32_t x, int32_t y, int32_t w, int32_t h, QRgb color)
{
    rec.FillRect(x, -y, x + w, -(y + h), color);
}

} // namespace

cBarcodeDataMatrix::cBarcodeDataMatrix()
{
    modDataMatrix::InitDataMatrixTables();
}

void cBarcodeDataMatrix::SetForeColor(platform::OleColor color)
{
    foreColor_ = platform::OleColorToRgb(color);
}

void cBarcodeDataMatrix::SetDataMatrixEncodationMode(int32_t mode)
{
    if (mode == encodationMode_)
        return;
    if (mode < kvDME_Mixed || mode > kvDME_256)
        RaiseLibraryError(380);
    encodationMode_ = mode;
}

void cBarcodeDataMatrix::SetDataMatrixSymbolSize(int32_t size)
{
    if (size == symbolSize_)
        return;
    if (size < kvDMSS_Auto || size > kvDMSS_144x144)
        RaiseLibraryError(380);
    symbolSize_ = size;
}

platform::SymbolPtr cBarcodeDataMatrix::EmfMake(const QString &code)
{
    const BarcodeCacheKey key = CacheKey(code, foreColor_, encodationMode_, symbolSize_);
    if (auto hit = BarcodeSymbolCache::Get(key)) {
        SetLastErr(hit->lastErr);
        SetLastErrDesc(hit->lastErrDesc);
        return hit->symbol;
    }
    QString text = code;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    platform::SymbolPtr symbol = BuildSymbol(text);
    if (symbol)
        BarcodeSymbolCache::Put(key, {symbol, LastErr(), LastErrDesc()});
    return symbol;
}

platform::SymbolPtr cBarcodeDataMatrix::BuildSymbol(const QString &text)
{
    if (text.isEmpty() || !platform::IsCp1252(text)) {
        SetBarcodeError(*this, 380);
        return nullptr;
    }
    const QByteArray bytes = platform::ToCp1252(text);
    try {
        const DataMatrixCodewords cw = modDataMatrix::BuildDataMatrixCodewords(bytes, encodationMode_, symbolSize_);
        const DataMatrixSymbolAttributes &a = cw.attributes;
        if (!a.PlacementGrid) {
            SetBarcodeError(*this, 380);
            return nullptr;
        }
        platform::SymbolRecorder rec((a.SymbolColumns + 8) * kModule, (a.SymbolRows + 8) * kModule, LibraryTitle(),
                                     QString());
        const QRgb color = platform::ToQColor(foreColor_).rgb();
        const int32_t R = a.RegionRows;
        const int32_t C = a.RegionColumns;

        // Which modules of the mapping matrix are dark, first, so that the
        // record list is sized once.
        const int32_t rows = R * a.RegionsVertical;
        const int32_t cols = C * a.RegionsHorizontal;
        const auto &grid = *a.PlacementGrid;
        const std::vector<uint8_t> &codewords = cw.codewords;
        const int32_t codewordCount = static_cast<int32_t>(codewords.size());
        std::vector<uint8_t> dark(static_cast<size_t>(rows) * static_cast<size_t>(cols));
        size_t darkCount = 0;
        for (size_t i = 0; i < dark.size(); ++i) {
            const int32_t byte = grid[i].ByteData();
            bool on;
            if (byte == -1)
                on = true;
            else if (byte <= 0 || byte > codewordCount)
                on = false;
            else
                on = (codewords[static_cast<size_t>(byte - 1)] >> (8 - grid[i].BitData())) & 1;
            dark[i] = on;
            darkCount += on;
        }
        const size_t regions = static_cast<size_t>(a.RegionsVertical) * static_cast<size_t>(a.RegionsHorizontal);
        rec.ReserveRects(darkCount + regions * static_cast<size_t>(2 + (C + 1) / 2 + (R + 1) / 2));

        // Finder (solid left and bottom edges) and clock (alternating top and
        // right edges) of every data region.
        for (int32_t i = 1; i <= a.RegionsVertical; ++i) {
            for (int32_t j = 1; j <= a.RegionsHorizontal; ++j) {
                const int32_t x0 = kQuiet + kModule * (C + 2) * (j - 1);
                const int32_t y0 = kQuiet + kModule * (R + 2) * (i - 1);
                Fill(rec, x0, y0, kModuleFill, kModule * (R + 2) + 1, color);
                Fill(rec, x0, y0 + kModule * (R + 1), kModule * (C + 2) + 1, kModuleFill, color);
                for (int32_t k = 1; k <= (C + 1) / 2; ++k)
                    Fill(rec, x0 + 2 * kModule * k, y0, kModuleFill, kModuleFill, color);
                for (int32_t k = 1; k <= (R + 1) / 2; ++k)
                    Fill(rec, x0 + kModule * (C + 1), y0 + kModule + 2 * kModule * (k - 1), kModuleFill, kModuleFill,
                         color);
            }
        }

        // The mapping matrix, row by row.
        std::vector<int32_t> xs(static_cast<size_t>(cols));
        for (int32_t c = 1; c <= cols; ++c)
            xs[static_cast<size_t>(c - 1)] = kQuiet + kModule * c + 2 * kModule * ((c - 1) / C);
        for (int32_t r = 1; r <= rows; ++r) {
            const int32_t y = kQuiet + kModule * r + 2 * kModule * ((r - 1) / R);
            const uint8_t *row = dark.data() + static_cast<size_t>(r - 1) * static_cast<size_t>(cols);
            for (int32_t c = 0; c < cols; ++c)
                if (row[c])
                    Fill(rec, xs[static_cast<size_t>(c)], y, kModuleFill, kModuleFill, color);
        }
        return rec.Close();
    } catch (const platform::ComError &e) {
        // The encodation's refusals (a text too long for the symbol size,
        // characters its mode cannot carry): the content's fault.
        SetBarcodeError(*this, e.Number());
        return nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace kvLabelPrinter5
