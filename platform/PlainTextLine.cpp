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

// What a font's characters are set with, learnt as they come: glyph 0
// where the font lacks the character (the layout would take it from
// another font) or it is not yet known.
struct PlainFont {
    QFont font;
    int dpi = 0;
    bool usable = false; // the font may be set as plain lines
    bool measured = false; // ascent, descent and height known
    QRawFont raw;
    std::vector<uint8_t> state; // by character below kPlainEnd: kUnknown, kKnown, kLacking
    std::vector<quint32> glyphs;
    std::vector<double> advances;
    // What a line that ends in the character is wider than its advances:
    // the part of the glyph that reaches past its advance (a negative
    // right bearing), on the layout's 1/64 grid.
    std::vector<double> overhangs;
    double ascent = 0, descent = 0, height = 0;
};

enum : uint8_t { kUnknown, kKnown, kLacking };

// Learns the characters of `text` the font does not know yet: their
// glyphs and advances as looked up one by one must be what a layout of
// them in one line gives, and that line's width their advances plus the
// last one's overhang; else the font is for the layout from now on.
void Learn(PlainFont &f, const QString &text, QPaintDevice *device)
{
    // A space first, no space last.
    QString probe(QLatin1Char(' '));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (f.state[u] == kUnknown && u != ' ' && !probe.contains(c))
            probe.append(c);
    }
    if (probe.size() == 1)
        probe.append(text.back());
    QList<quint32> glyphs = f.raw.glyphIndexesForString(probe);
    if (glyphs.size() != probe.size())
        return void(f.usable = false);
    for (qsizetype i = probe.size() - 1; i >= 0; --i)
        if (glyphs[i] == 0) {
            f.state[probe[i].unicode()] = kLacking;
            probe.remove(i, 1);
            glyphs.remove(i);
        }
    if (probe.isEmpty() || probe.at(0) != QLatin1Char(' '))
        return void(f.usable = false);
    if (probe.size() < 2)
        return;
    const QList<QPointF> advances = f.raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances);
    if (advances.size() != glyphs.size())
        return void(f.usable = false);
    QTextLayout layout(probe, f.font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return void(f.usable = false);
    line.setLineWidth(1.0e7);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].rawFont() != f.raw || runs[0].glyphIndexes() != glyphs)
        return void(f.usable = false);
    const QList<QPointF> positions = runs[0].positions();
    double x = 0;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions[i].x() != x || positions[i].y() != line.ascent())
            return void(f.usable = false);
        x += advances[i].x();
    }
    const QFontMetricsF metrics(f.font);
    const double overhang = std::max(0.0, -OnGrid(metrics.rightBearing(probe.back())));
    if (line.naturalTextWidth() != x + overhang ||
        (f.measured && (line.ascent() != f.ascent || line.descent() != f.descent || line.height() != f.height)))
        return void(f.usable = false);
    for (qsizetype i = 0; i < probe.size(); ++i) {
        const char16_t u = probe[i].unicode();
        f.glyphs[u] = glyphs[i];
        f.advances[u] = advances[i].x();
        f.overhangs[u] = i + 1 == probe.size() ? overhang : std::max(0.0, -OnGrid(metrics.rightBearing(probe[i])));
        f.state[u] = kKnown;
    }
    f.ascent = line.ascent();
    f.descent = line.descent();
    f.height = line.height();
    f.measured = true;
}

// The last few fonts asked for: a merge print sets every label's lines in
// the same one or two.
PlainFont &FontFor(const QFont &font, QPaintDevice *device)
{
    thread_local std::vector<std::unique_ptr<PlainFont>> known;
    const int dpi = device ? device->logicalDpiY() : 0;
    for (const auto &k : known)
        if (k->dpi == dpi && k->font == font && k->font.resolveMask() == font.resolveMask())
            return *k;
    auto f = std::make_unique<PlainFont>();
    f->font = font;
    f->dpi = dpi;
    if (!font.kerning() && !font.underline() && !font.strikeOut() && !font.overline() &&
        font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase) {
        f->raw = QRawFont::fromFont(font);
        f->usable = f->raw.isValid();
        f->state.assign(kPlainEnd, kUnknown);
        f->glyphs.assign(kPlainEnd, 0);
        f->advances.assign(kPlainEnd, 0);
        f->overhangs.assign(kPlainEnd, 0);
    }
    if (known.size() >= 8)
        known.erase(known.begin());
    known.push_back(std::move(f));
    return *known.back();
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
    PlainFont &f = FontFor(font, device);
    if (!f.usable)
        return false;
    for (const QChar c : text)
        if (f.state[c.unicode()] == kUnknown) {
            Learn(f, text, device);
            if (!f.usable)
                return false;
            break;
        }
    line.glyphs.resize(text.size());
    line.positions.resize(text.size());
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (f.state[u] != kKnown)
            return false;
        line.glyphs[i] = f.glyphs[u];
        line.positions[i] = QPointF(x, 0);
        x += f.advances[u];
    }
    line.font = f.raw;
    line.text = text;
    line.advance = x;
    line.width = x + f.overhangs[text.back().unicode()];
    line.ascent = f.ascent;
    line.descent = f.descent;
    line.height = f.height;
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
