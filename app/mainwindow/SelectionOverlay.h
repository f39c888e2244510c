// What the main window draws over the label view while the mouse works on
// it: the frames of the selection that follow the pointer while the preview
// stays frozen, and the band of a band selection or of an insert drag. A
// transparent widget over the preview's viewport that takes no mouse input,
// in the viewport's pixels (those of the preview's back buffer), clipped to
// the page. Lines are drawn twice, a solid line in a contrasting colour
// under the control's selection pen, so they show on any background.
//
// While the control's redrawing is off the viewport paints nothing but its
// background; the overlay then shows the preview as last rendered from the
// engine's own back buffer (painted from it, never copied).
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

class SelectionOverlay : public QWidget {
public:
    // Lies over the preview of control, whose view look (frame pen style
    // and colour) it follows.
    explicit SelectionOverlay(kvLabelPrinter5::LabelPrinter &control);

    // Frames whose right() and bottom() are their far edges (each drawn
    // including them).
    void ShowFrames(const std::vector<QRect> &frames, const QRect &clip);
    // A band from one corner to the other (the far edges included).
    void ShowBand(const QRect &band, const QRect &clip);
    // Nothing to draw: the overlay hides.
    void Clear();

    const std::vector<QRect> &Frames() const { return frames_; }
    bool Showing() const { return isVisible(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Present();

    kvLabelPrinter5::LabelPrinter &control_;
    std::vector<QRect> frames_;
    QRect clip_;
};

// The pen style of a control's SelectionFrameMode (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside solid).
Qt::PenStyle FramePenStyle(int32_t frameMode);
// Black or white, whichever stands out against colour.
QColor ContrastColor(const QColor &colour);

} // namespace Quillmark5
