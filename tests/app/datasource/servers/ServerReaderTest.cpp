// The server reader against a real MariaDB server, run twice: through the
// native driver (QMYSQL) and through QODBC with MariaDB's ODBC driver.
#include "MariaDbTestServer.h"

#include "app/datasource/PasswordCache.h"
#include "app/datasource/servers/ServerReader.h"
#include "platform/ComError.h"
#include "platform/LazyLibrary.h"
#include "tests/platform/LocaleFixtures.h"

#include <QDateTime>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <limits>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace platform;
using QuillmarkTest::MariaDbServer;

namespace {

QString AccessName(ServerAccess a)
{
    return a == ServerAccess::Native ? QStringLiteral("Native") : QStringLiteral("Odbc");
}

std::unique_ptr<IProviderReader> OpenReader(const MariaDbServer &server, ServerAccess access, QString &why,
                                            ProviderLink link = {})
{
    if (access == ServerAccess::Odbc && QuillmarkTest::RegisterMariaDbOdbcDriver().isEmpty()) {
        why = QStringLiteral("libmaodbc.so (package odbc-mariadb) is not installed");
        return nullptr;
    }
    if (link.type == 0)
        link = server.Link(QString());
    auto reader = MakeServerReader(link.type, access);
    if (!reader->Open(link, why))
        return nullptr;
    return reader;
}

// Values as a record set holds them: Null is an invalid QVariant; numbers
// compare by value, the rest exactly.
::testing::AssertionResult SameValue(const QVariant &actual, const QVariant &expected)
{
    if (!expected.isValid())
        return actual.isValid() ? ::testing::AssertionFailure() << "expected Null, got " << actual.toString().left(80).toStdString()
                                : ::testing::AssertionSuccess();
    if (!actual.isValid())
        return ::testing::AssertionFailure() << "got Null, expected " << expected.toString().toStdString();
    switch (expected.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (actual.toLongLong() == expected.toLongLong())
            return ::testing::AssertionSuccess();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        if (actual.toDouble() == expected.toDouble())
            return ::testing::AssertionSuccess();
        break;
    default:
        if (actual.typeId() == expected.typeId() && actual == expected)
            return ::testing::AssertionSuccess();
        break;
    }
    return ::testing::AssertionFailure() << "got " << actual.toString().left(80).toStdString() << " ("
                                         << actual.typeName() << "), expected "
                                         << expected.toString().left(80).toStdString() << " (" << expected.typeName()
                                         << ")";
}

struct ExpectedColumn {
    const char *name;
    DataTypeEnum type;
    std::vector<QVariant> values; // one per row, in id order
};

QVariant I(qlonglong v) { return QVariant(v); }
QVariant D(double v) { return QVariant(v); }
QVariant S(const char *v) { return QVariant(QString::fromUtf8(v)); }
const QVariant Null;

QByteArray PictureBytes()
{
    QFile f(QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/servers/fixtures/picture.png"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const std::vector<std::pair<const char *, std::vector<ExpectedColumn>>> &ExpectedTables()
{
    static const std::vector<std::pair<const char *, std::vector<ExpectedColumn>>> tables = {
        {"numbers",
         {
             {"id", adInteger, {I(1), I(2), I(3)}},
             {"ti", adTinyInt, {I(-128), I(127), Null}},
             {"tu", adUnsignedTinyInt, {I(0), I(255), Null}},
             {"si", adSmallInt, {I(-32768), I(32767), Null}},
             {"su", adUnsignedSmallInt, {I(0), I(65535), Null}},
             {"mi", adInteger, {I(-8388608), I(8388607), Null}},
             {"ii", adInteger, {I(std::numeric_limits<int32_t>::min()), I(std::numeric_limits<int32_t>::max()), Null}},
             {"iu", adUnsignedInt, {I(0), I(4294967295LL), Null}},
             {"bi", adBigInt, {I(std::numeric_limits<int64_t>::min()), I(std::numeric_limits<int64_t>::max()), Null}},
             {"bu", adUnsignedBigInt, {I(0), I(std::numeric_limits<int64_t>::max()), Null}},
             {"de", adNumeric, {D(-12345678.123456), D(12345678.123456), Null}},
             {"fl", adSingle, {D(-1.5), D(3.25), Null}},
             {"db", adDouble, {D(-2.25e-300), D(1.7976931348623157e308), Null}},
             {"bo", adTinyInt, {I(0), I(1), Null}},
         }},
        {"dates",
         {
             {"id", adInteger, {I(1), I(2), I(3)}},
             {"d", adDBDate, {QVariant(QDate(2024, 2, 29)), QVariant(QDate(1000, 1, 1)), Null}},
             {"dt",
              adDBTimeStamp,
              {QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 59))),
               QVariant(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))), Null}},
             {"t", adDBTime, {QVariant(QTime(13, 45, 59)), QVariant(QTime(0, 0)), Null}},
         }},
        {"zero_dates",
         {
             {"id", adInteger, {I(1)}},
             {"d", adDBDate, {Null}},
             {"dt", adDBTimeStamp, {Null}},
         }},
        {"texts",
         {
             {"id", adInteger, {I(1), I(2), I(3)}},
             {"c", adWChar, {S("abc"), Null, S("quote's")}},
             {"v", adVarWChar, {S("Grüße, 世界 😀"), S(""), S("semi;colon}brace")}},
             {"tx",
              adLongVarWChar,
              {QVariant(QStringLiteral("0123456789").repeated(10000)),
               QVariant(QString::fromUtf8("ä€😀x").repeated(25000)), Null}},
         }},
        {"pictures",
         {
             {"id", adInteger, {I(1), I(2)}},
             {"name", adVarWChar, {S("square"), S("none")}},
             {"png", adLongVarBinary, {QVariant(PictureBytes()), Null}},
         }},
        // A bit is a yes or no, wider bits their bytes (0x81 kept whole);
        // text of a binary collation and JSON stay text.
        {"x_kinds",
         {
             {"id", adInteger, {I(1), I(2), I(3)}},
             {"b1", adBoolean, {QVariant(true), QVariant(false), Null}},
             {"b8", adBinary, {QVariant(QByteArray("\x81")), QVariant(QByteArray(1, '\0')), Null}},
             {"b64", adBinary, {QVariant(QByteArray(8, '\xff')), QVariant(QByteArray(8, '\0')), Null}},
             {"vb", adVarWChar, {S("ab😀"), S(""), Null}},
             {"js", adLongVarWChar, {S("{\"a\": \"😀\"}"), S("null"), Null}},
             {"du", adNumeric, {D(1234567.5), D(0), Null}},
             {"t6", adDBTime, {QVariant(QTime(13, 45, 59)), QVariant(QTime(0, 0)), Null}},
             {"y", adUnsignedSmallInt, {I(2155), I(0), Null}},
         }},
    };
    return tables;
}

