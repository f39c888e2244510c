#include "engine/model/CounterValues.h"
#include "engine/model/LocaleFormats.h"
#include "engine/model/ReferenceNames.h"
#include "engine/model/RtfStringEx.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

class CounterTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetLocaleNumberFormats(QStringLiteral("."), QStringLiteral("-"), QStringLiteral("1"));
        InitReferenceNames();
    }
    void TearDown() override { SetUp(); }
};

// Counter settings, changed from the defaults one by one: S().Wrap(3).
struct Settings {
    double start = 1;
    int32_t step = 1;
    int32_t repetitions = 1;
    int32_t wrap = 0;
    int32_t type = kvct_Base10Characters;
    uint8_t digits = 1;
    QString format;
    int32_t offset = 0;

    Settings Start(double v) const
    {
        Settings s = *this;
        s.start = v;
        return s;
    }
    Settings Step(int32_t v) const
    {
        Settings s = *this;
        s.step = v;
        return s;
    }
    Settings Repetitions(int32_t v) const
    {
        Settings s = *this;
        s.repetitions = v;
        return s;
    }
    Settings Wrap(int32_t v) const
    {
        Settings s = *this;
        s.wrap = v;
        return s;
    }
    Settings Type(int32_t v) const
    {
        Settings s = *this;
        s.type = v;
        return s;
    }
    Settings Digits(uint8_t v) const
    {
        Settings s = *this;
        s.digits = v;
        return s;
    }
    Settings Format(const QString &v) const
    {
        Settings s = *this;
        s.format = v;
        return s;
    }
    Settings Offset(int32_t v) const
    {
        Settings s = *this;
        s.offset = v;
        return s;
    }
};
Settings S()
{
    return Settings();
}

std::shared_ptr<RtfStringEx> MakeCounter(const Settings &s)
{
    auto c = RtfStringEx::Create();
    c->SetExStringType(kvest_Counter);
    c->SetCounterStart(s.start);
    c->SetCounterStep(s.step);
    c->SetCounterRepetitions(s.repetitions);
    c->SetCounterWrapValue(s.wrap);
    c->SetCounterType(s.type);
    c->SetCounterNumDigits(s.digits);
    c->SetFormat(s.format);
    c->SetCounterSeedOffset(s.offset);
    return c;
}

QStringList Texts(RtfStringEx &c, int32_t firstSeed, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << c.GetCounter(firstSeed + i);
    return out;
}

// An element whose chunk list holds the counter.
struct FakeOwner : IRtfExOwner {
    std::optional<int64_t> before;
    bool fail = false;
    std::optional<int64_t> LabelsBeforeOwnerGroup() const override
    {
        if (fail)
            throw std::runtime_error("broken owner");
        return before;
    }
};

} // namespace

TEST_F(CounterTest, SequencesWithStepRepetitionsAndWrap)
{
    struct Case {
        const char *what;
        Settings settings;
        int32_t firstSeed;
        QStringList expected;
    } cases[] = {
        {"plain", S(), 1, {"1", "2", "3"}},
        {"seed 10", S(), 10, {"10"}},
        {"four digits", S().Digits(4), 7, {"0007"}},
        {"repetitions 3", S().Repetitions(3), 1, {"1", "1", "1", "2", "2", "2", "3"}},
        {"wrap 3", S().Wrap(3), 1, {"1", "2", "3", "1", "2"}},
        {"wrap -3 with a positive step", S().Wrap(-3), 1, {"1", "2", "3", "1", "2"}},
        {"wrap 0 never wraps", S().Wrap(0), 1, {"1", "2", "3", "4", "5"}},
        {"wrap below the start is ignored", S().Start(5).Wrap(3), 1, {"5", "6", "7", "8"}},
        {"wrap below the step is ignored", S().Start(1).Step(5).Wrap(3), 1, {"1", "6", "11"}},
        {"wrap between steps", S().Start(1).Step(2).Wrap(4), 1, {"1", "3", "1", "3"}},
        {"negative step, wrap mirrored",
         S().Start(10).Step(-3).Wrap(5),
         1,
         {"10", "7", "4", "1", "-2", "-5", "10", "7"}},
        {"negative step beyond the wrap", S().Start(10).Step(-3).Wrap(2), 1, {"10", "7", "4", "1", "-2", "-5", "-8"}},
        {"zero step", S().Start(4).Step(0).Wrap(9), 1, {"4", "4", "4"}},
        {"wrap with repetitions", S().Repetitions(2).Wrap(2), 1, {"1", "1", "2", "2", "1", "1"}},
        {"hex", S().Start(255).Type(kvct_Base16Characters), 1, {"FF", "100"}},
        {"base 36 lower", S().Start(35).Type(kvct_Base36CharactersLowerCase), 1, {"z", "10"}},
        {"base 36 upper", S().Start(35).Type(kvct_Base36CharactersUpperCase), 1, {"Z", "10"}},
        {"letters", S().Start(0).Type(kvct_Base26CharactersUpperCase), 1, {"A", "B"}},
        {"letters 25 and 26", S().Start(25).Type(kvct_Base26CharactersUpperCase), 1, {"Z", "BA"}},
        {"lower letters padded", S().Start(1).Type(kvct_Base26CharactersLowerCase).Digits(3), 1, {"aab", "aac"}},
        {"seed offset 10", S().Offset(10), 1, {"11", "12"}},
        {"format", S().Format(QStringLiteral("\"#\"00000")), 12, {"#00012"}},
        {"text format", S().Type(kvct_Base16Characters).Format(QStringLiteral(">@@@")), 10, {"  A"}},
        {"first label before the first", S(), 0, {""}},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        auto c = MakeCounter(tc.settings);
        EXPECT_EQ(Texts(*c, tc.firstSeed, tc.expected.size()), tc.expected);
    }
}

