// The stored filter and sort texts of label groups, and putting them back on
// a group's record set when a job opens.
#include "app/datarefresh/DataFilters.h"

#include "app/shell/ProgramDialogSeam.h"

#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

std::shared_ptr<platform::RecordSet> Cities()
{
    using namespace platform;
    auto rs = RecordSet::Create();
    rs->Fields().Append("City", adVarWChar, 40);
    rs->Fields().Append("Qty", adInteger);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    rs->AddNew({"Berlin", 5, true});
    rs->AddNew({"Bern", 7, false});
    rs->AddNew({"Hamburg", 9, true});
    rs->AddNew({"O'Neil's Bernhard", 2, true});
    return rs;
}

QStringList CitiesOf(platform::RecordSet &rs)
{
    QStringList out;
    if (rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << rs.Fields().Item("City").Value().toString();
    return out;
}

} // namespace

TEST(StoredRecordFilter, OnlyThreeOrSevenPartsAreRead)
{
    struct Case {
        QString text;
        bool read;
        StoredRecordFilter expected;
    };
    StoredRecordFilter one{1, {"City", ""}, {1, 0}, {"ber", ""}, true};
    StoredRecordFilter two{2, {"City", "Qty"}, {1, 2}, {"O'Neil", "5"}, false};
    StoredRecordFilter badOps{2, {"A", "B"}, {0, 0}, {"x", "y"}, true};
    StoredRecordFilter emptyValue{1, {"City", ""}, {0, 0}, {"", ""}, true};
    const std::vector<Case> cases = {
        {"City\t1\tber", true, one},
        {"City\t1\tO'Neil\t0\tQty\t2\t5", true, two},
        {"A\t9\tx\t1\tB\t-1\ty", true, badOps},
        {"City\t0\t", true, emptyValue}, // a trailing TAB: the third part is empty
        {"", false, {}},
        {"City\t1", false, {}},
        {"City\t1\tber\t1", false, {}},
        {"a\tb\tc\td\te\tf\tg\th", false, {}},
    };
    for (const Case &c : cases) {
        StoredRecordFilter out;
        out.field[0] = QStringLiteral("untouched");
        EXPECT_EQ(ParseStoredFilter(c.text, out), c.read) << c.text.toStdString();
        if (c.read)
            EXPECT_EQ(out, c.expected) << c.text.toStdString();
        else
            EXPECT_EQ(out.field[0], QStringLiteral("untouched"));
    }
    EXPECT_EQ(StoredFilterText(one), QVariant(QStringLiteral("City\t1\tber")));
    EXPECT_EQ(StoredFilterText(two), QVariant(QStringLiteral("City\t1\tO'Neil\t0\tQty\t2\t5")));
    EXPECT_EQ(StoredFilterText(StoredRecordFilter()), QVariant(int32_t(0)));
}

TEST(StoredRecordFilter, SortTextHasTwoParts)
{
    StoredRecordSort sort;
    EXPECT_TRUE(ParseStoredSort(QStringLiteral("Name\t1"), sort));
    EXPECT_EQ(sort, (StoredRecordSort{true, "Name", true}));
    EXPECT_TRUE(ParseStoredSort(QStringLiteral("Name\t0"), sort));
    EXPECT_FALSE(sort.descending);
    EXPECT_FALSE(ParseStoredSort(QStringLiteral("Name"), sort));
    EXPECT_FALSE(ParseStoredSort(QStringLiteral("Name\t1\t"), sort));
    EXPECT_EQ(StoredSortText({true, "Name", true}), QStringLiteral("Name\t1"));
    EXPECT_EQ(StoredSortText({false, "Name", true}), QString());
}

class ReapplyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = CreateLabelPrinter();
        group = control->LabelGroups()->Add(1);
        records = Cities();
        group->DataHolder()->SetRecordset(records);
    }
    void Store(const QVariant &filter, bool filtered, const QString &sort = QString())
    {
        group->DataHolder()->SetFilter(filter);
        group->DataHolder()->SetIsFiltered(filtered);
        group->DataHolder()->SetSort(sort);
        group->DataHolder()->SetIsSorted(!sort.isEmpty());
    }
    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<platform::RecordSet> records;
};