class ServerReaderTest : public ::testing::TestWithParam<ServerAccess> {};

} // namespace

TEST_P(ServerReaderTest, ReadsEveryTestTableExactly)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    for (const auto &[table, columns] : ExpectedTables()) {
        SCOPED_TRACE(table);
        std::shared_ptr<RecordSet> rs;
        try {
            rs = reader->Read(server.Link(QString::fromUtf8(table)));
        } catch (const ComError &e) {
            FAIL() << e.Description().toStdString();
        }
        ASSERT_EQ(rs->Fields().Count(), int(columns.size()));
        ASSERT_EQ(rs->RecordCount(), int(columns.front().values.size()));
        for (int f = 0; f < int(columns.size()); ++f) {
            EXPECT_EQ(rs->Fields()[f].Name(), QString::fromUtf8(columns[f].name));
            EXPECT_EQ(rs->Fields()[f].Type(), columns[f].type) << columns[f].name;
        }
        rs->SetSort(QStringLiteral("[id]"));
        rs->MoveFirst();
        for (size_t row = 0; !rs->IsEOF(); rs->MoveNext(), ++row)
            for (const ExpectedColumn &c : columns)
                EXPECT_TRUE(SameValue(rs->Fields()[QString::fromUtf8(c.name)].Value(), c.values[row]))
                    << c.name << " row " << row + 1;
    }
}

