#include "app/widgets/LinkLabel.h"

#include "app/shell/ProgramResources.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Quillmark5 {

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    normal_ = palette().color(QPalette::Link);
    hover_ = palette().color(QPalette::Highlight);
    setCursor(CursorFromResource(QStringLiteral("CLICK")));
    setFocusPolicy(Qt::StrongFocus);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    SetHot(false);
}

void LinkLabel::SetNormalColor(const QColor &color)
{
    normal_ = color;
    SetHot(hot_);
}

void LinkLabel::SetHoverColor(const QColor &color)
{
    hover_ = color;
    SetHot(hot_);
}

void LinkLabel::SetHot(bool hot)
{
    hot_ = hot;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hot ? hover_ : normal_);
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    SetHot(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    SetHot(hasFocus());
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Clicked.Raise();
}

void LinkLabel::focusInEvent(QFocusEvent *event)
{
    SetHot(true);
    QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent *event)
{
    SetHot(underMouse());
    QLabel::focusOutEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        Clicked.Raise();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

} // namespace Quillmark5
