#include "platform/PlainTextLine.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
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
thread_local GlyphRunDrawing runDrawing;

// A glyph of one of a line's fonts (an index into the line's fonts).
using FontGlyph = std::pair<qsizetype, quint32>;

// At most this many looks at parts of one line are taken to learn what
// its shaped glyphs stand for; the glyphs still unknown then are written
// without their characters.
constexpr int kMostPartLooks = 4096;

// What the glyphs of a line's runs stand for. A glyph that a character of
// the line maps to in the run's font stands for that character, whichever
// place it is drawn at. Any other glyph (a joined form, a ligature, a
// character composed with its mark) is looked for in the line's parts,
// halved until one grapheme holds it: it stands for that grapheme, and a
// glyph that a grapheme after it yields at the same place (a ligature of
// two) stands for both.
void CharsOfRuns(const QTextLine &line, const QString &text, const QList<QGlyphRun> &runs,
                 std::vector<std::vector<std::pair<int, int>>> &chars)
{
    const int start = line.textStart();
    const int end = std::min<int>(start + line.textLength(), text.size());
    std::vector<QRawFont> fonts;
    auto fontIndex = [&fonts](const QRawFont &font) {
        for (size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i] == font)
                return qsizetype(i);
        fonts.push_back(font);
        return qsizetype(fonts.size() - 1);
    };
    struct Meaning {
        int start = 0;
        int length = 0;
        QPointF at; // where a grapheme yielded it
    };
    std::map<FontGlyph, Meaning> meanings;
    std::map<FontGlyph, bool> unknown;
    std::vector<qsizetype> runFonts(size_t(runs.size()));
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const qsizetype f = runFonts[size_t(r)] = fontIndex(runs[r].rawFont());
        const QList<quint32> glyphs = runs[r].glyphIndexes();
        std::vector<quint32> wanted(glyphs.begin(), glyphs.end());
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        size_t found = 0;
        for (const quint32 g : wanted)
            found += meanings.count({f, g});
        for (int i = start; i < end && found < wanted.size();) {
            const int length = text.at(i).isHighSurrogate() && i + 1 < end && text.at(i + 1).isLowSurrogate() ? 2 : 1;
            quint32 g = 0;
            int n = 1;
            if (runs[r].rawFont().glyphIndexesForChars(text.constData() + i, length, &g, &n) && n == 1 && g != 0 &&
                std::binary_search(wanted.begin(), wanted.end(), g) && meanings.emplace(FontGlyph{f, g}, Meaning{i, length, {}}).second)
                ++found;
            i += length;
        }
        for (const quint32 g : wanted)
            if (!meanings.count({f, g}))
                unknown[{f, g}] = true;
    }
    if (!unknown.empty() && end > start) {
        std::vector<int> bounds;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + start, end - start);
        for (qsizetype b = 0; b >= 0; b = finder.toNextBoundary())
            bounds.push_back(start + int(b));
        if (bounds.back() != end)
            bounds.push_back(end);
        int looks = 0;
        // Whether the part from grapheme a to grapheme b yields a glyph
        // still unknown, or a ligature with the grapheme before it.
        std::function<void(size_t, size_t)> look = [&](size_t a, size_t b) {
            if (++looks > kMostPartLooks)
                return;
            const int from = bounds[a];
            const QList<QGlyphRun> part = line.glyphRuns(from, bounds[b] - from);
            bool wanted = false;
            for (const QGlyphRun &run : part) {
                const qsizetype f = fontIndex(run.rawFont());
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < glyphs.size() && !wanted; ++i) {
                    if (unknown.count({f, glyphs[i]})) {
                        wanted = true;
                    } else if (b == a + 1) {
                        const auto known = meanings.find({f, glyphs[i]});
                        wanted = known != meanings.end() && known->second.start + known->second.length == from &&
                                 i < positions.size() && known->second.at == positions[i];
                    }
                }
            }
            if (!wanted && b > a + 1) {
                // A ligature's second grapheme is found by its first.
                const auto last = std::find_if(meanings.begin(), meanings.end(), [&](const auto &m) {
                    return m.second.length > 0 && m.second.start + m.second.length == from && !m.second.at.isNull();
                });
                wanted = last != meanings.end();
            }
            if (!wanted)
                return;
            if (b > a + 1) {
                const size_t middle = (a + b) / 2;
                look(a, middle);
                look(middle, b);
                return;
            }
            for (const QGlyphRun &run : part) {
                const qsizetype f = fontIndex(run.rawFont());
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < glyphs.size(); ++i) {
                    const FontGlyph key{f, glyphs[i]};
                    const QPointF at = i < positions.size() ? positions[i] : QPointF();
                    if (unknown.erase(key)) {
                        meanings[key] = {from, bounds[b] - from, at};
                    } else {
                        auto known = meanings.find(key);
                        if (known != meanings.end() && known->second.start + known->second.length == from &&
                            known->second.at == at)
                            known->second.length = bounds[b] - known->second.start;
                    }
                }
            }
        };
        look(0, bounds.size() - 1);
    }
    chars.resize(size_t(runs.size()));
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QList<quint32> glyphs = runs[r].glyphIndexes();
        auto &out = chars[size_t(r)];
        out.assign(size_t(glyphs.size()), {0, 0});
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const auto known = meanings.find({runFonts[size_t(r)], glyphs[i]});
            if (known != meanings.end())
                out[size_t(i)] = {known->second.start, known->second.length};
        }
    }
}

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

