#include "app/mainwindow/MainWindowToolbarParts.h"

#include "app/shell/ColorArithmetic.h"
#include "app/shell/DesktopColors.h"
#include "platform/OleColor.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fittedWidth_ = -1;
        FitCaptions();
    }
}

void FadeToolBar::resizeEvent(QResizeEvent *event)
{
    QToolBar::resizeEvent(event);
    if (width() != fittedWidth_)
        FitCaptions();
}

QString FadeToolBar::TwoLineCaption(const QFontMetrics &metrics, const QString &text, int width, int wordWidth)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto fit = [&](const QString &line) {
        const int room = line.contains(QLatin1Char(' ')) ? width : std::max(width, wordWidth);
        return metrics.elidedText(line, Qt::ElideRight, room);
    };
    QString first;
    int used = 0;
    for (; used < words.size(); ++used) {
        const QString longer = first.isEmpty() ? words[used] : first + QLatin1Char(' ') + words[used];
        if (!first.isEmpty() && metrics.horizontalAdvance(longer) > width)
            break;
        first = longer;
    }
    first = fit(first);
    if (used >= words.size())
        return first;
    return first + QLatin1Char('\n') + fit(words.mid(used).join(QLatin1Char(' ')));
}

void FadeToolBar::SetCaptions(int32_t pixels)
{
    pixels_ = pixels;
    fittedWidth_ = -1;
    FitCaptions();
}

void FadeToolBar::ApplyCaptions(int width, int wordWidth)
{
    const QFontMetrics metrics(font());
    for (QAction *action : actions()) {
        if (action->isSeparator())
            continue;
        action->setText(TwoLineCaption(metrics, action->property("Description").toString(), width, wordWidth));
    }
}

int FadeToolBar::RowWidth() const
{
    // As the toolbar's layout places its items: its margins, the items'
    // own widths and the spacing between them.
    const QLayout *items = layout();
    int row = items ? items->contentsMargins().left() + items->contentsMargins().right() : 0;
    const int spacing = items ? std::max(0, items->spacing()) : 0;
    int count = 0;
    for (QAction *action : actions()) {
        if (!action->isVisible())
            continue;
        if (QWidget *item = widgetForAction(action)) {
            row += item->sizeHint().width();
            ++count;
        }
    }
    return row + spacing * std::max(0, count - 1);
}

void FadeToolBar::FitCaptions()
{
    // Before the first icons, and while the captions are being laid out
    // (a new caption changes the height and brings another resize).
    if (pixels_ <= 0 || fitting_)
        return;
    fitting_ = true;
    const int room = width();
    const int wide = std::max(pixels_ + 24, 64);
    const struct {
        CaptionMode mode;
        int width;
        int wordWidth;
    } tries[] = {{kCaptionsWide, wide, wide * 7 / 4}, {kCaptionsNarrow, std::max(pixels_ + 12, 44), wide * 7 / 4}};
    mode_ = kNoCaptions;
    for (const auto &attempt : tries) {
        ApplyCaptions(attempt.width, attempt.wordWidth);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (RowWidth() <= room) {
            mode_ = attempt.mode;
            break;
        }
    }
    if (mode_ == kNoCaptions)
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    fittedWidth_ = room;
    fitting_ = false;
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

// ---------------------------------------------------------------- StatusPanelRow

namespace {

constexpr int kPanelSpacing = 2;

} // namespace

StatusPanelRow::StatusPanelRow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stbPanels"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StatusPanelRow::AddPanel(StatusPanel *panel, int givesWay, bool stretch)
{
    panel->setParent(this);
    items_.push_back({panel, givesWay, stretch, false});
    Arrange();
}

bool StatusPanelRow::GaveWay(const StatusPanel *panel) const
{
    for (const Item &item : items_)
        if (item.panel == panel)
            return item.gaveWay;
    return false;
}

QSize StatusPanelRow::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const Item &item : items_) {
        if (!item.panel->Wanted())
            continue;
        const QSize hint = item.panel->sizeHint();
        width += (width ? kPanelSpacing : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    return QSize(width, height);
}

QSize StatusPanelRow::minimumSizeHint() const
{
    // The window may be made narrower than the panels that always stay.
    return QSize(0, sizeHint().height());
}

void StatusPanelRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void StatusPanelRow::Arrange()
{
    if (arranging_)
        return;
    arranging_ = true;
    // What the row needs with every wanted panel at its full width; then
    // the panel that gives way first goes, until the rest fit.
    auto need = [this] {
        int total = 0;
        int shown = 0;
        for (const Item &item : items_) {
            if (!item.panel->Wanted() || item.gaveWay)
                continue;
            total += item.panel->sizeHint().width();
            ++shown;
        }
        return total + std::max(0, shown - 1) * kPanelSpacing;
    };
    for (Item &item : items_)
        item.gaveWay = false;
    const int room = width();
    while (need() > room) {
        Item *next = nullptr;
        for (Item &item : items_)
            if (item.panel->Wanted() && !item.gaveWay && item.givesWay > 0 &&
                (!next || item.givesWay > next->givesWay))
                next = &item;
        if (!next)
            break;
        next->gaveWay = true;
    }
    const int extra = room - need();
    int x = 0;
    for (Item &item : items_) {
        const bool shown = item.panel->Wanted() && !item.gaveWay;
        item.panel->setVisible(shown);
        if (!shown)
            continue;
        int w = item.panel->sizeHint().width();
        if (item.stretch)
            w = std::max(item.panel->minimumSizeHint().width(), w + extra);
        item.panel->setGeometry(x, 0, w, height());
        x += w + kPanelSpacing;
    }
    updateGeometry();
    arranging_ = false;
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
