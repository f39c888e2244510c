#include "RecordSetTestSupport.h"

namespace KV_UNITY_ID {

using namespace platform;
using rstest::ErrorOf;
using rstest::Ids;
using rstest::MakeSample;

namespace {

struct FilterCase {
    const char *filter;
    std::vector<int> ids;
};

} // namespace

TEST(RecordSetFilter, ExpressionsSelectTheRightRecords)
{
    const std::vector<FilterCase> cases = {
        {"", {1, 2, 3, 4, 5, 6}},
        {"   ", {1, 2, 3, 4, 5, 6}},
        {"[City] LIKE '*ber*'", {1, 2}},
        {"[City] LIKE 'b%'", {1, 2, 5}},
        {"[City] LIKE '*EN'", {5}},
        {"[City] LIKE 'hamburg'", {3}},
        {"[City] LIKE '*'", {1, 2, 3, 4, 5}},
        {"[City] = 'BERLIN'", {1}},
        {"[City] = 'O''Hare'", {4}},
        {"([City] LIKE '*O''Hare*') AND (B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1)", {4}},
        {"[City] <> 'Berlin'", {2, 3, 4, 5}},
        {"[City] < 'C'", {1, 2, 5}},
        {"[City] > 'Ärger'", {1, 2, 3, 4, 5}},
        {"[City] < 'Ö'", {1, 2, 3, 5}},
        {"[Qty] > 5", {2, 4}},
        {"[Qty]>=5 AND [Qty]<=7", {1, 4, 5}},
        {"[Qty] = Null", {3}},
        {"[Qty] <> NULL", {1, 2, 4, 5, 6}},
        {"[Qty] <> 5", {2, 4, 6}},
        {"[Qty] = '12'", {2}},
        {"[Qty] > -4 AND [Qty] < 0", {6}},
        {"[When] = #2024-01-15#", {5}},
        {"[When] >= #1/15/2024# AND [When] < #16.01.2024#", {1, 5}},
        {"[When] > #2024-01-15 09:30#", {1, 4}},
        {"[When] < '2023-01-01'", {6}},
        {"[Price] > 2.5", {4, 5, 6}},
        {"[Price] = 2.25", {2}},
        {"[Ratio] < 0 OR [Ratio] > 1e9", {2, 5}},
        {"B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1", {1, 3, 4, 5}},
        {"[B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g] = False", {2, 6}},
        {"[B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g] <> True", {2, 6}},
        {"[Note] = ''", {2}},
        {"[Note] = Null", {3, 6}},
        {"[Note] LIKE '*[y]*'", {4}},
        {"[Zip]Code] = '3000'", {2}},
        {"[Zip]Code] LIKE '2*' OR [Zip]Code] LIKE '6*'", {3, 4, 5}},
        {"city like 'ham*'", {3}},
        {"[ID] = 1 OR [ID] = 2 AND [ID] = 3", {1}},
        {"([ID] = 1 OR [ID] = 2) AND [ID] = 2", {2}},
        {"((([Qty] = 5) OR ([Qty] = 12)) AND ([City] LIKE 'B*'))", {1, 2, 5}},
        {"[Price] >= 3 and [price] <= 4", {5, 6}},
        {"[Any] = 'ABC'", {2}},
        {"[Any] LIKE 'z*'", {5}},
        {"[Any] = 2.5", {4}},
    };
    auto rs = MakeSample();
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.filter);
        rs->SetFilter(QString::fromUtf8(c.filter));
        EXPECT_EQ(Ids(*rs), c.ids);
        EXPECT_EQ(rs->RecordCount(), int(c.ids.size()));
    }
}

