#include "RecordSetTestSupport.h"

namespace KV_UNITY_ID {

using namespace platform;
using rstest::ErrorOf;
using rstest::Ids;
using rstest::MakeSample;

TEST(RecordSetFields, DefinitionsLookupsAndErrors)
{
    auto rs = RecordSet::Create();
    auto &f = rs->Fields();
    f.Append("Name", adVarWChar, 255);
    f.Append("Qty", adSmallInt);
    f.Append("name", adInteger); // differs only in letter case: allowed, exact match wins
    EXPECT_EQ(f.Count(), 3);
    EXPECT_EQ(f.Item("Qty").DefinedSize(), 2); // natural size of a fixed type
    EXPECT_EQ(f.Item("Name").DefinedSize(), 255);
    EXPECT_EQ(f.Item("Name").Attributes(), adFldUnspecified);
    EXPECT_EQ(f.Item("name").Type(), adInteger);
    EXPECT_EQ(f.Item("QTY").Type(), adSmallInt); // without regard to case when not exact
    EXPECT_EQ(f.IndexOf("missing"), -1);
    EXPECT_EQ(ErrorOf([&] { f.Item("missing"); }), kRsErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { f.Item(3); }), kRsErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { f.Item(-1); }), kRsErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { f.Append("Qty", adInteger); }), kRsErrObjectInCollection);
    EXPECT_EQ(ErrorOf([&] { f.Append("X", DataTypeEnum(999)); }), kRsErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { f.Append("X", adEmpty); }), kRsErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { f.Append("", adInteger); }), kRsErrInvalidArgument);
    f.Item("Qty").SetPrecision(5);
    // Every operation on records needs an open record set.
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), kRsErrObjectClosed);
    EXPECT_EQ(ErrorOf([&] { rs->RecordCount(); }), kRsErrObjectClosed);
    EXPECT_EQ(ErrorOf([&] { rs->SetFilter("[Qty] = 1"); }), kRsErrObjectClosed);
    rs->Open();
    EXPECT_EQ(rs->State(), adStateOpen);
    EXPECT_EQ(ErrorOf([&] { f.Append("More", adInteger); }), kRsErrObjectOpen);
    EXPECT_EQ(ErrorOf([&] { f.Item(0).SetPrecision(3); }), kRsErrObjectOpen);
    EXPECT_EQ(ErrorOf([&] { rs->Open(); }), kRsErrObjectOpen);
    rs->AddNew({"a", 1, 2});
    rs->Close();
    EXPECT_EQ(rs->State(), adStateClosed);
    // Closed again, a name that is there is still refused.
    EXPECT_EQ(ErrorOf([&] { f.Append("Qty", adInteger); }), kRsErrObjectInCollection);
    rs->Open(); // the definitions stay, the records are gone
    EXPECT_EQ(rs->Fields().Count(), 3);
    EXPECT_EQ(rs->RecordCount(), 0);
}

struct ConversionCase {
    DataTypeEnum type;
    QVariant in;
    QVariant out; // invalid = expect error 3421 (unless in is Null)
};

