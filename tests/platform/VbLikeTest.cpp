#include "platform/ComError.h"
#include "platform/VbLike.h"

#include <gtest/gtest.h>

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