TEST(RecordSetFilter, MalformedFiltersAreRefusedAndTheOldOneStays)
{
    const std::vector<std::pair<const char *, int32_t>> cases = {
        {"[City] = 'Berlin", kRsErrInvalidArgument},
        {"[City] = ", kRsErrInvalidArgument},
        {"[City] 'x'", kRsErrInvalidArgument},
        {"[City] == 'x'", kRsErrInvalidArgument},
        {"[City] = 'x' AND", kRsErrInvalidArgument},
        {"[City] = 'x' [Qty] = 5", kRsErrInvalidArgument},
        {"([City] = 'x'", kRsErrInvalidArgument},
        {"[City] = 'x')", kRsErrInvalidArgument},
        {"()", kRsErrInvalidArgument},
        {"[City = 'x'", kRsErrInvalidArgument},
        {"[] = 1", kRsErrInvalidArgument},
        {"[City] LIKE 'a*b'", kRsErrInvalidArgument},
        {"[Qty] = ''", kRsErrInvalidArgument},       // empty value against a number
        {"[Qty] LIKE '*5*'", kRsErrInvalidArgument}, // contains on a number field
        {"[Qty] > Null", kRsErrInvalidArgument},
        {"[Qty] = 5x", kRsErrInvalidArgument},
        {"[Qty] = 1e", kRsErrInvalidArgument},
        {"[Qty] = #2024-01-01#", kRsErrInvalidArgument},
        {"[When] = #2024-13-45#", kRsErrInvalidArgument},
        {"[When] = #2024-01-01", kRsErrInvalidArgument},
        {"[When] = 'tomorrow'", kRsErrInvalidArgument},
        {"[When] LIKE '2024*'", kRsErrInvalidArgument},
        {"[Data] = 'x'", kRsErrInvalidArgument},
        {"[City] = \"x\"", kRsErrInvalidArgument},
        {"NOT [Qty] = 5", kRsErrInvalidArgument},
        {"[Nope] = 1", kRsErrItemNotFound},
        {"Nope = 1", kRsErrItemNotFound},
    };
    auto rs = MakeSample();
    rs->SetFilter("[Qty] = 5");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        rs->SetAbsolutePosition(2);
        EXPECT_EQ(ErrorOf([&] { rs->SetFilter(QString::fromUtf8(c.first)); }), c.second);
        EXPECT_EQ(rs->Filter(), QVariant(QString("[Qty] = 5")));
        EXPECT_EQ(rs->RecordCount(), 2);
        EXPECT_EQ(rs->AbsolutePosition(), 2);
    }
    // The description says what is wrong and where.
    try {
        rs->SetFilter("[City] = 'x' OR OR");
        FAIL();
    } catch (const ComError &e) {
        EXPECT_TRUE(e.Description().contains("position 17")) << e.Description().toStdString();
    }
}

TEST(RecordSetFilter, NestingDepthIsBounded)
{
    auto rs = MakeSample();
    auto nested = [](int depth) { return QString(depth, u'(') + "[ID] = 4" + QString(depth, u')'); };
    rs->SetFilter(nested(50));
    EXPECT_EQ(Ids(*rs), std::vector<int>{4});
    EXPECT_EQ(ErrorOf([&] { rs->SetFilter(nested(5000)); }), kRsErrInvalidArgument);
    EXPECT_EQ(Ids(*rs), std::vector<int>{4});
}

TEST(RecordSetFilter, FilterPropertyValues)
{
    auto rs = MakeSample();
    EXPECT_EQ(rs->Filter(), QVariant(0));
    rs->SetAbsolutePosition(4);
    rs->SetFilter("[Qty] = 5");
    EXPECT_EQ(rs->AbsolutePosition(), 1); // a new filter starts at the first record
    EXPECT_EQ(rs->Filter().toString(), "[Qty] = 5");
    rs->SetFilter(0);
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_EQ(rs->Filter(), QVariant(0));
    rs->SetFilter("[Qty] = 5");
    rs->SetFilter(QVariant());
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_EQ(ErrorOf([&] { rs->SetFilter(1); }), kRsErrInvalidArgument);
    // Records added under a filter stay in the view until it is set again.
    rs->SetFilter("[Qty] = 5");
    rs->AddNew({9, "Kiel", 1});
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->SetFilter(rs->Filter());
    EXPECT_EQ(rs->RecordCount(), 2);
    // A changed value is seen by the next filter.
    rs->MoveFirst();
    rs->Fields()["Qty"].SetValue(6);
    rs->SetFilter("[Qty] = 5");
    EXPECT_EQ(Ids(*rs), std::vector<int>{5});
}

namespace {

struct SortCase {
    const char *sort;
    std::vector<int> ids;
};

} // namespace

