#include "LinearTestUtil.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeEAN13.h"
#include "engine/barcode/cBarcodeEAN8.h"
#include "engine/barcode/cBarcodeUPCA.h"
#include "engine/barcode/modEAN.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"
#include "support/SymbolDecode.h"

#include <algorithm>
#include <tuple>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using lineartest::BarModules;
using lineartest::ZintModules;

namespace {

enum Kind { kEan13, kEan8, kUpcA, kUpcE };

std::unique_ptr<LinearBarcode> Make(Kind kind, int32_t hr = kvBT_Bottom, float fontSize = 1.0f, int32_t style = 0)
{
    std::unique_ptr<LinearBarcode> b;
    if (kind == kEan13)
        b = std::make_unique<cBarcodeEAN13>();
    else if (kind == kEan8)
        b = std::make_unique<cBarcodeEAN8>();
    else
        b = std::make_unique<cBarcodeUPCA>();
    // The options in the order the barcode element sets them.
    b->SetFrame(0);
    b->SetUseUPCEIfPossible(kind == kUpcE);
    b->SetNumberStyle(style);
    b->SetFontName(QStringLiteral("Arial"));
    b->SetForeColor(0);
    b->SetHumanReadable(hr);
    b->SetFontSize(fontSize);
    return b;
}

platform::SymbolPtr Build(Kind kind, const QString &code, int32_t hr = kvBT_Bottom, float fontSize = 1.0f,
                          int32_t style = 0)
{
    return Make(kind, hr, fontSize, style)->BuildSymbol(code);
}

// A text record as expected: its text, rectangle and format flags.
struct Cell {
    QString text;
    int32_t left, right, top, bottom;
    uint32_t flags;
};
constexpr uint32_t centred = platform::kDT_SingleLine | platform::kDT_Center;
constexpr uint32_t both = centred | platform::kDT_VCenter;

// One cell per character of `text`, `w` wide each, from x.
std::vector<Cell> run(const QString &text, int32_t x, int32_t w, int32_t top, int32_t bottom, uint32_t flags)
{
    std::vector<Cell> out;
    for (int k = 0; k < text.size(); ++k)
        out.push_back({text.mid(k, 1), x + k * w, x + (k + 1) * w, top, bottom, flags});
    return out;
}

std::vector<Cell> join(std::initializer_list<std::vector<Cell>> parts)
{
    std::vector<Cell> out;
    for (const auto &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The symbol's text records equal the cells, whatever the drawing order.
void ExpectCells(const platform::SymbolRecordList &sym, std::vector<Cell> cells)
{
    auto byPlace = [](const auto &a, const auto &b) { return std::tie(a.left, a.top) < std::tie(b.left, b.top); };
    auto texts = sym.Texts();
    std::sort(texts.begin(), texts.end(), byPlace);
    std::sort(cells.begin(), cells.end(), byPlace);
    ASSERT_EQ(texts.size(), cells.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto &t = texts[i];
        const Cell &e = cells[i];
        EXPECT_EQ(t.text, e.text) << i;
        EXPECT_EQ(std::tie(t.left, t.right, t.top, t.bottom), std::tie(e.left, e.right, e.top, e.bottom))
            << e.text.toStdString() << " at " << t.left << ".." << t.right << ", " << t.top << ".." << t.bottom;
        EXPECT_EQ(t.flags, e.flags) << e.text.toStdString();
    }
}

class EanUpc : public ::testing::Test {
protected:
    void SetUp() override { BarcodeSymbolCache::Clear(); }
};

} // namespace

TEST_F(EanUpc, PicturesHaveTheNominalSizes)
{
    struct Case {
        Kind kind;
        const char *code;
        int32_t style;
        int32_t w, h;
    } cases[] = {
        {kEan13, "590123412345", 0, 3729, 2591},
        {kEan13, "590123412345-12", 0, 4554, 2591},
        {kEan13, "590123412345-12345", 0, 5445, 2591},
        {kEan8, "9638507", 0, 2673, 2591},
        {kEan8, "9638507-12", 0, 3498, 2591},
        {kEan8, "9638507-12345", 0, 4389, 2591},
        {kUpcA, "03600029145", 0, 3729, 2591},
        {kUpcA, "03600029145-12", 0, 4554, 2591},
        {kUpcA, "03600029145-12345", 0, 5445, 2591},
        {kUpcA, "03600029145", 1, 3729, 2751},
        {kUpcE, "01234500006", 0, 2211, 2591},
        {kUpcE, "01234500006-12", 0, 3036, 2591},
        {kUpcE, "01234500006-12345", 2, 3927, 2591},
        // Rejected codes keep the nominal frame without add-on.
        {kEan13, "59012341234", 0, 3729, 2591},
        {kEan8, "", 0, 2673, 2591},
        {kUpcA, "0360002914a", 2, 3729, 2751},
    };
    for (const auto &c : cases) {
        const auto sym = Build(c.kind, QString::fromLatin1(c.code), kvBT_Bottom, 1.0f, c.style);
        ASSERT_TRUE(sym) << c.code;
        EXPECT_EQ(sym->FrameWidth(), c.w) << c.code;
        EXPECT_EQ(sym->FrameHeight(), c.h) << c.code;
    }
}

TEST_F(EanUpc, CodePreparationAndAddCheckSum)
{
    struct Case {
        Kind kind;
        const char *code;
        const char *expected; // AddCheckSum; "" = rejected
    } cases[] = {
        {kEan13, "590123412345", "5901234123457"},
        {kEan13, "5901234123450", "5901234123457"},  // wrong check digit replaced
        {kEan13, "59012341234599", "5901234123457"}, // surplus digits dropped
        {kEan13, "590123412345-12", "5901234123457-12"},
        {kEan13, "590123412345-123", "5901234123457"}, // malformed add-on dropped
        {kEan13, "590123412345-1a", "5901234123457"},
        {kEan13, "590123412345-", "5901234123457"},
        {kEan13, "590123412345-52495-9", "5901234123457-52495"},
        {kEan13, "59012341234", ""},
        {kEan13, "59012341234a", ""},
        {kEan13, "", ""},
        {kEan13, "-12", ""},
        {kEan8, "9638507", "96385074"},
        {kEan8, "9638507-12345", "96385074-12345"},
        {kUpcA, "03600029145", "036000291452"},
        {kUpcA, "036000291459", "036000291452"},
        {kUpcA, "01234500006", "012345000065"},
        {kUpcE, "01234500006", "01234565"},
        {kUpcE, "01234000005", "01234543"},
        {kUpcE, "04210000526", "04252614"},
        {kUpcE, "03600029145", "036000291452"}, // does not compress
        {kUpcE, "11234500006", "112345000062"}, // number system 1 stays UPC-A
        {kUpcE, "01234500006-12", "01234565-12"},
        {kUpcE, "0123450000", ""},
    };
    for (const auto &c : cases) {
        auto b = Make(c.kind);
        EXPECT_EQ(b->AddCheckSum(QString::fromLatin1(c.code)), QString::fromLatin1(c.expected)) << c.code;
    }
}

TEST_F(EanUpc, UpceZeroSuppressionRules)
{
    struct Case {
        const char *upca;
        const char *upce;
    } cases[] = {
        {"012345000065", "01234565"}, // manufacturer 5 digits, product 5..9
        {"012340000053", "01234543"}, // product digit after four zeros
        {"042100005264", "04252614"}, // d4 <= 2
        {"012300000455", "01234535"}, // d4 >= 3
        {"036000291452", ""},         {"112345000064", ""},
        // Boundaries: product digit 5 and 4 after a full manufacturer number,
        // d4 = 2 and 3 with d9 set or not, the smallest number.
        {"012345000058", "01234558"}, {"012345000034", ""}, {"012340000046", "01234446"},
        {"012000000096", "01200906"}, {"012300000093", "01230933"}, {"012300000192", "01231932"},
        {"013000000093", "01300903"}, {"010000000009", "01000009"}, {"099999000092", "09999992"},
        {"012345000508", ""},         {"012340000503", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cBarcodeUPCA::CompressToUPCE(QString::fromLatin1(c.upca)), QString::fromLatin1(c.upce)) << c.upca;
}

TEST_F(EanUpc, ModulePatternsEqualZint)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("zint")));
    struct Case {
        Kind kind;
        const char *code;
        int zintType;
        const char *zintData;
    } cases[] = {
        {kEan13, "590123412345", 13, "590123412345"},
        {kEan13, "400638133393-12", 13, "400638133393+12"},
        {kEan13, "400638133393-13", 13, "400638133393+13"},
        {kEan13, "978020137962-52495", 13, "978020137962+52495"},
        {kEan13, "012345678901-90000", 13, "012345678901+90000"},
        {kEan8, "9638507", 13, "9638507"},
        {kEan8, "9638507-05", 13, "9638507+05"},
        {kEan8, "5512345-24680", 13, "5512345+24680"},
        {kUpcA, "03600029145", 34, "03600029145"},
        {kUpcA, "72527273070-12", 34, "72527273070+12"},
        {kUpcA, "01234500006-54321", 34, "01234500006+54321"},
        {kUpcE, "01234500006", 37, "0123456"},
        {kUpcE, "04210000526-12", 37, "0425261+12"},
        {kUpcE, "01234000005-98765", 37, "0123454+98765"},
    };
    for (const auto &c : cases) {
        for (int32_t hr : {kvBT_Hidden, kvBT_Bottom, kvBT_Top}) {
            const auto sym = Build(c.kind, QString::fromLatin1(c.code), hr);
            ASSERT_TRUE(sym);
            EXPECT_EQ(BarModules(*sym, 33), ZintModules(c.zintType, QString::fromLatin1(c.zintData)))
                << c.code << " hr " << hr;
        }
    }
}

