// Filter expressions and sort orders of the record set: a strict parser, a
// compiler that turns each comparison into a typed test on one column, and
// the stable multi-key sort.
#include "platform/RecordSetData.h"

#include "platform/LocaleInfo.h"
#include "platform/VbLike.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace rs {

int32_t FieldDefs::Resolve(const QString &name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i]->Name() == name)
            return int32_t(i);
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    return -1;
}

namespace {

constexpr int kMaxDepth = 100;

[[noreturn]] void FilterError(const QString &why)
{
    RaiseRecordSetError(kRsErrInvalidArgument, QStringLiteral("The filter cannot be applied: %1").arg(why));
}

[[noreturn]] void SyntaxError(qsizetype at, const QString &why)
{
    FilterError(QStringLiteral("syntax error at position %1: %2.").arg(at + 1).arg(why));
}

[[noreturn]] void UnknownField(const QString &name)
{
    RaiseRecordSetError(kRsErrItemNotFound,
                        QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                       "name or ordinal: \"%1\".")
                            .arg(name));
}

// Contains is the structured filter's "contains": the value is a Like
// pattern with "*" before and after it, any letter case.
enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like, Contains };

struct Literal {
    enum Kind { Text, Number, Date, Null, Bool } kind = Null;
    QString text; // text, or the source text of a number or date
    double number = 0;
    int64_t dateKey = 0;
    bool boolean = false;
};

struct Node {
    enum Type { And, Or, Cmp } type = Cmp;
    std::vector<std::unique_ptr<Node>> kids;
    QString field;
    Op op = Op::Eq;
    Literal lit;
};

bool IsNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

class Parser {
public:
    explicit Parser(const QString &text) : s_(text) {}

    std::unique_ptr<Node> ParseAll()
    {
        auto node = ParseOr(0);
        SkipSpaces();
        if (i_ < s_.size())
            SyntaxError(i_, QStringLiteral("unexpected \"%1\"").arg(s_.mid(i_, 12)));
        return node;
    }

    // Field name at the current place: "[...]" or a bare name.
    QString ParseFieldName(bool inSort)
    {
        SkipSpaces();
        if (i_ >= s_.size())
            SyntaxError(i_, QStringLiteral("a field name is missing"));
        if (s_[i_] == u'[') {
            const qsizetype open = i_;
            // The name ends at the first "]" that is followed by what may
            // come after a field name, so names holding "]" still work.
            for (qsizetype j = i_ + 1; j < s_.size(); ++j) {
                if (s_[j] != u']')
                    continue;
                qsizetype k = j + 1;
                while (k < s_.size() && s_[k].isSpace())
                    ++k;
                if (FollowsFieldName(k, inSort)) {
                    QString name = s_.mid(i_ + 1, j - i_ - 1);
                    if (name.isEmpty())
                        SyntaxError(open, QStringLiteral("empty field name"));
                    i_ = j + 1;
                    return name;
                }
            }
            SyntaxError(open, QStringLiteral("\"[\" without its \"]\""));
        }
        if (!IsNameStart(s_[i_]) || KeywordAt(i_, u"AND") || KeywordAt(i_, u"OR") || KeywordAt(i_, u"NOT") ||
            KeywordAt(i_, u"LIKE"))
            SyntaxError(i_, QStringLiteral("a field name is expected"));
        const qsizetype start = i_;
        while (i_ < s_.size() && IsNameChar(s_[i_]))
            ++i_;
        return s_.mid(start, i_ - start);
    }

