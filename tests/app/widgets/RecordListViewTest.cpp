// The record list: a million records shown through the cell callback, the
// column width and order texts the label groups store, and the clicks that
// reach the host.
#include "app/widgets/RecordListView.h"

#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <array>
#include <set>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace platform;

namespace {

// A shown list of three columns whose cells say where they are; the first
// column carries a tick (set for even items).
class RecordListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *c : {"Print", "Name", "Qty"})
            list.AddColumn(c);
        list.SetFullRowSelect(true);
        list.SetShowGridLines(true);
        list.SetStyleHeader(0);
        cells = list.ItemInfoCallback.Connect([this](int32_t item, int32_t sub, QString &text, int32_t &image) {
            ++calls;
            items.insert(item);
            text = QStringLiteral("%1/%2").arg(item).arg(sub);
            image = sub == 0 ? item % 2 == 0 : -1;
        });
        list.resize(400, 300);
    }

    RecordListView list;
    platform::Connection cells;
    int calls = 0;
    std::set<int32_t> items;
};

} // namespace

TEST_F(RecordListFixture, AMillionRecordsAskOnlyForVisibleRows)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("ID", adInteger);
    rs->Fields().Append("Name", adVarWChar, 20);
    rs->Open();
    const int32_t n = 1000000;
    for (int32_t i = 0; i < n; ++i)
        rs->AddNew({i, QStringLiteral("R%1").arg(i)});
    ASSERT_EQ(rs->RecordCount(), n);
    cells.Disconnect();
    cells = list.ItemInfoCallback.Connect([&](int32_t item, int32_t sub, QString &text, int32_t &image) {
        ++calls;
        items.insert(item);
        rs->SetAbsolutePosition(item + 1);
        text = sub == 0 ? QString() : rs->Fields()[sub - 1].Value().toString();
        image = sub == 0 ? 1 : -1;
    });

    list.SetItemCount(n);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.Refresh();
    list.grab();
    EXPECT_EQ(list.ListCount(), n);
    EXPECT_EQ(list.model()->rowCount(), n);
    const int visible = list.viewport()->height() / list.verticalHeader()->defaultSectionSize() + 2;
    ASSERT_FALSE(items.empty());
    EXPECT_LE(*items.rbegin(), visible);
    EXPECT_LE(calls, visible * 3 * 4) << "a few roles per visible cell";

    // scroll to the middle and to the end: only the rows then visible
    for (int target : {n / 2, n - 1}) {
        items.clear();
        calls = 0;
        list.scrollTo(list.model()->index(target, 1));
        list.grab();
        ASSERT_FALSE(items.empty());
        EXPECT_LE(int(items.size()), visible) << target;
        EXPECT_GE(*items.begin(), target - visible);
        EXPECT_LE(*items.rbegin(), target + visible);
        EXPECT_LE(calls, visible * 3 * 4);
    }
    const QModelIndex last = list.indexAt(QPoint(60, list.viewport()->height() - 5));
    EXPECT_EQ(list.model()->data(last.siblingAtColumn(2)).toString(), QStringLiteral("R%1").arg(last.row()));
}

TEST_F(RecordListFixture, ItemCountRules)
{
    int resets = 0;
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, [&] { ++resets; });
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, [&] { ++resets; });
    list.SetItemCount(-5);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(resets, 0);
    list.SetItemCount(10);
    list.SetItemCount(10); // the same count does nothing
    EXPECT_EQ(resets, 1);
    list.Clear();
    list.SetItemCount(0);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(list.model()->rowCount(), 0);
}

