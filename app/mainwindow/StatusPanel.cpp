#include "app/mainwindow/StatusPanel.h"

#include "app/mainwindow/StatusPanelRow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace Quillmark5 {

StatusPanel::StatusPanel(const QString &key, QWidget *parent)
    : QWidget(parent)
    , key_(key)
{
    setObjectName(key);
}

void StatusPanel::SetText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    Changed();
}

void StatusPanel::SetPicture(const QIcon &picture)
{
    picture_ = picture;
    Changed();
}

void StatusPanel::SetWanted(bool wanted)
{
    if (wanted == wanted_)
        return;
    wanted_ = wanted;
    if (auto *row = dynamic_cast<StatusPanelRow *>(parentWidget()))
        row->Arrange();
    else
        setVisible(wanted);
}

void StatusPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Changed();
}

void StatusPanel::Changed()
{
    updateGeometry();
    update();
    if (auto *row = dynamic_cast<StatusPanelRow *>(parentWidget()))
        row->Arrange();
}

QSize StatusPanel::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text_) + 6;
    if (!picture_.isNull())
        width += 18;
    return QSize(std::max(width, 22), std::max(metrics.height(), 16) + 4);
}

QSize StatusPanel::minimumSizeHint() const
{
    return QSize(picture_.isNull() ? 6 : 24, sizeHint().height());
}

void StatusPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    int x = 3;
    if (!picture_.isNull()) {
        picture_.paint(&painter, QRect(x, (height() - 16) / 2, 16, 16), Qt::AlignCenter,
                       isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += 18;
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect room(x, 0, width() - x - 3, height());
    // Only a stretching panel is ever narrower than its text: it ends in an
    // ellipsis instead of a cut letter.
    // (The ellipsis is measured on fractional widths: a text that has its
    // rounded width is drawn whole.)
    const QFontMetrics metrics = painter.fontMetrics();
    const bool whole = metrics.horizontalAdvance(text_) <= room.width();
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     whole ? text_ : metrics.elidedText(text_, Qt::ElideRight, room.width()));
}

} // namespace Quillmark5
