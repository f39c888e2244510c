// Fuzzes structured record filters: random conditions (fields, operators,
// values of every kind, join, print-mark ties) on a small record set with a
// field of every kind. A filter is either refused with ComError (and the
// previous filter stays in force) or keeps exactly the rows that a direct
// evaluation of the conditions keeps. Values never act as filter syntax; the
// value of a "contains" is a Like pattern, as the stored filters of label
// groups were written for, matched here by a plain backtracking model.
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using namespace platform;

// Fields: 0 ID (int), 1 Txt, 2 Num (double), 3 Cur (currency), 4 When
// (date), 5 Flag (Boolean), 6 Data (bytes), 7 "a]b" (text), then the mark.
constexpr int kFields = 8;
const char *const kNames[kFields] = {"ID", "Txt", "Num", "Cur", "When", "Flag", "Data", "a]b"};
const DataTypeEnum kTypes[kFields] = {adInteger, adVarWChar, adDouble, adCurrency, adDate, adBoolean, adVarBinary,
                                      adVarWChar};
constexpr int kRows = 6;

QVariant CellOf(int row, int field)
{
    static const char *texts[kRows] = {"Berlin", "it's", "*x*", "", "50%", nullptr};
    static const char *others[kRows] = {"]", "a", "B", "[y]", nullptr, "b'"};
    static const double nums[kRows] = {-2, 0.5, 3, 7, 12, 3};
    switch (field) {
    case 0: return row + 1;
    case 1: return texts[row] ? QVariant(QString::fromUtf8(texts[row])) : QVariant();
    case 2: return row == 4 ? QVariant() : QVariant(nums[row]);
    case 3: return row == 0 ? QVariant() : QVariant(nums[row] / 2);
    case 4:
        return row == 2 ? QVariant()
                        : QVariant(QDateTime(QDate(2024, 1, 10 + row), row == 3 ? QTime(12, 0) : QTime(0, 0)));
    case 5: return row == 5 ? QVariant() : QVariant(row % 2 == 0);
    case 6: return QByteArray(1, char(row));
    case 7: return others[row] ? QVariant(QString::fromUtf8(others[row])) : QVariant();
    }
    return {};
}

bool MarkOf(int row)
{
    return row != 1 && row != 4;
}

std::shared_ptr<RecordSet> Sample()
{
    auto rs = RecordSet::Create();
    for (int f = 0; f < kFields; ++f)
        rs->Fields().Append(kNames[f], kTypes[f], kTypes[f] == adVarWChar ? 20 : 0);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    for (int r = 0; r < kRows; ++r) {
        QVariantList values;
        for (int f = 0; f < kFields; ++f)
            values << CellOf(r, f);
        values << MarkOf(r);
        rs->AddNew(values);
    }
    return rs;
}

class Input {
public:
    Input(const uint8_t *d, size_t n) : d_(d), n_(n) {}
    uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }

private:
    const uint8_t *d_;
    size_t n_;
    size_t i_ = 0;
};

// What a typed value means, as the generator made it.
struct Meaning {
    enum Kind { Text, Number, Date, Bool, Invalid } kind = Text;
    double number = 0;
    QDate date;
    bool boolean = false;
};

struct Generated {
    FilterCondition condition;
    int field = -1; // -1: a name the record set lacks
    Meaning meaning;
};

QString RandomText(Input &in, const char *alphabet, size_t alphabetSize)
{
    QString s;
    const int length = in.Byte() % 7;
    for (int k = 0; k < length; ++k)
        s += QLatin1Char(alphabet[in.Byte() % alphabetSize]);
    return s;
}

Generated MakeCondition(Input &in)
{
    Generated g;
    const uint8_t pick = in.Byte();
    g.field = pick % (kFields + 1);
    if (g.field == kFields)
        g.field = -1;
    g.condition.field = g.field < 0 ? QStringLiteral("Town") : QString::fromUtf8(kNames[g.field]);
    g.condition.type = g.field < 0 ? adVarWChar : kTypes[g.field];
    g.condition.op = int8_t(in.Byte()) % 6; // -5 to 5: outside 1 to 4 is equality
    static const char textAlphabet[] = "aBbr'*%[] xiI-";
    static const char letters[] = "abcXYZ";
    switch (in.Byte() % 5) {
    case 0: {
        const int n = int(in.Byte() % 41) - 20;
        const bool half = in.Byte() % 2;
        g.meaning.kind = Meaning::Number;
        g.meaning.number = n + (half ? (n < 0 ? -0.5 : 0.5) : 0.0);
        g.condition.value = half ? QString::number(g.meaning.number, 'f', 1) : QString::number(n);
        break;
    }
    case 1: {
        const QDate d = QDate(2024, 1, 8).addDays(in.Byte() % 9);
        g.meaning.kind = Meaning::Date;
        g.meaning.date = d;
        g.condition.value = in.Byte() % 2 ? d.toString(Qt::ISODate)
                                          : QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
        break;
    }
    case 2: {
        static const char *words[] = {"true", "FALSE", "1", "0", "-1", "yes", "2"};
        const int w = in.Byte() % 7;
        g.condition.value = QString::fromUtf8(words[w]);
        g.meaning.kind = w >= 5 ? Meaning::Invalid : Meaning::Bool;
        g.meaning.boolean = w == 0 || w == 2 || w == 4;
        break;
    }
    case 3:
        g.condition.value = RandomText(in, letters, sizeof letters - 1);
        g.meaning.kind = g.condition.value.isEmpty() ? Meaning::Invalid : Meaning::Text;
        break;
    default:
        g.condition.value = RandomText(in, textAlphabet, sizeof textAlphabet - 1);
        g.meaning.kind = Meaning::Text;
        break;
    }
    return g;
}

