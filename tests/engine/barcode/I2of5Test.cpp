#include "WidthCodedTestUtil.h"

#include "engine/barcode/cBarCodeITF14.h"
#include "engine/barcode/cBarcodeIndustrial2Of5.h"
#include "engine/barcode/cBarcodeInterleaved2of5.h"
#include "platform/ComError.h"
#include "support/SymbolDecode.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using widthtest::Make;

namespace {

enum Kind { kI25, kItf14, kInd25 };

std::unique_ptr<cBarcodeInterleaved2of5> Make25(Kind kind, int32_t hr = kvBT_Bottom, int32_t check = kvOC_None,
                                                float fontSize = 1.0f, int32_t frame = -1)
{
    if (kind == kItf14)
        return Make<cBarCodeITF14>(hr, check, fontSize, frame);
    if (kind == kInd25)
        return Make<cBarcodeIndustrial2Of5>(hr, check, fontSize, frame);
    return Make<cBarcodeInterleaved2of5>(hr, check, fontSize, frame);
}

int32_t TextHeight(int32_t fontHeight, const QString &text)
{
    return MeasureBarcodeText(*CreateBarcodeFont(fontHeight, QStringLiteral("Arial")), text).cy;
}

class TwoOfFive : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(TwoOfFive, BarsAndTextLine)
{
    struct Case {
        Kind kind;
        int32_t check;
        const char *code;
        const char *bars; // the digits the bars carry
        const char *text; // the text line
    } cases[] = {
        {kI25, kvOC_None, "123", "0123", "0123"},
        {kI25, kvOC_BarcodeAndText, "123", "1236", "1236"},
        {kI25, kvOC_BarcodeOnly, "123", "1236", "123"},
        {kI25, kvOC_BarcodeAndText, "1234", "012348", "012348"},
        {kItf14, kvOC_None, "12345678901231999", "12345678901231", "12345678901231"},
        {kItf14, kvOC_BarcodeAndText, "12345678901230", "12345678901231", "12345678901231"},
        {kItf14, kvOC_BarcodeOnly, "12345678901230", "12345678901231", "1234567890123"},
        {kInd25, kvOC_None, "5", "05", "05"},
        {kInd25, kvOC_BarcodeAndText, "12", "0123", "0123"},
        {kInd25, kvOC_BarcodeOnly, "12", "0123", "012"},
    };
    for (const auto &c : cases) {
        auto b = Make25(c.kind, kvBT_Bottom, c.check);
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(b->BarDigits(code), QString::fromLatin1(c.bars)) << c.code;
        const auto sym = b->BuildSymbol(code);
        ASSERT_EQ(sym->Texts().size(), 1u) << c.code;
        EXPECT_EQ(sym->Texts()[0].text, QString::fromLatin1(c.text)) << c.code;
        // The description and the measured width use the whole code.
        EXPECT_TRUE(sym->Description().contains(QString::fromLatin1(c.bars))) << c.code;
        EXPECT_EQ(b->LastErr(), 0);
    }
}

TEST_F(TwoOfFive, SymbolsDecodeWithZXing)
{
    struct Case {
        Kind kind;
        int32_t check;
        int32_t hr;
        int32_t frame;
        float fontSize;
        const char *code;
        const char *expected;
    } cases[] = {
        {kI25, kvOC_None, kvBT_Bottom, 0, 1, "12345", "012345"},
        {kI25, kvOC_BarcodeAndText, kvBT_Bottom, 0, 1, "1234", "012348"},
        {kI25, kvOC_BarcodeOnly, kvBT_Top, 0, 1, "12345", "123457"},
        {kI25, kvOC_None, kvBT_Hidden, 1, 1, "0123456789", "0123456789"},
        {kI25, kvOC_None, kvBT_Bottom, 1, 4, "12345678", "12345678"}, // widened by the text
        {kItf14, kvOC_None, kvBT_Bottom, -1, 1, "12345678901231", "12345678901231"},
        {kItf14, kvOC_BarcodeAndText, kvBT_Top, 1, 1, "12345678901230", "12345678901231"},
        {kItf14, kvOC_BarcodeOnly, kvBT_Hidden, 0, 1, "0001234560001", "00012345600012"},
        // The closed frame, with every text position and widened by the text.
        {kI25, kvOC_None, kvBT_Bottom, 2, 1, "12345", "012345"},
        {kI25, kvOC_None, kvBT_Top, 2, 1, "0123456789", "0123456789"},
        {kI25, kvOC_BarcodeAndText, kvBT_Hidden, 2, 1, "98765", "987653"},
        {kI25, kvOC_None, kvBT_Bottom, 2, 6, "123456", "123456"},
        {kItf14, kvOC_None, kvBT_Top, 2, 1, "12345678901231", "12345678901231"},
        {kItf14, kvOC_None, kvBT_Bottom, 2, 3, "12345678901231", "12345678901231"},
    };
    std::vector<QImage> images;
    for (const auto &c : cases) {
        const auto sym = Make25(c.kind, c.hr, c.check, c.fontSize, c.frame)->BuildSymbol(QString::fromLatin1(c.code));
        ASSERT_FALSE(sym->IsEmpty()) << c.code;
        images.push_back(testsupport::RenderSymbol(*sym, 3));
    }
    const auto results = testsupport::DecodeManyWithZXing(images, QStringLiteral("ITF"));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(results[i].text, QString::fromLatin1(cases[i].expected)) << i << " " << cases[i].code << "\n"
                                                                           << results[i].raw.toStdString();
}

TEST_F(TwoOfFive, Geometry)
{
    // Interleaved 2 of 5, four digits: b = 297 x 5, quiet zones 3.30 mm.
    const auto i25 = Make25(kI25, kvBT_Bottom)->BuildSymbol(QStringLiteral("1234"));
    const int32_t th = TextHeight(275, QStringLiteral("1234"));
    EXPECT_EQ(i25->FrameWidth(), 2145);
    EXPECT_EQ(i25->FrameHeight(), th + 2285);
    EXPECT_EQ(i25->Rects().front().left, 330);
    EXPECT_EQ(i25->Rects().front().bottom, -2285);
    // Start 4 + 2 pairs of 18 + stop 5 = 45 units; the rest of b is quiet.
    EXPECT_EQ(i25->Rects().back().right, 330 + 45 * 33);
    EXPECT_EQ(i25->Texts()[0].top, -2285);
    EXPECT_EQ(i25->Texts()[0].bottom, -(th + 2285));
    EXPECT_EQ(i25->Texts()[0].right, 2145);

    // Text on top: bars from the text height down; hidden: the full height.
    const auto top = Make25(kI25, kvBT_Top)->BuildSymbol(QStringLiteral("1234"));
    EXPECT_EQ(top->Rects().front().top, -th);
    EXPECT_EQ(top->Rects().front().bottom, -(th + 2285));
    const auto hidden = Make25(kI25, kvBT_Hidden, kvOC_None, 9.0f)->BuildSymbol(QStringLiteral("1234"));
    EXPECT_EQ(hidden->FrameWidth(), 2145); // a hidden text never widens
    EXPECT_EQ(hidden->Rects().front().bottom, -hidden->FrameHeight());
    EXPECT_TRUE(hidden->Texts().empty());

    // A wider text line stretches bars and quiet zones.
    const auto wide = Make25(kI25, kvBT_Bottom, kvOC_None, 9.0f)->BuildSymbol(QStringLiteral("1234"));
    const BarcodeTextExtent ext = MeasureBarcodeText(*CreateBarcodeFont(2475, QStringLiteral("Arial")), "1234");
    ASSERT_GT(ext.cx, 2145);
    EXPECT_EQ(wide->FrameWidth(), ext.cx);
    const double s = double(ext.cx) / 2145;
    EXPECT_EQ(wide->Rects().front().left, platform::RoundToInt(330 * s));
    EXPECT_EQ(wide->Rects().front().right - wide->Rects().front().left, platform::RoundToInt(33 * s));

    // Industrial 2 of 5: 462 per digit + 495.
    EXPECT_EQ(Make25(kInd25)->BuildSymbol(QStringLiteral("5"))->FrameWidth(), 2079);
    EXPECT_EQ(Make25(kInd25)->BuildSymbol(QStringLiteral("1234"))->FrameWidth(), 3003);

    // ITF-14: 152.43 mm wide, 41.60 mm bar band, 15 mm left quiet zone,
    // 121.50 mm of bars.
    const auto itf =
        Make25(kItf14, kvBT_Bottom, kvOC_None, 1.0f, kvIBTE_None)->BuildSymbol(QStringLiteral("12345678901231"));
    const int32_t th14 = TextHeight(800, QStringLiteral("12345678901231"));
    EXPECT_EQ(itf->FrameWidth(), 15243);
    EXPECT_EQ(itf->FrameHeight(), th14 + 4160);
    EXPECT_EQ(itf->Rects().front().left, 1500);
    EXPECT_EQ(itf->Rects().front().bottom, -4160);
    EXPECT_EQ(itf->Rects().back().right, 1500 + 12150);
    EXPECT_EQ(itf->Texts()[0].top, -4160);
    EXPECT_EQ(itf->Texts()[0].fontHeight, 800);
}

TEST_F(TwoOfFive, BearerBarsAndFrame)
{
    auto rectsAt = [](const platform::SymbolRecordList &s, int32_t left) {
        std::vector<platform::SymbolRectRecord> out;
        for (const auto &r : s.Rects())
            if (r.left == left)
                out.push_back(r);
        return out;
    };
    // ITF-14 frames by default: top and bottom bars 5.30 mm, sides 4.80 mm,
    // from the top down to 41.61 mm, 152.44 mm wide.
    const auto framed = Make25(kItf14, kvBT_Bottom)->BuildSymbol(QStringLiteral("12345678901231"));
    auto atZero = rectsAt(*framed, 0);
    ASSERT_EQ(atZero.size(), 3u);
    std::sort(atZero.begin(), atZero.end(), [](const auto &a, const auto &b) { return a.top > b.top; });
    EXPECT_EQ(atZero[0].top, 0);
    EXPECT_EQ(atZero[0].bottom, -530);
    EXPECT_EQ(atZero[0].right, 15244);
    EXPECT_EQ(atZero[1].top, -530); // the left side
    EXPECT_EQ(atZero[1].right, 480);
    EXPECT_EQ(atZero[1].bottom, -4161 + 530);
    EXPECT_EQ(atZero[2].top, -4161 + 530);
    EXPECT_EQ(atZero[2].bottom, -4161);
    const auto right = rectsAt(*framed, 15244 - 480);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].right, 15244);

    // Interleaved 2 of 5 with bearer bars only: 1.16 mm over the whole width.
    const auto bearers =
        Make25(kI25, kvBT_Hidden, kvOC_None, 1.0f, kvIBTE_Horizontal)->BuildSymbol(QStringLiteral("1234"));
    const auto h = bearers->FrameHeight();
    const auto horizontal = rectsAt(*bearers, 0);
    ASSERT_EQ(horizontal.size(), 2u);
    EXPECT_EQ(horizontal[0].top, 0);
    EXPECT_EQ(horizontal[0].bottom, -116);
    EXPECT_EQ(horizontal[1].top, -(h + 1) + 116);
    EXPECT_EQ(horizontal[1].bottom, -(h + 1));
    EXPECT_EQ(horizontal[1].right, 2146);

    // Text on top: the outer rectangle starts 0.10 mm above the text band's end.
    auto b = Make25(kInd25, kvBT_Top, kvOC_None, 1.0f, kvIBTE_Horizontal);
    const auto ontop = b->BuildSymbol(QStringLiteral("1234"));
    const int32_t th = TextHeight(275, QStringLiteral("1234"));
    EXPECT_EQ(rectsAt(*ontop, 0)[0].top, -(th - 10));
    EXPECT_EQ(rectsAt(*ontop, 0)[0].bottom, -(th - 10) - 116);

    // Frame outside 0..2 raises 380 and keeps the old value.
    cBarcodeInterleaved2of5 i25;
    i25.SetFrame(kvIBTE_Frame);
    try {
        i25.SetFrame(3);
        ADD_FAILURE() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
    EXPECT_EQ(i25.Frame(), kvIBTE_Frame);
    EXPECT_THROW(i25.SetFrame(-1), platform::ComError);
    EXPECT_EQ(cBarCodeITF14().Frame(), kvIBTE_Frame);
    EXPECT_EQ(cBarcodeIndustrial2Of5().Frame(), kvIBTE_None);
}

