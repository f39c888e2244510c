#include "WidthCodedTestUtil.h"

#include "engine/barcode/cBarcodeCode39.h"
#include "engine/barcode/cBarcodeCode39Ex.h"
#include "platform/VbMath.h"
#include "support/SymbolDecode.h"

#include <gtest/gtest.h>

#include <array>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using widthtest::Make;

namespace {

std::unique_ptr<cBarcodeCode39> Make39(bool full, int32_t hr = kvBT_Bottom, int32_t check = kvOC_None,
                                       float fontSize = 1.0f)
{
    if (full)
        return Make<cBarcodeCode39Ex>(hr, check, fontSize);
    return Make<cBarcodeCode39>(hr, check, fontSize);
}

// The full-ASCII reading of plain Code 39 text (the pairs of the ISO/IEC
// 16388 table), for readers that give the plain characters.
QString FullAsciiDecode(const QString &plain)
{
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        const char16_t n = i + 1 < plain.size() ? plain[i + 1].unicode() : 0;
        const bool letter = n >= u'A' && n <= u'Z';
        if (!letter ||
            (c != QLatin1Char('$') && c != QLatin1Char('%') && c != QLatin1Char('/') && c != QLatin1Char('+'))) {
            out += c;
            continue;
        }
        ++i;
        const int k = n - u'A'; // 0..25
        char16_t v = 0;
        switch (c.toLatin1()) {
        case '$': v = char16_t(1 + k); break;
        case '+': v = char16_t(u'a' + k); break;
        case '/': v = n == u'Z' ? u':' : char16_t(u'!' + k); break;
        default: // '%'
            if (k <= 4)
                v = char16_t(27 + k);
            else if (k <= 9)
                v = char16_t(u';' + k - 5);
            else if (k <= 14)
                v = char16_t(u'[' + k - 10);
            else if (k <= 19)
                v = char16_t(u'{' + k - 15);
            else
                v = std::array<char16_t, 6>{0, u'@', u'`', 127, 127, 127}[k - 20];
        }
        out += QChar(v);
    }
    return out;
}

class Code39 : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(Code39, EncodingAndTextLine)
{
    struct Case {
        bool full;
        int32_t check;
        QString code;
        QString symbols; // between start and stop
        QString text;    // the text line
    } cases[] = {
        {false, kvOC_None, "code39", "CODE39", "CODE39"},
        {false, kvOC_BarcodeAndText, "code39", "CODE39W", "CODE39W"},
        {false, kvOC_BarcodeOnly, "code39", "CODE39W", "CODE39"},
        {false, kvOC_None, "A-. $/+%", "A-. $/+%", "A-. $/+%"},
        {true, kvOC_None, "a", "+A", "a"},
        {true, kvOC_BarcodeAndText, "a", "+A8", "a8"},
        {true, kvOC_BarcodeOnly, "a", "+A8", "a"},
        {true, kvOC_BarcodeAndText, "Z4", "Z4$", "Z4$"},
        {true, kvOC_None, "A*B", "A/JB", "A*B"},
        {true, kvOC_None, QStringLiteral("\x00@`\x7f/$+%:"), "%U%V%W%T/O/D/K/E/Z", QStringLiteral("\x00@`\x7f/$+%:")},
        {true, kvOC_None, QStringLiteral("\x01\x1a\x1b\x1f{~"), "$A$Z%A%E%P%S", QStringLiteral("\x01\x1a\x1b\x1f{~")},
        // Characters outside 0..127 draw nothing and are not shown.
        {true, kvOC_None, QStringLiteral("caf\u00e9\u4e2d!"), "+C+A+F/A", "caf!"},
        {true, kvOC_BarcodeAndText, QStringLiteral("\u00e9"), "0", "0"},
    };
    for (const auto &c : cases) {
        auto b = Make39(c.full, kvBT_Bottom, c.check);
        const auto enc = b->Encode(c.code);
        EXPECT_EQ(enc.symbols, c.symbols) << c.code.toStdString();
        const auto sym = b->BuildSymbol(c.code);
        ASSERT_EQ(sym->Texts().size(), 1u) << c.code.toStdString();
        EXPECT_EQ(sym->Texts()[0].text, c.text) << c.code.toStdString();
        EXPECT_EQ(b->LastErr(), 0);
        // Start, the symbol characters and stop, 16 units each with the gap.
        EXPECT_EQ(sym->Rects().back().right - sym->Rects().front().left, (16 * (c.symbols.size() + 2) - 1) * 33);
    }
}