TEST_F(RecordListFixture, CellsWithoutAnswerAreEmptyWithTheUncheckedGlyph)
{
    cells.Disconnect();
    list.SetItemCount(3);
    const QModelIndex cell = list.model()->index(1, 2);
    EXPECT_EQ(list.model()->data(cell, Qt::DisplayRole).toString(), "");
    EXPECT_FALSE(list.model()->data(cell, Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(RecordListFixture, ListShape)
{
    EXPECT_FALSE(list.horizontalHeader()->sectionsClickable());
    list.SetStyleHeader(2); // any other value leaves the header alone
    EXPECT_FALSE(list.horizontalHeader()->sectionsClickable());
    EXPECT_TRUE(list.showGrid());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(list.verticalHeader()->isVisible());
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(), "Name");
}

TEST_F(RecordListFixture, ColumnWidthTexts)
{
    EXPECT_TRUE(list.SetColumnWidths("120|80|50"));
    EXPECT_EQ(list.GetColumnWidths(), "120|80|50");
    EXPECT_EQ(list.GetColumnWidths(";"), "120;80;50");

    EXPECT_FALSE(list.SetColumnWidths("100|x|50"));
    EXPECT_EQ(list.GetColumnWidths(), "100|80|50") << "the columns before the bad part are set";

    EXPECT_TRUE(list.SetColumnWidths("100|50")) << "another column count resets all";
    EXPECT_EQ(list.GetColumnWidths(), "50|50|50");
    EXPECT_TRUE(list.SetColumnWidths("0;20;300", ";"));
    EXPECT_EQ(list.GetColumnWidths(), "0|20|300");

    RecordListView bare;
    try {
        bare.GetColumnWidths();
        FAIL() << "a list without columns has no width text";
    } catch (const ComError &e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

TEST_F(RecordListFixture, ColumnOrderTexts)
{
    EXPECT_EQ(list.GetColumnOrder(), "0|1|2");
    EXPECT_TRUE(list.SetColumnOrder("2|0|1"));
    EXPECT_EQ(list.GetColumnOrder(), "2|0|1");
    EXPECT_EQ(list.horizontalHeader()->visualIndex(2), 0) << "column 2 shows first";
    for (const char *bad : {"0|1", "0|1|2|3", "0|0|1", "0|x|1", "0|1|3", ""})
        EXPECT_FALSE(list.SetColumnOrder(bad)) << bad;
    EXPECT_EQ(list.GetColumnOrder(), "2|0|1") << "a refused text changes nothing";
    EXPECT_TRUE(list.SetColumnOrder("0|1|2"));
    EXPECT_EQ(list.GetColumnOrder(), "0|1|2");
    RecordListView bare;
    EXPECT_EQ(bare.GetColumnOrder(), "");
}

// What label files store is the layout of the field columns: one entry per
// field for any number of fields, whatever the user did to the tick's
// column on screen.
TEST(RecordListStoredLayout, OneEntryPerFieldForAnyNumberOfFields)
{
    for (const int fields : {1, 2, 5}) {
        SCOPED_TRACE(fields);
        RecordListView list;
        list.AddColumn(QString());
        QStringList widths, order;
        for (int i = 0; i < fields; ++i) {
            list.AddColumn(QStringLiteral("F%1").arg(i));
            widths << QString::number(60 + i);
            order.prepend(QString::number(i));
        }
        ASSERT_TRUE(list.SetStoredColumnLayout(widths.join('|'), order.join('|')));
        list.horizontalHeader()->moveSection(0, fields); // the tick dragged last
        EXPECT_EQ(list.GetStoredColumnWidths(), widths.join('|'));
        EXPECT_EQ(list.GetStoredColumnOrder(), order.join('|'));
        // Read back, the tick is first again.
        RecordListView again;
        for (int i = 0; i <= fields; ++i)
            again.AddColumn(QString());
        ASSERT_TRUE(again.StoredLayoutFits(list.GetStoredColumnWidths()));
        ASSERT_TRUE(again.SetStoredColumnLayout(list.GetStoredColumnWidths(), list.GetStoredColumnOrder()));
        EXPECT_EQ(again.GetStoredColumnWidths(), widths.join('|'));
        EXPECT_EQ(again.GetStoredColumnOrder(), order.join('|'));
        EXPECT_EQ(again.horizontalHeader()->logicalIndex(0), 0);
    }
    RecordListView tickOnly;
    tickOnly.AddColumn(QString());
    EXPECT_EQ(tickOnly.GetStoredColumnWidths(), "");
    EXPECT_FALSE(tickOnly.StoredLayoutFits("50"));
}

// The earlier build stored the tick's column as one more leading entry.
TEST(RecordListStoredLayout, TheEarlierBuildsTickEntryIsDropped)
{
    const struct {
        const char *widths, *order;
        int fields;
        bool dropped;
        const char *storedWidths, *storedOrder;
    } cases[] = {
        {"24|100|80", "0|2|1", 2, true, "100|80", "1|0"},
        {"24|100|80", "2|0|1", 2, true, "100|80", "1|0"},
        {"100|80", "1|0", 2, false, "100|80", "1|0"},
        {"24|100", "0|1", 1, true, "100", "0"},
        {"", "", 2, false, "", ""},
        {"100|80|60|40", "0|1|2|3", 2, false, "100|80|60|40", "0|1|2|3"},
    };
    for (const auto &c : cases) {
        QString widths = QString::fromLatin1(c.widths), order = QString::fromLatin1(c.order);
        EXPECT_EQ(RecordListView::DropStoredTickColumn(widths, order, c.fields), c.dropped) << c.widths;
        EXPECT_EQ(widths, QString::fromLatin1(c.storedWidths)) << c.widths;
        EXPECT_EQ(order, QString::fromLatin1(c.storedOrder)) << c.widths;
    }
}

TEST_F(RecordListFixture, TickAndRightClicksReachTheHost)
{
    list.SetItemCount(8); // leaves empty space below the rows
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    struct Click {
        int32_t button, x, y, item, sub, flags;
    };
    std::vector<Click> clicks;
    auto c = list.ItemClick.Connect([&](int32_t b, int32_t x, int32_t y, int32_t item, int32_t sub, int32_t flags) {
        clicks.push_back({b, x, y, item, sub, flags});
    });
    const QModelIndex tickCell = list.model()->index(2, 0);
    QRect rect = list.visualRect(tickCell);
    // the glyph sits at the left of the cell, after the cell's margin
    QPoint onTick;
    for (int x = rect.left(); x < rect.right() && onTick.isNull(); ++x) {
        int32_t item, sub, flags;
        list.HitTest(QPoint(x, rect.center().y()), item, sub, flags);
        if (flags == RecordListView::kHitOnItemIcon)
            onTick = QPoint(x + 2, rect.center().y());
    }
    ASSERT_FALSE(onTick.isNull()) << "the tick is found in its cell";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onTick);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, list.visualRect(list.model()->index(4, 1)).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(5, 2)).center());
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, QPoint(5, list.viewport()->height() - 2));
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[0].button, 1);
    EXPECT_EQ(clicks[0].item, 2);
    EXPECT_EQ(clicks[0].sub, 0);
    EXPECT_EQ(clicks[0].flags, RecordListView::kHitOnItemIcon);
    EXPECT_EQ(clicks[0].x, onTick.x());
    EXPECT_EQ(clicks[1].button, 2);
    EXPECT_EQ(clicks[1].item, 4);
    EXPECT_EQ(clicks[1].sub, 1);
    EXPECT_NE(clicks[1].flags, RecordListView::kHitOnItemIcon) << "no glyph in this column";
    EXPECT_EQ(clicks[2].flags, RecordListView::kHitOnItemLabel);
    EXPECT_EQ(clicks[3].button, 2);
    EXPECT_EQ(clicks[3].item, -1);
    EXPECT_EQ(clicks[3].flags, 0);
}

