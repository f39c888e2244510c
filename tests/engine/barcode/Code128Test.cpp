#include "LinearTestUtil.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "platform/VbMath.h"
#include "support/SymbolDecode.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

enum { Ean128 = 0, Code128 = 1 };

std::unique_ptr<cBarcodeEAN128> Make(int plain, int32_t encoding = kvCode128_Auto, int32_t hr = kvBT_Bottom,
                                     float fontSize = 1.0f)
{
    auto b = std::make_unique<cBarcodeEAN128>();
    b->SetIsCode128(plain == Code128);
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor(0);
    b->SetHumanReadable(hr);
    b->SetFontSize(fontSize);
    b->SetCode128Encoding(encoding);
    return b;
}

int Check(const std::vector<int> &v)
{
    long sum = v[0];
    for (size_t i = 1; i < v.size(); ++i)
        sum += v[i] * long(i);
    return int(sum % 103);
}

class Code128Test : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(Code128Test, SymbolCharacters)
{
    struct Case {
        int plain;
        int32_t encoding;
        QString code;
        std::vector<int> values; // start .. last data character
        int check;               // -1: not given, computed
    } cases[] = {
        {Code128, 0, "1234567890", {105, 12, 34, 56, 78, 90}, 85},
        {Code128, 0, "123456789", {105, 12, 34, 56, 78, 100, 25}, 79},
        {Code128, 0, "123", {105, 12, 100, 19}, -1},
        {Code128, 0, "1", {104, 17}, -1},
        {Code128, 0, "12", {105, 12}, -1},
        {Code128, 0, "A123", {104, 33, 17, 18, 19}, -1},
        {Code128, 0, "A1234", {104, 33, 99, 12, 34}, 95},
        {Code128, 0, "xy12345", {104, 88, 89, 99, 12, 34, 100, 21}, -1},
        {Code128, 0, "1234a5678", {105, 12, 34, 100, 65, 99, 56, 78}, -1},
        {Code128, 0, QStringLiteral("a\x7f"), {104, 65, 95}, -1},
        {Ean128, 0, "0112345678901231", {105, 102, 1, 12, 34, 56, 78, 90, 12, 31}, 74},
        {Ean128, 0, "10ABC|21XY", {105, 102, 10, 100, 33, 34, 35, 102, 99, 21, 100, 56, 57}, -1},
        {Ean128, 0, "a||b", {104, 102, 65, 102, 66}, -1},
        {Ean128, 0, "|a|", {104, 102, 65}, -1},
        {Ean128, 0, "|", {104, 102, 92}, -1},
        {Ean128, 0, "12|34", {105, 102, 12, 102, 34}, -1},
        {Code128, 0, "a|b", {104, 65, 92, 66}, -1}, // plain Code 128: "|" is data
        {Code128, kvCode128_C, ",B", {105, 12, 34}, -1},
        {Code128, kvCode128_C, QString(QChar(0x0192)), {105, 99}, -1}, // ANSI 131 is the pair 99
        {Code128, kvCode128_A, "a", {103, 65}, -1},
        {Code128, kvCode128_B, "a1234", {104, 65, 17, 18, 19, 20}, -1},
        {Ean128, kvCode128_B, "12", {104, 17, 18}, -1}, // a forced set means plain Code 128
        // Characters without a symbol character are dropped.
        // (A code of nothing but such characters is refused.)
        {Code128, 0, QStringLiteral("a\tb\u4e2dc"), {104, 65, 66, 67}, -1},
    };
    for (const auto &c : cases) {
        auto b = Make(c.plain, c.encoding);
        auto expected = c.values;
        expected.push_back(c.check >= 0 ? c.check : Check(c.values));
        if (c.check >= 0) {
            EXPECT_EQ(Check(c.values), c.check) << c.code.toStdString();
        }
        EXPECT_EQ(b->SymbolCharacters(c.code), expected) << c.code.toStdString();
        EXPECT_EQ(b->LastErr(), 0);
    }
}

