// The PDF417 symbology class through IBarcode: geometry of the symbol record,
// the cache, failures, and read-back of many symbols with ZXingReader and
// comparison with zint.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/pdf417_datamatrix/PDF417Symbol.h"
#include "engine/pdf417_datamatrix/cBarcodePDF417.h"
#include "platform/Cp1252.h"
#include "support/SymbolDecode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

platform::SymbolPtr Make(const QString &code, int32_t level = 2, int32_t mode = kvPDFE_Mixed,
                         platform::OleColor color = 0, IBarcode *out = nullptr)
{
    auto owned = std::make_unique<cBarcodePDF417>();
    IBarcode &b = out ? *out : *owned;
    b.SetPDF417EncodingMode(mode);
    b.SetPDF417ErrorCorrectionLevel(level);
    b.SetForeColor(color);
    return b.EmfMake(code);
}

class Pdf417Class : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
    void TearDown() override { BarcodeSymbolCache::Clear(); }
};

TEST_F(Pdf417Class, SymbolOfAAtLevel2)
{
    const auto sym = Make(QStringLiteral("A"));
    ASSERT_TRUE(sym);
    // 1 column x 10 rows of 3 modules: 90 x 34 modules of 0.54 mm with the
    // quiet zone of 2 modules on every side.
    EXPECT_EQ(sym->FrameWidth(), 4860);
    EXPECT_EQ(sym->FrameHeight(), (2 + 10 * 3 + 2) * 54);
    EXPECT_EQ(sym->Description(),
              QStringLiteral("kvLabelPrinter5") + QChar(0) + QStringLiteral("A") + QChar(0) + QChar(0));
    EXPECT_TRUE(sym->Texts().empty());
    ASSERT_FALSE(sym->Rects().empty());
    // The rectangles cover exactly the dark modules of the module matrix,
    // three modules tall each, the light quiet zone of 2 modules left free.
    const auto laid = pdf417::BuildSymbol(QStringLiteral("A"), kvPDFE_Mixed, 2);
    ASSERT_TRUE(laid.has_value());
    std::vector<uint8_t> drawn(laid->modules.size(), 0);
    for (const auto &r : sym->Rects()) {
        ASSERT_EQ(r.top - r.bottom, 3 * 54);
        ASSERT_EQ(r.left % 54, 0);
        ASSERT_EQ(r.right % 54, 0);
        ASSERT_EQ((-r.top - 2 * 54) % (3 * 54), 0);
        ASSERT_LE(r.top, -2 * 54);
        ASSERT_EQ(r.color, qRgb(0, 0, 0));
        const int row = 2 + (-r.top - 2 * 54) / (3 * 54);
        for (int x = r.left / 54; x < r.right / 54; ++x) {
            ASSERT_LT(x, laid->matrixColumns);
            ASSERT_LT(row, laid->matrixRows);
            ASSERT_EQ(drawn[static_cast<size_t>(row) * laid->matrixColumns + x], 0) << "drawn twice";
            drawn[static_cast<size_t>(row) * laid->matrixColumns + x] = 1;
        }
    }
    EXPECT_EQ(drawn, laid->modules);
    for (int x = 0; x < laid->matrixColumns; ++x)
        for (int y : {0, 1, laid->matrixRows - 2, laid->matrixRows - 1})
            EXPECT_FALSE(laid->Dark(x, y));
    for (int y = 0; y < laid->matrixRows; ++y)
        for (int x : {0, 1, laid->matrixColumns - 2, laid->matrixColumns - 1})
            EXPECT_FALSE(laid->Dark(x, y));
    // The same code at level 8: 12 columns, 43 rows.
    const auto big = Make(QStringLiteral("A"), 8);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->FrameWidth(), (4 + 17 * 12 + 69) * 54);
    EXPECT_EQ(big->FrameHeight(), (43 * 3 + 4) * 54);
}