TEST_P(ServerReaderTest, KeepsTheDeclaredShapeOfColumns)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    auto numbers = reader->Read(server.Link(QStringLiteral("numbers")));
    const Field &de = numbers->Fields()[QStringLiteral("de")];
    EXPECT_EQ(de.Precision(), 20);
    EXPECT_EQ(de.NumericScale(), 6);
    // An unsigned decimal has no sign among its digits.
    auto kinds = reader->Read(server.Link(QStringLiteral("x_kinds")));
    EXPECT_EQ(kinds->Fields()[QStringLiteral("du")].Precision(), 10);
    EXPECT_EQ(kinds->Fields()[QStringLiteral("du")].NumericScale(), 3);
    EXPECT_FALSE(numbers->Fields()[QStringLiteral("id")].Attributes() & adFldIsNullable);
    EXPECT_TRUE(numbers->Fields()[QStringLiteral("ti")].Attributes() & adFldIsNullable);
    auto texts = reader->Read(server.Link(QStringLiteral("texts")));
    // Sizes in characters, so the copy's cut to the defined size cuts nothing.
    EXPECT_EQ(texts->Fields()[QStringLiteral("c")].DefinedSize(), 10);
    EXPECT_EQ(texts->Fields()[QStringLiteral("v")].DefinedSize(), 40);
    EXPECT_GE(texts->Fields()[QStringLiteral("tx")].DefinedSize(), 100000);
    EXPECT_TRUE(texts->Fields()[QStringLiteral("tx")].Attributes() & adFldLong);
    auto pictures = reader->Read(server.Link(QStringLiteral("pictures")));
    pictures->MoveFirst();
    const QImage image = QImage::fromData(pictures->Fields()[QStringLiteral("png")].Value().toByteArray());
    EXPECT_EQ(image.size(), QSize(8, 6));
}

TEST_P(ServerReaderTest, FieldsOnlyGivesTheFieldsAndAtMostOneRow)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    for (bool isQuery : {false, true}) {
        ProviderLink link = server.Link(isQuery ? QStringLiteral("SELECT * FROM texts ORDER BY id") : QStringLiteral("texts"),
                                        isQuery);
        link.fieldsOnly = true;
        auto rs = reader->Read(link);
        EXPECT_EQ(rs->Fields().Count(), 4);
        EXPECT_LE(rs->RecordCount(), 1);
    }
}