TEST_F(TwoOfFive, ClosedFrameKeepsTheQuietZoneInside)
{
    // At least 10 narrow elements stay light between each side of the frame
    // and the bars, whatever stretches the symbol; bearer bars alone and no
    // frame keep the symbology's own quiet zone.
    struct Case {
        Kind kind;
        int32_t frame;
        float fontSize;
        int32_t quiet; // each side at s = 1, 0.01 mm
    } cases[] = {
        {kI25, kvIBTE_Frame, 1, 330 + 66},   {kI25, kvIBTE_Frame, 6, 330 + 66},
        {kI25, kvIBTE_Horizontal, 1, 330},   {kI25, kvIBTE_None, 1, 330},
        {kInd25, kvIBTE_Frame, 1, 330 + 66}, {kItf14, kvIBTE_Frame, 1, 1500}, // 15 mm less 4.80 mm: 11 modules
        {kItf14, kvIBTE_Frame, 3, 1500},
    };
    for (const auto &c : cases) {
        const bool itf = c.kind == kItf14;
        const QString code = itf ? QStringLiteral("12345678901231") : QStringLiteral("1234");
        const auto sym = Make25(c.kind, kvBT_Bottom, kvOC_None, c.fontSize, c.frame)->BuildSymbol(code);
        const int32_t unit = itf ? 90 : 33;
        const int32_t W = sym->FrameWidth();
        // Frame sides: narrow rectangles at the left edge and at W + 1;
        // bearer bars span the width; the rest are bars.
        int32_t frameLeft = 0, frameRight = W, firstBar = W, lastBar = 0;
        for (const auto &r : sym->Rects()) {
            if (r.right - r.left > W / 2)
                continue;
            if (r.left == 0)
                frameLeft = r.right;
            else if (r.right == W + 1)
                frameRight = r.left;
            else
                firstBar = std::min(firstBar, r.left), lastBar = std::max(lastBar, r.right);
        }
        EXPECT_EQ(frameLeft > 0, c.frame == kvIBTE_Frame);
        const int32_t b = itf ? 12243 : c.kind == kInd25 ? 462 * 4 + 495 : 297 * 5; // bars without quiet zones
        const double natural = b + 2.0 * c.quiet;
        const double s = c.fontSize > 1 ? W / natural : 1.0;
        SCOPED_TRACE(testing::Message() << c.kind << " frame " << c.frame << " size " << c.fontSize);
        EXPECT_EQ(W, c.fontSize > 1 ? W : int32_t(natural));
        EXPECT_EQ(firstBar, std::lround(c.quiet * s));
        EXPECT_GE(firstBar - frameLeft, std::lround(10 * unit * s) - 1);
        EXPECT_GE(frameRight - lastBar, std::lround(10 * unit * s) - 1);
    }
}

