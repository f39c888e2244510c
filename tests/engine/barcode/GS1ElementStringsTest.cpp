#include "engine/barcode/AIInfo.h"
#include "engine/barcode/GS1ElementStrings.h"
#include "engine/barcode/GS1Tables.h"
#include "engine/barcode/IBarcode.h"
#include "engine/control/EngineErrors.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

int32_t Row(const char *name)
{
    return cAIInfo::NameToAI(QString::fromLatin1(name));
}

struct Outcome {
    int32_t err = 0; // engine error n, 0 = accepted
    QStringList parts;
    QString desc;
};

Outcome Split(int32_t row, const QString &data)
{
    IBarcode owner;
    Outcome o;
    if (const auto parts = SplitElementString(owner, row, data))
        o.parts = *parts;
    o.err = owner.LastErr() == 0 ? 0 : owner.LastErr() - kEngineErrorBase;
    o.desc = owner.LastErrDesc();
    return o;
}

} // namespace

TEST(GS1ElementStringsTest, RulesByAI)
{
    struct Case {
        const char *ai;
        QString data;
        int32_t err;
        QString parts; // the accepted parts joined by "|"
    } cases[] = {
        // Check digits are computed; an entered one is replaced, never refused.
        {"01", "09501101530003", 0, "0|950110153000|3"},
        {"01", "09501101530009", 0, "0|950110153000|3"},
        {"01", "0950110153000", 3, ""},
        {"01", "0950110153000A", 2, ""},
        {"02", "19501101530000", 0, "1|950110153000|0"},
        {"00", "106141411234567891", 0, "1|0614141123456789|7"},
        {"00", "10614141123456789", 3, ""},
        {"402", "12345678901234567", 0, "1234567890123456|0"},
        {"414", "9501101530009", 0, "950110153000|3"},
        {"8018", "123456789012345670", 0, "12345678901234567|5"},
        // Dates: day 00 passes, the day is not compared with the month.
        {"17", "991231", 0, "99|12|31"},
        {"17", "991200", 0, "99|12|00"},
        {"11", "250231", 0, "25|02|31"},
        {"17", "991331", 9, ""},
        {"17", "991232", 9, ""},
        {"17", "990031", 9, ""},
        {"17", "9912A1", 2, ""},
        {"17", "99123", 3, ""},
        {"8008", "991231235959", 0, "99|12|31|23|59|59"},
        {"8008", "991231245959", 9, ""},
        {"8008", "991231236059", 9, ""},
        {"8008", "99123123", 3, ""},
        {"8008", "9912312359", 3, ""},
        // Text fields: the length is tested before the characters.
        {"10", "ABC-123/x", 0, "ABC-123/x"},
        {"10", "A(B)C", 0, "A(B)C"},
        {"10", QString(20, QLatin1Char('A')), 0, QString(20, QLatin1Char('A'))},
        {"10", QString(20, QLatin1Char('A')) + " ", 3, ""},
        {"10", QString(19, QLatin1Char('A')) + " ", 7, ""},
        {"10", "", 3, ""},
        {"10", "AB#1", 7, ""},
        {"21", "12@4", 7, ""},
        {"22", QString(29, QLatin1Char('x')), 0, QString(29, QLatin1Char('x'))},
        {"240", QString(31, QLatin1Char('x')), 3, ""},
        {"99", "int\xe9rnal", 7, ""},
        // Coupon codes.
        {"8102", "00", 0, "0|0"},
        {"8102", "10", 8, ""},
        {"8102", "0A", 2, ""},
        {"8100", "123456", 0, "1|23456"},
        {"8100", "1234567", 3, ""},
        {"8101", "1234567890", 0, "1|23456|78|90"},
        // Amounts with a currency.
        {"3912", "978123", 0, "978|123"},
        {"3912", "978" + QString(15, QLatin1Char('1')), 0, "978|" + QString(15, QLatin1Char('1'))},
        {"3912", "999123", 10, ""},
        {"3912", "978", 3, ""},
        {"3902", "123456789012345", 0, "123456789012345"},
        {"3902", "1234567890123456", 3, ""},
        // Countries.
        {"422", "276", 0, "276"},
        {"422", "530", 0, "530"},
        {"422", "999", 5, ""},
        {"422", "27A", 2, ""},
        {"422", "27", 3, ""},
        {"423", "276250040826840", 0, "276|250|040|826|840"},
        {"423", "276250", 3, ""},
        {"423", "276250040826999", 5, ""},
        {"421", "276D-10115", 0, "276|D-10115"},
        {"421", "276", 3, ""},
        {"421", "999123", 5, ""},
        {"421", "276AB CD", 7, ""}, // the postal code must be carried by the symbol
        {"7031", "276ABC", 0, "276|ABC"},
        {"7031", "27A123", 2, ""},
        {"7031", "999ABC", 5, ""},
        {"7031", "276", 3, ""},
        {"7031", "276A~C", 7, ""},
        // Document and asset identifiers: their check digit is not compared.
        {"253", "1234567890128", 0, "123456789012|8|"},
        {"253", "1234567890121", 0, "123456789012|1|"},
        {"253", "1234567890121" + QString(17, QLatin1Char('5')), 0, "123456789012|1|" + QString(17, QLatin1Char('5'))},
        {"253", "1234567890121A", 2, ""},
        {"253", "123456789012", 3, ""},
        {"8003", "01234567890128" + QString(16, QLatin1Char('S')), 0,
         "0123456789012|8|" + QString(16, QLatin1Char('S'))},
        {"8003", "01234567890128" + QString(17, QLatin1Char('S')), 3, ""},
        {"8003", "01234567890128AB#", 7, ""},
        // Fixed numeric fields.
        {"3103", "001250", 0, "001250"},
        {"3103", "00125", 3, ""},
        {"7001", "1234567890123", 0, "1234|56|7890123"},
        {"8001", "12345678901234", 0, "1234|56789|012|3|4"},
        {"8006", "123456789012341020", 0, "12345678901234|10|20"},
        {"30", "12345678", 0, "12345678"},
        {"30", "123456789", 3, ""},
        {"37", "", 3, ""},
        {"20", "05", 0, "05"},
        {"20", "5", 3, ""},
        {"20", "0A", 2, ""},
        {"8005", "12345A", 2, ""},
        {"415", "9501101530000", 0, "950110153000|3"},
        {"8100", "A23456", 2, ""},
        {"8101", "123456789A", 2, ""},
        // Date AIs share one rule.
        {"15", "991300", 9, ""},
        {"13", "000100", 0, "00|01|00"},
        // Text lengths come from the rule of each AI.
        {"22", QString(30, QLatin1Char('x')), 3, ""},
        {"8020", QString(25, QLatin1Char('x')), 0, QString(25, QLatin1Char('x'))},
        {"8020", QString(26, QLatin1Char('x')), 3, ""},
        {"99", QString(30, QLatin1Char('x')), 0, QString(30, QLatin1Char('x'))},
        {"400", "A B", 7, ""},
        // Every amount with a currency, every single country AI.
        {"3933", "978" + QString(15, QLatin1Char('1')), 0, "978|" + QString(15, QLatin1Char('1'))},
        {"3933", "978" + QString(16, QLatin1Char('1')), 3, ""},
        {"3912", "97A123", 2, ""},
        {"3929", QString(15, QLatin1Char('9')), 0, QString(15, QLatin1Char('9'))},
        {"424", "276", 0, "276"},
        {"426", "999", 5, ""},
        {"7039", "276" + QString(27, QLatin1Char('A')), 0, "276|" + QString(27, QLatin1Char('A'))},
        {"7030", "276" + QString(28, QLatin1Char('A')), 3, ""},
        {"421", "2761234567890", 3, ""},
        // Checks run in the order of each rule: the country before the
        // length of what follows it, every part's digits before its length.
        {"421", "999", 5, ""},
        {"7030", "999", 5, ""},
        {"7030", "27", 3, ""},
        {"253", "12345678901A1", 2, ""},
        {"253", "123456789012A", 2, ""},
        {"253", "1234567890121" + QString(18, QLatin1Char('5')), 3, ""},
        {"423", "27625004082684", 3, ""},
        {"423", "2762500408268AB", 2, ""},
        {"12", "001300", 9, ""},
        {"8008", "991231230060", 9, ""},
    };
    for (const auto &c : cases) {
        const int32_t row = Row(c.ai);
        ASSERT_GE(row, 0) << c.ai;
        const Outcome o = Split(row, c.data);
        EXPECT_EQ(o.err, c.err) << c.ai << " " << c.data.toStdString() << ": " << o.desc.toStdString();
        if (c.err == 0) {
            EXPECT_EQ(o.parts.join(QLatin1Char('|')), c.parts) << c.ai << " " << c.data.toStdString();
        }
    }
}

