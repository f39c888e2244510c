// The figures of a refusal for memory: what is needed and the budget read
// differently whenever they differ, however close they are.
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
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.needs << " against " << c.budget);
        const platform::MemoryFigures figures = platform::MemoryFigureTexts(c.needs, c.budget);
        if (c.needsText[0]) {
            EXPECT_EQ(figures.needs.toStdString(), c.needsText);
            EXPECT_EQ(figures.budget.toStdString(), c.budgetText);
        }
        EXPECT_EQ(figures.needs == figures.budget, c.needs == c.budget)
            << figures.needs.toStdString() << " / " << figures.budget.toStdString();
    }
}

} // namespace KV_UNITY_ID
