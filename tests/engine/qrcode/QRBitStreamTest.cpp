#include "QRTestUtil.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

QROptions Opts(int32_t level, int32_t size = 0, int32_t mode = 0)
{
    QROptions o;
    o.level = level;
    o.symbolSize = size;
    o.encodationMode = mode;
    o.stringEncoding = 1;
    return o;
}

QRSymbolBuilder Stream(const QString &text, const QROptions &o)
{
    QRSymbolBuilder b(o);
    b.SegmentQRData(text);
    b.ChooseQRVersion();
    b.BuildQRBitStream();
    return b;
}

// Whole bytes of a bit stream as hex; a trailing part of 4 bits as one digit.
QString Packed(const std::vector<uint8_t> &bits)
{
    QString out;
    size_t i = 0;
    for (; i + 8 <= bits.size(); i += 8) {
        int v = 0;
        for (size_t k = 0; k < 8; ++k)
            v = v * 2 + bits[i + k];
        out += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    }
    if (i + 4 == bits.size())
        out += QString::number(bits[i] * 8 + bits[i + 1] * 4 + bits[i + 2] * 2 + bits[i + 3], 16).toUpper();
    return out;
}

QString Digits(int n)
{
    return QString(n, QLatin1Char('9'));
}

} // namespace

TEST(QRBitStream, VersionChoice)
{
    struct Case {
        QString text;
        int32_t level, size, versionIndex;
    };
    const Case cases[] = {
        {QStringLiteral("12345"), kvQRL_L, 0, 1},    // exactly the 20 bits of M1
        {QStringLiteral("12345678"), kvQRL_L, 0, 2}, // 30 bits do not fit M1
        {QStringLiteral("ABCDE"), kvQRL_M, 0, 2},    // exactly 32 bits
        {QStringLiteral("abc"), kvQRL_L, 0, 3},      // bytes need M3
        {QStringLiteral("1"), kvQRL_H, 0, 5},        // level H only in QR
        {QStringLiteral("ABCDE"), kvQRL_H, 2, 5},    // a requested size is a lower bound
        {Digits(100), kvQRL_H, 5, 9},
        {QStringLiteral("1"), kvQRL_M, 30, 30},
        {Digits(7089), kvQRL_L, 0, 44},
    };
    for (const Case &c : cases) {
        QRSymbolBuilder b(Opts(c.level, c.size));
        b.SegmentQRData(c.text);
        b.ChooseQRVersion();
        EXPECT_EQ(b.Symbol().VersionIndex, c.versionIndex) << c.text.left(20).toStdString();
        EXPECT_EQ(b.Symbol().Level, c.level);
    }
    for (const auto &[text, level] : {std::pair{Digits(7090), kvQRL_L}, std::pair{Digits(3058), kvQRL_H}}) {
        QRSymbolBuilder b(Opts(level));
        b.SegmentQRData(text);
        try {
            b.ChooseQRVersion();
            ADD_FAILURE() << text.size();
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 380);
            EXPECT_TRUE(b.Refused());
        }
    }
}

TEST(QRBitStream, TerminatorAndPadCodewords)
{
    // Pad codewords start with 0xEC whatever the number of data codewords:
    // "1" ends on codeword 3.
    EXPECT_EQ(Packed(Stream(QStringLiteral("1"), Opts(kvQRL_M, 5)).BitStream()),
              QStringLiteral("100440EC11EC11EC11EC11EC11EC11EC"));
    EXPECT_EQ(Packed(Stream(QStringLiteral("01234567"), Opts(kvQRL_M, 5)).BitStream()),
              QStringLiteral("10200C56618"
                             "0EC11EC11EC11EC11EC11"));
    EXPECT_EQ(Stream(QStringLiteral("1"), Opts(kvQRL_M, 5)).BitCount(), 18);
    // M1: no room for an 8-bit pad; the last 4-bit codeword stays 0000.
    EXPECT_EQ(Packed(Stream(QStringLiteral("1"), Opts(kvQRL_L)).BitStream()), QStringLiteral("22000"));
    EXPECT_EQ(Packed(Stream(QStringLiteral("12345"), Opts(kvQRL_L)).BitStream()), QStringLiteral("A3DAD"));
    // M3-L: 84 bits, pad codewords up to the tenth codeword, then 4 zero bits.
    const auto m3 = Stream(QStringLiteral("1"), Opts(kvQRL_L, 3)).BitStream();
    EXPECT_EQ(m3.size(), 84u);
    EXPECT_EQ(Packed(m3), QStringLiteral("022000EC11EC11EC11EC0"));
    // UTF-8 text in a QR symbol opens with ECI 26.
    const QRSymbolBuilder eci = Stream(QStringLiteral("€"), Opts(kvQRL_M, 5));
    ASSERT_TRUE(eci.UsesEci());
    EXPECT_EQ(Packed(eci.BitStream()).left(10), QStringLiteral("71A403E282"));
    EXPECT_FALSE(Stream(QStringLiteral("€"), Opts(kvQRL_L, 3)).UsesEci());
}

TEST(QRBitStream, CodewordsAndInterleaving)
{
    QRSymbolBuilder b = Stream(QStringLiteral("01234567"), Opts(kvQRL_M, 5));
    b.BuildQRCodewords();
    EXPECT_EQ(b.BitStream().size(), 208u);
    EXPECT_EQ(Packed(b.BitStream()), QStringLiteral("10200C56618"
                                                    "0EC11EC11EC11EC11EC11A524D4C1ED36C7872C55"));

    // M1: 20 data bits, then the two error correction codewords.
    QRSymbolBuilder m1 = Stream(QStringLiteral("1"), Opts(kvQRL_L));
    m1.BuildQRCodewords();
    EXPECT_EQ(m1.BitStream().size(), 36u);
    // M3-M: 68 + 64 bits.
    QRSymbolBuilder m3 = Stream(QStringLiteral("1"), Opts(kvQRL_M, 3));
    m3.BuildQRCodewords();
    EXPECT_EQ(m3.BitStream().size(), 132u);

    // With several blocks the data codewords alternate between the blocks:
    // version 5-Q has blocks of 15, 15, 16 and 16.
    QRSymbolBuilder v5 = Stream(QStringLiteral("1"), Opts(kvQRL_Q, 9));
    const std::vector<uint8_t> data = v5.BitStream();
    v5.BuildQRCodewords();
    const std::vector<uint8_t> &out = v5.BitStream();
    ASSERT_EQ(out.size(), 1079u);
    auto codeword = [](const std::vector<uint8_t> &bits, int i) {
        int v = 0;
        for (int k = 0; k < 8; ++k)
            v = v * 2 + bits[static_cast<size_t>(i * 8 + k)];
        return v;
    };
    const int order[] = {0, 15, 30, 46, 1, 16, 31, 47};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(codeword(out, i), codeword(data, order[i])) << i;
    // The last data codewords: D14 D29 D44 D60, then D45 D61.
    const int tail[] = {14, 29, 44, 60, 45, 61};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(codeword(out, 56 + i), codeword(data, tail[i])) << i;
    for (size_t i = 1072; i < 1079; ++i)
        EXPECT_EQ(out[i], 0) << "remainder bit " << i;
}

} // namespace KV_UNITY_ID
