// A delimited text file written by another program (sqlite3's CSV output:
// CR LF line ends, quoted fields with commas, doubled quotes, a line break,
// blanks at the edges and empty texts) read back by RsText: every value
// arrives as the program stored it.
#include "DataSourceTestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

TEST(ForeignCsv, EveryValueArrivesAsSqliteWroteIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        GTEST_SKIP() << "sqlite3 is not installed";
    const std::vector<QStringList> rows = {
        {QStringLiteral("Anna, the first"), QStringLiteral(" K\u00f6ln "), QStringLiteral("say \"hi\"")},
        {QStringLiteral("\u6f22\u5b57 \U0001F600"), QString(), QStringLiteral("two\nlines")},
        {QStringLiteral("Zo\u00eb"), QStringLiteral("x;y"), QStringLiteral("")},
    };
    // The statements for sqlite3, its own quoting of text literals.
    const auto literal = [](QString text) {
        return QStringLiteral("'") + text.replace(QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("'");
    };
    QStringList script{QStringLiteral("CREATE TABLE t(Name TEXT, City TEXT, Note TEXT);")};
    for (const QStringList &row : rows)
        script << QStringLiteral("INSERT INTO t VALUES(%1, %2, %3);")
                      .arg(literal(row[0]), literal(row[1]), literal(row[2]));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.csv"));
    script << QStringLiteral(".headers on") << QStringLiteral(".mode csv")
           << QStringLiteral(".once '%1'").arg(file) << QStringLiteral("SELECT * FROM t;");

    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral(":memory:")});
    ASSERT_TRUE(sqlite.waitForStarted());
    sqlite.write(script.join(u'\n').toUtf8() + '\n');
    sqlite.closeWriteChannel();
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();

    cDataSource source;
    bool ok = false;
    QString error;
    const auto rs = source.RsText(file, true, QStringLiteral(","), ok, true, QString(), false, error);
    ASSERT_TRUE(rs) << error.toStdString();
    EXPECT_TRUE(ok);
    EXPECT_EQ(FieldNames(*rs), (QStringList{"Name", "City", "Note", platform::PrintMarkFieldName()}));
    ASSERT_EQ(rs->RecordCount(), int32_t(rows.size()));
    rs->MoveFirst();
    for (const QStringList &row : rows) {
        for (int32_t c = 0; c < 3; ++c) {
            const QVariant value = rs->Fields().Item(c).Value();
            EXPECT_FALSE(value.isNull()) << "text values are never Null";
            EXPECT_EQ(value.toString(), row[c]) << "field " << c;
        }
        EXPECT_TRUE(rs->Fields().Item(3).Value().toBool());
        rs->MoveNext();
    }
}

} // namespace KV_UNITY_ID
