// Pins the complete symbol records (frame, description, every bar and every
// text run with its font) of a spread of linear symbols, so that work on the
// speed of the drawing road cannot change what is drawn. A digest mismatch
// prints the record of the changed symbol.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/IBarcode.h"
#include "engine/barcode/SymbologyByCodeType.h"

#include <QCryptographicHash>
#include <QTextStream>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

QString Dump(const platform::SymbolRecordList &s)
{
    QString out;
    QTextStream ts(&out);
    QString desc = s.Description();
    desc.replace(QChar(0), QLatin1Char('|'));
    ts << "frame " << s.FrameWidth() << "x" << s.FrameHeight() << " desc " << desc << "\n";
    for (const auto &r : s.Rects())
        ts << "R " << r.left << " " << r.top << " " << r.right << " " << r.bottom << " " << Qt::hex << r.color
           << Qt::dec << "\n";
    for (const auto &t : s.Texts())
        ts << "T " << t.left << " " << t.top << " " << t.right << " " << t.bottom << " [" << t.text << "] " << t.flags
           << " " << t.fontFace << " " << t.fontHeight << " " << t.fontWidth << " " << Qt::hex << t.color << Qt::dec
           << "\n";
    return out;
}

QString Digest(const QString &dump)
{
    return QString::fromLatin1(QCryptographicHash::hash(dump.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

struct PinCase {
    int32_t type;
    QString code;
    int32_t humanReadable;
    float fontSize;
    uint32_t color;
    int32_t option; // Code 128 encoding, UPC style or optional check sum, by type
    const char *digest;
};

TEST(SymbolRecordPin, LinearSymbolsAreDrawnAsBefore)
{
    const PinCase cases[] = {
        {kvEAN13, "590123412345", kvBT_Bottom, 1.0f, 0, 0, "e97a260f42f1c250"},
        {kvEAN13, "400638133393-52495", kvBT_Top, 1.0f, 0x0000FF, 0, "ea6314211da49f31"},
        {kvEAN13, "978020137962-12", kvBT_Bottom, 2.5f, 0, 0, "f65bda404c64121d"},
        {kvEAN13, "12345", kvBT_Bottom, 1.0f, 0, 0, "55856ecb84e3bcf4"},
        {kvEAN8, "9638507", kvBT_Hidden, 1.0f, 0, 0, "5f5e2aa68d5f9aac"},
        {kvUPCA, "03600029145", kvBT_Bottom, 1.0f, 0, 1, "81996dfa2504de65"},
        {kvUPCE, "01234500006-54321", kvBT_Bottom, 1.0f, 0, 0, "576e0111554757e1"},
        {kvCode128, "Hello World!", kvBT_Bottom, 1.0f, 0, 0, "c64290f7cfc939a1"},
        {kvCode128, "LOT-2026/12-0042", kvBT_Top, 3.0f, 0x00FF00, 0, "1d5065b85882d6f7"},
        {kvCode128, "0112345678901231", kvBT_Bottom, 1.0f, 0, 3, "e8375f39c8b74f19"},
        {kvCode128, QStringLiteral("caf\u00e9\u20ac\u4e2d\x7f"), kvBT_Bottom, 1.0f, 0, 2, "90db8f104c705ed7"},
        {kvCode128, "ab\x7f", kvBT_Bottom, 1.0f, 0, 1, "6d9eb16467090710"},
        {kvEAN128, "(01)12345678901231(10)ABC", kvBT_Bottom, 1.0f, 0, 0, "cdd19618b11ae8e1"},
        {kvEAN128, "0112345678901231|10ABC|21x", kvBT_Hidden, 1.0f, 0, 0, "c1d7ecd5c52c669b"},
        {kvCode39, "code39", kvBT_Bottom, 1.0f, 0, 1, "be774b5c5a1ca5a2"},
        {kvCode39Extended, "Hello, World!", kvBT_Top, 2.0f, 0, 0, "3f9d10980932fffe"},
        {kvCode93, "TEST93", kvBT_Bottom, 1.0f, 0, 0, "0bba05a0aff25d1b"},
        {kvInterleave2of5, "12345", kvBT_Bottom, 1.0f, 0, 1, "e1958ec1738d58e9"},
        {kvITF14, "0001234560001", kvBT_Bottom, 1.0f, 0, 2, "a3027ff16ce1c14c"},
        {kvCodabar, "A40156B", kvBT_Bottom, 1.0f, 0, 0, "d0a2b275a7e0723d"},
    };
    QString failures;
    for (const PinCase &c : cases) {
        BarcodeSymbolCache::Clear();
        std::unique_ptr<IBarcode> b = SymbologyByCodeType(c.type);
        ASSERT_TRUE(b) << c.type;
        b->SetFontName(QStringLiteral("Arial"));
        b->SetFontSize(c.fontSize);
        b->SetForeColor(c.color);
        b->SetHumanReadable(c.humanReadable);
        switch (c.type) {
        case kvCode128: b->SetCode128Encoding(c.option); break;
        case kvUPCA: b->SetNumberStyle(c.option); break;
        case kvUPCE: b->SetUseUPCEIfPossible(true); break;
        case kvCode39:
        case kvInterleave2of5:
        case kvITF14: b->SetOptionalCheckSum(c.option); break;
        default: break;
        }
        const platform::SymbolPtr first = b->EmfMake(c.code);
        ASSERT_TRUE(first) << c.code.toStdString();
        const QString dump = Dump(*first);
        const QString digest = Digest(dump);
        if (digest != QLatin1String(c.digest))
            failures += QStringLiteral("type %1 \"%2\": digest %3, pinned %4\n%5\n")
                            .arg(c.type)
                            .arg(c.code, digest, QLatin1String(c.digest), dump);
        // A cache hit hands back the same record and error.
        const int32_t err = b->LastErr();
        const platform::SymbolPtr again = b->EmfMake(c.code);
        EXPECT_EQ(again, first) << c.code.toStdString();
        EXPECT_EQ(b->LastErr(), err) << c.code.toStdString();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}


// Options of other symbologies reach every class through the same interface
// and must leave its symbol alone: the same record, from the same cache entry.
TEST(SymbolRecordPin, OptionsOfOtherSymbologiesChangeNothing)
{
    const std::pair<int32_t, QString> cases[] = {
        {kvCode39, "CODE39"},          {kvCode11, "123-45"},     {kvPlanet, "12345678901"},
        {kvGS1128, "(01)09501101530003"}, {kvCodabar, "A40156B"}, {kvCode93, "TEST93"},
    };
    const auto make = [](int32_t type, bool foreign) {
        std::unique_ptr<IBarcode> b = SymbologyByCodeType(type);
        b->SetFontName(QStringLiteral("Arial"));
        b->SetFontSize(1.0f);
        b->SetHumanReadable(kvBT_Bottom);
        if (foreign) {
            b->SetQRCodeSymbolSize(7);
            b->SetQRCodeErrorCorrectionLevel(3);
            b->SetQRCodeEncodationMode(2);
            b->SetDataMatrixSymbolSize(12);
            b->SetDataMatrixEncodationMode(3);
            b->SetPDF417ErrorCorrectionLevel(8);
            b->SetPDF417EncodingMode(2);
            b->SetQRCodeStringEncoding(1);
        }
        return b;
    };
    for (const auto &[type, code] : cases) {
        SCOPED_TRACE(type);
        BarcodeSymbolCache::Clear();
        const platform::SymbolPtr plain = make(type, false)->EmfMake(code);
        ASSERT_TRUE(plain);
        EXPECT_FALSE(plain->Rects().empty());
        EXPECT_EQ(make(type, true)->EmfMake(code), plain);
        BarcodeSymbolCache::Clear();
        auto foreign = make(type, true);
        const platform::SymbolPtr drawn = foreign->EmfMake(code);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(Dump(*drawn), Dump(*plain));
        EXPECT_EQ(foreign->LastErr(), 0);
    }
    BarcodeSymbolCache::Clear();
}

} // namespace

} // namespace KV_UNITY_ID