TEST_F(EanUpc, SymbolsDecodeWithZXing)
{
    struct Case {
        Kind kind;
        const char *code;
        int32_t hr;
        float fontSize;
        int32_t style;
        const char *expected;
    } cases[] = {
        {kEan13, "590123412345", kvBT_Bottom, 1, 0, "5901234123457"},
        {kEan13, "5901234123450", kvBT_Top, 1, 0, "5901234123457"},
        {kEan13, "590123412345-12", kvBT_Bottom, 1, 0, "5901234123457 12"},
        {kEan13, "400638133393-52495", kvBT_Hidden, 1, 0, "4006381333931 52495"},
        {kEan13, "400638133393-52495", kvBT_Bottom, 2.5f, 0, "4006381333931 52495"},
        {kEan8, "9638507", kvBT_Bottom, 1, 0, "96385074"},
        {kEan8, "9638507-12", kvBT_Top, 1, 0, "96385074 12"},
        {kEan8, "5512345-24680", kvBT_Bottom, 3, 0, "55123457 24680"},
        {kUpcA, "03600029145", kvBT_Bottom, 1, 0, "036000291452"},
        {kUpcA, "03600029145", kvBT_Bottom, 1, 1, "036000291452"},
        {kUpcA, "72527273070-12", kvBT_Top, 1, 2, "725272730706 12"},
        {kUpcA, "01234500006-54321", kvBT_Bottom, 2, 0, "012345000065 54321"},
        {kUpcE, "01234500006", kvBT_Bottom, 1, 0, "01234565"},
        {kUpcE, "04210000526-12", kvBT_Top, 1, 0, "04252614 12"},
        {kUpcE, "01234000005-98765", kvBT_Bottom, 2, 0, "01234543 98765"},
    };
    std::vector<QImage> images;
    for (const auto &c : cases) {
        const auto sym = Build(c.kind, QString::fromLatin1(c.code), c.hr, c.fontSize, c.style);
        ASSERT_TRUE(sym);
        images.push_back(testsupport::RenderSymbol(*sym, 3));
    }
    const auto found = testsupport::DecodeAllTextsWithZXing(images);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(found[i].contains(QString::fromLatin1(cases[i].expected)))
            << cases[i].code << " read as " << found[i].join(QStringLiteral(" / ")).toStdString();
}

