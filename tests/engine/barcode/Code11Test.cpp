#include "WidthCodedTestUtil.h"

#include "engine/barcode/cBarcodeCode11.h"
#include "platform/VbMath.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

std::unique_ptr<cBarcodeCode11> Make11(int32_t mode, int32_t hr = kvBT_Bottom, float fontSize = 1.0f)
{
    auto b = widthtest::Make<cBarcodeCode11>(hr, 0, fontSize);
    b->SetCode11CheckDigits(mode);
    return b;
}

class Code11 : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(Code11, CheckDigits)
{
    struct Case {
        int32_t mode;
        const char *code;
        const char *drawn; // between start and stop
    } cases[] = {
        {kv11_2CheckDigits, "123-45", "123-4552"},
        {kv11_Default, "123-45", "123-455"},
        {kv11_1CheckDigit, "123-45", "123-455"},
        {kv11_Default, "123456789", "1234567890"},
        {kv11_Default, "1234567890", "123456789019"},
        {kv11_2CheckDigits, "123", "123-4"},
        {kv11_2CheckDigits, "7", "77-"},
        {5, "123", "123"}, // an unknown mode adds none
    };
    for (const auto &c : cases) {
        auto b = Make11(c.mode);
        const auto sym = b->BuildSymbol(QString::fromLatin1(c.code));
        EXPECT_TRUE(sym->Description().contains(QStringLiteral("*%1*").arg(QString::fromLatin1(c.drawn)))) << c.code;
        // The text line never shows the check digits.
        ASSERT_EQ(sym->Texts().size(), 1u);
        EXPECT_EQ(sym->Texts()[0].text, QString::fromLatin1(c.code));
        EXPECT_EQ(b->LastErr(), 0);
    }
    EXPECT_EQ(Make11(0)->AddCheckSum(QStringLiteral("123")), QString());
}

TEST_F(Code11, ModulesEqualZint)
{
    // zint: --vers=1 one check digit, default two (both 2:1 like ours).
    struct Case {
        int32_t mode;
        QString code;
        QStringList zintOptions;
    } cases[] = {
        {kv11_1CheckDigit, "123-45", {"--vers=1"}}, {kv11_2CheckDigits, "123-45", {}},
        {kv11_2CheckDigits, "0123456789-", {}},     {kv11_1CheckDigit, "7", {"--vers=1"}},
        {kv11_Default, "1234567890", {}},           {kv11_Default, "123456789", {"--vers=1"}},
    };
    for (const auto &c : cases) {
        const auto sym = Make11(c.mode, kvBT_Hidden)->BuildSymbol(c.code);
        EXPECT_EQ(lineartest::BarModules(*sym, 33), lineartest::ZintModules(1, c.code, c.zintOptions))
            << c.code.toStdString();
    }
}

TEST_F(Code11, Geometry)
{
    // 123-45 with one check digit: 70 units, bars from 3.30 mm to 26.40 mm,
    // 29.70 mm in all.
    const auto sym = Make11(kv11_1CheckDigit)->BuildSymbol(QStringLiteral("123-45"));
    const int32_t th = MeasureBarcodeText(*CreateBarcodeFont(275, QStringLiteral("Arial")), "123-455").cy;
    EXPECT_EQ(sym->FrameWidth(), 2970);
    EXPECT_EQ(sym->FrameHeight(), th + 2285);
    EXPECT_EQ(sym->Rects().front().left, 330);
    EXPECT_EQ(sym->Rects().back().right, 2640);
    EXPECT_EQ(sym->Rects().front().bottom, -2285);
    EXPECT_EQ(sym->Texts()[0].top, -2285);
    EXPECT_EQ(sym->Texts()[0].bottom, -(th + 2285));

    // Hidden text: the bars fill the height, a large font does not widen.
    const auto hidden = Make11(kv11_1CheckDigit, kvBT_Hidden, 10.0f)->BuildSymbol(QStringLiteral("123-45"));
    EXPECT_EQ(hidden->FrameWidth(), 2970);
    EXPECT_EQ(hidden->Rects().front().bottom, -hidden->FrameHeight());
    EXPECT_TRUE(hidden->Texts().empty());

    // Text above and wider: every element stretched on its own.
    const auto wide = Make11(kv11_1CheckDigit, kvBT_Top, 10.0f)->BuildSymbol(QStringLiteral("123-45"));
    const auto ext = MeasureBarcodeText(*CreateBarcodeFont(2750, QStringLiteral("Arial")), "123-455");
    ASSERT_GT(ext.cx, 2970);
    const double s = ext.cx / 2970.0;
    EXPECT_EQ(wide->FrameWidth(), ext.cx);
    EXPECT_EQ(wide->Rects().front().left, platform::RoundToInt(330 * s));
    EXPECT_EQ(wide->Rects().front().right - wide->Rects().front().left, platform::RoundToInt(33 * s));
    EXPECT_EQ(wide->Rects().front().top, -ext.cy);
}

TEST_F(Code11, RejectedCodesAndCacheKey)
{
    for (const QString &code : {QString(), QStringLiteral("12 3"), QStringLiteral("A1"), QStringLiteral("1*2")}) {
        for (int round = 0; round < 2; ++round) {
            auto b = Make11(kv11_Default);
            const auto sym = b->EmfMake(code);
            ASSERT_TRUE(sym);
            EXPECT_TRUE(sym->IsEmpty()) << code.toStdString();
            EXPECT_EQ(b->LastErr(), 380) << code.toStdString();
        }
    }
    // No check digits on a rejected code: "12 3" is start, 1, 2, (gap), 3, stop.
    const auto sym = Make11(kv11_Default)->EmfMake(QStringLiteral("12 3"));
    EXPECT_EQ(sym->FrameWidth(), (7 + 7 + 7 + 7 + 7 + 5) * 33 + 660);

    const QString code = QStringLiteral("123");
    const auto one = Make11(kv11_1CheckDigit)->EmfMake(code);
    EXPECT_EQ(Make11(kv11_1CheckDigit)->EmfMake(code), one);
    EXPECT_NE(Make11(kv11_2CheckDigits)->EmfMake(code), one);
}

} // namespace KV_UNITY_ID
