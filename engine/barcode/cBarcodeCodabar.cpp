#include "engine/barcode/cBarcodeCodabar.h"

namespace kvLabelPrinter5 {

namespace {

const char kCharacters[] = "0123456789-$:/.+ABCD";

const char *const kPatterns[20] = {"NnNnNwW", "NnNnWwN", "NnNwNnW", "WwNnNnN", "NnWnNwN", "WnNnNwN", "NwNnNnW",
                                   "NwNnWnN", "NwWnNnN", "WnNwNnN", "NnNwWnN", "NnWwNnN", "WnNnWnW", "WnWnNnW",
                                   "WnWnWnN", "NnWnWnW", "NnWwNwN", "NwNwNnW", "NnNwNwW", "NnNwWwN"};

int IndexOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0 || u >= 0x80)
        return -1;
    for (int i = 0; i < 20; ++i)
        if (kCharacters[i] == char(u))
            return i;
    return -1;
}

bool IsStartStop(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'D';
}

} // namespace

const char *cBarcodeCodabar::CharacterPattern(QChar c)
{
    const int i = IndexOf(c);
    return i < 0 ? "" : kPatterns[i];
}

bool cBarcodeCodabar::ValidateCode(const QString &code)
{
    bool ok = !code.isEmpty() && IsStartStop(code.front()) && IsStartStop(code.back());
    for (qsizetype i = 0; ok && i < code.size(); ++i)
        ok = IndexOf(code[i]) >= 0 && (!IsStartStop(code[i]) || i == 0 || i == code.size() - 1);
    if (!ok)
        RejectCode();
    return ok;
}

platform::SymbolPtr cBarcodeCodabar::BuildSymbol(const QString &code)
{
    Elements e;
    e.draw = ValidateCode(code);
    for (const QChar c : code) {
        AppendPattern(e.widths, CharacterPattern(c));
        e.widths.push_back(1); // the gap after every character
    }
    e.barWidth = 33.0 * UnitCount(e.widths);
    e.measured = code;
    e.description = code;
    if (code.size() >= 3)
        e.shown = code.mid(1, code.size() - 2);
    return BuildElements(e);
}

} // namespace kvLabelPrinter5