TEST_F(ReapplyTest, StoredConditionsGoBackTiedToThePrintMark)
{
    struct Case {
        QVariant filter;
        bool filtered;
        QString sort;
        bool asStored;
        QStringList cities;
    };
    const std::vector<Case> cases = {
        {QVariant(0), false, "", true, {"Berlin", "Hamburg", "O'Neil's Bernhard"}},
        {"City\t1\tber", true, "", true, {"Berlin", "O'Neil's Bernhard"}},
        {"City\t1\tO'Neil", true, "", true, {"O'Neil's Bernhard"}},
        // "contains" reads the value as a Like pattern, as stored filters
        // were written for.
        {"City\t1\t*", true, "", true, {"Berlin", "Hamburg", "O'Neil's Bernhard"}},
        {"City\t1\tb?r", true, "", true, {"Berlin", "Hamburg", "O'Neil's Bernhard"}},
        {"City\t1\tber[!n]", true, "", true, {"Berlin"}},
        {"City\t1\t[gh]", true, "", true, {"Hamburg", "O'Neil's Bernhard"}},
        {"City\t1\t#", true, "", true, {}},
        {"City\t1\t[ab", true, "", false, {"Berlin", "Hamburg", "O'Neil's Bernhard"}},
        {"City\t1\tber\t0\tQty\t2\t8", true, "City\t1", true, {"O'Neil's Bernhard", "Hamburg", "Berlin"}},
        {"Qty\t3\t6\t1\tCity\t4\tberlin", true, "Qty\t0", true, {"O'Neil's Bernhard"}},
        // Refused conditions fall back to the print mark alone.
        {"Town\t0\tBerlin", true, "", false, {"Berlin", "Hamburg", "O'Neil's Bernhard"}},
        {"Qty\t0\tfive", true, "", false, {"Berlin", "Hamburg", "O'Neil's Bernhard"}},
        {"City\t1", true, "", false, {"Berlin", "Hamburg", "O'Neil's Bernhard"}},
        {"City\t1\tber", true, "Town\t1", false, {"Berlin", "O'Neil's Bernhard"}},
    };
    for (const Case &c : cases) {
        records->SetFilter(0);
        records->SetSort(QString());
        Store(c.filter, c.filtered, c.sort);
        EXPECT_EQ(ReapplyFilterAndSort(*group), c.asStored) << c.filter.toString().toStdString();
        EXPECT_EQ(CitiesOf(*records), c.cities) << c.filter.toString().toStdString();
    }
}

TEST_F(ReapplyTest, GroupWithoutRecordsIsLeftAlone)
{
    auto other = control->LabelGroups()->Add(1);
    EXPECT_FALSE(ReapplyFilterAndSort(*other));
    EXPECT_FALSE(other->DataHolder()->HasRecordset());
}

TEST_F(ReapplyTest, AReopenedJobPrintsWhatWasFilteredAndTicked)
{
    // A value with a quote and pattern characters.
    Store("City\t1\tO'Neil's [!b]*\t0\tQty\t2\t6", true, "City\t1");
    ASSERT_TRUE(ReapplyFilterAndSort(*group));
    EXPECT_EQ(CitiesOf(*records), (QStringList{"Hamburg"}));
    // Bern (7) is unticked and stays out.
    QTemporaryDir dir;
    QVariant target(dir.filePath("job.lpa"));
    ASSERT_EQ(control->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);

    auto reopened = CreateLabelPrinter();
    reopened->Load(target);
    ASSERT_EQ(reopened->LabelGroups()->Count(), 1);
    auto back = reopened->LabelGroups()->Item(1);
    ASSERT_TRUE(back->DataHolder()->HasRecordset());
    auto backRecords = back->DataHolder()->Recordset();
    // The saved record set comes back under its print filter as it was...
    EXPECT_EQ(CitiesOf(*backRecords), (QStringList{"Hamburg"}));
    // ...and opening the job puts the stored conditions on again.
    backRecords->SetFilter(0);
    backRecords->SetSort(QString());
    ASSERT_TRUE(ReapplyFilterAndSort(*back));
    EXPECT_EQ(CitiesOf(*backRecords), (QStringList{"Hamburg"}));
}

} // namespace KV_UNITY_ID