TEST(GS1ElementStringsTest, EveryAIHasARule)
{
    for (int32_t row = 0; row <= kAITableLastRow; ++row)
        EXPECT_TRUE(ElementFieldLength(row).has_value()) << row;
    EXPECT_FALSE(ElementFieldLength(-1).has_value());
    EXPECT_FALSE(ElementFieldLength(483).has_value());
}

TEST(GS1ElementStringsTest, RowOutsideTheTable)
{
    for (int32_t row : {-1, 483, 100000}) {
        const Outcome o = Split(row, QStringLiteral("123"));
        EXPECT_EQ(o.err, 11);
        EXPECT_EQ(o.desc, QStringLiteral("Invalid AI."));
    }
}

TEST(GS1ElementStringsTest, LengthMessagesStateTheRuleThatIsChecked)
{
    struct Case {
        const char *ai;
        QString data;
        QString second; // the line after the error text
    } cases[] = {
        {"01", "0950110153000", "Data length must be 14 characters including control character."},
        {"00", "10614141123456789", "Data length must be 18 characters including control character."},
        {"17", "9912", "Data length must be 6 characters."},
        {"10", "", "Data length cannot exceed 20 characters."},
        {"8100", "1234567", "Data length must be 6 characters."},
        {"8018", "12345678901234567", "Data length must be 18 characters including control character."},
        {"8008", "9912312359", "Data length must be 12 characters."},
        {"253", "123456789012", "Data length cannot exceed 30 characters."},
        {"8003", "0123456789012", "Data length cannot exceed 30 characters."},
        {"423", "276250", "Data length must be 15 characters."},
        {"402", "1234", "Data length must be 17 characters including control character."},
    };
    for (const auto &c : cases) {
        const Outcome o = Split(Row(c.ai), c.data);
        EXPECT_EQ(o.err, 3) << c.ai;
        EXPECT_EQ(o.desc, QStringLiteral("Wrong number of characters in AI ") + QLatin1String(c.ai) +
                              QStringLiteral(".\r\n") + c.second)
            << c.ai;
    }
    // Other errors name the AI.
    EXPECT_EQ(Split(Row("17"), QStringLiteral("991331")).desc, QStringLiteral("Invalid date/time in AI 17."));
    EXPECT_EQ(Split(Row("10"), QStringLiteral("A B")).desc,
              QStringLiteral("Non-compliant ISO 646 character found in AI 10."));
}

