// Reconciling a group with a reloaded record set: bound pictures, the
// record list's layout, the stored filter and sort.
#include "DataSourceTestSupport.h"

#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramResources.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"

#include <gtest/gtest.h>

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

std::shared_ptr<platform::RecordSet> DataSet(const QStringList &fields)
{
    auto rs = platform::RecordSet::Create();
    for (const QString &f : fields)
        rs->Fields().Append(f, platform::adVarWChar, 50);
    Quillmark5::AppendPrintMarkField(*rs);
    rs->Open();
    const QStringList cities = {"Berlin", "Bonn", "Köln"};
    for (int r = 0; r < 3; ++r) {
        QVariantList values;
        for (const QString &f : fields)
            values.append(f == QLatin1String("City") ? cities[r] : QStringLiteral("%1%2").arg(f).arg(r));
        values.append(r != 1); // the second record is unticked
        rs->AddNew(values);
    }
    rs->MoveFirst();
    return rs;
}

class ReconcileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = CreateLabelPrinter();
        group = control->LabelGroups()->Add(1);
        holder = group->DataHolder();
        holder->SetRecordset(DataSet({"Name", "City", "Photo"}));
        holder->SetExtra1(QStringLiteral("100,80,60"));
        holder->SetExtra2(QStringLiteral("0,1,2"));
        holder->SetExtra3(true);
    }
    void Filter(const QString &stored)
    {
        holder->SetIsFiltered(true);
        holder->SetFilter(stored);
    }
    void Sort(const QString &stored)
    {
        holder->SetIsSorted(true);
        holder->SetSort(stored);
    }
    void ExpectFilterDropped(const ReconcileReport &report)
    {
        EXPECT_TRUE(report.filterDropped);
        EXPECT_FALSE(holder->IsFiltered());
        EXPECT_EQ(holder->Filter(), QVariant(0));
        EXPECT_EQ(holder->Extra3(), QVariant(0));
    }

    cDataSource source;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> group;
    std::shared_ptr<kvLabelPrinter5::DataHolder> holder;
};

TEST_F(ReconcileTest, AReloadWithTheSameFieldsKeepsEverythingAndAppliesFilterAndSort)
{
    auto graphic = group->Graphics()->Add();
    graphic->SetDataMode(2);
    graphic->SetDataField(QStringLiteral("Photo"));
    Filter(QStringLiteral("City\t1\tn"));
    Sort(QStringLiteral("Name\t1"));
    auto rs = DataSet({"Name", "City", "Photo"});

    const ReconcileReport report = source.DisconnectNonExistingFields(*group, *rs);
    EXPECT_FALSE(report.filterDropped);
    EXPECT_FALSE(report.sortDropped);
    EXPECT_TRUE(report.unboundPictureFields.isEmpty());
    EXPECT_EQ(graphic->DataField(), QStringLiteral("Photo"));
    EXPECT_EQ(holder->Extra1(), QVariant(QStringLiteral("100,80,60")));
    EXPECT_TRUE(holder->IsFiltered());
    EXPECT_EQ(holder->Extra3(), QVariant(true));
    // Every city holds "n", but Bonn is unticked; sorted by name, descending.
    EXPECT_EQ(ColumnTexts(*rs, "City"), (QStringList{"Köln", "Berlin"}));
    EXPECT_EQ(rs->Sort(), QStringLiteral("[Name] DESC"));
}

TEST_F(ReconcileTest, ColumnLayoutResetsOnlyWhenTheFieldSetGrew)
{
    auto fewer = DataSet({"Name"});
    source.DisconnectNonExistingFields(*group, *fewer);
    EXPECT_EQ(holder->Extra1(), QVariant(QStringLiteral("100,80,60")));
    EXPECT_EQ(holder->Extra2(), QVariant(QStringLiteral("0,1,2")));

    auto more = DataSet({"Name", "City", "Photo", "Zip"});
    source.DisconnectNonExistingFields(*group, *more);
    EXPECT_EQ(holder->Extra1(), QVariant(0));
    EXPECT_EQ(holder->Extra2(), QVariant(0));
}