    void SkipSpaces()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }
    bool AtEnd()
    {
        SkipSpaces();
        return i_ >= s_.size();
    }
    qsizetype Pos() const { return i_; }
    bool AcceptChar(QChar c)
    {
        SkipSpaces();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // A keyword followed by a non-name character.
    bool AcceptKeyword(QStringView word)
    {
        SkipSpaces();
        if (KeywordAt(i_, word)) {
            i_ += word.size();
            return true;
        }
        return false;
    }

private:
    bool KeywordAt(qsizetype at, QStringView word) const
    {
        if (at + word.size() > s_.size())
            return false;
        if (QStringView(s_).mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        return at + word.size() == s_.size() || !IsNameChar(s_[at + word.size()]);
    }

    bool FollowsFieldName(qsizetype k, bool inSort) const
    {
        if (k >= s_.size())
            return inSort;
        const QChar c = s_[k];
        if (inSort)
            return c == u',' || KeywordAt(k, u"ASC") || KeywordAt(k, u"DESC");
        return c == u'=' || c == u'<' || c == u'>' || KeywordAt(k, u"LIKE");
    }

    std::unique_ptr<Node> ParseOr(int depth)
    {
        auto first = ParseAnd(depth);
        if (!PeekKeyword(u"OR"))
            return first;
        auto node = std::make_unique<Node>();
        node->type = Node::Or;
        node->kids.push_back(std::move(first));
        while (AcceptKeyword(u"OR"))
            node->kids.push_back(ParseAnd(depth));
        return node;
    }

    std::unique_ptr<Node> ParseAnd(int depth)
    {
        auto first = ParseFactor(depth);
        if (!PeekKeyword(u"AND"))
            return first;
        auto node = std::make_unique<Node>();
        node->type = Node::And;
        node->kids.push_back(std::move(first));
        while (AcceptKeyword(u"AND"))
            node->kids.push_back(ParseFactor(depth));
        return node;
    }

    bool PeekKeyword(QStringView word)
    {
        SkipSpaces();
        return KeywordAt(i_, word);
    }

    std::unique_ptr<Node> ParseFactor(int depth)
    {
        SkipSpaces();
        if (i_ < s_.size() && s_[i_] == u'(') {
            if (depth >= kMaxDepth)
                SyntaxError(i_, QStringLiteral("parentheses nested too deeply"));
            const qsizetype open = i_;
            ++i_;
            auto inner = ParseOr(depth + 1);
            if (!AcceptChar(u')'))
                SyntaxError(AtEnd() ? open : i_, QStringLiteral("\"(\" without its \")\""));
            return inner;
        }
        auto node = std::make_unique<Node>();
        node->type = Node::Cmp;
        node->field = ParseFieldName(false);
        node->op = ParseOp();
        node->lit = ParseLiteral();
        return node;
    }

    Op ParseOp()
    {
        SkipSpaces();
        if (i_ >= s_.size())
            SyntaxError(i_, QStringLiteral("an operator is missing"));
        const QChar c = s_[i_];
        const QChar n = i_ + 1 < s_.size() ? s_[i_ + 1] : QChar();
        if (c == u'=') {
            ++i_;
            return Op::Eq;
        }
        if (c == u'<' && n == u'>') {
            i_ += 2;
            return Op::Ne;
        }
        if (c == u'<' && n == u'=') {
            i_ += 2;
            return Op::Le;
        }
        if (c == u'>' && n == u'=') {
            i_ += 2;
            return Op::Ge;
        }
        if (c == u'<') {
            ++i_;
            return Op::Lt;
        }
        if (c == u'>') {
            ++i_;
            return Op::Gt;
        }
        if (AcceptKeyword(u"LIKE"))
            return Op::Like;
        SyntaxError(i_, QStringLiteral("an operator (=, <>, <, >, <=, >=, LIKE) is expected"));
    }

    Literal ParseLiteral()
    {
        SkipSpaces();
        Literal lit;
        if (i_ >= s_.size())
            SyntaxError(i_, QStringLiteral("a value is missing"));
        const QChar c = s_[i_];
        const qsizetype start = i_;
        if (c == u'\'') {
            ++i_;
            QString text;
            for (;;) {
                if (i_ >= s_.size())
                    SyntaxError(start, QStringLiteral("text without its closing quote"));
                if (s_[i_] == u'\'') {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') {
                        text += u'\'';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                text += s_[i_++];
            }
            lit.kind = Literal::Text;
            lit.text = text;
            return lit;
        }
        if (c == u'#') {
            const qsizetype close = s_.indexOf(u'#', i_ + 1);
            if (close < 0)
                SyntaxError(start, QStringLiteral("date without its closing \"#\""));
            lit.kind = Literal::Date;
            lit.text = s_.mid(i_ + 1, close - i_ - 1);
            if (!ParseDateText(lit.text, lit.dateKey))
                SyntaxError(start, QStringLiteral("\"%1\" is not a date").arg(lit.text.left(40)));
            i_ = close + 1;
            return lit;
        }
        if (c == u'-' || c == u'+' || c == u'.' || c.isDigit()) {
            qsizetype j = i_;
            if (s_[j] == u'-' || s_[j] == u'+')
                ++j;
            qsizetype digits = 0;
            while (j < s_.size() && s_[j].isDigit() && s_[j].unicode() < 128) {
                ++j;
                ++digits;
            }
            if (j < s_.size() && s_[j] == u'.') {
                ++j;
                while (j < s_.size() && s_[j].isDigit() && s_[j].unicode() < 128) {
                    ++j;
                    ++digits;
                }
            }
            if (digits == 0)
                SyntaxError(start, QStringLiteral("a number is expected"));
            if (j < s_.size() && (s_[j] == u'e' || s_[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < s_.size() && (s_[k] == u'-' || s_[k] == u'+'))
                    ++k;
                qsizetype expDigits = 0;
                while (k < s_.size() && s_[k].isDigit() && s_[k].unicode() < 128) {
                    ++k;
                    ++expDigits;
                }
                if (expDigits == 0)
                    SyntaxError(start, QStringLiteral("the exponent of the number is incomplete"));
                j = k;
            }
            if (j < s_.size() && IsNameChar(s_[j]))
                SyntaxError(start, QStringLiteral("a number is expected"));
            lit.kind = Literal::Number;
            lit.text = s_.mid(i_, j - i_);
            bool ok = false;
            lit.number = lit.text.toDouble(&ok);
            if (!ok || !std::isfinite(lit.number))
                SyntaxError(start, QStringLiteral("the number is out of range"));
            i_ = j;
            return lit;
        }
        if (AcceptKeyword(u"NULL")) {
            lit.kind = Literal::Null;
            return lit;
        }
        if (AcceptKeyword(u"TRUE") || AcceptKeyword(u"FALSE")) {
            lit.kind = Literal::Bool;
            lit.boolean = s_[start].toUpper() == u'T';
            lit.text = lit.boolean ? QStringLiteral("True") : QStringLiteral("False");
            lit.number = lit.boolean ? -1 : 0;
            return lit;
        }
        SyntaxError(start, QStringLiteral("a value ('text', #date#, number or Null) is expected"));
    }

    const QString &s_;
    qsizetype i_ = 0;
};

// --- compiled tests ----------------------------------------------------------------------

class AndPred : public Predicate {
public:
    std::vector<std::unique_ptr<Predicate>> kids;
    bool Eval(uint32_t row) const override
    {
        for (const auto &k : kids)
            if (!k->Eval(row))
                return false;
        return true;
    }
};

class OrPred : public Predicate {
public:
    std::vector<std::unique_ptr<Predicate>> kids;
    bool Eval(uint32_t row) const override
    {
        for (const auto &k : kids)
            if (k->Eval(row))
                return true;
        return false;
    }
};

class NullPred : public Predicate {
public:
    NullPred(const Column &c, bool wantNull) : c_(c), want_(wantNull) {}
    bool Eval(uint32_t row) const override { return c_.isNull(row) == want_; }

private:
    const Column &c_;
    bool want_;
};

template <typename Test> class LeafPred : public Predicate {
public:
    LeafPred(const Column &c, Test t) : c_(c), test_(std::move(t)) {}
    bool Eval(uint32_t row) const override { return !c_.isNull(row) && test_(c_, row); }

private:
    const Column &c_;
    Test test_;
};

template <typename Test> std::unique_ptr<Predicate> Leaf(const Column &c, Test t)
{
    return std::make_unique<LeafPred<Test>>(c, std::move(t));
}

// Numeric comparison of a column whose cells read as double through `get`.
// A test of the texts of a text column, each given in UTF-16.
template <typename Test> std::unique_ptr<Predicate> TextLeaf(const Column &c, Test t)
{
    return Leaf(c, [t = std::move(t)](const Column &col, uint32_t r) {
        thread_local std::u16string scratch;
        return t(col.text(r, scratch));
    });
}

template <typename Get> std::unique_ptr<Predicate> NumLeaf(const Column &c, Get get, Op op, double lit)
{
    switch (op) {
    case Op::Eq: return Leaf(c, [get, lit](const Column &col, uint32_t r) { return get(col, r) == lit; });
    case Op::Ne: return Leaf(c, [get, lit](const Column &col, uint32_t r) { return get(col, r) != lit; });
    case Op::Lt: return Leaf(c, [get, lit](const Column &col, uint32_t r) { return get(col, r) < lit; });
    case Op::Gt: return Leaf(c, [get, lit](const Column &col, uint32_t r) { return get(col, r) > lit; });
    case Op::Le: return Leaf(c, [get, lit](const Column &col, uint32_t r) { return get(col, r) <= lit; });
    case Op::Ge: return Leaf(c, [get, lit](const Column &col, uint32_t r) { return get(col, r) >= lit; });
    case Op::Like:
    case Op::Contains: break;
    }
    return nullptr;
}

bool CmpResult(Op op, int c)
{
    switch (op) {
    case Op::Eq: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Gt: return c > 0;
    case Op::Le: return c <= 0;
    case Op::Ge: return c >= 0;
    case Op::Like:
    case Op::Contains: return false;
    }
    return false;
}

// LIKE with wildcards at either end: exact, prefix, suffix or contains, on
// case-folded UTF-16 units.
struct TextPattern {
    std::vector<char16_t> folded;
    bool anyStart = false;
    bool anyEnd = false;
    std::shared_ptr<const UnitSearch> contains; // for "*text*"
    std::shared_ptr<const platform::LikePattern> like; // the contains operator's pattern

    bool Match(QStringView s) const
    {
        if (like)
            return like->Matches(s);
        const char16_t *p = folded.data();
        const size_t m = folded.size();
        const char16_t *t = s.utf16();
        const size_t n = size_t(s.size());
        if (m > n)
            return false;
        auto eqAt = [&](size_t at) {
            for (size_t k = 0; k < m; ++k)
                if (FoldUnit(t[at + k]) != p[k])
                    return false;
            return true;
        };
        if (!anyStart && !anyEnd)
            return m == n && eqAt(0);
        if (!anyStart)
            return eqAt(0);
        if (!anyEnd)
            return eqAt(n - m);
        return contains->IndexIn(s, 0, s.size()) >= 0;
    }
};

TextPattern MakeLikePattern(const QString &value)
{
    TextPattern pat;
    qsizetype b = 0, e = value.size();
    auto isWild = [](QChar c) { return c == u'*' || c == u'%'; };
    while (b < e && isWild(value[b])) {
        pat.anyStart = true;
        ++b;
    }
    while (e > b && isWild(value[e - 1])) {
        pat.anyEnd = true;
        --e;
    }
    for (qsizetype k = b; k < e; ++k) {
        if (isWild(value[k]))
            FilterError(QStringLiteral("LIKE takes \"*\" or \"%\" only at the start or the end of '%1'.").arg(value));
        pat.folded.push_back(FoldUnit(value[k].unicode()));
    }
    if (pat.anyStart && pat.anyEnd)
        pat.contains = std::make_shared<const UnitSearch>(pat.folded, true);
    return pat;
}

// The value as a Like pattern ("*", "?", "#", "[list]", "[!list]") found
// anywhere in the text, without regard to letter case. A value Like cannot
// read (a bracket never closed, a range from high to low) is refused as
// the filter's error.
TextPattern MakeContainsPattern(const QString &value)
{
    TextPattern pat;
    pat.anyStart = pat.anyEnd = true;
    try {
        pat.like = std::make_shared<const platform::LikePattern>(QLatin1Char('*') + value + QLatin1Char('*'), true);
    } catch (const ComError &) {
        FilterError(QStringLiteral("'%1' is not a valid pattern: a \"[\" without its \"]\", or a range from "
                                   "high to low.")
                        .arg(value.left(40)));
    }
    return pat;
}

// Text of a variant cell for text comparisons.
QString VariantText(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

bool VariantNumber(const QVariant &v, double &out)
{
    switch (v.typeId()) {
    case QMetaType::Bool: out = v.toBool() ? -1 : 0; return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort: out = v.toDouble(); return true;
    default: return false;
    }
}

QString FieldLabel(const Field &f)
{
    return QLatin1Char('[') + f.Name() + QLatin1Char(']');
}

double NumericLiteral(const Field &f, const Literal &lit)
{
    switch (lit.kind) {
    case Literal::Number: return lit.number;
    case Literal::Bool: return lit.number;
    case Literal::Text: {
        double d = 0;
        if (!ParseNumberText(lit.text, d))
            FilterError(QStringLiteral("'%1' is not a number for the field %2.").arg(lit.text.left(40), FieldLabel(f)));
        return d;
    }
    default: FilterError(QStringLiteral("a date cannot be compared with the number field %1.").arg(FieldLabel(f)));
    }
}

std::unique_ptr<Predicate> CompileCmp(const Node &n, const FieldDefs &defs, const std::vector<Column> &columns)
{
    const int32_t index = defs.Resolve(n.field);
    if (index < 0)
        UnknownField(n.field);
    const Field &f = *defs.fields[size_t(index)];
    const Column &c = columns[size_t(index)];
    const Literal &lit = n.lit;

    if (lit.kind == Literal::Null) {
        if (n.op != Op::Eq && n.op != Op::Ne)
            FilterError(QStringLiteral("Null can only be tested with = or <>."));
        return std::make_unique<NullPred>(c, n.op == Op::Eq);
    }
    const bool likeOp = n.op == Op::Like || n.op == Op::Contains;
    if (likeOp && c.kind != Kind::Text && c.kind != Kind::Variant)
        FilterError(QStringLiteral("LIKE works on text fields only, not on %1.").arg(FieldLabel(f)));

    switch (c.kind) {
    case Kind::Text: {
        const QString value = lit.text;
        if (likeOp) {
            TextPattern pat = n.op == Op::Like ? MakeLikePattern(value) : MakeContainsPattern(value);
            return TextLeaf(c, [pat](QStringView t) { return pat.Match(t); });
        }
        const Op op = n.op;
        if (op == Op::Eq || op == Op::Ne)
            return TextLeaf(c, [value, op](QStringView t) { return CmpResult(op, CompareFolded(t, value)); });
        return TextLeaf(c, [value, op](QStringView t) { return CmpResult(op, CompareText(t, value)); });
    }
    case Kind::Int32:
        return NumLeaf(
            c, [](const Column &col, uint32_t r) { return double(col.i32[r]); }, n.op, NumericLiteral(f, lit));
    case Kind::Int64: {
        double value = NumericLiteral(f, lit);
        if (c.type == adCurrency)
            value *= double(kCurrencyScale);
        return NumLeaf(
            c, [](const Column &col, uint32_t r) { return double(col.i64[r]); }, n.op, value);
    }
    case Kind::Double:
        return NumLeaf(
            c, [](const Column &col, uint32_t r) { return col.f64[r]; }, n.op, NumericLiteral(f, lit));
    case Kind::Bool: {
        double value = NumericLiteral(f, lit);
        if ((n.op == Op::Eq || n.op == Op::Ne) && value != 0)
            value = -1;
        return NumLeaf(
            c, [](const Column &col, uint32_t r) { return col.bits.get(r) ? -1.0 : 0.0; }, n.op, value);
    }
    case Kind::Date: {
        int64_t key = 0;
        if (lit.kind == Literal::Date) {
            key = lit.dateKey;
        } else if (lit.kind == Literal::Text) {
            if (!ParseDateText(lit.text, key))
                FilterError(
                    QStringLiteral("'%1' is not a date for the field %2.").arg(lit.text.left(40), FieldLabel(f)));
        } else if (lit.kind == Literal::Number) {
            if (!DateKeyFromSerial(lit.number, key))
                FilterError(QStringLiteral("%1 is not a date for the field %2.").arg(lit.text, FieldLabel(f)));
        } else {
            FilterError(QStringLiteral("a Boolean cannot be compared with the date field %1.").arg(FieldLabel(f)));
        }
        if (c.type == adDBDate)
            key = (key / kMsPerDay) * kMsPerDay;
        // Date keys fit exactly into a double.
        return NumLeaf(
            c, [](const Column &col, uint32_t r) { return double(col.i64[r]); }, n.op, double(key));
    }
    case Kind::Binary:
        FilterError(QStringLiteral("the field %1 holds bytes, which cannot be compared.").arg(FieldLabel(f)));
    case Kind::Variant: {
        const Op op = n.op;
        const QString text = lit.text;
        if (likeOp) {
            TextPattern pat = op == Op::Like ? MakeLikePattern(text) : MakeContainsPattern(text);
            return Leaf(c, [pat](const Column &col, uint32_t r) {
                const QVariant &v = col.vars[r];
                return !v.isNull() && pat.Match(VariantText(v));
            });
        }
        double number = 0;
        const bool haveNumber = lit.kind == Literal::Number || lit.kind == Literal::Bool ||
                                (lit.kind == Literal::Text && ParseNumberText(text, number));
        if (lit.kind == Literal::Number || lit.kind == Literal::Bool)
            number = lit.number;
        return Leaf(c, [op, text, number, haveNumber](const Column &col, uint32_t r) {
            const QVariant &v = col.vars[r];
            if (v.isNull())
                return false;
            double d = 0;
            if (haveNumber && VariantNumber(v, d))
                return CmpResult(op, d < number ? -1 : (d > number ? 1 : 0));
            if (op == Op::Eq || op == Op::Ne)
                return CmpResult(op, CompareFolded(VariantText(v), text));
            return CmpResult(op, CompareText(VariantText(v), text));
        });
    }
    }
    return nullptr;
}

std::unique_ptr<Predicate> Compile(const Node &n, const FieldDefs &defs, const std::vector<Column> &columns)
{
    if (n.type == Node::Cmp)
        return CompileCmp(n, defs, columns);
    if (n.type == Node::And) {
        auto p = std::make_unique<AndPred>();
        for (const auto &k : n.kids)
            p->kids.push_back(Compile(*k, defs, columns));
        return p;
    }
    auto p = std::make_unique<OrPred>();
    for (const auto &k : n.kids)
        p->kids.push_back(Compile(*k, defs, columns));
    return p;
}

// --- structured filters --------------------------------------------------------------

// A date typed by the user: the user's short date pattern (also with a
// four-digit year), then yyyy-mm-dd and the other forms of filter texts.
bool StructuredDateValue(const QString &typed, int64_t &key)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return false;
    const QString pattern = CurrentLocaleInfo().shortDatePattern;
    QStringList formats{pattern};
    if (!pattern.contains(QStringLiteral("yyyy")))
        formats << QString(pattern).replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    for (const QString &f : formats) {
        const QDate d = QDate::fromString(t, f);
        if (d.isValid()) {
            key = DateKeyFrom(d, QTime(0, 0));
            return key >= MinDateKey() && key <= MaxDateKey();
        }
    }
    return ParseDateText(t, key);
}

// A number typed by the user: with a point, else with the user's decimal
// and thousands separators.
bool StructuredNumberValue(const QString &typed, double &value)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    if (!ok) {
        // Thousands separators count only between groups of three digits,
        // so "3,5" is no number where the comma groups thousands.
        const LocaleInfo &info = CurrentLocaleInfo();
        const qsizetype decimal = t.indexOf(info.decimalSeparator);
        const QString whole = decimal < 0 ? t : t.left(decimal);
        const QStringList groups = whole.split(info.thousandsSeparator);
        bool grouped = info.thousandsSeparator != info.decimalSeparator;
        for (qsizetype g = 1; g < groups.size() && grouped; ++g)
            grouped = groups[g].size() == 3;
        if (grouped || groups.size() == 1) {
            QString plain = whole;
            plain.remove(info.thousandsSeparator);
            if (decimal >= 0)
                plain += QLatin1Char('.') + t.mid(decimal + 1);
            value = plain.toDouble(&ok);
        }
    }
    return ok && std::isfinite(value);
}

bool StructuredBoolValue(const QString &typed, bool &value)
{
    const QString t = typed.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1") ||
        t == QLatin1String("-1")) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0")) {
        value = false;
        return true;
    }
    return false;
}