TEST_F(EanUpc, BarHeightsFollowTheTextPosition)
{
    // Standard layout: guards 1.65 mm longer than data bars toward the text;
    // add-on bars leave room for their digits; no text: all bars full height.
    struct Case {
        int32_t hr;
        int32_t guardTop, guardBottom, dataTop, dataBottom, addTop, addBottom;
    } cases[] = {
        {kvBT_Hidden, 0, -2591, 0, -2591, 0, -2591},
        {kvBT_Bottom, 0, -2450, 0, -2285, -260, -2450},
        {kvBT_Top, -141, -2591, -306, -2591, 0, -2331},
    };
    for (const auto &c : cases) {
        const auto sym = Build(kEan13, QStringLiteral("590123412345-12"), c.hr);
        const auto &r = sym->Rects();
        ASSERT_GE(r.size(), 3u);
        // Rects 0 and 1: start guard; 2: first data bar; last: add-on.
        EXPECT_EQ(r[0].left, 363);
        EXPECT_EQ(r[0].top, c.guardTop);
        EXPECT_EQ(r[0].bottom, c.guardBottom);
        EXPECT_EQ(r[2].top, c.dataTop);
        EXPECT_EQ(r[2].bottom, c.dataBottom);
        EXPECT_EQ(r.back().top, c.addTop);
        EXPECT_EQ(r.back().bottom, c.addBottom);
        const QString text = lineartest::AllText(*sym);
        if (c.hr == kvBT_Hidden) {
            EXPECT_TRUE(sym->Texts().empty());
        } else {
            EXPECT_EQ(text, QStringLiteral("591021324354712>"));
        }
    }
}

