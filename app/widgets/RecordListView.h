// A report list of any length whose cells the host supplies on demand: the
// label-group dialog and the data wizard show a data source's records in it,
// one row per record, one column per field, a tick in the first column. The
// list holds only the item count; the host's ItemInfoCallback answers each
// cell while it is painted.
#pragma once

#include "app/widgets/RecordListModel.h"
#include "platform/Event.h"

#include <QTableView>
#include <cstdint>

namespace Quillmark5 {

class RecordListView : public QTableView {
public:
    // Hit-test flags handed with ItemClick.
    enum HitFlags : int32_t { kHitNowhere = 0, kHitOnItemIcon = 2, kHitOnItemLabel = 4 };

    explicit RecordListView(QWidget *parent = nullptr);

    // A negative count becomes 0; the current count changes nothing. The
    // list is not repainted: call Refresh.
    void SetItemCount(int32_t count);
    int32_t ListCount() const { return model_->ItemCount(); }
    void Clear();
    void Refresh();

    // The column captions (the list's column headers).
    void ClearColumns() { model_->ClearColumns(); }
    void AddColumn(const QString &caption) { model_->AddColumn(caption); }
    int ColumnCount() const { return model_->ColumnCount(); }

    bool ShowGridLines() const { return showGrid(); }
    void SetShowGridLines(bool value) { setShowGrid(value); }
    bool FullRowSelect() const { return selectionBehavior() == SelectRows; }
    void SetFullRowSelect(bool value) { setSelectionBehavior(value ? SelectRows : SelectItems); }
    bool AllowColumnReorder() const;
    void SetAllowColumnReorder(bool value);
    // 0 gives flat headers that take no clicks, 1 clickable ones; any other
    // value changes nothing.
    void SetStyleHeader(int32_t style);

    // Columns' widths in pixels and their display order, joined by the
    // separator ("120|80|50"; "2|0|1" shows column 2 first). The label
    // groups store these texts.
    // Raises error 9 on a list without columns.
    QString GetColumnWidths(const QString &separator = QStringLiteral("|")) const;
    // As many parts as columns: each column gets its width; a part that is
    // no width ends the call with false, the earlier columns set. Another
    // number of parts sets every column to 50 pixels and answers true.
    bool SetColumnWidths(const QString &widths, const QString &separator = QStringLiteral("|"));
    // "" for a list without columns.
    QString GetColumnOrder(const QString &separator = QStringLiteral("|")) const;
    // False, and nothing changes, unless the text names every column once.
    bool SetColumnOrder(const QString &order, const QString &separator = QStringLiteral("|"));

    // The column layout as label files store it: the field columns only, in
    // the forms above. The first column, the print tick, is the list's own:
    // it is neither stored nor moved by a stored order, and stays first.
    // "" for a list without field columns.
    QString GetStoredColumnWidths() const;
    QString GetStoredColumnOrder() const;
    // Whether stored widths have a part for every field column, in this
    // form or in that of earlier builds.
    bool StoredLayoutFits(const QString &widths) const;
    // Applies a stored layout to the field columns. Widths of another count
    // set every field column to 50 pixels; an order that does not name every
    // field column once changes no order. False when a width is no number.
    bool SetStoredColumnLayout(const QString &widths, const QString &order);
    // Earlier builds stored the tick column too, as one more leading entry:
    // widths with fieldCount + 1 parts lose their first, and the order loses
    // the tick's entry (0) while the others move down by one. True when the
    // texts were of that form and have been rewritten.
    static bool DropStoredTickColumn(QString &widths, QString &order, int fieldCount);

    // The item and flags under a viewport point: item -1 and flags 0 off
    // the rows.
    void HitTest(const QPoint &pos, int32_t &item, int32_t &subItem, int32_t &flags) const;

    RecordListModel *Model() const { return model_; }

    // (item, subItem, text, image): the host fills one cell.
    platform::Event<int32_t, int32_t, QString &, int32_t &> ItemInfoCallback;
    // (button 1 left / 2 right, x, y, item, subItem, flags).
    platform::Event<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t> ItemClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The keyboard reaches the current row's tick as the mouse does: Space
    // is a left click on it, Shift+F10 and the menu key a right click.
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Raises ItemClick with `button` on the current row's tick; false when
    // no row is current.
    bool ClickCurrentTick(int32_t button);

    std::vector<QIcon> MakeGlyphs();
    // Widths for the columns from `first` on (another count of parts: 50
    // pixels each), and their order (numbered from `first`).
    bool SetWidthsFrom(const QStringList &parts, int first);
    bool MoveColumnsFrom(const QStringList &parts, int first);

    RecordListModel *model_;
};

} // namespace Quillmark5
