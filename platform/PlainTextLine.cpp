#include "platform/PlainTextLine.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {

// The characters a plain line may hold: Latin letters and the common signs
// among them (one script run, so the layout makes one item of them), no
// controls, no soft hyphen.
constexpr char16_t kPlainEnd = 0x0250;

bool PlainChar(char16_t u)
{
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < kPlainEnd && u != 0xad);
}

std::atomic<bool> enabled{true};

// A number on the layout's grid of 1/64 pixel, as the layout converts it.
double OnGrid(double v)
{
    return static_cast<int>(v * 64.0) / 64.0;
}

// What a font's characters are set with, looked up once: glyph 0 where the
// font lacks the character (the layout would take it from another font).
struct PlainFont {
    QFont font;
    int dpi = 0;
    bool usable = false;
    QRawFont raw;
    std::vector<quint32> glyphs; // by character, below kPlainEnd
    std::vector<double> advances;
    // What a line that ends in the character is wider than its advances:
    // the part of the glyph that reaches past its advance (a negative
    // right bearing), on the layout's 1/64 grid.
    std::vector<double> overhangs;
    double ascent = 0, descent = 0, height = 0;
};

// The layout of every character the font has, in one line, must give the
// glyphs and advances looked up one by one; else the font is for the
// layout.
void Check(PlainFont &f, QPaintDevice *device)
{
    f.raw = QRawFont::fromFont(f.font);
    if (!f.raw.isValid())
        return;
    QString all;
    for (char16_t u = 0x20; u < kPlainEnd; ++u)
        if (PlainChar(u))
            all.append(QChar(u));
    f.glyphs.assign(kPlainEnd, 0);
    f.advances.assign(kPlainEnd, 0);
    QList<quint32> glyphs = f.raw.glyphIndexesForString(all);
    if (glyphs.size() != all.size())
        return;
    QString probe;
    QList<quint32> probeGlyphs;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (glyphs[i] == 0)
            continue;
        probe.append(all[i]);
        probeGlyphs.append(glyphs[i]);
    }
    if (probe.isEmpty() || probe.at(0) != QLatin1Char(' '))
        return;
    QList<QPointF> advances = f.raw.advancesForGlyphIndexes(probeGlyphs, QRawFont::SeparateAdvances);
    if (advances.size() != probeGlyphs.size())
        return;
    // The probe starts with a space, and its last character is no space.
    QTextLayout layout(probe, f.font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return;
    line.setLineWidth(1.0e7);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].rawFont() != f.raw || runs[0].glyphIndexes() != probeGlyphs)
        return;
    const QList<QPointF> positions = runs[0].positions();
    double x = 0;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions[i].x() != x || positions[i].y() != line.ascent())
            return;
        x += advances[i].x();
    }
    const QFontMetricsF metrics(f.font);
    f.overhangs.assign(kPlainEnd, 0);
    for (qsizetype i = 0; i < probe.size(); ++i) {
        const char16_t u = probe[i].unicode();
        f.glyphs[u] = probeGlyphs[i];
        f.advances[u] = advances[i].x();
        f.overhangs[u] = std::max(0.0, -OnGrid(metrics.rightBearing(probe[i])));
    }
    if (line.naturalTextWidth() != x + f.overhangs[probe.back().unicode()]) {
        f.glyphs.assign(kPlainEnd, 0);
        return;
    }
    f.ascent = line.ascent();
    f.descent = line.descent();
    f.height = line.height();
    f.usable = true;
}

// The last few fonts asked for: a merge print sets every label's lines in
// the same one or two.
const PlainFont *FontFor(const QFont &font, QPaintDevice *device)
{
    thread_local std::vector<std::unique_ptr<PlainFont>> known;
    const int dpi = device ? device->logicalDpiY() : 0;
    for (const auto &k : known)
        if (k->dpi == dpi && k->font == font && k->font.resolveMask() == font.resolveMask())
            return k.get();
    auto f = std::make_unique<PlainFont>();
    f->font = font;
    f->dpi = dpi;
    if (!font.kerning() && !font.underline() && !font.strikeOut() && !font.overline() &&
        font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase)
        Check(*f, device);
    if (known.size() >= 8)
        known.erase(known.begin());
    known.push_back(std::move(f));
    return known.back().get();
}

thread_local PlainLineDrawing drawing;

} // namespace

bool SetPlainLine(const QFont &font, const QString &text, QPaintDevice *device, PlainTextLine &line)
{
    if (!enabled.load(std::memory_order_relaxed) || text.isEmpty() || text.back() == QLatin1Char(' ') ||
        text.back() == QChar(0xa0))
        return false;
    for (const QChar c : text)
        if (!PlainChar(c.unicode()))
            return false;
    const PlainFont *f = FontFor(font, device);
    if (!f->usable)
        return false;
    line.glyphs.resize(text.size());
    line.positions.resize(text.size());
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const quint32 g = f->glyphs[u];
        if (g == 0)
            return false;
        line.glyphs[i] = g;
        line.positions[i] = QPointF(x, 0);
        x += f->advances[u];
    }
    line.font = f->raw;
    line.text = text;
    line.advance = x;
    line.width = x + f->overhangs[text.back().unicode()];
    line.ascent = f->ascent;
    line.descent = f->descent;
    line.height = f->height;
    return true;
}

QPointF PlainLineBase(const QPointF &position, double ascent)
{
    return QPointF(OnGrid(position.x()), OnGrid(position.y()) + ascent);
}

bool TakesPlainLines(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return enabled.load(std::memory_order_relaxed) && engine && engine->type() == QPaintEngine::User;
}

void DrawPlainLine(QPainter &painter, const QPointF &origin, const PlainTextLine &line)
{
    QGlyphRun run;
    run.setRawFont(line.font);
    run.setGlyphIndexes(line.glyphs);
    run.setPositions(line.positions);
    drawing = {&line, origin};
    painter.drawGlyphRun(origin, run);
    drawing = {};
}

const PlainLineDrawing *PlainLineBeingDrawn()
{
    return drawing.line ? &drawing : nullptr;
}

void SetPlainLinesEnabled(bool on)
{
    enabled.store(on, std::memory_order_relaxed);
}

} // namespace platform