Op StructuredOp(int32_t code)
{
    switch (code) {
    case 1: return Op::Contains;
    case 2: return Op::Gt;
    case 3: return Op::Lt;
    case 4: return Op::Ne;
    default: return Op::Eq;
    }
}

// One condition as a comparison node whose value has the field's type.
std::unique_ptr<Node> StructuredCondition(const FilterCondition &c, const FieldDefs &defs,
                                          const std::vector<Column> &columns)
{
    const int32_t index = defs.Resolve(c.field);
    if (index < 0)
        UnknownField(c.field);
    const Field &f = *defs.fields[size_t(index)];
    const Column &col = columns[size_t(index)];
    auto node = std::make_unique<Node>();
    node->type = Node::Cmp;
    node->field = f.Name();
    node->op = StructuredOp(c.op);
    Literal &lit = node->lit;
    if (node->op == Op::Contains && col.kind != Kind::Text && col.kind != Kind::Variant)
        FilterError(QStringLiteral("\"contains\" works on text fields only, not on %1.").arg(FieldLabel(f)));
    switch (col.kind) {
    case Kind::Text:
    case Kind::Variant:
        lit.kind = Literal::Text;
        lit.text = c.value;
        break;
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Double:
        lit.kind = Literal::Number;
        lit.text = c.value;
        if (!StructuredNumberValue(c.value, lit.number))
            FilterError(
                QStringLiteral("'%1' is not a number for the field %2.").arg(c.value.left(40), FieldLabel(f)));
        break;
    case Kind::Bool:
        lit.kind = Literal::Bool;
        if (!StructuredBoolValue(c.value, lit.boolean))
            FilterError(
                QStringLiteral("'%1' is not True or False for the field %2.").arg(c.value.left(40), FieldLabel(f)));
        lit.number = lit.boolean ? -1 : 0;
        break;
    case Kind::Date:
        lit.kind = Literal::Date;
        lit.text = c.value;
        if (!StructuredDateValue(c.value, lit.dateKey))
            FilterError(QStringLiteral("'%1' is not a date for the field %2.").arg(c.value.left(40), FieldLabel(f)));
        break;
    case Kind::Binary:
        FilterError(QStringLiteral("the field %1 holds bytes, which cannot be compared.").arg(FieldLabel(f)));
    }
    return node;
}

