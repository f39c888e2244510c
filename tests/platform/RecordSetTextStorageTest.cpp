// Texts are held one byte a character while their column allows it and in
// UTF-16 from the first character that does not fit; values rewritten with
// another length move. Whatever road a text takes in and out of the record
// set, it must come back as it went in: Null apart from empty, characters
// beyond Latin-1 and beyond the basic plane, very long values.
#include "RecordSetTestSupport.h"
#include "platform/RecordSetAppend.h"

#include <QList>
#include <algorithm>
#include <functional>

using namespace platform;

namespace {

// Values of one text column, Null as an invalid QVariant. The long ones
// outgrow what a block of 64 values may hold in two-byte ends.
QVariantList Latin1Values()
{
    return {QStringLiteral("plain"),
            QStringLiteral(""),
            QVariant(),
            QStringLiteral("Z\u00FCrich \u00FF\u00E9"),
            QString(QChar(0)) + QStringLiteral("\u00A0nul"),
            QString(70'000, u'x'),
            QStringLiteral("bern"),
            QVariant(),
            QStringLiteral("Bern")};
}

QVariantList WideValues()
{
    return {QStringLiteral("\u0141\u00F3d\u017A \u20AC"), QStringLiteral("\U0001F600 a"),
            QString(70'000, QChar(0x20AC)), QStringLiteral("\u00E9 \u03A9")};
}

// Both orders: the column widens at the end or holds wide texts from the
// start.
std::vector<std::pair<const char *, QVariantList>> Orders()
{
    return {{"narrow first", Latin1Values() + WideValues()}, {"wide first", WideValues() + Latin1Values()}};
}

std::shared_ptr<RecordSet> Empty(DataTypeEnum type = adLongVarWChar)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("ID", adInteger);
    rs->Fields().Append("T", type, type == adLongVarWChar ? 536870910 : 255);
    rs->Open();
    return rs;
}

std::shared_ptr<RecordSet> ByAddNew(const QVariantList &values)
{
    auto rs = Empty();
    for (qsizetype i = 0; i < values.size(); ++i)
        rs->AddNew({int(i), values[i]});
    return rs;
}

// The values of field T in view order, leaving the record set on its first.
QVariantList ValuesOf(RecordSet &rs)
{
    QVariantList values;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        values.append(rs.Value(1));
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return values;
}

// Equal values, Null told from empty, with a readable message on failure.
void ExpectSame(const QVariantList &got, const QVariantList &want, const char *road)
{
    ASSERT_EQ(got.size(), want.size()) << road;
    for (qsizetype i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << road << ", value " << i);
        EXPECT_EQ(got[i].isValid(), want[i].isValid());
        if (want[i].isValid()) {
            EXPECT_EQ(got[i].typeId(), QMetaType::QString);
            const QString g = got[i].toString(), w = want[i].toString();
            EXPECT_EQ(g.size(), w.size());
            EXPECT_TRUE(g == w) << g.left(40).toStdString();
        }
    }
}

} // namespace

TEST(RecordSetTextStorage, TextsComeBackUnchangedByEveryRoad)
{
    for (const auto &[order, values] : Orders()) {
        SCOPED_TRACE(order);
        auto added = ByAddNew(values);
        ExpectSame(ValuesOf(*added), values, "AddNew");

        // The appender, from UTF-8 and from UTF-16.
        for (const bool utf8 : {true, false}) {
            auto rs = Empty();
            {
                RecordAppender out(*rs);
                for (qsizetype i = 0; i < values.size(); ++i) {
                    out.Int(0, i);
                    if (!values[i].isValid())
                        out.Null(1);
                    else if (utf8)
                        out.TextUtf8(1, values[i].toString().toUtf8());
                    else
                        out.Text(1, values[i].toString());
                    out.EndRecord();
                }
            }
            ExpectSame(ValuesOf(*rs), values, utf8 ? "appended UTF-8" : "appended UTF-16");
            EXPECT_EQ(rs->SaveToBytes(), added->SaveToBytes());
        }

        // Saved and opened again: the stored form does not depend on how the
        // texts were held.
        auto reopened = RecordSet::Create();
        reopened->OpenFromBytes(added->SaveToBytes());
        ExpectSame(ValuesOf(*reopened), values, "saved and opened");
        EXPECT_EQ(reopened->SaveToBytes(), added->SaveToBytes());

        // A copy of the view, as the merge and the exports take it.
        added->SetFilter(QStringLiteral("[ID] >= 2"));
        ExpectSame(ValuesOf(*added->Clone()), values.mid(2), "copy of a filtered view");
    }
}

// Every value rewritten with the one after it (longer, shorter, Null, wider):
// the rewritten values move, and records added after them follow them.
TEST(RecordSetTextStorage, RewrittenValuesAndRecordsAddedAfterThemComeBackUnchanged)
{
    for (const auto &[order, values] : Orders()) {
        SCOPED_TRACE(order);
        auto rs = ByAddNew(values);
        QVariantList want;
        rs->MoveFirst();
        for (qsizetype i = 0; i < values.size(); ++i, rs->MoveNext()) {
            want.append(values[(i + 1) % values.size()]);
            rs->Fields()["T"].SetValue(want.back());
            rs->Update();
        }
        for (const QVariant &v : values) {
            rs->AddNew({int(want.size()), v});
            want.append(v);
        }
        ExpectSame(ValuesOf(*rs), want, "rewritten");
        auto reopened = RecordSet::Create();
        reopened->OpenFromBytes(rs->SaveToBytes());
        ExpectSame(ValuesOf(*reopened), want, "rewritten, saved and opened");
        EXPECT_EQ(reopened->SaveToBytes(), ByAddNew(want)->SaveToBytes());
    }
}

// So many rewritten values that the column is put back in order, twice, with
// records added between the rewrites.
TEST(RecordSetTextStorage, ManyRewritesKeepEveryValue)
{
    constexpr int kRecords = 12'000;
    auto rs = Empty(adVarWChar);
    QVariantList want;
    for (int i = 0; i < kRecords; ++i) {
        want.append(QString::number(i));
        rs->AddNew({i, want.back()});
    }
    for (int round = 0; round < 2; ++round) {
        rs->MoveFirst();
        for (int i = 0; i < kRecords; ++i, rs->MoveNext()) {
            // Longer, then shorter; one in seven Null, one in eleven wide.
            QVariant v = QString::number(i) + QString(round == 0 ? 6 : 1, u'-');
            if (i % 7 == round)
                v = QVariant();
            else if (i % 11 == 0)
                v = v.toString() + QStringLiteral("\u20AC");
            rs->Fields()["T"].SetValue(v);
            rs->Update();
            want[i] = v;
        }
        rs->AddNew({kRecords + round, QStringLiteral("added")});
        want.append(QStringLiteral("added"));
        rs->MoveFirst();
        for (int i = 0; i < kRecords; ++i, rs->MoveNext())
            ASSERT_EQ(rs->Value(1), want[i]) << "round " << round << " record " << i;
    }
    ExpectSame(ValuesOf(*rs), want, "after the rewrites");
    EXPECT_EQ(rs->SaveToBytes(), [&] {
        auto fresh = Empty(adVarWChar);
        for (qsizetype i = 0; i < want.size(); ++i)
            fresh->AddNew({int(i), want[i]});
        return fresh->SaveToBytes();
    }());
}

// The same texts filter and sort alike whether their column holds them in
// one byte a character or, once a text beyond Latin-1 joined them, in two.
TEST(RecordSetTextStorage, NarrowAndWideColumnsFilterAndSortAlike)
{
    const QVariantList values = Latin1Values();
    auto narrow = ByAddNew(values);
    auto wide = ByAddNew(values + QVariantList{QStringLiteral("\u03A9")});
    const int omega = int(values.size());
    const auto idsBut = [omega](RecordSet &rs) {
        std::vector<int> ids = rstest::Ids(rs);
        ids.erase(std::remove(ids.begin(), ids.end(), omega), ids.end());
        return ids;
    };
    const QStringList filters = {"[T] = 'bern'",   "[T] <> 'BERN'",      "[T] > 'b'",     "[T] <= 'Z\u00FCrich'",
                                 "[T] LIKE '*r*'", "[T] LIKE 'z\u00FC*'", "[T] = ''",      "[T] = Null",
                                 "[T] LIKE '*\u00FF*'", "[T] LIKE 'x*'"};
    for (const QString &filter : filters) {
        SCOPED_TRACE(filter.toStdString());
        narrow->SetFilter(filter);
        wide->SetFilter(filter);
        EXPECT_EQ(idsBut(*wide), idsBut(*narrow));
    }
    narrow->SetFilter(QStringLiteral("[T] LIKE 'b*'"));
    EXPECT_EQ(rstest::Ids(*narrow), (std::vector<int>{6, 8}));
    narrow->SetFilter(QString());
    wide->SetFilter(QString());
    for (const QString &sort : {QStringLiteral("[T]"), QStringLiteral("[T] DESC, [ID] DESC")}) {
        SCOPED_TRACE(sort.toStdString());
        narrow->SetSort(sort);
        wide->SetSort(sort);
        EXPECT_EQ(idsBut(*wide), idsBut(*narrow));
    }
    narrow->SetSort(QStringLiteral("[T], [ID]"));
    // Nulls first, then the empty text, the NUL, bern and Bern in the order
    // they were added, plain, x..., Zürich.
    EXPECT_EQ(rstest::Ids(*narrow), (std::vector<int>{2, 7, 1, 4, 6, 8, 0, 5, 3}));
}

// A text of Latin-1 costs one byte a character and its end two bytes; before,
// every value took two bytes a character and eight bytes of place.
TEST(RecordSetTextStorage, ALatin1ColumnHoldsAByteACharacter)
{
    constexpr int kRecords = 100'000;
    auto rs = RecordSet::Create();
    rs->Fields().Append("T", adVarWChar, 255);
    rs->Open();
    const size_t empty = rs->MemoryUsage();
    {
        RecordAppender out(*rs);
        out.Reserve(kRecords);
        out.ReserveText(0, size_t(kRecords) * 10);
        for (int i = 0; i < kRecords; ++i) {
            out.TextUtf8(0, QByteArray::number(1'000'000'000 + i)); // 10 characters
            out.EndRecord();
        }
    }
    const double perValue = double(rs->MemoryUsage() - empty) / kRecords;
    // 10 characters, 2 bytes of end, the view's 4 bytes, bits and blocks.
    EXPECT_LT(perValue, 18);
    rs->MoveLast();
    EXPECT_EQ(rs->Value(0).toString(), QString::number(1'000'000'000 + kRecords - 1));
}
