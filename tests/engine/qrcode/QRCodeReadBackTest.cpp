// Every symbol the class draws is read back by ZXingReader.
#include "QRTestUtil.h"
#include "engine/barcode/BarcodeSymbolCache.h"
#include "support/SymbolDecode.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using qrtest::Options;

namespace {

struct ReadBackCase {
    const char *name;
    QString code;
    Options options;
    int32_t versionIndex; // expected symbol; 0 = not checked
    QString expected;     // the text the reader must return
    QByteArray bytes;     // when not empty: the data bytes the reader must return
};

QString Digits(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar('0' + (i * 7 + 3) % 10);
    return s;
}

std::vector<ReadBackCase> Cases()
{
    const QString kanji = QStringLiteral("漢字テスト");
    const QString greeting = QStringLiteral("Grüße €");
    const QString url = QStringLiteral("https://www.example.com/labels?id=12345");
    QString longText;
    while (longText.size() < 500)
        longText += QStringLiteral("Label printing, 500 bytes: Qty 12, lot A-7. ");
    longText.truncate(500);
    return {
        {"numeric H", QStringLiteral("01234567"), {kvQRL_H}, 5, QStringLiteral("01234567"), {}},
        {"alphanumeric Q",
         QStringLiteral("HELLO WORLD $%*+-./:"),
         {kvQRL_Q},
         0,
         QStringLiteral("HELLO WORLD $%*+-./:"),
         {}},
        {"byte L", QStringLiteral("hello, world!"), {kvQRL_L, kvQRS_Version01}, 5, QStringLiteral("hello, world!"), {}},
        {"kanji M", kanji, {kvQRL_M}, 0, kanji, {}},
        {"mixed M",
         QStringLiteral("HELLO world 123456 ABCDEFGHIJKLMNOP 1234567890123"),
         {kvQRL_M},
         0,
         QStringLiteral("HELLO world 123456 ABCDEFGHIJKLMNOP 1234567890123"),
         {}},
        // A kanji segment of one character followed by a digit, and
        // alphanumeric letters that start a byte segment.
        {"kanji then digit", QStringLiteral("漢1"), {kvQRL_M}, 3, QStringLiteral("漢1"), {}},
        {"letters into bytes", QStringLiteral("ABc"), {kvQRL_L}, 3, QStringLiteral("ABc"), {}},
        {"M1", QStringLiteral("12345"), {kvQRL_L}, 1, QStringLiteral("12345"), {}},
        {"M2", QStringLiteral("ABCDE"), {kvQRL_M}, 2, QStringLiteral("ABCDE"), {}},
        {"M3", QStringLiteral("abc"), {kvQRL_L}, 3, QStringLiteral("abc"), {}},
        {"M4", QStringLiteral("hello123"), {kvQRL_Q}, 4, QStringLiteral("hello123"), {}},
        {"level L", url, {kvQRL_L, kvQRS_Version01}, 0, url, {}},
        {"level M", url, {kvQRL_M, kvQRS_Version01}, 0, url, {}},
        {"level Q", url, {kvQRL_Q, kvQRS_Version01}, 0, url, {}},
        {"level H", url, {kvQRL_H, kvQRS_Version01}, 0, url, {}},
        {"version 7", url, {kvQRL_M, 11}, 11, url, {}},
        {"version 10", url, {kvQRL_Q, 14}, 14, url, {}},
        {"version 27", longText, {kvQRL_L, 31}, 31, longText, {}},
        {"version 40", Digits(7089), {kvQRL_L}, 44, Digits(7089), {}},
        {"500 bytes Q", longText, {kvQRL_Q}, 0, longText, {}},
        {"CR LF becomes CR", QStringLiteral("A\r\nB\r\nC"), {kvQRL_M}, 0, QStringLiteral("A\rB\rC"), {}},
        {"Latin-1 bytes", QStringLiteral("Grüße aus Köln"), {kvQRL_M}, 0, QStringLiteral("Grüße aus Köln"), {}},
        // Text beyond Latin-1: one UTF-8 byte encoding for every byte
        // segment, announced by ECI 26.
        {"UTF-8 with ECI", greeting, {kvQRL_M, kvQRS_Version01}, 0, greeting, {}},
        {"UTF-8 and kanji",
         QStringLiteral("Preis €5 漢字テストです"),
         {kvQRL_M, kvQRS_Version01},
         0,
         QStringLiteral("Preis €5 漢字テストです"),
         {}},
        {"UTF-8 in Micro QR", greeting, {kvQRL_L}, 4, greeting, {}},
        {"UTF-8 before a kanji run",
         QStringLiteral("\uFFFDa           漢字テストです漢字テ"),
         {kvQRL_M},
         0,
         QStringLiteral("\uFFFDa           漢字テストです漢字テ"),
         {}},
        {"Latin-1 and kanji",
         QStringLiteral("Grüße 漢字テストです"),
         {kvQRL_M},
         0,
         QStringLiteral("Grüße 漢字テストです"),
         {}},
        {"UTF-16LE bytes",
         QStringLiteral("€uro"),
         {kvQRL_M, kvQRS_Version01, kvQRE_ByteString, kvQRStr_Unicode},
         5,
         QString(),
         QByteArray::fromHex("AC20750072006F00")},
        {"hex bytes",
         QStringLiteral("4A 0D 7E"),
         {kvQRL_M, kvQRS_Version01, kvQRE_ByteHex},
         5,
         QString(),
         QByteArray::fromHex("4A0D7E")},
    };
}

TEST(QRCodeReadBack, EverySymbolDecodesToItsText)
{
    BarcodeSymbolCache::Clear();
    const auto cases = Cases();
    std::vector<QImage> images;
    std::vector<bool> micro;
    for (const auto &c : cases) {
        auto qr = qrtest::MakeQR(c.options);
        const platform::SymbolPtr symbol = qr->EmfMake(c.code);
        ASSERT_TRUE(symbol) << c.name << " " << qr->LastErrDesc().toStdString();
        if (c.versionIndex != 0) {
            EXPECT_EQ(qr->Symbol().VersionIndex, c.versionIndex) << c.name;
        }
        // Modules sit on a 0.53 mm pitch, so pixels per module are not
        // whole; large symbols need a few more to stay sharp.
        images.push_back(testsupport::RenderSymbol(*symbol, qr->Symbol().Side > 60 ? 6 : 4));
        micro.push_back(qr->Symbol().IsMicro());
    }
    const auto results = testsupport::DecodeManyWithZXing(images, QStringLiteral("QRCode,MicroQRCode"));
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto &c = cases[i];
        const auto &r = results[i];
        EXPECT_TRUE(r.ok) << c.name << "\n" << r.raw.toStdString();
        if (!r.ok)
            continue;
        EXPECT_EQ(r.format, micro[i] ? QStringLiteral("MicroQRCode") : QStringLiteral("QRCode")) << c.name;
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(r.text, c.expected) << c.name;
        }
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(r.bytes.toHex(' '), c.bytes.toHex(' ')) << c.name;
        }
    }
}

} // namespace

} // namespace KV_UNITY_ID
