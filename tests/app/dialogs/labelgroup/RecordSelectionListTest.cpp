// The record list of the records tab: cells from the record set's view, the
// print ticks, the bulk popup and the printed-record counter.
#include "app/dialogs/labelgroup/RecordsTab.h"

#include "app/menus/PopupDispatcher.h"
#include "app/menus/ToggleInvisible.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/widgets/RecordListView.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"
#include "tests/platform/LocaleFixtures.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

struct Cell {
    QString text;
    int32_t image = 0;
};

class RecordSelectionListTest : public ::testing::Test {
protected:
    void SetUp() override { QuillmarkTest::UseEnglishTexts(); }

    // Active (Boolean, first), Name, Photo (bytes), and the print mark.
    void Make(const std::vector<std::pair<QString, bool>> &rows)
    {
        using namespace platform;
        records = RecordSet::Create();
        records->Fields().Append("Active", adBoolean, 1);
        records->Fields().Append("Name", adVarWChar, 40);
        records->Fields().Append("Photo", adLongVarBinary);
        records->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
        records->Open();
        bool active = true;
        for (const auto &[name, marked] : rows) {
            records->AddNew({active, name, QByteArray("\x89PNG", 4), marked});
            active = !active;
        }
        control = CreateLabelPrinter();
        group = control->LabelGroups()->Add(1);
        group->DataHolder()->SetRecordset(records);
        tab = std::make_unique<RecordsTab>();
        tab->resize(600, 400);
        tab->State().SetWorkingRecordset(records);
        tab->FillRecordsTab(*group->DataHolder());
        tab->State().SetDialogLoaded(true);
    }
    Cell At(int32_t row, int32_t column)
    {
        Cell c;
        tab->List()->Model()->Cell(row, column, c.text, c.image);
        return c;
    }
    std::vector<int32_t> Ticks()
    {
        std::vector<int32_t> ticks;
        for (int32_t row = 0; row < tab->List()->ListCount(); ++row)
            ticks.push_back(At(row, 0).image);
        return ticks;
    }
    // A viewport point on the tick of row (found by the list's own hit test).
    QPoint TickOf(int32_t row)
    {
        RecordListView *list = tab->List();
        const QRect cell = list->visualRect(list->Model()->index(row, 0));
        for (int x = cell.left(); x <= cell.right(); ++x) {
            int32_t item = -1, sub = -1, flags = 0;
            const QPoint p(x, cell.center().y());
            list->HitTest(p, item, sub, flags);
            if (flags == RecordListView::kHitOnItemIcon)
                return p;
        }
        ADD_FAILURE() << "no tick found in row " << row;
        return cell.center();
    }
    void SetListFilter(const QString &value)
    {
        tab->FilterModeBox()->setCurrentIndex(1);
        tab->FilterModeBox()->activated(1);
        tab->FieldBox(0)->setCurrentIndex(1); // Name
        tab->FieldBox(0)->activated(1);
        tab->OperatorBox(0)->setCurrentIndex(1);
        tab->OperatorBox(0)->activated(1);
        tab->ValueBox(0)->setText(value);
    }

    testlocale::ScopedLocale locale{testlocale::EnUs()};
    std::shared_ptr<platform::RecordSet> records;
    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> group;
    std::unique_ptr<RecordsTab> tab;
};

} // namespace

TEST_F(RecordSelectionListTest, CellsShowTicksGreyedBooleansAndByteTexts)
{
    Make({{"Anna", true}, {"Ben", false}, {"Cleo", true}});
    ASSERT_EQ(tab->List()->ColumnCount(), 4); // tick, Active, Name, Photo
    EXPECT_EQ(tab->List()->Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 0, 1}));
    // The first field is Boolean: its greyed box has a column of its own.
    EXPECT_EQ(At(0, 1).image, 3);
    EXPECT_EQ(At(1, 1).image, 2);
    EXPECT_EQ(At(0, 1).text, QString());
    EXPECT_EQ(At(1, 2).text, QStringLiteral("Ben"));
    EXPECT_EQ(At(1, 2).image, -1);
    for (int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(At(row, 3).text, GetText(110378));
    EXPECT_EQ(tab->CounterLabel()->text(), GetText(110646) + "2");
    // Out of range rows leave the cell as the list passed it.
    EXPECT_EQ(At(7, 2).text, QString());
    // The field lists leave the bytes field out.
    EXPECT_EQ(tab->FieldBox(0)->count(), 2);
}

TEST_F(RecordSelectionListTest, ClickOnTheTickTogglesItAndNothingElseDoes)
{
    Make({{"Anna", true}, {"Ben", false}, {"Cleo", true}});
    tab->show();
    RecordListView *list = tab->List();
    int changed = 0;
    auto c = tab->Changed.Connect([&] { ++changed; });

    // On the name's text, and on a greyed Boolean box: nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->Model()->index(1, 2)).center());
    const QRect greyed = list->visualRect(list->Model()->index(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(greyed.left() + 8, greyed.center().y()));
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(changed, 0);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, TickOf(1));
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(tab->CounterLabel()->text(), GetText(110646) + "3");
    EXPECT_TRUE(tab->State().RecordsChanged());
    EXPECT_EQ(changed, 1);

    // Space on the current row.
    list->setCurrentIndex(list->Model()->index(2, 2));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(tab->CounterLabel()->text(), GetText(110646) + "2");
}

