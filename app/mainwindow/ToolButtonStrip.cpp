#include "app/mainwindow/ToolButtonStrip.h"

#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace Quillmark5 {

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
