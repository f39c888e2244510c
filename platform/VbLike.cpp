#include "platform/VbLike.h"

#include "platform/ComError.h"

#include <vector>

namespace platform {

namespace {

struct Element {
    enum Kind { AnyRun, AnyOne, Digit, Set, Char } kind;
    QString chars;                               // Char: the character; Set: single members
    std::vector<std::pair<QChar, QChar>> ranges; // Set
    bool negated = false;
};

[[noreturn]] void InvalidPattern()
{
    throw ComError(kErrInvalidPatternString, QString(), QStringLiteral("Invalid pattern string"));
}

QChar Fold(QChar c, bool textCompare)
{
    return textCompare ? c.toCaseFolded() : c;
}

std::vector<Element> Compile(const QString &pattern, bool textCompare)
{
    std::vector<Element> out;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            if (out.empty() || out.back().kind != Element::AnyRun)
                out.push_back({Element::AnyRun, {}, {}, false});
        } else if (c == u'?') {
            out.push_back({Element::AnyOne, {}, {}, false});
        } else if (c == u'#') {
            out.push_back({Element::Digit, {}, {}, false});
        } else if (c == u'[') {
            int j = i + 1;
            Element e{Element::Set, {}, {}, false};
            if (j < n && pattern[j] == u'!') {
                e.negated = true;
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
                if (e.negated)
                    out.push_back({Element::AnyOne, {}, {}, false});
                continue;
            }
            for (int k = 0; k < body.size(); ++k) {
                const QChar a = body[k];
                if (k + 2 < body.size() && body[k + 1] == u'-') {
                    const QChar b = body[k + 2];
                    if (b < a)
                        InvalidPattern();
                    e.ranges.push_back({a, b});
                    k += 2;
                } else {
                    e.chars.append(Fold(a, textCompare));
                }
            }
            out.push_back(e);
        } else {
            out.push_back({Element::Char, QString(Fold(c, textCompare)), {}, false});
        }
    }
    return out;
}

bool MatchOne(const Element &e, QChar c, bool textCompare)
{
    switch (e.kind) {
    case Element::AnyOne: return true;
    case Element::Digit: return c >= u'0' && c <= u'9';
    case Element::Char: return Fold(c, textCompare) == e.chars[0];
    case Element::Set: {
        const QChar f = Fold(c, textCompare);
        bool in = e.chars.contains(f);
        for (const auto &r : e.ranges) {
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
        return in != e.negated;
    }
    case Element::AnyRun: break;
    }
    return false;
}

} // namespace

bool Like(const QString &text, const QString &pattern, bool textCompare)
{
    const std::vector<Element> els = Compile(pattern, textCompare);
    // Every element but "*" takes one character: match greedily and step
    // back to the last "*" on a mismatch.
    size_t p = 0;
    qsizetype t = 0;
    size_t starP = SIZE_MAX;
    qsizetype starT = 0;
    while (t < text.size()) {
        if (p < els.size() && els[p].kind == Element::AnyRun) {
            starP = p++;
            starT = t;
        } else if (p < els.size() && MatchOne(els[p], text[t], textCompare)) {
            ++p;
            ++t;
        } else if (starP != SIZE_MAX) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < els.size() && els[p].kind == Element::AnyRun)
        ++p;
    return p == els.size();
}

} // namespace platform
