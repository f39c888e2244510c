#include "LinearTestUtil.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/cBarcodeGS1128.h"
#include "engine/control/EngineErrors.h"
#include "support/SymbolDecode.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

std::unique_ptr<cBarcodeGS1128> Make(bool checkSequence = false, int32_t hr = 1, float fontSize = 1.0f)
{
    auto b = std::make_unique<cBarcodeGS1128>();
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor(0);
    b->SetHumanReadable(hr);
    b->SetGS1128CheckAISequence(checkSequence);
    b->SetFontSize(fontSize);
    return b;
}

struct Result {
    platform::SymbolPtr symbol;
    int32_t err = 0;
    QString desc;
};

Result Build(const QString &code, bool checkSequence = false)
{
    auto b = Make(checkSequence);
    Result r;
    r.symbol = b->EmfMake(code);
    r.err = b->LastErr();
    r.desc = b->LastErrDesc();
    return r;
}

class GS1128Test : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

const QString kGtin = QStringLiteral("(01)09501101530003");

} // namespace

TEST_F(GS1128Test, WorkedValues)
{
    const Result wrongCheck = Build(QStringLiteral("(01)09501101530009"));
    ASSERT_TRUE(wrongCheck.symbol);
    EXPECT_EQ(wrongCheck.err, 0);
    EXPECT_EQ(lineartest::AllText(*wrongCheck.symbol), QStringLiteral("(01)09501101530003"));

    const Result shortGtin = Build(QStringLiteral("(01)0950110153000"));
    EXPECT_FALSE(shortGtin.symbol);
    EXPECT_EQ(static_cast<uint32_t>(shortGtin.err), 0x80040003u);
    EXPECT_EQ(shortGtin.desc, QStringLiteral("Wrong number of characters in AI 01.\r\n"
                                             "Data length must be 14 characters including control character."));

    const Result unknown = Build(QStringLiteral("(19)123"));
    EXPECT_FALSE(unknown.symbol);
    EXPECT_EQ(static_cast<uint32_t>(unknown.err), 0x8004000Fu);
    EXPECT_EQ(unknown.desc, QStringLiteral("Unrecognized AI: 19."));

    EXPECT_TRUE(Build(QStringLiteral("(17)991231")).symbol);
    EXPECT_EQ(Build(QStringLiteral("(17)991331")).err, EngineErrorNumber(9));
}

TEST_F(GS1128Test, ParsingAndItsErrors)
{
    struct Case {
        QString code;
        int32_t err;      // engine error n; 0 accepted
        QString elements; // accepted: PrintBarcode of each element, joined by "|"
        QString desc = {};
    } cases[] = {
        {"", 380, "", "Invalid value."},
        {"0109501101530003", 380, "", "Invalid value."},
        {"(01)09501101530003(", 380, ""},
        {"(01)", 380, ""},
        {"(01", 380, ""},
        {"(01)09501101530003x(10)A", 3, ""},
        {"(01)09501101530003 (10)A", 3, ""},
        {"(310)123456", 15, "", "Unrecognized AI: 310."},
        {"( 01)09501101530003", 15, "", "Unrecognized AI:  01."},
        {"(01)(10)AB", 3, ""},
        {"(01)09501101530003(17)991231(10)AB-1", 0, "0109501101530003|17991231|10AB-1"},
        // A "(" in text data is data unless a known AI follows.
        {"(10)A(B)C", 0, "10A(B)C"},
        {"(10)A(B)C(21)XY", 0, "10A(B)C|21XY"},
        {"(10)A(17)991231", 0, "10A|17991231"},
        {"(10)A(1234)B", 0, "10A(1234)B"},
        {"(10)ABC(", 0, "10ABC("},
        {"(10)A(01", 0, "10A(01"},
        {"(21)((10)X", 0, "21(|10X"},
        {"(10)A(01)", 380, ""},
        {"(21)(10)X", 3, ""},
        {"((01)1", 15, "", "Unrecognized AI: (01."},
        {"(1)2", 15, "", "Unrecognized AI: 1."},
        {"()1", 15, "", "Unrecognized AI: ."},
        // A code that ends inside the parentheses of an AI, or right after them.
        {"(01)09501101530003(10", 380, "", "Invalid value."},
        {"(01)09501101530003(10)", 380, "", "Invalid value."},
        // Once the text field is full, a "(" ends it whatever follows.
        {"(10)" + QString(20, QLatin1Char('A')) + "(B)C", 15, "", "Unrecognized AI: B."},
        // In digits-only data every "(" ends the element string.
        {"(3103)00125(0)", 3, ""},
        {"(10)A B", 7, ""},
        {"(10)AB#", 7, ""},
    };
    for (const auto &c : cases) {
        auto b = Make();
        const bool ok = b->CheckCode(c.code);
        EXPECT_EQ(ok, c.err == 0) << c.code.toStdString();
        EXPECT_EQ(b->LastErr(), c.err == 0 ? 0 : EngineErrorNumber(c.err))
            << c.code.toStdString() << ": " << b->LastErrDesc().toStdString();
        if (!c.desc.isEmpty()) {
            EXPECT_EQ(b->LastErrDesc(), c.desc) << c.code.toStdString();
        }
        if (ok) {
            QStringList got;
            for (const cAIchunk &chunk : b->Elements().Chunks())
                got << chunk.PrintBarcode();
            EXPECT_EQ(got.join(QLatin1Char('|')), c.elements) << c.code.toStdString();
        }
        // A refused code never gives a symbol.
        if (c.err != 0) {
            EXPECT_FALSE(Make()->EmfMake(c.code)) << c.code.toStdString();
        }
    }
}

