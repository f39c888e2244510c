#include "engine/barcode/AIInfo.h"
#include "engine/barcode/GS1Tables.h"
#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <functional>

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// Codes of the two tables in row order, as the tables must hold them.
const char kCountryCodes[] =
    "AF AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BA BW BV BR IO BN BG BF BI KH CM "
    "CA CV KY CF TD CL CN CX CC CO KM CD CG CK CR CI HR CU CY CZ DK DJ DM DO TL EC EG SV GQ ER EE ET FK FO FJ FI FR FX "
    "GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GN GW GY HT HM HN HK HU IS IN ID IR IQ IE IL IT JM JP JO KZ KE KI KP "
    "KR KW KG LA LV LB LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX FM MD MC MN MS MA MZ MM NA NR NP NL "
    "AN NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA RE RO RU RW KN LC VC WS SM ST SA SN SC SL "
    "SG SK SI SB SO ZA GS ES LK SH PM SD SR SJ SZ SE CH SY TW TJ TZ TH TG TK TO TT TN TR TM TC TV UG UA AE GB US UM UY "
    "UZ VU VA VE VN VG VI WF EH YE YU ZM ZW";
const char kCurrencyCodes[] =
    "AFN DZD ARS AMD AWG AUD AZM BSD BHD THB PAB BBD BYR BZD BMD VEB BOB BRL BND BGN BIF CAD CVE KYD GHC XOF XAF XPF "
    "CLP COP KMF BAM NIO CRC HRK CUP CYP CZK GMD DKK MKD DJF STD DOP VND XCD EGP SVC ETB EUR FKP FJD HUF CDF GIP HTG "
    "PYG GNF GWP GYD HKD UAH ISK INR IRR IQD JMD JOD KES PGK LAK EEK KWD MWK ZMK AOA MMK GEL LVL LBP ALL HNL SLL ROL "
    "LRD LYD SZL LTL LSL MGA MYR MTL TMM MUR MZM MXN MXV MDL MAD BOV NGN ERN NAD NPR ANG ILS TWD TRY NZD BTN KPW NOK "
    "PEN TRL MRO TOP PKR MOP UYU PHP GBP BWP QAR GTQ ZAR OMR KHR MVR IDR RUB RWF SHP SAR XDR CSD SCR SGD SKK SBD KGS "
    "SOS TJS LKR SDD SRD SEK CHF SYP BDT WST TZS KZT SIT TTD MNT TND AED UGX COU CLF USD USN USS UZS VUV CHE CHW KRW "
    "YER JPY CNY ZWD PLN";

// Numeric codes of Debian's iso-codes list, by code.
QMap<QString, QString> IsoCodes(const QString &file, const QString &key, const QString &codeField)
{
    QFile f(QStringLiteral("/usr/share/iso-codes/json/") + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QMap<QString, QString> codes;
    for (const auto &v : QJsonDocument::fromJson(f.readAll()).object().value(key).toArray()) {
        const QJsonObject o = v.toObject();
        if (o.contains(codeField) && o.contains(QStringLiteral("numeric")))
            codes.insert(o.value(codeField).toString(), o.value(QStringLiteral("numeric")).toString());
    }
    return codes;
}

int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

} // namespace

TEST(GS1TablesTest, AICellsAndRowRange)
{
    EXPECT_EQ(GetAICell(0, 0), QStringLiteral("00"));
    EXPECT_EQ(GetAICell(482, 0), QStringLiteral("99"));
    EXPECT_EQ(GetAICell(0, 7), QString());
    EXPECT_EQ(GetAICell(0, 9), QString());
    const QStringList gtinPartners = GetAICell(1, 8).split(QLatin1Char('\\'));
    EXPECT_EQ(gtinPartners.size(), 29);
    EXPECT_TRUE(GetAICell(1, 8).startsWith(QStringLiteral("30\\310\\311")));
    EXPECT_EQ(gtinPartners.back(), QStringLiteral("8001"));
    EXPECT_EQ(GetAICell(47, 3), QStringLiteral("AREA (m\u00b2)"));
    EXPECT_EQ(GetAICell(395, 4), QStringLiteral("Amount to Pay Single Currency Area - 4 decimal(s)"));
    EXPECT_EQ(GetISO3166Cell(0, 3), QStringLiteral("004"));

    const int32_t err12 = EngineErrorNumber(12);
    EXPECT_EQ(ErrorOf([] { GetAICell(483, 0); }), err12);
    EXPECT_EQ(ErrorOf([] { GetAICell(-1, 0); }), err12);
    EXPECT_EQ(ErrorOf([] { GetISO3166Cell(240, 0); }), err12);
    EXPECT_EQ(ErrorOf([] { GetISO4217Cell(-1, 0); }), err12);
    EXPECT_EQ(ErrorOf([] { cAIInfoISO3166().NumericCode(240); }), err12);
    EXPECT_EQ(ErrorOf([] { cAIInfoISO4217().CurrencyName(173); }), err12);
}

