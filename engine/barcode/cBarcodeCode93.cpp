#include "engine/barcode/cBarcodeCode93.h"

namespace kvLabelPrinter5 {

namespace {

// The 43 data characters, then the shift characters ($), (%), (/), (+).
const char16_t kCharacters[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%\u00a3&\\!";

const char *const kPatterns[47] = {"131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
                                   "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",
                                   "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
                                   "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
                                   "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
                                   "112131", "113121", "211131", "121221", "312111", "311121", "122211"};

const char kStartStop[] = "111141";

int IndexOf(QChar c)
{
    for (int i = 0; i < 47; ++i)
        if (kCharacters[i] == c.unicode())
            return i;
    return -1;
}

} // namespace

int cBarcodeCode93::CharacterValue(QChar c)
{
    const int i = IndexOf(c);
    return i < 0 ? 0 : i;
}

QChar cBarcodeCode93::ValueCharacter(int value)
{
    return (value >= 0 && value < 47) ? QChar(kCharacters[value]) : QChar();
}

const char *cBarcodeCode93::CharacterPattern(QChar c)
{
    if (c == QLatin1Char('*'))
        return kStartStop;
    const int i = IndexOf(c);
    return i < 0 ? "" : kPatterns[i];
}

QString cBarcodeCode93::AppendCheckCharacters(const QString &text)
{
    auto check = [](const QString &s, int maxWeight) {
        int sum = 0;
        int weight = 1;
        for (qsizetype i = s.size() - 1; i >= 0; --i) {
            sum = (sum + weight * CharacterValue(s[i])) % 47;
            weight = weight == maxWeight ? 1 : weight + 1;
        }
        return ValueCharacter(sum);
    };
    QString out = text;
    out += check(out, 20);
    out += check(out, 15);
    return out;
}

bool cBarcodeCode93::ValidateCode(const QString &code)
{
    bool ok = !code.isEmpty();
    for (qsizetype i = 0; ok && i < code.size(); ++i) {
        const int k = IndexOf(code[i]);
        // The shift writings only where C and K stand.
        ok = k >= 0 && (k < 43 || i >= code.size() - 2);
    }
    if (!ok)
        RejectCode();
    return ok;
}

cBarcodeCode93::Encoded cBarcodeCode93::Encode(const QString &code)
{
    Encoded e;
    QString up = code;
    for (QChar &c : up)
        c = c.toUpper();
    e.symbols = AppendCheckCharacters(up);
    // An empty code stays empty with its check characters: "00" is no data.
    e.draw = ValidateCode(code.isEmpty() ? code : e.symbols);
    e.measured = e.symbols;
    e.description = e.symbols;
    e.shown = up;
    return e;
}

platform::SymbolPtr cBarcodeCode93::BuildSymbol(const QString &code)
{
    const Encoded enc = Encode(code);
    Elements e;
    e.draw = enc.draw;
    const QString all = QLatin1Char('*') + enc.symbols + QLatin1Char('*');
    for (const QChar c : all)
        AppendPattern(e.widths, CharacterPattern(c));
    e.widths.push_back(1); // the termination bar
    e.barWidth = 297.0 * all.size() + 33;
    e.measured = enc.measured;
    e.shown = enc.shown;
    e.description = enc.description;
    return BuildElements(e);
}

} // namespace kvLabelPrinter5