TEST_F(TwoOfFive, RejectedCodes)
{
    struct Case {
        Kind kind;
        int32_t check;
        QString code;
        int32_t width;
    } cases[] = {
        {kI25, kvOC_None, "12A4", 297 * 5 + 660},
        {kI25, kvOC_BarcodeAndText, "12A4", 297 * 5 + 660},
        {kI25, kvOC_None, "", 297 + 660},
        {kI25, kvOC_None, QStringLiteral("12\u0663"), 297 * 5 + 660}, // an Arabic-Indic digit is no digit
        {kItf14, kvOC_None, "1234567890123", 15243},
        {kItf14, kvOC_BarcodeAndText, "123456789012A", 15243},
        {kItf14, kvOC_None, "", 15243},
        {kInd25, kvOC_None, "12A", 462 * 4 + 495 + 660},
        {kInd25, kvOC_BarcodeOnly, "12A", 462 * 4 + 495 + 660},
    };
    for (const auto &c : cases) {
        for (int round = 0; round < 2; ++round) { // the second build is a cache hit
            auto b = Make25(c.kind, kvBT_Bottom, c.check);
            const auto sym = b->EmfMake(c.code);
            ASSERT_TRUE(sym);
            EXPECT_TRUE(sym->IsEmpty()) << c.code.toStdString();
            EXPECT_EQ(sym->FrameWidth(), c.width) << c.code.toStdString();
            EXPECT_EQ(b->LastErr(), 380) << c.code.toStdString();
            EXPECT_EQ(b->LastErrDesc(), QStringLiteral("Invalid value."));
        }
    }
}

