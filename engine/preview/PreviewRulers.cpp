// The rulers of the preview: a band along the top and one along the left,
// with ticks and numbers in centimetres or inches that read 0 at the page's
// left and top edges and follow the page while it scrolls.
#include "engine/control/LabelPrinter.h"
#include "engine/preview/cPreview.h"
#include "platform/OleColor.h"
#include "platform/VbMath.h"

#include <QPainter>
#include <cmath>

namespace kvLabelPrinter5 {

using platform::MulDiv;
using platform::RoundToInt;

namespace {

// The system's edge thickness.
constexpr int32_t kEdge = 2;

// An etched frame: a groove of shadow and highlight.
void DrawEtchedEdge(QPainter &p, const QRect &r)
{
    if (r.width() < 2 || r.height() < 2)
        return;
    const QColor shadow(160, 160, 160);
    const QColor light(255, 255, 255);
    p.setPen(shadow);
    p.drawRect(r.adjusted(0, 0, -2, -2));
    p.setPen(light);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

// The tick lines combine with what lies under them (pen OR inverted
// background).
void TickMode(QPainter &p, const QColor &color)
{
    QPen pen(color);
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
}

void TextMode(QPainter &p, const QColor &color)
{
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(color);
}

// A fraction of an inch written beside its tick.
struct RulerFraction {
    int32_t at;
    const char *text;
};

// The ticks between inch k (at origin) and the next one, u pixels further,
// finer the more room there is: sixteenths, eighths, quarters or a half.
// Ticks past limit are left out; the quarter and half marks get a fraction.
template <typename Tick>
void InchTicks(double u, int32_t origin, int32_t limit, const Tick &tick, std::vector<RulerFraction> &fractions)
{
    if (u / 16 > 7) {
        for (int32_t i = 1; i <= 15; ++i) {
            const int32_t at = RoundToInt(i * u / 16 + origin);
            if (at > limit)
                break;
            int32_t length = (i % 2) ? 6 : 8;
            if (i == 4 || i == 12)
                length = 10;
            if (i == 8)
                length = 12;
            tick(at, length);
            if (i == 4)
                fractions.push_back({at, "\u00BC"});
            if (i == 8)
                fractions.push_back({at, "\u00BD"});
            if (i == 12)
                fractions.push_back({at, "\u00BE"});
        }
    } else if (u / 8 > 7) {
        for (int32_t i = 1; i <= 7; ++i) {
            const int32_t at = RoundToInt(i * u / 8 + origin);
            if (at > limit)
                break;
            tick(at, i == 4 ? 12 : 10);
            if (i == 4)
                fractions.push_back({at, "\u00BD"});
        }
    } else if (u / 4 > 7) {
        for (int32_t i = 1; i <= 3; ++i) {
            const int32_t at = RoundToInt(u / 4 * i + origin);
            if (at > limit)
                break;
            tick(at, i == 2 ? 12 : 10);
            if (i == 2)
                fractions.push_back({at, "\u00BD"});
        }
    } else {
        tick(RoundToInt(u / 2 + origin), 12);
    }
}

} // namespace

void cPreview::DrawRulers(QPainter &p)
{
    const int32_t view = owner_.RulerView();
    if (view == kvRVNone)
        return;
    p.save();
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (view & kvRVHorizontal)
        DrawRulerHBack(p);
    p.setFont(owner_.FontRuler());
    if (view & kvRVVertical)
        DrawRulerV(p);
    if (view & kvRVHorizontal)
        DrawRulerH(p);
    p.restore();
}

void cPreview::DrawRulerHBack(QPainter &p)
{
    const int32_t pw = page_.right - page_.left;
    const int32_t c = MulDiv(pw, 10, RoundToInt(owner_.PaperWidth()));
    const QRect band(QPoint(std::max(page_.left - c, 0), 0),
                     QPoint(std::min(page_.right + c, cw_) - 1, RH_ + 2 * kEdge - 1));
    if (band.width() <= 0 || band.height() <= 0)
        return;
    p.fillRect(band, platform::ToQColor(owner_.ColorRulerHBack()));
    DrawEtchedEdge(p, band.adjusted(1, 1, -1, -1));
}

void cPreview::DrawRulerH(QPainter &p)
{
    const double paperWidth = owner_.PaperWidth();
    const int32_t pw = page_.right - page_.left;
    if (paperWidth <= 0 || pw / paperWidth < 0.1)
        return;
    const bool inches = owner_.RulersMode() == kvRM_Inches;
    const double f = inches ? 2.54 : 1.0;
    const double g = pw / paperWidth * f;
    const double u = 10.0 * g;
    const double five = 5.0 * pw / paperWidth * f;
    const int32_t roundedWidth = RoundToInt(paperWidth);
    const QColor fore = platform::ToQColor(owner_.ColorRulerHFore());
    const int32_t bandBottom = RH_ + 2 * kEdge;
    const auto tick = [&](int32_t x, int32_t length) {
        if (x > 0)
            p.drawLine(x, RH_, x, RH_ + length - 1);
    };
    const auto label = [&](int32_t x, int32_t halfWidth, const QString &text) {
        TextMode(p, fore);
        p.drawText(QRect(QPoint(x - halfWidth, 0), QPoint(x + halfWidth - 1, bandBottom - 1)),
                   Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
        TickMode(p, fore);
    };
    TickMode(p, fore);
    for (int32_t k = 0;; ++k) {
        const int32_t x = RoundToInt(f * MulDiv(10 * k, pw, roundedWidth) + page_.left);
        if (x > page_.right || k > 100000)
            break;
        if (g > 0.5 || k % 5 == 0)
            tick(x, 16);
        std::vector<RulerFraction> fractions;
        if (inches) {
            InchTicks(u, x, page_.right, tick, fractions);
        } else if (g > 6) {
            for (int32_t i = 1; i <= 9; ++i) {
                const int32_t at = RoundToInt(i * g + x);
                if (at > page_.right)
                    break;
                tick(at, i == 5 ? 12 : 10);
                if (i == 5)
                    fractions.push_back({at, "\u00BD"});
            }
        } else if (five > 6) {
            const int32_t at = RoundToInt(f * MulDiv(10 * k + 5, pw, roundedWidth) + page_.left);
            if (at <= page_.right)
                tick(at, 12);
        }
        if (u > RH_ || k % 10 == 0 || (k % 5 == 0 && g >= 1)) {
            const QString text = QString::number(k);
            label(x, int32_t(text.size()) * RW_, text);
        }
        for (const RulerFraction &fr : fractions)
            label(fr.at, RW_, QString::fromUtf8(fr.text));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void cPreview::DrawRulerV(QPainter &p)
{
    const double paperHeight = owner_.PaperHeight();
    const int32_t ph = page_.bottom - page_.top;
    const int32_t c = MulDiv(ph, 10, RoundToInt(paperHeight));
    const QRect band(QPoint(0, std::max(page_.top - c, 0)),
                     QPoint(RW_ + 2 * kEdge + 1 - 1, std::min(page_.bottom + c, ch_) + 1 - 1));
    if (band.width() > 0 && band.height() > 0) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.fillRect(band, platform::ToQColor(owner_.ColorRulerVBack()));
        DrawEtchedEdge(p, band);
    }
    if (paperHeight <= 0 || ph / paperHeight < 0.1)
        return;
    const bool inches = owner_.RulersMode() == kvRM_Inches;
    const double f = inches ? 2.54 : 1.0;
    const double g = ph / paperHeight * f;
    const double u = 10.0 * g;
    const double five = 5.0 * ph / paperHeight * f;
    const int32_t roundedHeight = RoundToInt(paperHeight);
    const QColor fore = platform::ToQColor(owner_.ColorRulerVFore());
    const int32_t t = RW_ + kEdge - owner_.RulerTextOffsetPx();
    const auto tick = [&](int32_t y, int32_t length) {
        if (y > 0)
            p.drawLine(t, y, t + length - 1, y);
    };
    const auto label = [&](int32_t y, const QString &text) {
        TextMode(p, fore);
        p.drawText(QRect(QPoint(0, y - t), QPoint(t - 1, y + t - 1)),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
        TickMode(p, fore);
    };
    TickMode(p, fore);
    for (int32_t k = 0;; ++k) {
        const int32_t y = RoundToInt(f * MulDiv(10 * k, ph, roundedHeight) + page_.top);
        if (y > page_.bottom || k > 100000)
            break;
        if (g > 0.5 || k % 5 == 0)
            tick(y, 16);
        std::vector<RulerFraction> fractions;
        if (inches) {
            InchTicks(u, y, page_.bottom, tick, fractions);
        } else if (g > 6) {
            for (int32_t i = 1; i <= 9; ++i) {
                const int32_t at = RoundToInt(f * MulDiv(10 * k + i, ph, roundedHeight) + page_.top);
                if (at > page_.bottom)
                    break;
                tick(at, i == 5 ? 12 : 10);
                if (i == 5)
                    fractions.push_back({at, "\u00BD"});
            }
        } else if (five > 5) {
            const int32_t at = RoundToInt(f * MulDiv(10 * k + 5, ph, roundedHeight) + page_.top);
            if (at <= page_.bottom)
                tick(at, 12);
        }
        if (u > RH_ || k % 5 == 0)
            label(y, QString::number(k));
        for (const RulerFraction &fr : fractions)
            label(fr.at, QString::fromUtf8(fr.text));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace kvLabelPrinter5