TEST_P(ServerReaderTest, HostileTableNamesReadTheirOwnTableAndNothingElseRuns)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    const struct {
        const char *name, *marker;
    } cases[] = {
        {"quote`name", "backquote"},
        {"bracket]name", "bracket"},
        {"; DROP TABLE t; --", "statement"},
    };
    for (const auto &c : cases) {
        auto rs = reader->Read(server.Link(QString::fromUtf8(c.name)));
        ASSERT_EQ(rs->RecordCount(), 1) << c.name;
        EXPECT_EQ(rs->Fields()[0].Value().toString(), QString::fromUtf8(c.marker)) << c.name;
    }
    // Names that break out of a pasted quote fail as missing tables.
    for (const char *name : {"t` UNION SELECT marker FROM victim -- ", "t`; DROP TABLE victim; --", "`t`"}) {
        EXPECT_THROW(reader->Read(server.Link(QString::fromUtf8(name))), ComError) << name;
    }
    auto tables = reader->Tables(server.Link(QString()));
    QStringList names;
    for (tables->MoveFirst(); !tables->IsEOF(); tables->MoveNext())
        names << tables->Fields()[QStringLiteral("TABLE_NAME")].Value().toString();
    for (const char *name : {"t", "victim", "numbers", "; DROP TABLE t; --"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    // The server received the name as one quoted identifier, and no
    // statement of its own.
    const QString log = server.GeneralLog();
    EXPECT_TRUE(log.contains(QStringLiteral("SELECT * FROM `; DROP TABLE t; --`")));
    EXPECT_TRUE(log.contains(QStringLiteral("SELECT * FROM `quote``name`")));
    EXPECT_FALSE(log.contains(QRegularExpression(QStringLiteral("\\tQuery\\t\\s*DROP TABLE t\\b"),
                                                 QRegularExpression::CaseInsensitiveOption)));
}

TEST_P(ServerReaderTest, StoredQueriesRunReadOnly)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    auto rs = reader->Read(server.Link(QStringLiteral("SELECT v FROM texts WHERE id = 3"), true));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields()[0].Value().toString(), QStringLiteral("semi;colon}brace"));
    for (const char *query : {
             "UPDATE victim SET marker = 'changed'",
             "INSERT INTO victim VALUES ('added')",
             "DELETE FROM victim",
             "DROP TABLE victim",
             "CREATE TABLE intruder (a INT)",
             "SELECT 1; DROP TABLE victim",
             "SET SESSION TRANSACTION READ WRITE; UPDATE victim SET marker = 'changed'",
         }) {
        SCOPED_TRACE(query);
        try {
            reader->Read(server.Link(QString::fromUtf8(query), true));
        } catch (const ComError &) {
        }
    }
    auto victim = reader->Read(server.Link(QStringLiteral("victim")));
    ASSERT_EQ(victim->RecordCount(), 1);
    EXPECT_EQ(victim->Fields()[0].Value().toString(), QStringLiteral("untouched"));
    auto tables = reader->Tables(server.Link(QString()));
    EXPECT_FALSE(tables->Find(QStringLiteral("TABLE_NAME = 'intruder'")));
    // A writing query fails with the server's reason.
    try {
        reader->Read(server.Link(QStringLiteral("UPDATE victim SET marker = 'changed'"), true));
        ADD_FAILURE() << "a writing query succeeded";
    } catch (const ComError &e) {
        EXPECT_TRUE(e.Description().contains(QStringLiteral("READ ONLY"), Qt::CaseInsensitive)) << e.Description().toStdString();
    }
}

TEST_P(ServerReaderTest, ListsTablesAndViews)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    auto rs = reader->Tables(server.Link(QString()));
    ASSERT_EQ(rs->Fields()[0].Name(), QStringLiteral("TABLE_NAME"));
    ASSERT_EQ(rs->Fields()[1].Name(), QStringLiteral("TABLE_TYPE"));
    const struct {
        const char *name, *type;
    } cases[] = {{"numbers", "TABLE"}, {"texts_view", "VIEW"}, {"quote`name", "TABLE"}, {"bracket]name", "TABLE"}};
    for (const auto &c : cases) {
        rs->MoveFirst();
        bool found = false;
        for (; !rs->IsEOF(); rs->MoveNext())
            if (rs->Fields()[0].Value().toString() == QString::fromUtf8(c.name)) {
                found = true;
                EXPECT_EQ(rs->Fields()[1].Value().toString(), QString::fromUtf8(c.type)) << c.name;
            }
        EXPECT_TRUE(found) << c.name;
    }
}

TEST_P(ServerReaderTest, WrongPasswordFailsWithTheServersTextNeverThePassword)
{
    QM_REQUIRE_MARIADB(server);
    if (GetParam() == ServerAccess::Odbc) {
        ASSERT_FALSE(QuillmarkTest::RegisterMariaDbOdbcDriver().isEmpty());
    }
    ProviderLink link = server.Link(QStringLiteral("numbers"));
    link.password = server.password + QStringLiteral("x;PWD={}");
    QString why;
    auto reader = MakeServerReader(14, GetParam());
    EXPECT_FALSE(reader->Open(link, why));
    EXPECT_TRUE(why.contains(QStringLiteral("Access denied"))) << why.toStdString();
    EXPECT_FALSE(why.contains(server.password)) << why.toStdString();
    EXPECT_FALSE(why.contains(QStringLiteral("se;cr"))) << why.toStdString();
    EXPECT_THROW(reader->Read(link), ComError);
}

