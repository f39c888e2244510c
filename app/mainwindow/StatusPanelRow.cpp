#include "app/mainwindow/StatusPanelRow.h"

#include "app/mainwindow/StatusPanel.h"

#include <algorithm>

namespace Quillmark5 {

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

} // namespace Quillmark5
