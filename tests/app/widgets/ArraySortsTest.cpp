// Sorting strings and variants, in both directions and letter cases.
#include "app/widgets/ArraySorts.h"

#include <gtest/gtest.h>
#include <random>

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
        // equal texts are not kept in their input order
        {{"Beta", "beta", "alpha"}, true, true, {"alpha", "beta", "Beta"}},
        {{"beta", "Beta", "alpha"}, true, true, {"alpha", "Beta", "beta"}},
        {{"Beta", "beta", "alpha"}, false, true, {"beta", "Beta", "alpha"}},
        {{"A", "a", "b", "B"}, true, true, {"a", "A", "b", "B"}},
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

// The order on ties is the one of the plain exchange sort (for every i, for
// every j over the whole list, exchange when i comes before j): compared
// with that sort itself over lists full of equal keys.
template <typename T, typename Less> void PlainExchangeSort(std::vector<T> &values, bool ascending, Less less)
{
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = 0; j < values.size(); ++j)
            if (ascending ? less(values[i], values[j]) : less(values[j], values[i]))
                std::swap(values[i], values[j]);
}

TEST(ArraySorts, TiesFallAsThePlainExchangeSortLeavesThem)
{
    // Equal keys told apart: letters in both cases compared without letter
    // case, and equal numbers held in three types.
    const QString letters[] = {"a", "A", "b", "B", "c", "C"};
    const QVariant numbers[] = {QVariant(int32_t(1)), QVariant(1.0),    QVariant(qint64(1)),
                                QVariant(int32_t(2)), QVariant(2.0),    QVariant(qint64(2)),
                                QVariant(int32_t(3)), QVariant(qint64(3))};
    const auto lowerLess = [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); };
    const auto numberLess = [](const QVariant &a, const QVariant &b) { return a.toDouble() < b.toDouble(); };
    const auto typed = [](const std::vector<QVariant> &values) {
        std::vector<std::pair<double, int>> out;
        for (const QVariant &value : values)
            out.emplace_back(value.toDouble(), value.typeId());
        return out;
    };
    std::mt19937 random(20261216);
    for (int round = 0; round < 500; ++round) {
        const size_t count = 1 + random() % 30;
        std::vector<QString> texts;
        std::vector<QVariant> values;
        for (size_t i = 0; i < count; ++i) {
            texts.push_back(letters[random() % std::size(letters)]);
            values.push_back(numbers[random() % std::size(numbers)]);
        }
        for (const bool ascending : {true, false}) {
            std::vector<QString> expected = texts, sorted = texts;
            PlainExchangeSort(expected, ascending, lowerLess);
            SortStrings(sorted, ascending, true);
            ASSERT_EQ(sorted, expected) << "round " << round << (ascending ? " ascending" : " descending");

            std::vector<QVariant> expectedValues = values, sortedValues = values;
            PlainExchangeSort(expectedValues, ascending, numberLess);
            SortVariants(sortedValues, ascending);
            ASSERT_EQ(typed(sortedValues), typed(expectedValues))
                << "round " << round << (ascending ? " ascending" : " descending");
        }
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
