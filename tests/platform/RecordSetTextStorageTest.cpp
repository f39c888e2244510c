// Texts of Latin-1 are held one byte a character, each text beyond Latin-1
// apart in the shorter of UTF-8 and UTF-16; values rewritten with another
// length move. Whatever road a text takes in and out of the record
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

// Texts beyond Latin-1: shorter in UTF-8 (European letters among ASCII, a
// character beyond the basic plane), shorter in UTF-16 (CJK, a long run of
// euro signs, a pair among CJK), both as long (one Greek letter).
QVariantList WideValues()
{
    return {QStringLiteral("\u0141\u00F3d\u017A \u20AC"),
            QStringLiteral("\U0001F600 a"),
            QString(70'000, QChar(0x20AC)),
            QStringLiteral("\u00E9 \u03A9"),
            QStringLiteral("\u6771\u4EAC\u90FD \u6E2F\u533A"),
            QStringLiteral("\U0001F600\u4E2D\u6587\u4E2D\u6587"),
            QStringLiteral("\u03A9")};
}

// Both orders: the texts beyond Latin-1 come after the others or before
// them.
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

// Rewrites the value of field T of each record (the values, in view order)
// with the value after it, and gives the new values.
QVariantList RewriteEachWithTheNext(RecordSet &rs, const QVariantList &values)
{
    QVariantList rewritten;
    rs.MoveFirst();
    for (qsizetype i = 0; i < values.size(); ++i, rs.MoveNext()) {
        rewritten.append(values[(i + 1) % values.size()]);
        rs.Fields()["T"].SetValue(rewritten.back());
        rs.Update();
    }
    return rewritten;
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

        // Saved with a record deleted: the others are written from a copy.
        added->SetFilter(QString());
        added->MoveFirst();
        added->Delete();
        auto rest = RecordSet::Create();
        rest->OpenFromBytes(added->SaveToBytes());
        ExpectSame(ValuesOf(*rest), values.mid(1), "saved with the first deleted");
    }
}

