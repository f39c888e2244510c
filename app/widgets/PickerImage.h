// A framed sample picture of the colour picker that can be clicked.
#pragma once

#include <QFrame>
#include <QImage>
#include <functional>

namespace Quillmark5 {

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

} // namespace Quillmark5
