#include "engine/barcode/cBarcodeCode11.h"

#include "engine/barcode/BarcodeTypes.h"

namespace kvLabelPrinter5 {

namespace {

int Value(QChar c)
{
    return c == QLatin1Char('-') ? 10 : c.unicode() - u'0';
}

bool IsCode11Character(QChar c)
{
    return c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

const char *cBarcodeCode11::CharacterPattern(QChar c)
{
    static const char *const kDigits[10] = {"11112", "21112", "12112", "22111", "11212",
                                            "21211", "12211", "11122", "21121", "21111"};
    if (c == QLatin1Char('-'))
        return "11211";
    if (c == QLatin1Char('*'))
        return "11221";
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return kDigits[c.unicode() - u'0'];
    return "";
}

QString cBarcodeCode11::AppendCheckDigits(const QString &code, bool two)
{
    auto check = [](const QString &s, int maxWeight) {
        int sum = 0;
        int weight = 1;
        for (qsizetype i = s.size() - 1; i >= 0; --i) {
            sum = (sum + weight * Value(s[i])) % 11;
            weight = weight == maxWeight ? 1 : weight + 1;
        }
        return sum == 10 ? QChar(QLatin1Char('-')) : QChar(u'0' + sum);
    };
    QString out = code;
    out += check(out, 10);
    if (two)
        out += check(out, 9);
    return out;
}

void cBarcodeCode11::FillCacheKey(BarcodeCacheKey &key, const QString &code) const
{
    LinearBarcode::FillCacheKey(key, code);
    key.options[5] = checkDigits_; // place 10
}

bool cBarcodeCode11::ValidateCode(const QString &code)
{
    bool ok = !code.isEmpty();
    for (const QChar c : code)
        ok = ok && IsCode11Character(c);
    if (!ok)
        RejectCode();
    return ok;
}

platform::SymbolPtr cBarcodeCode11::BuildSymbol(const QString &code)
{
    Elements e;
    e.draw = ValidateCode(code);
    QString text = code;
    if (e.draw) {
        if (checkDigits_ == kv11_Default)
            text = AppendCheckDigits(code, code.size() >= 10);
        else if (checkDigits_ == kv11_1CheckDigit || checkDigits_ == kv11_2CheckDigits)
            text = AppendCheckDigits(code, checkDigits_ == kv11_2CheckDigits);
    }
    const QString all = QLatin1Char('*') + text + QLatin1Char('*');
    for (qsizetype i = 0; i < all.size(); ++i) {
        AppendPattern(e.widths, CharacterPattern(all[i]));
        if (i + 1 < all.size())
            e.widths.push_back(1); // the gap between characters
    }
    // A character without a pattern still counts its gap.
    int32_t units = -1;
    for (const QChar c : all) {
        for (const char *p = CharacterPattern(c); *p; ++p)
            units += *p - '0';
        units += 1;
    }
    e.barWidth = RoundUnits(units * 33.0);
    e.measured = text;
    e.shown = e.draw ? code : QString();
    e.description = all;
    return BuildElements(e);
}

} // namespace kvLabelPrinter5