// The keyboard reaches the current row's tick as a click does, in every list
// that shows records (the label-group dialog's and the data wizard's).
TEST_F(RecordListFixture, KeysClickTheCurrentRowsTick)
{
    list.SetItemCount(8);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    std::vector<std::array<int32_t, 4>> clicks; // button, item, sub, flags
    auto c = list.ItemClick.Connect([&](int32_t b, int32_t, int32_t, int32_t item, int32_t sub, int32_t flags) {
        clicks.push_back({b, item, sub, flags});
    });
    const int32_t tick = RecordListView::kHitOnItemIcon;
    struct Case {
        const char *what;
        int row, column; // the current cell; -1 none
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool menuKey; // a keyboard context-menu request instead of the key
        std::vector<std::array<int32_t, 4>> expected;
    };
    const Case cases[] = {
        {"Space on a field cell", 3, 2, Qt::Key_Space, Qt::NoModifier, false, {{1, 3, 0, tick}}},
        {"Space on the tick cell", 5, 0, Qt::Key_Space, Qt::NoModifier, false, {{1, 5, 0, tick}}},
        {"Shift+F10", 2, 1, Qt::Key_F10, Qt::ShiftModifier, false, {{2, 2, 0, tick}}},
        {"the menu key", 4, 1, Qt::Key_unknown, Qt::NoModifier, true, {{2, 4, 0, tick}}},
        {"Ctrl+Space", 3, 2, Qt::Key_Space, Qt::ControlModifier, false, {}},
        {"F10 alone", 3, 2, Qt::Key_F10, Qt::NoModifier, false, {}},
        {"Space without a current row", -1, -1, Qt::Key_Space, Qt::NoModifier, false, {}},
        {"the menu key without a current row", -1, -1, Qt::Key_unknown, Qt::NoModifier, true, {}},
    };
    for (const Case &k : cases) {
        clicks.clear();
        list.setCurrentIndex(k.row < 0 ? QModelIndex() : list.model()->index(k.row, k.column));
        if (k.menuKey) {
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(1, 1), list.mapToGlobal(QPoint(1, 1)));
            QCoreApplication::sendEvent(&list, &menu);
        } else {
            QTest::keyClick(&list, k.key, k.modifiers);
        }
        EXPECT_EQ(clicks, k.expected) << k.what;
    }
}

} // namespace KV_UNITY_ID
