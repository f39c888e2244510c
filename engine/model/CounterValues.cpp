#include "engine/model/CounterValues.h"

#include "engine/model/LocaleFormats.h"
#include "platform/VbMath.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>
#include <vector>

namespace kvLabelPrinter5 {

std::optional<double> CounterSequence::EffectiveWrap() const
{
    if (wrapValue == 0)
        return std::nullopt;
    double w = wrapValue;
    if ((step > 0 && w < 0) || (step < 0 && w > 0))
        w = -w;
    if ((step >= 0 && w < start) || (step < 0 && w > start))
        return std::nullopt;
    if ((step >= 0 && step > w) || (step < 0 && step < w))
        return std::nullopt;
    return w;
}

std::optional<int64_t> CounterSequence::Period() const
{
    const std::optional<double> w = EffectiveWrap();
    if (!w || step == 0)
        return std::nullopt;  // a zero step never passes the wrap
    const double span = step > 0 ? (*w - start) / step : (start - *w) / -static_cast<double>(step);
    const double count = std::floor(span) + 1.0;
    // Beyond 2^53 positions the period can no longer be told apart from
    // "never wraps" for any position a caller can ask for.
    if (!(count >= 1.0) || count > 9007199254740992.0)
        return std::nullopt;
    return static_cast<int64_t>(count);
}

double CounterSequence::ValueAt(int64_t n) const
{
    if (const std::optional<int64_t> p = Period())
        n %= *p;
    return start + static_cast<double>(n) * static_cast<double>(step);
}

QString CounterAlphabet(int32_t counterType)
{
    switch (counterType) {
    case 0: return QStringLiteral("0123456789");
    case 1: return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 2: return QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    case 3: return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 4: return QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    case 5: return QStringLiteral("0123456789ABCDEF");
    default: return QString();
    }
}

QString CounterRangeText(int32_t counterType)
{
    switch (counterType) {
    case 0: return QStringLiteral("0~9");
    case 1: return QStringLiteral("0~Z");
    case 2: return QStringLiteral("0~z");
    case 3: return QStringLiteral("A~Z");
    case 4: return QStringLiteral("a~z");
    case 5: return QStringLiteral("0~F");
    default: return QString();
    }
}

std::optional<QString> CounterDigits(double value, const QString &alphabet, int minDigits)
{
    if (alphabet.isEmpty() || !std::isfinite(value))
        return std::nullopt;
    const double base = alphabet.size();
    QString reversed;
    double x = value;
    do {
        const double ax = std::fabs(x);
        const double r = ax - std::floor(ax / base) * base;
        const double pos = platform::RoundHalfEven(r + 1.0);  // 1-based
        // A fractional value can round past the last character: no digit.
        if (pos >= 1.0 && pos <= base)
            reversed.append(alphabet.at(static_cast<int>(pos) - 1));
        x = std::trunc(x / base);
    } while (x != 0.0);
    QString digits;
    digits.reserve(reversed.size());
    for (auto it = reversed.crbegin(); it != reversed.crend(); ++it)
        digits.append(*it);
    if (minDigits > digits.size())
        digits.prepend(QString(minDigits - digits.size(), alphabet.at(0)));
    return digits;
}

namespace {

// Splits a format into its sections at ";" outside quotes and escapes.
QStringList SplitSections(const QString &format)
{
    QStringList sections;
    QString current;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar ch = format.at(i);
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && ch == QLatin1Char('\\') && i + 1 < format.size()) {
            current.append(ch);
            current.append(format.at(++i));
            continue;
        }
        if (!quoted && ch == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(ch);
    }
    sections.append(current);
    return sections;
}

// Whether the format has a placeholder of the given set outside literals.
bool HasPlaceholder(const QString &format, const char *set)
{
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar ch = format.at(i);
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (ch == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        for (const char *p = set; *p; ++p)
            if (ch == QLatin1Char(*p))
                return true;
    }
    return false;
}

// Reads a text as a number the way the platform's numeric test does: blanks
// around it, a leading or trailing sign or parentheses, the locale decimal
// separator (or "."), an optional exponent.
std::optional<double> ParseNumericText(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    } else if (t.endsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('+'))) {
        negative = t.endsWith(QLatin1Char('-'));
        t.chop(1);
        t = t.trimmed();
    } else if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t = t.mid(1).trimmed();
    }
    const QString sep = LocaleDecimalSeparator();
    if (sep != QLatin1String("."))
        t.replace(sep, QStringLiteral("."));
    static const QRegularExpression number(
        QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?$"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char('d'), QLatin1Char('e'));
    t.replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

// One numeric section applied to a non-negative number.
QString FormatNumberSection(double value, const QString &section)
{
    struct Token {
        enum Kind { Literal, Digit0, DigitHash, Point, Comma, Percent } kind;
        QString text;
    };
    std::vector<Token> tokens;
    for (int i = 0; i < section.size(); ++i) {
        const QChar ch = section.at(i);
        if (ch == QLatin1Char('"')) {
            const int end = section.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? section.size() : end;
            tokens.push_back({Token::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (ch == QLatin1Char('\\')) {
            if (i + 1 < section.size())
                tokens.push_back({Token::Literal, QString(section.at(++i))});
        } else if (ch == QLatin1Char('0')) {
            tokens.push_back({Token::Digit0, QString()});
        } else if (ch == QLatin1Char('#')) {
            tokens.push_back({Token::DigitHash, QString()});
        } else if (ch == QLatin1Char('.')) {
            tokens.push_back({Token::Point, QString()});
        } else if (ch == QLatin1Char(',')) {
            tokens.push_back({Token::Comma, QString()});
        } else if (ch == QLatin1Char('%')) {
            tokens.push_back({Token::Percent, QStringLiteral("%")});
        } else {
            tokens.push_back({Token::Literal, QString(ch)});
        }
    }

    bool seenPoint = false, grouping = false, percent = false;
    int intZeros = 0, intSlots = 0, fracZeros = 0, fracSlots = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &tk = tokens[i];
        const bool digit = tk.kind == Token::Digit0 || tk.kind == Token::DigitHash;
        if (tk.kind == Token::Point) {
            if (!seenPoint)
                seenPoint = true;
        } else if (tk.kind == Token::Percent) {
            percent = true;
        } else if (tk.kind == Token::Comma && !seenPoint && intSlots > 0) {
            grouping = true;
        } else if (digit && !seenPoint) {
            ++intSlots;
            if (tk.kind == Token::Digit0)
                ++intZeros;
        } else if (digit) {
            ++fracSlots;
            if (tk.kind == Token::Digit0)
                ++fracZeros;
        }
    }
    if (percent)
        value *= 100.0;

    // Rounded to the decimals the section shows, halves away from zero.
    const double scale = std::pow(10.0, fracSlots);
    double rounded = std::floor(value * scale + 0.5) / scale;
    QString fixed = QString::number(rounded, 'f', fracSlots);
    QString intDigits = fixed.section(QLatin1Char('.'), 0, 0);
    QString fracDigits = fracSlots > 0 ? fixed.section(QLatin1Char('.'), 1, 1) : QString();
    if (intDigits == QLatin1String("0"))
        intDigits.clear();
    if (intDigits.size() < intZeros)
        intDigits.prepend(QString(intZeros - intDigits.size(), QLatin1Char('0')));
    while (fracDigits.size() > fracZeros && fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);
    if (grouping) {
        QString grouped;
        const QString groupSep = LocaleGroupSeparator();
        for (int i = 0; i < intDigits.size(); ++i) {
            if (i > 0 && (intDigits.size() - i) % 3 == 0)
                grouped.append(groupSep);
            grouped.append(intDigits.at(i));
        }
        intDigits = grouped;
    }

    QString out;
    int intIndex = 0, fracIndex = 0;
    bool afterPoint = false;
    for (const Token &tk : tokens) {
        switch (tk.kind) {
        case Token::Literal:
        case Token::Percent:
            out.append(tk.text);
            break;
        case Token::Comma:
            break;
        case Token::Point:
            if (!afterPoint) {
                afterPoint = true;
                out.append(LocaleDecimalSeparator());
            }
            break;
        case Token::Digit0:
        case Token::DigitHash:
            if (!afterPoint) {
                if (grouping) {
                    if (intIndex == 0)
                        out.append(intDigits);
                } else {
                    // Digits right-aligned on the slots; the first slot takes
                    // every digit that does not fit.
                    const int missing = intSlots - intDigits.size();
                    if (intIndex == 0 && missing < 0)
                        out.append(intDigits.left(-missing + 1));
                    else if (intIndex - missing >= 0 && intIndex - missing < intDigits.size())
                        out.append(intDigits.at(intIndex - missing));
                }
                ++intIndex;
            } else {
                if (fracIndex < fracDigits.size())
                    out.append(fracDigits.at(fracIndex));
                ++fracIndex;
            }
            break;
        }
    }
    return out;
}

QString FormatNumber(double value, const QStringList &sections)
{
    if (value < 0) {
        if (sections.size() > 1 && !sections.at(1).isEmpty())
            return FormatNumberSection(-value, sections.at(1));
        const QString body = FormatNumberSection(-value, sections.at(0));
        return body.isEmpty() ? body : QLatin1Char('-') + body;
    }
    if (value == 0 && sections.size() > 2 && !sections.at(2).isEmpty())
        return FormatNumberSection(value, sections.at(2));
    return FormatNumberSection(value, sections.at(0));
}

// The text placeholders: "@" a character or a blank, "&" a character or
// nothing, filled from the right unless "!" asks for left to right; "<" and
// ">" turn the whole text to lower or upper case.
QString FormatText(QString text, const QString &section)
{
    struct Slot {
        bool placeholder;
        QChar ch;
        QString literal;
    };
    std::vector<Slot> slots;
    bool leftToRight = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar ch = section.at(i);
        if (ch == QLatin1Char('"')) {
            const int end = section.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? section.size() : end;
            slots.push_back({false, QChar(), section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (ch == QLatin1Char('\\')) {
            if (i + 1 < section.size())
                slots.push_back({false, QChar(), QString(section.at(++i))});
        } else if (ch == QLatin1Char('@') || ch == QLatin1Char('&')) {
            slots.push_back({true, ch, QString()});
        } else if (ch == QLatin1Char('<')) {
            text = text.toLower();
        } else if (ch == QLatin1Char('>')) {
            text = text.toUpper();
        } else if (ch == QLatin1Char('!')) {
            leftToRight = true;
        } else {
            slots.push_back({false, QChar(), QString(ch)});
        }
    }
    int count = 0;
    for (const Slot &s : slots)
        count += s.placeholder ? 1 : 0;
    if (count == 0)
        return text + [&] {
            QString lit;
            for (const Slot &s : slots)
                lit += s.literal;
            return lit;
        }();

    QString out;
    const int excess = text.size() - count;
    int index = 0;  // index among the placeholders
    for (const Slot &s : slots) {
        if (!s.placeholder) {
            out.append(s.literal);
            continue;
        }
        int pos = leftToRight ? index : index + excess;
        if (index == 0 && excess > 0) {
            // The first placeholder takes what does not fit.
            out.append(leftToRight ? QString() : text.left(excess));
        }
        if (pos >= 0 && pos < text.size())
            out.append(text.at(pos));
        else if (s.ch == QLatin1Char('@'))
            out.append(QLatin1Char(' '));
        ++index;
    }
    if (leftToRight && excess > 0)
        out.append(text.mid(count));
    return out;
}

}  // namespace

QString FormatExpression(const QString &text, const QString &format)
{
    if (format.isEmpty())
        return text;
    const QStringList sections = SplitSections(format);
    if (HasPlaceholder(format, "@&<>!"))
        return FormatText(text, text.isEmpty() && sections.size() > 1 ? sections.at(1) : sections.at(0));
    if (const std::optional<double> number = ParseNumericText(text))
        return FormatNumber(*number, sections);
    return text;
}

}  // namespace kvLabelPrinter5