TEST_F(Pdf417Class, ForeColorIsTheModuleColour)
{
    const auto red = Make(QStringLiteral("A"), 2, kvPDFE_Mixed, 0x0000FF);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Rects().front().color, qRgb(255, 0, 0));
    // A system colour resolves through the system colour table.
    const platform::OleColor sys = 0x80000012; // button text
    const auto s = Make(QStringLiteral("A"), 2, kvPDFE_Mixed, sys);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Rects().front().color, platform::ToQColor(platform::OleColorToRgb(sys)).rgb());
}

TEST_F(Pdf417Class, CacheReturnsTheSameSymbolForTheSameOptions)
{
    const auto a = Make(QStringLiteral("cached"));
    cBarcodePDF417 fresh;
    const auto b = Make(QStringLiteral("cached"), 2, kvPDFE_Mixed, 0, &fresh);
    EXPECT_EQ(a, b);
    EXPECT_EQ(fresh.LastErr(), 0);
    EXPECT_NE(Make(QStringLiteral("cached"), 3), a);
    EXPECT_NE(Make(QStringLiteral("cached"), 2, kvPDFE_Text), a);
    EXPECT_NE(Make(QStringLiteral("cached"), 2, kvPDFE_Mixed, 0x00FF00), a);
    EXPECT_NE(Make(QStringLiteral("cached "), 2), a); // the code is not trimmed
    EXPECT_EQ(BarcodeSymbolCache::Count(), 5);
}

TEST_F(Pdf417Class, NoSymbolForWhatCannotBeEncoded)
{
    struct Case {
        const char *name;
        QString code;
        int32_t mode;
    };
    const QString tooLong(1851, QLatin1Char('A')); // 926 data codewords
    const Case cases[] = {
        {"empty", QString(), kvPDFE_Mixed},
        {"spaces only", QStringLiteral("   "), kvPDFE_Text},
        {"letter in numeric mode", QStringLiteral("12a"), kvPDFE_Numeric},
        {"space in numeric mode", QStringLiteral(" 12"), kvPDFE_Numeric},
        {"unknown mode", QStringLiteral("ABC"), 3},
        {"outside Windows-1252", QString::fromUtf8("Stra\u00DFe \u0416"), kvPDFE_Mixed},
        {"outside Windows-1252, text mode", QString::fromUtf8("\u20AC\u0416"), kvPDFE_Text},
        {"too long", tooLong, kvPDFE_Text},
    };
    for (const Case &c : cases) {
        cBarcodePDF417 b;
        EXPECT_FALSE(Make(c.code, 2, c.mode, 0, &b)) << c.name;
        EXPECT_EQ(b.LastErr(), 380) << c.name;
        EXPECT_EQ(b.LastErrDesc(), QStringLiteral("Invalid value.")) << c.name;
    }
    EXPECT_EQ(BarcodeSymbolCache::Count(), 0);
    EXPECT_TRUE(Make(tooLong.left(1850), 2, kvPDFE_Text)); // 925 codewords still fit
}

// ---- Read-back with ZXingReader -------------------------------------------

struct ReadCase {
    QString name;
    QString code;
    int32_t level;
    int32_t mode;
};

QString Latin(const char *bytes)
{
    return platform::FromCp1252(QByteArray(bytes));
}

