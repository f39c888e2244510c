#include "platform/VbFormat.h"

#include "platform/ComError.h"
#include "platform/DateSerial.h"
#include "platform/VbMath.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

// ---------------------------------------------------------------------------
// Values

struct Value {
    enum Kind { Null, Number, Date, Text } kind = Null;
    double number = 0.0;    // Number, or the serial of a Date
    bool isInteger = false; // number held exactly in integer
    qint64 integer = 0;
    bool isSingle = false; // single precision: 7 significant digits
    bool isBool = false;
    QString text;
};

Value NumberValue()
{
    Value v;
    v.kind = Value::Number;
    return v;
}

Value FromVariant(const QVariant &v)
{
    Value r;
    if (!v.isValid() || (v.isNull() && v.typeId() != QMetaType::QString))
        return r;
    switch (v.typeId()) {
    case QMetaType::Bool:
        r.kind = Value::Number;
        r.isBool = true;
        r.isInteger = true;
        r.integer = v.toBool() ? -1 : 0;
        r.number = static_cast<double>(r.integer);
        return r;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        r.kind = Value::Number;
        r.isInteger = true;
        r.integer = v.toLongLong();
        r.number = static_cast<double>(r.integer);
        return r;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        r.kind = Value::Number;
        r.number = static_cast<double>(u);
        if (u <= static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
            r.isInteger = true;
            r.integer = static_cast<qint64>(u);
        }
        return r;
    }
    case QMetaType::Float:
        r.kind = Value::Number;
        r.isSingle = true;
        r.number = static_cast<double>(v.toFloat());
        return r;
    case QMetaType::Double:
        r.kind = Value::Number;
        r.number = v.toDouble();
        return r;
    case QMetaType::QDate:
        r.kind = Value::Date;
        r.number = DateSerialFromDate(v.toDate());
        return r;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        r.kind = Value::Date;
        r.number = DateSerialFromDateTime(QDateTime(dt.date(), dt.time(), Qt::UTC));
        return r;
    }
    case QMetaType::QTime:
        r.kind = Value::Date;
        r.number = DateSerialFromTime(v.toTime());
        return r;
    default:
        r.kind = Value::Text;
        r.text = v.toString();
        return r;
    }
}

// ---------------------------------------------------------------------------
// Decimal digits of a number: value = 0.d1d2d3... x 10^point, no leading or
// trailing zeros in the digits; zero has no digits.

struct Digits {
    QString d;
    int point = 0;
};

Digits DigitsOf(const Value &v)
{
    Digits r;
    if (v.isInteger) {
        quint64 u = v.integer < 0 ? 0 - static_cast<quint64>(v.integer) : static_cast<quint64>(v.integer);
        if (u == 0)
            return r;
        r.d = QString::number(u);
        r.point = r.d.size();
    } else {
        const double x = std::fabs(v.number);
        if (x == 0.0 || !std::isfinite(x))
            return r;
        // 15 significant digits for Double, 7 for Single, as the host
        // language converts them.
        const QString s = QString::number(x, 'e', v.isSingle ? 6 : 14);
        const int e = s.indexOf(u'e');
        r.d = s.left(1) + s.mid(2, e - 2);
        r.point = s.mid(e + 1).toInt() + 1;
    }
    while (r.d.endsWith(u'0'))
        r.d.chop(1);
    return r;
}

bool IsNegative(const Value &v)
{
    return v.isInteger ? v.integer < 0 : v.number < 0;
}

bool IsZero(const Value &v)
{
    return v.isInteger ? v.integer == 0 : v.number == 0;
}

// Adds one unit in the last place of a digit string; true on a carry out.
bool IncrementDigits(QString &s)
{
    for (int i = s.size() - 1; i >= 0; --i) {
        if (s[i] == u'9') {
            s[i] = u'0';
        } else {
            s[i] = QChar(s[i].unicode() + 1);
            return false;
        }
    }
    return true;
}

// Integer and fraction digits, the fraction rounded to `frac` digits (halves
// away from zero); the integer part without leading zeros ("" for 0).
void FixedDigits(const Digits &n, int frac, QString &intPart, QString &fracPart)
{
    if (n.d.isEmpty()) {
        intPart.clear();
        fracPart = QString(frac, u'0');
        return;
    }
    if (n.point <= 0) {
        intPart.clear();
        fracPart = QString(-n.point, u'0') + n.d;
    } else if (n.point >= n.d.size()) {
        intPart = n.d + QString(n.point - n.d.size(), u'0');
        fracPart.clear();
    } else {
        intPart = n.d.left(n.point);
        fracPart = n.d.mid(n.point);
    }
    if (fracPart.size() > frac) {
        const bool up = fracPart[frac] >= u'5';
        fracPart.truncate(frac);
        if (up) {
            QString all = intPart + fracPart;
            if (IncrementDigits(all))
                all.prepend(u'1');
            intPart = all.left(all.size() - frac);
            fracPart = all.right(frac);
        }
    } else {
        fracPart += QString(frac - fracPart.size(), u'0');
    }
    int lead = 0;
    while (lead < intPart.size() && intPart[lead] == u'0')
        ++lead;
    intPart.remove(0, lead);
}

// The plain text of a number: up to 15 (Single: 7) significant digits,
// exponent form from 1E+15 (Single: 1E+07) and below 1E-04.
QString PlainNumberText(const Value &v, const LocaleInfo &info)
{
    if (!v.isInteger && std::isnan(v.number))
        return QStringLiteral("NaN");
    if (!v.isInteger && std::isinf(v.number))
        return v.number < 0 ? info.negativeSign + QStringLiteral("Infinity") : QStringLiteral("Infinity");
    const Digits n = DigitsOf(v);
    if (n.d.isEmpty())
        return QStringLiteral("0");
    const QString sign = IsNegative(v) ? info.negativeSign : QString();
    const int exp10 = n.point - 1;
    if (!v.isInteger && (exp10 >= (v.isSingle ? 7 : 15) || exp10 < -4)) {
        QString m = n.d.left(1);
        if (n.d.size() > 1)
            m += info.decimalSeparator + n.d.mid(1);
        QString e = QString::number(std::abs(exp10));
        if (e.size() < 2)
            e.prepend(u'0');
        return sign + m + QStringLiteral("E") + (exp10 < 0 ? u'-' : u'+') + e;
    }
    QString ip, fp;
    FixedDigits(n, std::max(0, static_cast<int>(n.d.size()) - n.point), ip, fp);
    if (ip.isEmpty())
        ip = QStringLiteral("0");
    return sign + ip + (fp.isEmpty() ? QString() : info.decimalSeparator + fp);
}

