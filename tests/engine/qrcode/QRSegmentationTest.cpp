#include "QRTestUtil.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// Segments as "mode:count" separated by spaces, e.g. "2:6 3:1".
std::string Describe(const QRSymbolBuilder &b)
{
    std::string s;
    for (const auto &seg : b.Segments()) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(seg.Mode) + ':' + std::to_string(seg.CharCount);
    }
    return s;
}

QByteArray SegmentBytes(const QRSegment &seg)
{
    QByteArray out;
    for (size_t i = 0; i + 8 <= seg.Bits.size(); i += 8) {
        int v = 0;
        for (size_t k = 0; k < 8; ++k)
            v = v * 2 + seg.Bits[i + k];
        out += char(v);
    }
    return out;
}

QRSymbolBuilder Segment(const QString &text, int32_t mode = 0, int32_t stringEncoding = 1)
{
    QROptions o;
    o.encodationMode = mode;
    o.stringEncoding = stringEncoding;
    QRSymbolBuilder b(o);
    b.SegmentQRData(text);
    return b;
}

// True when segmenting the text is refused with 380.
bool Refused(const QString &text, int32_t mode)
{
    QROptions o;
    o.encodationMode = mode;
    QRSymbolBuilder b(o);
    try {
        b.SegmentQRData(text);
    } catch (const platform::ComError &e) {
        return e.Number() == 380 && b.Refused();
    }
    return false;
}

} // namespace

TEST(QRSegmentation, MixedModeSegments)
{
    struct Case {
        QString text;
        const char *segments;
    };
    const Case cases[] = {
        {QStringLiteral("0123456789"), "1:10"},
        {QStringLiteral("ABC123"), "2:6"},
        {QStringLiteral("AB1234567890123"), "2:2 1:13"},
        {QStringLiteral("abc"), "3:3"},
        {QStringLiteral("1234AB"), "2:4 2:2"},
        {QStringLiteral("12a"), "3:2 3:1"},
        {QStringLiteral("AAAAAa"), "3:5 3:1"},
        {QStringLiteral("HELLO world 123456"), "2:6 3:6 1:6"},
        {QStringLiteral("Müller"), "2:1 3:5"}, // ü is an ANSI byte
        {QStringLiteral("漢"), "3:3"},         // one kanji alone: UTF-8 bytes
        {QStringLiteral("漢字"), "5:2"},
        {QStringLiteral("a漢字テストです漢字テ"), "3:1 5:10"},
        // UTF-8 bytes (ECI 26) take a kanji run along: kanji mode is Shift JIS.
        {QStringLiteral("€漢字テストです漢字テ"), "3:33"},
        {QStringLiteral("€ 123456789012345 漢字テストです漢字テ"), "3:4 1:15 2:1 3:30"},
        {QStringLiteral("7"), "1:1"},
        {QStringLiteral("A"), "2:1"},
        {QStringLiteral("1A"), "1:1 2:1"},
        {QStringLiteral("123456A"), "2:6 2:1"},
        {QStringLiteral("abcDEFGHIJKLMNOP"), "3:3 2:13"},
        {QStringLiteral("abc12345x"), "3:8 3:1"},
        // The first mode: a kanji unit with a digit or letter after it
        // starts kanji; two or three digits stay numeric before a letter but
        // go to bytes before a byte unit, as do two to five letters.
        {QStringLiteral("漢1"), "5:1 1:1"},
        {QStringLiteral("漢A"), "5:1 2:1"},
        {QStringLiteral("12A"), "1:2 2:1"},
        {QStringLiteral("123a"), "3:3 3:1"},
        {QStringLiteral("ABc"), "3:2 3:1"},
        {QStringLiteral("ABCDEFc"), "2:6 3:1"},
        {QStringLiteral("Ac"), "2:1 3:1"},
        {QStringLiteral("1a"), "1:1 3:1"},
        {QStringLiteral("1234a"), "1:4 3:1"},
        {QStringLiteral("1234567A"), "1:7 2:1"},
        // From bytes, a run of the other classes is taken along while it is
        // short: fewer than 11 letters, 6 digits or 9 kanji.
        {QStringLiteral("abcAB12"), "3:5 3:2"},
        {QStringLiteral("abc") + QString(10, QLatin1Char('A')), "3:13"},
        {QStringLiteral("abc") + QString(11, QLatin1Char('A')), "3:3 2:11"},
        {QStringLiteral("abc123456"), "3:3 1:6"},
        {QStringLiteral("a漢字テストです漢"), "3:25"},
        {QStringLiteral("a漢字テストです漢字"), "3:1 5:9"},
        // Letters take up to 12 digits along; 13 start a numeric segment.
        {QStringLiteral("ABC123456789012"), "2:15"},
        {QStringLiteral("ABC1234567890123"), "2:3 1:13"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Describe(Segment(c.text)), c.segments) << c.text.toStdString();
}

TEST(QRSegmentation, DataBits)
{
    auto bits = [](const QRSymbolBuilder &b, size_t i) {
        std::string s;
        for (uint8_t v : b.Segments()[i].Bits)
            s += v ? '1' : '0';
        return s;
    };
    // "01234567": groups 012, 345, 67.
    EXPECT_EQ(bits(Segment(QStringLiteral("01234567")), 0), "000000110001010110011000011");
    // "AC-42": (10*45+12), (41*45+4), 2.
    EXPECT_EQ(bits(Segment(QStringLiteral("AC-42"), 2), 0), "0011100111011100111001000010");
    // Two kanji: 13 bits each (0x935F -> 0x0D9F, 0xE4AA -> 0x1AAA).
    const QRSymbolBuilder k = Segment(QStringLiteral("点茗"));
    ASSERT_EQ(Describe(k), "5:2");
    EXPECT_EQ(k.Segments()[0].BitCount, 26);
    EXPECT_EQ(bits(k, 0), "01101100111111101010101010");
}

TEST(QRSegmentation, ForcedModes)
{
    EXPECT_EQ(Describe(Segment(QStringLiteral("AB12CD"), kvQRE_AlphaNumeric)), "2:6");
    EXPECT_EQ(Describe(Segment(QStringLiteral("12ab漢字"), kvQRE_ByteString)), "3:10");
    EXPECT_EQ(Describe(Segment(QStringLiteral("漢字"), kvQRE_Kanji)), "5:2");
    EXPECT_EQ(Describe(Segment(QStringLiteral("4A 0D"), kvQRE_ByteHex)), "4:2");
    EXPECT_EQ(SegmentBytes(Segment(QStringLiteral("4A 0D 7E"), kvQRE_ByteHex).Segments()[0]),
              QByteArray("\x4A\x0D\x7E"));
    EXPECT_EQ(SegmentBytes(Segment(QStringLiteral("FF "), kvQRE_ByteHex).Segments()[0]), QByteArray("\xFF"));

    EXPECT_TRUE(Refused(QStringLiteral("12a"), kvQRE_Numeric));
    EXPECT_TRUE(Refused(QStringLiteral("ab"), kvQRE_AlphaNumeric));
    EXPECT_TRUE(Refused(QStringLiteral("漢a"), kvQRE_Kanji));
    EXPECT_TRUE(Refused(QStringLiteral("4A0D"), kvQRE_ByteHex));   // a third digit
    EXPECT_TRUE(Refused(QStringLiteral("4A0D12"), kvQRE_ByteHex)); // would read as A0 12
    EXPECT_TRUE(Refused(QStringLiteral("4a"), kvQRE_ByteHex));     // lower case
    EXPECT_TRUE(Refused(QStringLiteral("4A,0D"), kvQRE_ByteHex));  // other separator
    EXPECT_TRUE(Refused(QStringLiteral("4A 0"), kvQRE_ByteHex));   // one unit left
    EXPECT_TRUE(Refused(QStringLiteral("4G"), kvQRE_ByteHex));
    EXPECT_TRUE(QRSymbolBuilder::IsHexDigit(u'F'));
    EXPECT_FALSE(QRSymbolBuilder::IsHexDigit(u'f'));
    EXPECT_FALSE(QRSymbolBuilder::IsHexDigit(u'G'));
}

TEST(QRSegmentation, CharacterClasses)
{
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(u'5'), 1);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(u':'), 2);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(u' '), 2);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(u'a'), 3);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(u'\\'), 3);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(0x00F7), 5); // division sign has a kanji-mode code
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(0x00D7), 3); // multiplication sign never does
    // U+00A0 to U+00DF are bytes even where Shift JIS has a code (cent,
    // section and degree signs); Greek above them can be kanji.
    for (char16_t unit : {u'\u00A2', u'\u00A7', u'\u00B0', u'\u00DF', u'\u0085'})
        EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(unit), 3) << int(unit);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(0x0391), 5);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(0x6F22), 5);
    EXPECT_EQ(QRSymbolBuilder::GetQRCharClass(0xFF76), 3);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0x8140), 0x8140);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0x9FFC), 0x8140);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0xE040), 0xC140);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0xEBBF), 0xC140);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0xEBC0), 0);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0x817F), 0);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0x81FD), 0);
    EXPECT_EQ(QRSymbolBuilder::GetQRKanjiOffset(0xA040), 0);
}

