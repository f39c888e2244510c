// A line of plain text set without the text layout: the glyphs of the
// font's own characters, each at its advance, exactly where a text layout
// of the same font would put them. A merge print sets a new address line on
// every label; the layout would itemize, shape and measure each one, where
// a line of Latin letters only needs its glyphs and advances, which are
// looked up once per font.
//
// A text takes this road only where the result is known to be the
// layout's: one line of Latin letters, digits and common signs, every one
// in the font itself (none from a fallback font), a font without kerning,
// spacing or lines (underline, strikeout, overline) whose glyphs and
// advances were checked against a layout of them the first time they came.
// Anything else is for the text layout.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLine;

namespace platform {

struct PlainTextLine {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions; // on the base line, the first at x = 0
    QString text;
    double advance = 0; // the advances added up
    double width = 0;   // the layout's natural width: the last glyph's overhang on top
    double ascent = 0;  // as the layout's line gives them
    double descent = 0;
    double height = 0;  // QTextLine::height()
};

// Sets `text` in `font` as a layout on `device` would (device may be null:
// the screen's resolution); false when the text is for the layout.
bool SetPlainLine(const QFont &font, const QString &text, QPaintDevice *device, PlainTextLine &line);

// Whether the painter's lines take this road: on the program's own paint
// engines (the PDF writer's), which write the glyphs a glyph run hands them
// as they would write a laid-out line's. Qt's raster engine draws a glyph
// run through another glyph cache than a line, a shade different at small
// sizes: pictures keep the layout.
bool TakesPlainLines(const QPainter &painter);

// Draws the line with the start of its base line at `origin`, as
// QTextLine::draw puts a line whose layout position plus its ascent is
// there: the origin is first brought to the layout's 1/64 pixel grid.
void DrawPlainLine(QPainter &painter, const QPointF &origin, const PlainTextLine &line);

// Where QTextLine::draw puts the base line of a line drawn at `position`
// (its top left) with `ascent`.
QPointF PlainLineBase(const QPointF &position, double ascent);

// The line DrawPlainLine is drawing, for a paint engine that writes text
// and needs the characters beside the glyphs a glyph run hands it; null
// at any other time.
struct PlainLineDrawing {
    const PlainTextLine *line = nullptr;
    QPointF origin;
};
const PlainLineDrawing *PlainLineBeingDrawn();

// Whether the painter takes a laid-out line as the glyph runs its layout
// placed (DrawLaidOutLine): on the program's own paint engines, which write
// each glyph with the characters it stands for and so need them beside it.
bool TakesGlyphRuns(const QPainter &painter);

// Draws a line of a layout whose text is `text` as QTextLine::draw draws it
// at `position`: its glyph runs, each one handed to the paint engine with
// the characters of its glyphs beside it (GlyphRunBeingDrawn), so that the
// engine writes the layout's own glyphs at their own size, whatever the
// script, and no second layout is made of them.
// Underline, overline and strike-out go across the whole line with the
// metrics of the line's own font (`font`, the layout's).
void DrawLaidOutLine(QPainter &painter, const QTextLine &line, const QString &text, const QFont &font,
                     const QPointF &position);

// The glyph run DrawLaidOutLine is drawing, for a paint engine that writes
// text; null at any other time. `chars` holds, for each glyph of the run,
// the start and length in `text` of the characters it stands for (length
// 0: none known, as for the second glyph of a character drawn in two).
struct GlyphRunDrawing {
    const QGlyphRun *run = nullptr;
    QPointF origin; // the run's positions are from here
    const QString *text = nullptr;
    const std::vector<std::pair<int, int>> *chars = nullptr;
};
const GlyphRunDrawing *GlyphRunBeingDrawn();

// Whether lines take this road at all (on by default); tests compare the
// two roads.
void SetPlainLinesEnabled(bool on);

} // namespace platform
