// Helpers of the linear symbology tests: the module string of recorded
// bars, zint's module string of the same data, and symbol builds.
#pragma once

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/IBarcode.h"
#include "platform/SymbolRecord.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace lineartest {

// "1" per bar module and "0" per space module from the first bar to the last,
// for bars on a grid of `unit` (0.01 mm). Rects whose left edge is beyond
// `maxX` are ignored. Empty when a width is off the grid.
inline QString BarModules(const platform::SymbolRecordList &symbol, int unit, int maxX = 1 << 30)
{
    std::vector<platform::SymbolRectRecord> rects;
    for (const auto &r : symbol.Rects())
        if (r.left < maxX)
            rects.push_back(r);
    std::sort(rects.begin(), rects.end(), [](const auto &a, const auto &b) { return a.left < b.left; });
    QString out;
    int x = rects.empty() ? 0 : rects.front().left;
    for (const auto &r : rects) {
        if ((r.left - x) % unit != 0 || (r.right - r.left) % unit != 0 || r.left < x)
            return QString();
        out += QString((r.left - x) / unit, QLatin1Char('0'));
        out += QString((r.right - r.left) / unit, QLatin1Char('1'));
        x = r.right;
    }
    return out;
}

// zint's first module row of the data as "0"/"1", trailing padding removed.
inline QString ZintModules(int type, const QString &data, const QStringList &extra = {})
{
    QStringList args{QStringLiteral("--dump"), QStringLiteral("-b"), QString::number(type), QStringLiteral("-d"), data};
    args << extra;
    const auto r = testsupport::RunTool(QStringLiteral("zint"), args);
    const QString row = r.out.split(QLatin1Char('\n')).value(0).remove(QLatin1Char(' '));
    QString bits;
    for (const QChar c : row) {
        bool ok = false;
        const int v = QString(c).toInt(&ok, 16);
        if (!ok)
            return QString();
        for (int b = 3; b >= 0; --b)
            bits += ((v >> b) & 1) ? QLatin1Char('1') : QLatin1Char('0');
    }
    while (bits.endsWith(QLatin1Char('0')))
        bits.chop(1);
    return bits;
}

// Collects the texts of a symbol's text records in drawing order.
inline QString AllText(const platform::SymbolRecordList &symbol)
{
    QString t;
    for (const auto &r : symbol.Texts())
        t += r.text;
    return t;
}

} // namespace lineartest