TEST_F(TwoOfFive, AddCheckSum)
{
    struct Case {
        Kind kind;
        int32_t check;
        const char *code;
        const char *result;
    } cases[] = {
        {kI25, kvOC_None, "123", "0123"},
        {kI25, kvOC_BarcodeAndText, "123", "1236"},
        {kI25, kvOC_BarcodeOnly, "123", "0123"},
        {kI25, kvOC_BarcodeAndText, "1234", "012348"},
        {kI25, kvOC_BarcodeAndText, "12A", ""},
        {kInd25, kvOC_BarcodeAndText, "12", "0123"},
        // ITF-14: the 13 data digits and their check digit, whatever the
        // option; a given 14th digit is replaced.
        {kItf14, kvOC_None, "12345678901230", "12345678901231"},
        {kItf14, kvOC_None, "1234567890123999", "12345678901231"},
        {kItf14, kvOC_BarcodeAndText, "1234567890123", "12345678901231"},
        {kItf14, kvOC_BarcodeOnly, "12345678901231", "12345678901231"},
        {kItf14, kvOC_None, "1234567890123", ""},
        {kItf14, kvOC_BarcodeAndText, "12345", ""},
    };
    for (const auto &c : cases) {
        auto b = Make25(c.kind, kvBT_Bottom, c.check);
        EXPECT_EQ(b->AddCheckSum(QString::fromLatin1(c.code)), QString::fromLatin1(c.result)) << c.code;
        EXPECT_EQ(b->LastErr(), *c.result ? 0 : 380) << c.code;
    }
}