std::unique_ptr<Node> PrintMarkTest()
{
    auto node = std::make_unique<Node>();
    node->type = Node::Cmp;
    node->field = PrintMarkFieldName();
    node->op = Op::Eq;
    node->lit.kind = Literal::Bool;
    node->lit.boolean = true;
    node->lit.number = -1;
    return node;
}

std::unique_ptr<Node> Joined(Node::Type type, std::unique_ptr<Node> a, std::unique_ptr<Node> b)
{
    auto node = std::make_unique<Node>();
    node->type = type;
    node->kids.push_back(std::move(a));
    node->kids.push_back(std::move(b));
    return node;
}

} // namespace

std::unique_ptr<Predicate> CompileFilter(const QString &text, const FieldDefs &defs, const std::vector<Column> &columns)
{
    if (text.trimmed().isEmpty())
        return nullptr;
    Parser parser(text);
    std::unique_ptr<Node> tree = parser.ParseAll();
    return Compile(*tree, defs, columns);
}

std::unique_ptr<Predicate> CompileRecordFilter(const RecordFilter &filter, const FieldDefs &defs,
                                               const std::vector<Column> &columns)
{
    std::unique_ptr<Node> tree;
    if (filter.markOnly) {
        tree = PrintMarkTest();
    } else {
        std::unique_ptr<Node> parts[2];
        const FilterCondition *conditions[2] = {&filter.first, &filter.second};
        for (int i = 0; i < 2; ++i) {
            if (!conditions[i]->Present())
                continue;
            parts[i] = StructuredCondition(*conditions[i], defs, columns);
            if (filter.withMark)
                parts[i] = Joined(Node::And, std::move(parts[i]), PrintMarkTest());
        }
        if (parts[0] && parts[1])
            tree = Joined(filter.join == 1 ? Node::And : Node::Or, std::move(parts[0]), std::move(parts[1]));
        else
            tree = parts[0] ? std::move(parts[0]) : std::move(parts[1]);
    }
    if (!tree)
        return nullptr;
    return Compile(*tree, defs, columns);
}