bool TakesGlyphRuns(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::User;
}

void DrawLaidOutLine(QPainter &painter, const QTextLine &line, const QString &text, const QFont &font,
                     const QPointF &position)
{
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.isEmpty())
        return;
    thread_local std::vector<std::vector<std::pair<int, int>>> chars;
    CharsOfRuns(line, text, runs, chars);
    // As QTextLine::draw brings its position to the layout's grid.
    const QPointF origin(OnGrid(position.x()), OnGrid(position.y()));
    // A run of a font that stands in for the line's own (Hebrew, CJK, an
    // emoji) would draw its underline and strike-out with its own metrics,
    // or none: the lines are drawn below for the whole line instead, with
    // the metrics of the line's own font, as QTextLine::draw draws them.
    QRawFont own;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        if (runs[r].isEmpty())
            continue;
        QGlyphRun run = runs[r];
        const bool decorated = run.underline() || run.strikeOut() || run.overline();
        if (decorated) {
            run.setUnderline(false);
            run.setStrikeOut(false);
            run.setOverline(false);
        }
        runDrawing = {&run, origin, &text, &chars[size_t(r)]};
        painter.drawGlyphRun(origin, run);
        runDrawing = {};
        if (!decorated)
            continue;
        if (!own.isValid()) {
            own = QRawFont::fromFont(font);
            own.setPixelSize(run.rawFont().pixelSize());
        }
        const QRawFont &metrics = own.isValid() ? own : run.rawFont();
        const QList<QPointF> positions = run.positions();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
        double left = std::numeric_limits<double>::max();
        double right = std::numeric_limits<double>::lowest();
        for (qsizetype g = 0; g < positions.size() && g < advances.size(); ++g) {
            left = std::min(left, positions[g].x());
            right = std::max(right, positions[g].x() + advances[g].x());
        }
        if (!(right > left))
            continue;
        const double base = origin.y() + positions.first().y();
        QPen pen(painter.pen().brush(), metrics.lineThickness());
        pen.setCapStyle(Qt::FlatCap);
        painter.save();
        painter.setPen(pen);
        const auto across = [&](double y) {
            painter.drawLine(QLineF(origin.x() + left, y, origin.x() + right, y));
        };
        if (runs[r].underline()) {
            // As Qt lays it: below the base line, within the descent.
            double offset = std::ceil(metrics.underlinePosition()) + 0.5;
            if (metrics.underlinePosition() <= metrics.descent())
                offset = std::min(offset, metrics.descent() - 0.5);
            across(base + offset);
        }
        if (runs[r].overline())
            across(base - metrics.ascent());
        if (runs[r].strikeOut())
            across(base - metrics.ascent() / 3);
        painter.restore();
    }
}

const GlyphRunDrawing *GlyphRunBeingDrawn()
{
    return runDrawing.run ? &runDrawing : nullptr;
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
