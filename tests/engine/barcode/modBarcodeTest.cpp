#include "LinearTestUtil.h"

#include "engine/barcode/LinearBarcode.h"
#include "engine/barcode/modBarcode.h"
#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

TEST(modBarcode, DigitServices)
{
    EXPECT_TRUE(IsAllDigits(QString()));
    EXPECT_TRUE(IsAllDigits(QStringLiteral("0123456789")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral("12 3")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral("\u0661"))); // a digit of another script is not "0".."9"

    struct Take {
        const char *text;
        int n;
        bool exact;
        const char *result;
    } takes[] = {
        {"1234567890128", 12, false, "123456789012"},
        {"12", 2, true, "12"},
        {"123", 2, true, ""},
        {"1a", 2, false, ""},
        {"123", 4, false, ""},
        {"123", 0, false, ""},
        {"", 0, true, ""},
    };
    for (const auto &t : takes)
        EXPECT_EQ(TakeLeadingDigits(QString::fromLatin1(t.text), t.n, t.exact), QString::fromLatin1(t.result))
            << t.text;

    struct Check {
        const char *digits;
        const char *check;
    } checks[] = {
        {"03600029145", "2"},  {"400638133393", "1"}, {"7", "9"}, {"12", "3"}, {"012", "3"}, {"", "0"},
        {"590123412345", "7"}, {"9638507", "4"},
    };
    for (const auto &c : checks)
        EXPECT_EQ(Mod10CheckDigit(QString::fromLatin1(c.digits)), QString::fromLatin1(c.check)) << c.digits;
    EXPECT_EQ(AppendMod10CheckDigit(QStringLiteral("590123412345")), QStringLiteral("5901234123457"));
    try {
        Mod10CheckDigit(QStringLiteral("12x"));
        FAIL() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 13);
    }
}

TEST(modBarcode, FontsAndMeasuring)
{
    // "Arial" is drawn with its metric twin; the ratio is kept per face.
    const float ratio = GetFontWidthRatio(QStringLiteral("Arial"));
    EXPECT_GT(ratio, 0.3f);
    EXPECT_LT(ratio, 0.8f);
    EXPECT_EQ(GetFontWidthRatio(QStringLiteral("ARIAL")), ratio);
    EXPECT_EQ(GetFontWidthRatio(QString()), 0.0f);

    const auto font = CreateBarcodeFont(275, QStringLiteral("Arial"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->height, 275);
    EXPECT_EQ(font->width, platform::RoundToInt(double(ratio) * 275));
    EXPECT_FALSE(CreateBarcodeFont(-1, QStringLiteral("Arial")));
    EXPECT_EQ(QFontInfo(ToQFont(*font)).family(), QStringLiteral("Liberation Sans"));

    const auto one = MeasureBarcodeText(*font, QStringLiteral("0"));
    const auto ten = MeasureBarcodeText(*font, QStringLiteral("0000000000"));
    EXPECT_GT(one.cx, 100);
    EXPECT_NEAR(ten.cx, 10 * one.cx, 10);
    EXPECT_GE(one.cy, 275);
    EXPECT_EQ(MeasureBarcodeText(*font, QString()).cx, 0);
    // Twice the height, twice the size.
    const auto big = MeasureBarcodeText(*CreateBarcodeFont(550, QStringLiteral("Arial")), QStringLiteral("0000000000"));
    EXPECT_NEAR(big.cx, 2 * ten.cx, 4);
    // A character the ANSI code page lacks is measured as "?", as it is drawn.
    EXPECT_EQ(MeasureBarcodeText(*font, QStringLiteral("\u4e2d")).cx,
              MeasureBarcodeText(*font, QStringLiteral("?")).cx);
}

// The text line's stretch comes from the face measured once for its ratio
// and taken to each height: it must be the stretch of the face matched
// again at that height, or the drawn symbols change.
TEST(modBarcode, TextStretchIsThatOfTheFaceMatchedAtItsHeight)
{
    for (const char *face : {"Arial", "Courier New", "Times New Roman"}) {
        const QString name = QString::fromLatin1(face);
        ASSERT_GT(GetFontWidthRatio(name), 0.0f) << face;
        for (const int32_t height : {1, 9, 120, 275, 1199, 1200, 4321}) {
            for (const int32_t width : {1, 90, 150, 3000}) {
                QFont plain(name);
                plain.setPixelSize(height);
                plain.setHintingPreference(QFont::PreferNoHinting);
                const double natural = QFontMetricsF(plain).averageCharWidth();
                ASSERT_GT(natural, 0) << face << height;
                const int stretch = std::clamp(RoundUnits(100.0 * width / natural), 1, 4000);
                EXPECT_EQ(ToQFont({name, height, width}).stretch(), stretch) << face << " " << height << " " << width;
            }
        }
    }
}

TEST(modBarcode, RecorderAndPlayback)
{
    auto emf = CreateBarcodeEmfDC(412.5, 413.5, QStringLiteral("123"));
    ASSERT_TRUE(emf);
    EXPECT_EQ(emf->Width(), 412);
    EXPECT_EQ(emf->Height(), 414);
    EXPECT_FALSE(CreateBarcodeEmfDC(-1, 10, QString()));
    EXPECT_FALSE(CreateBarcodeEmfDC(std::numeric_limits<double>::infinity(), 10, QString()));
    EXPECT_FALSE(CreateBarcodeEmfDC(10, 2e7, QString()));

    emf->FillRect(0, 0, 100, -200, qRgb(0, 0, 0));
    DrawBarcodeText(*emf, *CreateBarcodeFont(100, QStringLiteral("Arial")), qRgb(1, 2, 3), 0, -200, 412, -414,
                    QStringLiteral("x\u4e2d"), platform::kDT_Center);
    DrawBarcodeText(*emf, *CreateBarcodeFont(100, QStringLiteral("Arial")), 0, 0, 0, 1, 1, QString(), 0);
    const auto inner = emf->Close();
    EXPECT_EQ(inner->Description(),
              QStringLiteral("kvLabelPrinter5") + QChar(0) + QStringLiteral("123") + QChar(0) + QChar(0));
    ASSERT_EQ(inner->Texts().size(), 1u);
    EXPECT_EQ(inner->Texts()[0].text, QStringLiteral("x?"));

    // Played into a rectangle twice as wide and half as high, shifted by 50.
    platform::SymbolRecorder outer(924, 207, QStringLiteral("kvLabelPrinter5"), QString());
    PlaySymbol(outer, *inner, 50, 0, 874, -207);
    const auto out = outer.Close();
    ASSERT_EQ(out->Rects().size(), 1u);
    EXPECT_EQ(out->Rects()[0].left, 50);
    EXPECT_EQ(out->Rects()[0].right, 250);
    EXPECT_EQ(out->Rects()[0].bottom, -100);
    EXPECT_EQ(out->Texts()[0].fontHeight, 50);
    EXPECT_EQ(out->Texts()[0].top, -100);
}

TEST(modBarcode, ElementSteps)
{
    platform::SymbolRecorder rec(2000, 3000, QStringLiteral("kvLabelPrinter5"), QString());
    LinearDrawState st;
    st.emf = &rec;
    st.symbolHeight = 2999.5;
    st.textHeight = 400;
    st.moduleScale = 1.5;
    struct Case {
        int32_t hr;
        int32_t top, bottom;
    } cases[] = {{0, 0, -3000}, {1, 0, -2285}, {2, -400, -3000}};
    int32_t x = 0;
    for (const auto &c : cases) {
        st.humanReadable = c.hr;
        const int32_t from = x;
        DrawBarOrSpace(st, x, 2.5, true); // R(1.5 x R(82.5)) = R(123) = 123
        EXPECT_EQ(x - from, 123);
        DrawBarOrSpace(st, x, 1, false); // R(49.5) = 50
        EXPECT_EQ(x - from, 173);
    }
    DrawPostnetBar(st, x, true);
    DrawPostnetBar(st, x, false);
    const auto sym = rec.Close();
    ASSERT_EQ(sym->Rects().size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sym->Rects()[i].top, cases[i].top);
        EXPECT_EQ(sym->Rects()[i].bottom, cases[i].bottom);
    }
    EXPECT_EQ(sym->Rects()[3].right - sym->Rects()[3].left, 51);
    EXPECT_EQ(sym->Rects()[3].top, 0);
    EXPECT_EQ(sym->Rects()[4].top, -127);
    EXPECT_EQ(sym->Rects()[4].bottom, -317);
    EXPECT_EQ(sym->Rects()[4].left, 519 + 102);
    EXPECT_EQ(x, 519 + 204);
}

