// Reads a database the export wrote with the sqlite3 command-line tool (read
// only): one text per result row, its values joined by "|".
#pragma once

#include "PdfTools.h"

#include <QStringList>

namespace QuillmarkTest {

inline QStringList SqliteRows(const QString &file, const QString &sql)
{
    const ToolRun run = RunTool(QStringLiteral("sqlite3"),
                                {QStringLiteral("-batch"), QStringLiteral("-bail"), QStringLiteral("-readonly"),
                                 QStringLiteral("-separator"), QStringLiteral("|"), file, sql});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    QStringList rows = run.out.split(QLatin1Char('\n'));
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// The table's columns as "name|declared type|notnull", in their order.
inline QStringList SqliteColumns(const QString &file, const QString &table)
{
    QString quoted = table;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return SqliteRows(
        file, QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info('%1') ORDER BY cid").arg(quoted));
}

// The names of the database's tables.
inline QStringList SqliteTables(const QString &file)
{
    return SqliteRows(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

} // namespace QuillmarkTest