TEST_F(TwoOfFive, IndustrialDigitsEqualZint)
{
    // zint draws start and stop with 3-unit wide bars, this symbology with
    // 2-unit ones (start 2-1-2-1-1-1, stop 2-1-1-1-2); the digits agree.
    for (const QString &code : {QStringLiteral("1234"), QStringLiteral("0987654321"), QStringLiteral("05")}) {
        const auto sym = Make25(kInd25, kvBT_Hidden)->BuildSymbol(code);
        const QString ours = widthtest::Modules33(*sym);
        const QString zint = lineartest::ZintModules(7, code);
        ASSERT_EQ(ours.size(), 8 + 14 * code.size() + 7) << code.toStdString();
        EXPECT_EQ(ours.left(8), QStringLiteral("11011010"));
        EXPECT_EQ(ours.right(7), QStringLiteral("1101011"));
        // zint: start 111011101 0 (10 modules), digits, stop.
        EXPECT_EQ(ours.mid(8, 14 * code.size()), zint.mid(10, 14 * code.size())) << code.toStdString();
    }
    // Interleaved 2 of 5 agrees with zint module for module (3:1 both).
    const auto i25 = Make25(kI25, kvBT_Hidden)->BuildSymbol(QStringLiteral("0123456789"));
    EXPECT_EQ(widthtest::NarrowWide(widthtest::Modules33(*i25)),
              widthtest::NarrowWide(lineartest::ZintModules(3, QStringLiteral("0123456789"))));
}

TEST_F(TwoOfFive, CacheKeyHoldsFrameAndCheckOption)
{
    const QString code = QStringLiteral("1234");
    const auto plain = Make25(kI25)->EmfMake(code);
    EXPECT_EQ(Make25(kI25)->EmfMake(code), plain);
    EXPECT_NE(Make25(kI25, kvBT_Bottom, kvOC_BarcodeAndText)->EmfMake(code), plain);
    EXPECT_NE(Make25(kI25, kvBT_Bottom, kvOC_None, 1.0f, kvIBTE_Frame)->EmfMake(code), plain);
    EXPECT_NE(Make25(kInd25)->EmfMake(code), plain);
    EXPECT_EQ(BarcodeSymbolCache::Count(), 4);
}

} // namespace KV_UNITY_ID
