#include "platform/SymbolRecord.h"

#include "platform/PlainTextLine.h"
#include "platform/TextFonts.h"
#include "platform/VbMath.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QVarLengthArray>
#include <QRectF>
#include <algorithm>

namespace platform {

SymbolRecordList::SymbolRecordList(int32_t width, int32_t height, QString description,
                                   std::vector<SymbolRectRecord> rects, std::vector<SymbolTextRecord> texts)
    : width_(width), height_(height), description_(std::move(description)), rects_(std::move(rects)),
      texts_(std::move(texts))
{
}

namespace {

// The stretch that gives a text's font its average character width; 0 when
// the face has none.
int StretchFor(const QFont &font, const SymbolTextRecord &t)
{
    const double natural = QFontMetricsF(font).averageCharWidth();
    return natural > 0 ? std::clamp(RoundToInt(100.0 * t.fontWidth / natural), 1, 4000) : 0;
}

// The font a text run is laid out with, in symbol units. The last few are
// kept: a symbol's text asks with the same font every time, and a font
// kept keeps the font engine Qt found for it, where a new one would look
// it up again.
const QFont &FontFor(const SymbolTextRecord &t)
{
    struct Known {
        QString face;
        int32_t height, width;
        QFont font;
    };
    thread_local std::vector<Known> known;
    for (const Known &k : known)
        if (k.height == t.fontHeight && k.width == t.fontWidth && k.face == t.fontFace)
            return k.font;
    QFont font(t.fontFace);
    font.setPixelSize(std::max(1, t.fontHeight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false); // widths are measured as plain advances
    if (t.fontWidth > 0) {
        if (const int stretch = StretchFor(font, t))
            font.setStretch(stretch);
    }
    if (known.size() >= 16)
        known.erase(known.begin());
    known.push_back({t.fontFace, t.fontHeight, t.fontWidth, font});
    return known.back().font;
}

// The text on one plain line (see PlainTextLine) where the painter's
// drawText would set it the same way: placed in the rectangle by its
// advances and its line's ascent plus descent, and clipped to the rectangle
// where its natural box does not fit and clipping is not turned off. False
// when it is for drawText.
bool DrawPlainText(QPainter &painter, const QRectF &rect, int align, bool noClip, const QString &text)
{
    thread_local PlainTextLine line;
    if (!TakesPlainLines(painter) || painter.pen().style() == Qt::NoPen || painter.brush().style() > Qt::SolidPattern ||
        !SetPlainLine(painter.font(), text, painter.device(), line))
        return false;
    const double height = line.ascent + line.descent;
    double xoff = 0;
    double yoff = 0;
    if (align & Qt::AlignBottom)
        yoff = rect.height() - height;
    else if (align & Qt::AlignVCenter)
        yoff = (rect.height() - height) / 2;
    if (align & Qt::AlignRight)
        xoff = rect.width() - line.width;
    else if (align & Qt::AlignHCenter)
        xoff = (rect.width() - line.width) / 2;
    const bool clip = !noClip && !rect.contains(QRectF(rect.x() + xoff, rect.y() + yoff, line.width, height));
    // The line itself is placed by its advances.
    if (align & Qt::AlignRight)
        xoff = rect.width() - line.advance;
    else if (align & Qt::AlignHCenter)
        xoff = (rect.width() - line.advance) / 2;
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    DrawPlainLine(painter, PlainLineBase(QPointF(rect.x() + xoff, rect.y() + yoff), line.ascent), line);
    if (clip)
        painter.restore();
    return true;
}

} // namespace

void SymbolRecordList::Replay(QPainter &painter, const QRectF &target) const
{
    if (width_ <= 0 || height_ <= 0 || target.isEmpty())
        return;
    const double sx = target.width() / width_;
    const double sy = target.height() / height_;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    auto box = [&](const SymbolRectRecord &r) {
        const double x1 = target.left() + std::min(r.left, r.right) * sx;
        const double x2 = target.left() + std::max(r.left, r.right) * sx;
        const double y1 = target.top() - std::max(r.top, r.bottom) * sy;
        const double y2 = target.top() - std::min(r.top, r.bottom) * sy;
        return QRectF(x1, y1, x2 - x1, y2 - y1);
    };
    const QPaintEngine *engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster) {
        // The raster engine fills each box directly, to whole pixels.
        for (const auto &r : rects_)
            painter.fillRect(box(r), QColor::fromRgba(r.color));
    } else {
        // Elsewhere every box is a state change and a call of its own:
        // the boxes of one colour in a row go as one batch.
        QVarLengthArray<QRectF, 256> batch;
        for (size_t i = 0; i < rects_.size();) {
            const QRgb color = rects_[i].color;
            batch.clear();
            for (; i < rects_.size() && rects_[i].color == color; ++i)
                batch.append(box(rects_[i]));
            painter.setBrush(QColor::fromRgba(color));
            painter.drawRects(batch.constData(), static_cast<int>(batch.size()));
        }
    }
    if (!texts_.empty()) {
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (const auto &t : texts_) {
            if (t.fontHeight <= 0)
                continue;
            // Lay the text out in symbol units, then scale into the target.
            const QFont &font = FontFor(t);
            painter.save();
            painter.translate(target.left(), target.top());
            painter.scale(sx, sy);
            painter.setFont(FontForText(font, t.text));
            painter.setPen(QColor::fromRgba(t.color));
            const double l = std::min(t.left, t.right), r = std::max(t.left, t.right);
            const double top = -std::max(t.top, t.bottom), bottom = -std::min(t.top, t.bottom);
            int align = Qt::AlignLeft;
            if (t.flags & kDT_Center)
                align = Qt::AlignHCenter;
            else if (t.flags & kDT_Right)
                align = Qt::AlignRight;
            if (t.flags & kDT_VCenter)
                align |= Qt::AlignVCenter;
            else if (t.flags & kDT_Bottom)
                align |= Qt::AlignBottom;
            else
                align |= Qt::AlignTop;
            const int clip = (t.flags & kDT_NoClip) ? Qt::TextDontClip : 0;
            const QRectF rect(l, top, r - l, bottom - top);
            if (!DrawPlainText(painter, rect, align, clip != 0, t.text))
                painter.drawText(rect, align | clip | Qt::TextSingleLine, t.text);
            painter.restore();
        }
    }
    painter.restore();
}

SymbolRecorder::SymbolRecorder(double width, double height, const QString &title, const QString &text)
    : width_(RoundToInt(width)), height_(RoundToInt(height))
{
    description_.reserve(title.size() + text.size() + 3);
    description_.append(title).append(QChar(0)).append(text).append(QChar(0)).append(QChar(0));
}

void SymbolRecorder::DrawText(const SymbolTextRecord &text)
{
    texts_.push_back(text);
}

void SymbolRecorder::DrawText(SymbolTextRecord &&text)
{
    texts_.push_back(std::move(text));
}

SymbolPtr SymbolRecorder::Close()
{
    return std::make_shared<const SymbolRecordList>(width_, height_, std::move(description_), std::move(rects_),
                                                    std::move(texts_));
}

} // namespace platform
