#include "app/widgets/RecordListView.h"

#include "platform/ComError.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace Quillmark5 {

RecordListView::RecordListView(QWidget *parent) : QTableView(parent), model_(new RecordListModel(this))
{
    model_->SetCellFunction([this](int32_t item, int32_t subItem, QString &text, int32_t &image) {
        ItemInfoCallback.Raise(item, subItem, text, image);
    });
    model_->SetGlyphs(MakeGlyphs());
    setModel(model_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setShowGrid(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(NoEditTriggers);
    setBackgroundRole(QPalette::Base);
}

// Unchecked, checked, unchecked disabled, checked disabled.
std::vector<QIcon> RecordListView::MakeGlyphs()
{
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    std::vector<QIcon> glyphs;
    for (int i = 0; i < 4; ++i) {
        QPixmap pixmap(w, h);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QStyleOptionViewItem opt;
        opt.rect = QRect(0, 0, w, h);
        opt.palette = palette();
        opt.state = (i % 2 ? QStyle::State_On : QStyle::State_Off) | (i < 2 ? QStyle::State_Enabled : QStyle::State_None);
        if (i >= 2)
            opt.palette.setCurrentColorGroup(QPalette::Disabled);
        style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &opt, &painter, this);
        painter.end();
        glyphs.emplace_back(pixmap);
    }
    return glyphs;
}

void RecordListView::SetItemCount(int32_t count)
{
    model_->SetItemCount(std::max(count, 0));
}

void RecordListView::Clear()
{
    model_->SetItemCount(0);
    Refresh();
}

void RecordListView::Refresh()
{
    viewport()->update();
}

bool RecordListView::AllowColumnReorder() const
{
    return horizontalHeader()->sectionsMovable();
}

void RecordListView::SetAllowColumnReorder(bool value)
{
    horizontalHeader()->setSectionsMovable(value);
}

void RecordListView::SetStyleHeader(int32_t style)
{
    if (style == 0 || style == 1)
        horizontalHeader()->setSectionsClickable(style == 1);
}

QString RecordListView::GetColumnWidths(const QString &separator) const
{
    const int n = ColumnCount();
    if (n == 0)
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << QString::number(columnWidth(i));
    return parts.join(separator);
}

bool RecordListView::SetColumnWidths(const QString &widths, const QString &separator)
{
    return SetWidthsFrom(widths.split(separator), 0);
}

bool RecordListView::SetWidthsFrom(const QStringList &parts, int first)
{
    const int n = ColumnCount() - first;
    if (parts.size() != n) {
        for (int i = first; i < ColumnCount(); ++i)
            setColumnWidth(i, 50);
        return true;
    }
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const double value = parts[i].trimmed().toDouble(&ok);
        if (!ok || value < 0 || value > 1e6)
            return false;
        setColumnWidth(first + i, qRound(value));
    }
    return true;
}

QString RecordListView::GetColumnOrder(const QString &separator) const
{
    QStringList parts;
    for (int visual = 0; visual < ColumnCount(); ++visual)
        parts << QString::number(horizontalHeader()->logicalIndex(visual));
    return parts.join(separator);
}

bool RecordListView::SetColumnOrder(const QString &order, const QString &separator)
{
    return MoveColumnsFrom(order.split(separator), 0);
}

bool RecordListView::MoveColumnsFrom(const QStringList &parts, int first)
{
    const int n = ColumnCount() - first;
    if (n <= 0 || parts.size() != n)
        return false;
    std::vector<int> logical;
    std::vector<bool> seen(size_t(n), false);
    for (const QString &part : parts) {
        bool ok = false;
        const int column = part.trimmed().toInt(&ok);
        if (!ok || column < 0 || column >= n || seen[size_t(column)])
            return false;
        seen[size_t(column)] = true;
        logical.push_back(first + column);
    }
    QHeaderView *header = horizontalHeader();
    for (int k = 0; k < n; ++k)
        header->moveSection(header->visualIndex(logical[size_t(k)]), first + k);
    return true;
}

