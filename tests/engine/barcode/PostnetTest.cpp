#include "LinearTestUtil.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodePlanet.h"
#include "engine/barcode/cBarcodePostnet.h"
#include "platform/OleColor.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

enum Kind { kPostnet, kPlanet };

std::unique_ptr<cBarcodePostnet> Make(Kind kind, platform::OleColor color = 0)
{
    std::unique_ptr<cBarcodePostnet> b;
    if (kind == kPlanet)
        b = std::make_unique<cBarcodePlanet>();
    else
        b = std::make_unique<cBarcodePostnet>();
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor(color);
    b->SetHumanReadable(kvBT_Bottom);
    b->SetFontSize(1.0f);
    return b;
}

// "T" per tall and "S" per short bar, left to right; "" when a bar is off
// the 1.02 mm pitch or not 0.51 mm wide.
QString Heights(const platform::SymbolRecordList &symbol)
{
    auto rects = symbol.Rects();
    std::sort(rects.begin(), rects.end(), [](const auto &a, const auto &b) { return a.left < b.left; });
    QString out;
    for (size_t k = 0; k < rects.size(); ++k) {
        const auto &r = rects[k];
        if (r.left != 102 + 102 * int(k) || r.right - r.left != 51 || r.bottom != -317)
            return QString();
        out += r.top == 0 ? QLatin1Char('T') : r.top == -127 ? QLatin1Char('S') : QLatin1Char('?');
    }
    return out;
}

// The same from zint's dump: its first row holds the tall bars, its last
// row every bar, one module per bar and per gap.
QString ZintHeights(int type, const QString &data)
{
    const auto r = testsupport::RunTool(QStringLiteral("zint"), {QStringLiteral("--dump"), QStringLiteral("-b"),
                                                                 QString::number(type), QStringLiteral("-d"), data});
    QStringList rows = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (rows.size() < 2)
        return QString();
    auto bits = [](QString row) {
        row.remove(QLatin1Char(' '));
        QString b;
        for (const QChar c : row) {
            const int v = QString(c).toInt(nullptr, 16);
            for (int i = 3; i >= 0; --i)
                b += ((v >> i) & 1) ? QLatin1Char('1') : QLatin1Char('0');
        }
        return b;
    };
    const QString top = bits(rows.front());
    const QString all = bits(rows.back());
    QString out;
    for (int i = 0; i < all.size(); ++i)
        if (all[i] == QLatin1Char('1'))
            out += top[i] == QLatin1Char('1') ? QLatin1Char('T') : QLatin1Char('S');
    return out;
}

class Postal : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(Postal, SizesAndCheckDigits)
{
    struct Case {
        Kind kind;
        const char *code;
        const char *drawn; // the digits with the check digit
        int bars;
        int32_t width;
    } cases[] = {
        {kPostnet, "12345", "123455", 32, 3417},
        {kPostnet, "123456789", "1234567895", 52, 5457},
        {kPostnet, "12345678901", "123456789014", 62, 6477},
        {kPostnet, "12340", "123400", 32, 3417},
        {kPlanet, "12345678901", "123456789014", 62, 6477},
        {kPlanet, "1234567890123", "12345678901239", 72, 7497},
    };
    for (const auto &c : cases) {
        auto b = Make(c.kind);
        const auto sym = b->BuildSymbol(QString::fromLatin1(c.code));
        EXPECT_EQ(b->LastErr(), 0);
        EXPECT_EQ(int(sym->Rects().size()), c.bars) << c.code;
        EXPECT_EQ(sym->FrameWidth(), c.width) << c.code;
        EXPECT_EQ(sym->FrameHeight(), 317);
        EXPECT_TRUE(sym->Texts().empty());
        EXPECT_TRUE(sym->Description().contains(QString::fromLatin1(c.drawn))) << c.code;
        const QString heights = Heights(*sym);
        ASSERT_EQ(heights.size(), c.bars) << c.code;
        EXPECT_TRUE(heights.startsWith(QLatin1Char('T')) && heights.endsWith(QLatin1Char('T')));
        EXPECT_EQ(sym->Rects().back().right, c.width - 102);
    }
    // A PLANET 0 starts with two short bars, a 1 ends with two.
    const QString planet = Heights(*Make(kPlanet)->BuildSymbol(QStringLiteral("01000000000")));
    EXPECT_EQ(planet.mid(1, 10), QStringLiteral("SSTTTTTTSS"));
    for (Kind kind : {kPostnet, kPlanet})
        for (const char *code : {"12345", "12345678901", "1234567890123"})
            EXPECT_EQ(Make(kind)->AddCheckSum(QString::fromLatin1(code)), QString()) << code;
}

