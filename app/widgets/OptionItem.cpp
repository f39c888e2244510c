#include "app/widgets/OptionItem.h"

#include "app/shell/ProgramResources.h"
#include "platform/widgets/FocusFrameStyle.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QStyle>
#include <QEvent>
#include <QKeyEvent>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Quillmark5 {

namespace {

// A right-pointing arrow on a transparent ground.
QPixmap ArrowPixmap(const QColor &color)
{
    QPixmap pixmap(OptionItem::kArrowSize, OptionItem::kArrowSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(3, 3);
    path.lineTo(13, 8);
    path.lineTo(3, 13);
    path.closeSubpath();
    p.fillPath(path, color);
    return pixmap;
}

int Rounded(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

OptionItem::OptionItem(QWidget *parent)
    : QWidget(parent), arrow_(new QLabel(this)), option_(new QRadioButton(this)), title_(new QLabel(this)),
      text_(new QLabel(this))
{
    // The glyph's width without a caption.
    QStyleOptionButton opt;
    opt.initFrom(option_);
    glyphWidth_ = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, option_) + 1;

    arrow_->setPixmap(ArrowPixmap(palette().color(QPalette::ButtonText)));
    arrow_->resize(kArrowSize, kArrowSize);
    arrow_->hide();
    option_->setAutoExclusive(false); // the item keeps its set exclusive itself
    // The item is one stop of the focus chain: its option button, which
    // shows the focus.
    setFocusProxy(option_);
    platform::FocusFrameStyle::LeaveFrameToOwner(option_);
    option_->installEventFilter(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setText(QStringLiteral("Title"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setText(QStringLiteral("Text"));
    for (QLabel *label : {title_, text_})
        label->setAttribute(Qt::WA_TranslucentBackground);

    slide_.setInterval(kSlideTickMs);
    slide_.setTimerType(Qt::PreciseTimer);
    connect(&slide_, &QTimer::timeout, this, &OptionItem::SlideStep);
    // Only the option button changes the state; a click on a checked one
    // keeps it checked.
    connect(option_, &QRadioButton::clicked, this, [this] { SetChecked(true); });

    const QCursor click = CursorFromResource(QStringLiteral("CLICK"));
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(option_), static_cast<QWidget *>(title_),
                       static_cast<QWidget *>(text_)})
        w->setCursor(click);

    SetFont(QWidget::font());
    ApplyColors();
}

void OptionItem::SetPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

QString OptionItem::Text() const
{
    return text_->text();
}

void OptionItem::SetText(const QString &text)
{
    text_->setText(text);
    LayoutItem();
}

QString OptionItem::Title() const
{
    return title_->text();
}

void OptionItem::SetTitle(const QString &title)
{
    title_->setText(title);
    LayoutItem();
}

QString OptionItem::ToolTipText() const
{
    return text_->toolTip();
}

void OptionItem::SetToolTipText(const QString &text)
{
    for (QWidget *w : {static_cast<QWidget *>(text_), static_cast<QWidget *>(title_),
                       static_cast<QWidget *>(option_), static_cast<QWidget *>(arrow_)})
        w->setToolTip(text);
}

void OptionItem::SetFont(const QFont &font)
{
    font_ = font;
    QFont bold = font;
    bold.setBold(true);
    title_->setFont(bold);
    text_->setFont(font);
    LayoutItem();
    update();
}

QAbstractButton *OptionItem::OptionButton() const
{
    return option_;
}

bool OptionItem::Checked() const
{
    return option_->isChecked();
}

void OptionItem::SetChecked(bool value)
{
    option_->setChecked(value);
    if (option_->isChecked())
        UncheckSiblings();
    Check.Raise(option_->isChecked());
    ApplyColors();
    update();
    UpdateArrow();
}

// Every other option item and plain option button with the same container.
void OptionItem::UncheckSiblings()
{
    QWidget *container = parentWidget();
    if (!container)
        return;
    const auto children = container->children();
    for (QObject *child : children) {
        if (child == this)
            continue;
        if (auto *item = dynamic_cast<OptionItem *>(child)) {
            item->SetChecked(false);
        } else if (auto *radio = qobject_cast<QRadioButton *>(child)) {
            const bool exclusive = radio->autoExclusive();
            radio->setAutoExclusive(false); // an exclusive button refuses to be unchecked
            radio->setChecked(false);
            radio->setAutoExclusive(exclusive);
        }
    }
}

void OptionItem::SetDrawUncheckedAsDisable(bool value)
{
    drawUncheckedAsDisable_ = value;
    SetChecked(Checked()); // reapplies colours, picture and arrow, and reports
}

void OptionItem::SetEnabled(bool value)
{
    enabled_ = value;
    QWidget::setEnabled(value);
    update();
    UpdateArrow();
}

void OptionItem::ApplyColors()
{
    const QColor color = palette().color(drawUncheckedAsDisable_ && !Checked() ? QPalette::Shadow : QPalette::ButtonText);
    for (QLabel *label : {text_, title_}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    }
}

QColor OptionItem::TextColor() const
{
    return text_->palette().color(QPalette::WindowText);
}

void OptionItem::UpdateArrow()
{
    if (Checked() && enabled_) {
        arrow_->move(-arrow_->width(), arrow_->y());
        arrow_->show();
        slide_.start();
    } else {
        arrow_->move(0, arrow_->y());
        arrow_->hide();
        slide_.stop();
    }
}

void OptionItem::SlideStep()
{
    int x = arrow_->x() + kSlideStep;
    if (x >= 0) {
        x = 0;
        slide_.stop();
    }
    arrow_->move(x, arrow_->y());
}

void OptionItem::LayoutItem()
{
    const int h = height();
    const int w = width();
    arrow_->move(0, Rounded((h - arrow_->height()) / 2.0));
    option_->setGeometry(picture_.isNull() ? 18 : 58, 0, glyphWidth_, h);
    const int x = option_->x() + option_->width() + 4;
    const int textWidth = std::max(w - x, 1);
    title_->adjustSize();
    if (!title_->text().isEmpty()) {
        text_->setGeometry(x, text_->y(), textWidth, text_->heightForWidth(textWidth));
        const int t = Rounded((h - text_->height() - title_->height() - 4) / 2.0);
        title_->move(x, std::max(t, 0));
        text_->move(x, title_->y() + title_->height() + 4);
    } else {
        const int textHeight = text_->height(); // measured before the move
        text_->setGeometry(x, Rounded((h - textHeight - 4) / 2.0), textWidth, text_->heightForWidth(textWidth));
    }
    update();
}

void OptionItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutItem();
}

QRect OptionItem::ArrowGeometry() const
{
    return arrow_->geometry();
}

bool OptionItem::ArrowVisible() const
{
    return arrow_->isVisibleTo(this);
}

QRect OptionItem::OptionGeometry() const
{
    return option_->geometry();
}

QRect OptionItem::TitleGeometry() const
{
    return title_->geometry();
}

QRect OptionItem::TextGeometry() const
{
    return text_->geometry();
}

QRect OptionItem::PictureRect() const
{
    return QRect(24, std::max(Rounded((height() - kPictureSize) / 2.0), 0), kPictureSize, kPictureSize);
}

bool OptionItem::PictureGreyed() const
{
    return !enabled_ || (drawUncheckedAsDisable_ && !Checked());
}

OptionItem *OptionItem::NextByArrow(const std::vector<OptionItem *> &set, const OptionItem *from, int key)
{
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!forward && key != Qt::Key_Up && key != Qt::Key_Left)
        return nullptr;
    std::vector<OptionItem *> items;
    for (OptionItem *item : set)
        if (item && item->parentWidget() && item->isVisibleTo(item->parentWidget()) && item->Enabled())
            items.push_back(item);
    if (!from) {
        const auto checked = std::find_if(items.begin(), items.end(), [](OptionItem *item) { return item->Checked(); });
        if (checked == items.end())
            return items.empty() ? nullptr : forward ? items.front() : items.back();
        from = *checked;
    }
    const auto at = std::find(items.begin(), items.end(), from);
    if (items.size() < 2 || at == items.end())
        return nullptr;
    const size_t here = size_t(at - items.begin());
    return items[(here + (forward ? 1 : items.size() - 1)) % items.size()];
}

void OptionItem::ChooseFromKeyboard()
{
    option_->setFocus(Qt::TabFocusReason);
    SetChecked(true);
}

// The arrow keys choose among the items of the container, as among option
// buttons.
bool OptionItem::ChooseByArrow(int key)
{
    QWidget *container = parentWidget();
    if (!container)
        return false;
    std::vector<OptionItem *> siblings;
    for (QObject *child : container->children())
        if (auto *item = dynamic_cast<OptionItem *>(child))
            siblings.push_back(item);
    OptionItem *next = NextByArrow(siblings, this, key);
    if (!next)
        return false;
    next->ChooseFromKeyboard();
    return true;
}

bool OptionItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == option_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && ChooseByArrow(key->key()))
            return true;
    }
    // The option button has no caption of its own to frame: the item shows
    // its focus around title and text.
    if (watched == option_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

QRect OptionItem::FocusFrame() const
{
    if (!option_->hasFocus())
        return {};
    const QRect words = (title_->text().isEmpty() ? QRect() : TitleGeometry()) |
                        (text_->text().isEmpty() ? QRect() : TextGeometry());
    // Within the item, where the words reach its edge.
    return words.isEmpty() ? QRect() : words.adjusted(-2, -1, 2, 1) & rect();
}

void OptionItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (const QRect frame = FocusFrame(); !frame.isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = frame;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        focus.backgroundColor = palette().color(backgroundRole());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (picture_.isNull())
        return;
    const QIcon icon(picture_);
    const QPixmap shown = icon.pixmap(QSize(kPictureSize, kPictureSize), devicePixelRatioF(),
                                      PictureGreyed() ? QIcon::Disabled : QIcon::Normal);
    painter.drawPixmap(PictureRect(), shown);
}

} // namespace Quillmark5