namespace {
// The smallest linear symbology: proves the common road of EmfMake.
class ProbeBarcode : public LinearBarcode {
public:
    int builds = 0;
    platform::SymbolPtr BuildSymbol(const QString &code) override
    {
        ++builds;
        if (code == QStringLiteral("none"))
            return nullptr;
        auto emf = CreateBarcodeEmfDC(100, 100, code);
        if (code == QStringLiteral("bad"))
            RejectCode();
        else
            emf->FillRect(0, 0, 33, -100, BarColor());
        return emf->Close();
    }

protected:
    int32_t CacheNumber() const override { return 99; }
};
} // namespace

TEST(modBarcode, EmfMakeCachesSymbolsWithTheirErrors)
{
    BarcodeSymbolCache::Clear();
    ProbeBarcode a;
    const auto good = a.EmfMake(QStringLiteral("good"));
    EXPECT_EQ(a.EmfMake(QStringLiteral("good")), good);
    EXPECT_EQ(a.builds, 1);

    ProbeBarcode b;
    const auto bad = b.EmfMake(QStringLiteral("bad"));
    ASSERT_TRUE(bad);
    EXPECT_EQ(b.LastErr(), 380);
    ProbeBarcode c; // a fresh object, as every build has: the hit brings the error back
    EXPECT_EQ(c.EmfMake(QStringLiteral("bad")), bad);
    EXPECT_EQ(c.builds, 0);
    EXPECT_EQ(c.LastErr(), 380);
    EXPECT_EQ(c.LastErrDesc(), QStringLiteral("Invalid value."));

    ProbeBarcode d;
    EXPECT_FALSE(d.EmfMake(QStringLiteral("none")));
    EXPECT_FALSE(d.EmfMake(QStringLiteral("none")));
    EXPECT_EQ(d.builds, 2); // nothing stored for no symbol
    EXPECT_EQ(d.LastErr(), 0);

    // The default options of a linear symbology.
    EXPECT_EQ(d.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(d.FontSize(), 0.0f);
    EXPECT_EQ(d.HumanReadable(), 0);
    EXPECT_EQ(d.ForeColor(), 0u);
}

} // namespace KV_UNITY_ID