std::unique_ptr<Predicate> CompileStoredFilter(const QString &text, const FieldDefs &defs,
                                               const std::vector<Column> &columns,
                                               std::optional<RecordFilter> &structured)
{
    structured.reset();
    if (!RecordFilter::IsStoredText(text))
        return CompileFilter(text, defs, columns);
    RecordFilter filter;
    if (!RecordFilter::FromStoredText(text, filter))
        FilterError(QStringLiteral("the saved structured filter is damaged."));
    auto compiled = CompileRecordFilter(filter, defs, columns);
    if (compiled)
        structured = filter;
    return compiled;
}

std::vector<SortKey> SortKeysOf(const RecordSortKey &key, const FieldDefs &defs, const std::vector<Column> &columns)
{
    const int32_t index = defs.Resolve(key.field);
    if (index < 0)
        UnknownField(key.field);
    if (columns[size_t(index)].kind == Kind::Binary)
        RaiseRecordSetError(kRsErrInvalidArgument,
                            QStringLiteral("The sort cannot be applied: the field [%1] holds bytes.").arg(key.field));
    return {SortKey{index, key.descending}};
}

// --- sort ---------------------------------------------------------------------------------

std::vector<SortKey> ParseSort(const QString &text, const FieldDefs &defs, const std::vector<Column> &columns)
{
    std::vector<SortKey> keys;
    if (text.trimmed().isEmpty())
        return keys;
    if (RecordFilter::IsStoredText(text)) {
        RecordSortKey key;
        if (!RecordSortKey::FromStoredText(text, key))
            RaiseRecordSetError(kRsErrInvalidArgument,
                                QStringLiteral("The sort cannot be applied: the saved sort is damaged."));
        return SortKeysOf(key, defs, columns);
    }
    Parser p(text);
    for (;;) {
        const qsizetype at = p.Pos();
        const QString name = p.ParseFieldName(true);
        const int32_t index = defs.Resolve(name);
        if (index < 0)
            UnknownField(name);
        if (columns[size_t(index)].kind == Kind::Binary)
            RaiseRecordSetError(kRsErrInvalidArgument,
                                QStringLiteral("The sort cannot be applied: the field [%1] holds bytes.").arg(name));
        bool desc = false;
        if (p.AcceptKeyword(u"DESC"))
            desc = true;
        else
            p.AcceptKeyword(u"ASC");
        keys.push_back(SortKey{index, desc});
        if (p.AtEnd())
            break;
        if (!p.AcceptChar(u','))
            RaiseRecordSetError(
                kRsErrInvalidArgument,
                QStringLiteral("The sort cannot be applied: syntax error after position %1.").arg(at + 1));
    }
    return keys;
}