// ---------------------------------------------------------------------------
// Parsed format expressions

enum class Kind { Unknown, Number, Date, Text };

enum class Tok {
    Literal,
    Digit0,
    DigitHash,
    Decimal,
    Exponent,
    DateSep,
    TimeSep,
    General,
    Day,
    Day0,
    DayShort,
    DayLong,
    ShortDate,
    LongDate,
    WeekDay,
    WeekOfYear,
    Month,
    Month0,
    MonthShort,
    MonthLong,
    Quarter,
    DayOfYear,
    Year2,
    Year4,
    Hour,
    Hour0,
    Minute,
    Minute0,
    Second,
    Second0,
    LongTime,
    AmPmLocale,
    AmPmUpper,
    AmPmLower,
    APUpper,
    APLower,
    TextAt,
    TextAmp,
};

struct Token {
    Tok tok;
    QString text;        // Literal
    bool lowerE = false; // Exponent: "e" instead of "E"
    bool plusE = false;  // Exponent: "+" shown for positive exponents
    int expDigits = 0;   // Exponent: minimum digits
};

struct Section {
    bool present = false; // the expression has this section and it is not empty
    std::vector<Token> tokens;
    // Numbers
    int whole = 0, frac = 0;
    bool grouping = false, percent = false, exponent = false;
    int scale = 0; // divide by 1000 per scaling comma
    // Dates
    bool twelveHour = false;
    // Texts
    int placeholders = 0;
    bool upper = false, lower = false, fromLeft = false;
};

struct Parsed {
    Kind kind = Kind::Unknown;
    Section sections[4];
};

bool StartsWithCI(const QString &s, int i, const char *what)
{
    const QLatin1String w(what);
    return s.mid(i, w.size()).compare(w, Qt::CaseInsensitive) == 0;
}

