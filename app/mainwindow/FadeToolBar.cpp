#include "app/mainwindow/FadeToolBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <algorithm>

namespace Quillmark5 {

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

void FadeToolBar::ApplyCaptions(int width, int wordWidth, const QFont &font)
{
    const QFontMetrics metrics(font);
    for (QAction *action : actions()) {
        if (action->isSeparator())
            continue;
        if (QWidget *button = widgetForAction(action); button && button->font() != font)
            button->setFont(font);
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
    const int narrow = std::max(pixels_ + 12, 44);
    // The smaller letter keeps the captions of long single words, which the
    // narrow columns cannot wrap, a little longer.
    QFont small = font();
    if (small.pointSizeF() > 0)
        small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.85));
    else
        small.setPixelSize(std::max(8, small.pixelSize() * 85 / 100));
    const struct {
        CaptionMode mode;
        int width;
        int wordWidth;
        QFont font;
    } tries[] = {{kCaptionsWide, wide, wide * 7 / 4, font()},
                 {kCaptionsNarrow, narrow, wide * 7 / 4, font()},
                 {kCaptionsSmall, narrow, wide * 7 / 4, small}};
    mode_ = kNoCaptions;
    for (const auto &attempt : tries) {
        ApplyCaptions(attempt.width, attempt.wordWidth, attempt.font);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (RowWidth() <= room) {
            mode_ = attempt.mode;
            break;
        }
    }
    if (mode_ == kNoCaptions) {
        ApplyCaptions(narrow, wide * 7 / 4, font());
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    fittedWidth_ = room;
    fitting_ = false;
}

} // namespace Quillmark5