namespace {

int CompareVariants(const QVariant &a, const QVariant &b)
{
    double x = 0, y = 0;
    const bool na = VariantNumber(a, x), nb = VariantNumber(b, y);
    if (na && nb)
        return x < y ? -1 : (x > y ? 1 : 0);
    if (na != nb)
        return na ? -1 : 1; // numbers before texts
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) {
        const QDateTime da = a.toDateTime(), db = b.toDateTime();
        return da < db ? -1 : (db < da ? 1 : 0);
    }
    return CompareFolded(VariantText(a), VariantText(b));
}

uint64_t OrderedBits(int64_t v)
{
    return uint64_t(v) ^ (uint64_t(1) << 63);
}

uint64_t OrderedBits(double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    return (u & (uint64_t(1) << 63)) ? ~u : (u | (uint64_t(1) << 63));
}

// Order-preserving 64-bit key of a number, date or Boolean cell; texts use
// their rank (TextRanks) and variants compare in full.
uint64_t PrefixOf(const Column &c, uint32_t row)
{
    switch (c.kind) {
    case Kind::Int32: return OrderedBits(int64_t(c.i32[row]));
    case Kind::Int64:
    case Kind::Date: return OrderedBits(c.i64[row]);
    case Kind::Double: return OrderedBits(c.f64[row]);
    case Kind::Bool: return c.bits.get(row) ? 1 : 0;
    default: return 0;
    }
}