Parsed ParseFormat(const QString &f)
{
    Parsed p;
    int sectionIndex = 0;
    Section *sec = &p.sections[0];
    bool decimalWritten = false;
    bool seenHours = false;
    bool wroteMinutes = false;
    const int n = f.size();

    auto couldBe = [&](Kind k) { return (sectionIndex == 0 && p.kind == Kind::Unknown) || p.kind == k; };
    auto literal = [&](const QString &s) {
        if (!sec->tokens.empty() && sec->tokens.back().tok == Tok::Literal)
            sec->tokens.back().text += s;
        else
            sec->tokens.push_back({Tok::Literal, s});
    };
    auto push = [&](Tok t) { sec->tokens.push_back({t, QString()}); };
    // Are more digit placeholders ahead in this section before a decimal point?
    auto digitsAhead = [&](int from) {
        for (int j = from; j < n; ++j) {
            const QChar c = f[j];
            if (c == u';' || (c == u'.' && !decimalWritten))
                return false;
            if (c == u'\\') {
                ++j;
                continue;
            }
            if (c == u'"') {
                ++j;
                while (j < n && f[j] != u'"')
                    ++j;
                continue;
            }
            if (c == u'0' || c == u'#')
                return true;
        }
        return false;
    };

    int i = 0;
    while (i < n) {
        const QChar c = f[i];
        if (c == u';') {
            if (sectionIndex == 3) {
                // A fifth section is not part of any expression: ignore the rest.
                break;
            }
            sec->present = !sec->tokens.empty();
            ++sectionIndex;
            sec = &p.sections[sectionIndex];
            decimalWritten = seenHours = wroteMinutes = false;
            ++i;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < n)
                literal(QString(f[i + 1]));
            i += 2;
            continue;
        }
        if (c == u'"') {
            const int start = ++i;
            while (i < n && f[i] != u'"')
                ++i;
            if (i > start)
                literal(f.mid(start, i - start));
            ++i;
            continue;
        }
        // Numbers
        if ((c == u'0' || c == u'#') && couldBe(Kind::Number)) {
            p.kind = Kind::Number;
            push(c == u'0' ? Tok::Digit0 : Tok::DigitHash);
            (decimalWritten ? sec->frac : sec->whole) += 1;
            ++i;
            continue;
        }
        if (c == u'.' && couldBe(Kind::Number) && !decimalWritten) {
            p.kind = Kind::Number;
            push(Tok::Decimal);
            decimalWritten = true;
            ++i;
            continue;
        }
        if ((c == u'e' || c == u'E') && p.kind == Kind::Number && i + 1 < n && (f[i + 1] == u'+' || f[i + 1] == u'-')) {
            Token t{Tok::Exponent, QString()};
            t.lowerE = c == u'e';
            t.plusE = f[i + 1] == u'+';
            i += 2;
            while (i < n && (f[i] == u'0' || f[i] == u'#')) {
                if (f[i] == u'0')
                    ++t.expDigits;
                ++i;
            }
            sec->tokens.push_back(t);
            sec->exponent = true;
            continue;
        }
        if (c == u',' && p.kind == Kind::Number) {
            int run = 0;
            while (i < n && f[i] == u',') {
                ++run;
                ++i;
            }
            const bool afterDigit = !sec->tokens.empty() &&
                                    (sec->tokens.back().tok == Tok::Digit0 || sec->tokens.back().tok == Tok::DigitHash);
            if (afterDigit && !digitsAhead(i))
                sec->scale += run;
            else if (!decimalWritten)
                sec->grouping = true;
            continue;
        }
        // Dates
        if (c == u'/' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            push(Tok::DateSep);
            ++i;
            continue;
        }
        if (c == u':' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            push(Tok::TimeSep);
            ++i;
            continue;
        }
        if ((c == u'a' || c == u'A') && couldBe(Kind::Date)) {
            if (StartsWithCI(f, i, "am/pm")) {
                p.kind = Kind::Date;
                push(f.mid(i, 5) == QLatin1String("am/pm") ? Tok::AmPmLower : Tok::AmPmUpper);
                sec->twelveHour = true;
                i += 5;
                continue;
            }
            if (StartsWithCI(f, i, "ampm")) {
                p.kind = Kind::Date;
                push(Tok::AmPmLocale);
                sec->twelveHour = true;
                i += 4;
                continue;
            }
            if (StartsWithCI(f, i, "a/p")) {
                p.kind = Kind::Date;
                push(c == u'a' ? Tok::APLower : Tok::APUpper);
                sec->twelveHour = true;
                i += 3;
                continue;
            }
        }
        const QChar lc = c.toLower();
        if (lc == u'c' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            push(Tok::General);
            ++i;
            continue;
        }
        if (lc == u'd' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            int count = 0;
            while (i < n && f[i].toLower() == u'd' && count < 6) {
                ++count;
                ++i;
            }
            static const Tok kDays[6] = {Tok::Day,     Tok::Day0,      Tok::DayShort,
                                         Tok::DayLong, Tok::ShortDate, Tok::LongDate};
            push(kDays[count - 1]);
            // A day token ends the hour context: mm is a month again.
            seenHours = false;
            continue;
        }
        if (lc == u'h' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            ++i;
            if (i < n && f[i].toLower() == u'h') {
                ++i;
                push(Tok::Hour0);
            } else {
                push(Tok::Hour);
            }
            seenHours = true;
            continue;
        }
        if (lc == u'm' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            int count = 0;
            while (i < n && f[i].toLower() == u'm' && count < 4) {
                ++count;
                ++i;
            }
            if (count <= 2 && seenHours && !wroteMinutes) {
                push(count == 2 ? Tok::Minute0 : Tok::Minute);
                wroteMinutes = true;
            } else {
                static const Tok kMonths[4] = {Tok::Month, Tok::Month0, Tok::MonthShort, Tok::MonthLong};
                push(kMonths[count - 1]);
            }
            continue;
        }
        if (lc == u'n' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            ++i;
            if (i < n && f[i].toLower() == u'n') {
                ++i;
                push(Tok::Minute0);
            } else {
                push(Tok::Minute);
            }
            continue;
        }
        if (lc == u'q' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            push(Tok::Quarter);
            ++i;
            continue;
        }
        if (lc == u's' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            ++i;
            if (i < n && f[i].toLower() == u's') {
                ++i;
                push(Tok::Second0);
            } else {
                push(Tok::Second);
            }
            continue;
        }
        if (lc == u't' && StartsWithCI(f, i, "ttttt") && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            push(Tok::LongTime);
            i += 5;
            continue;
        }
        if (lc == u'w' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            ++i;
            if (i < n && f[i].toLower() == u'w') {
                ++i;
                push(Tok::WeekOfYear);
            } else {
                push(Tok::WeekDay);
            }
            continue;
        }
        if (lc == u'y' && couldBe(Kind::Date)) {
            p.kind = Kind::Date;
            int count = 0;
            while (i < n && f[i].toLower() == u'y' && count < 4) {
                ++count;
                ++i;
            }
            if (count == 3) {
                // "yyy" is "yy" followed by "y".
                count = 2;
                --i;
            }
            push(count == 1 ? Tok::DayOfYear : count == 2 ? Tok::Year2 : Tok::Year4);
            continue;
        }
        // Texts
        if ((c == u'@' || c == u'&') && couldBe(Kind::Text)) {
            p.kind = Kind::Text;
            push(c == u'@' ? Tok::TextAt : Tok::TextAmp);
            ++sec->placeholders;
            ++i;
            continue;
        }
        if ((c == u'<' || c == u'>' || c == u'!') && couldBe(Kind::Text)) {
            p.kind = Kind::Text;
            if (c == u'<')
                sec->lower = true;
            else if (c == u'>')
                sec->upper = true;
            else
                sec->fromLeft = true;
            ++i;
            continue;
        }
        // Anything else is literal text; "%" also scales a number by 100.
        if (c == u'%' && p.kind == Kind::Number)
            sec->percent = true;
        literal(QString(c));
        ++i;
    }
    sec->present = !sec->tokens.empty() || sec->upper || sec->lower || sec->fromLeft;
    return p;
}

// ---------------------------------------------------------------------------
// Numbers through a section

