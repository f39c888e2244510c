#include "engine/barcode/cBarcodeCode39.h"

#include "engine/barcode/BarcodeTypes.h"

namespace kvLabelPrinter5 {

namespace {

const char kCode39Characters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

const char *const kCode39Patterns[43] = {
    "nnnwwnwnn", "wnnwnnnnw", "nnwwnnnnw", "wnwwnnnnn", "nnnwwnnnw", "wnnwwnnnn", "nnwwwnnnn", "nnnwnnwnw", "wnnwnnwnn",
    "nnwwnnwnn", "wnnnnwnnw", "nnwnnwnnw", "wnwnnwnnn", "nnnnwwnnw", "wnnnwwnnn", "nnwnwwnnn", "nnnnnwwnw", "wnnnnwwnn",
    "nnwnnwwnn", "nnnnwwwnn", "wnnnnnnww", "nnwnnnnww", "wnwnnnnwn", "nnnnwnnww", "wnnnwnnwn", "nnwnwnnwn", "nnnnnnwww",
    "wnnnnnwwn", "nnwnnnwwn", "nnnnwnwwn", "wwnnnnnnw", "nwwnnnnnw", "wwwnnnnnn", "nwnnwnnnw", "wwnnwnnnn", "nwwnwnnnn",
    "nwnnnnwnw", "wwnnnnwnn", "nwwnnnwnn", "nwnwnwnnn", "nwnwnnnwn", "nwnnnwnwn", "nnnwnwnwn"};

const char kStartStop[] = "nwnnwnwnn";

int Code39IndexOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80)
        return -1;
    for (int i = 0; i < 43; ++i)
        if (kCode39Characters[i] == char(u))
            return i;
    return -1;
}

} // namespace

int cBarcodeCode39::CharacterValue(QChar c)
{
    const int i = Code39IndexOf(c);
    return i < 0 ? 0 : i;
}

QChar cBarcodeCode39::ValueCharacter(int value)
{
    return (value >= 0 && value < 43) ? QChar(QLatin1Char(kCode39Characters[value])) : QChar();
}

const char *cBarcodeCode39::CharacterPattern(QChar c)
{
    if (c == QLatin1Char('*'))
        return kStartStop;
    const int i = Code39IndexOf(c);
    return i < 0 ? "" : kCode39Patterns[i];
}

QChar cBarcodeCode39::CheckCharacter(const QString &text)
{
    int sum = 0;
    for (const QChar c : text)
        sum = (sum + CharacterValue(c)) % 43;
    return ValueCharacter(sum);
}

QString cBarcodeCode39::FullAsciiSequence(int code)
{
    if (code < 0 || code > 127)
        return QString();
    auto pair = [](char shift, int letter) { return QString(QLatin1Char(shift)) + QLatin1Char(char(letter)); };
    if (code == 0)
        return QStringLiteral("%U");
    if (code <= 26)
        return pair('$', 'A' + code - 1);
    if (code <= 31)
        return pair('%', 'A' + code - 27);
    if (code == ' ' || code == '-' || code == '.' || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return QString(QLatin1Char(char(code)));
    if (code >= '!' && code <= ',')
        return pair('/', 'A' + code - '!');
    if (code == '/')
        return QStringLiteral("/O");
    if (code == ':')
        return QStringLiteral("/Z");
    if (code >= ';' && code <= '?')
        return pair('%', 'F' + code - ';');
    if (code == '@')
        return QStringLiteral("%V");
    if (code >= '[' && code <= '_')
        return pair('%', 'K' + code - '[');
    if (code == '`')
        return QStringLiteral("%W");
    if (code >= 'a' && code <= 'z')
        return pair('+', 'A' + code - 'a');
    return pair('%', 'P' + code - '{'); // { | } ~ DEL
}

void cBarcodeCode39::FillCacheKey(BarcodeCacheKey &key, const QString &code) const
{
    LinearBarcode::FillCacheKey(key, code);
    key.options[5] = optionalCheckSum_; // place 10
}

bool cBarcodeCode39::ValidateCode(const QString &code)
{
    bool ok = !code.isEmpty();
    for (const QChar c : code)
        ok = ok && Code39IndexOf(c) >= 0;
    if (!ok)
        RejectCode();
    return ok;
}

static QString UpperCased(const QString &code)
{
    // Character by character, so that no character turns into two.
    QString up = code;
    for (QChar &c : up)
        c = c.toUpper();
    return up;
}

cBarcodeCode39::Encoded cBarcodeCode39::Encode(const QString &code)
{
    Encoded e;
    e.symbols = UpperCased(code);
    if (HasCheckCharacter())
        e.symbols += CheckCharacter(e.symbols);
    // An empty code stays empty with a check character: "0" alone is no data.
    e.draw = ValidateCode(code.isEmpty() ? code : e.symbols);
    e.text = e.symbols;
    return e;
}

QString cBarcodeCode39::AddCheckSum(const QString &code)
{
    const QString up = UpperCased(code);
    if (!ValidateCode(up))
        return QString();
    return optionalCheckSum_ == kvOC_BarcodeAndText ? up + CheckCharacter(up) : up;
}

platform::SymbolPtr cBarcodeCode39::BuildSymbol(const QString &code)
{
    const Encoded enc = Encode(code);
    Elements e;
    e.draw = enc.draw;
    const QString all = QLatin1Char('*') + enc.symbols + QLatin1Char('*');
    for (const QChar c : all) {
        AppendPattern(e.widths, CharacterPattern(c));
        e.widths.push_back(1); // the gap between characters
    }
    e.barWidth = 528.0 * all.size() - 1;
    e.measured = enc.text;
    e.description = enc.text;
    e.shown = enc.text;
    if (optionalCheckSum_ == kvOC_BarcodeOnly && !e.shown.isEmpty())
        e.shown.chop(1);
    return BuildElements(e);
}

} // namespace kvLabelPrinter5