TEST(QRSegmentation, OneByteEncodingPerSymbol)
{
    // Latin-1 text stays in the ANSI code page.
    QRSymbolBuilder latin = Segment(QStringLiteral("é"), kvQRE_ByteString);
    EXPECT_EQ(latin.ByteEncoding(), QRByteEncoding::Ansi);
    EXPECT_EQ(SegmentBytes(latin.Segments()[0]), QByteArray("\xE9"));
    // Above U+00FF: UTF-8 or UTF-16LE as the string encoding says.
    EXPECT_EQ(SegmentBytes(Segment(QStringLiteral("€"), kvQRE_ByteString, 1).Segments()[0]),
              QByteArray("\xE2\x82\xAC"));
    EXPECT_EQ(SegmentBytes(Segment(QStringLiteral("€"), kvQRE_ByteString, 0).Segments()[0]), QByteArray("\xAC\x20"));
    EXPECT_EQ(SegmentBytes(Segment(QStringLiteral("€"), kvQRE_ByteString, 7).Segments()[0]), QByteArray("\xAC\x20"));
    // "Grüße €" has two byte segments; both are UTF-8, not ANSI and UTF-8.
    QRSymbolBuilder mixed = Segment(QStringLiteral("Grüße €"));
    ASSERT_EQ(Describe(mixed), "2:1 3:7 3:3");
    EXPECT_EQ(mixed.ByteEncoding(), QRByteEncoding::Utf8);
    EXPECT_EQ(SegmentBytes(mixed.Segments()[1]), QByteArray("r\xC3\xBC\xC3\x9F"
                                                            "e "));
    QRSymbolBuilder wide = Segment(QStringLiteral("Grüße €"), 0, 0);
    EXPECT_EQ(wide.ByteEncoding(), QRByteEncoding::Utf16LE);
    EXPECT_EQ(SegmentBytes(wide.Segments()[1]), QByteArray("r\0\xFC\0\xDF\0e\0 \0", 10));
    // A C1 control has no ANSI byte that reads back as itself.
    EXPECT_EQ(Segment(QString(QChar(0x0080)), kvQRE_ByteString).ByteEncoding(), QRByteEncoding::Utf8);
}

} // namespace KV_UNITY_ID
