#include "app/mainwindow/StatusPanel.h"

#include "app/mainwindow/StatusPanelRow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <algorithm>

namespace Quillmark5 {

namespace {

// A long text keeps this many average characters before its ellipsis.
constexpr int kReadableChars = 24;

} // namespace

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

int StatusPanel::ReadableWidth() const
{
    const QFontMetrics metrics(font());
    const int readable = metrics.averageCharWidth() * kReadableChars + 6 + (picture_.isNull() ? 0 : 18);
    return std::max(minimumSizeHint().width(), std::min(sizeHint().width(), readable));
}

QRect StatusPanel::TextRoom() const
{
    const int x = picture_.isNull() ? 3 : 21;
    return QRect(x, 0, std::max(0, width() - x - 3), height());
}

QString StatusPanel::ShownText() const
{
    // (The ellipsis is measured on fractional widths: a text that has its
    // rounded width is drawn whole.)
    const QFontMetrics metrics(font());
    const int room = TextRoom().width();
    return metrics.horizontalAdvance(text_) <= room ? text_ : metrics.elidedText(text_, Qt::ElideRight, room);
}

bool StatusPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && ShownText() != text_) {
        const QString whole = text_.trimmed();
        const QString tip = toolTip().isEmpty() ? whole : toolTip() + u'\n' + whole;
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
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
    if (!picture_.isNull())
        picture_.paint(&painter, QRect(3, (height() - 16) / 2, 16, 16), Qt::AlignCenter,
                       isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Only a stretching panel is ever narrower than its text: it ends in an
    // ellipsis instead of a cut letter.
    painter.drawText(TextRoom(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, ShownText());
}

} // namespace Quillmark5