// One element of a Like pattern: a character, "*", "?", "#" or a list.
struct LikeElement {
    QChar kind; // 'c' character, '*', '?', '#', '[' list
    QChar ch;
    QString members;                         // a list's single characters
    std::vector<std::pair<QChar, QChar>> ranges; // a list's ranges
    bool negated = false;
};

// The pattern's elements; nullopt for a pattern Like refuses (a "[" never
// closed, a range from high to low). "[]" is nothing, "[!]" any one
// character; inside a list "-" between two characters makes a range.
std::optional<std::vector<LikeElement>> ParseLike(const QString &p)
{
    std::vector<LikeElement> out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        LikeElement e;
        const QChar c = p[i];
        if (c == u'*' || c == u'?' || c == u'#') {
            e.kind = c;
        } else if (c == u'[') {
            qsizetype j = i + 1;
            if (j < p.size() && p[j] == u'!') {
                e.negated = true;
                ++j;
            }
            const qsizetype close = p.indexOf(u']', j);
            if (close < 0)
                return std::nullopt;
            const QString body = p.mid(j, close - j);
            i = close;
            if (body.isEmpty()) {
                if (e.negated)
                    out.push_back(LikeElement{QChar(u'?'), {}, {}, {}, false});
                continue;
            }
            for (qsizetype k = 0; k < body.size(); ++k) {
                if (k + 2 < body.size() && body[k + 1] == u'-') {
                    if (body[k + 2] < body[k])
                        return std::nullopt;
                    e.ranges.push_back({body[k], body[k + 2]});
                    k += 2;
                } else {
                    e.members += body[k];
                }
            }
            e.kind = u'[';
        } else {
            e.kind = u'c';
            e.ch = c;
        }
        out.push_back(e);
    }
    return out;
}

