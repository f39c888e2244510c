// A swatch that shows one fill (an engine ColorPlus): its picture over the
// large checkerboard, so that translucent colours show as such, inside a
// thin border. The swatch owns its fill and redraws whenever the fill
// changes; a click lets the host edit the colour and a right-button release
// opens the host's colour menu. A disabled swatch shows an empty box.
// Tab reaches it; Space or Enter then clicks it, and the focus shows as a
// dotted frame inside the border.
#pragma once

#include "app/menus/WinIniChange.h"
#include "platform/Event.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class ColorPlus;
class Helper;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class ColorSwatch : public QWidget, public IWinIniChange {
public:
    // The border's width on each side; the picture is this much smaller on
    // every edge.
    static constexpr int kEdge = 2;

    explicit ColorSwatch(QWidget *parent = nullptr);
    ~ColorSwatch() override;

    // The swatch's own fill: changes made through it redraw the swatch.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> Colors() const { return colors_; }
    // Copies fill into a new fill of the swatch (the given one is not
    // kept); no fill keeps the current colours.
    void SetColors(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value) { setEnabled(value); }
    QString ToolTipText() const { return toolTip(); }
    void SetToolTipText(const QString &text) { setToolTip(text); }
    // The host's mark that tells its swatches apart.
    QString Tag() const { return tag_; }
    void SetTag(const QString &tag) { tag_ = tag; }

    // The size of the fill's picture: the swatch less the border on each
    // side, never negative.
    QSize PictureSize() const;
    // The picture shown (null while disabled or without room), drawn when
    // it is first needed after a change.
    const QImage &Picture() const;

    // The system's look changed: lay out and draw again.
    void Change() override;

    // Button (1 left, 2 right, 4 middle), Shift (1 Shift, 2 Ctrl, 4 Alt)
    // and the pointer's place in pixels of the picture. Handlers may change
    // the arguments: Click follows MouseUp only while Button is still 1.
    using MouseEvent = platform::Event<int16_t &, int16_t &, float &, float &>;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;
    platform::Event<> Click;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Adopt(std::shared_ptr<kvLabelPrinter5::ColorPlus> fill);
    // Marks the picture for drawing again.
    void DrawSwatch();
    // Raises the event with the pointer's arguments; the button as the
    // handlers left it.
    int16_t RaiseMouse(MouseEvent &raised, const QMouseEvent *event, Qt::MouseButtons buttons);

    std::unique_ptr<kvLabelPrinter5::Helper> helper_;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> colors_;
    platform::Connection colorsChange_;
    mutable QImage picture_;
    mutable bool drawn_ = false;
    mutable QSize drawnSize_;
    QString tag_;
};

} // namespace Quillmark5
