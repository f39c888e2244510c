#include "platform/VbLike.h"

#include "platform/ComError.h"
#include "platform/UnitSearch.h"

#include <algorithm>
#include <vector>

namespace platform {

// Named rather than anonymous: the pattern class holds these types.
namespace vblike {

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

struct Pattern {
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

Pattern Compile(const QString &pattern, bool textCompare)
{
    Pattern out;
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

bool MatchOne(const Pattern &p, const Element &e, QChar c, bool textCompare)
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

// A run of elements between two "*", each taking one character: elements
// [begin, begin + size) of the pattern. A run of plain characters (with
// "?" at its ends) is searched by prefix function.
struct Segment {
    size_t begin = 0;
    qsizetype size = 0;
    qsizetype lead = 0, trail = 0; // "?" before and after the plain core
    std::shared_ptr<const UnitSearch> plain; // set when the core is plain characters
};

} // namespace vblike

struct LikePattern::Compiled {
    vblike::Pattern pattern;
    std::vector<vblike::Segment> segs;
    bool textCompare = false;

    const vblike::Element &El(const vblike::Segment &seg, qsizetype k) const { return pattern.els[seg.begin + size_t(k)]; }

    bool MatchAt(const vblike::Segment &seg, QStringView text, qsizetype at, uint64_t &steps) const
    {
        for (qsizetype k = 0; k < seg.size; ++k) {
            ++steps;
            if (!vblike::MatchOne(pattern, El(seg, k), text[at + k], textCompare))
                return false;
        }
        return true;
    }

    // The leftmost start at or after `from` where the segment matches and
    // ends at or before `to`; -1 when there is none.
    qsizetype Find(const vblike::Segment &seg, QStringView text, qsizetype from, qsizetype to, uint64_t &steps) const
    {
        if (seg.plain) {
            const qsizetype at = seg.plain->IndexIn(text, from + seg.lead, to - seg.trail);
            steps += uint64_t(std::max<qsizetype>(0, (at < 0 ? to - seg.trail : at + seg.plain->size()) -
                                                         (from + seg.lead)));
            return at < 0 ? -1 : at - seg.lead;
        }
        for (qsizetype at = from; at + seg.size <= to; ++at)
            if (MatchAt(seg, text, at, steps))
                return at;
        return -1;
    }
};

LikePattern::LikePattern(const QString &pattern, bool textCompare)
{
    auto c = std::make_shared<Compiled>();
    c->pattern = vblike::Compile(pattern, textCompare);
    c->textCompare = textCompare;
    const std::vector<vblike::Element> &els = c->pattern.els;
    size_t begin = 0;
    for (size_t i = 0; i <= els.size(); ++i) {
        if (i < els.size() && els[i].kind != vblike::Element::AnyRun)
            continue;
        vblike::Segment seg;
        seg.begin = begin;
        seg.size = qsizetype(i - begin);
        while (seg.lead < seg.size && els[begin + size_t(seg.lead)].kind == vblike::Element::AnyOne)
            ++seg.lead;
        while (seg.trail < seg.size - seg.lead && els[i - 1 - size_t(seg.trail)].kind == vblike::Element::AnyOne)
            ++seg.trail;
        std::vector<char16_t> units;
        bool plain = true;
        for (size_t k = begin + size_t(seg.lead); k < i - size_t(seg.trail) && plain; ++k) {
            plain = els[k].kind == vblike::Element::Char;
            units.push_back(els[k].ch.unicode());
        }
        if (plain)
            seg.plain = std::make_shared<const UnitSearch>(std::move(units), textCompare);
        c->segs.push_back(std::move(seg));
        begin = i + 1;
    }
    compiled_ = std::move(c);
}

bool LikePattern::Matches(QStringView text, uint64_t *stepsOut) const
{
    // The pattern is segments of one-character elements joined by "*": the
    // first must match at the start, the last at the end, and the others,
    // in order, anywhere between; taking the leftmost place of each leaves
    // the most room for the rest.
    const Compiled &c = *compiled_;
    uint64_t steps = 0;
    const auto result = [&] {
        const qsizetype n = text.size();
        const vblike::Segment &first = c.segs.front();
        if (c.segs.size() == 1)
            return first.size == n && c.MatchAt(first, text, 0, steps);
        const vblike::Segment &last = c.segs.back();
        if (first.size + last.size > n || !c.MatchAt(first, text, 0, steps) ||
            !c.MatchAt(last, text, n - last.size, steps))
            return false;
        qsizetype pos = first.size;
        const qsizetype limit = n - last.size;
        for (size_t i = 1; i + 1 < c.segs.size(); ++i) {
            const qsizetype at = c.Find(c.segs[i], text, pos, limit, steps);
            if (at < 0)
                return false;
            pos = at + c.segs[i].size;
        }
        return true;
    }();
    if (stepsOut)
        *stepsOut = steps;
    return result;
}

bool Like(const QString &text, const QString &pattern, bool textCompare)
{
    return LikePattern(pattern, textCompare).Matches(text);
}

} // namespace platform