TEST_F(Code39, SymbolsDecodeWithZXing)
{
    struct Case {
        bool full;
        int32_t check;
        int32_t hr;
        float fontSize;
        QString code;
        QString expected; // the text read (with the check character)
    } cases[] = {
        {false, kvOC_None, kvBT_Bottom, 1, "code39", "CODE39"},
        {false, kvOC_BarcodeAndText, kvBT_Bottom, 1, "code39", "CODE39W"},
        {false, kvOC_BarcodeOnly, kvBT_Top, 1, "code39", "CODE39W"},
        {false, kvOC_None, kvBT_Hidden, 1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
        {false, kvOC_None, kvBT_Bottom, 6, "A1", "A1"}, // widened by the text
        {true, kvOC_None, kvBT_Bottom, 1, "Hello, World!", "Hello, World!"},
        {true, kvOC_BarcodeAndText, kvBT_Bottom, 1, "a", "a8"},
        {true, kvOC_None, kvBT_Top, 1, "A*B {x}", "A*B {x}"},
        {true, kvOC_None, kvBT_Bottom, 1, QStringLiteral("caf\u00e9"), "caf"},
    };
    std::vector<QImage> images;
    for (const auto &c : cases) {
        const auto sym = Make39(c.full, c.hr, c.check, c.fontSize)->BuildSymbol(c.code);
        ASSERT_FALSE(sym->IsEmpty());
        images.push_back(testsupport::RenderSymbol(*sym, 3));
    }
    // ZXing reads the plain Code 39 characters; full-ASCII symbols are
    // checked through the table's pairs.
    const auto results = testsupport::DecodeManyWithZXing(images, QStringLiteral("Code39"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(results[i].ok) << i << "\n" << results[i].raw.toStdString();
        const QString read = cases[i].full ? FullAsciiDecode(results[i].text) : results[i].text;
        EXPECT_EQ(read, cases[i].expected) << i << "\n" << results[i].raw.toStdString();
    }
}

TEST_F(Code39, PatternsEqualZint)
{
    // zint draws wide elements two modules wide, this symbology three:
    // compared as narrow/wide runs.
    const QString all = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    for (const QChar c : all) {
        int wide = 0;
        for (const char *p = cBarcodeCode39::CharacterPattern(c); *p; ++p)
            wide += *p == 'w';
        EXPECT_EQ(wide, 3) << c.toLatin1();
    }
    const auto plain = Make39(false, kvBT_Hidden)->BuildSymbol(all);
    EXPECT_EQ(widthtest::NarrowWide(widthtest::Modules33(*plain)),
              widthtest::NarrowWide(lineartest::ZintModules(8, all)));

    // The printable ASCII characters through the full-ASCII table.
    QString first, second;
    for (char16_t c = 32; c < 127; ++c)
        (c < 80 ? first : second) += QChar(c);
    for (const QString &data : {first, second}) {
        const auto full = Make39(true, kvBT_Hidden)->BuildSymbol(data);
        EXPECT_EQ(widthtest::NarrowWide(widthtest::Modules33(*full)),
                  widthtest::NarrowWide(lineartest::ZintModules(9, data)))
            << data.toStdString();
    }
}

TEST_F(Code39, Geometry)
{
    // Five symbol characters: b = 528 x 5 - 1, quiet zones 3.30 mm.
    auto b = Make39(false, kvBT_Bottom);
    const auto sym = b->BuildSymbol(QStringLiteral("AB1"));
    const int32_t th = MeasureBarcodeText(*CreateBarcodeFont(275, QStringLiteral("Arial")), "AB1").cy;
    EXPECT_EQ(sym->FrameWidth(), 3299);
    EXPECT_EQ(sym->FrameHeight(), th + 2285);
    EXPECT_EQ(sym->Rects().front().left, 330);
    EXPECT_EQ(sym->Rects().front().top, 0);
    EXPECT_EQ(sym->Rects().front().bottom, -2285);
    EXPECT_EQ(sym->Rects().back().right, 3299 - 329 - 33); // the last gap, then 3.29 mm
    const auto &t = sym->Texts()[0];
    EXPECT_EQ(t.top, -2285);
    EXPECT_EQ(t.bottom, -(th + 2285));
    EXPECT_EQ(t.left, 0);
    EXPECT_EQ(t.right, 3299);

    // A text line wider than bars and quiet zones widens every element.
    const auto wide = Make39(false, kvBT_Top, kvOC_None, 8.0f)->BuildSymbol(QStringLiteral("AB1"));
    const auto ext = MeasureBarcodeText(*CreateBarcodeFont(2200, QStringLiteral("Arial")), "AB1");
    ASSERT_GT(ext.cx, 3299);
    EXPECT_EQ(wide->FrameWidth(), ext.cx);
    const double s = ext.cx / 3299.0;
    EXPECT_EQ(wide->Rects().front().left, platform::RoundToInt(330 * s));
    EXPECT_EQ(wide->Rects().front().top, -ext.cy); // text on top
    const auto hidden = Make39(false, kvBT_Hidden, kvOC_None, 8.0f)->BuildSymbol(QStringLiteral("AB1"));
    EXPECT_EQ(hidden->FrameWidth(), 3299);
    EXPECT_EQ(hidden->FrameHeight(), ext.cy + 2285); // the text band is kept
    EXPECT_EQ(hidden->Rects().front().bottom, -(ext.cy + 2285));

    // The description holds the whole text, check character included.
    const auto only = Make39(false, kvBT_Bottom, kvOC_BarcodeOnly)->BuildSymbol(QStringLiteral("code39"));
    EXPECT_TRUE(only->Description().contains(QStringLiteral("CODE39W")));
}

TEST_F(Code39, RejectedCodesAndAddCheckSum)
{
    for (const QString &code : {QStringLiteral("AB*C"), QStringLiteral("#1"), QString(), QStringLiteral("\u00e9")}) {
        for (int check : {kvOC_None, kvOC_BarcodeAndText}) {
            auto b = Make39(false, kvBT_Bottom, check);
            const auto sym = b->EmfMake(code);
            ASSERT_TRUE(sym);
            EXPECT_TRUE(sym->IsEmpty()) << code.toStdString();
            EXPECT_EQ(sym->FrameWidth(), 528 * (code.size() + 2 + (check ? 1 : 0)) - 1 + 660);
            EXPECT_EQ(b->LastErr(), 380) << code.toStdString();
        }
    }
    // Full ASCII rejects nothing.
    auto ex = Make39(true);
    EXPECT_FALSE(ex->EmfMake(QStringLiteral("AB*C#"))->IsEmpty());
    EXPECT_EQ(ex->LastErr(), 0);

    struct Case {
        bool full;
        int32_t check;
        QString code;
        QString result;
        int32_t err;
    } cases[] = {
        {false, kvOC_BarcodeAndText, "code39", "CODE39W", 0},
        {false, kvOC_BarcodeOnly, "code39", "CODE39", 0},
        {false, kvOC_None, "code39", "CODE39", 0},
        {false, kvOC_BarcodeAndText, "a*b", "", 380},
        {true, kvOC_BarcodeAndText, "a", "a8", 0},
        {true, kvOC_None, "a", "a", 0},
        {true, kvOC_BarcodeOnly, "a*", "a*", 0},
    };
    for (const auto &c : cases) {
        auto b = Make39(c.full, kvBT_Bottom, c.check);
        EXPECT_EQ(b->AddCheckSum(c.code), c.result) << c.code.toStdString();
        EXPECT_EQ(b->LastErr(), c.err);
    }
}

TEST_F(Code39, CacheKeyHoldsTheCheckOption)
{
    const QString code = QStringLiteral("AB");
    const auto none = Make39(false)->EmfMake(code);
    EXPECT_EQ(Make39(false)->EmfMake(code), none);
    EXPECT_NE(Make39(false, kvBT_Bottom, kvOC_BarcodeOnly)->EmfMake(code), none);
    EXPECT_NE(Make39(true)->EmfMake(code), none);
    EXPECT_EQ(BarcodeSymbolCache::Count(), 3);
}

} // namespace KV_UNITY_ID
