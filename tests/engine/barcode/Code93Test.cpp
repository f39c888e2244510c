#include "WidthCodedTestUtil.h"

#include "engine/barcode/cBarcodeCode93.h"
#include "engine/barcode/cBarcodeCode93Ex.h"
#include "platform/VbMath.h"
#include "support/SymbolDecode.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using widthtest::Make;

namespace {

std::unique_ptr<cBarcodeCode93> Make93(bool full, int32_t hr = kvBT_Bottom, float fontSize = 1.0f)
{
    if (full)
        return Make<cBarcodeCode93Ex>(hr, kvOC_BarcodeAndText, fontSize); // the option is ignored
    return Make<cBarcodeCode93>(hr, kvOC_BarcodeAndText, fontSize);
}

class Code93 : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

const QString kPound = QStringLiteral("\u00a3"); // the writing of ($)

} // namespace

TEST_F(Code93, EncodingAndTextLine)
{
    struct Case {
        bool full;
        QString code;
        QString symbols; // between start and stop; C and K unless `checks` is empty
        QString checks;  // C and K
        QString text;    // the text line
    } cases[] = {
        {false, "TEST93", "TEST93", "+6", "TEST93"},
        {false, "test93", "TEST93", "+6", "TEST93"},
        {false, "2%", "2%", "!%", "2%"}, // C = 46 is the shift (+)
        {true, "a", "!A", "8P", "a"},
        {true, "$", "\\D", "9T", "$"},
        {true, QStringLiteral("\x01\x00\x1b@`\x7f"), kPound + "A&U&A&V&W&T", "", QStringLiteral("\x01\x00\x1b@`\x7f")},
        // Characters outside 0..127 draw nothing and are not shown.
        {true, QStringLiteral("x\u00e9y\u4e2d"), "!X!Y", "", "xy"},
    };
    for (const auto &c : cases) {
        auto b = Make93(c.full);
        const auto enc = b->Encode(c.code);
        EXPECT_EQ(enc.symbols.chopped(2), c.symbols) << c.code.toStdString();
        if (!c.checks.isEmpty()) {
            EXPECT_EQ(enc.symbols.right(2), c.checks) << c.code.toStdString();
        }
        const auto sym = b->BuildSymbol(c.code);
        ASSERT_EQ(sym->Texts().size(), 1u) << c.code.toStdString();
        EXPECT_EQ(sym->Texts()[0].text, c.text) << c.code.toStdString();
        EXPECT_EQ(b->LastErr(), 0);
        // Nine modules per character with start and stop, and the termination bar.
        EXPECT_EQ(sym->Rects().back().right - sym->Rects().front().left, (9 * (enc.symbols.size() + 2) + 1) * 33);
    }
    // The description: the code with C and K; full ASCII: the encoded
    // characters between stars.
    EXPECT_TRUE(Make93(false)->BuildSymbol("test93")->Description().contains(QStringLiteral("TEST93+6")));
    EXPECT_TRUE(Make93(true)->BuildSymbol("a")->Description().contains(QStringLiteral("*!A8P*")));
}