bool ExactPrefix(Kind k)
{
    return k != Kind::Variant;
}

template <typename Unit> uint64_t HashFolded(const Unit *t, uint32_t length)
{
    uint64_t h = 0x9E3779B97F4A7C15ULL ^ length;
    for (uint32_t i = 0; i < length; ++i)
        h = (h ^ FoldUnit(char16_t(t[i]))) * 0x100000001B3ULL;
    return h ^ (h >> 29);
}

template <typename Unit> bool SameFolded(const Unit *a, const Unit *b, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i)
        if (a[i] != b[i] && FoldUnit(char16_t(a[i])) != FoldUnit(char16_t(b[i])))
            return false;
    return true;
}

// Dense ranks of the texts of `rows` without regard to letter case: equal
// texts share a rank and ranks follow CompareText. Texts are grouped with
// a hash table first, so only the distinct values are compared.
std::vector<uint32_t> TextRanks(const Column &c, const std::vector<uint32_t> &rows)
{
    std::vector<uint32_t> ids(rows.size(), 0);
    std::vector<uint32_t> reps;   // a row holding each distinct text
    std::vector<uint64_t> hashes; // of each distinct text
    std::vector<uint32_t> table(1024, UINT32_MAX);
    size_t mask = table.size() - 1;
    // Texts of Latin-1 are looked at in their bytes, coded ones in UTF-16
    // (a letter beyond Latin-1 may fold to one of it), hashed alike.
    std::u16string sa, sb;
    auto hashOf = [&](uint32_t row) {
        if (c.isCoded(row)) {
            const QStringView t = c.text(row, sa);
            return HashFolded(t.utf16(), uint32_t(t.size()));
        }
        const Span sp = c.SpanOf(row);
        return HashFolded(c.bytes.data() + sp.offset, sp.length);
    };
    auto sameText = [&](uint32_t a, uint32_t b) {
        if (c.isCoded(a) || c.isCoded(b)) {
            const QStringView ta = c.text(a, sa), tb = c.text(b, sb);
            return ta.size() == tb.size() && SameFolded(ta.utf16(), tb.utf16(), uint32_t(ta.size()));
        }
        const Span pa = c.SpanOf(a), pb = c.SpanOf(b);
        return pa.length == pb.length && SameFolded(c.bytes.data() + pa.offset, c.bytes.data() + pb.offset, pa.length);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const uint32_t row = rows[i];
        if (c.isNull(row))
            continue;
        const uint64_t h = hashOf(row);
        size_t slot = size_t(h) & mask;
        for (;;) {
            const uint32_t id = table[slot];
            if (id == UINT32_MAX) {
                table[slot] = uint32_t(reps.size());
                ids[i] = uint32_t(reps.size());
                reps.push_back(row);
                hashes.push_back(h);
                break;
            }
            if (hashes[id] == h && sameText(reps[id], row)) {
                ids[i] = id;
                break;
            }
            slot = (slot + 1) & mask;
        }
        if (reps.size() * 2 > table.size()) {
            std::vector<uint32_t> bigger(table.size() * 2, UINT32_MAX);
            mask = bigger.size() - 1;
            for (uint32_t id = 0; id < reps.size(); ++id) {
                size_t sl = size_t(hashes[id]) & mask;
                while (bigger[sl] != UINT32_MAX)
                    sl = (sl + 1) & mask;
                bigger[sl] = id;
            }
            table.swap(bigger);
        }
    }
    std::vector<uint32_t> order(reps.size());
    bool ascii = true;
    for (uint32_t k = 0; k < order.size(); ++k) {
        order[k] = k;
        ascii = ascii && IsAscii(c.text(reps[k], sa));
    }
    auto foldedLess = [&](uint32_t a, uint32_t b) {
        return CompareFolded(c.text(reps[a], sa), c.text(reps[b], sb)) < 0;
    };
    if (ascii) {
        std::sort(order.begin(), order.end(), foldedLess);
    } else {
        // One comparison for all pairs, so the order is consistent.
        QCollator collator;
        {
            QLocale locale = QLocale::system();
            if (locale.language() == QLocale::C)
                locale = QLocale(QLocale::English, QLocale::UnitedStates);
            collator = QCollator(locale);
            collator.setCaseSensitivity(Qt::CaseInsensitive);
        }
        std::vector<QCollatorSortKey> keys;
        keys.reserve(reps.size());
        for (uint32_t rep : reps)
            keys.push_back(collator.sortKey(c.text(rep, sa).toString()));
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const int k = keys[a].compare(keys[b]);
            if (k != 0)
                return k < 0;
            return foldedLess(a, b);
        });
    }
    std::vector<uint32_t> rank(reps.size());
    for (uint32_t k = 0; k < order.size(); ++k)
        rank[order[k]] = k;
    for (uint32_t &id : ids)
        id = rank.empty() ? 0 : rank[id];
    return ids;
}

} // namespace