TEST_F(GS1128Test, AICombinations)
{
    const QString gtinVariable = QStringLiteral("(01)99501101530005");
    struct Case {
        QString code;
        int32_t err;
        QString desc = {};
    } cases[] = {
        // A lone GTIN is the most common GS1 code.
        {kGtin, 0},
        {"(00)106141411234567891", 0},
        {kGtin + "(02)09501101530003", 13, "AI 01 is incompatible with AI 02."},
        {"(02)09501101530003" + kGtin, 13, "AI 02 is incompatible with AI 01."},
        {"(02)09501101530003(37)12", 0},
        {"(37)12", 14, "AI 37 requires one of the following AI(s):\r\n02."},
        {"(10)ABC", 14, "AI 10 requires one of the following AI(s):\r\n01, 02."},
        {kGtin + "(10)ABC(21)42", 0},
        {"(10)ABC(22)X" + kGtin, 13, "AI 10 is incompatible with AI 22."},
        {"(420)12345(421)27612", 13, "AI 420 is incompatible with AI 421."},
        // A variable measure item needs its measure.
        {gtinVariable, 14,
         "AI 01 requires one of the following AI(s):\r\n30, 310, 311, 312, 313, 314, 315, 316, 320, 321, 322, 323, "
         "324, 325, 326, 327, 328, 329, 350, 351, 352, 356, 357, 360, 361, 364, 365, 366, 8001."},
        {gtinVariable + "(3103)001250", 0},
        {gtinVariable + "(3107)001250", 15},
        {gtinVariable + "(30)12", 0},
        {"(3902)1234", 14, "AI 3902 requires one of the following AI(s):\r\n8020."},
        {"(415)9501101530009(8020)REF-1(3902)1234", 0},
    };
    for (const auto &c : cases) {
        const Result r = Build(c.code, true);
        EXPECT_EQ(r.err, c.err == 0 ? 0 : EngineErrorNumber(c.err))
            << c.code.toStdString() << ": " << r.desc.toStdString();
        EXPECT_EQ(bool(r.symbol), c.err == 0) << c.code.toStdString();
        if (!c.desc.isEmpty()) {
            EXPECT_EQ(r.desc, c.desc) << c.code.toStdString();
        }
    }
    // With the check off, combinations are not looked at.
    EXPECT_TRUE(Build(kGtin + "(02)09501101530003").symbol);
    EXPECT_TRUE(Build(QStringLiteral("(37)12")).symbol);
}