QString FormatNumberSection(const Value &v, const Section &s, bool writeSign, const LocaleInfo &info)
{
    Digits n = DigitsOf(v);
    if (!n.d.isEmpty()) {
        if (s.percent)
            n.point += 2;
        n.point -= 3 * s.scale;
    }
    QString ip, fp;
    int exp10 = 0;
    if (s.exponent) {
        const int m = s.whole;
        if (!n.d.isEmpty()) {
            exp10 = n.point - m;
            QString all = n.d;
            if (all.size() < m + s.frac)
                all += QString(m + s.frac - all.size(), u'0');
            const bool up = all.size() > m + s.frac && all[m + s.frac] >= u'5';
            all.truncate(m + s.frac);
            if (up && IncrementDigits(all)) {
                all.prepend(u'1');
                all.chop(1);
                ++exp10;
            }
            ip = all.left(m);
            fp = all.mid(m);
        } else {
            fp = QString(s.frac, u'0');
        }
    } else {
        FixedDigits(n, s.frac, ip, fp);
    }

    // How many fraction digits show: up to the last 0 placeholder, and any
    // further ones that are not trailing zeros.
    int lastZero = -1, fracIndex = 0;
    int firstZero = -1, wholeIndex = 0;
    {
        bool afterDecimal = false;
        for (const Token &t : s.tokens) {
            if (t.tok == Tok::Decimal)
                afterDecimal = true;
            else if (t.tok == Tok::Exponent)
                break;
            else if (t.tok == Tok::Digit0 || t.tok == Tok::DigitHash) {
                if (afterDecimal) {
                    if (t.tok == Tok::Digit0)
                        lastZero = fracIndex;
                    ++fracIndex;
                } else {
                    if (t.tok == Tok::Digit0 && firstZero < 0)
                        firstZero = wholeIndex;
                    ++wholeIndex;
                }
            }
        }
    }
    int lastNonZero = -1;
    for (int j = 0; j < fp.size(); ++j)
        if (fp[j] != u'0')
            lastNonZero = j;
    const int fracShown = std::max(lastZero, lastNonZero) + 1;

    // Integer digits, padded with zeros from the first 0 placeholder on.
    const int wanted = firstZero >= 0 ? s.whole - firstZero : 0;
    QString digits = ip;
    if (digits.size() < wanted)
        digits.prepend(QString(wanted - digits.size(), u'0'));
    const int nd = digits.size();

    QString out;
    if (writeSign)
        out += info.negativeSign;
    int slot = 0;  // integer placeholder index from the left
    int fslot = 0; // fraction placeholder index
    bool afterDecimal = false;
    bool afterExponent = false;
    auto emitDigit = [&](int idx) {
        out += digits[idx];
        const int rest = nd - 1 - idx;
        if (s.grouping && rest > 0 && rest % 3 == 0)
            out += info.thousandsSeparator;
    };
    auto emitWholeRemainder = [&]() {
        // No integer placeholders at all: the digits go in front of the point.
        for (int k = 0; k < nd; ++k)
            emitDigit(k);
    };
    for (const Token &t : s.tokens) {
        switch (t.tok) {
        case Tok::Literal: out += t.text; break;
        case Tok::Digit0:
        case Tok::DigitHash:
            if (afterExponent)
                break;
            if (!afterDecimal) {
                const int r = s.whole - 1 - slot; // place from the right
                if (slot == 0 && nd > s.whole)
                    for (int k = 0; k < nd - s.whole; ++k)
                        emitDigit(k);
                const int idx = nd - 1 - r;
                if (idx >= 0)
                    emitDigit(idx);
                ++slot;
            } else {
                if (fslot < fracShown && fslot < fp.size())
                    out += fp[fslot];
                ++fslot;
            }
            break;
        case Tok::Decimal:
            if (s.whole == 0)
                emitWholeRemainder();
            afterDecimal = true;
            out += info.decimalSeparator;
            break;
        case Tok::Exponent: {
            if (s.whole == 0 && !afterDecimal)
                emitWholeRemainder();
            afterExponent = true;
            out += t.lowerE ? u'e' : u'E';
            if (exp10 < 0)
                out += u'-';
            else if (t.plusE)
                out += u'+';
            QString e = QString::number(std::abs(exp10));
            if (e.size() < t.expDigits)
                e.prepend(QString(t.expDigits - e.size(), u'0'));
            out += e;
            break;
        }
        default: break;
        }
    }
    return out;
}

QString FormatNumber(const Value &v, const Parsed &p, const LocaleInfo &info)
{
    const Section &pos = p.sections[0];
    if (v.kind == Value::Null) {
        if (p.sections[3].present)
            return FormatNumberSection(NumberValue(), p.sections[3], false, info);
        return QString();
    }
    if (IsZero(v) && p.sections[2].present)
        return FormatNumberSection(v, p.sections[2], false, info);
    if (IsNegative(v) && p.sections[1].present)
        return FormatNumberSection(v, p.sections[1], false, info);
    if (!IsNegative(v))
        return FormatNumberSection(v, pos, false, info);
    // A negative number through the positive section gets a sign, unless it
    // shows as nothing but zeros.
    QString body = FormatNumberSection(v, pos, false, info);
    bool nonZero = false;
    for (QChar c : body)
        if (c >= u'1' && c <= u'9')
            nonZero = true;
    return nonZero ? info.negativeSign + body : body;
}

// ---------------------------------------------------------------------------
// Dates

struct DateParts {
    QDate date;
    int hour = 0, minute = 0, second = 0;
    double serial = 0;
};

bool SplitSerial(double serial, DateParts &parts)
{
    if (!IsValidDateSerial(serial))
        return false;
    // Round to the second as the host language shows times.
    double whole = std::trunc(serial);
    long long secs = std::llround(std::fabs(serial - whole) * 86400.0);
    if (secs >= 86400) {
        secs -= 86400;
        whole += serial < 0 ? -1.0 : 1.0;
    }
    parts.date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    parts.hour = static_cast<int>(secs / 3600);
    parts.minute = static_cast<int>(secs / 60 % 60);
    parts.second = static_cast<int>(secs % 60);
    parts.serial = serial;
    return parts.date.isValid();
}

int SundayIndex(const QDate &d)
{
    return d.dayOfWeek() % 7; // Sunday 0 .. Saturday 6
}

int WeekDayNumber(const QDate &d, int firstDay)
{
    return (SundayIndex(d) - (firstDay - 1) + 7) % 7 + 1;
}

QDate FirstWeekStart(int year, const FormatOptions &o)
{
    const QDate jan1(year, 1, 1);
    const int offset = (SundayIndex(jan1) - (o.firstDayOfWeek - 1) + 7) % 7;
    if (o.firstWeekOfYear == 2)
        return offset <= 3 ? jan1.addDays(-offset) : jan1.addDays(7 - offset);
    if (o.firstWeekOfYear == 3)
        return offset == 0 ? jan1 : jan1.addDays(7 - offset);
    return jan1.addDays(-offset);
}

int WeekOfYear(const QDate &d, const FormatOptions &o)
{
    QDate start = FirstWeekStart(d.year(), o);
    if (d < start)
        start = FirstWeekStart(d.year() - 1, o);
    return static_cast<int>(start.daysTo(d) / 7) + 1;
}

