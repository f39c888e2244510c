// The small parts the colour picker is built from: a picture with a marker
// that turns pointer positions into values (tint square, brightness and
// opacity bars), a framed sample picture that can be clicked, and a short
// number box that selects its text on focus and checks it on leaving.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLineEdit>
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

// A picture in a single-line frame, drawn at its own size or stretched over
// the inside; a left click reports itself.
class PickerImage : public QFrame {
public:
    PickerImage(QSize size, bool stretch, QWidget *parent = nullptr);

    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return picture_; }
    // The inner size a picture should have to fill the frame.
    QSize InnerSize() const { return contentsRect().size(); }

    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    bool stretch_;
};

// A centred box of a few characters (three for channels and opacities). Focus selects the whole text;
// Leaving calls Validate (which may correct the text); KeyTyped runs before
// a key reaches the box.
class PickerBox : public QLineEdit {
public:
    explicit PickerBox(int maxLength = 3, QWidget *parent = nullptr);

    std::function<void()> Validate;
    std::function<void()> KeyTyped;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Quillmark5