TEST_F(GS1128Test, SymbolsDecodeToTheElementStrings)
{
    const QString gs = QStringLiteral("\x1d");
    struct Case {
        QString code;
        int32_t hr;
        QString expected; // the element string with FNC1 as GS
        QString text;     // the text line
    } cases[] = {
        {"(01)09501101530009", 1, "0109501101530003", "(01)09501101530003"},
        {"(01)09501101530003(17)991231(10)AB-12", 1,
         "010950110153000317991231"
         "10AB-12",
         "(01)09501101530003(17)991231(10)AB-12"},
        {"(10)A(B)C(21)xyz", 2, "10A(B)C" + gs + "21xyz", "(10)A(B)C(21)xyz"},
        {"(402)12345678901234567(10)X", 1, "40212345678901234560" + gs + "10X", "(402)12345678901234560(10)X"},
        {"(00)106141411234567891(3103)001250(3912)978123", 0,
         "00106141411234567897310300125039129781"
         "23",
         ""},
        {"(8003)01234567890128SER/1(21)a1", 1, "800301234567890128SER/1" + gs + "21a1",
         "(8003)01234567890128SER/1(21)a1"},
        {"(421)276D-101(90)x", 1, "421276D-101" + gs + "90x", "(421)276D-101(90)x"},
    };
    std::vector<QImage> images;
    for (const auto &c : cases) {
        auto b = Make(false, c.hr);
        const auto symbol = b->EmfMake(c.code);
        ASSERT_TRUE(symbol) << c.code.toStdString() << ": " << b->LastErrDesc().toStdString();
        EXPECT_EQ(lineartest::AllText(*symbol), c.text) << c.code.toStdString();
        images.push_back(testsupport::RenderSymbol(*symbol, 3));
    }
    const auto decoded = testsupport::DecodeManyWithZXing(images, QStringLiteral("Code128"));
    ASSERT_EQ(decoded.size(), std::size(cases));
    for (size_t i = 0; i < decoded.size(); ++i) {
        const auto &d = decoded[i];
        ASSERT_TRUE(d.ok) << cases[i].code.toStdString() << ": " << d.raw.toStdString();
        EXPECT_EQ(QString::fromLatin1(d.bytes), cases[i].expected) << cases[i].code.toStdString();
        EXPECT_TRUE(d.raw.contains(QStringLiteral("Identifier: ]C1"))) << d.raw.toStdString();
    }
}

TEST_F(GS1128Test, CodeTooLongForOneSymbolIsInvalidValue)
{
    QString code;
    for (int i = 0; i < 4; ++i)
        code += QStringLiteral("(21)") + QString(20, QLatin1Char('A' + i));
    const Result r = Build(code);
    EXPECT_FALSE(r.symbol);
    EXPECT_EQ(r.err, 380);
    EXPECT_EQ(r.desc, QStringLiteral("Invalid value."));
}

TEST_F(GS1128Test, CacheServesDrawnSymbolsOnly)
{
    const auto first = Make()->EmfMake(kGtin);
    ASSERT_TRUE(first);
    EXPECT_EQ(Make()->EmfMake(kGtin), first);
    EXPECT_NE(Make(true)->EmfMake(kGtin), first);
    EXPECT_NE(Make(false, 1, 2.0f)->EmfMake(kGtin), first);
    EXPECT_NE(Make(false, 0)->EmfMake(kGtin), first);

    // A refused code is refused again, with its error, on every build.
    const int before = BarcodeSymbolCache::Count();
    for (int i = 0; i < 2; ++i) {
        const Result r = Build(QStringLiteral("(19)1"));
        EXPECT_FALSE(r.symbol);
        EXPECT_EQ(r.desc, QStringLiteral("Unrecognized AI: 19."));
    }
    EXPECT_EQ(BarcodeSymbolCache::Count(), before);
}

TEST_F(GS1128Test, ErrorsFollowTheErrorLanguageButInvalidValueStaysEnglish)
{
    SetErrorLanguage(kvEL_German);
    const Result shortGtin = Build(QStringLiteral("(01)0950110153000"));
    const Result notGS1 = Build(QStringLiteral("0109501101530003"));
    const Result incompatible = Build(kGtin + "(02)09501101530003", true);
    SetErrorLanguage(kvEL_English);
    EXPECT_TRUE(shortGtin.desc.startsWith(QStringLiteral("Falsche Anzahl von Zeichen in AI 01.\r\n")))
        << shortGtin.desc.toStdString();
    EXPECT_EQ(notGS1.desc, QStringLiteral("Invalid value."));
    EXPECT_EQ(incompatible.desc, QStringLiteral("AI 01 ist nicht mit AI 02 kombinierbar."));
}

TEST_F(GS1128Test, FirstErrorOfTheObjectStays)
{
    auto b = Make();
    EXPECT_FALSE(b->EmfMake(QStringLiteral("(17)991331")));
    EXPECT_FALSE(b->EmfMake(QStringLiteral("(01)1")));
    EXPECT_EQ(b->LastErr(), EngineErrorNumber(9));
    EXPECT_TRUE(b->AddCheckSum(QStringLiteral("(01)0950110153000")).isEmpty());
}

} // namespace KV_UNITY_ID
