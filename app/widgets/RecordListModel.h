// The model behind the record list: it stores no rows, only their count and
// the column captions, and asks the host for each cell when the view needs
// it.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace Quillmark5 {

class RecordListModel : public QAbstractTableModel {
public:
    // Fills one cell: text, and the glyph (-1 none, 0/1 print tick off/on,
    // 2/3 read-only Boolean off/on). Text starts empty and the glyph at 0.
    using CellFunction = std::function<void(int32_t item, int32_t subItem, QString &text, int32_t &image)>;

    explicit RecordListModel(QObject *parent = nullptr);

    void SetCellFunction(CellFunction function) { cell_ = std::move(function); }
    // The glyphs for images 0 to 3.
    void SetGlyphs(std::vector<QIcon> glyphs) { glyphs_ = std::move(glyphs); }

    int32_t ItemCount() const { return count_; }
    // Grows or shrinks the row count without touching the rows kept.
    void SetItemCount(int32_t count);

    void ClearColumns();
    void AddColumn(const QString &caption);
    int ColumnCount() const { return static_cast<int>(captions_.size()); }

    // The host's answer for one cell.
    void Cell(int32_t item, int32_t subItem, QString &text, int32_t &image) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CellFunction cell_;
    std::vector<QIcon> glyphs_;
    QStringList captions_;
    int32_t count_ = 0;
};

} // namespace Quillmark5
