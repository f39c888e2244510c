#include "app/mainwindow/MainWindowToolbarParts.h"

#include "app/shell/ColorServices.h"
#include "platform/OleColor.h"

#include <QButtonGroup>
#include <QEvent>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace Quillmark5 {

FadeColors FadeColors::FromDesktop()
{
    const platform::OleColor second = DarkenColor(ExplorerBarGradientColor1(), -32);
    const platform::OleColor fourth = ExplorerBarGradientColor2();
    FadeColors colors;
    colors.c2 = platform::ToQColor(second);
    colors.c1 = platform::ToQColor(DarkenColor(second, -64));
    colors.c4 = platform::ToQColor(fourth);
    colors.c3 = platform::ToQColor(StepColorTowards(second, fourth, -16));
    return colors;
}

void PaintDoubleFade(QPainter &painter, const QRect &rect, const FadeColors &colors, int first, int second)
{
    const int h = rect.height();
    if (h <= 0 || rect.width() <= 0)
        return;
    first = std::clamp(first, 0, h);
    second = std::clamp(second, first, h);
    QLinearGradient fade(0, rect.top(), 0, rect.top() + h);
    fade.setColorAt(0.0, colors.c1);
    fade.setColorAt(double(first) / h, colors.c2);
    fade.setColorAt(double(second) / h, colors.c3);
    fade.setColorAt(1.0, colors.c4);
    painter.fillRect(rect, fade);
}

// ---------------------------------------------------------------- FadeToolBar

FadeToolBar::FadeToolBar(QWidget *parent)
    : QToolBar(parent)
    , colors_(FadeColors::FromDesktop())
{
}

void FadeToolBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Eight rows of light shading at each edge, the middle in between.
    PaintDoubleFade(painter, rect(), colors_, 8, height() - 8);
}

void FadeToolBar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        colors_ = FadeColors::FromDesktop();
        update();
    }
}

// ---------------------------------------------------------------- StatusPanel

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
    updateGeometry();
    update();
}

void StatusPanel::SetPicture(const QIcon &picture)
{
    picture_ = picture;
    updateGeometry();
    update();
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
    painter.drawText(QRect(x, 0, width() - x - 3, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     text_);
}

// ---------------------------------------------------------------- ToolButtonStrip

namespace {

constexpr int kSeparatorDepth = 6;

} // namespace

ToolButtonStrip::ToolButtonStrip(const std::vector<Entry> &entries, QWidget *parent)
    : QWidget(parent)
    , entries_(entries)
    , group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    for (const Entry &entry : entries_) {
        if (entry.key.isEmpty())
            continue;
        auto *button = new QToolButton(this);
        button->setObjectName(entry.key);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (entry.group) {
            button->setCheckable(true);
            group_->addButton(button);
        }
        const QString key = entry.key;
        QObject::connect(button, &QToolButton::clicked, this, [this, key] { ButtonClick.Raise(key); });
        buttons_[key] = button;
        keys_.push_back(key);
    }
    SetIconPixels(pixels_);
}

QToolButton *ToolButtonStrip::Button(const QString &key) const
{
    const auto found = buttons_.find(key);
    return found == buttons_.end() ? nullptr : found->second;
}

void ToolButtonStrip::SetIconPixels(int32_t pixels)
{
    pixels_ = pixels;
    for (const auto &[key, button] : buttons_) {
        button->setIconSize(QSize(pixels, pixels));
        button->setFixedSize(ButtonSize());
    }
    Arrange(horizontal_, columns_);
}

QSize ToolButtonStrip::ButtonSize() const
{
    return QSize(pixels_ + 8, pixels_ + 8);
}

void ToolButtonStrip::Arrange(bool horizontal, int32_t columns)
{
    horizontal_ = horizontal;
    columns_ = std::max(1, columns);
    separators_.clear();
    const QSize b = ButtonSize();
    int x = 0;
    int y = 0;
    int column = 0;
    int right = 0;
    int bottom = 0;
    bool anyButton = false;
    for (const Entry &entry : entries_) {
        if (entry.key.isEmpty()) {
            if (!anyButton)
                continue;
            if (horizontal_) {
                separators_.push_back(QRect(x, 2, kSeparatorDepth, b.height() - 4));
                x += kSeparatorDepth;
            } else {
                if (column != 0) {
                    y += b.height();
                    column = 0;
                }
                separators_.push_back(QRect(2, y, columns_ * b.width() - 4, kSeparatorDepth));
                y += kSeparatorDepth;
            }
            continue;
        }
        QToolButton *button = buttons_.at(entry.key);
        anyButton = true;
        if (horizontal_) {
            button->move(x, 0);
            x += b.width();
        } else {
            button->move(column * b.width(), y);
            if (++column == columns_) {
                column = 0;
                y += b.height();
            }
        }
        right = std::max(right, button->x() + b.width());
        bottom = std::max(bottom, button->y() + b.height());
    }
    needed_ = QSize(right, bottom);
    update();
}

void ToolButtonStrip::SetBackground(const FadeColors &colors, int32_t first, int32_t second)
{
    background_ = colors;
    fadeFirst_ = first;
    fadeSecond_ = second;
    update();
}

void ToolButtonStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (background_.c1.isValid())
        PaintDoubleFade(painter, rect(), background_, fadeFirst_, fadeSecond_);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (const QRect &r : separators_) {
        if (horizontal_) {
            const int cx = r.center().x();
            painter.setPen(dark);
            painter.drawLine(cx, r.top(), cx, r.bottom());
            painter.setPen(light);
            painter.drawLine(cx + 1, r.top(), cx + 1, r.bottom());
        } else {
            const int cy = r.center().y();
            painter.setPen(dark);
            painter.drawLine(r.left(), cy, r.right(), cy);
            painter.setPen(light);
            painter.drawLine(r.left(), cy + 1, r.right(), cy + 1);
        }
    }
}

} // namespace Quillmark5
