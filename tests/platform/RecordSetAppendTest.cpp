// The bulk road readers fill record sets by: every form of value into every
// kind of field must give the record set AddNew gives for the same values.
#include "RecordSetTestSupport.h"
#include "platform/RecordSetAppend.h"

#include <QDir>
#include <functional>

using namespace platform;

namespace {

using Put = std::function<void(RecordAppender &, int32_t field)>;

// One value: how the appender is given it, and the QVariant AddNew takes.
struct Cell {
    int32_t field;
    Put put;
    QVariant same;
};

std::shared_ptr<RecordSet> EmptyLikeSample()
{
    auto rs = RecordSet::Create();
    auto sample = rstest::MakeSample();
    for (int32_t i = 0; i < sample->Fields().Count(); ++i) {
        const Field &f = sample->Fields().Item(i);
        rs->Fields().Append(f.Name(), f.Type(), f.DefinedSize(), f.Attributes());
    }
    rs->Open();
    return rs;
}

Put Utf8(const char *text)
{
    return [text](RecordAppender &a, int32_t f) { a.TextUtf8(f, QByteArrayView(text)); };
}
Put Utf16(const QString &text)
{
    return [text](RecordAppender &a, int32_t f) { a.Text(f, text); };
}
Put Int(int64_t v)
{
    return [v](RecordAppender &a, int32_t f) { a.Int(f, v); };
}
Put Real(double v)
{
    return [v](RecordAppender &a, int32_t f) { a.Real(f, v); };
}

} // namespace

TEST(RecordSetAppend, EveryFormOfValueGivesWhatAddNewGives)
{
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 5, 7));
    // Fields of the sample: 0 ID int, 1 City text, 2 Qty smallint, 3 Price
    // currency, 4 When date, 5 Note long text, 6 Ratio double, 7 Data bytes,
    // 8 Any variant, 9 Zip text, 10 flag bool.
    const std::vector<std::vector<Cell>> records = {
        {{0, Int(1), 1},
         {1, Utf8("Z\xC3\xBCrich \xF0\x9F\x98\x80"), QStringLiteral("Zürich 😀")},
         {2, Int(-32768), -32768},
         {3, Real(2.345), 2.345},
         {4, [&](RecordAppender &a, int32_t f) { a.Date(f, when); }, when},
         {5, Utf16(QStringLiteral("a\u20ACb")), QStringLiteral("a\u20ACb")},
         {6, Real(0.1), 0.1},
         {7, [](RecordAppender &a, int32_t f) { a.Bytes(f, QByteArrayView("\0\1", 2)); }, QByteArray("\0\1", 2)},
         {8, Int(7), 7},
         {9, Utf8(""), QString("")},
         {10, [](RecordAppender &a, int32_t f) { a.Bool(f, true); }, true}},
        // Values converted to their field's type: texts into numbers, dates
        // and Booleans, numbers into texts; fields not given are Null.
        {{0, Utf8("42"), QString("42")},
         {1, Int(12), 12},
         {2, Real(2.5), 2.5},
         {3, Int(3), 3},
         {4, Utf8("2024-03-01 08:00"), QString("2024-03-01 08:00")},
         {6, Utf8("1.5"), QString("1.5")},
         {8, Utf8("x"), QString("x")},
         {9, Real(0.5), 0.5},
         {10, Utf8("false"), QString("false")}},
        {{0, [](RecordAppender &a, int32_t f) { a.Null(f); }, QVariant()},
         {1, [](RecordAppender &a, int32_t f) { a.Value(f, QVariant(QDate(2020, 1, 2))); }, QDate(2020, 1, 2)},
         {5, Utf8("\xFFz"), QString::fromUtf8("\xFFz")},
         {6, Int(int64_t(1) << 40), double(int64_t(1) << 40)},
         {10, Int(0), 0}},
    };
    auto expected = EmptyLikeSample();
    auto got = EmptyLikeSample();
    {
        RecordAppender out(*got);
        out.Reserve(records.size());
        out.ReserveText(1, 100);
        for (const auto &record : records) {
            QVariantList values(11);
            // The fields in reverse order: the appender takes any order.
            for (auto cell = record.rbegin(); cell != record.rend(); ++cell) {
                values[cell->field] = cell->same;
                cell->put(out, cell->field);
            }
            expected->AddNew(values);
            out.EndRecord();
        }
        EXPECT_EQ(out.Records(), records.size());
    }
    ASSERT_EQ(got->RecordCount(), expected->RecordCount());
    EXPECT_EQ(got->AbsolutePosition(), expected->AbsolutePosition());
    EXPECT_EQ(got->SaveToBytes(), expected->SaveToBytes());
    expected->MoveFirst();
    got->MoveFirst();
    while (!expected->IsEOF()) {
        for (int32_t i = 0; i < 11; ++i)
            EXPECT_EQ(got->Value(i), expected->Value(i)) << "field " << i << " record " << got->AbsolutePosition();
        expected->MoveNext();
        got->MoveNext();
    }
    // The records filter and sort as added ones do.
    got->SetFilter(QStringLiteral("[City] LIKE 'z*'"));
    EXPECT_EQ(got->RecordCount(), 1);
    got->SetFilter(QString());
    got->SetSort(QStringLiteral("[ID] DESC"));
    got->MoveFirst();
    EXPECT_EQ(got->Value(0).toInt(), 42);
}

