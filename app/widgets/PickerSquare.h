// A picture with a marker that turns pointer positions into values: the
// colour picker's tint square, brightness and opacity bars.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

namespace Quillmark5 {

// A fixed-size picture with one marker: an inverting ring (the tint square)
// or a red bar three pixels high across the width (the bars). The left
// button pressed or held while moving reports the pointer's position.
class PickerSquare : public QWidget {
public:
    enum MarkerKind { Ring, Bar };

    PickerSquare(MarkerKind kind, QSize size, QWidget *parent = nullptr);

    // The picture shown (a null image: the button-face background only).
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return picture_; }
    // The colour of the picture's pixel at (x, y); nothing outside it or
    // without a picture.
    std::optional<QRgb> PixelAt(double x, double y) const;

    // The marker's left and top edges in pixels of this square (a bar's
    // left is always 0).
    QPointF MarkerPos() const { return marker_; }
    void SetMarkerPos(QPointF pos);
    void SetMarkerTop(double top) { SetMarkerPos(QPointF(0, top)); }
    bool MarkerShown() const { return markerShown_; }
    void SetMarkerShown(bool shown);
    // An inactive square shows neither its picture nor its marker (a
    // disabled picker); its picture is kept and still answers PixelAt.
    bool Active() const { return active_; }
    void SetActive(bool active);
    QSize MarkerSize() const;

    std::function<void(QPointF)> Pointer;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    MarkerKind kind_;
    QImage picture_;
    QPointF marker_;
    bool markerShown_ = true;
    bool active_ = true;
};

} // namespace Quillmark5