TEST_F(CounterTest, LastAndNextValuesAndRenderedSeed)
{
    auto c = MakeCounter(S().Wrap(3).Offset(10));
    EXPECT_EQ(c->GetCounter(1), QStringLiteral("2")); // 11th value of 1, 2, 3, 1, ...
    EXPECT_EQ(c->CounterLastRenderedSeed(), 11);
    EXPECT_EQ(c->CounterLastValue(), 2.0);
    EXPECT_EQ(c->CounterNextValue(), 3.0);
    EXPECT_EQ(c->GetCounter(2), QStringLiteral("3"));
    EXPECT_EQ(c->CounterNextValue(), 1.0); // the wrap

    auto d = MakeCounter(S().Start(10).Step(-3));
    d->GetCounter(2);
    EXPECT_EQ(d->CounterLastValue(), 7.0);
    EXPECT_EQ(d->CounterNextValue(), 4.0);
}

TEST_F(CounterTest, NegativeValuesUseTheLocalePattern)
{
    struct Case {
        const char *mode;
        const char *expected;
    } cases[] = {{"0", "(5)"}, {"1", "-5"}, {"2", "- 5"}, {"3", "5-"}, {"4", "5 -"}, {"9", "-5"}};
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.mode);
        SetLocaleNumberFormats(QStringLiteral("."), QStringLiteral("-"), QString::fromLatin1(tc.mode));
        auto c = MakeCounter(S().Start(-5));
        EXPECT_EQ(c->GetCounter(1), QString::fromLatin1(tc.expected));
    }
}

// Far positions cost no more than near ones and give the exact value.
TEST_F(CounterTest, FarSeedsAreComputedDirectly)
{
    auto c = MakeCounter(S());
    EXPECT_EQ(c->GetCounter(2000000000), QStringLiteral("2000000000"));
    EXPECT_EQ(c->CounterNextValue(), 2000000001.0);
    EXPECT_EQ(c->GetCounter(INT32_MAX), QStringLiteral("2147483647"));

    auto wrapped = MakeCounter(S().Wrap(3));
    EXPECT_EQ(wrapped->GetCounter(2000000000), QStringLiteral("2")); // (2e9 - 1) mod 3 = 1

    auto offset = MakeCounter(S().Offset(2000000000));
    EXPECT_EQ(offset->GetCounter(2), QStringLiteral("2000000002"));
    // A seed that overflows with its offset gives no text.
    EXPECT_EQ(offset->GetCounter(INT32_MAX), QString());
}

