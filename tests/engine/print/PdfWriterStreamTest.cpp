// How the PDF writer puts its bytes out: the numbers of its content streams,
// and pages written in the background while the next one is drawn (the same
// file as one written in place, streamed to the disk, failures reported).
#include "PrintTestSupport.h"

#include "engine/print/PdfWriter.h"
#include "engine/print/PdfWriterNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

std::string Formatted(double v, int decimals)
{
    char buf[pdfnumbers::kMaxNumberLength];
    return std::string(buf, pdfnumbers::FormatNumber(buf, v, decimals));
}

// The plain way to the same digits: round the scaled value half away from
// zero, put the point in, drop trailing zeros.
std::string Reference(double v, int decimals)
{
    if (!std::isfinite(v))
        v = 0;
    decimals = std::clamp(decimals, 0, 9);
    const double scaled = std::clamp(v * std::pow(10.0, decimals), -9.0e17, 9.0e17);
    const long long n = std::llround(scaled);
    if (n == 0)
        return "0";
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() <= static_cast<size_t>(decimals))
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    std::string s = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    if (decimals > 0)
        s += '.' + digits.substr(digits.size() - static_cast<size_t>(decimals));
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return n < 0 ? '-' + s : s;
}

} // namespace

TEST(PdfWriterNumbers, FixedPointRoundedHalfAwayFromZeroWithoutTrailingZeros)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int decimals;
        const char *text;
    } cases[] = {
        {0.0, 2, "0"},
        {-0.0, 2, "0"},
        {-0.004, 2, "0"},
        {1, 2, "1"},
        {1.5, 2, "1.5"},
        {-1.25, 2, "-1.25"},
        {0.05, 2, "0.05"},
        {0.005, 2, "0.01"},
        {-0.005, 2, "-0.01"},
        {1234.567, 2, "1234.57"},
        {9.999, 2, "10"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {100, 0, "100"},
        {1.0 / 3, 4, "0.3333"},
        {0.0001, 6, "0.0001"},
        {0.000123456789, 9, "0.000123457"},
        {-0.0000000004, 9, "0"},
        {0.3333, -1, "0"},   // fewer than none: none
        {0.125, 12, "0.125"}, // more than nine: nine
        {1e300, 2, "9000000000000000"},
        {-1e300, 2, "-9000000000000000"},
        {std::nan(""), 2, "0"},
        {inf, 2, "0"},
        {-inf, 4, "0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Formatted(c.v, c.decimals), c.text) << c.v << " with " << c.decimals;
        std::string s = "x ";
        pdfnumbers::AppendNumber(s, c.v, c.decimals);
        EXPECT_EQ(s, std::string("x ") + c.text);
    }
}

TEST(PdfWriterNumbers, AgreeWithThePlainFormattingAcrossMagnitudes)
{
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> places(0, 9);
    std::uniform_int_distribution<int> exponent(-12, 20);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<long long> hundredths(-1000000000LL, 1000000000LL);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        double v;
        switch (i % 4) {
        case 0: v = mantissa(random) * std::pow(10.0, exponent(random)); break;
        case 1: v = hundredths(random) / 100.0; break;           // whole hundredths, as device pixels come
        case 2: v = (hundredths(random) * 2 + 1) / 200.0; break; // just at a half
        default: v = std::ldexp(mantissa(random), 40 + i % 24); break; // where doubles get coarse
        }
        const int decimals = i % 4 == 1 || i % 4 == 2 ? 2 : places(random);
        const std::string want = Reference(v, decimals);
        const std::string got = Formatted(v, decimals);
        ASSERT_EQ(got, want) << "value " << v << " with " << decimals << " places";
        ++checked;
    }
    EXPECT_EQ(checked, 200000);
}

namespace {

QImage Noise(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

QImage HalfTransparent()
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(QColor(0, 120, 0, 128));
    return image;
}

// A document that writes every kind of object between and inside pages:
// bars, text whose glyphs first appear on later pages, translucent fills,
// a picture with an alpha channel shared by the pages, one of its own.
void DrawPage(QPainter &p, int page)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int bar = 0; bar < 60; ++bar)
        p.drawRect(QRectF(100 + bar * 7.25 + page * 0.01, 300, 1 + bar % 3 * 1.5, 150));
    p.setBrush(QColor(200, 0, 0, 40 + page * 20));
    p.drawRect(QRectF(50, 50, 300, 100));
    p.setPen(Qt::black);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(40);
    p.setFont(font);
    p.drawText(QPointF(100, 600), QStringLiteral("Seite %1: %2").arg(page).arg(QString(QChar('A' + page * 3))));
    p.drawImage(QRectF(600, 100, 200, 100), HalfTransparent());
    if (page % 2 == 0)
        p.drawImage(QRectF(600, 300, 100, 100), Noise(16, 16, static_cast<quint32>(page)));
}

