#include "WidthCodedTestUtil.h"

#include "engine/barcode/cBarcodeCodabar.h"
#include "platform/VbMath.h"
#include "support/SymbolDecode.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using widthtest::Make;

namespace {

class Codabar : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(Codabar, GeometryAndTextLine)
{
    // A123B: 13 + 3 x 11 + 13 units and five gaps = 64 units.
    const auto sym = Make<cBarcodeCodabar>()->BuildSymbol(QStringLiteral("A123B"));
    const int32_t th = MeasureBarcodeText(*CreateBarcodeFont(275, QStringLiteral("Arial")), "A123B").cy;
    EXPECT_EQ(sym->FrameWidth(), 2772);
    EXPECT_EQ(sym->FrameHeight(), th + 2285);
    EXPECT_EQ(sym->Rects().front().left, 330);
    EXPECT_EQ(sym->Rects().back().right, 2772 - 330 - 33);
    ASSERT_EQ(sym->Texts().size(), 1u);
    EXPECT_EQ(sym->Texts()[0].text, QStringLiteral("123"));
    EXPECT_TRUE(sym->Description().contains(QStringLiteral("A123B")));

    // Start and stop alone draw bars and no text.
    for (const QString &code : {QStringLiteral("A"), QStringLiteral("AB")}) {
        auto b = Make<cBarcodeCodabar>();
        const auto s = b->BuildSymbol(code);
        EXPECT_FALSE(s->Rects().empty());
        EXPECT_TRUE(s->Texts().empty());
        EXPECT_EQ(b->LastErr(), 0);
        EXPECT_EQ(s->FrameWidth(), 14 * 33 * code.size() + 660);
    }

    // A wider text line widens the symbol; hidden it does not.
    const auto wide = Make<cBarcodeCodabar>(kvBT_Top, 0, 9.0f)->BuildSymbol(QStringLiteral("A123B"));
    const auto ext = MeasureBarcodeText(*CreateBarcodeFont(2475, QStringLiteral("Arial")), "A123B");
    ASSERT_GT(ext.cx, 2772);
    EXPECT_EQ(wide->FrameWidth(), ext.cx);
    EXPECT_EQ(wide->Rects().front().left, platform::RoundToInt(330.0 * ext.cx / 2772));
    EXPECT_EQ(Make<cBarcodeCodabar>(kvBT_Hidden, 0, 9.0f)->BuildSymbol(QStringLiteral("A123B"))->FrameWidth(), 2772);
}

TEST_F(Codabar, PatternsEqualZintAndDecode)
{
    // zint draws wide elements two modules wide, this symbology three.
    const QString all = QStringLiteral("A0123456789-$:/.+B");
    const auto hidden = Make<cBarcodeCodabar>(kvBT_Hidden)->BuildSymbol(all);
    EXPECT_EQ(widthtest::NarrowWide(widthtest::Modules33(*hidden)),
              widthtest::NarrowWide(lineartest::ZintModules(18, all)));
    const auto cd = Make<cBarcodeCodabar>(kvBT_Hidden)->BuildSymbol(QStringLiteral("C1D"));
    EXPECT_EQ(widthtest::NarrowWide(widthtest::Modules33(*cd)),
              widthtest::NarrowWide(lineartest::ZintModules(18, QStringLiteral("C1D"))));

    struct Case {
        int32_t hr;
        float fontSize;
        QString code;
    } cases[] = {
        {kvBT_Bottom, 1, "A123B"},
        {kvBT_Top, 1, "C40156D"},
        {kvBT_Hidden, 1, all},
        {kvBT_Bottom, 6, "A123B"}, // widened by the text
    };
    // (ZXing reads no symbol of fewer than four characters.)
    std::vector<QImage> images;
    for (const auto &c : cases)
        images.push_back(
            testsupport::RenderSymbol(*Make<cBarcodeCodabar>(c.hr, 0, c.fontSize)->BuildSymbol(c.code), 3));
    const auto results = testsupport::DecodeManyWithZXing(images, QStringLiteral("Codabar"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The reader leaves out the start and stop characters.
        const QString code = cases[i].code;
        EXPECT_EQ(results[i].text, code.mid(1, code.size() - 2)) << code.toStdString() << "\n"
                                                                 << results[i].raw.toStdString();
    }
}

TEST_F(Codabar, RejectedCodes)
{
    // The empty picture keeps the measured width: 12 units for a digit, 14
    // for A to D, only the 1-unit gap for a character without a pattern.
    struct Case {
        QString code;
        int units;
    } cases[] = {
        {"a123b", 1 + 3 * 12 + 1}, {"123", 3 * 12},          {"A123", 14 + 3 * 12}, {"A1B2C", 3 * 14 + 2 * 12},
        {"A1*B", 14 + 12 + 1 + 14}, {QString(), 0}, {"1", 12},
    };
    for (const auto &c : cases) {
        for (int round = 0; round < 2; ++round) {
            auto b = Make<cBarcodeCodabar>();
            const auto sym = b->EmfMake(c.code);
            ASSERT_TRUE(sym);
            EXPECT_TRUE(sym->IsEmpty()) << c.code.toStdString();
            EXPECT_EQ(sym->FrameWidth(), 33 * c.units + 660) << c.code.toStdString();
            EXPECT_EQ(b->LastErr(), 380) << c.code.toStdString();
        }
    }
    EXPECT_EQ(Make<cBarcodeCodabar>()->AddCheckSum(QStringLiteral("A1B")), QString());
}

} // namespace KV_UNITY_ID
