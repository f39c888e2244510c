// Sorting strings and variants, in both directions and letter cases.
#include "app/widgets/ArraySorts.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(ArraySorts, StringsByCaseAndDirection)
{
    struct Case {
        QStringList input;
        bool ascending, ignoreCase;
        QStringList expected;
    };
    const Case cases[] = {
        // equal texts keep their input order
        {{"Beta", "beta", "alpha"}, true, true, {"alpha", "Beta", "beta"}},
        {{"beta", "Beta", "alpha"}, true, true, {"alpha", "beta", "Beta"}},
        {{"Beta", "beta", "alpha"}, false, true, {"Beta", "beta", "alpha"}},
        // upper case sorts before lower case
        {{"a", "B"}, true, false, {"B", "a"}},
        {{"a", "B", "b"}, false, false, {"b", "a", "B"}},
        {{"ab", "a", ""}, true, false, {"", "a", "ab"}},
        {{"x"}, true, false, {"x"}},
        {{}, true, true, {}},
        {{"s", "s", "s"}, false, true, {"s", "s", "s"}},
    };
    for (const Case &c : cases) {
        QStringList values = c.input;
        SortStrings(values, c.ascending, c.ignoreCase);
        EXPECT_EQ(values, c.expected) << c.input.join(',').toStdString();
    }
}

TEST(ArraySorts, VariantsAscendingAndDescending)
{
    QVariantList up{3, 1, 2};
    SortVariants(up, true);
    EXPECT_EQ(up, (QVariantList{1, 2, 3}));
    QVariantList down{3, 1, 2};
    SortVariants(down, false);
    EXPECT_EQ(down, (QVariantList{3, 2, 1}));
    // numbers by value, not by their text
    std::vector<QVariant> mixed{QVariant(10), QVariant(9.5), QVariant(-2), QVariant(100)};
    SortVariants(mixed, true);
    EXPECT_EQ(mixed, (std::vector<QVariant>{QVariant(-2), QVariant(9.5), QVariant(10), QVariant(100)}));
}

// Lists far beyond a 16-bit index are sorted completely.
TEST(ArraySorts, LongListsAreSortedCompletely)
{
    QStringList values;
    for (int i = 0; i < 100000; ++i)
        values << QString::number((i * 7919) % 100000).rightJustified(6, '0');
    SortStrings(values, true, true);
    ASSERT_EQ(values.size(), 100000);
    for (int i = 0; i < values.size(); ++i)
        ASSERT_EQ(values[i], QString::number(i).rightJustified(6, '0'));

    std::vector<QVariant> numbers;
    for (int i = 0; i <= 40000; ++i)
        numbers.emplace_back(static_cast<int32_t>((i * 48271L) % 40001));
    SortVariants(numbers, false);
    for (int i = 0; i <= 40000; ++i)
        ASSERT_EQ(numbers[i].toInt(), 40000 - i);
}

} // namespace KV_UNITY_ID