TEST_F(Code128Test, PatternsAreElevenModules)
{
    for (int v = 0; v <= 105; ++v) {
        const QString p = cBarcodeEAN128::Pattern(v);
        ASSERT_EQ(p.size(), 6);
        int sum = 0, bars = 0;
        for (int i = 0; i < 6; ++i) {
            sum += p[i].unicode() - u'0';
            if (i % 2 == 0)
                bars += p[i].unicode() - u'0';
        }
        EXPECT_EQ(sum, 11) << v;
        EXPECT_EQ(bars % 2, 0) << v; // even bar modules: the symbol character parity
    }
    EXPECT_TRUE(cBarcodeEAN128::Pattern(106).isEmpty());
}

TEST_F(Code128Test, SymbolsDecodeWithZXing)
{
    struct Case {
        int plain;
        int32_t encoding;
        QString code;
        int32_t hr;
        float fontSize;
        QString expected;
    } cases[] = {
        {Code128, 0, "Hello World!", kvBT_Bottom, 1, "Hello World!"},
        {Code128, 0, "1234567890", kvBT_Top, 1, "1234567890"},
        {Code128, 0, "A1234", kvBT_Hidden, 1, "A1234"},
        {Code128, 0, "xy12345", kvBT_Bottom, 1, "xy12345"},
        {Code128, 0, "1234a5678", kvBT_Bottom, 3, "1234a5678"}, // text wider: stretched
        {Code128, kvCode128_A, "ABC-123", kvBT_Bottom, 1, "ABC-123"},
        {Code128, kvCode128_B, "abc123", kvBT_Bottom, 1, "abc123"},
        {Code128, kvCode128_C, ",B", kvBT_Bottom, 1, "1234"},
        {Code128, 0, QStringLiteral("caf\u00e9 au lait"), kvBT_Bottom, 1, "caf au lait"},
        {Ean128, 0, "0112345678901231", kvBT_Bottom, 1, "0112345678901231"},
        {Ean128, 0, "10ABC|21XY", kvBT_Bottom, 1, QStringLiteral("10ABC\u001d21XY")},
        {Code128, 0, QString(45, QLatin1Char('W')), kvBT_Bottom, 1, QString(45, QLatin1Char('W'))},
    };
    std::vector<QImage> images;
    for (const auto &c : cases) {
        const auto sym = Make(c.plain, c.encoding, c.hr, c.fontSize)->BuildSymbol(c.code);
        ASSERT_TRUE(sym);
        ASSERT_FALSE(sym->IsEmpty());
        images.push_back(testsupport::RenderSymbol(*sym, 3));
    }
    // A chunk list as GS1-128 hands it over.
    cAIChunks chunks;
    chunks.Add(QStringLiteral("01"), QStringLiteral("12345678901231"), true);
    chunks.Add(QStringLiteral("10"), QStringLiteral("ABC123"), false);
    chunks.Add(QStringLiteral("21"), QStringLiteral("42"), false);
    const auto gs1 = Make(Ean128)->CreateEAN128ByChunks(chunks);
    ASSERT_TRUE(gs1);
    images.push_back(testsupport::RenderSymbol(*gs1, 3));

    const auto found = testsupport::DecodeAllTextsWithZXing(images, QStringLiteral("Code128"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        QString got = found[i].value(0);
        got.replace(QStringLiteral("<GS>"), QStringLiteral("\u001d"));
        EXPECT_EQ(got, cases[i].expected) << cases[i].code.toStdString();
    }
    QString got = found.back().value(0);
    got.replace(QStringLiteral("<GS>"), QStringLiteral("\u001d"));
    EXPECT_EQ(got, QStringLiteral("011234567890123110ABC123\u001d2142"));
}

TEST_F(Code128Test, ModulePatternsEqualZint)
{
    // Inputs for which zint chooses the same code sets (it may start a
    // digit run one digit later or keep two digits in set B, both valid).
    struct Case {
        int plain;
        QString code;
        int zintType;
        QString zintData;
        QStringList extra;
    } cases[] = {
        {Code128, "1234567890", 20, "1234567890", {}},
        {Code128, "Hello World!", 20, "Hello World!", {}},
        {Code128, "A1234", 20, "A1234", {}},
        {Code128, "1234a5678", 20, "1234a5678", {}},
        {Ean128, "0112345678901231", 16, "[01]12345678901231", {"--gs1"}},
    };
    for (const auto &c : cases) {
        const auto sym = Make(c.plain, 0, kvBT_Hidden)->BuildSymbol(c.code);
        EXPECT_EQ(lineartest::BarModules(*sym, 51), lineartest::ZintModules(c.zintType, c.zintData, c.extra))
            << c.code.toStdString();
    }
}

TEST_F(Code128Test, GeometryAndQuietZones)
{
    // 1234567890: start, 5 pairs, check = 7 characters of 11 modules, stop 13.
    const auto hidden = Make(Code128, 0, kvBT_Hidden)->BuildSymbol(QStringLiteral("1234567890"));
    EXPECT_EQ(hidden->FrameWidth(), (7 * 11 + 13) * 51 + 1020);
    EXPECT_EQ(hidden->FrameHeight(), 3711);
    EXPECT_EQ(hidden->Rects().front().left, 510);
    EXPECT_EQ(hidden->Rects().back().right, hidden->FrameWidth() - 510);
    EXPECT_EQ(hidden->Rects().front().top, 0);
    EXPECT_EQ(hidden->Rects().front().bottom, -3711); // stretched to the full height
    EXPECT_EQ(lineartest::BarModules(*hidden, 51), lineartest::ZintModules(20, QStringLiteral("1234567890")));
    EXPECT_TRUE(hidden->Texts().empty());

    // Text below: bars end 0.51 mm above the text band, both scaled to 37.11 mm.
    const auto below = Make(Code128, 0, kvBT_Bottom)->BuildSymbol(QStringLiteral("1234567890"));
    ASSERT_EQ(below->Texts().size(), 1u);
    const auto &t = below->Texts()[0];
    EXPECT_EQ(t.text, QStringLiteral("1234567890"));
    EXPECT_EQ(t.left, 510);
    const int32_t th = MeasureBarcodeText(*CreateBarcodeFont(420, QStringLiteral("Arial")), t.text).cy;
    const double sy = 3711.0 / (3200 + th);
    EXPECT_EQ(below->Rects().front().bottom, platform::RoundToInt(-3200 * sy));
    EXPECT_EQ(t.top, platform::RoundToInt(-3251 * sy));
    EXPECT_EQ(t.bottom, -3711);
    EXPECT_EQ(t.fontHeight, platform::RoundToInt(420 * sy));

    // Text on top: the text band first, the bars from its end to the bottom.
    const auto above = Make(Code128, 0, kvBT_Top)->BuildSymbol(QStringLiteral("1234567890"));
    ASSERT_EQ(above->Texts().size(), 1u);
    EXPECT_EQ(above->Texts()[0].top, 0);
    EXPECT_EQ(above->Texts()[0].bottom, platform::RoundToInt(-th * sy));
    EXPECT_EQ(above->Rects().front().top, platform::RoundToInt(-th * sy));
    EXPECT_EQ(above->Rects().front().bottom, -3711);
    EXPECT_EQ(lineartest::BarModules(*above, 51), lineartest::BarModules(*hidden, 51));

    // A shown text wider than the bars stretches them; hidden it does not.
    const QString shortCode = QStringLiteral("Wide text");
    const auto stretched = Make(Code128, 0, kvBT_Top, 5.0f)->BuildSymbol(shortCode);
    const int32_t tw = MeasureBarcodeText(*CreateBarcodeFont(2100, QStringLiteral("Arial")), shortCode).cx;
    ASSERT_GT(tw, (11 * 11 + 13) * 51);
    EXPECT_EQ(stretched->FrameWidth(), tw + 1020);
    const auto plain = Make(Code128, 0, kvBT_Hidden, 5.0f)->BuildSymbol(shortCode);
    EXPECT_EQ(plain->FrameWidth(), (11 * 11 + 13) * 51 + 1020);

    // Wider than 165 mm in all: squeezed, with narrower quiet zones.
    const auto wide = Make(Code128, 0, kvBT_Hidden)->BuildSymbol(QString(50, QLatin1Char('M')));
    EXPECT_EQ(wide->FrameWidth(), 16500);
    const int32_t q = platform::RoundToInt(510.0 * 16500 / ((52 * 11 + 13) * 51 + 1020));
    EXPECT_EQ(wide->Rects().front().left, q);
    EXPECT_EQ(wide->Rects().back().right, 16500 - q);
}

TEST_F(Code128Test, TextLineShowsWhatTheBarsCarry)
{
    struct Case {
        int plain;
        int32_t encoding;
        QString code;
        QString shown;
    } cases[] = {
        {Code128, 0, QStringLiteral("a\tb\u00e9c"), "abc"},
        {Code128, 0, QStringLiteral("x\x7fy"), "x[DEL]y"},
        {Code128, kvCode128_A, QStringLiteral("A`a\x7f"), "A[NUL][SOH][US]"},
        {Code128, kvCode128_C, ",B!", "123401"},
        {Ean128, 0, "10ABC|21XY", "10ABC21XY"},
        {Ean128, 0, "0112345678901231", "0112345678901231"},
    };
    for (const auto &c : cases) {
        auto b = Make(c.plain, c.encoding);
        EXPECT_EQ(b->HumanReadableText(c.code), c.shown);
        const auto sym = b->BuildSymbol(c.code);
        ASSERT_EQ(sym->Texts().size(), 1u) << c.code.toStdString();
        EXPECT_EQ(sym->Texts()[0].text, c.shown);
    }
}

TEST_F(Code128Test, RejectedCodesRecord380AndFailEveryTime)
{
    const QString tooLong(51, QLatin1Char('A')); // start + 51 > 51
    EXPECT_EQ(Make(Code128)->SymbolCharacters(QString(50, QLatin1Char('A'))).size(), 52u);
    // A code of nothing but characters the symbology drops (outside 32..127,
    // or outside the code page) carries nothing and is refused like an
    // empty one.
    const QString nothingEncodable[] = {QStringLiteral("\u00e9"), QStringLiteral("\t\u00e9\u4e2d")};
    for (const QString &code : {QString(), tooLong, QString(100, QLatin1Char('1')) + QStringLiteral("x"),
                                nothingEncodable[0], nothingEncodable[1]}) {
        for (int round = 0; round < 2; ++round) {
            auto b = Make(Code128, 0, kvBT_Hidden);
            const auto sym = b->EmfMake(code);
            ASSERT_TRUE(sym);
            EXPECT_TRUE(sym->IsEmpty());
            EXPECT_EQ(sym->FrameWidth(), 663 + 1020);
            EXPECT_EQ(b->LastErr(), 380) << code.size() << " round " << round;
            EXPECT_EQ(b->LastErrDesc(), QStringLiteral("Invalid value."));
        }
    }
    // The same for EAN-128 and every forced code set.
    for (const auto &[plain, encoding] :
         {std::pair{Ean128, int32_t(kvCode128_Auto)}, std::pair{Code128, int32_t(kvCode128_A)},
          std::pair{Code128, int32_t(kvCode128_B)}, std::pair{Code128, int32_t(kvCode128_C)}}) {
        auto b = Make(plain, encoding, kvBT_Bottom);
        const auto sym = b->EmfMake(nothingEncodable[0]);
        ASSERT_TRUE(sym);
        EXPECT_TRUE(sym->IsEmpty()) << plain << " " << encoding;
        EXPECT_EQ(b->LastErr(), 380) << plain << " " << encoding;
    }
    // EAN-128 counts the FNC1: 49 characters fit, 50 do not.
    EXPECT_FALSE(Make(Ean128)->SymbolCharacters(QString(49, QLatin1Char('A'))).empty());
    auto b = Make(Ean128);
    EXPECT_TRUE(b->SymbolCharacters(QString(50, QLatin1Char('A'))).empty());
    EXPECT_EQ(b->LastErr(), 380);
}

TEST_F(Code128Test, OversizedTextIsAnInvalidValue)
{
    // A text or font that no picture can hold is the caller's bad value
    // (380), not an internal failure; nothing is cached.
    struct Case {
        QString code;
        int32_t hr;
        float fontSize;
        bool symbol; // a bar-less symbol still comes back
    } cases[] = {
        {QString(200000, QLatin1Char('W')), kvBT_Bottom, 1.0f, false}, // text wider than 100 m
        {QString(200000, QLatin1Char('W')), kvBT_Hidden, 1.0f, true},  // hidden: the text does not widen
        {QString(2000, QLatin1Char('W')), kvBT_Top, 20.0f, false},
        {QStringLiteral("12"), kvBT_Bottom, 1.0e30f, false}, // no font of that size
        {QStringLiteral("12"), kvBT_Bottom, -1.0f, false},
    };
    for (const auto &c : cases) {
        auto b = Make(Code128, 0, c.hr, c.fontSize);
        const auto sym = b->EmfMake(c.code);
        EXPECT_EQ(bool(sym), c.symbol) << c.code.size() << " " << c.fontSize;
        EXPECT_EQ(b->LastErr(), 380) << c.code.size() << " " << c.fontSize;
    }
    EXPECT_EQ(BarcodeSymbolCache::Count(), 1);
}

TEST_F(Code128Test, CacheKeysSeparateTypesAndCodeSets)
{
    const QString code = QStringLiteral("12");
    const auto ean = Make(Ean128)->EmfMake(code);
    const auto plain = Make(Code128)->EmfMake(code);
    const auto forcedB = Make(Code128, kvCode128_B)->EmfMake(code);
    EXPECT_NE(ean, plain);
    EXPECT_NE(plain, forcedB);
    EXPECT_EQ(Make(Ean128)->EmfMake(code), ean);
    EXPECT_EQ(Make(Ean128, kvCode128_B)->EmfMake(code), forcedB); // cached as plain Code 128
    EXPECT_EQ(BarcodeSymbolCache::Count(), 3);

    // Letting IsCode128 False resets a forced code set.
    cBarcodeEAN128 b;
    b.SetCode128Encoding(kvCode128_C);
    EXPECT_TRUE(b.IsCode128());
    b.SetIsCode128(false);
    EXPECT_EQ(b.Code128Encoding(), kvCode128_Auto);
    EXPECT_EQ(b.AddCheckSum(QStringLiteral("123")), QString());
}

TEST_F(Code128Test, ChunkLists)
{
    auto run = [](const std::vector<std::tuple<QString, QString, bool>> &items, cBarcodeEAN128 &b) {
        cAIChunks chunks;
        for (const auto &[ai, data, fixed] : items)
            chunks.Add(ai, data, fixed);
        b.SetFontName(QStringLiteral("Arial"));
        b.SetHumanReadable(kvBT_Bottom);
        b.SetFontSize(1.0f);
        return b.CreateEAN128ByChunks(chunks);
    };
    cBarcodeEAN128 ok;
    const auto sym = run({{"01", "12345678901231", true}, {"10", "AB", false}, {"17", "261231", true}}, ok);
    ASSERT_TRUE(sym);
    EXPECT_EQ(ok.LastErr(), 0);
    ASSERT_EQ(sym->Texts().size(), 1u);
    EXPECT_EQ(sym->Texts()[0].text, QStringLiteral("(01)12345678901231(10)AB(17)261231"));
    // (10) is variable and not last: FNC1 after it; the chunk list is not cached.
    EXPECT_EQ(BarcodeSymbolCache::Count(), 0);
    const int modules = (sym->Rects().back().right - sym->Rects().front().left);
    // START C, FNC1, 01 12 34 56 78 90 12 31, 10 (set C goes on), CODE B, A, B,
    // FNC1, CODE C, 17 26 12 31, check: 21 characters and the stop.
    EXPECT_EQ(modules, (21 * 11 + 13) * 51);

    // Elements go to the places their Index names; the text keeps list order.
    cAIChunks swapped;
    swapped.Append(cAIchunk(2, false, QStringLiteral("21"), QStringLiteral("XY")));
    swapped.Append(cAIchunk(1, false, QStringLiteral("10"), QStringLiteral("AB")));
    auto byIndex = Make(Ean128, 0, kvBT_Hidden);
    const auto placed = byIndex->CreateEAN128ByChunks(swapped);
    ASSERT_TRUE(placed);
    EXPECT_EQ(lineartest::BarModules(*placed, 51),
              lineartest::BarModules(*Make(Ean128, 0, kvBT_Hidden)->BuildSymbol(QStringLiteral("10AB|21XY")), 51));
    auto shown = Make(Ean128);
    EXPECT_EQ(shown->CreateEAN128ByChunks(swapped)->Texts()[0].text, QStringLiteral("(21)XY(10)AB"));

    cBarcodeEAN128 empty;
    EXPECT_FALSE(run({}, empty));
    EXPECT_EQ(empty.LastErr(), 380);

    cBarcodeEAN128 tooLong;
    EXPECT_FALSE(
        run({{"10", QString(30, QLatin1Char('X')), false}, {"21", QString(20, QLatin1Char('Y')), false}}, tooLong));
    EXPECT_EQ(tooLong.LastErr(), 380);
}

} // namespace KV_UNITY_ID