QByteArray Written(const QString &file, bool background, int pages)
{
    PdfWriter writer(file);
    writer.SetBackgroundWriting(background);
    writer.SetResolution(300);
    writer.SetTitle(QStringLiteral("streams"));
    QPainter p;
    if (!p.begin(&writer))
        return {};
    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && !writer.NewPage())
            return {};
        DrawPage(p, page);
    }
    if (!p.end())
        return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The creation time and the file ID differ from run to run (same length).
    QByteArray bytes = f.readAll();
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:\\d{14}Z\\)|/ID \\[<[0-9a-f]+> <[0-9a-f]+>\\]"));
    QString latin = QString::fromLatin1(bytes);
    latin.replace(stamp, QStringLiteral("#"));
    return latin.toLatin1();
}

int PageObjects(const QByteArray &bytes)
{
    return static_cast<int>(bytes.count("/Type /Page /Parent"));
}

QString PartialFile(const QString &target)
{
    const QFileInfo info(target);
    const QStringList partial =
        info.dir().entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    return partial.size() == 1 ? info.dir().filePath(partial.first()) : QString();
}

} // namespace

TEST(PdfWriterBackground, WritesTheSameFileAsWritingInPlace)
{
    QTemporaryDir dir;
    const QByteArray inPlace = Written(dir.filePath(QStringLiteral("in-place.pdf")), false, 7);
    const QByteArray background = Written(dir.filePath(QStringLiteral("background.pdf")), true, 7);
    ASSERT_FALSE(inPlace.isEmpty());
    ASSERT_EQ(PageObjects(inPlace), 7);
    EXPECT_TRUE(inPlace == background) << "sizes " << inPlace.size() << " and " << background.size();
    printtest::ExpectQpdfClean(dir.filePath(QStringLiteral("background.pdf")));
}

TEST(PdfWriterBackground, FinishedPagesReachTheDiskWhileTheDocumentIsDrawn)
{
    // In place every finished page is in the file when the next begins;
    // in the background all but the last two are.
    for (const bool background : {false, true}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("stream.pdf"));
        PdfWriter writer(file);
        writer.SetBackgroundWriting(background);
        writer.SetResolution(300);
        QPainter p;
        ASSERT_TRUE(p.begin(&writer));
        const QString partial = PartialFile(file);
        ASSERT_FALSE(partial.isEmpty());
        EXPECT_GT(QFileInfo(partial).size(), 0) << "the header is written when the document begins";
        for (int page = 1; page <= 8; ++page) {
            if (page > 1) {
                ASSERT_TRUE(writer.NewPage());
                QFile f(partial);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                const int finished = page - 1;
                EXPECT_GE(PageObjects(f.readAll()), background ? finished - 2 : finished)
                    << "page " << page << (background ? " (background)" : " (in place)");
            }
            DrawPage(p, page);
        }
        ASSERT_TRUE(p.end());
        EXPECT_TRUE(QFileInfo::exists(file));
    }
}

TEST(PdfWriterBackground, AWriteFailingBehindTheDrawingStopsTheDocument)
{
    // Pages of about 100 kB that do not compress; the file may grow to
    // 600 kB: six pages fit, the seventh fails. The writer thread finds the
    // failure, and it comes back through NewPage once the two pages on
    // their way are behind it (page 10 does not begin), then through end().
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("full.pdf"));
    int pagesAccepted = 0;
    bool ended = true;
    {
        const printtest::FileSizeLimit limit(600 * 1024);
        PdfWriter writer(file);
        writer.SetResolution(300);
        QPainter p;
        ASSERT_TRUE(p.begin(&writer));
        for (int page = 1; page <= 40; ++page) {
            if (page > 1 && !writer.NewPage())
                break;
            pagesAccepted = page;
            p.drawImage(QRectF(100, 100, 1000, 1000), Noise(180, 180, static_cast<quint32>(page)));
        }
        EXPECT_TRUE(writer.WriteFailed());
        ended = p.end();
    }
    EXPECT_FALSE(ended);
    EXPECT_GE(pagesAccepted, 7);
    EXPECT_LE(pagesAccepted, 9);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(PartialFile(file).isEmpty()) << "no temporary file is left behind";
}

} // namespace KV_UNITY_ID