bool SameLetter(QChar a, QChar b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

bool ElementTakes(const LikeElement &e, QChar c)
{
    if (e.kind == u'?')
        return true;
    if (e.kind == u'#')
        return c >= u'0' && c <= u'9';
    if (e.kind == u'c')
        return SameLetter(e.ch, c);
    bool in = false;
    for (QChar m : e.members)
        in = in || SameLetter(m, c);
    for (const auto &[lo, hi] : e.ranges)
        for (QChar form : {c, c.toLower(), c.toUpper()})
            in = in || (form >= lo && form <= hi);
    return in != e.negated;
}

bool LikeAt(const std::vector<LikeElement> &p, size_t e, const QString &t, qsizetype i)
{
    if (e == p.size())
        return i == t.size();
    if (p[e].kind == u'*') {
        for (qsizetype k = i; k <= t.size(); ++k)
            if (LikeAt(p, e + 1, t, k))
                return true;
        return false;
    }
    return i < t.size() && ElementTakes(p[e], t[i]) && LikeAt(p, e + 1, t, i + 1);
}

int Sign(double x)
{
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

bool OpResult(int op, int c)
{
    switch (op) {
    case 2: return c > 0;
    case 3: return c < 0;
    case 4: return c != 0;
    default: return c == 0;
    }
}

// The direct evaluation of one condition on one row; nullopt when the
// record set must refuse the condition.
std::optional<bool> Evaluate(const Generated &g, int row)
{
    if (g.field < 0)
        return std::nullopt;
    const DataTypeEnum type = kTypes[g.field];
    const bool contains = g.condition.op == 1;
    const QString &value = g.condition.value;
    if (type == adVarBinary)
        return std::nullopt;
    if (contains && type != adVarWChar)
        return std::nullopt;
    const QVariant cell = CellOf(row, g.field);
    const Meaning &m = g.meaning;
    switch (type) {
    case adVarWChar: {
        const auto pattern = ParseLike(QLatin1Char('*') + value + QLatin1Char('*'));
        if (contains && !pattern)
            return std::nullopt;
        if (!cell.isValid())
            return false;
        const QString text = cell.toString();
        if (contains)
            return LikeAt(*pattern, 0, text, 0);
        return OpResult(g.condition.op, text.compare(value, Qt::CaseInsensitive));
    }
    case adInteger:
    case adDouble:
    case adCurrency: {
        double number = 0;
        if (m.kind == Meaning::Number)
            number = m.number;
        else if (value == "1" || value == "0" || value == "-1" || value == "2")
            number = value.toDouble();
        else
            return std::nullopt;
        if (!cell.isValid())
            return false;
        return OpResult(g.condition.op, Sign(cell.toDouble() - number));
    }
    case adDate: {
        if (m.kind != Meaning::Date)
            return std::nullopt;
        if (!cell.isValid())
            return false;
        const QDateTime at = cell.toDateTime();
        const QDateTime typed(m.date, QTime(0, 0));
        return OpResult(g.condition.op, at < typed ? -1 : (typed < at ? 1 : 0));
    }
    case adBoolean: {
        const bool word = m.kind == Meaning::Bool;
        const bool digit = value == "1" || value == "0" || value == "-1";
        if (!word && !digit)
            return std::nullopt;
        const bool wanted = word ? m.boolean : value != "0";
        if (!cell.isValid())
            return false;
        const double a = cell.toBool() ? -1 : 0, b = wanted ? -1 : 0;
        return OpResult(g.condition.op, Sign(a - b));
    }
    default: return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool localeSet = [] {
        SetLocaleInfo(LocaleInfo()); // the en-US values: point decimals, M/d/yyyy dates
        return true;
    }();
    (void)localeSet;
    Input in(data, size);
    const uint8_t flags = in.Byte();
    Generated a = MakeCondition(in);
    Generated b = MakeCondition(in);
    RecordFilter filter;
    filter.first = a.condition;
    filter.second = b.condition;
    const bool firstOn = flags & 1, secondOn = flags & 2;
    if (!firstOn)
        filter.first.type = 0;
    if (!secondOn)
        filter.second.field.clear();
    filter.join = (flags & 4) ? 1 : 2;
    filter.withMark = flags & 8;
    filter.markOnly = (flags & 48) == 48;

    // The rows a direct evaluation keeps, or nullopt for a refusal.
    std::optional<std::vector<int>> expected = std::vector<int>();
    for (int row = 0; row < kRows && expected; ++row) {
        bool keep = true;
        if (filter.markOnly) {
            keep = MarkOf(row);
        } else {
            std::optional<bool> parts[2];
            if (firstOn)
                parts[0] = Evaluate(a, row);
            if (secondOn)
                parts[1] = Evaluate(b, row);
            if ((firstOn && !parts[0]) || (secondOn && !parts[1])) {
                expected.reset();
                break;
            }
            bool x = firstOn ? *parts[0] : false, y = secondOn ? *parts[1] : false;
            if (filter.withMark) {
                x = x && MarkOf(row);
                y = y && MarkOf(row);
            }
            if (firstOn && secondOn)
                keep = filter.join == 1 ? x && y : x || y;
            else if (firstOn)
                keep = x;
            else if (secondOn)
                keep = y;
        }
        if (keep)
            expected->push_back(row + 1);
    }

    auto rs = Sample();
    RecordFilter previous;
    previous.markOnly = true;
    rs->SetFilter(QVariant::fromValue(previous));
    bool refused = false;
    try {
        rs->SetFilter(QVariant::fromValue(filter));
    } catch (const ComError &) {
        refused = true;
    }
    if (std::getenv("FUZZ_RECORD_FILTER_DEBUG"))
        std::fprintf(stderr, "%s: %s\n", qPrintable(filter.DisplayText()),
                     refused ? "refused" : qPrintable(QString::number(rs->RecordCount())));
    if (!expected) {
        if (!refused || rs->RecordCount() != 4)
            std::abort(); // a condition to refuse was applied, or the old filter was lost
        return 0;
    }
    if (refused)
        std::abort();
    std::vector<int> ids;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        ids.push_back(rs->Fields().Item(0).Value().toInt());
    if (ids != *expected)
        std::abort();
    if (rs->CountMatching(QVariant::fromValue(filter)) != int32_t(expected->size()))
        std::abort();
    // The kept filter and the saved form apply it the same way.
    const QVariant kept = rs->Filter();
    auto back = RecordSet::Create();
    back->OpenFromBytes(rs->SaveToBytes());
    if (back->RecordCount() != rs->RecordCount() || back->Filter() != kept)
        std::abort();
    return 0;
}