TEST(RecordSetValues, ConvertToTheFieldTypeOrRefuse)
{
    const QVariant bad;
    const std::vector<ConversionCase> cases = {
        {adSmallInt, QString("12"), 12},
        {adSmallInt, 2.5, 2}, // halves to even
        {adSmallInt, 3.5, 4},
        {adSmallInt, 40000, bad},
        {adSmallInt, QString("abc"), bad},
        {adSmallInt, true, -1},
        {adUnsignedTinyInt, -1, bad},
        {adUnsignedTinyInt, 255, 255},
        {adTinyInt, -128, -128},
        {adInteger, QString(" 42 "), 42},
        {adInteger, QDate(2024, 1, 1), bad},
        {adBigInt, qlonglong(1) << 40, qlonglong(1) << 40},
        {adUnsignedInt, 4294967295LL, 4294967295LL},
        {adUnsignedInt, -1, bad},
        {adSingle, 0.1, float(0.1)},
        {adDouble, QString("1e3"), 1000.0},
        {adDouble, QString("x"), bad},
        {adCurrency, 1.23456, 1.2346},
        {adCurrency, 7, 7.0},
        {adNumeric, QString("12.5"), 12.5},
        {adBoolean, QString("True"), true},
        {adBoolean, QString("no"), false},
        {adBoolean, 0, false},
        {adBoolean, -1, true},
        {adBoolean, QString("maybe"), bad},
        {adDate, QString("2024-01-15 10:30"), QDateTime(QDate(2024, 1, 15), QTime(10, 30))},
        {adDate, QString("1/15/2024"), QDateTime(QDate(2024, 1, 15), QTime(0, 0))},
        {adDate, QString("15.01.2024 08:05:09"), QDateTime(QDate(2024, 1, 15), QTime(8, 5, 9))},
        {adDate, 45306.5, QDateTime(QDate(2024, 1, 15), QTime(12, 0))}, // date serial
        {adDate, QString("2024-02-30"), bad},
        {adDate, QString("soon"), bad},
        {adDBDate, QDateTime(QDate(2024, 3, 1), QTime(23, 59)), QDate(2024, 3, 1)},
        {adDBTime, QString("1:30 PM"), QTime(13, 30)},
        {adVarWChar, 5, QString("5")},
        {adVarWChar, true, QString("True")},
        {adWChar, QString(""), QString("")},
        {adGUID, QString("{00000000-0000-0000-0000-000000000001}"), QString("{00000000-0000-0000-0000-000000000001}")},
        {adVarBinary, QByteArray("\0\1", 2), QByteArray("\0\1", 2)},
        {adVarBinary, 5, bad},
        {adVariant, 2.5, 2.5},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(QString("type %1 value %2").arg(int(c.type)).arg(c.in.toString()).toStdString());
        auto rs = RecordSet::Create();
        rs->Fields().Append("F", c.type, 50);
        rs->Open();
        if (!c.out.isValid()) {
            EXPECT_EQ(ErrorOf([&] { rs->AddNew({c.in}); }), kRsErrDataConversion);
            EXPECT_EQ(rs->RecordCount(), 0); // nothing half-added
            continue;
        }
        rs->AddNew({c.in});
        const QVariant v = rs->Fields().Item(0).Value();
        EXPECT_EQ(v.typeId(), c.out.typeId());
        EXPECT_EQ(v, c.out);
    }
}

TEST(RecordSetValues, NullIsDistinctFromEmptyText)
{
    auto rs = MakeSample();
    rs->MoveFirst();
    rs->Move(1); // record 2: Note = ""
    const QVariant empty = rs->Fields()["Note"].Value();
    EXPECT_TRUE(empty.isValid());
    EXPECT_EQ(empty.toString(), QString());
    rs->MoveNext(); // record 3: Note Null
    EXPECT_FALSE(rs->Fields()["Note"].Value().isValid());
    EXPECT_EQ(rs->Fields()["Note"].ActualSize(), 0);
    rs->Fields()["Note"].SetValue(QString(""));
    rs->Update();
    EXPECT_TRUE(rs->Fields()["Note"].Value().isValid());
    rs->Fields()["Note"].SetValue(QVariant());
    rs->Update();
    EXPECT_FALSE(rs->Fields()["Note"].Value().isValid());
    EXPECT_EQ(rs->Fields()["City"].ActualSize(), 7); // "Hamburg"
}

TEST(RecordSetEditing, AddUpdateCancelAndImplicitUpdateOnMove)
{
    auto rs = MakeSample();
    rs->AddNew();
    EXPECT_EQ(rs->EditMode(), adEditAdd);
    EXPECT_FALSE(rs->IsEOF());
    EXPECT_FALSE(rs->Fields()["ID"].Value().isValid()); // new records start Null
    rs->Fields()["ID"].SetValue(7);
    rs->Fields()["City"].SetValue("Kiel");
    EXPECT_EQ(rs->RecordCount(), 6); // not stored before Update
    rs->Update();
    EXPECT_EQ(rs->EditMode(), adEditNone);
    EXPECT_EQ(rs->RecordCount(), 7);
    EXPECT_EQ(rs->AbsolutePosition(), 7);
    EXPECT_EQ(rs->Fields()["City"].Value().toString(), "Kiel");

    rs->SetAbsolutePosition(3);
    rs->AddNew();
    rs->Fields()["ID"].SetValue(8);
    rs->CancelUpdate();
    EXPECT_EQ(rs->RecordCount(), 7);
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 3); // back where it was

    // An edit is visible at once, dropped by CancelUpdate, stored by a move.
    rs->Fields()["City"].SetValue("Lübeck");
    EXPECT_EQ(rs->EditMode(), adEditInProgress);
    EXPECT_EQ(rs->Fields()["City"].Value().toString(), "Lübeck");
    rs->CancelUpdate();
    EXPECT_EQ(rs->Fields()["City"].Value().toString(), "Hamburg");
    rs->Fields()["City"].SetValue("A much longer city name than Hamburg");
    rs->MoveNext();
    rs->MovePrevious();
    EXPECT_EQ(rs->Fields()["City"].Value().toString(), "A much longer city name than Hamburg");
    rs->Fields()["City"].SetValue("Ulm"); // shorter text reuses its place
    rs->Update();
    EXPECT_EQ(rs->Fields()["City"].Value().toString(), "Ulm");
    // A refused value leaves the record and the edit state as they were.
    EXPECT_EQ(ErrorOf([&] { rs->Fields()["Qty"].SetValue("many"); }), kRsErrDataConversion);
    EXPECT_EQ(rs->EditMode(), adEditNone);
    EXPECT_EQ(ErrorOf([&] { rs->AddNew({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}); }), kRsErrInvalidArgument);
}

