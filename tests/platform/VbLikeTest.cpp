#include "platform/ComError.h"
#include "platform/VbLike.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>

namespace KV_UNITY_ID {

using namespace platform;

TEST(VbLike, Patterns)
{
    struct Case {
        const char *text;
        const char *pattern;
        bool binary;
        bool text_;
    } cases[] = {
        {"aBBBa", "a*a", true, true},
        {"F", "[A-Z]", true, true},
        {"f", "[A-Z]", false, true},
        {"F", "[!A-Z]", false, false},
        {"a2a", "a#a", true, true},
        {"aba", "a#a", false, false},
        {"aM5b", "a[L-P]#[!c-e]", true, true},
        {"BAT123khg", "B?T*", true, true},
        {"CAT123khg", "B?T*", false, false},
        {"ab", "a?", true, true},
        {"a", "a?", false, false},
        {"", "", true, true},
        {"", "*", true, true},
        {"x", "", false, false},
        {"abc", "***", true, true},
        {"abcabd", "*abd", true, true},
        {"abcab", "*ab*c", false, false},
        {"mississippi", "m*iss*ppi", true, true},
        {"ABC", "abc", false, true},
        {"*", "[*]", true, true},
        {"a", "[*]", false, false},
        {"?#[", "[?][#][[]", true, true},
        {"-", "[a-]", true, true},
        {"-", "[-a]", true, true},
        {"b", "[a-]", false, false},
        {"!", "[a!]", true, true},
        {"a", "[]a", true, true},
        {"x", "[!]", true, true},
        {"]", "]", true, true},
        {"ä", "[a-z]", false, false},
        {"Ä", "[ä]", false, true},
        {"123", "###", true, true},
        {"12", "###", false, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text), pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(Like(text, pattern), c.binary) << c.text << " Like " << c.pattern;
        EXPECT_EQ(Like(text, pattern, true), c.text_) << c.text << " Like " << c.pattern << " (text)";
    }
}

TEST(VbLike, InvalidPatternsRaise93)
{
    for (const char *pattern : {"[abc", "a[", "[z-a]", "x[!"}) {
        try {
            Like(QStringLiteral("a"), QString::fromUtf8(pattern));
            ADD_FAILURE() << pattern;
        } catch (const ComError &e) {
            EXPECT_EQ(e.Number(), 93) << pattern;
            EXPECT_EQ(e.Description(), "Invalid pattern string");
        }
    }
}

TEST(VbLike, LongTextsWithManyStarsStayFast)
{
    const QString text = QString(20000, u'a') + u'b';
    EXPECT_TRUE(Like(text, QStringLiteral("*a*a*a*a*a*b")));
    EXPECT_FALSE(Like(QString(20000, u'a'), QStringLiteral("*a*a*a*a*a*b")));
}

// Patterns that make a backtracking matcher try every way to split the text
// between their stars: the work stays within the text's length times the
// pattern's, matched or not.
TEST(VbLike, WorkIsBoundedByTextTimesPattern)
{
    const qsizetype n = 100000;
    const QString as(n, u'a');
    const struct {
        QString text;
        const char *pattern;
        bool matches;
    } cases[] = {
        {as, "*a*a*a*a*a*a*a*b", false},
        {as + u'b', "*a*a*a*a*a*a*a*b", true},
        {as, "*a?a*a?a*a?a*a?a*b", false},
        {as, "*[a]*[a]*[a]*[a]*[!a]*", false},
        {as, "*[a][a]?*[a][a]?*#*", false},
        {as + u'1', "*[a][a]?*[a][a]?*#", true},
        {as, "a*aa*aaa*aaaa*aaaab", false},
    };
    for (const auto &c : cases) {
        uint64_t steps = 0;
        const LikePattern pattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(pattern.Matches(c.text, &steps), c.matches) << c.pattern;
        EXPECT_GT(steps, 0u) << c.pattern;
        EXPECT_LE(steps, uint64_t(c.text.size()) * uint64_t(qstrlen(c.pattern))) << c.pattern;
    }
}

// Like against a regular expression built from the same pattern, on random
// patterns and texts of a small alphabet, so that runs of "*" and "?",
// repeated and overlapping literals, lists and digits meet in every order.
TEST(VbLike, AgreesWithARegularExpressionOnRandomPatterns)
{
    const struct {
        const char *like;
        const char *regex;
    } tokens[] = {
        {"a", "a"},     {"A", "A"},       {"b", "b"},         {"1", "1"},   {"?", "."},   {"*", ".*"},
        {"#", "[0-9]"}, {"[a-b]", "[a-b]"}, {"[!a]", "[^a]"}, {"[b]", "b"}, {"ab", "ab"}, {"aab", "aab"},
    };
    const char alphabet[] = "aAb1";
    std::mt19937 random(28);
    for (int round = 0; round < 4000; ++round) {
        QString pattern, regex, text;
        const int parts = int(random() % 9);
        for (int i = 0; i < parts; ++i) {
            const auto &t = tokens[random() % std::size(tokens)];
            pattern += QLatin1String(t.like);
            regex += QLatin1String(t.regex);
        }
        const int length = int(random() % (round % 4 == 0 ? 40 : 12));
        for (int i = 0; i < length; ++i)
            text += QLatin1Char(alphabet[random() % (round % 2 ? 4 : 3)]);
        for (bool textCompare : {false, true}) {
            QRegularExpression re(QRegularExpression::anchoredPattern(regex),
                                  textCompare ? QRegularExpression::CaseInsensitiveOption
                                              : QRegularExpression::NoPatternOption);
            ASSERT_EQ(Like(text, pattern, textCompare), re.match(text).hasMatch())
                << text.toStdString() << " Like " << pattern.toStdString() << (textCompare ? " (text)" : "");
        }
    }
}

} // namespace KV_UNITY_ID