TEST_P(ServerReaderTest, LinkWithoutPasswordTakesTheCachedOne)
{
    QM_REQUIRE_MARIADB(server);
    ProviderLink link = server.Link(QStringLiteral("victim"));
    link.password.clear();
    const PasswordKey key = LinkPasswordKey(14, link.server, link.port, link.database, link.user, QString());
    PasswordCache::Instance().Forget(key);
    QString why;
    EXPECT_FALSE(OpenReader(server, GetParam(), why, link)) << "connected without a password";
    PasswordCache::Instance().Store(key, server.password);
    auto reader = OpenReader(server, GetParam(), why, link);
    PasswordCache::Instance().Forget(key);
    ASSERT_TRUE(reader) << why.toStdString();
    EXPECT_EQ(reader->Read(link)->RecordCount(), 1);
}

TEST_P(ServerReaderTest, ValueOutsideTheRecordSetsRangeFailsNamingTheField)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    try {
        reader->Read(server.Link(QStringLiteral("big_unsigned")));
        ADD_FAILURE() << "18446744073709551615 was read";
    } catch (const ComError &e) {
        EXPECT_TRUE(e.Description().contains(QStringLiteral("\"bu\""))) << e.Description().toStdString();
    }
}

TEST_P(ServerReaderTest, PortOutOfRangeFailsBeforeConnecting)
{
    QM_REQUIRE_MARIADB(server);
    ProviderLink link = server.Link(QStringLiteral("numbers"));
    link.port = QStringLiteral("70000");
    QString why;
    EXPECT_FALSE(OpenReader(server, GetParam(), why, link));
    EXPECT_TRUE(why.contains(QStringLiteral("70000"))) << why.toStdString();
}

// The client library is loaded when the first native connection needs it;
// when it cannot be, the connection fails naming it and nothing is read.
TEST(ServerReaderDrivers, WithoutTheClientLibraryTheNativeConnectionFailsNamingIt)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    platform::LazyLibrary::SetUnavailable(KV_SONAME_MARIADB, true);
    auto reader = OpenReader(server, ServerAccess::Native, why);
    platform::LazyLibrary::SetUnavailable(KV_SONAME_MARIADB, false);
    EXPECT_FALSE(reader);
    EXPECT_TRUE(why.contains(QLatin1String(KV_SONAME_MARIADB))) << why.toStdString();
    reader = OpenReader(server, ServerAccess::Native, why);
    ASSERT_TRUE(reader) << why.toStdString();
    EXPECT_EQ(reader->Read(server.Link(QStringLiteral("numbers")))->RecordCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Drivers, ServerReaderTest, ::testing::Values(ServerAccess::Native, ServerAccess::Odbc),
                         [](const auto &info) { return AccessName(info.param).toStdString(); });

// MySQL's TIME is a duration. Both roads give every value: a time of day
// with its milliseconds, or a failure naming a value that is none (QtSql's
// ODBC driver alone would drop the sign of a negative one and give Null for
// 24 hours or more, as for a Null).
TEST_P(ServerReaderTest, TimeValuesAreTimesOfDayOrFailNamingTheValue)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto reader = OpenReader(server, GetParam(), why);
    ASSERT_TRUE(reader) << why.toStdString();
    const struct {
        int id;
        QTime time;
        const char *failure;
    } cases[] = {
        {1, QTime(23, 59, 59, 999), nullptr},
        {2, QTime(0, 0, 0, 500), nullptr},
        {3, {}, "\"838:59:59"},
        {4, {}, "\"-00:00:01"},
        {5, {}, "\"24:00:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const ProviderLink link = server.Link(QStringLiteral("SELECT t FROM x_durations WHERE id = %1").arg(c.id), true);
        try {
            auto rs = reader->Read(link);
            EXPECT_FALSE(c.failure) << "read " << rs->Fields()[0].Value().toString().toStdString();
            ASSERT_EQ(rs->RecordCount(), 1);
            EXPECT_EQ(rs->Fields()[0].Value(), QVariant(c.time));
        } catch (const ComError &e) {
            ASSERT_TRUE(c.failure) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QString::fromUtf8(c.failure))) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QStringLiteral("\"t\""))) << e.Description().toStdString();
        }
    }
}