std::vector<ReadCase> ReadBackCases()
{
    std::vector<ReadCase> cases = {
        {"text", QStringLiteral("Hello, World!"), 2, kvPDFE_Mixed},
        {"text PDF417", QStringLiteral("PDF417"), 2, kvPDFE_Mixed},
        {"all punctuation", QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"), 2, kvPDFE_Mixed},
        {"sub-mode changes", QStringLiteral("aBcDE fgH;;ij:k&L\"m"), 3, kvPDFE_Mixed},
        {"line ends kept", QStringLiteral("line 1\r\nline 2\n\tend\r"), 2, kvPDFE_Mixed},
        {"leading and trailing spaces", QStringLiteral("  padded  "), 2, kvPDFE_Mixed},
        {"bytes, multiple of 6", Latin("\xC4\xD6\xDC\xE4\xF6\xFC"), 2, kvPDFE_Mixed},
        {"bytes, 7", Latin("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"), 2, kvPDFE_Mixed},
        {"euro and controls", Latin("\x80 \x01\x02\x1B\x7F end"), 2, kvPDFE_Mixed},
        {"numeric", QStringLiteral("123456"), 2, kvPDFE_Mixed},
        {"numeric mode, 45 digits", QStringLiteral("123456789012345678901234567890123456789012345"), 4, kvPDFE_Numeric},
        {"numeric mode, leading zeros", QStringLiteral("000000000000000000000000000000000000000000000000007"), 2,
         kvPDFE_Numeric},
        {"mix", QStringLiteral("A1B"), 2, kvPDFE_Mixed},
        {"mix of all three",
         Latin("Order 4711: 12\xD7 Stra\xDF"
               "e 99, \xA9 2026"),
         3, kvPDFE_Mixed},
        {"text mode with digits", QStringLiteral("ABC 0123456789 xyz"), 2, kvPDFE_Text},
        // Characters that no text table holds go through byte compaction
        // inside text mode.
        {"text mode café", Latin("caf\xE9"), 2, kvPDFE_Text},
        {"text mode single byte after odd upper", Latin("X\xE9Y"), 2, kvPDFE_Text},
        {"text mode single byte after odd lower",
         Latin("abc\xE9"
               "def"),
         2, kvPDFE_Text},
        {"text mode single byte after odd mixed",
         Latin("1\xE9"
               "2"),
         2, kvPDFE_Text},
        {"text mode single byte in punctuation", Latin("a;;;\xE9;;"), 2, kvPDFE_Text},
        {"text mode byte runs",
         Latin("na\xEFve fa\xE7"
               "ade \xE0\xE9\xE8\xF9 \x01\x02\x03\x04\x05\x06 \xFF"),
         2, kvPDFE_Text},
        {"text mode bytes only", Latin("\xE9"), 2, kvPDFE_Text},
        {"text mode byte run at start", Latin("\xE9\xE9 ok"), 2, kvPDFE_Text},
        {"automatic level", QStringLiteral("automatic level"), 9, kvPDFE_Mixed},
        {"narrowest: one column", QStringLiteral("A"), 0, kvPDFE_Mixed},
    };
    for (int level = 0; level <= 8; ++level)
        cases.push_back({QStringLiteral("level %1").arg(level),
                         QStringLiteral("Level test %1: abc XYZ 98765").arg(level), level, kvPDFE_Mixed});
    // Near the capacity limit: 925 data codewords, 16 columns x 58 rows.
    QString upper;
    for (int i = 0; i < 1850; ++i)
        upper += QChar(u'A' + (i * 7) % 26);
    cases.push_back({"capacity, text", upper, 5, kvPDFE_Text});
    QString bytes;
    std::mt19937 rng(15438);
    for (int i = 0; i < 1108; ++i)
        bytes += platform::Cp1252ToUnicode(static_cast<uint8_t>(std::uniform_int_distribution<int>(0x80, 0xFF)(rng)));
    cases.push_back({"capacity, bytes", bytes, 8, kvPDFE_Mixed});
    QString digits;
    for (int i = 0; i < 2700; ++i)
        digits += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(rng));
    cases.push_back({"capacity, numeric", digits, 9, kvPDFE_Numeric});
    // Long mixed content with the automatic level.
    QString mixed;
    for (int i = 0; i < 25; ++i)
        mixed += QStringLiteral("Item %1; qty=%2 \u00E9t\u00E9 ").arg(i).arg(i * 37 % 1000);
    cases.push_back({"long mix", mixed, 9, kvPDFE_Mixed});
    return cases;
}