TEST_F(EanUpc, StandardTextCells)
{
    const auto sym = Build(kEan13, QStringLiteral("590123412345"));
    const auto &t = sym->Texts();
    ASSERT_EQ(t.size(), 13u);
    // The first digit in the left quiet zone, the halves under their bars.
    EXPECT_EQ(t[0].text, QStringLiteral("5"));
    EXPECT_EQ(t[0].left, 0);
    EXPECT_EQ(t[0].right, 363);
    EXPECT_EQ(t[0].top, -2318);
    EXPECT_EQ(t[0].bottom, -2593);
    EXPECT_EQ(t[1].left, 363 + 99);
    EXPECT_EQ(t[1].right, 363 + 99 + 231);
    EXPECT_EQ(t[1].flags, uint32_t(platform::kDT_SingleLine | platform::kDT_Center));
    EXPECT_EQ(t[0].fontFace, QStringLiteral("Arial"));
    EXPECT_EQ(t[0].fontHeight, 275);
    EXPECT_GT(t[0].fontWidth, 0);
    // Drawn left cell, right cell in turn after the first digit.
    EXPECT_EQ(lineartest::AllText(*sym), QStringLiteral("5910213243547"));
    // Description: title, NUL, code as drawn, NUL, NUL.
    EXPECT_EQ(sym->Description(),
              QStringLiteral("kvLabelPrinter5") + QChar(0) + QStringLiteral("5901234123457") + QChar(0) + QChar(0));

    // UPC-A grouped: d1 and d12 apart, the middle line with dashes.
    const auto upc = Build(kUpcA, QStringLiteral("03600029145"), kvBT_Bottom, 1, kvUNS_4_5_1);
    EXPECT_EQ(upc->FrameHeight(), 2751);
    EXPECT_EQ(lineartest::AllText(*upc), QStringLiteral("3600-02914-5") + QStringLiteral("02"));
    const auto upc2 = Build(kUpcA, QStringLiteral("03600029145"), kvBT_Bottom, 1, kvUNS_4_4_2);
    EXPECT_EQ(lineartest::AllText(*upc2), QStringLiteral("3600-0291-45") + QStringLiteral("02"));
    const auto upce = Build(kUpcE, QStringLiteral("01234500006-12"), kvBT_Top);
    EXPECT_EQ(lineartest::AllText(*upce), QStringLiteral("12345612>05"));
    EXPECT_EQ(upce->Texts()[0].fontHeight, 230);
}