TEST(RecordSetEditing, ManyLongerValuesKeepEveryText)
{
    // Longer texts go to the end of the column; the space they leave is
    // reclaimed once it grows large, without disturbing other records.
    auto rs = RecordSet::Create();
    rs->Fields().Append("T", adLongVarWChar);
    rs->Fields().Append("B", adLongVarBinary);
    rs->Open();
    for (int i = 0; i < 200; ++i)
        rs->AddNew({QString::number(i), QByteArray(1, char(i))});
    for (int round = 1; round <= 30; ++round) {
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            const int i = rs->AbsolutePosition() - 1;
            rs->Fields()["T"].SetValue(QString(500 + round, QChar(u'a' + i % 26)) + QString::number(i));
            rs->Fields()["B"].SetValue(QByteArray(500 + round, char(i)));
        }
    }
    const size_t afterRounds = rs->MemoryUsage();
    EXPECT_LT(afterRounds, size_t(200 * 30 * 531 * 2)); // not every old value is still held
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        const int i = rs->AbsolutePosition() - 1;
        ASSERT_EQ(rs->Fields()["T"].Value().toString(), QString(530, QChar(u'a' + i % 26)) + QString::number(i));
        ASSERT_EQ(rs->Fields()["B"].Value().toByteArray(), QByteArray(530, char(i)));
    }
}

TEST(RecordSetEditing, DeleteKeepsThePlaceForMoveNext)
{
    auto rs = MakeSample();
    rs->SetAbsolutePosition(2);
    rs->Delete();
    EXPECT_EQ(ErrorOf([&] { rs->Fields()["ID"].Value(); }), kRsErrNoCurrentRecord);
    EXPECT_EQ(rs->RecordCount(), 5);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 3);

    // The usual loop that deletes while walking visits every record once.
    rs->MoveFirst();
    while (!rs->IsEOF()) {
        if (rs->Fields()["Qty"].Value().toInt() == 5)
            rs->Delete();
        rs->MoveNext();
    }
    EXPECT_EQ(Ids(*rs), (std::vector<int>{3, 4, 6}));
    // Deleting the last record leaves EOF after the move.
    rs->MoveLast();
    rs->Delete();
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());
    rs->MoveFirst();
    rs->Delete();
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_EQ(Ids(*rs), (std::vector<int>{4}));
}

TEST(RecordSetMoving, BofEofPositionsAndBookmarks)
{
    auto empty = RecordSet::Create();
    empty->Fields().Append("A", adInteger);
    empty->Open();
    EXPECT_TRUE(empty->BOF());
    EXPECT_TRUE(empty->IsEOF());
    EXPECT_EQ(empty->AbsolutePosition(), adPosUnknown);
    empty->MoveFirst();
    empty->MoveLast();
    EXPECT_TRUE(empty->IsEOF());
    EXPECT_EQ(ErrorOf([&] { empty->MoveNext(); }), kRsErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty->Fields()[0].Value(); }), kRsErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty->Delete(); }), kRsErrNoCurrentRecord);

    auto rs = MakeSample();
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_FALSE(rs->BOF());
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_EQ(rs->AbsolutePosition(), adPosBOF);
    EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), kRsErrNoCurrentRecord);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 1);
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_EQ(rs->AbsolutePosition(), adPosEOF);
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), kRsErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs->Move(1); }), kRsErrNoCurrentRecord);
    rs->Move(-2);
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 5);

    // Move from the first record, as the render-time merge does.
    rs->Move(3, adBookmarkFirst);
    EXPECT_EQ(rs->AbsolutePosition(), 4);
    rs->Move(6, adBookmarkFirst);
    EXPECT_TRUE(rs->IsEOF());
    rs->Move(-1, adBookmarkLast);
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 5);
    rs->Move(-10);
    EXPECT_TRUE(rs->BOF());

    rs->SetAbsolutePosition(4);
    const QVariant mark = rs->Bookmark();
    rs->SetSort("[City]");
    rs->MoveFirst();
    rs->SetBookmark(mark);
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 4);
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(0); }), kRsErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(7); }), kRsErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->SetBookmark(99); }), kRsErrInvalidArgument);
}