TEST_F(Pdf417Class, EverySymbolReadsBackAsItsCode)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("ZXingReader")));
    const std::vector<ReadCase> cases = ReadBackCases();
    std::vector<QImage> images;
    std::vector<int> levels;
    for (const ReadCase &c : cases) {
        const auto sym = Make(c.code, c.level, c.mode);
        ASSERT_TRUE(sym) << qPrintable(c.name);
        images.push_back(testsupport::RenderSymbol(*sym, 3));
        const auto laid = pdf417::BuildSymbol(c.code, c.mode, c.level);
        ASSERT_TRUE(laid.has_value());
        levels.push_back(laid->level);
        if (c.name.startsWith(QStringLiteral("capacity"))) {
            EXPECT_GE(laid->dataCodewords, 920) << qPrintable(c.name);
            EXPECT_EQ(laid->columns, 16) << qPrintable(c.name);
        }
    }
    EXPECT_EQ(levels[levels.size() - 4], 0); // capacity, text: level 5 does not fit
    const auto results = testsupport::DecodeManyWithZXing(images, QStringLiteral("PDF417"));
    ASSERT_EQ(results.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto &r = results[i];
        EXPECT_TRUE(r.ok) << qPrintable(cases[i].name) << "\n" << qPrintable(r.raw);
        EXPECT_EQ(r.bytes, platform::ToCp1252(cases[i].code)) << qPrintable(cases[i].name);
        EXPECT_TRUE(r.raw.contains(QStringLiteral("EC Level:   %1").arg(levels[i])))
            << qPrintable(cases[i].name) << " level " << levels[i] << "\n"
            << qPrintable(r.raw);
    }
}

// ---- Comparison with zint ---------------------------------------------------

// zint's --dump rows (hex) as module strings of the given width.
QStringList ZintRows(const QString &data, int columns, int level)
{
    const auto r = testsupport::RunTool(QStringLiteral("zint"),
                                        {QStringLiteral("--dump"), QStringLiteral("-b"), QStringLiteral("55"),
                                         QStringLiteral("--cols=%1").arg(columns),
                                         QStringLiteral("--secure=%1").arg(level), QStringLiteral("-d"), data});
    QStringList rows;
    const int width = 17 * columns + 69;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString bits;
        for (const QString &hex : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            bits += QStringLiteral("%1").arg(hex.toUInt(nullptr, 16), 4 * int(hex.size()), 2, QLatin1Char('0'));
        rows << bits.left(width);
    }
    return rows;
}

TEST_F(Pdf417Class, PureTextSymbolsEqualZint)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("zint")));
    struct Case {
        QString text;
        int level;
    };
    const Case cases[] = {
        {QStringLiteral("A"), 2},
        {QStringLiteral("HELLO WORLD"), 0},
        {QStringLiteral("Hello, World!"), 2},
        {QStringLiteral("PDF Label Printer"), 4},
        {QStringLiteral("the quick brown fox jumps over the lazy dog"), 3},
        {QStringLiteral("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"), 8},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"), 5},
    };
    for (const Case &c : cases) {
        const auto sym = pdf417::BuildSymbol(c.text, kvPDFE_Mixed, c.level);
        ASSERT_TRUE(sym.has_value());
        const QStringList theirs = ZintRows(c.text, sym->columns, c.level);
        ASSERT_EQ(theirs.size(), sym->rows) << qPrintable(c.text);
        for (int i = 0; i < sym->rows; ++i) {
            QString ours;
            for (int x = pdf417::kQuietZone; x < sym->matrixColumns - pdf417::kQuietZone; ++x)
                ours += sym->Dark(x, pdf417::kQuietZone + i) ? QLatin1Char('1') : QLatin1Char('0');
            EXPECT_EQ(ours.toStdString(), theirs[i].toStdString()) << qPrintable(c.text) << " row " << i;
        }
    }
}

} // namespace

} // namespace KV_UNITY_ID