TEST(GS1TablesTest, AINamesAscendAndRowsAreWellFormed)
{
    QString previous;
    for (int32_t row = 0; row <= kAITableLastRow; ++row) {
        const QString name = GetAICell(row, kAICellName);
        EXPECT_GT(name, previous) << row;
        EXPECT_TRUE(name.size() >= 2 && name.size() <= 4) << row;
        EXPECT_EQ(cAIInfo::NameToAI(name), row);
        const int size = GetAICell(row, kAICellMaxSize).toInt();
        EXPECT_TRUE(size >= 2 && size <= 30) << row;
        for (int cell : {kAICellFixedLength, kAICellAlphaNumeric}) {
            const QString flag = GetAICell(row, cell);
            EXPECT_TRUE(flag == QLatin1String("-1") || flag == QLatin1String("0")) << row;
        }
        previous = name;
    }
    // The measure families: seven AIs each, 6 digits, fixed length.
    for (int32_t row = 19; row <= 389; ++row) {
        cAIInfo ai;
        ai.SetAI(row);
        EXPECT_EQ(ai.MaxSize(), 6);
        EXPECT_TRUE(ai.FixedLength());
        EXPECT_LE(ai.Name().back(), QLatin1Char('6'));
    }
}

TEST(GS1TablesTest, CountryTableHoldsEveryCodeWithItsNumber)
{
    QMap<QString, QString> numeric =
        IsoCodes(QStringLiteral("iso_3166-1.json"), QStringLiteral("3166-1"), QStringLiteral("alpha_2"));
    // Withdrawn since, with the numbers they had.
    numeric.insert(QStringLiteral("AN"), QStringLiteral("530"));
    numeric.insert(QStringLiteral("YU"), QStringLiteral("891"));
    numeric.insert(QStringLiteral("FX"), QStringLiteral("249"));
    const QStringList codes = QString::fromLatin1(kCountryCodes).split(QLatin1Char(' '));
    ASSERT_EQ(codes.size(), kISO3166LastRow + 1);
    const cAIInfoISO3166 table;
    for (int32_t row = 0; row <= kISO3166LastRow; ++row) {
        EXPECT_EQ(table.AlphabeticCode2(row), codes[row]) << row;
        EXPECT_EQ(table.NumericCode(row), numeric.value(codes[row])) << codes[row].toStdString();
        EXPECT_EQ(table.AlphabeticCode3(row).size(), 3);
        EXPECT_FALSE(table.Country(row).isEmpty());
    }
    EXPECT_EQ(table.AlphabeticCode2(73), QStringLiteral("FR"));
    EXPECT_EQ(table.AlphabeticCode3(81), QStringLiteral("DEU"));
    EXPECT_EQ(table.NumericCode(0), QStringLiteral("004"));
    EXPECT_EQ(table.NumericCode(codes.indexOf(QStringLiteral("TL"))), QStringLiteral("626"));
    EXPECT_EQ(table.AlphabeticCode3(codes.indexOf(QStringLiteral("RO"))), QStringLiteral("ROU"));
}

TEST(GS1TablesTest, CurrencyTableHoldsEveryCodeWithItsNumber)
{
    QMap<QString, QString> numeric =
        IsoCodes(QStringLiteral("iso_4217.json"), QStringLiteral("4217"), QStringLiteral("alpha_3"));
    // Withdrawn since, with the numbers they had.
    const char *withdrawn[][2] = {
        {"AZM", "031"}, {"BYR", "974"}, {"VEB", "862"}, {"GHC", "288"}, {"CYP", "196"}, {"STD", "678"},
        {"GWP", "624"}, {"EEK", "233"}, {"ZMK", "894"}, {"LVL", "428"}, {"ROL", "642"}, {"LTL", "440"},
        {"MTL", "470"}, {"TMM", "795"}, {"MZM", "508"}, {"TRL", "792"}, {"MRO", "478"}, {"CSD", "891"},
        {"SKK", "703"}, {"SDD", "736"}, {"SIT", "705"}, {"USS", "998"}, {"ZWD", "716"},
    };
    for (const auto &w : withdrawn)
        numeric.insert(QString::fromLatin1(w[0]), QString::fromLatin1(w[1]));
    const QStringList codes = QString::fromLatin1(kCurrencyCodes).split(QLatin1Char(' '));
    ASSERT_EQ(codes.size(), kISO4217LastRow + 1);
    const cAIInfoISO4217 table;
    for (int32_t row = 0; row <= kISO4217LastRow; ++row) {
        EXPECT_EQ(table.AlphabeticCode(row), codes[row]) << row;
        EXPECT_EQ(table.NumericCode(row), numeric.value(codes[row])) << codes[row].toStdString();
        EXPECT_FALSE(table.CurrencyName(row).isEmpty());
    }
    EXPECT_EQ(table.NumericCode(49), QStringLiteral("978"));
    EXPECT_EQ(table.AlphabeticCode(49), QStringLiteral("EUR"));
    EXPECT_EQ(table.AlphabeticCode(172), QStringLiteral("PLN"));
    EXPECT_EQ(table.NumericCode(codes.indexOf(QStringLiteral("TRY"))), QStringLiteral("949"));
}

