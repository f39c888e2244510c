// The QR symbology class through the IBarcode interface.
#include "QRTestUtil.h"
#include "engine/barcode/BarcodeSymbolCache.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using qrtest::Options;

namespace {

int RaisedNumber(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

class QRCodeClass : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(QRCodeClass, OptionRanges)
{
    cBarcodeQRCode qr;
    EXPECT_EQ(qr.QRCodeErrorCorrectionLevel(), kvQRL_M);
    qr.SetQRCodeSymbolSize(12);
    qr.SetQRCodeEncodationMode(kvQRE_Kanji);
    qr.SetQRCodeErrorCorrectionLevel(kvQRL_H);
    EXPECT_EQ(RaisedNumber([&] { qr.SetQRCodeSymbolSize(45); }), 380);
    EXPECT_EQ(RaisedNumber([&] { qr.SetQRCodeSymbolSize(-1); }), 380);
    EXPECT_EQ(RaisedNumber([&] { qr.SetQRCodeEncodationMode(-1); }), 380);
    EXPECT_EQ(RaisedNumber([&] { qr.SetQRCodeEncodationMode(6); }), 380);
    EXPECT_EQ(RaisedNumber([&] { qr.SetQRCodeErrorCorrectionLevel(4); }), 380);
    EXPECT_EQ(qr.QRCodeSymbolSize(), 12);
    EXPECT_EQ(qr.QRCodeEncodationMode(), kvQRE_Kanji);
    EXPECT_EQ(qr.QRCodeErrorCorrectionLevel(), kvQRL_H);
    qr.SetQRCodeStringEncoding(7); // stored as it is
    EXPECT_EQ(qr.QRCodeStringEncoding(), 7);
    EXPECT_EQ(qr.AddCheckSum(QStringLiteral("123")), QString());
}

TEST_F(QRCodeClass, RefusedCodesReportInvalidValue)
{
    struct Case {
        const char *name;
        QString code;
        Options options;
    };
    const Case cases[] = {
        {"empty", QString(), {}},
        {"too long for version 40", QString(7090, QLatin1Char('1')), {kvQRL_L}},
        {"too long at level H", QString(3000, QLatin1Char('a')), {kvQRL_H}},
        {"forced numeric", QStringLiteral("12a"), {kvQRL_M, 0, kvQRE_Numeric}},
        {"forced alphanumeric", QStringLiteral("ab"), {kvQRL_M, 0, kvQRE_AlphaNumeric}},
        {"forced kanji", QStringLiteral("漢a"), {kvQRL_M, 0, kvQRE_Kanji}},
        {"bad hex", QStringLiteral("4A0D"), {kvQRL_M, 0, kvQRE_ByteHex}},
        {"lower-case hex", QStringLiteral("4a 0d"), {kvQRL_M, 0, kvQRE_ByteHex}},
    };
    for (const Case &c : cases) {
        IBarcode *qr = qrtest::MakeQR(c.options).release();
        std::unique_ptr<IBarcode> owner(qr);
        EXPECT_EQ(qr->EmfMake(c.code), nullptr) << c.name;
        EXPECT_EQ(qr->LastErr(), 380) << c.name;
        EXPECT_EQ(qr->LastErrDesc(), QStringLiteral("Invalid value.")) << c.name;
        // Refused codes are not cached: asking again fails again.
        std::unique_ptr<IBarcode> again(qrtest::MakeQR(c.options).release());
        EXPECT_EQ(again->EmfMake(c.code), nullptr);
        EXPECT_EQ(again->LastErr(), 380) << c.name;
    }
    // An earlier error stays.
    auto qr = qrtest::MakeQR({});
    qr->SetLastErr(7);
    EXPECT_EQ(qr->EmfMake(QString()), nullptr);
    EXPECT_EQ(qr->LastErr(), 7);
    // The largest numeric symbol is still made.
    auto big = qrtest::MakeQR({kvQRL_L});
    EXPECT_NE(big->EmfMake(QString(7089, QLatin1Char('1'))), nullptr);
    EXPECT_EQ(big->Symbol().VersionIndex, 44);
    EXPECT_EQ(big->LastErr(), 0);
}

TEST_F(QRCodeClass, SymbolGeometry)
{
    struct Case {
        QString code;
        Options options;
        int32_t frame; // 0.01 mm
        int32_t quiet;
    };
    const Case cases[] = {
        {QStringLiteral("12345"), {kvQRL_L}, 795, 106},          // M1, 7.95 mm
        {QStringLiteral("01234567"), {kvQRL_H}, 1537, 212},      // version 1, 15.37 mm
        {QString(7089, QLatin1Char('1')), {kvQRL_L}, 9805, 212}, // version 40
    };
    for (const Case &c : cases) {
        auto qr = qrtest::MakeQR(c.options);
        const platform::SymbolPtr s = qr->EmfMake(c.code);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->FrameWidth(), c.frame);
        EXPECT_EQ(s->FrameHeight(), c.frame);
        EXPECT_TRUE(s->Texts().empty());
        // The top-left finder module.
        const auto &first = s->Rects().front();
        EXPECT_EQ(first.left, c.quiet);
        EXPECT_EQ(first.top, -c.quiet);
        EXPECT_EQ(first.right, c.quiet + 54);
        EXPECT_EQ(first.bottom, -c.quiet - 54);
        // One rectangle per dark module, none outside the frame but the
        // one-unit overlap of the last module.
        QRSymbolBuilder b(qrtest::ToBuilderOptions(c.options));
        b.Build(c.code);
        int dark = 0;
        for (int r = 0; r < b.Side(); ++r)
            for (int col = 0; col < b.Side(); ++col)
                dark += b.IsDark(r, col);
        EXPECT_EQ(static_cast<int>(s->Rects().size()), dark);
        for (const auto &rect : s->Rects()) {
            EXPECT_GE(rect.left, c.quiet);
            EXPECT_LE(rect.right, c.frame - c.quiet + 1);
            EXPECT_EQ(rect.right - rect.left, 54);
            EXPECT_EQ((rect.left - c.quiet) % 53, 0);
        }
    }
    // Version 1: the rightmost modules (the top-right finder pattern) end at
    // x = 1326, one unit into the quiet zone.
    auto qr = qrtest::MakeQR({kvQRL_H});
    const auto s = qr->EmfMake(QStringLiteral("01234567"));
    int32_t right = 0;
    for (const auto &rect : s->Rects())
        right = std::max(right, rect.right);
    EXPECT_EQ(right, 1326);
}

TEST_F(QRCodeClass, DescriptionColourAndIgnoredOptions)
{
    auto qr = qrtest::MakeQR({});
    qr->SetForeColor(0x80000008u); // system colour: window text
    const auto s = qr->EmfMake(QStringLiteral("A\r\nB"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Description(),
              QStringLiteral("kvLabelPrinter5") + QChar(0) + QStringLiteral("A\rB") + QChar(0) + QChar(0));
    const QRgb expected = platform::ToQColor(platform::OleColorToRgb(0x80000008u)).rgb();
    for (const auto &r : s->Rects())
        ASSERT_EQ(r.color, expected);

    auto red = qrtest::MakeQR({});
    red->SetForeColor(platform::RGBColor(255, 0, 0));
    EXPECT_EQ(red->EmfMake(QStringLiteral("HELLO"))->Rects().front().color, qRgb(255, 0, 0));

    // The options of linear symbologies change nothing.
    auto plain = qrtest::MakeQR({});
    auto other = qrtest::MakeQR({});
    other->SetFrame(2);
    other->SetNumberStyle(1);
    other->SetOptionalCheckSum(1);
    other->SetHumanReadable(1);
    other->SetFontName(QStringLiteral("Arial"));
    other->SetFontSize(3);
    other->SetIsCode128(true);
    other->SetCode128Encoding(2);
    other->SetDataMatrixSymbolSize(4);
    other->SetPDF417ErrorCorrectionLevel(3);
    const auto a = plain->EmfMake(QStringLiteral("SAME TEXT"));
    const auto b = other->EmfMake(QStringLiteral("SAME TEXT"));
    EXPECT_EQ(a, b); // same cache key
    BarcodeSymbolCache::Clear();
    const auto c = other->EmfMake(QStringLiteral("SAME TEXT"));
    ASSERT_EQ(a->Rects().size(), c->Rects().size());
    for (size_t i = 0; i < a->Rects().size(); ++i)
        EXPECT_EQ(a->Rects()[i].left, c->Rects()[i].left);
}

TEST_F(QRCodeClass, CrLfAndCache)
{
    auto first = qrtest::MakeQR({});
    const auto a = first->EmfMake(QStringLiteral("A\r\nB"));
    ASSERT_TRUE(a);
    // CR LF is read as CR: same modules as "A\rB", which is another cache key.
    auto cr = qrtest::MakeQR({});
    const auto b = cr->EmfMake(QStringLiteral("A\rB"));
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    ASSERT_EQ(a->Rects().size(), b->Rects().size());
    for (size_t i = 0; i < a->Rects().size(); ++i)
        EXPECT_EQ(a->Rects()[i].left, b->Rects()[i].left);
    // The same code and options come from the cache.
    auto second = qrtest::MakeQR({});
    EXPECT_EQ(second->EmfMake(QStringLiteral("A\r\nB")), a);
    // An error from an earlier call of the same object does not travel
    // with the symbol into the cache.
    auto reused = qrtest::MakeQR({});
    EXPECT_EQ(reused->EmfMake(QString()), nullptr);
    ASSERT_TRUE(reused->EmfMake(QStringLiteral("FRESH")));
    auto later = qrtest::MakeQR({});
    ASSERT_TRUE(later->EmfMake(QStringLiteral("FRESH")));
    EXPECT_EQ(later->LastErr(), 0);
    // Any option of the key makes another symbol.
    auto level = qrtest::MakeQR({kvQRL_Q});
    EXPECT_NE(level->EmfMake(QStringLiteral("A\r\nB")), a);
    auto encoding = qrtest::MakeQR({kvQRL_M, 0, 0, kvQRStr_Unicode});
    EXPECT_NE(encoding->EmfMake(QStringLiteral("A\r\nB")), a);
    auto colour = qrtest::MakeQR({});
    colour->SetForeColor(platform::RGBColor(0, 0, 255));
    EXPECT_NE(colour->EmfMake(QStringLiteral("A\r\nB")), a);
}

} // namespace KV_UNITY_ID
