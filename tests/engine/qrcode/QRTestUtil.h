// Helpers of the QR tests: building symbols through the class and reading
// module matrices from our builder and from `zint --dump`.
#pragma once

#include "engine/qrcode/QRSymbolBuilder.h"
#include "engine/qrcode/cBarcodeQRCode.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <string>
#include <vector>

namespace qrtest {

using namespace kvLabelPrinter5;

struct Options {
    int32_t level = kvQRL_M;
    int32_t size = kvQRS_Auto;
    int32_t mode = kvQRE_Mixed;
    int32_t stringEncoding = kvQRStr_UTF8;
};

inline QROptions ToBuilderOptions(const Options &o)
{
    QROptions b;
    b.level = o.level;
    b.symbolSize = o.size;
    b.encodationMode = o.mode;
    b.stringEncoding = o.stringEncoding;
    return b;
}

// A class object configured the way the Barcode element does it.
inline std::unique_ptr<cBarcodeQRCode> MakeQR(const Options &o)
{
    auto qr = std::make_unique<cBarcodeQRCode>();
    qr->SetQRCodeEncodationMode(o.mode);
    qr->SetQRCodeErrorCorrectionLevel(o.level);
    qr->SetQRCodeSymbolSize(o.size);
    qr->SetQRCodeStringEncoding(o.stringEncoding);
    return qr;
}

// Rows of '0' / '1' of a finished builder, as drawn.
inline std::vector<std::string> MatrixRows(const QRSymbolBuilder &b)
{
    std::vector<std::string> rows;
    for (int32_t r = 0; r < b.Side(); ++r) {
        std::string line;
        for (int32_t c = 0; c < b.Side(); ++c)
            line += b.IsDark(r, c) ? '1' : '0';
        rows.push_back(line);
    }
    return rows;
}

// `zint --dump` of a symbol as rows of '0' / '1'; empty when zint failed.
inline std::vector<std::string> ZintRows(const QStringList &args, int side)
{
    const testsupport::ToolResult r =
        testsupport::RunTool(QStringLiteral("zint"), QStringList{QStringLiteral("--dump")} + args);
    std::vector<std::string> rows;
    if (r.exitCode != 0)
        return rows;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        std::string bits;
        for (const QString &token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            for (QChar h : token) {
                const int v = QString(h).toInt(nullptr, 16);
                for (int i = 3; i >= 0; --i)
                    bits += ((v >> i) & 1) ? '1' : '0';
            }
        }
        bits.resize(static_cast<size_t>(side), '0');
        rows.push_back(bits);
    }
    return rows;
}

} // namespace qrtest
