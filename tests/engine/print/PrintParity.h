// Print parity: texts of every class of characters, and the check that a
// printed or exported page shows in each of its cells what the preview
// showed there and gives its text back.
//
// Pictures are compared by their ink (255 less the grey of each pixel) in
// blocks of 0.8 mm: a preview's and a PDF renderer's anti-aliasing and a
// pixel of rounding in where the page starts move ink within a block or
// to its neighbour, a text drawn at another size or left out moves most of
// it.
#pragma once

#include "PrintTestSupport.h"

#include "engine/control/LabelPrinter.h"
#include "engine/preview/cPreview.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace printparity {

struct CharacterClass {
    const char *name;
    QString text;
    bool barcode; // a Code 128 symbol holds it
    // A character of it that the label font (Liberation Sans) lacks: the
    // layout takes it from a fallback font, which must be on the machine.
    QString fallback;
    // pdftotext gives its letters back in order (it turns the letters of a
    // right-to-left ligature around: lam alef comes back as alef lam).
    bool inOrder = true;
};

inline std::vector<CharacterClass> Classes()
{
    return {
        {"ASCII", QStringLiteral("Shelf 42 (AB)"), true, {}},
        {"Latin-1", QStringLiteral("Gr\u00f6\u00dfe \u00c7a \u00b1\u00bd"), false, {}},
        {"typographic", QStringLiteral("Prix : 1,99 \u20ac \u2018\u2019\u201c\u201d\u2013\u2014\u2026"), false, {}},
        {"signs", QStringLiteral("\u2122 \u2030 \u2192 \u1e9e"), false, {}},
        {"Latin Extended", QStringLiteral("\u0141\u00f3d\u017a \u0162 \u0150\u0155"), false, {}},
        {"Greek", QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1 \u03bb\u03cc\u03b3\u03bf\u03c2"), false, {}},
        {"Cyrillic", QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430 \u0451\u0436"), false, {}},
        {"combining marks", QStringLiteral("Cafe\u0301 a\u0308n\u0303o"), false, {}},
        {"Hebrew", QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"), false, {}},
        {"Arabic",
         QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0644\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"),
         false, QStringLiteral("\u0645"), false},
        {"CJK", QStringLiteral("\u4e2d\u6587\u6807\u7b7e"), false, QStringLiteral("\u4e2d")},
        {"symbols and emoji", QStringLiteral("\u2713 \u2605 \U0001F600"), false, QStringLiteral("\U0001F600")},
    };
}

// Every class's characters are on the machine: those the label font lacks
// are in a fallback font (scripts/install-deps installs them).
inline bool ExpectFontsForEveryClass()
{
    bool ok = true;
    QFont label(QStringLiteral("Liberation Sans"));
    label.setPixelSize(40);
    for (const CharacterClass &c : Classes()) {
        if (c.fallback.isEmpty())
            continue;
        EXPECT_EQ(QRawFont::fromFont(label).supportsCharacter(c.fallback.toUcs4().value(0)), false) << c.name;
        QFont font = label;
        bool found = false;
        for (const QString &family : QFontDatabase::families())
            if (QFontDatabase::writingSystems(family).size() > 0) {
                font.setFamily(family);
                if (QRawFont::fromFont(font).supportsCharacter(c.fallback.toUcs4().value(0))) {
                    found = true;
                    break;
                }
            }
        EXPECT_TRUE(found) << "no font on the machine has the " << c.name << " class's characters";
        ok = ok && found;
    }
    return ok;
}

// One label of a sheet (or a page box) and what it shows.
struct Cell {
    int32_t page = 1;
    QRectF rectMm;
    std::string what;
    QString text;
    bool readBack = true; // the text comes back from the PDF
    bool inOrder = true;  // and in its order (see GivesBack)
    bool lines = false;   // underlined and struck out: lines across the whole text
};

// The lines across a cell's text (underline, strike-out): bands of rows of
// the picture at dpi in which one dark run goes across nearly all of the
// text's width.
inline int LinesAcross(const QImage &page, double dpi, const QRectF &mm)
{
    const QRect px = QRectF(mm.x() * dpi / 25.4, mm.y() * dpi / 25.4, mm.width() * dpi / 25.4,
                            mm.height() * dpi / 25.4)
                         .toAlignedRect()
                         .intersected(page.rect());
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
    int left = px.right() + 1;
    int right = px.left() - 1;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (dark(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (right <= left)
        return 0;
    int bands = 0;
    bool inBand = false;
    for (int y = px.top(); y <= px.bottom(); ++y) {
        int longest = 0;
        int run = 0;
        for (int x = left; x <= right; ++x) {
            run = dark(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const bool across = longest >= 0.9 * (right - left + 1);
        if (across && !inBand)
            ++bands;
        inBand = across;
    }
    return bands;
}

struct Ink {
    double total = 0;
    double apart = 0; // the ink not in the same block of the other picture
};

// The ink of a cell in blocks of 0.8 mm, in a picture of the page at dpi.
inline std::vector<double> Blocks(const QImage &page, double dpi, const QRectF &mm, int &columns)
{
    constexpr double kBlockMm = 0.8;
    columns = int(mm.width() / kBlockMm);
    const int rows = int(mm.height() / kBlockMm);
    std::vector<double> blocks(size_t(columns * rows), 0.0);
    const double px = dpi / 25.4;
    const int x0 = std::max(0, int(std::floor(mm.left() * px))), x1 = std::min(page.width(), int(mm.right() * px));
    const int y0 = std::max(0, int(std::floor(mm.top() * px))), y1 = std::min(page.height(), int(mm.bottom() * px));
    // Ink per square millimetre, so that pictures of other resolutions compare.
    const double area = 1 / (px * px);
    for (int y = y0; y < y1; ++y) {
        const int row = int(((y + 0.5) / px - mm.top()) / kBlockMm);
        if (row < 0 || row >= rows)
            continue;
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = x0; x < x1; ++x) {
            const int column = int(((x + 0.5) / px - mm.left()) / kBlockMm);
            if (column < 0 || column >= columns)
                continue;
            blocks[size_t(row * columns + column)] += (255 - qGray(line[x])) / 255.0 * area;
        }
    }
    return blocks;
}

// The cell's ink in `picture` against `reference`: how much there is and
// how much of it is away from where the reference has it (block by block,
// a neighbouring block's ink counting as in place).
inline Ink Compare(const QImage &reference, double referenceDpi, const QImage &picture, double dpi, const QRectF &mm,
                   double &referenceTotal)
{
    int columns = 0;
    const std::vector<double> a = Blocks(reference, referenceDpi, mm, columns);
    const std::vector<double> b = Blocks(picture, dpi, mm, columns);
    const int rows = columns > 0 ? int(a.size()) / columns : 0;
    Ink ink;
    referenceTotal = 0;
    for (const double v : a)
        referenceTotal += v;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double v = b[size_t(r * columns + c)];
            ink.total += v;
            // The reference's ink about this block.
            double near = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if (r + dr >= 0 && r + dr < rows && c + dc >= 0 && c + dc < columns)
                        near = std::max(near, a[size_t((r + dr) * columns + c + dc)]);
            ink.apart += std::max(0.0, v - near);
        }
    return ink;
}

// The characters of a text as pdftotext gives them back: without spaces,
// composed, and in either direction (a right-to-left text may come in the
// order it is seen).
inline QString Letters(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_C))
        if (!c.isSpace() && c.category() != QChar::Other_Format)
            out.append(c);
    return out;
}

// `inOrder` false: a text turned by a free angle, whose letters pdftotext
// gives back in pieces of its own, in an order of its own.
inline bool GivesBack(const QString &found, const QString &text, bool inOrder = true)
{
    const QString got = Letters(found);
    const QString want = Letters(text);
    if (!inOrder) {
        std::u32string a = got.toStdU32String(), b = want.toStdU32String();
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    }
    if (got.contains(want))
        return true;
    const QList<uint> points = want.toUcs4();
    std::u32string reversed(points.rbegin(), points.rend());
    return got.contains(QString::fromStdU32String(reversed));
}

// Each cell of `picture` (a page at dpi) against the same cell of the
// reference picture: about as much ink, and hardly any of it elsewhere.
// At the preview's 200 % (192 dpi) the anti-aliasing of the preview and of
// a PDF renderer differ by up to an eighth of a text's ink, and a twentieth
// of it lands a block away; a text at its size in the wrong place has most
// of its ink apart, a black block several times the ink, a missing text
// none.
inline void ExpectCellsLike(const QImage &reference, double referenceDpi, const QImage &picture, double dpi,
                            const std::vector<Cell> &cells, int32_t page, const std::string &target)
{
    ASSERT_FALSE(picture.isNull()) << target << ", page " << page;
    const QImage a = reference.convertToFormat(QImage::Format_RGB32);
    const QImage b = picture.convertToFormat(QImage::Format_RGB32);
    for (const Cell &cell : cells) {
        if (cell.page != page)
            continue;
        double shown = 0;
        const Ink ink = Compare(a, referenceDpi, b, dpi, cell.rectMm, shown);
        EXPECT_GT(shown, 0.5) << cell.what << ": the preview shows nothing";
        EXPECT_NEAR(ink.total / std::max(shown, 1e-9), 1.0, 0.3)
            << target << ", " << cell.what << ": ink " << ink.total << " mm\u00b2 where the preview has " << shown;
        EXPECT_LT(ink.apart / std::max(shown, 1e-9), 0.2)
            << target << ", " << cell.what << ": " << ink.apart << " mm\u00b2 of ink where the preview has none ("
            << shown << " mm\u00b2 in all)";
        if (cell.lines) {
            // Underline and strike-out go across the whole text, whichever
            // fonts its letters come from.
            const int lines = LinesAcross(a, referenceDpi, cell.rectMm);
            EXPECT_EQ(lines, 2) << cell.what << ": the preview's lines across the text";
            EXPECT_EQ(LinesAcross(b, dpi, cell.rectMm), lines) << target << ", " << cell.what;
        }
    }
}

// Every page of the PDF against the pictures (one a page at dpi), and each
// cell's text read back from it.
inline void ExpectPdfLikeThePictures(const QString &pdf, const std::vector<QImage> &pictures, double dpi,
                                     const std::vector<Cell> &cells, const QString &scratch, const std::string &target)
{
    ASSERT_EQ(printtest::ReadPdfInfo(pdf).pages, int(pictures.size())) << target;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int32_t page = int32_t(i + 1);
        const auto r = testsupport::RunTool(QStringLiteral("pdftoppm"),
                                            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi, 'f', 3),
                                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-singlefile"), pdf,
                                             scratch + QStringLiteral("/parity")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QImage printed(scratch + QStringLiteral("/parity.png"));
        ExpectCellsLike(pictures[i], dpi, printed, dpi, cells, page, target);
    }
    for (const Cell &cell : cells) {
        if (!cell.readBack)
            continue;
        const double pt = 72 / 25.4;
        const auto r = testsupport::RunTool(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-f"), QString::number(cell.page), QStringLiteral("-l"),
                                             QString::number(cell.page), QStringLiteral("-r"), QStringLiteral("72"),
                                             QStringLiteral("-x"), QString::number(int(cell.rectMm.x() * pt)),
                                             QStringLiteral("-y"), QString::number(int(cell.rectMm.y() * pt)),
                                             QStringLiteral("-W"), QString::number(int(cell.rectMm.width() * pt)),
                                             QStringLiteral("-H"), QString::number(int(cell.rectMm.height() * pt)), pdf,
                                             QStringLiteral("-")});
        EXPECT_TRUE(GivesBack(r.out, cell.text, cell.inOrder))
            << target << ", " << cell.what << ": pdftotext gives \"" << r.out.trimmed().toStdString() << "\" for \""
            << cell.text.toStdString() << "\"";
    }
}

constexpr int16_t kZoom = 200;

// The page of an A4 job's preview at kZoom %: the part of its back buffer
// the page takes, and its resolution.
inline QImage PreviewPage(kvLabelPrinter5::LabelPrinter &control, int32_t page, double &dpi)
{
    QWidget *view = control.View();
    control.SetZoom(kZoom);
    view->resize(1900, 2600);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    control.SetPage(page);
    control.RedrawPreview(true);
    control.Preview()->viewport()->repaint();
    const kvLabelPrinter5::cPreview &preview = *control.Preview();
    const kvLabelPrinter5::LongRect &r = preview.PageRect();
    dpi = preview.PageWidth() / (210 / 25.4);
    return preview.BackBuffer().copy(r.left, r.top, preview.PageWidth(), preview.PageHeight());
}

} // namespace printparity