TEST_F(Code93, ModulesEqualZint)
{
    // zint writes every Code 93 symbol in full ASCII, with C and K. It
    // writes "$", "%", "/" and "+" as their single data characters where the
    // full-ASCII table has the pairs (/)D, (/)E, (/)O and (/)K, so the
    // full-ASCII cases leave those four out (ZXing reads the pairs below).
    struct Case {
        bool full;
        QString code;
    } cases[] = {
        {false, "TEST93"},
        {false, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
        {false, "2%"},
        {true, "a"},
        {true, "Hello, World! {@`~}"},
        {true, "!\"#&'()*,:;<=>?[\\]^_|"},
    };
    for (const auto &c : cases) {
        const auto sym = Make93(c.full, kvBT_Hidden)->BuildSymbol(c.code);
        EXPECT_EQ(lineartest::BarModules(*sym, 33), lineartest::ZintModules(25, c.code)) << c.code.toStdString();
    }
}

TEST_F(Code93, SymbolsDecodeWithZXing)
{
    struct Case {
        bool full;
        int32_t hr;
        float fontSize;
        QString code;
        QString expected;
    } cases[] = {
        {false, kvBT_Bottom, 1, "TEST93", "TEST93"},
        {false, kvBT_Top, 1, "code-93 $/+%", "CODE-93 $/+%"},
        {false, kvBT_Hidden, 1, "2%", "2%"},
        {false, kvBT_Bottom, 7, "A1", "A1"}, // widened by the text
        {true, kvBT_Bottom, 1, "Hello, World!", "Hello, World!"},
        {true, kvBT_Bottom, 1, "a$b", "a$b"},
        {true, kvBT_Top, 1, QStringLiteral("caf\u00e9 {x}"), "caf {x}"},
    };
    std::vector<QImage> images;
    for (const auto &c : cases) {
        const auto sym = Make93(c.full, c.hr, c.fontSize)->BuildSymbol(c.code);
        ASSERT_FALSE(sym->IsEmpty());
        images.push_back(testsupport::RenderSymbol(*sym, 3));
    }
    const auto results = testsupport::DecodeManyWithZXing(images, QStringLiteral("Code93"));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(results[i].text, cases[i].expected) << i << "\n" << results[i].raw.toStdString();
}

TEST_F(Code93, GeometryAndRejectedCodes)
{
    // TEST93: ten characters, b = 297 x 10 + 33.
    const auto sym = Make93(false)->BuildSymbol(QStringLiteral("TEST93"));
    const int32_t th = MeasureBarcodeText(*CreateBarcodeFont(275, QStringLiteral("Arial")), "TEST93+6").cy;
    EXPECT_EQ(sym->FrameWidth(), 3663);
    EXPECT_EQ(sym->FrameHeight(), th + 2285);
    EXPECT_EQ(sym->Rects().front().left, 330);
    EXPECT_EQ(sym->Rects().back().right, 3663 - 330);
    EXPECT_EQ(sym->Rects().front().bottom, -2285);

    const auto wide = Make93(false, kvBT_Bottom, 9.0f)->BuildSymbol(QStringLiteral("TEST93"));
    const auto ext = MeasureBarcodeText(*CreateBarcodeFont(2475, QStringLiteral("Arial")), "TEST93+6");
    ASSERT_GT(ext.cx, 3663);
    EXPECT_EQ(wide->FrameWidth(), ext.cx);
    EXPECT_EQ(wide->Rects().front().left, platform::RoundToInt(330.0 * ext.cx / 3663));
    EXPECT_EQ(Make93(false, kvBT_Hidden, 9.0f)->BuildSymbol(QStringLiteral("TEST93"))->FrameWidth(), 3663);

    for (const QString &code : {QStringLiteral("A!"), QStringLiteral("A&"), QStringLiteral("A\\"), "A" + kPound,
                                QStringLiteral("A*"), QStringLiteral("#"), QString()}) {
        for (int round = 0; round < 2; ++round) {
            auto b = Make93(false);
            const auto rejected = b->EmfMake(code);
            ASSERT_TRUE(rejected);
            EXPECT_TRUE(rejected->IsEmpty()) << code.toStdString();
            EXPECT_EQ(rejected->FrameWidth(), 297 * (code.size() + 4) + 33 + 660);
            EXPECT_EQ(b->LastErr(), 380) << code.toStdString();
        }
    }
    auto ex = Make93(true);
    EXPECT_FALSE(ex->EmfMake(QStringLiteral("A!&*"))->IsEmpty());
    EXPECT_EQ(ex->LastErr(), 0);
    EXPECT_EQ(ex->AddCheckSum(QStringLiteral("A")), QString());
}

} // namespace KV_UNITY_ID
