// Helpers of the 2 of 5, Code 39, Code 93, Codabar, Code 11 and postal
// symbology tests: configured objects, element runs and zint's runs.
#pragma once

#include "LinearTestUtil.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/LinearBarcode.h"

#include <memory>

namespace widthtest {

// Options in the order the barcode element sets them.
template <class T>
std::unique_ptr<T> Make(int32_t hr = kvLabelPrinter5::kvBT_Bottom, int32_t checkSum = 0, float fontSize = 1.0f,
                        int32_t frame = -1)
{
    auto b = std::make_unique<T>();
    if (frame >= 0)
        b->SetFrame(frame);
    b->SetOptionalCheckSum(checkSum);
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor(0);
    b->SetHumanReadable(hr);
    b->SetFontSize(fontSize);
    return b;
}

// Run lengths of a "0"/"1" module string, bar first.
inline std::vector<int> Runs(const QString &modules)
{
    std::vector<int> runs;
    QChar last;
    for (const QChar c : modules) {
        if (runs.empty() || c != last)
            runs.push_back(0);
        ++runs.back();
        last = c;
    }
    return runs;
}

// The runs as "n"/"w": 1 narrow, anything wider wide (so a 3:1 and a 2:1
// rendering of the same symbol compare equal).
inline QString NarrowWide(const QString &modules)
{
    QString out;
    for (const int r : Runs(modules))
        out += r > 1 ? QLatin1Char('w') : QLatin1Char('n');
    return out;
}

// Bars of the symbol on the 0.33 mm grid (ignoring bearer bars and frames
// reaching the left edge).
inline QString Modules33(const platform::SymbolRecordList &symbol)
{
    std::vector<platform::SymbolRectRecord> rects;
    for (const auto &r : symbol.Rects())
        if (r.left > 0)
            rects.push_back(r);
    return lineartest::BarModules(
        platform::SymbolRecordList(symbol.FrameWidth(), symbol.FrameHeight(), symbol.Description(), rects, {}), 33);
}

} // namespace widthtest