// A DATETIME whose wall-clock time the local clock skips (the hour the
// clocks go forward) keeps its date and time on both roads, while the zone is
// in force and the record set gives its values; Null stays Null.
TEST(ServerReaderDrivers, AWallClockTimeTheLocalClockSkipsKeepsItsDateAndTime)
{
    QM_REQUIRE_MARIADB(server);
    const QuillmarkTest::ScratchTable table(
        server, QStringLiteral("gap"),
        {"CREATE TABLE `%1` (id INT NOT NULL PRIMARY KEY, d DATETIME)",
         "INSERT INTO `%1` VALUES (1, '2026-03-29 02:30:00'), (2, '2026-03-29 03:30:15'), (3, NULL)"});
    ASSERT_TRUE(table.Failure().isEmpty()) << table.Failure().toStdString();
    const testlocale::ScopedTimeZone berlin("Europe/Berlin");
    ASSERT_FALSE(QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid()) << "the zone has no gap here";
    for (ServerAccess access : {ServerAccess::Native, ServerAccess::Odbc}) {
        SCOPED_TRACE(AccessName(access).toStdString());
        QString why;
        auto reader = OpenReader(server, access, why);
        ASSERT_TRUE(reader) << why.toStdString();
        auto rs = reader->Read(server.Link(QStringLiteral("SELECT d FROM `%1` ORDER BY id").arg(table.Name()), true));
        ASSERT_EQ(rs->RecordCount(), 3);
        const std::pair<QDate, QTime> expected[] = {{QDate(2026, 3, 29), QTime(2, 30)},
                                                    {QDate(2026, 3, 29), QTime(3, 30, 15)}};
        rs->MoveFirst();
        for (const auto &[date, time] : expected) {
            const QDateTime v = rs->Fields()[0].Value().toDateTime();
            EXPECT_TRUE(v.isValid());
            EXPECT_EQ(v.date(), date);
            EXPECT_EQ(v.time(), time);
            rs->MoveNext();
        }
        EXPECT_FALSE(rs->Fields()[0].Value().isValid());
    }
}

// Both drivers give the same record set: names, types, sizes, attributes,
// precision and every value.
TEST(ServerReaderDrivers, NativeAndOdbcGiveTheSameRecordSets)
{
    QM_REQUIRE_MARIADB(server);
    QString why;
    auto native = OpenReader(server, ServerAccess::Native, why);
    ASSERT_TRUE(native) << why.toStdString();
    auto odbc = OpenReader(server, ServerAccess::Odbc, why);
    ASSERT_TRUE(odbc) << why.toStdString();
    for (const char *table :
         {"numbers", "dates", "zero_dates", "texts", "pictures", "texts_view", "quote`name", "x_kinds"}) {
        SCOPED_TRACE(table);
        auto a = native->Read(server.Link(QString::fromUtf8(table)));
        auto b = odbc->Read(server.Link(QString::fromUtf8(table)));
        ASSERT_EQ(a->Fields().Count(), b->Fields().Count());
        for (int f = 0; f < a->Fields().Count(); ++f) {
            const Field &x = a->Fields()[f];
            const Field &y = b->Fields()[f];
            EXPECT_EQ(x.Name(), y.Name());
            EXPECT_EQ(x.Type(), y.Type()) << x.Name().toStdString();
            EXPECT_EQ(x.DefinedSize(), y.DefinedSize()) << x.Name().toStdString();
            EXPECT_EQ(x.Attributes(), y.Attributes()) << x.Name().toStdString();
            EXPECT_EQ(x.Precision(), y.Precision()) << x.Name().toStdString();
            EXPECT_EQ(x.NumericScale(), y.NumericScale()) << x.Name().toStdString();
        }
        ASSERT_EQ(a->RecordCount(), b->RecordCount());
        for (a->MoveFirst(), b->MoveFirst(); !a->IsEOF(); a->MoveNext(), b->MoveNext())
            for (int f = 0; f < a->Fields().Count(); ++f)
                EXPECT_EQ(a->Fields()[f].Value(), b->Fields()[f].Value()) << a->Fields()[f].Name().toStdString();
    }
}

} // namespace KV_UNITY_ID
