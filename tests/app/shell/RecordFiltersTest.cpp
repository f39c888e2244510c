// Record filters built from the filter boxes' arguments: the structured
// value, its display text, and the operator names.
#include "app/shell/RecordFilters.h"

#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "platform/RecordSet.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using platform::adBoolean;
using platform::adDate;
using platform::adInteger;
using platform::adVarWChar;

namespace {

const QString kMark = QStringLiteral("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g");

struct TextCase {
    const char *what;
    platform::RecordFilter filter;
    QString text;
};

} // namespace

TEST(BuildFilterExpression, DisplayTextOfEveryArgumentShape)
{
    const std::vector<TextCase> cases = {
        {"selection only ignores the rest",
         BuildFilterExpression(adVarWChar, "City", "x", 1, 1, adInteger, "Qty", "5", 2, true, true), kMark + " = -1"},
        {"no condition", BuildFilterExpression(0, "City", "x", 1, 1, adInteger, "", "5", 2, true, false), ""},
        {"second alone keeps its own mark test",
         BuildFilterExpression(adVarWChar, "", "x", 1, 1, adInteger, "Qty", "5", 2, true, false),
         "([Qty] > 5) AND (" + kMark + " = -1)"},
        {"text then number",
         BuildFilterExpression(adVarWChar, "City", "Bern", 0, 1, adInteger, "Qty", "5", 3, false, false),
         "([City] = 'Bern') AND ([Qty] < 5)"},
        {"apostrophe doubled on a number field",
         BuildFilterExpression(adInteger, "Qty", "5'", 4, 2, 0, "", "", 0, false, false), "[Qty] <> 5''"},
        {"date between hashes", BuildFilterExpression(adDate, "When", "1/2/2024", 2, 2, 0, "", "", 0, false, false),
         "[When] > #1/2/2024#"},
        {"operator -1", BuildFilterExpression(adVarWChar, "A", "b", -1, 2, 0, "", "", 0, false, false),
         "[A] = 'b'"},
        {"operator 7", BuildFilterExpression(adVarWChar, "A", "b", 7, 2, 0, "", "", 0, false, false), "[A] = 'b'"},
        {"bracket in a field name", BuildFilterExpression(adVarWChar, "a]b", "c", 0, 2, 0, "", "", 0, false, false),
         "[a]b] = 'c'"},
        {"contains, or a number",
         BuildFilterExpression(adVarWChar, "City", "O'Hare", 1, 2, adInteger, "Qty", "5", 2, false, false),
         "([City] LIKE '*O''Hare*') OR ([Qty] > 5)"},
        {"City contains ber for the print",
         BuildFilterExpression(adVarWChar, "City", "ber", 1, 1, 0, "", "", 0, true, false),
         "([City] LIKE '*ber*') AND (" + kMark + " = -1)"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(c.filter.DisplayText(), c.text) << c.what;
}

// Quotes and "%" are plain characters; "contains" reads its value as a
// pattern, so "*" there matches every record.
TEST(BuildFilterExpression, HostileValuesFilterAsTyped)
{
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append("a]b", adVarWChar, 40);
    rs->Fields().Append(kMark, adBoolean, 1);
    rs->Open();
    for (const char *v : {"it's", "50%", "*x*", "plain", "100%"})
        rs->AddNew({QString::fromUtf8(v), true});
    struct Case {
        const char *value;
        int32_t op;
        int32_t count;
    };
    for (const Case &c : std::vector<Case>{{"it's", 0, 1}, {"'", 1, 1}, {"%", 1, 2}, {"*x*", 0, 1}, {"*", 1, 5}}) {
        rs->SetFilter(QVariant::fromValue(
            BuildFilterExpression(adVarWChar, "a]b", c.value, c.op, 1, 0, "", "", 0, true, false)));
        EXPECT_EQ(rs->RecordCount(), c.count) << c.value;
    }
}

TEST(FilterOperatorList, FiveNamesInCodeOrder)
{
    QuillmarkTest::UseEnglishTexts();
    const QStringList names = FilterOperatorList();
    ASSERT_EQ(names.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(names[i], GetText(110426 + i));
        EXPECT_FALSE(names[i].isEmpty());
    }
}

} // namespace KV_UNITY_ID
