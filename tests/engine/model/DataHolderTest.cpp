#include "engine/model/DataHolder.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using kvLabelPrinter5::DataHolder;

namespace {

// A record-set pointer for tests that only hold it: it shares ownership
// with a plain object, and the record set itself is never touched.
std::shared_ptr<platform::RecordSet> HeldRecordset(const std::shared_ptr<int> &owner)
{
    return std::shared_ptr<platform::RecordSet>(owner, reinterpret_cast<platform::RecordSet *>(owner.get()));
}

} // namespace

TEST(DataHolder, NewObjectIsEmpty)
{
    auto d = DataHolder::Create();
    EXPECT_FALSE(d->Collate());
    EXPECT_EQ(d->ConnectionString(), QString());
    EXPECT_EQ(d->Count(), 0);
    EXPECT_EQ(d->FieldDelimiter(), QString());
    EXPECT_EQ(d->File(), QString());
    EXPECT_FALSE(d->HasRecordset());
    EXPECT_EQ(d->Index(), 0);
    EXPECT_EQ(d->Recordset(), nullptr);
    EXPECT_EQ(d->Repetitions(), 0);
    EXPECT_EQ(d->Table(), QString());
    EXPECT_FALSE(d->Tag().isValid());
    EXPECT_FALSE(d->UseHeader());
    EXPECT_FALSE(d->IsFiltered());
    EXPECT_FALSE(d->IsSorted());
    EXPECT_FALSE(d->Filter().isValid());
    EXPECT_EQ(d->Sort(), QString());
    for (const QVariant &extra :
         {d->Extra1(), d->Extra2(), d->Extra3(), d->Extra4(), d->Extra5(), d->Extra6(), d->Extra7(), d->Extra8()})
        EXPECT_FALSE(extra.isValid());
    EXPECT_EQ(d->UserID(), QString());
    EXPECT_EQ(d->Password(), QString());
    EXPECT_EQ(d->ConnectionType(), 0);
    EXPECT_FALSE(d->SupportsUpdate());
    EXPECT_FALSE(d->ExecuteAsQuery());
    EXPECT_FALSE(d->AutoUpdate());
    EXPECT_EQ(d->Server(), QString());
    EXPECT_EQ(d->Port(), QString());
    EXPECT_EQ(d->Database(), QString());
}

TEST(DataHolder, StoresEveryValueUnchecked)
{
    auto d = DataHolder::Create();
    d->SetCollate(true);
    d->SetConnectionString(QStringLiteral("Provider=x;"));
    d->SetCount(-5);
    d->SetFieldDelimiter(QStringLiteral("\t"));
    d->SetFile(QStringLiteral("/data/a.csv"));
    d->SetIndex(0);
    d->SetRepetitions(-1);
    d->SetTable(QStringLiteral("SELECT * FROM t"));
    d->SetUseHeader(true);
    d->SetIsFiltered(true);
    d->SetIsSorted(true);
    d->SetSort(QStringLiteral("Name ASC"));
    d->SetUserID(QStringLiteral("me"));
    d->SetPassword(QStringLiteral("s3cret"));
    d->SetConnectionType(99);
    d->SetSupportsUpdate(true);
    d->SetExecuteAsQuery(true);
    d->SetAutoUpdate(true);
    d->SetServer(QStringLiteral("db.local"));
    d->SetPort(QStringLiteral("5432"));
    d->SetDatabase(QStringLiteral("labels"));
    EXPECT_TRUE(d->Collate());
    EXPECT_EQ(d->ConnectionString(), QStringLiteral("Provider=x;"));
    EXPECT_EQ(d->Count(), -5);
    EXPECT_EQ(d->FieldDelimiter(), QStringLiteral("\t"));
    EXPECT_EQ(d->File(), QStringLiteral("/data/a.csv"));
    EXPECT_EQ(d->Index(), 0);
    EXPECT_EQ(d->Repetitions(), -1);
    EXPECT_EQ(d->Table(), QStringLiteral("SELECT * FROM t"));
    EXPECT_TRUE(d->UseHeader());
    EXPECT_TRUE(d->IsFiltered());
    EXPECT_TRUE(d->IsSorted());
    EXPECT_EQ(d->Sort(), QStringLiteral("Name ASC"));
    EXPECT_EQ(d->UserID(), QStringLiteral("me"));
    EXPECT_EQ(d->Password(), QStringLiteral("s3cret"));
    EXPECT_EQ(d->ConnectionType(), 99);
    EXPECT_TRUE(d->SupportsUpdate());
    EXPECT_TRUE(d->ExecuteAsQuery());
    EXPECT_TRUE(d->AutoUpdate());
    EXPECT_EQ(d->Server(), QStringLiteral("db.local"));
    EXPECT_EQ(d->Port(), QStringLiteral("5432"));
    EXPECT_EQ(d->Database(), QStringLiteral("labels"));
    // The caller's copy of a replaced password is untouched.
    QString caller = QStringLiteral("other");
    d->SetPassword(caller);
    d->SetPassword(QString());
    EXPECT_EQ(caller, QStringLiteral("other"));
    EXPECT_EQ(d->Password(), QString());
}

TEST(DataHolder, RecordsetSetsHasRecordsetAndIsReleasedWithTheHolder)
{
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owner;
    auto d = DataHolder::Create();
    d->SetRecordset(HeldRecordset(owner));
    EXPECT_TRUE(d->HasRecordset());
    d->SetRecordset(nullptr);
    EXPECT_FALSE(d->HasRecordset());
    EXPECT_EQ(d->Recordset(), nullptr);

    d->SetRecordset(HeldRecordset(owner));
    const auto held = d->Recordset().get();
    owner.reset();
    EXPECT_FALSE(watch.expired()); // the holder keeps it alive
    EXPECT_EQ(d->Recordset().get(), held);
    d.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(DataHolder, ExtraSlotsAreIndependentAndKeepObjects)
{
    auto d = DataHolder::Create();
    auto object = std::make_shared<int>(3);
    d->SetExtra3(QVariant::fromValue(object));
    d->SetExtra4(12.5);
    d->SetExtra8(QStringLiteral("eight"));
    d->SetTag(QVariant::fromValue(object));
    EXPECT_EQ(d->Extra3().value<std::shared_ptr<int>>(), object);
    EXPECT_EQ(d->Extra4().toDouble(), 12.5);
    EXPECT_EQ(d->Extra8().toString(), QStringLiteral("eight"));
    for (const QVariant &extra : {d->Extra1(), d->Extra2(), d->Extra5(), d->Extra6(), d->Extra7()})
        EXPECT_FALSE(extra.isValid());
    d->SetExtra3(7);
    EXPECT_EQ(d->Extra3().toInt(), 7);
    EXPECT_EQ(d->Tag().value<std::shared_ptr<int>>(), object);
}

TEST(DataHolder, FilterIsACopyOfTheCallersValue)
{
    auto d = DataHolder::Create();
    QVariant filter = QStringList{QStringLiteral("City = 'X'")};
    d->SetFilter(filter);
    filter = QStringLiteral("changed");
    EXPECT_EQ(d->Filter().toStringList(), QStringList{QStringLiteral("City = 'X'")});
}

} // namespace KV_UNITY_ID