TEST(GS1ElementStringsTest, ListKeepsOrderAndFirstError)
{
    IBarcode owner;
    GS1ElementStrings list(owner);
    EXPECT_EQ(list.Count(), 0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);

    ASSERT_TRUE(list.Add(Row("01"), QStringLiteral("09501101530009")));
    ASSERT_TRUE(list.Add(Row("10"), QStringLiteral("AB12")));
    ASSERT_TRUE(list.Add(Row("402"), QStringLiteral("12345678901234560")));
    ASSERT_EQ(list.Count(), 3);
    const cAIchunk &gtin = list.Item(1);
    EXPECT_EQ(gtin.Index(), 1);
    EXPECT_EQ(gtin.PrintAI(), QStringLiteral("(01)"));
    EXPECT_EQ(gtin.PrintCodes(), QStringLiteral("09501101530003"));
    EXPECT_EQ(gtin.PrintBarcode(), QStringLiteral("0109501101530003"));
    EXPECT_TRUE(gtin.FixedLength());
    EXPECT_EQ(list.Codes(1), (QStringList{"0", "950110153000", "3"}));
    EXPECT_EQ(list.Row(2), Row("10"));
    EXPECT_EQ(list.Item(2).Index(), 2);
    EXPECT_FALSE(list.Item(2).FixedLength());
    // AI 402 has a fixed length, but its prefix is not one every reader
    // knows: it is followed by a separator like any variable-length AI.
    EXPECT_EQ(list.Item(3).Index(), 3);
    EXPECT_FALSE(list.Item(3).FixedLength());

    EXPECT_FALSE(list.Add(Row("17"), QStringLiteral("991331")));
    EXPECT_EQ(owner.LastErr(), EngineErrorNumber(9));
    EXPECT_FALSE(list.Add(Row("01"), QStringLiteral("1")));
    EXPECT_EQ(owner.LastErr(), EngineErrorNumber(9)); // the first error stays
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(GS1ElementStringsTest, PredefinedLengths)
{
    for (const char *ai : {"00", "01", "02", "11", "17", "20", "3100", "3696", "410", "415"})
        EXPECT_TRUE(ElementHasPredefinedLength(Row(ai))) << ai;
    for (const char *ai : {"10", "21", "30", "37", "402", "8018", "8100", "3900", "7001"})
        EXPECT_FALSE(ElementHasPredefinedLength(Row(ai))) << ai;
    EXPECT_FALSE(ElementHasPredefinedLength(-1));
}

} // namespace KV_UNITY_ID
