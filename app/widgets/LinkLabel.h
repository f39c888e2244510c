// A text link for the start-up and about windows and the editors' quick-info
// links: it takes its hover colour while the pointer is over it, goes back
// to its normal colour when the pointer leaves, and reports a left click.
// Tab reaches it like a button: it takes its hover colour while it has the
// focus, and Enter, Return or Space follow it as a click does.
#pragma once

#include "platform/Event.h"

#include <QColor>
#include <QLabel>

namespace Quillmark5 {

class LinkLabel : public QLabel {
public:
    explicit LinkLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // Normal colour: the palette's link colour unless set.
    QColor NormalColor() const { return normal_; }
    void SetNormalColor(const QColor &color);
    QColor HoverColor() const { return hover_; }
    void SetHoverColor(const QColor &color);
    bool IsHot() const { return hot_; }

    // A left click on the link.
    platform::Event<> Clicked;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetHot(bool hot);

    QColor normal_;
    QColor hover_;
    bool hot_ = false;
};

} // namespace Quillmark5
