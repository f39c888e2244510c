// Plain lines of text (glyphs at their advances, set without the text
// layout) against the layout they stand in for: label texts and the
// readable lines of symbols give the same pixels on a picture and the same
// page in a PDF whichever road they take, and the texts the plain road must
// leave to the layout (a glyph from a fallback font, lines, wrapping,
// scripts it does not set) are left to it.
#include "PrintTestSupport.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/IBarcode.h"
#include "engine/barcode/SymbologyByCodeType.h"
#include "engine/model/ColorPlus.h"
#include "engine/print/PdfWriter.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/TextRenderer.h"
#include "platform/PlainTextLine.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

constexpr int kDpi = 300;
constexpr double kCellW = 50, kCellH = 20; // mm; two cells a row
const QPageLayout kPage(QPageSize(QSizeF(100, 200), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());

enum Style { kBold = 1, kItalic = 2, kUnderline = 4, kStrike = 8 };

struct TextCase {
    const char *name;
    const char *family;
    double points;
    int style;
    QString text;
    int32_t alignment;
    float rotation;
    bool wrap;
    double width; // of the box, mm (16 mm high)
    bool plain;   // set as plain lines
};

// A Latin letter below U+0250 that Nimbus Sans does not have: the layout
// takes it from another font.
QChar LetterTheFontLacks()
{
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setPixelSize(40);
    const QRawFont raw = QRawFont::fromFont(font);
    for (char16_t u = 0x0180; u < 0x0250; ++u)
        if (raw.glyphIndexesForString(QString(QChar(u))).value(0) == 0)
            return QChar(u);
    return QChar();
}

std::vector<TextCase> Cases()
{
    const QString address = QStringLiteral("Jonas Petrov\n74 Oak Avenue\n1011 Amsterdam");
    const QString lacking = QStringLiteral("Ma\u00f1ana ") + LetterTheFontLacks() + QStringLiteral(" K\u00f6ln");
    const int tl = 1 | 8, cm = 2 | 16, rb = 4 | 32;
    return {
        {"address", "Liberation Sans", 9, 0, address, tl, 0, true, 46, true},
        {"centred bold serif", "DejaVu Serif", 10, kBold, address, cm, 0, true, 46, true},
        {"right italic mono", "DejaVu Sans Mono", 7, kItalic,
         QStringLiteral("SKU-79500382 \u00c6r\u00f8 \u0141\u00f3d\u017a \u00df"), rb, 0, false, 46, true},
        {"bold italic, CR LF", "Liberation Serif", 12, kBold | kItalic, QStringLiteral("Gr\u00f6\u00dfe\r\n& Ma\u00df: 12,50"),
         cm, 0, false, 46, true},
        {"large", "Liberation Sans", 28, 0, QStringLiteral("Big W"), tl, 0, false, 46, true},
        {"small", "DejaVu Sans", 4.5, 0, QStringLiteral("(tiny) 0123456789 \u00bd"), rb, 0, true, 46, true},
        {"turned 90", "Liberation Sans", 10, 0, QStringLiteral("Turned 90"), cm, 90, false, 46, true},
        {"turned 30", "DejaVu Sans", 9, kBold, QStringLiteral("Turned thirty\nsecond line"), tl, 30, true, 46, true},
        {"too wide, clipped", "Liberation Sans", 11, 0, QStringLiteral("A line far too long for its box"), tl, 0,
         false, 20, true},
        {"underline", "Liberation Sans", 10, kUnderline, QStringLiteral("Underlined"), tl, 0, false, 46, false},
        {"strikeout", "DejaVu Sans", 10, kStrike, QStringLiteral("Struck out"), cm, 0, false, 46, false},
        {"fallback glyph", "Nimbus Sans", 10, 0, lacking, tl, 0, false, 46, false},
        {"euro sign", "Liberation Sans", 10, 0, QStringLiteral("Price 12,50 \u20ac"), tl, 0, false, 46, false},
        {"greek", "DejaVu Sans", 10, 0, QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1"), tl, 0, false, 46, false},
        {"wraps", "Liberation Sans", 11, 0, QStringLiteral("A line far too long for its box"), tl, 0, true, 20, false},
        {"trailing space", "Liberation Sans", 10, 0, QStringLiteral("Name "), rb, 0, false, 46, false},
        {"empty paragraph", "Liberation Sans", 10, 0, QStringLiteral("a\n\nb"), tl, 0, false, 46, false},
        {"tab", "Liberation Sans", 10, 0, QStringLiteral("a\tb"), tl, 0, false, 46, false},
    };
}

QFont FontOf(const TextCase &c)
{
    QFont f(QString::fromLatin1(c.family));
    f.setPointSizeF(c.points);
    f.setBold(c.style & kBold);
    f.setItalic(c.style & kItalic);
    f.setUnderline(c.style & kUnderline);
    f.setStrikeOut(c.style & kStrike);
    return f;
}

// One case in its cell of the page, through the text element's drawing.
void DrawCase(QPainter &p, const RenderSurface &s, const TextCase &c, int index)
{
    static const std::shared_ptr<ColorPlus> ink = [] {
        auto color = ColorPlus::Create();
        color->SetSolid(0x402010);
        return color;
    }();
    const QRectF box((index % 2) * kCellW + 2, (index / 2) * kCellH + 2, c.width, 16);
    p.save();
    if (c.rotation != 0) {
        p.translate(box.center());
        p.rotate(c.rotation);
        p.translate(-box.center());
    }
    DrawTextString(s, FontOf(c), c.text, ink.get(), c.alignment, 0, box, 1.0f, c.wrap);
    p.restore();
}

// The symbols' readable lines: Code 39 and Code 128 with the text below
// and above the bars, at two sizes.
void DrawSymbols(QPainter &p, double top)
{
    const double px = kDpi / 25.4;
    int i = 0;
    for (const auto type : {kvCode39, kvCode128}) {
        for (const int readable : {1, 2}) {
            auto symbology = SymbologyByCodeType(type);
            ASSERT_TRUE(symbology);
            symbology->SetHumanReadable(readable);
            symbology->SetFontName(QStringLiteral("Liberation Sans"));
            symbology->SetFontSize(readable == 1 ? 9 : 12);
            const auto symbol = symbology->EmfMake(QStringLiteral("SKU-4711"));
            ASSERT_TRUE(symbol);
            ASSERT_FALSE(symbol->Texts().empty()) << type << " " << readable;
            ASSERT_GT(symbol->Texts().front().fontHeight, 0);
            const double w = i % 2 ? 45 : 30;
            symbol->Replay(p, QRectF(((i % 2) * kCellW + 2) * px, (top + (i / 2) * kCellH + 2) * px, w * px, 15 * px));
            ++i;
        }
    }
}

void DrawAll(QPainter &p, const std::vector<TextCase> &cases)
{
    p.save();
    const RenderSurface s = RenderSurface::Millimetres(p, kDpi, kDpi);
    for (size_t i = 0; i < cases.size(); ++i)
        DrawCase(p, s, cases[i], static_cast<int>(i));
    p.restore();
    DrawSymbols(p, std::ceil(cases.size() / 2.0) * kCellH);
}

QString Pdf(const std::vector<TextCase> &cases, bool plain, const QString &file)
{
    platform::SetPlainLinesEnabled(plain);
    {
        PdfWriter writer(file);
        writer.SetPageLayout(kPage);
        writer.SetResolution(kDpi);
        QPainter p;
        EXPECT_TRUE(p.begin(&writer));
        DrawAll(p, cases);
        EXPECT_TRUE(p.end());
    }
    platform::SetPlainLinesEnabled(true);
    return file;
}

// The file uncompressed (qpdf --qdf), without its date and identifier.
QString Expanded(const QString &pdf)
{
    const QString out = pdf + QStringLiteral(".qdf");
    const auto r = testsupport::RunTool(
        QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QStringList kept;
    for (const QString &line : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n')))
        if (!line.contains(QLatin1String("/CreationDate")) && !line.contains(QLatin1String("/ModDate")) &&
            !line.contains(QLatin1String("/ID [")) && !line.startsWith(QLatin1String("  <")))
            kept.append(line);
    return kept.join(QLatin1Char('\n'));
}

// A paint engine that notes, for every text item it is handed, whether it
// came as a plain line.
class ItemLog : public QPaintDevice {
public:
    int plain = 0, laidOut = 0;
    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1000;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(ItemLog &log) : log_(log) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            if (item.text().isEmpty() && platform::PlainLineBeingDrawn())
                ++log_.plain;
            else
                ++log_.laidOut;
        }
        Type type() const override { return User; }

    private:
        ItemLog &log_;
    };
    mutable Engine engine_{*this};
};

} // namespace

TEST(PlainTextLine, LabelTextsAndReadableLinesLookTheSameOnEitherRoad)
{
    const std::vector<TextCase> cases = Cases();
    ASSERT_FALSE(LetterTheFontLacks().isNull());

    // Each case takes the road it should: drawn into the log, a plain
    // case's lines come as plain lines only, any other case's through the
    // layout only.
    for (size_t i = 0; i < cases.size(); ++i) {
        ItemLog log;
        QPainter p(&log);
        const RenderSurface s = RenderSurface::Millimetres(p, kDpi, kDpi);
        DrawCase(p, s, cases[i], 0);
        p.end();
        if (cases[i].plain) {
            EXPECT_GT(log.plain, 0) << cases[i].name;
            EXPECT_EQ(log.laidOut, 0) << cases[i].name;
        } else {
            EXPECT_EQ(log.plain, 0) << cases[i].name;
            EXPECT_GT(log.laidOut, 0) << cases[i].name;
        }
    }
    {
        ItemLog log;
        QPainter p(&log);
        DrawSymbols(p, 0);
        p.end();
        EXPECT_EQ(log.plain, 4);
        EXPECT_EQ(log.laidOut, 0);
    }

    // The same PDF but for its date and identifier, and so the same pages.
    QTemporaryDir dir;
    const QString plainPdf = Pdf(cases, true, dir.filePath(QStringLiteral("plain.pdf")));
    const QString laidOutPdf = Pdf(cases, false, dir.filePath(QStringLiteral("laid-out.pdf")));
    printtest::ExpectQpdfClean(plainPdf);
    const QString plainText = Expanded(plainPdf);
    ASSERT_FALSE(plainText.isEmpty());
    EXPECT_EQ(plainText, Expanded(laidOutPdf));
    QDir(dir.path()).mkpath(QStringLiteral("plain"));
    QDir(dir.path()).mkpath(QStringLiteral("laid-out"));
    const QImage plainPage = printtest::RenderPdfPage(plainPdf, 1, 150, dir.filePath(QStringLiteral("plain")));
    const QImage laidOutPage = printtest::RenderPdfPage(laidOutPdf, 1, 150, dir.filePath(QStringLiteral("laid-out")));
    ASSERT_FALSE(plainPage.isNull());
    EXPECT_TRUE(plainPage == laidOutPage);
    // The texts are text in the file.
    const auto text = testsupport::RunTool(QStringLiteral("pdftotext"), {plainPdf, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("74 Oak Avenue"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("\u0141\u00f3d\u017a"))) << text.out.toStdString();
}

} // namespace KV_UNITY_ID