QString Two(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

QString FormatDatePictureParts(const DateParts &dp, const QString &picture, const LocaleInfo &info)
{
    QString out;
    const int n = picture.size();
    int i = 0;
    while (i < n) {
        const QChar c = picture[i];
        if (c == u'\'') {
            ++i;
            while (i < n) {
                if (picture[i] == u'\'') {
                    if (i + 1 < n && picture[i + 1] == u'\'') {
                        out += u'\'';
                        i += 2;
                        continue;
                    }
                    break;
                }
                out += picture[i++];
            }
            ++i;
            continue;
        }
        int count = 1;
        while (i + count < n && picture[i + count] == c)
            ++count;
        const int h12 = dp.hour % 12 == 0 ? 12 : dp.hour % 12;
        switch (c.unicode()) {
        case 'd':
            if (count == 1)
                out += QString::number(dp.date.day());
            else if (count == 2)
                out += Two(dp.date.day());
            else
                out += info.DayName(SundayIndex(dp.date) + 1, count == 3);
            break;
        case 'M':
            if (count == 1)
                out += QString::number(dp.date.month());
            else if (count == 2)
                out += Two(dp.date.month());
            else
                out += info.MonthName(dp.date.month(), count == 3);
            break;
        case 'y':
            if (count == 1)
                out += QString::number(dp.date.year() % 100);
            else if (count == 2)
                out += Two(dp.date.year() % 100);
            else
                out += QString::number(dp.date.year()).rightJustified(4, u'0');
            break;
        case 'g': break; // era: none in the Gregorian calendar's usual display
        case 'h': out += count == 1 ? QString::number(h12) : Two(h12); break;
        case 'H': out += count == 1 ? QString::number(dp.hour) : Two(dp.hour); break;
        case 'm': out += count == 1 ? QString::number(dp.minute) : Two(dp.minute); break;
        case 's': out += count == 1 ? QString::number(dp.second) : Two(dp.second); break;
        case 't': {
            const QString &d = dp.hour < 12 ? info.am : info.pm;
            out += count == 1 ? d.left(1) : d;
            break;
        }
        default: out += QString(count, c); break;
        }
        i += count;
    }
    return out;
}

QString GeneralDate(const DateParts &dp, const LocaleInfo &info)
{
    const double whole = std::trunc(dp.serial);
    const bool hasTime = dp.hour || dp.minute || dp.second;
    if (whole == 0 && hasTime)
        return FormatDatePictureParts(dp, info.timePattern, info);
    if (!hasTime)
        return FormatDatePictureParts(dp, info.shortDatePattern, info);
    return FormatDatePictureParts(dp, info.shortDatePattern, info) + u' ' +
           FormatDatePictureParts(dp, info.timePattern, info);
}

QString FormatDateSection(const DateParts &dp, const Section &s, const FormatOptions &o, const LocaleInfo &info)
{
    QString out;
    const int h12 = dp.hour % 12 == 0 ? 12 : dp.hour % 12;
    const int hour = s.twelveHour ? h12 : dp.hour;
    const bool pm = dp.hour >= 12;
    for (const Token &t : s.tokens) {
        switch (t.tok) {
        case Tok::Literal: out += t.text; break;
        case Tok::DateSep: out += info.dateSeparator; break;
        case Tok::TimeSep: out += info.timeSeparator; break;
        case Tok::General: out += GeneralDate(dp, info); break;
        case Tok::Day: out += QString::number(dp.date.day()); break;
        case Tok::Day0: out += Two(dp.date.day()); break;
        case Tok::DayShort: out += info.DayName(SundayIndex(dp.date) + 1, true); break;
        case Tok::DayLong: out += info.DayName(SundayIndex(dp.date) + 1, false); break;
        case Tok::ShortDate: out += FormatDatePictureParts(dp, info.shortDatePattern, info); break;
        case Tok::LongDate: out += FormatDatePictureParts(dp, info.longDatePattern, info); break;
        case Tok::WeekDay: out += QString::number(WeekDayNumber(dp.date, o.firstDayOfWeek)); break;
        case Tok::WeekOfYear: out += QString::number(WeekOfYear(dp.date, o)); break;
        case Tok::Month: out += QString::number(dp.date.month()); break;
        case Tok::Month0: out += Two(dp.date.month()); break;
        case Tok::MonthShort: out += info.MonthName(dp.date.month(), true); break;
        case Tok::MonthLong: out += info.MonthName(dp.date.month(), false); break;
        case Tok::Quarter: out += QString::number((dp.date.month() - 1) / 3 + 1); break;
        case Tok::DayOfYear: out += QString::number(dp.date.dayOfYear()); break;
        case Tok::Year2: out += Two(dp.date.year() % 100); break;
        case Tok::Year4: out += QString::number(dp.date.year()); break;
        case Tok::Hour: out += QString::number(hour); break;
        case Tok::Hour0: out += Two(hour); break;
        case Tok::Minute: out += QString::number(dp.minute); break;
        case Tok::Minute0: out += Two(dp.minute); break;
        case Tok::Second: out += QString::number(dp.second); break;
        case Tok::Second0: out += Two(dp.second); break;
        case Tok::LongTime: out += FormatDatePictureParts(dp, info.timePattern, info); break;
        case Tok::AmPmLocale: out += pm ? info.pm : info.am; break;
        case Tok::AmPmUpper: out += pm ? QStringLiteral("PM") : QStringLiteral("AM"); break;
        case Tok::AmPmLower: out += pm ? QStringLiteral("pm") : QStringLiteral("am"); break;
        case Tok::APUpper: out += pm ? u'P' : u'A'; break;
        case Tok::APLower: out += pm ? u'p' : u'a'; break;
        default: break;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Texts

QString FormatTextSection(const QString &text, const Section &s)
{
    QString src = text;
    if (s.lower)
        src = src.toLower();
    else if (s.upper)
        src = src.toUpper();
    QString out;
    int next = 0;
    // Placeholders that stay empty: the first ones by default (the text is
    // right-aligned), the last ones when filled from the left.
    const int blanks = std::max(0, s.placeholders - static_cast<int>(src.size()));
    int placeholder = 0;
    for (const Token &t : s.tokens) {
        if (t.tok == Tok::Literal) {
            out += t.text;
            continue;
        }
        if (t.tok != Tok::TextAt && t.tok != Tok::TextAmp)
            continue;
        const bool empty = s.fromLeft ? placeholder >= s.placeholders - blanks : placeholder < blanks;
        if (empty || next >= src.size()) {
            if (t.tok == Tok::TextAt)
                out += u' ';
        } else {
            out += src[next++];
        }
        ++placeholder;
    }
    // Characters beyond the placeholders follow at the end.
    out += src.mid(next);
    return out;
}

// ---------------------------------------------------------------------------
// Conversions between the kinds

bool ToNumber(const Value &v, const LocaleInfo &info, Value &out)
{
    switch (v.kind) {
    case Value::Number: out = v; return true;
    case Value::Date:
        out = NumberValue();
        out.number = v.number;
        return true;
    case Value::Text: {
        double d = 0;
        if (!ParseLocaleNumber(v.text, &d, info))
            return false;
        out = NumberValue();
        out.number = d;
        return true;
    }
    default: return false;
    }
}

bool ToSerial(const Value &v, const LocaleInfo &info, double &serial)
{
    switch (v.kind) {
    case Value::Number:
    case Value::Date: serial = v.number; return IsValidDateSerial(serial);
    case Value::Text: {
        double d = 0;
        // A date text first: "5.3.2024" is a date even where "." groups digits.
        if (ParseLocaleDate(v.text, &d, info) || ParseLocaleNumber(v.text, &d, info)) {
            serial = d;
            return IsValidDateSerial(serial);
        }
        return false;
    }
    default: return false;
    }
}

QString PlainText(const Value &v, const LocaleInfo &info)
{
    switch (v.kind) {
    case Value::Null: return QString();
    case Value::Text: return v.text;
    case Value::Date: {
        DateParts dp;
        return SplitSerial(v.number, dp) ? GeneralDate(dp, info) : PlainNumberText(v, info);
    }
    case Value::Number:
        if (v.isBool)
            return v.integer ? QStringLiteral("True") : QStringLiteral("False");
        return PlainNumberText(v, info);
    }
    return QString();
}

// ---------------------------------------------------------------------------
// Named formats

QString Currency(const Value &num, const LocaleInfo &info)
{
    Value v = num;
    Digits n = DigitsOf(v);
    QString ip, fp;
    const int digits = std::clamp(info.currencyDigits, 0, 9);
    FixedDigits(n, digits, ip, fp);
    if (ip.isEmpty())
        ip = QStringLiteral("0");
    QString grouped;
    for (int k = 0; k < ip.size(); ++k) {
        grouped += ip[k];
        const int rest = ip.size() - 1 - k;
        if (rest > 0 && rest % 3 == 0)
            grouped += info.thousandsSeparator;
    }
    const QString body = grouped + (digits > 0 ? info.decimalSeparator + fp : QString());
    const QString &sym = info.currencySymbol;
    bool shownNonZero = ip != QLatin1String("0");
    for (QChar c : fp)
        shownNonZero = shownNonZero || c != u'0';
    const bool negative = IsNegative(v) && shownNonZero;
    if (!negative) {
        switch (info.currencyPositivePattern) {
        case 1: return body + sym;
        case 2: return sym + u' ' + body;
        case 3: return body + u' ' + sym;
        default: return sym + body;
        }
    }
    const QString &m = info.negativeSign;
    switch (info.currencyNegativePattern) {
    case 1: return m + sym + body;
    case 2: return sym + m + body;
    case 3: return sym + body + m;
    case 4: return u'(' + body + sym + u')';
    case 5: return m + body + sym;
    case 6: return body + m + sym;
    case 7: return body + sym + m;
    case 8: return m + body + u' ' + sym;
    case 9: return m + sym + u' ' + body;
    case 10: return body + u' ' + sym + m;
    case 11: return sym + u' ' + body + m;
    case 12: return sym + u' ' + m + body;
    case 13: return body + m + u' ' + sym;
    case 14: return QStringLiteral("(") + sym + u' ' + body + u')';
    case 15: return u'(' + body + u' ' + sym + u')';
    default: return u'(' + sym + body + u')';
    }
}

QString ThroughUserFormat(const Value &v, const QString &format, const FormatOptions &o, const LocaleInfo &info);

bool NamedFormat(const Value &v, const QString &format, const FormatOptions &o, const LocaleInfo &info, QString &out)
{
    const QString name = format.toLower();
    auto number = [&](const char *userFormat) { out = ThroughUserFormat(v, QLatin1String(userFormat), o, info); };
    auto boolean = [&](const char *yes, const char *no) {
        Value n;
        if (v.kind == Value::Null)
            out = QString();
        else if (!ToNumber(v, info, n))
            out = PlainText(v, info);
        else
            out = QLatin1String(IsZero(n) ? no : yes);
    };
    auto date = [&](const QString &picture, bool general) {
        double serial = 0;
        DateParts dp;
        if (v.kind == Value::Null)
            out = QString();
        else if (!ToSerial(v, info, serial) || !SplitSerial(serial, dp))
            out = PlainText(v, info);
        else
            out = general ? GeneralDate(dp, info) : FormatDatePictureParts(dp, picture, info);
    };
    if (name == QLatin1String("general number")) {
        Value n;
        out = ToNumber(v, info, n) ? PlainNumberText(n, info) : PlainText(v, info);
    } else if (name == QLatin1String("currency")) {
        Value n;
        out = v.kind == Value::Null ? QString() : ToNumber(v, info, n) ? Currency(n, info) : PlainText(v, info);
    } else if (name == QLatin1String("fixed")) {
        number("0.00");
    } else if (name == QLatin1String("standard")) {
        number("#,##0.00");
    } else if (name == QLatin1String("percent")) {
        number("0.00%");
    } else if (name == QLatin1String("scientific")) {
        number("0.00E+00");
    } else if (name == QLatin1String("yes/no")) {
        boolean("Yes", "No");
    } else if (name == QLatin1String("true/false")) {
        boolean("True", "False");
    } else if (name == QLatin1String("on/off")) {
        boolean("On", "Off");
    } else if (name == QLatin1String("general date")) {
        date(QString(), true);
    } else if (name == QLatin1String("long date")) {
        date(info.longDatePattern, false);
    } else if (name == QLatin1String("medium date")) {
        date(QStringLiteral("dd-MMM-yy"), false);
    } else if (name == QLatin1String("short date")) {
        date(info.shortDatePattern, false);
    } else if (name == QLatin1String("long time")) {
        date(info.timePattern, false);
    } else if (name == QLatin1String("medium time")) {
        date(QStringLiteral("hh:mm tt"), false);
    } else if (name == QLatin1String("short time")) {
        date(QStringLiteral("HH:mm"), false);
    } else {
        return false;
    }
    return true;
}

QString ThroughUserFormat(const Value &v, const QString &format, const FormatOptions &o, const LocaleInfo &info)
{
    const Parsed p = ParseFormat(format);
    Kind kind = p.kind;
    if (kind == Kind::Unknown) {
        // Only literal text: the value's own kind decides.
        kind = v.kind == Value::Number ? Kind::Number
               : v.kind == Value::Date ? Kind::Date
               : v.kind == Value::Text ? Kind::Text
                                       : Kind::Number;
    }
    switch (kind) {
    case Kind::Number: {
        if (v.kind == Value::Null)
            return FormatNumber(v, p, info);
        Value n;
        if (!ToNumber(v, info, n))
            return PlainText(v, info);
        if (!n.isInteger && !std::isfinite(n.number))
            return PlainNumberText(n, info);
        return FormatNumber(n, p, info);
    }
    case Kind::Date: {
        if (v.kind == Value::Null)
            return QString();
        double serial = 0;
        DateParts dp;
        if (!ToSerial(v, info, serial) || !SplitSerial(serial, dp))
            return PlainText(v, info);
        return FormatDateSection(dp, p.sections[0], o, info);
    }
    case Kind::Text:
    default: {
        const QString text = PlainText(v, info);
        const Section &s = text.isEmpty() && p.sections[1].present ? p.sections[1] : p.sections[0];
        return FormatTextSection(text, s);
    }
    }
}

QString FormatValue(const Value &v, const QString &format, const FormatOptions &o)
{
    const LocaleInfo &info = CurrentLocaleInfo();
    if (format.isEmpty())
        return PlainText(v, info);
    QString named;
    if (NamedFormat(v, format, o, info, named))
        return named;
    return ThroughUserFormat(v, format, o, info);
}

// ---------------------------------------------------------------------------
// Text to date

int MonthFromName(const QString &word, const LocaleInfo &info)
{
    for (int m = 1; m <= 12; ++m) {
        if (word.compare(info.MonthName(m, false), Qt::CaseInsensitive) == 0 ||
            word.compare(info.MonthName(m, true), Qt::CaseInsensitive) == 0)
            return m;
        // English names are understood in every locale.
        static const char *const kEnglish[12] = {"january", "february", "march",     "april",   "may",      "june",
                                                 "july",    "august",   "september", "october", "november", "december"};
        const QLatin1String en(kEnglish[m - 1]);
        if (word.size() >= 3 && en.startsWith(word.toLower()))
            return m;
    }
    return 0;
}

bool IsDayName(const QString &word, const LocaleInfo &info)
{
    for (int d = 1; d <= 7; ++d)
        if (word.compare(info.DayName(d, false), Qt::CaseInsensitive) == 0 ||
            word.compare(info.DayName(d, true), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int ExpandYear(int y, int digits)
{
    if (digits <= 2)
        return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

} // namespace

// ---------------------------------------------------------------------------
// Public entries

QString Format(const QVariant &value, const QString &format)
{
    return FormatValue(FromVariant(value), format, FormatOptions());
}

QString Format(const QVariant &value, const QString &format, const FormatOptions &options)
{
    return FormatValue(FromVariant(value), format, options);
}

QString FormatDateSerial(double serial, const QString &format)
{
    return FormatDateSerial(serial, format, FormatOptions());
}

QString FormatDateSerial(double serial, const QString &format, const FormatOptions &options)
{
    Value v;
    v.kind = Value::Date;
    v.number = serial;
    return FormatValue(v, format, options);
}

QString FormatDatePicture(const QDateTime &dateTime, const QString &picture, const LocaleInfo &info)
{
    DateParts dp;
    dp.date = dateTime.date();
    dp.hour = dateTime.time().hour();
    dp.minute = dateTime.time().minute();
    dp.second = dateTime.time().second();
    dp.serial = DateSerialFromDateTime(dateTime);
    if (!dp.date.isValid())
        return QString();
    return FormatDatePictureParts(dp, picture, info);
}

bool ParseLocaleNumber(const QString &text, double *value, const LocaleInfo &info)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    if (s.size() > 2 && s[0] == u'&' && (s[1].toUpper() == u'H' || s[1].toUpper() == u'O')) {
        const bool hex = s[1].toUpper() == u'H';
        for (int i = 2; i < s.size(); ++i) {
            const QChar c = s[i].toUpper();
            const bool ok = hex ? (c.isDigit() || (c >= u'A' && c <= u'F')) : (c >= u'0' && c <= u'7');
            if (!ok)
                return false;
        }
        try {
            *value = Val(s);
        } catch (const ComError &) {
            return false; // beyond 32 bits: not a number of this kind
        }
        return true;
    }
    bool negative = false;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    auto stripSign = [&](bool atStart) {
        const QString &ns = info.negativeSign;
        if (atStart) {
            if (s.startsWith(u'+')) {
                s.remove(0, 1);
                return true;
            }
            if (s.startsWith(u'-')) {
                s.remove(0, 1);
                negative = !negative;
                return true;
            }
            if (!ns.isEmpty() && s.startsWith(ns)) {
                s.remove(0, ns.size());
                negative = !negative;
                return true;
            }
        } else {
            if (s.endsWith(u'+')) {
                s.chop(1);
                return true;
            }
            if (s.endsWith(u'-')) {
                s.chop(1);
                negative = !negative;
                return true;
            }
            if (!ns.isEmpty() && s.endsWith(ns)) {
                s.chop(ns.size());
                negative = !negative;
                return true;
            }
        }
        return false;
    };
    auto stripCurrency = [&]() {
        const QString &c = info.currencySymbol;
        if (c.isEmpty())
            return;
        if (s.startsWith(c))
            s = s.mid(c.size()).trimmed();
        else if (s.endsWith(c))
            s = s.left(s.size() - c.size()).trimmed();
    };
    bool signed_ = stripSign(true);
    s = s.trimmed();
    stripCurrency();
    if (!signed_)
        signed_ = stripSign(true);
    s = s.trimmed();
    if (!signed_)
        stripSign(false);
    s = s.trimmed();
    stripCurrency();

    // Digits with thousands separators, the decimal separator, an exponent.
    QString plain;
    int i = 0;
    const int n = s.size();
    bool digits = false;
    while (i < n && (s[i].isDigit() || (s[i] == info.thousandsSeparator && digits))) {
        if (s[i].isDigit()) {
            plain += s[i];
            digits = true;
        }
        ++i;
    }
    if (i < n && s[i] == info.decimalSeparator) {
        plain += u'.';
        ++i;
        while (i < n && s[i].isDigit()) {
            plain += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        plain += u'e';
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            plain += s[i++];
        bool ed = false;
        while (i < n && s[i].isDigit()) {
            plain += s[i++];
            ed = true;
        }
        if (!ed)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    const double d = plain.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    *value = negative ? -d : d;
    return true;
}

bool ParseLocaleDate(const QString &text, double *serial, const LocaleInfo &info)
{
    // Split into numbers and words; remember which separators were used.
    struct Part {
        bool number;
        int value;
        int digits;
        QString word;
    };
    std::vector<Part> dateParts;
    int hour = -1, minute = 0, second = 0;
    int ampm = 0; // 1 am, 2 pm
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isDigit()) {
            int j = i;
            while (j < n && s[j].isDigit())
                ++j;
            const QString num = s.mid(i, j - i);
            if (num.size() > 4)
                return false;
            if (j < n && (s[j] == u':' || s[j] == info.timeSeparator) && hour < 0) {
                // A time: h:mm[:ss]
                hour = num.toInt();
                int k = j + 1;
                int field = 0;
                while (k < n && field < 2) {
                    int m = k;
                    while (m < n && s[m].isDigit())
                        ++m;
                    if (m == k || m - k > 2)
                        return false;
                    (field == 0 ? minute : second) = s.mid(k, m - k).toInt();
                    ++field;
                    k = m;
                    if (k < n && (s[k] == u':' || s[k] == info.timeSeparator) && field < 2)
                        ++k;
                    else
                        break;
                }
                i = k;
                continue;
            }
            dateParts.push_back({true, num.toInt(), static_cast<int>(num.size()), QString()});
            i = j;
            continue;
        }
        if (c.isLetter()) {
            int j = i;
            while (j < n && (s[j].isLetter() || s[j] == u'.'))
                ++j;
            QString word = s.mid(i, j - i);
            if (word.endsWith(u'.'))
                word.chop(1);
            if (word.compare(info.am, Qt::CaseInsensitive) == 0 ||
                word.compare(QLatin1String("am"), Qt::CaseInsensitive) == 0 ||
                word.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0)
                ampm = 1;
            else if (word.compare(info.pm, Qt::CaseInsensitive) == 0 ||
                     word.compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0 ||
                     word.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0)
                ampm = 2;
            else if (word.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 && !dateParts.empty())
                ; // ISO date-time separator
            else if (IsDayName(word, info))
                ; // a weekday name adds nothing
            else if (int m = MonthFromName(word, info))
                dateParts.push_back({false, m, 0, word});
            else
                return false;
            i = j;
            continue;
        }
        if (c.isSpace() || c == u'/' || c == u'-' || c == u'.' || c == u',' || c == info.dateSeparator) {
            ++i;
            continue;
        }
        return false;
    }
    if (hour >= 0) {
        if (ampm == 2 && hour < 12)
            hour += 12;
        if (ampm == 1 && hour == 12)
            hour = 0;
        if (hour > 23 || minute > 59 || second > 59)
            return false;
    } else if (ampm) {
        return false;
    }
    const double time = hour >= 0 ? (hour * 3600 + minute * 60 + second) / 86400.0 : 0.0;
    if (dateParts.empty()) {
        if (hour < 0)
            return false;
        *serial = time;
        return true;
    }
    // Order of day, month and year in the locale's short date.
    QString order;
    for (QChar c : info.shortDatePattern) {
        const QChar l = c.toLower();
        if ((l == u'd' || l == u'm' || l == u'y') && !order.contains(l))
            order += l;
    }
    if (order.size() != 3)
        order = QStringLiteral("mdy");
    int y = -1, m = -1, d = -1, yDigits = 4;
    std::vector<Part> nums;
    int monthWord = 0;
    for (const Part &p : dateParts) {
        if (p.number)
            nums.push_back(p);
        else if (!monthWord)
            monthWord = p.value;
        else
            return false;
    }
    if (monthWord) {
        m = monthWord;
        if (nums.size() == 2) {
            // The four-digit or larger one is the year; else day comes first
            // unless the locale puts the year first.
            if (nums[0].digits > 2 || nums[0].value > 31 || order.startsWith(u'y')) {
                y = nums[0].value;
                yDigits = nums[0].digits;
                d = nums[1].value;
            } else {
                d = nums[0].value;
                y = nums[1].value;
                yDigits = nums[1].digits;
            }
        } else if (nums.size() == 1) {
            d = nums[0].value;
            y = QDate::currentDate().year();
        } else {
            return false;
        }
    } else if (nums.size() == 3) {
        if (nums[0].digits == 4) {
            y = nums[0].value;
            m = nums[1].value;
            d = nums[2].value;
        } else {
            for (int k = 0; k < 3; ++k) {
                const QChar f = order[k];
                if (f == u'd')
                    d = nums[k].value;
                else if (f == u'm')
                    m = nums[k].value;
                else {
                    y = nums[k].value;
                    yDigits = nums[k].digits;
                }
            }
        }
    } else if (nums.size() == 2) {
        // Day and month of the current year, in the locale's order.
        const bool dayFirst = order.indexOf(u'd') < order.indexOf(u'm');
        d = dayFirst ? nums[0].value : nums[1].value;
        m = dayFirst ? nums[1].value : nums[0].value;
        y = QDate::currentDate().year();
    } else {
        return false;
    }
    y = ExpandYear(y, yDigits);
    const QDate date(y, m, d);
    if (!date.isValid())
        return false;
    const double day = DateSerialFromDate(date);
    *serial = day < 0 ? day - time : day + time;
    return IsValidDateSerial(*serial);
}

} // namespace platform