int CompareCells(const Column &c, uint32_t a, uint32_t b)
{
    const bool na = c.isNull(a), nb = c.isNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (c.kind) {
    case Kind::Int32: return c.i32[a] < c.i32[b] ? -1 : (c.i32[a] > c.i32[b] ? 1 : 0);
    case Kind::Int64:
    case Kind::Date: return c.i64[a] < c.i64[b] ? -1 : (c.i64[a] > c.i64[b] ? 1 : 0);
    case Kind::Double: return c.f64[a] < c.f64[b] ? -1 : (c.f64[a] > c.f64[b] ? 1 : 0);
    case Kind::Bool: return int(c.bits.get(a)) - int(c.bits.get(b));
    case Kind::Text: {
        thread_local std::u16string sa, sb;
        return CompareFolded(c.text(a, sa), c.text(b, sb));
    }
    case Kind::Variant: return CompareVariants(c.vars[a], c.vars[b]);
    case Kind::Binary: return 0;
    }
    return 0;
}

void SortRows(std::vector<uint32_t> &rows, const std::vector<SortKey> &keys, const std::vector<Column> &columns)
{
    if (keys.empty() || rows.size() < 2)
        return;
    constexpr size_t kFast = 3;
    struct Item {
        uint64_t k[kFast];
        uint32_t row;
        uint32_t nulls;
    };
    const size_t nk = std::min(keys.size(), kFast);
    // Text keys sort by dense rank, which is exact.
    std::vector<uint32_t> ranks[kFast];
    for (size_t k = 0; k < nk; ++k)
        if (columns[size_t(keys[k].field)].kind == Kind::Text)
            ranks[k] = TextRanks(columns[size_t(keys[k].field)], rows);
    std::vector<Item> items(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Item &it = items[i];
        it.row = rows[i];
        it.nulls = 0;
        for (size_t k = 0; k < kFast; ++k) {
            it.k[k] = 0;
            if (k >= nk)
                continue;
            const Column &c = columns[size_t(keys[k].field)];
            if (c.isNull(it.row))
                it.nulls |= 1u << k;
            else
                it.k[k] = ranks[k].empty() ? PrefixOf(c, it.row) : ranks[k][i];
        }
    }
    bool exact[kFast] = {};
    const Column *cols[kFast] = {};
    for (size_t k = 0; k < nk; ++k) {
        cols[k] = &columns[size_t(keys[k].field)];
        exact[k] = ExactPrefix(cols[k]->kind);
    }
    auto less = [&](const Item &a, const Item &b) {
        for (size_t k = 0; k < nk; ++k) {
            int c;
            const bool na = (a.nulls >> k) & 1u, nb = (b.nulls >> k) & 1u;
            if (na || nb)
                c = na == nb ? 0 : (na ? -1 : 1);
            else if (a.k[k] != b.k[k])
                c = a.k[k] < b.k[k] ? -1 : 1;
            else
                c = exact[k] ? 0 : CompareCells(*cols[k], a.row, b.row);
            if (c != 0)
                return keys[k].descending ? c > 0 : c < 0;
        }
        for (size_t k = nk; k < keys.size(); ++k) {
            const int c = CompareCells(columns[size_t(keys[k].field)], a.row, b.row);
            if (c != 0)
                return keys[k].descending ? c > 0 : c < 0;
        }
        return false;
    };
    std::stable_sort(items.begin(), items.end(), less);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = items[i].row;
}

} // namespace rs
} // namespace platform