TEST(RecordSetSort, OrdersByTypeStablyWithNullsFirst)
{
    const std::vector<SortCase> cases = {
        {"", {1, 2, 3, 4, 5, 6}},
        {"[City]", {6, 1, 2, 5, 3, 4}},
        {"[City] DESC", {4, 3, 5, 2, 1, 6}},
        {"[Qty] DESC", {2, 4, 1, 5, 6, 3}},
        {"[Qty], [ID] DESC", {3, 6, 5, 1, 4, 2}},
        {"[Qty] ASC,[ID] desc", {3, 6, 5, 1, 4, 2}},
        {"[When] ASC", {3, 6, 2, 5, 1, 4}},
        {"[Ratio] DESC", {5, 6, 3, 1, 4, 2}},
        {"[B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g] DESC, [ID]", {1, 3, 4, 5, 2, 6}},
        {"Price DESC", {4, 6, 5, 2, 1, 3}},
        {"[Any]", {3, 6, 4, 1, 2, 5}},
        {"[Zip]Code] DESC", {4, 2, 5, 3, 1, 6}},
        {"[Qty], [Price], [Ratio], [ID] DESC", {3, 6, 1, 5, 4, 2}},
    };
    auto rs = MakeSample();
    for (const SortCase &c : cases) {
        SCOPED_TRACE(c.sort);
        rs->SetSort(QString::fromUtf8(c.sort));
        EXPECT_EQ(Ids(*rs), c.ids);
    }
    rs->SetSort("[Qty] DESC");
    rs->SetFilter("[Qty] < 10");
    EXPECT_EQ(Ids(*rs), (std::vector<int>{4, 1, 5, 6})); // the sort stays under a new filter
}

TEST(RecordSetSort, TextsIgnoreCaseAndKeepTheirOrderOnTies)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("ID", adInteger);
    rs->Fields().Append("T", adVarWChar, 20);
    rs->Open();
    const QStringList texts{"b", "Äpfel", "a", "B", "A", "äpfel", "ab", "Abc", "Zebra", "zebra"};
    for (int i = 0; i < texts.size(); ++i)
        rs->AddNew({i, texts[i]});
    rs->SetSort("[T]");
    QStringList got;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        got << rs->Fields()["T"].Value().toString();
    // Letters with accents sort with their base letters.
    EXPECT_EQ(got, (QStringList{"a", "A", "ab", "Abc", "Äpfel", "äpfel", "b", "B", "Zebra", "zebra"}));
}

TEST(RecordSetSort, KeepsTheCurrentRecordAndRefusesBadSorts)
{
    auto rs = MakeSample();
    rs->SetAbsolutePosition(4); // ID 4
    rs->SetSort("[City] DESC");
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 4);
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->SetSort("");
    EXPECT_EQ(rs->AbsolutePosition(), 4);
    rs->SetSort("[Qty]");
    EXPECT_EQ(rs->Sort(), "[Qty]");
    const std::vector<std::pair<const char *, int32_t>> bad = {
        {"[Nope]", kRsErrItemNotFound},      {"[City] UP", kRsErrInvalidArgument},  {"[City],", kRsErrInvalidArgument},
        {", [City]", kRsErrInvalidArgument}, {"[City] Qty", kRsErrInvalidArgument}, {"[Data]", kRsErrInvalidArgument},
        {"[City", kRsErrInvalidArgument},
    };
    for (const auto &c : bad) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(ErrorOf([&] { rs->SetSort(QString::fromUtf8(c.first)); }), c.second);
        EXPECT_EQ(rs->Sort(), "[Qty]");
        EXPECT_EQ(Ids(*rs), (std::vector<int>{3, 6, 1, 5, 4, 2}));
    }
}

// "Contains" where a partial match overlaps the real one, in text and
// variant columns, without regard to letter case.
TEST(RecordSetFilter, LikeContainsFindsOverlappingMatches)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("ID", adInteger);
    rs->Fields().Append("T", adVarWChar, 50);
    rs->Fields().Append("V", adVariant);
    const char *texts[] = {"aaab", "abaabab", "ABAB", "xyz", "ÄÖü", ""};
    for (int i = 0; i < int(std::size(texts)); ++i) {
        if (i == 0)
            rs->Open();
        const QString t = QString::fromUtf8(texts[i]);
        rs->AddNew({i + 1, t, t});
    }
    const std::vector<std::pair<const char *, std::vector<int>>> cases = {
        {"'*aab*'", {1, 2}}, {"'*abab*'", {2, 3}}, {"'%BAB%'", {2, 3}}, {"'*aaab*'", {1}},
        {"'*yz*'", {4}},     {"'*äöÜ*'", {5}},     {"'*b*'", {1, 2, 3}}, {"'*abaa*'", {2}},
        {"'*zz*'", {}},
    };
    for (const auto &c : cases)
        for (const char *field : {"T", "V"}) {
            const QString filter = QString("[%1] LIKE %2").arg(field, QString::fromUtf8(c.first));
            SCOPED_TRACE(filter.toStdString());
            rs->SetFilter(filter);
            EXPECT_EQ(Ids(*rs), c.second);
        }
}

} // namespace KV_UNITY_ID
