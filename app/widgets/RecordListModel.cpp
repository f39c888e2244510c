#include "app/widgets/RecordListModel.h"

namespace Quillmark5 {

RecordListModel::RecordListModel(QObject *parent) : QAbstractTableModel(parent) {}

void RecordListModel::SetItemCount(int32_t count)
{
    if (count == count_)
        return;
    if (count > count_) {
        beginInsertRows({}, count_, count - 1);
        count_ = count;
        endInsertRows();
    } else {
        beginRemoveRows({}, count, count_ - 1);
        count_ = count;
        endRemoveRows();
    }
}

void RecordListModel::ClearColumns()
{
    if (captions_.isEmpty())
        return;
    beginRemoveColumns({}, 0, ColumnCount() - 1);
    captions_.clear();
    endRemoveColumns();
}

void RecordListModel::AddColumn(const QString &caption)
{
    beginInsertColumns({}, ColumnCount(), ColumnCount());
    captions_ << caption;
    endInsertColumns();
}

void RecordListModel::Cell(int32_t item, int32_t subItem, QString &text, int32_t &image) const
{
    text.clear();
    image = 0;
    if (cell_)
        cell_(item, subItem, text, image);
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count_;
}

int RecordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::DecorationRole))
        return {};
    QString text;
    int32_t image = 0;
    Cell(index.row(), index.column(), text, image);
    if (role == Qt::DisplayRole)
        return text;
    if (image >= 0 && image < static_cast<int32_t>(glyphs_.size()))
        return glyphs_[image];
    return {};
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount())
        return captions_[section];
    return {};
}

} // namespace Quillmark5