TEST(GS1TablesTest, AIInfoRows)
{
    cAIInfo ai;
    EXPECT_EQ(ai.AI(), -1);
    EXPECT_EQ(ai.Name(), QString());
    EXPECT_EQ(ai.MaxSize(), 0);
    EXPECT_EQ(ai.CheckSumPosition(), 0);
    EXPECT_FALSE(ai.FixedLength());

    ai.SetAI(0);
    EXPECT_EQ(ai.Name(), QStringLiteral("00"));
    EXPECT_EQ(ai.MaxSize(), 17);
    EXPECT_EQ(ai.CheckSumPosition(), 18);
    EXPECT_TRUE(ai.FixedLength());
    EXPECT_FALSE(ai.AlphaNumeric());
    EXPECT_TRUE(ai.IncopatibleList().isEmpty());
    EXPECT_TRUE(ai.MandatoryList().isEmpty());
    EXPECT_EQ(ai.Title(), QStringLiteral("SSCC"));

    ai.SetAI(3);
    EXPECT_EQ(ai.Name(), QStringLiteral("10"));
    EXPECT_EQ(ai.MaxSize(), 20);
    EXPECT_TRUE(ai.AlphaNumeric());
    EXPECT_EQ(ai.IncopatibleList(), QStringLiteral("22\\23"));
    EXPECT_EQ(ai.MandatoryList(), QStringLiteral("01\\02"));

    ai.SetAI(5);
    for (int32_t ignored : {483, -1, 5}) {
        ai.SetAI(ignored);
        EXPECT_EQ(ai.AI(), 5);
        EXPECT_EQ(ai.Name(), QStringLiteral("12"));
    }

    // Rows the table describes in a telling way.
    struct Row {
        const char *name;
        int maxSize, checkSum;
        bool fixed;
    } rows[] = {{"22", 29, 0, false},  {"253", 29, 13, false}, {"8003", 16, 14, false}, {"8018", 17, 18, false},
                {"402", 16, 17, true}, {"415", 12, 13, true},  {"8100", 7, 0, false},   {"8102", 2, 0, false}};
    for (const auto &r : rows) {
        cAIInfo info;
        info.SetAI(cAIInfo::NameToAI(QString::fromLatin1(r.name)));
        EXPECT_EQ(info.MaxSize(), r.maxSize) << r.name;
        EXPECT_EQ(info.CheckSumPosition(), r.checkSum) << r.name;
        EXPECT_EQ(info.FixedLength(), r.fixed) << r.name;
    }
}

TEST(GS1TablesTest, NameToAIComparesExactly)
{
    struct Case {
        QString digits;
        int32_t row;
    } cases[] = {{"00", 0},  {"01", 1},    {"3103", 22}, {"37", 390}, {"3904", 395}, {"99", 482},
                 {"1", -1},  {"310", -1},  {"252", -1},  {"", -1},    {" 01", -1},   {"001", -1},
                 {"19", -1}, {"3107", -1}, {"8019", -1}, {"01 ", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(cAIInfo::NameToAI(c.digits), c.row) << c.digits.toStdString();
}

TEST(GS1TablesTest, Iso646SubsetIsTheGS1CharacterSet)
{
    // The 82 characters GS1 allows in text fields.
    QString allowed = QStringLiteral("!\"%&'()*+,-./:;<=>?_");
    for (char c = '0'; c <= '9'; ++c)
        allowed += QLatin1Char(c);
    for (char c = 'A'; c <= 'Z'; ++c)
        allowed += QLatin1Char(c) + QChar(QLatin1Char(c)).toLower();
    ASSERT_EQ(allowed.size(), 82);
    for (int code = 0; code < 256; ++code) {
        const QString one(QChar(static_cast<char16_t>(code)));
        EXPECT_EQ(IsIso646Subset(one), allowed.contains(one)) << code;
    }
    EXPECT_TRUE(IsIso646Subset(QString()));
    EXPECT_TRUE(IsIso646Subset(QStringLiteral("ABC-123/x")));
    for (const char *bad : {"AB#1", "A$", "x@y", "[1]", "a\\b", "^", "`", "A B", "{", "~", "\xc3\xa9"})
        EXPECT_FALSE(IsIso646Subset(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(IsIso646Subset(QStringLiteral("\u20ac"))); // in the code page, outside the set
    EXPECT_FALSE(IsIso646Subset(QStringLiteral("\u4e2d"))); // not in the code page
}

} // namespace KV_UNITY_ID