TEST_F(CounterTest, NonFiniteStartGivesNoText)
{
    auto c = MakeCounter(S().Start(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(c->GetCounter(1), QString());
    auto n = MakeCounter(S().Start(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(n->GetCounter(1), QString());
}

TEST_F(CounterTest, SeedAtGroupStartSubtractsTheLabelsOfEarlierGroups)
{
    auto owner = std::make_shared<FakeOwner>();
    owner->before = 4; // first group of 4 labels, this chunk in the second
    auto c = MakeCounter(S());
    c->SetOwnerPtr(owner);
    c->SetCounterSeedAtGroupStart(true);
    EXPECT_EQ(c->GetCounter(5), QStringLiteral("1"));
    EXPECT_EQ(c->GetCounter(10), QStringLiteral("6"));
    EXPECT_EQ(c->CounterLastRenderedSeed(), 10);

    // Without the flag the owner is not asked.
    c->SetCounterSeedAtGroupStart(false);
    EXPECT_EQ(c->GetCounter(5), QStringLiteral("5"));

    // A page box (no group) never subtracts.
    c->SetCounterSeedAtGroupStart(true);
    owner->before.reset();
    EXPECT_EQ(c->GetCounter(5), QStringLiteral("5"));

    // An owner that fails: no text, no exception.
    owner->fail = true;
    EXPECT_EQ(c->GetCounter(5), QString());

    // A released owner is not consulted.
    owner.reset();
    EXPECT_EQ(c->GetCounter(5), QStringLiteral("5"));
}

TEST(CounterSequence, WrapRules)
{
    struct Case {
        double start;
        int32_t step, wrap;
        std::optional<double> wrapUsed;
        std::optional<int64_t> period;
    } cases[] = {
        {1, 1, 0, std::nullopt, std::nullopt},
        {1, 1, 3, 3.0, 3},
        {1, 1, -3, 3.0, 3},
        {5, 1, 3, std::nullopt, std::nullopt},
        {1, 5, 3, std::nullopt, std::nullopt},
        {10, -3, 5, -5.0, 6},
        {10, -3, 2, std::nullopt, std::nullopt},
        {0.5, 1, 3, 3.0, 3},
        {-1e300, 1, 5, 5.0, std::nullopt}, // too long a cycle to matter
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.start << " " << tc.step << " " << tc.wrap);
        const CounterSequence s{tc.start, tc.step, tc.wrap};
        EXPECT_EQ(s.EffectiveWrap(), tc.wrapUsed);
        EXPECT_EQ(s.Period(), tc.period);
    }
}

TEST(CounterDigits, PositionalDigits)
{
    struct Case {
        double value;
        int type;
        int minDigits;
        const char *digits;
    } cases[] = {
        {0, 0, 1, "0"},       {0, 0, 3, "000"}, {255, 5, 1, "FF"}, {35, 2, 1, "z"},
        {26, 3, 1, "BA"},     {0, 4, 2, "aa"},  {-42, 0, 1, "42"}, {1e15, 0, 1, "1000000000000000"},
        {46655, 1, 1, "ZZZ"},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.value);
        EXPECT_EQ(CounterDigits(tc.value, CounterAlphabet(tc.type), tc.minDigits), QString::fromLatin1(tc.digits));
    }
    EXPECT_EQ(CounterDigits(1, QString(), 1), std::nullopt);
}

TEST_F(CounterTest, FormatExpressions)
{
    struct Case {
        const char *text;
        const char *format;
        const char *expected;
    } cases[] = {
        {"0007", "", "0007"},
        {"0007", "00000", "00007"},
        {"7", "\"No. \"000", "No. 007"},
        {"7", "\\#0", "#7"},
        {"12345", "00", "12345"},
        {"12", "0.00", "12.00"},
        {"12", "#.##", "12."},
        {"5", "0%", "500%"},
        {"-5", "0;(0)", "(5)"},
        {"-5", "0", "-5"},
        {"(5)", "0", "-5"},
        {"0", "0;-0;\"zero\"", "zero"},
        {"1234567", "#,##0", "1,234,567"},
        {"FF", "@@@@", "  FF"},
        {"FF", "!@@@@", "FF  "},
        {"FF", "&&&&", "FF"},
        {"abcdef", "@@@", "abcdef"},
        {"ab", ">", "AB"},
        {"AB", "<@@@", " ab"},
        {"FF", "000", "FF"}, // not a number: unchanged
        {"12", "@-@", "1-2"},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.text << " with " << tc.format);
        EXPECT_EQ(FormatExpression(QString::fromLatin1(tc.text), QString::fromLatin1(tc.format)),
                  QString::fromLatin1(tc.expected));
    }
    // Separators follow the locale.
    SetLocaleNumberFormats(QStringLiteral(","), QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("."));
    EXPECT_EQ(FormatExpression(QStringLiteral("1234567"), QStringLiteral("#,##0.00")), QStringLiteral("1.234.567,00"));
}

} // namespace KV_UNITY_ID
