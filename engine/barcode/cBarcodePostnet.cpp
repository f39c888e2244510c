#include "engine/barcode/cBarcodePostnet.h"

namespace kvLabelPrinter5 {

namespace {
constexpr int32_t kHeight = 317;
constexpr int32_t kDigitWidth = 510; // five bars at a pitch of 1.02 mm
constexpr int32_t kEnds = 357;       // margins and the two frame bars
} // namespace

const char *cBarcodePostnet::DigitBars(QChar digit) const
{
    static const char *const kBars[10] = {"11000", "00011", "00101", "00110", "01001",
                                          "01010", "01100", "10001", "10010", "10100"};
    const char16_t c = digit.unicode();
    return (c >= u'0' && c <= u'9') ? kBars[c - u'0'] : "";
}

QChar cBarcodePostnet::CheckDigit(const QString &digits)
{
    int sum = 0;
    for (const QChar c : digits)
        sum += c.unicode() - u'0';
    return QChar(u'0' + (10 - sum % 10) % 10);
}

void cBarcodePostnet::FillCacheKey(BarcodeCacheKey &key, const QString &code) const
{
    key.symbology = CacheNumber();
    key.code = code;
    key.color = static_cast<int32_t>(foreColor_);
}

bool cBarcodePostnet::ValidateCode(const QString &code)
{
    const bool ok = !code.isEmpty() && IsAllDigits(code) && ValidLength(code.size());
    if (!ok)
        RejectCode();
    return ok;
}

platform::SymbolPtr cBarcodePostnet::BuildSymbol(const QString &code)
{
    const bool valid = ValidateCode(code);
    const QString text = valid ? code + CheckDigit(code) : code;
    auto emf = NewSymbol(double(kDigitWidth) * text.size() + kEnds, kHeight, text);
    if (!emf)
        return nullptr;
    if (valid) {
        const LinearDrawState state = DrawState(*emf, kHeight, 0, 1.0);
        int32_t x = 102;
        DrawPostnetBar(state, x, true);
        for (const QChar d : text)
            for (const char *b = DigitBars(d); *b; ++b)
                DrawPostnetBar(state, x, *b == '1');
        DrawPostnetBar(state, x, true);
    }
    return emf->Close();
}

} // namespace kvLabelPrinter5