TEST_F(EanUpc, UpcTextCells)
{
    // Every character in its own cell of the standard layout (0.01 mm):
    // UPC-A d2-d6 from the end of d1 and d7-d11 from the centre guard, or
    // the grouped line in twelve cells from the start guard's end; UPC-E
    // e1-e6 from the start guard's end; the outer digits in the quiet zones.
    struct Case {
        Kind kind;
        QString code;
        int32_t hr;
        int32_t style;
        std::vector<Cell> cells;
    } cases[] = {
        {kUpcA, "03600029145", kvBT_Bottom, 0,
         join({run("36000", 627, 231, -2318, -2591, both), run("29145", 1947, 231, -2318, -2591, both),
               {{"0", 0, 297, -2316, -2591, centred}, {"2", 3432, 3729, -2316, -2591, centred}}})},
        {kUpcA, "03600029145", kvBT_Top, 0,
         join({run("36000", 627, 231, 0, -275, both), run("29145", 1947, 231, 0, -275, both),
               {{"0", 0, 297, 0, -275, centred}, {"2", 3432, 3729, 0, -275, centred}}})},
        {kUpcA, "03600029145", kvBT_Bottom, kvUNS_4_5_1,
         join({run("3600-02914-5", 396, 245, -2483, -2751, centred),
               {{"0", 0, 297, -2483, -2751, centred}, {"2", 3432, 3729, -2483, -2751, centred}}})},
        {kUpcA, "03600029145-12", kvBT_Top, kvUNS_4_4_2,
         join({run("3600-0291-45", 396, 245, 0, -275, centred), run("12", 3729, 330, -2491, -2751, centred),
               {{">", 4389, 4719, -2491, -2751, platform::kDT_SingleLine}},
               {{"0", 0, 297, 0, -275, centred}, {"2", 3432, 3729, 0, -275, centred}}})},
        {kUpcE, "01234500006-12", kvBT_Bottom, 0,
         join({run("123456", 396, 231, -2318, -2593, centred), run("12", 2211, 330, 0, -260, centred),
               {{">", 2871, 3201, 0, -260, platform::kDT_SingleLine}},
               {{"0", 0, 297, -2316, -2591, centred}, {"5", 1980, 2211, -2316, -2591, centred}}})},
        // A grouping style keeps UPC-E's height and digit cells; only the
        // outer digits take the grouped line's band.
        {kUpcE, "01234500006-12", kvBT_Bottom, kvUNS_4_5_1,
         join({run("123456", 396, 231, -2318, -2593, centred), run("12", 2211, 330, 0, -260, centred),
               {{">", 2871, 3201, 0, -260, platform::kDT_SingleLine}},
               {{"0", 0, 297, -2483, -2591, centred}, {"5", 1980, 2211, -2483, -2591, centred}}})},
        {kUpcE, "01234500006-12", kvBT_Top, kvUNS_4_4_2,
         join({run("123456", 396, 231, 0, -275, centred), run("12", 2211, 330, -2331, -2591, centred),
               {{">", 2871, 3201, -2331, -2591, platform::kDT_SingleLine}},
               {{"0", 0, 297, 0, -275, centred}, {"5", 1980, 2211, 0, -275, centred}}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " hr " + std::to_string(c.hr) + " style " + std::to_string(c.style));
        ExpectCells(*Build(c.kind, c.code, c.hr, 1.0f, c.style), c.cells);
    }
}

TEST_F(EanUpc, EanTextCellsAndCentredLine)
{
    // Standard layout: EAN-13 digit 1 in the left quiet zone, the halves in
    // cells of 7 modules, the add-on digits above (text below) or below
    // (text above) the add-on bars and ">" after them.
    struct Case {
        Kind kind;
        QString code;
        int32_t hr;
        std::vector<Cell> cells;
    } cases[] = {
        {kEan13, "590123412345-12", kvBT_Top,
         join({{{"5", 0, 363, 0, -275, centred}}, run("901234", 462, 231, 0, -275, centred),
               run("123457", 2013, 231, 0, -275, centred), run("12", 3729, 330, -2331, -2591, centred),
               {{">", 4389, 4719, -2331, -2591, platform::kDT_SingleLine}}})},
        {kEan8, "9638507-12345", kvBT_Bottom,
         join({run("9638", 330, 231, -2318, -2593, centred), run("5074", 1419, 231, -2318, -2593, centred),
               run("12345", 2673, 310, 0, -260, centred),
               {{">", 4223, 4533, 0, -260, platform::kDT_SingleLine}}})},
        {kEan8, "9638507", kvBT_Top,
         join({run("9638", 330, 231, 0, -275, centred), run("5074", 1419, 231, 0, -275, centred)})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " hr " + std::to_string(c.hr));
        ExpectCells(*Build(c.kind, c.code, c.hr), c.cells);
    }

    // Widened layout: the code, a space and the add-on in one line between
    // the quiet zones, under the bars or in the text band on top.
    const uint32_t line = platform::kDT_NoClip | both;
    for (const int32_t hr : {kvBT_Bottom, kvBT_Top}) {
        const auto sym = Build(kEan13, QStringLiteral("590123412345-12"), hr, 1.5f);
        ASSERT_EQ(sym->FrameWidth(), 4554); // the line is narrower than the bars
        const int32_t H = sym->FrameHeight(), th = H - 2285;
        ExpectCells(*sym, {{"5901234123457 12", 363, 4554 - 231, hr == kvBT_Bottom ? -2318 : 0,
                            hr == kvBT_Bottom ? -H : -th, line}});
    }
}

TEST_F(EanUpc, WidenedLayoutWidensOnlyForWiderText)
{
    // FontSize 1.5: one centred line; guards as long as data bars.
    const auto two = Build(kEan13, QStringLiteral("590123412345"), kvBT_Bottom, 1.5f);
    ASSERT_EQ(two->Texts().size(), 1u);
    EXPECT_EQ(two->Texts()[0].text, QStringLiteral("5901234123457"));
    EXPECT_EQ(two->Texts()[0].fontHeight, 412); // 412.5 rounds to even
    for (const auto &r : two->Rects())
        EXPECT_EQ(r.bottom, -2285);
    const int32_t th = two->FrameHeight() - 2285;
    EXPECT_GT(th, 400);
    // At size 1.5 the digits are narrower than the bars: no widening.
    EXPECT_EQ(two->FrameWidth(), 3729);

    // At size 5 the text is wider than the bars: every element grows.
    auto b = Make(kEan13, kvBT_Top, 5.0f);
    const auto five = b->BuildSymbol(QStringLiteral("590123412345"));
    const auto ext =
        MeasureBarcodeText(*CreateBarcodeFont(1375, QStringLiteral("Arial")), QStringLiteral("5901234123457"));
    ASSERT_GT(ext.cx, 3135);
    const double s = double(ext.cx) / 3135;
    EXPECT_EQ(five->FrameWidth(), platform::RoundToInt(s * 3729));
    EXPECT_EQ(five->Rects()[0].left, platform::RoundToInt(s * 363));
    EXPECT_EQ(five->Rects()[0].right - five->Rects()[0].left, platform::RoundToInt(s * 33));
    EXPECT_EQ(five->Rects()[0].top, -ext.cy);
    EXPECT_EQ(five->Rects()[0].bottom, -(ext.cy + 2285));
}

TEST_F(EanUpc, RejectedCodesRecord380AndFailEveryTime)
{
    for (Kind kind : {kEan13, kEan8, kUpcA}) {
        for (const char *code : {"", "12a4567890123", "123456", "-12345"}) {
            for (int round = 0; round < 2; ++round) { // the second is a cache hit
                auto b = Make(kind);
                const auto sym = b->EmfMake(QString::fromLatin1(code));
                ASSERT_TRUE(sym) << code;
                EXPECT_TRUE(sym->IsEmpty()) << code;
                EXPECT_EQ(b->LastErr(), 380) << code << " round " << round;
                EXPECT_EQ(b->LastErrDesc(), QStringLiteral("Invalid value.")) << code;
            }
        }
    }
    // A good code after a bad one starts clean.
    auto b = Make(kEan13);
    EXPECT_FALSE(b->EmfMake(QStringLiteral("590123412345"))->IsEmpty());
    EXPECT_EQ(b->LastErr(), 0);
}

TEST_F(EanUpc, UnusableFontSizeIsAnInvalidValue)
{
    for (float size : {1.0e30f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        for (Kind kind : {kEan13, kEan8, kUpcA, kUpcE}) {
            auto b = Make(kind, kvBT_Bottom, size);
            EXPECT_FALSE(b->EmfMake(QStringLiteral("590123412345")));
            EXPECT_EQ(b->LastErr(), 380);
        }
    }
    // An empty face is the platform's default face, not a failure.
    auto b = Make(kEan13);
    b->SetFontName(QString());
    EXPECT_TRUE(b->EmfMake(QStringLiteral("590123412345")));
    EXPECT_EQ(b->LastErr(), 0);
}

TEST_F(EanUpc, CacheKeyHoldsEveryOption)
{
    const QString code = QStringLiteral("01234500006");
    auto first = Make(kUpcA);
    const auto a = first->EmfMake(code);
    EXPECT_EQ(Make(kUpcA)->EmfMake(code), a); // the same symbol again
    EXPECT_EQ(BarcodeSymbolCache::Count(), 1);
    EXPECT_NE(Make(kUpcE)->EmfMake(code), a); // UPC-E flag
    EXPECT_NE(Make(kUpcA, kvBT_Top)->EmfMake(code), a);
    EXPECT_NE(Make(kUpcA, kvBT_Bottom, 1.5f)->EmfMake(code), a);
    EXPECT_NE(Make(kUpcA, kvBT_Bottom, 1.0f, 1)->EmfMake(code), a);
    auto red = Make(kUpcA);
    red->SetForeColor(platform::RGBColor(255, 0, 0));
    const auto r = red->EmfMake(code);
    EXPECT_NE(r, a);
    EXPECT_EQ(r->Rects()[0].color, qRgb(255, 0, 0));
    auto face = Make(kUpcA);
    face->SetFontName(QStringLiteral("DejaVu Sans"));
    EXPECT_NE(face->EmfMake(code), a);
    EXPECT_EQ(BarcodeSymbolCache::Count(), 7);
    // A UPC-E build of a number that does not compress draws the UPC-A
    // symbol under a key of its own.
    const QString upcaOnly = QStringLiteral("03600029145");
    const auto asUpca = Make(kUpcA)->EmfMake(upcaOnly);
    const auto asUpce = Make(kUpcE)->EmfMake(upcaOnly);
    EXPECT_NE(asUpce, asUpca);
    EXPECT_EQ(lineartest::BarModules(*asUpce, 33), lineartest::BarModules(*asUpca, 33));
    EXPECT_EQ(asUpce->FrameWidth(), asUpca->FrameWidth());
    // EAN-13 and EAN-8 of the same text are different symbols.
    EXPECT_NE(Make(kEan13)->EmfMake(QStringLiteral("5901234123457")),
              Make(kEan8)->EmfMake(QStringLiteral("5901234123457")));
}

TEST_F(EanUpc, ForeColorResolvesSystemColoursWhenSet)
{
    auto b = Make(kEan13);
    b->SetForeColor(0x80000008u); // window text
    const platform::OleColor resolved = platform::OleColorToRgb(0x80000008u);
    const auto sym = b->BuildSymbol(QStringLiteral("590123412345"));
    EXPECT_EQ(sym->Rects()[0].color, BarcodeColorToRgb(resolved));
    b->SetForeColor(0x8000FFFFu); // not a colour: black
    EXPECT_EQ(b->BuildSymbol(QStringLiteral("590123412345"))->Rects()[0].color, qRgb(0, 0, 0));
}

TEST_F(EanUpc, NumberStyleOutsideRangeRaises380)
{
    cBarcodeUPCA b;
    b.SetNumberStyle(2);
    try {
        b.SetNumberStyle(3);
        FAIL() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
    EXPECT_EQ(b.NumberStyle(), 2);
    EXPECT_THROW(b.SetNumberStyle(-1), platform::ComError);
}

TEST_F(EanUpc, TablesOfTheStandard)
{
    EXPECT_EQ(EanSetAPattern(0), QStringLiteral("3211"));
    EXPECT_EQ(EanSetBPattern(0), QStringLiteral("1123"));
    EXPECT_EQ(EanSetCPattern(9), QStringLiteral("3112"));
    EXPECT_EQ(EanSetAPattern(10), QString());
    EXPECT_EQ(Ean13FirstDigitParity(1), QStringLiteral("AABABB"));
    EXPECT_EQ(Ean2AddOnParity(12), QStringLiteral("AA"));
    EXPECT_EQ(Ean2AddOnParity(13), QStringLiteral("AB"));
    // 3 x (5 + 4 + 5) + 9 x (2 + 9) = 141: pattern 1.
    EXPECT_EQ(Ean5AddOnParity(QStringLiteral("52495")), QStringLiteral("BABAA"));
    EXPECT_EQ(UpceParity(5), QStringLiteral("BAABBA"));
    for (int d = 0; d <= 9; ++d) {
        int sum = 0;
        for (QChar c : EanSetAPattern(d))
            sum += c.unicode() - u'0';
        EXPECT_EQ(sum, 7);
    }
}

} // namespace KV_UNITY_ID