TEST_F(RecordSelectionListTest, PopupChoicesTouchOnlyListedRecords)
{
    Make({{"Anna", true}, {"Ben", false}, {"Bert", true}, {"Cleo", false}});
    tab->show();
    SetListFilter("b"); // Ben, Bert
    ASSERT_EQ(tab->List()->ListCount(), 2);
    EXPECT_EQ(tab->CounterLabel()->text(), GetText(110646) + "1");

    // A right click on a tick asks for popup 9 for this tab, 20 ms later.
    QTest::mouseClick(tab->List()->viewport(), Qt::RightButton, {}, TickOf(0));
    EXPECT_TRUE(tab->Popups().Pending());
    EXPECT_EQ(tab->Popups().Number(), kPopupHiddenItems);
    EXPECT_EQ(ToggleInvisibleTarget(), tab.get());
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{0, 1}));

    struct Step {
        int32_t choice;
        std::vector<int32_t> listed;
        QString counter;
    };
    for (const Step &s : std::vector<Step>{{3, {1, 0}, "1"}, {1, {1, 1}, "2"}, {2, {0, 0}, "0"}, {9, {0, 0}, "0"}}) {
        ToggleInvisibleTarget()->ToggleInvisible(s.choice);
        SetToggleInvisibleTarget(tab.get());
        EXPECT_EQ(Ticks(), s.listed) << s.choice;
        EXPECT_EQ(tab->CounterLabel()->text(), GetText(110646) + s.counter) << s.choice;
    }
    // Anna and Cleo, hidden by the list filter, kept their marks.
    tab->FilterModeBox()->setCurrentIndex(0);
    tab->FilterModeBox()->activated(0);
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 0, 0, 0}));
    SetToggleInvisibleTarget(nullptr);
}

TEST_F(RecordSelectionListTest, CounterGroupsThousandsInTheUsersLocale)
{
    std::vector<std::pair<QString, bool>> rows;
    for (int i = 0; i < 12346; ++i)
        rows.push_back({QString::number(i), i != 0});
    Make(rows);
    EXPECT_EQ(tab->CounterLabel()->text(), GetText(110646) + "12,345");
    testlocale::ScopedLocale german(testlocale::DeDe());
    tab->State().UpdateRecordCounter();
    EXPECT_EQ(tab->CounterLabel()->text(), GetText(110646) + "12.345");
}

// The group stores the layout of the field columns only, one entry per
// field as label files hold it; the print tick stays the list's own first
// column.
TEST_F(RecordSelectionListTest, ColumnLayoutGoesToTheGroupAndComesBack)
{
    Make({{"Anna", true}, {"Ben", true}});
    RecordListView *list = tab->List();
    ASSERT_EQ(list->ColumnCount(), 4); // the tick, Active, Name, Photo
    list->setColumnWidth(2, 123);
    list->horizontalHeader()->moveSection(2, 1); // Name before Active
    // A tick so that the apply writes.
    tab->State().ToggleMark(1);
    ASSERT_TRUE(tab->ApplyRecords(*group));
    const QString widths = group->DataHolder()->Extra1().toString();
    const QString order = group->DataHolder()->Extra2().toString();
    EXPECT_EQ(widths.split('|').size(), 3);
    EXPECT_EQ(widths.split('|')[1], QStringLiteral("123"));
    EXPECT_EQ(order, QStringLiteral("1|0|2"));
    EXPECT_EQ(group->DataHolder()->Extra3(), QVariant(true));
    EXPECT_EQ(group->Quantity(), 1); // no repetitions set: one label per record

    RecordsTab again;
    again.State().SetWorkingRecordset(records);
    again.FillRecordsTab(*group->DataHolder());
    EXPECT_EQ(again.List()->GetStoredColumnWidths(), widths);
    EXPECT_EQ(again.List()->GetStoredColumnOrder(), order);
    EXPECT_EQ(again.List()->horizontalHeader()->logicalIndex(0), 0) << "the tick stays first";
}

// Layouts as label files hold them, and as the earlier build wrote them
// with the tick's column as one more leading entry, open with the fields'
// widths and order; the next apply writes the stored form.
TEST_F(RecordSelectionListTest, StoredLayoutsOfThisAndTheEarlierBuildOpenAndAreWrittenBackExact)
{
    const struct {
        const char *what;
        const char *widths, *order;
        const char *shownWidths, *shownOrder;
    } cases[] = {
        {"stored form", "100|123|80", "1|0|2", "100|123|80", "1|0|2"},
        {"earlier build, the tick first", "24|100|123|80", "0|2|1|3", "100|123|80", "1|0|2"},
        {"earlier build, the tick dragged", "24|100|123|80", "2|3|0|1", "100|123|80", "1|2|0"},
        {"another count of fields", "100|123", "1|0", "50|50|50", "0|1|2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Make({{"Anna", true}, {"Ben", true}});
        const auto holder = group->DataHolder();
        holder->SetExtra1(QString::fromLatin1(c.widths));
        holder->SetExtra2(QString::fromLatin1(c.order));
        RecordsTab opened;
        opened.resize(600, 400);
        opened.State().SetWorkingRecordset(records);
        opened.FillRecordsTab(*holder);
        opened.State().SetDialogLoaded(true);
        RecordListView *list = opened.List();
        EXPECT_EQ(list->GetStoredColumnWidths(), QString::fromLatin1(c.shownWidths));
        EXPECT_EQ(list->GetStoredColumnOrder(), QString::fromLatin1(c.shownOrder));
        EXPECT_EQ(list->horizontalHeader()->logicalIndex(0), 0) << "the tick stays first";
        opened.State().ToggleMark(0);
        ASSERT_TRUE(opened.ApplyRecords(*group));
        EXPECT_EQ(holder->Extra1(), QVariant(QString::fromLatin1(c.shownWidths)));
        EXPECT_EQ(holder->Extra2(), QVariant(QString::fromLatin1(c.shownOrder)));
    }
}

} // namespace KV_UNITY_ID
