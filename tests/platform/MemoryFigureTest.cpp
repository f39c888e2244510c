// The figures of a refusal for memory: what is needed and the budget read
// differently whenever they differ, however close they are, and in the
// language of the message around them.
#include "platform/LocaleInfo.h"
#include "platform/MemoryBudget.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

TEST(MemoryFigureTest, ANeedAboveTheBudgetReadsAboveIt)
{
    constexpr int64_t MB = int64_t(1) << 20;
    struct Case {
        int64_t needs;
        int64_t budget;
        const char *needsText; // empty: only that the two differ
        const char *budgetText;
    };
    const Case cases[] = {
        {12 * MB, 8 * MB, "12.00 MB", "8.00 MB"},            // far apart: two decimals
        {256 * MB + 1024, 256 * MB, "256.001 MB", "256.000 MB"}, // a KB over
        {256 * MB + 1, 256 * MB, "", ""},                      // a byte over
        {(int64_t(4) << 30) + 1, int64_t(4) << 30, "", ""},    // a byte over 4 GB
        {256 * MB, 256 * MB, "256.00 MB", "256.00 MB"},        // equal figures stay short
    };
    const QLocale english(QLocale::English);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.needs << " against " << c.budget);
        const platform::MemoryFigures figures = platform::MemoryFigureTexts(c.needs, c.budget, english);
        if (c.needsText[0]) {
            EXPECT_EQ(figures.needs.toStdString(), c.needsText);
            EXPECT_EQ(figures.budget.toStdString(), c.budgetText);
        }
        EXPECT_EQ(figures.needs == figures.budget, c.needs == c.budget)
            << figures.needs.toStdString() << " / " << figures.budget.toStdString();
    }
}

// German reads "381,47 MB", French "381,47 Mo": the separator and the unit
// of the message's language, for one figure and for a pair told apart.
TEST(MemoryFigureTest, FiguresAreWrittenInTheLanguageOfTheMessage)
{
    constexpr int64_t MB = int64_t(1) << 20;
    constexpr int32_t kGerman = 3, kEnglish = 4, kFrench = 6;
    const struct {
        int32_t language;
        const char *one;         // 400,000,000 bytes
        const char *needs;       // 256 MB and a KB
        const char *budget;      // 256 MB
    } cases[] = {
        {kGerman, "381,47 MB", "256,001 MB", "256,000 MB"},
        {kFrench, "381,47 Mo", "256,001 Mo", "256,000 Mo"},
        {kEnglish, "381.47 MB", "256.001 MB", "256.000 MB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language);
        const QLocale locale = platform::LocaleOfLanguage(c.language);
        EXPECT_EQ(platform::MemoryFigureText(400000000, locale).toStdString(), c.one);
        const platform::MemoryFigures figures = platform::MemoryFigureTexts(256 * MB + 1024, 256 * MB, locale);
        EXPECT_EQ(figures.needs.toStdString(), c.needs);
        EXPECT_EQ(figures.budget.toStdString(), c.budget);
    }
}

} // namespace KV_UNITY_ID