// Records copied from one set to another with ValueOf: column to column into
// fields stored alike, converted into others, as AddNew of their values.
TEST(RecordSetAppend, ValueOfCopiesRecordsAsAddNewOfTheirValues)
{
    auto source = rstest::MakeSample();
    const int32_t fields = source->Fields().Count();
    const auto variants = [&] {
        auto rs = RecordSet::Create();
        for (int32_t i = 0; i < fields; ++i)
            rs->Fields().Append(source->Fields().Item(i).Name(), adVariant);
        rs->Open();
        return rs;
    };
    for (const bool alike : {true, false}) {
        auto got = alike ? EmptyLikeSample() : variants();
        auto expected = alike ? EmptyLikeSample() : variants();
        {
            RecordAppender out(*got);
            for (source->MoveFirst(); !source->IsEOF(); source->MoveNext()) {
                QVariantList values;
                for (int32_t i = 0; i < fields; ++i) {
                    values.append(source->Value(i));
                    out.ValueOf(i, *source, i);
                }
                expected->AddNew(values);
                out.EndRecord();
            }
        }
        ASSERT_GT(got->RecordCount(), 0);
        EXPECT_EQ(got->SaveToBytes(), expected->SaveToBytes()) << (alike ? "alike" : "into variants");
    }
}

TEST(RecordSetAppend, ARefusedValueOrRecordLeavesTheRecordSetAsItWas)
{
    auto rs = EmptyLikeSample();
    rs->AddNew({9, "kept"});
    const QByteArray before = rs->SaveToBytes();
    struct Case {
        const char *what;
        std::function<void(RecordAppender &)> act;
        int32_t error;
    };
    const std::vector<Case> cases = {
        {"out of the field's range", [](RecordAppender &a) { a.Int(2, 40000); }, kRsErrDataConversion},
        {"not a number", [](RecordAppender &a) { a.TextUtf8(0, "abc"); }, kRsErrDataConversion},
        {"two values for one field", [](RecordAppender &a) { a.Int(0, 1); a.Int(0, 2); }, kRsErrInvalidArgument},
        {"no such field", [](RecordAppender &a) { a.Int(11, 1); }, kRsErrItemNotFound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordAppender out(*rs);
        // A record begun with values in other fields, then the failing call.
        out.TextUtf8(1, "half");
        out.TextUtf8(5, "begun");
        try {
            c.act(out);
            ADD_FAILURE() << "no error";
        } catch (const ComError &e) {
            EXPECT_EQ(e.Number(), c.error);
        }
        // The destructor drops the record that was never ended.
    }
    EXPECT_EQ(rs->SaveToBytes(), before);
    {
        RecordAppender out(*rs);
        out.TextUtf8(1, "dropped");
        out.CancelRecord();
        out.TextUtf8(1, "stored");
        out.EndRecord();
    }
    ASSERT_EQ(rs->RecordCount(), 2);
    rs->MoveLast();
    EXPECT_EQ(rs->Value(1).toString(), "stored");
    EXPECT_FALSE(rs->Value(0).isValid());

    auto closed = RecordSet::Create();
    closed->Fields().Append("a", adVarWChar, 5);
    try {
        RecordAppender out(*closed);
        ADD_FAILURE() << "a closed record set was taken";
    } catch (const ComError &e) {
        EXPECT_EQ(e.Number(), kRsErrObjectClosed);
    }
}

// Backing reserved room on a helper thread pays for big loads only: a load
// whose columns are too small to be reserved starts none (a thread's start
// costs more than the few pages it would back).
TEST(RecordSetAppend, ASmallLoadBacksItsRoomWithoutAHelperThread)
{
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    auto rs = EmptyLikeSample();
    RecordAppender out(*rs);
    out.Reserve(2000);
    out.ReserveText(1, 2000 * 20);
    const auto before = threads();
    out.BackReservedMemory();
    EXPECT_LE(threads(), before);
    out.Value(0, QVariant(1));
    out.EndRecord();
    out.Finish();
    EXPECT_EQ(out.Records(), 1u);
}

// A big load has its reserved room backed by a helper while the records go
// in beside it (the thread sanitizer runs this too): every value arrives.
TEST(RecordSetAppend, ABigLoadIsWholeWhileItsRoomIsBackedBesideIt)
{
    constexpr int32_t kRecords = 300000;
    auto rs = RecordSet::Create();
    rs->Fields().Append("ID", adInteger);
    rs->Fields().Append("Name", adVarWChar, 50);
    rs->Open();
    {
        RecordAppender out(*rs);
        out.Reserve(kRecords);
        out.ReserveText(1, size_t(kRecords) * 8);
        out.BackReservedMemory();
        for (int32_t i = 0; i < kRecords; ++i) {
            out.Int(0, i);
            out.Text(1, QString::number(i * 7));
            out.EndRecord();
        }
        out.Finish();
    }
    ASSERT_EQ(rs->RecordCount(), kRecords);
    for (const int32_t at : {0, 1, kRecords / 2, kRecords - 1}) {
        rs->SetAbsolutePosition(at + 1);
        EXPECT_EQ(rs->Value(0).toInt(), at);
        EXPECT_EQ(rs->Value(1).toString(), QString::number(at * 7));
    }
}