// Every value rewritten with the one after it (longer, shorter, Null, wider):
// the rewritten values move, and records added after them follow them.
TEST(RecordSetTextStorage, RewrittenValuesAndRecordsAddedAfterThemComeBackUnchanged)
{
    for (const auto &[order, values] : Orders()) {
        SCOPED_TRACE(order);
        auto rs = ByAddNew(values);
        QVariantList want = RewriteEachWithTheNext(*rs, values);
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

// A saved column is read in blocks of units, a block of Latin-1 alone in
// one piece: a text beyond Latin-1 may come in the first block, in a text
// that begins in one block and ends in the next, in a later block, in the
// last text, or after others, with blocks of Latin-1 alone between them.
// Every text comes back.
TEST(RecordSetTextStorage, TextsBeyondLatin1AnywhereInASavedColumnComeBack)
{
    // 10 units a text, blocks of 16,384 units: text 1638 holds units 16,380
    // to 16,389, across the first block's end, text 3276 across the second.
    constexpr int kRecords = 4000;
    const std::vector<std::vector<int>> codedTexts = {{0}, {1638}, {1700}, {kRecords - 1}, {5, 3276}, {5, 1638, 3999}};
    for (const std::vector<int> &coded : codedTexts) {
        for (const QString &beyond : {QStringLiteral("\u0141"), QStringLiteral("\u4E2D\u6587\u4E2D\u6587\u4E2D")}) {
            SCOPED_TRACE(testing::Message() << "first coded text " << coded.front() << " of " << coded.size() << ", "
                                            << beyond.size() << " units beyond");
            QVariantList values;
            for (int i = 0; i < kRecords; ++i) {
                const QString digits = QString::number(1'000'000'000 + i);
                const bool isCoded = std::find(coded.begin(), coded.end(), i) != coded.end();
                values.append(isCoded ? digits.left(10 - beyond.size()) + beyond : digits);
            }
            auto rs = ByAddNew(values);
            auto reopened = RecordSet::Create();
            reopened->OpenFromBytes(rs->SaveToBytes());
            ExpectSame(ValuesOf(*reopened), values, "saved and opened");
            EXPECT_EQ(reopened->SaveToBytes(), rs->SaveToBytes());
        }
    }
}

// Halves of surrogate pairs that stand alone (as a UTF-16 text may hold
// them) come back unit for unit from every road that takes UTF-16, in a
// text held as UTF-8 and in one held as UTF-16.
TEST(RecordSetTextStorage, LoneHalvesOfPairsComeBackUnitForUnit)
{
    const QVariantList values = {QString(QChar(0xD800)),
                                 QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"),
                                 QString(QChar(0xDC00)) + QChar(0xD800),
                                 QStringLiteral("x") + QChar(0xD83D),
                                 QString(QChar(0xD800)) + QStringLiteral("\u4E2D\u6587\u4E2D\u6587"),
                                 QStringLiteral("ab") + QChar(0xDFFF) + QStringLiteral("cd\u00E9")};
    auto added = ByAddNew(values);
    ExpectSame(ValuesOf(*added), values, "AddNew");
    auto appended = Empty();
    {
        RecordAppender out(*appended);
        for (qsizetype i = 0; i < values.size(); ++i) {
            out.Int(0, i);
            out.Text(1, values[i].toString());
            out.EndRecord();
        }
    }
    ExpectSame(ValuesOf(*appended), values, "appended UTF-16");
    auto reopened = RecordSet::Create();
    reopened->OpenFromBytes(added->SaveToBytes());
    ExpectSame(ValuesOf(*reopened), values, "saved and opened");
    EXPECT_EQ(reopened->SaveToBytes(), added->SaveToBytes());
    ExpectSame(ValuesOf(*added->Clone()), values, "copy");
    ExpectSame(ValuesOf(*added), RewriteEachWithTheNext(*added, values), "rewritten");
}

// Texts equal but for letter case are one text to the filter and the sort,
// whether both are of Latin-1 or one is beyond it (\u0178 folds to \u00FF).
TEST(RecordSetTextStorage, TextsEqualButForCaseAreOneWhateverTheirForm)
{
    auto rs = ByAddNew({QStringLiteral("\u00FF"), QStringLiteral("\u0178"), QStringLiteral("\u00FF"),
                        QStringLiteral("a\u0141"), QStringLiteral("A\u0142"), QStringLiteral("b")});
    rs->SetFilter(QStringLiteral("[T] = '\u00FF'"));
    EXPECT_EQ(rstest::Ids(*rs), (std::vector<int>{0, 1, 2}));
    rs->SetFilter(QStringLiteral("[T] = 'a\u0141'"));
    EXPECT_EQ(rstest::Ids(*rs), (std::vector<int>{3, 4}));
    rs->SetFilter(QString());
    // Equal texts fall back on the second key.
    rs->SetSort(QStringLiteral("[T], [ID] DESC"));
    EXPECT_EQ(rstest::Ids(*rs), (std::vector<int>{4, 3, 5, 2, 1, 0}));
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

// A few texts beyond Latin-1 cost their own bytes and leave the other texts
// of their column one byte a character: loaded with their room reserved as
// a reader reserves it, and saved and opened again.
TEST(RecordSetTextStorage, AFewTextsBeyondLatin1CostTheirOwnBytesOnly)
{
    constexpr int kRecords = 100'000;
    // Ten characters each; every hundredth has three letters beyond Latin-1.
    const auto textOf = [](int i, bool mixed) {
        const QString digits = QString::number(1'000'000 + i);
        return mixed && i % 100 == 0 ? QStringLiteral("\u0141\u00F3d\u017A") + digits.right(6)
                                     : QStringLiteral("Lodz") + digits.right(6);
    };
    const auto load = [&](bool mixed) {
        auto rs = Empty(adVarWChar);
        RecordAppender out(*rs);
        out.Reserve(kRecords);
        size_t bytes = 0;
        for (int i = 0; i < kRecords; ++i)
            bytes += RecordAppender::SizeOfText(textOf(i, mixed).toUtf8()).held;
        out.ReserveText(1, bytes);
        for (int i = 0; i < kRecords; ++i) {
            out.Int(0, i);
            out.TextUtf8(1, textOf(i, mixed).toUtf8());
            out.EndRecord();
        }
        return rs;
    };
    const auto reopen = [](RecordSet &rs) {
        auto reopened = RecordSet::Create();
        reopened->OpenFromBytes(rs.SaveToBytes());
        return reopened;
    };
    const auto latin1 = load(false), mixed = load(true);
    const auto latin1Reopened = reopen(*latin1), mixedReopened = reopen(*mixed);
    const auto perRecord = [](const std::shared_ptr<RecordSet> &rs) { return double(rs->MemoryUsage()) / kRecords; };
    // A thousand texts of 14 bytes in place of 10, and a bit a record for
    // which texts are coded: under a byte a record more.
    EXPECT_LT(perRecord(mixed), perRecord(latin1) + 1);
    EXPECT_LT(perRecord(mixedReopened), perRecord(latin1Reopened) + 1);
    for (const auto &rs : {mixed, mixedReopened}) {
        rs->MoveFirst();
        EXPECT_EQ(rs->Value(1).toString(), textOf(0, true));
        rs->MoveLast();
        EXPECT_EQ(rs->Value(1).toString(), textOf(kRecords - 1, true));
    }
}