TEST_F(ReconcileTest, APictureOfAVanishedFieldIsUnboundAndShowsTheMissingImage)
{
    auto kept = group->Graphics()->Add();
    kept->SetDataMode(2);
    kept->SetDataField(QStringLiteral("Name"));
    auto renamed = group->Graphics()->Add();
    renamed->SetDataMode(2);
    renamed->SetDataField(QStringLiteral("photo")); // letter case differs: gone
    auto unbound = group->Graphics()->Add();
    unbound->SetDataMode(2);
    auto plain = group->Graphics()->Add();
    plain->SetDataMode(0);
    plain->SetDataField(QStringLiteral("Gone"));

    auto rs = DataSet({"Name", "Photo"});
    const ReconcileReport report = source.DisconnectNonExistingFields(*group, *rs);
    EXPECT_EQ(report.unboundPictureFields, (QStringList{"photo", ""}));
    EXPECT_EQ(kept->DataField(), QStringLiteral("Name"));
    EXPECT_FALSE(kept->ImagePlus()->HasPicture());
    EXPECT_EQ(renamed->DataField(), QString());
    ASSERT_TRUE(renamed->ImagePlus()->HasPicture());
    EXPECT_TRUE(unbound->ImagePlus()->HasPicture());
    EXPECT_EQ(plain->DataField(), QStringLiteral("Gone"));
    EXPECT_FALSE(plain->ImagePlus()->HasPicture());
    // The picture is the program's missing-image picture.
    auto reference = group->Graphics()->Add();
    reference->ImagePlus()->SetPicture(QVariant(ResourceBytes("MISSINGIMAGE", "GIF")));
    EXPECT_EQ(renamed->ImagePlus()->ImageData(), reference->ImagePlus()->ImageData());
}

TEST_F(ReconcileTest, StoredFiltersThatCannotBeKeptAreDroppedAndReported)
{
    struct Case {
        const char *why;
        QString stored;
    };
    const std::vector<Case> cases = {
        {"first field gone", "Street\t0\tx"},
        {"second field gone, first kept", "Name\t0\tName0\t1\tStreet\t0\tx"},
        {"letter case differs", "name\t0\tName0"},
        {"operator not a number", "Name\tequal\tName0"},
        {"four parts", "Name\t0\tName0\t1"},
        {"empty text", ""},
    };
    for (const Case &c : cases) {
        SetUp();
        Filter(c.stored);
        auto rs = DataSet({"Name", "City"});
        const ReconcileReport report = source.DisconnectNonExistingFields(*group, *rs);
        ExpectFilterDropped(report);
        EXPECT_EQ(rs->RecordCount(), 3) << c.why;
        EXPECT_FALSE(report.sortDropped) << c.why;
    }
}

TEST_F(ReconcileTest, TwoConditionFiltersJoinAsStored)
{
    struct Case {
        QString stored;
        QStringList names;
    };
    const std::vector<Case> cases = {
        {"Name\t0\tName0\t1\tCity\t0\tBerlin", {"Name0"}},
        {"Name\t0\tName0\t0\tCity\t0\tKöln", {"Name0", "Name2"}},
        {"Name\t0\tName0\tx\tCity\t0\tKöln", {"Name0", "Name2"}}, // anything but "1" is OR
        {"City\t2\tBonn\t1\tName\t4\tName1", {"Name2"}},
        {"Name\t0\tName1", {}}, // unticked
    };
    for (const Case &c : cases) {
        SetUp();
        Filter(c.stored);
        auto rs = DataSet({"Name", "City"});
        const ReconcileReport report = source.DisconnectNonExistingFields(*group, *rs);
        EXPECT_FALSE(report.filterDropped) << c.stored.toStdString();
        EXPECT_EQ(ColumnTexts(*rs, "Name"), c.names) << c.stored.toStdString();
    }
}

TEST_F(ReconcileTest, StoredSortsThatCannotBeKeptAreDropped)
{
    for (const QString &stored : {QStringLiteral("Street\t0"), QStringLiteral("Name"), QStringLiteral("NAME\t0")}) {
        SetUp();
        Sort(stored);
        auto rs = DataSet({"Name"});
        const ReconcileReport report = source.DisconnectNonExistingFields(*group, *rs);
        EXPECT_TRUE(report.sortDropped) << stored.toStdString();
        EXPECT_FALSE(holder->IsSorted());
        EXPECT_EQ(holder->Sort(), QString());
        EXPECT_EQ(rs->Sort(), QString());
    }
    SetUp();
    Sort(QStringLiteral("Name\t0"));
    auto rs = DataSet({"Name"});
    EXPECT_FALSE(source.DisconnectNonExistingFields(*group, *rs).sortDropped);
    EXPECT_EQ(rs->Sort(), QStringLiteral("[Name]"));
}

} // namespace