TEST_F(Postal, BarsEqualZint)
{
    struct Case {
        Kind kind;
        QString code;
    } cases[] = {
        {kPostnet, "12345"},      {kPostnet, "123456789"},    {kPostnet, "98765432109"},
        {kPlanet, "12345678901"}, {kPlanet, "0987654321098"},
    };
    for (const auto &c : cases) {
        const auto sym = Make(c.kind)->BuildSymbol(c.code);
        EXPECT_EQ(Heights(*sym), ZintHeights(c.kind == kPlanet ? 82 : 40, c.code)) << c.code.toStdString();
    }
}

TEST_F(Postal, RejectedCodes)
{
    struct Case {
        Kind kind;
        QString code;
    } cases[] = {
        {kPostnet, "1234A"}, {kPostnet, "123456"},      {kPostnet, ""},           {kPostnet, "1234567890"},
        {kPlanet, "12345"},  {kPlanet, "123456789012"}, {kPlanet, "12345 78901"}, {kPlanet, "12345678901234"},
        {kPlanet, "123456789"}, {kPlanet, "1234567890"}, {kPlanet, "1234567890X"}, {kPlanet, ""},
    };
    for (const auto &c : cases) {
        for (int round = 0; round < 2; ++round) {
            auto b = Make(c.kind);
            const auto sym = b->EmfMake(c.code);
            ASSERT_TRUE(sym);
            EXPECT_TRUE(sym->IsEmpty()) << c.code.toStdString();
            EXPECT_EQ(sym->FrameWidth(), 510 * c.code.size() + 357) << c.code.toStdString();
            EXPECT_EQ(b->LastErr(), 380) << c.code.toStdString();
        }
    }
}

TEST_F(Postal, ColourIsTranslatedAndTextOptionsIgnored)
{
    // A system colour is resolved like in every other symbology.
    const platform::OleColor highlight = 0x8000000Du;
    ASSERT_NE(platform::OleColorToRgb(highlight), 0u);
    for (Kind kind : {kPostnet, kPlanet}) {
        const auto sym = Make(kind, highlight)->EmfMake(QStringLiteral("12345678901"));
        ASSERT_FALSE(sym->Rects().empty());
        EXPECT_EQ(sym->Rects()[0].color, BarcodeColorToRgb(highlight));
        // Set to the colour it stood for, it is the same cache entry.
        const platform::OleColor rgb = platform::OleColorToRgb(highlight);
        EXPECT_EQ(Make(kind, rgb)->EmfMake(QStringLiteral("12345678901")), sym);
    }
    // Font and text position are not part of the symbol.
    for (Kind kind : {kPostnet, kPlanet}) {
        const QString code = QStringLiteral("12345678901");
        auto other = Make(kind);
        other->SetFontName(QStringLiteral("DejaVu Sans"));
        other->SetFontSize(3.0f);
        other->SetHumanReadable(kvBT_Top);
        const auto a = other->EmfMake(code);
        EXPECT_TRUE(a->Texts().empty());
        EXPECT_EQ(Make(kind)->EmfMake(code), a);
        EXPECT_NE(Make(kind == kPlanet ? kPostnet : kPlanet)->EmfMake(code), a);
    }
}

} // namespace KV_UNITY_ID
