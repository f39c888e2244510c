// Structured record filters: conditions compiled by the record set's typed
// tests, values converted by their field's type, never pasted into text.
#include "LocaleFixtures.h"
#include "RecordSetTestSupport.h"

#include "platform/RecordFilter.h"

#include <QBuffer>

namespace KV_UNITY_ID {

using namespace platform;
using rstest::ErrorOf;
using rstest::Ids;
using rstest::MakeSample;

namespace {

RecordFilter One(const QString &field, int32_t op, const QString &value, int32_t type = adVarWChar)
{
    RecordFilter f;
    f.first = {field, op, value, type};
    return f;
}

QVariant V(const RecordFilter &f)
{
    return QVariant::fromValue(f);
}

struct StructuredCase {
    const char *what;
    RecordFilter filter;
    std::vector<int> ids;
};

} // namespace

TEST(RecordFilterStructured, ConditionsSelectTheRecordsTheUserMeans)
{
    testlocale::ScopedLocale locale(testlocale::EnUs());
    RecordFilter twoOr;
    twoOr.first = {"City", 1, "ber", adVarWChar};
    twoOr.second = {"Qty", 2, "6", adSmallInt};
    twoOr.join = 2;
    RecordFilter twoAnd = twoOr;
    twoAnd.join = 1;
    RecordFilter withMark = One("City", 1, "B");
    withMark.withMark = true;
    RecordFilter markOnly = One("City", 0, "nothing matches this");
    markOnly.markOnly = true;
    RecordFilter secondOnly;
    secondOnly.second = {"Qty", 0, "5", adSmallInt};
    RecordFilter absent = One("City", 0, "Berlin", 0);
    const std::vector<StructuredCase> cases = {
        {"contains, any letter case", One("City", 1, "BER"), {1, 2}},
        {"contains an apostrophe", One("City", 1, "'"), {4}},
        {"apostrophe in an equality", One("City", 0, "o'hare"), {4}},
        {"percent is a plain character", One("City", 1, "50%"), {}},
        {"empty contains matches every text", One("Note", 1, ""), {1, 2, 4, 5}},
        {"field name with a bracket", One("Zip]Code", 0, "3000"), {2}},
        {"text order", One("City", 3, "C"), {1, 2, 5}},
        {"text inequality skips Null", One("City", 4, "berlin"), {2, 3, 4, 5}},
        {"number greater", One("Qty", 2, "5", adSmallInt), {2, 4}},
        {"number with spaces", One("Qty", 0, " 5 ", adSmallInt), {1, 5}},
        {"number with grouping", One("Ratio", 2, "1,000", adDouble), {5}},
        {"decimal with a point", One("Price", 0, "2.25", adCurrency), {2}},
        {"currency less", One("Price", 3, "1.5", adCurrency), {3}},
        {"negative number", One("Qty", 3, "-1", adSmallInt), {6}},
        {"date in the user's format", One("When", 0, "1/15/2024", adDate), {5}},
        {"date as yyyy-mm-dd", One("When", 2, "2024-01-15", adDate), {1, 4}},
        {"Boolean true", One(rstest::kFlag, 0, "true", adBoolean), {1, 3, 4, 5}},
        {"Boolean -1", One(rstest::kFlag, 0, "-1", adBoolean), {1, 3, 4, 5}},
        {"Boolean 0", One(rstest::kFlag, 0, "0", adBoolean), {2, 6}},
        {"Boolean FALSE unequal", One(rstest::kFlag, 4, "FALSE", adBoolean), {1, 3, 4, 5}},
        {"variant field compares numbers", One("Any", 0, "7", adVariant), {1}},
        {"two conditions, or", twoOr, {1, 2, 4}},
        {"two conditions, and", twoAnd, {2}},
        {"tied to the print mark", withMark, {1, 3, 5}},
        {"print mark only", markOnly, {1, 3, 4, 5}},
        {"second condition alone", secondOnly, {1, 5}},
        {"type 0 is no condition", absent, {1, 2, 3, 4, 5, 6}},
        {"operator 7 is equality", One("City", 7, "bern"), {2}},
        {"operator -1 is equality", One("City", -1, "bern"), {2}},
    };
    for (const StructuredCase &c : cases) {
        auto rs = MakeSample();
        ASSERT_EQ(ErrorOf([&] { rs->SetFilter(V(c.filter)); }), 0) << c.what;
        EXPECT_EQ(Ids(*rs), c.ids) << c.what;
    }
}

// "Contains" is Like with "*" around the value, as stored filters of label
// groups were written for: the value's pattern characters select.
TEST(RecordFilterStructured, ContainsReadsTheValueAsALikePattern)
{
    const std::vector<StructuredCase> cases = {
        {"star: any run, also none", One("Note", 1, "*"), {1, 2, 4, 5}},
        {"star inside", One("City", 1, "b*n"), {1, 2, 5}},
        {"question mark: one character", One("City", 1, "b?r"), {1, 2, 3}},
        {"hash: one digit", One("Zip]Code", 1, "##0##"), {3}},
        {"hash is no letter", One("City", 1, "#"), {}},
        {"list", One("City", 1, "[hm]"), {3, 4, 5}},
        {"list of one bracketed letter", One("Note", 1, "[y]"), {4}},
        {"bracket as a plain character in a list", One("Note", 1, "[[]y"), {4}},
        {"range", One("Zip]Code", 1, "[6-7]"), {4}},
        {"negated list", One("City", 1, "[!a-z]"), {4}},
        {"pattern across the whole text", One("City", 1, "e?n"), {2}},
    };
    for (const StructuredCase &c : cases) {
        auto rs = MakeSample();
        ASSERT_EQ(ErrorOf([&] { rs->SetFilter(V(c.filter)); }), 0) << c.what;
        EXPECT_EQ(Ids(*rs), c.ids) << c.what;
    }
}

TEST(RecordFilterStructured, ValuesThatDoNotFitTheFieldAreRefusedAndTheOldFilterStays)
{
    testlocale::ScopedLocale locale(testlocale::EnUs());
    struct Refused {
        const char *what;
        RecordFilter filter;
        int32_t error;
    };
    const std::vector<Refused> cases = {
        {"contains on a number", One("Qty", 1, "5", adSmallInt), kRsErrInvalidArgument},
        {"contains on a date", One("When", 1, "2024", adDate), kRsErrInvalidArgument},
        {"text on a number", One("Qty", 0, "x", adSmallInt), kRsErrInvalidArgument},
        {"empty value on a number", One("Qty", 0, "", adSmallInt), kRsErrInvalidArgument},
        {"comma decimal where the comma groups", One("Ratio", 2, "3,5", adDouble), kRsErrInvalidArgument},
        {"no date", One("When", 0, "tomorrow", adDate), kRsErrInvalidArgument},
        {"impossible date", One("When", 0, "2/30/2024", adDate), kRsErrInvalidArgument},
        {"no Boolean", One(rstest::kFlag, 0, "yes", adBoolean), kRsErrInvalidArgument},
        {"bytes", One("Data", 0, "1", adLongVarBinary), kRsErrInvalidArgument},
        {"missing field", One("Town", 0, "x"), kRsErrItemNotFound},
        {"contains with a bracket never closed", One("City", 1, "[ab"), kRsErrInvalidArgument},
        {"contains with a range from high to low", One("City", 1, "[z-a]"), kRsErrInvalidArgument},
    };
    for (const Refused &c : cases) {
        auto rs = MakeSample();
        rs->SetFilter(V(One("City", 1, "ber")));
        EXPECT_EQ(ErrorOf([&] { rs->SetFilter(V(c.filter)); }), c.error) << c.what;
        EXPECT_EQ(Ids(*rs), (std::vector<int>{1, 2})) << c.what;
        EXPECT_EQ(rs->Filter(), V(One("City", 1, "ber"))) << c.what;
    }
    // The print-mark test needs the print-mark field.
    auto plain = RecordSet::Create();
    plain->Fields().Append("Name", adVarWChar, 20);
    plain->Open();
    RecordFilter mark;
    mark.markOnly = true;
    EXPECT_EQ(ErrorOf([&] { plain->SetFilter(V(mark)); }), kRsErrItemNotFound);
}

// Found by the fuzzer, whose model read a contains value as plain text: the
// value's "[" opens a list that nothing closes. The record set refuses the
// condition (its value is a Like pattern) whatever the field's name holds,
// and the filter's text shows it as the user made it.
TEST(RecordFilterStructured, AContainsValueWithAListNeverClosedIsRefused)
{
    const RecordFilter filter = One("Zip]Code", 1, "[ *");
    EXPECT_EQ(filter.DisplayText(), "[Zip]Code] LIKE '*[ **'");
    auto rs = MakeSample();
    rs->SetFilter(V(One("City", 1, "ber")));
    EXPECT_EQ(ErrorOf([&] { rs->SetFilter(V(filter)); }), kRsErrInvalidArgument);
    EXPECT_EQ(Ids(*rs), (std::vector<int>{1, 2}));
    // The same list closed selects.
    EXPECT_EQ(ErrorOf([&] { rs->SetFilter(V(One("Zip]Code", 1, "[ 3]*"))); }), 0);
}

TEST(RecordFilterStructured, NumbersAndDatesFollowTheUsersLocale)
{
    testlocale::ScopedLocale locale(testlocale::DeDe());
    const std::vector<StructuredCase> cases = {
        {"decimal comma", One("Ratio", 2, "2,5", adDouble), {5, 6}},
        {"point still works", One("Ratio", 2, "2.5", adDouble), {5, 6}},
        {"thousands point and decimal comma", One("Ratio", 3, "1.000,5", adDouble), {1, 2, 3, 4, 6}},
        {"date in the user's format", One("When", 0, "15.01.2024", adDate), {5}},
        {"short day and month", One("When", 0, "29.2.2024", adDate), {4}},
        {"ISO date", One("When", 0, "2024-02-29", adDate), {4}},
    };
    for (const StructuredCase &c : cases) {
        auto rs = MakeSample();
        ASSERT_EQ(ErrorOf([&] { rs->SetFilter(V(c.filter)); }), 0) << c.what;
        EXPECT_EQ(Ids(*rs), c.ids) << c.what;
    }
}

TEST(RecordFilterStructured, AKeptFilterGoesBackOnAsItWas)
{
    auto rs = MakeSample();
    RecordFilter list = One("Zip]Code", 1, "0");
    rs->SetFilter(V(list));
    const QVariant kept = rs->Filter();
    EXPECT_EQ(kept.value<RecordFilter>(), list);
    RecordFilter print = list;
    print.withMark = true;
    rs->SetFilter(V(print));
    EXPECT_EQ(rs->RecordCount(), 3); // 10115, 20095, 60666 are marked; 3000 is not
    rs->SetFilter(kept);
    EXPECT_EQ(Ids(*rs), (std::vector<int>{1, 2, 3, 4}));
    // A filter without conditions is no filter.
    rs->SetFilter(V(RecordFilter()));
    EXPECT_EQ(rs->Filter(), QVariant(0));
    EXPECT_EQ(rs->RecordCount(), 6);
}

TEST(RecordFilterStructured, SavedRecordSetsKeepTheStructuredFilterAndSort)
{
    auto rs = MakeSample();
    RecordFilter f = One("City", 1, "o'h*");
    f.second = {"Zip]Code", 0, "20095", adVarWChar};
    f.join = 2;
    rs->SetFilter(V(f));
    rs->SetSort(RecordSortKey{"Zip]Code", true});
    EXPECT_EQ(Ids(*rs), (std::vector<int>{4, 3})); // "o'h*" is a pattern: O'Hare holds it
    const QByteArray bytes = rs->SaveToBytes();
    auto back = RecordSet::Create();
    back->OpenFromBytes(bytes);
    EXPECT_EQ(back->Filter(), V(f));
    EXPECT_EQ(back->Sort(), QStringLiteral("[Zip]Code] DESC"));
    EXPECT_EQ(Ids(*back), (std::vector<int>{4, 3}));
    back->SetFilter(0);
    EXPECT_EQ(Ids(*back), (std::vector<int>{4, 2, 5, 3, 1, 6}));

    // A damaged saved filter is a damaged file.
    QByteArray bad = bytes;
    const QByteArray markUtf16(reinterpret_cast<const char *>(u"RecordFilter1 {"), 30);
    const qsizetype at = bad.indexOf(markUtf16);
    ASSERT_GT(at, 0);
    bad[at + 28] = 'X'; // "{" becomes "X": no JSON object any more
    auto damaged = RecordSet::Create();
    EXPECT_EQ(ErrorOf([&] { damaged->OpenFromBytes(bad); }), kRsErrInvalidFormat);
}

// A sort lifted for a while and set back from SavedSort leaves the record
// set sorted and saved exactly as before, whichever way it was set (the
// display text of a key on "Zip]Code" does not even parse).
TEST(RecordFilterStructured, ASortKeptAsSavedComesBackExactly)
{
    const struct {
        const char *name;
        std::function<void(RecordSet &)> sort;
    } cases[] = {
        {"by key", [](RecordSet &rs) { rs.SetSort(RecordSortKey{"Zip]Code", true}); }},
        {"by text", [](RecordSet &rs) { rs.SetSort(QStringLiteral("[City] DESC, [Id]")); }},
        {"none", [](RecordSet &) {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        auto rs = MakeSample();
        rs->SetFilter(V(One("City", 1, "o")));
        k.sort(*rs);
        const QByteArray before = rs->SaveToBytes();
        const std::vector<int> order = Ids(*rs);
        const QVariant filter = rs->Filter();
        const QString sort = rs->SavedSort();
        rs->SetFilter(0);
        rs->SetSort(QString());
        rs->SetFilter(filter);
        rs->SetSort(sort);
        EXPECT_EQ(Ids(*rs), order);
        EXPECT_EQ(rs->SaveToBytes(), before);
    }
}

TEST(RecordFilterStructured, SortByKeyNamesTheFieldWithoutParsingIt)
{
    auto rs = MakeSample();
    rs->SetSort(RecordSortKey{"Zip]Code", false});
    EXPECT_EQ(rs->Sort(), QStringLiteral("[Zip]Code]"));
    EXPECT_EQ(Ids(*rs), (std::vector<int>{6, 1, 3, 5, 2, 4}));
    EXPECT_EQ(ErrorOf([&] { rs->SetSort(RecordSortKey{"Nope", false}); }), kRsErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs->SetSort(RecordSortKey{"Data", false}); }), kRsErrInvalidArgument);
    EXPECT_EQ(rs->Sort(), QStringLiteral("[Zip]Code]"));
    rs->SetSort(RecordSortKey{});
    EXPECT_EQ(rs->Sort(), QString());
}

TEST(RecordFilterStructured, DisplayTextIsTheFilterTextOfOldForEveryExample)
{
    RecordFilter hare = One("City", 1, "O'Hare");
    hare.withMark = true;
    EXPECT_EQ(hare.DisplayText(),
              "([City] LIKE '*O''Hare*') AND (B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1)");
    EXPECT_EQ(One("Qty", 2, "5", adInteger).DisplayText(), "[Qty] > 5");
    RecordFilter both = One("City", 1, "O'Hare");
    both.second = {"Qty", 2, "5", adInteger};
    both.join = 2;
    EXPECT_EQ(both.DisplayText(), "([City] LIKE '*O''Hare*') OR ([Qty] > 5)");
    RecordFilter mark;
    mark.markOnly = true;
    EXPECT_EQ(mark.DisplayText(), "B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1");
    EXPECT_EQ(One("When", 0, "1/2/2024", adDate).DisplayText(), "[When] = #1/2/2024#");
}

} // namespace KV_UNITY_ID