TEST(RecordSetFind, SearchesForwardAndBackwardFromTheStart)
{
    auto rs = MakeSample();
    EXPECT_TRUE(rs->Find("id = 4"));
    EXPECT_EQ(rs->AbsolutePosition(), 4);
    EXPECT_FALSE(rs->Find("ID = 99"));
    EXPECT_TRUE(rs->IsEOF());
    rs->MoveFirst(); // every search of the text table starts from the first record
    EXPECT_TRUE(rs->Find("ID = 2"));
    EXPECT_TRUE(rs->Find("[Qty] = 5", 0, adSearchForward, adBookmarkFirst));
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 1);
    EXPECT_TRUE(rs->Find("[Qty] = 5", 1));
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 5);
    EXPECT_TRUE(rs->Find("[Qty] = 5", 1, adSearchBackward));
    EXPECT_EQ(rs->Fields()["ID"].Value().toInt(), 1);
    EXPECT_FALSE(rs->Find("[Qty] = 5", 1, adSearchBackward));
    EXPECT_TRUE(rs->BOF());
    EXPECT_EQ(ErrorOf([&] { rs->Find("ID ="); }), kRsErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->Find(""); }), kRsErrInvalidArgument);
}

TEST(RecordSetCopies, CloneHoldsTheFilteredViewAndSharesNothing)
{
    auto rs = MakeSample();
    rs->SetFilter("[Qty] >= 5");
    rs->SetSort("[Qty] DESC");
    auto copy = rs->Clone();
    EXPECT_EQ(Ids(*copy), (std::vector<int>{2, 4, 1, 5}));
    EXPECT_EQ(copy->Filter(), QVariant(0));
    EXPECT_EQ(copy->Sort(), QString());
    EXPECT_EQ(copy->AbsolutePosition(), 1);
    EXPECT_EQ(copy->Fields().Count(), rs->Fields().Count());
    EXPECT_EQ(copy->Fields()["Note"].DefinedSize(), 536870910);
    EXPECT_EQ(copy->Fields()["Note"].Attributes(), 234);
    copy->Fields()["City"].SetValue("Changed");
    copy->Update();
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields()["City"].Value().toString(), "bern");
    // Values of every kind survive, Nulls included.
    copy->MoveLast();
    EXPECT_EQ(copy->Fields()["Any"].Value().toString(), "Zed");
    copy->Move(-1);
    EXPECT_EQ(copy->Fields()["Data"].Value().toByteArray(), QByteArray("\x01\x02", 2));
    copy->MoveFirst();
    EXPECT_FALSE(copy->Fields()["Data"].Value().isValid());
}

TEST(RecordSetCopies, FieldByFieldCopy)
{
    auto rs = MakeSample();
    rs->SetFilter("[ID] <> 3");
    rs->SetAbsolutePosition(3);
    const QStringList longText{"Qty", "city"}; // exact comparison: "city" does not match City
    auto copy = RecordSet::CopyFields(*rs, &longText);
    ASSERT_TRUE(copy);
    EXPECT_EQ(rs->AbsolutePosition(), 1); // the source is left on its first record
    EXPECT_EQ(copy->AbsolutePosition(), 1);
    EXPECT_EQ(copy->RecordCount(), 5);
    const Field &qty = copy->Fields()["Qty"];
    EXPECT_EQ(qty.Type(), adLongVarWChar);
    EXPECT_EQ(qty.DefinedSize(), 536870910);
    EXPECT_EQ(qty.Attributes(), 234);
    EXPECT_EQ(copy->Fields()["City"].Type(), adVarWChar);
    EXPECT_EQ(copy->Fields()["City"].DefinedSize(), 50);
    EXPECT_EQ(qty.Value(), QVariant(QString("5"))); // numbers become their text
    EXPECT_EQ(Ids(*copy), (std::vector<int>{1, 2, 4, 5, 6}));

    auto empty = RecordSet::Create();
    empty->Fields().Append("A", adNumeric);
    empty->Fields()["A"].SetPrecision(10);
    empty->Fields()["A"].SetNumericScale(3);
    empty->Open();
    auto emptyCopy = RecordSet::CopyFields(*empty);
    EXPECT_EQ(emptyCopy->RecordCount(), 0);
    EXPECT_EQ(emptyCopy->Fields()["A"].Precision(), 10);
    EXPECT_EQ(emptyCopy->Fields()["A"].NumericScale(), 3);
    // A field turned into long text takes no precision or scale.
    const QStringList asText{"A"};
    auto textCopy = RecordSet::CopyFields(*empty, &asText);
    EXPECT_EQ(textCopy->Fields()["A"].Precision(), 0);
    EXPECT_EQ(textCopy->Fields()["A"].NumericScale(), 0);
}

} // namespace KV_UNITY_ID