QString RecordListView::GetStoredColumnWidths() const
{
    QStringList parts;
    for (int i = 1; i < ColumnCount(); ++i)
        parts << QString::number(columnWidth(i));
    return parts.join(QLatin1Char('|'));
}

QString RecordListView::GetStoredColumnOrder() const
{
    QStringList parts;
    for (int visual = 0; visual < ColumnCount(); ++visual)
        if (const int logical = horizontalHeader()->logicalIndex(visual); logical > 0)
            parts << QString::number(logical - 1);
    return parts.join(QLatin1Char('|'));
}

bool RecordListView::StoredLayoutFits(const QString &widths) const
{
    const int fields = ColumnCount() - 1;
    if (fields < 1 || widths.isEmpty())
        return false;
    const qsizetype parts = widths.count(QLatin1Char('|')) + 1;
    return parts == fields || parts == fields + 1;
}

bool RecordListView::DropStoredTickColumn(QString &widths, QString &order, int fieldCount)
{
    QStringList widthParts = widths.split(QLatin1Char('|'));
    if (fieldCount < 1 || widths.isEmpty() || widthParts.size() != fieldCount + 1)
        return false;
    widthParts.removeFirst();
    widths = widthParts.join(QLatin1Char('|'));
    QStringList orderParts;
    for (const QString &part : order.split(QLatin1Char('|'))) {
        bool ok = false;
        const int column = part.trimmed().toInt(&ok);
        if (ok && column == 0)
            continue;
        orderParts << (ok ? QString::number(column - 1) : part);
    }
    order = orderParts.join(QLatin1Char('|'));
    return true;
}

bool RecordListView::SetStoredColumnLayout(const QString &storedWidths, const QString &storedOrder)
{
    const int fields = ColumnCount() - 1;
    if (fields < 1)
        return false;
    QString widths = storedWidths, order = storedOrder;
    DropStoredTickColumn(widths, order, fields);
    if (!SetWidthsFrom(widths.split(QLatin1Char('|')), 1))
        return false;
    MoveColumnsFrom(order.split(QLatin1Char('|')), 1);
    return true;
}

void RecordListView::HitTest(const QPoint &pos, int32_t &item, int32_t &subItem, int32_t &flags) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        item = -1;
        subItem = columnAt(pos.x());
        flags = kHitNowhere;
        return;
    }
    item = index.row();
    subItem = index.column();
    flags = kHitOnItemLabel;
    QString text;
    int32_t image = 0;
    model_->Cell(item, subItem, text, image);
    if (image < 0)
        return;
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = visualRect(index);
    opt.index = index;
    opt.text = text;
    opt.features |= QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    opt.icon = model_->data(index, Qt::DecorationRole).value<QIcon>();
    const QRect glyph = style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, this);
    if (glyph.contains(pos))
        flags = kHitOnItemIcon;
}

void RecordListView::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    int32_t button = 0;
    if (event->button() == Qt::LeftButton)
        button = 1;
    else if (event->button() == Qt::RightButton)
        button = 2;
    if (!button)
        return;
    int32_t item = -1, subItem = 0, flags = 0;
    const QPoint pos = event->position().toPoint();
    HitTest(pos, item, subItem, flags);
    ItemClick.Raise(button, pos.x(), pos.y(), item, subItem, flags);
}

bool RecordListView::ClickCurrentTick(int32_t button)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    const QPoint at = visualRect(model_->index(current.row(), 0)).center();
    ItemClick.Raise(button, at.x(), at.y(), current.row(), 0, kHitOnItemIcon);
    return true;
}

void RecordListView::keyPressEvent(QKeyEvent *event)
{
    int32_t button = 0;
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        button = 1;
    else if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)
        button = 2;
    if (button && ClickCurrentTick(button)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RecordListView::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu key; a right click has already been raised by the press.
    if (event->reason() == QContextMenuEvent::Keyboard && ClickCurrentTick(2)) {
        event->accept();
        return;
    }
    QTableView::contextMenuEvent(event);
}

} // namespace Quillmark5
