#include "platform/VbLike.h"

#include "platform/ComError.h"
#include "platform/UnitSearch.h"

#include <vector>

namespace platform {

namespace {

// A list or range in brackets.
struct CharSet {
    QString chars; // single members
    std::vector<std::pair<QChar, QChar>> ranges;
    bool negated = false;
};

struct Element {
    enum Kind : uint8_t { AnyRun, AnyOne, Digit, Set, Char } kind;
    QChar ch;         // Char
    uint32_t set = 0; // Set: index into the pattern's sets
};

struct Compiled {
    std::vector<Element> els;
    std::vector<CharSet> sets;

    // "*?" matches what "?*" matches: a "?" after a "*" goes before it, so
    // that no "*" is ever followed by a "?" and runs of "*" become one.
    void Add(Element e)
    {
        if (e.kind == Element::AnyRun && !els.empty() && els.back().kind == Element::AnyRun)
            return;
        if (e.kind == Element::AnyOne && !els.empty() && els.back().kind == Element::AnyRun) {
            els.back() = e;
            e = Element{Element::AnyRun, {}, 0};
        }
        els.push_back(e);
    }
};

[[noreturn]] void InvalidPattern()
{
    throw ComError(kErrInvalidPatternString, QString(), QStringLiteral("Invalid pattern string"));
}

QChar Fold(QChar c, bool textCompare)
{
    return textCompare ? QChar(CaseFoldUnit(c.unicode())) : c;
}

Compiled Compile(const QString &pattern, bool textCompare)
{
    Compiled out;
    out.els.reserve(size_t(pattern.size()));
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            out.Add({Element::AnyRun, {}, 0});
        } else if (c == u'?') {
            out.Add({Element::AnyOne, {}, 0});
        } else if (c == u'#') {
            out.Add({Element::Digit, {}, 0});
        } else if (c == u'[') {
            int j = i + 1;
            CharSet set;
            if (j < n && pattern[j] == u'!') {
                set.negated = true;
                ++j;
            }
            const int start = j;
            while (j < n && pattern[j] != u']')
                ++j;
            if (j >= n)
                InvalidPattern();
            const QString body = pattern.mid(start, j - start);
            i = j;
            if (body.isEmpty()) {
                // "[]" is a zero-length part; "[!]" is any one character.
                if (set.negated)
                    out.Add({Element::AnyOne, {}, 0});
                continue;
            }
            for (int k = 0; k < body.size(); ++k) {
                const QChar a = body[k];
                if (k + 2 < body.size() && body[k + 1] == u'-') {
                    const QChar b = body[k + 2];
                    if (b < a)
                        InvalidPattern();
                    set.ranges.push_back({a, b});
                    k += 2;
                } else {
                    set.chars.append(Fold(a, textCompare));
                }
            }
            out.sets.push_back(std::move(set));
            out.Add({Element::Set, {}, uint32_t(out.sets.size() - 1)});
        } else {
            out.Add({Element::Char, Fold(c, textCompare), 0});
        }
    }
    return out;
}

bool MatchOne(const Compiled &p, const Element &e, QChar c, bool textCompare)
{
    switch (e.kind) {
    case Element::AnyOne: return true;
    case Element::Digit: return c >= u'0' && c <= u'9';
    case Element::Char: return Fold(c, textCompare) == e.ch;
    case Element::Set: {
        const CharSet &set = p.sets[e.set];
        const QChar f = Fold(c, textCompare);
        bool in = set.chars.contains(f);
        for (const auto &r : set.ranges) {
            if (in)
                break;
            if (c >= r.first && c <= r.second)
                in = true;
            else if (textCompare) {
                // Compare both case forms against the range.
                const QChar lo = c.toLower(), up = c.toUpper();
                in = (lo >= r.first && lo <= r.second) || (up >= r.first && up <= r.second);
            }
        }
        return in != set.negated;
    }
    case Element::AnyRun: break;
    }
    return false;
}

// A run of elements between two "*", each taking one character.
struct Segment {
    const Element *els;
    qsizetype size;
};

bool MatchAt(const Compiled &p, const Segment &seg, const QString &text, qsizetype at, bool textCompare)
{
    for (qsizetype k = 0; k < seg.size; ++k)
        if (!MatchOne(p, seg.els[k], text[at + k], textCompare))
            return false;
    return true;
}

// The leftmost start at or after `from` where the segment matches and ends
// at or before `to`; -1 when there is none. A segment of plain characters
// (with "?" at its ends) is found in linear time; others by trying each
// start.
qsizetype Find(const Compiled &p, const Segment &seg, const QString &text, qsizetype from, qsizetype to, bool textCompare)
{
    qsizetype lead = 0, trail = 0;
    while (lead < seg.size && seg.els[lead].kind == Element::AnyOne)
        ++lead;
    while (trail < seg.size - lead && seg.els[seg.size - 1 - trail].kind == Element::AnyOne)
        ++trail;
    const Segment core{seg.els + lead, seg.size - lead - trail};
    bool plain = true;
    for (qsizetype k = 0; k < core.size && plain; ++k)
        plain = core.els[k].kind == Element::Char;
    if (plain) {
        std::vector<char16_t> units;
        units.reserve(size_t(core.size));
        for (qsizetype k = 0; k < core.size; ++k)
            units.push_back(core.els[k].ch.unicode());
        const qsizetype at = UnitSearch(std::move(units), textCompare).IndexIn(text, from + lead, to - trail);
        return at < 0 ? -1 : at - lead;
    }
    for (qsizetype at = from; at + seg.size <= to; ++at)
        if (MatchAt(p, seg, text, at, textCompare))
            return at;
    return -1;
}

} // namespace

bool Like(const QString &text, const QString &pattern, bool textCompare)
{
    const Compiled compiled = Compile(pattern, textCompare);
    const std::vector<Element> &els = compiled.els;
    // The pattern is segments of one-character elements joined by "*": the
    // first must match at the start, the last at the end, and the others,
    // in order, anywhere between; taking the leftmost place of each leaves
    // the most room for the rest.
    std::vector<Segment> segs;
    size_t begin = 0;
    for (size_t i = 0; i <= els.size(); ++i) {
        if (i == els.size() || els[i].kind == Element::AnyRun) {
            segs.push_back({els.data() + begin, qsizetype(i - begin)});
            begin = i + 1;
        }
    }
    const qsizetype n = text.size();
    const Segment &first = segs.front();
    if (segs.size() == 1)
        return first.size == n && MatchAt(compiled, first, text, 0, textCompare);
    const Segment &last = segs.back();
    if (first.size + last.size > n || !MatchAt(compiled, first, text, 0, textCompare) ||
        !MatchAt(compiled, last, text, n - last.size, textCompare))
        return false;
    qsizetype pos = first.size;
    const qsizetype limit = n - last.size;
    for (size_t i = 1; i + 1 < segs.size(); ++i) {
        const qsizetype at = Find(compiled, segs[i], text, pos, limit, textCompare);
        if (at < 0)
            return false;
        pos = at + segs[i].size;
    }
    return true;
}

} // namespace platform
