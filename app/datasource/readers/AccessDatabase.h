// Access databases (.mdb, .accdb) through mdbtools' libmdb, read-only:
// user tables with their column types, OLE-object fields as bytes, and
// queries through libmdbsql where its SQL subset allows. The file's first
// page is checked before libmdb sees it.
#pragma once

#include "app/datasource/ProviderReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>


namespace Quillmark5::readers {

struct MdbFunctions;

inline constexpr int64_t kAccessMaxFileBytes = int64_t(2) << 30;

class AccessDatabase {
public:
    AccessDatabase();
    ~AccessDatabase();
    AccessDatabase(const AccessDatabase &) = delete;
    AccessDatabase &operator=(const AccessDatabase &) = delete;

    // False with a description for a file that is no Access database, is
    // truncated or that libmdb cannot open (or when libmdb cannot be loaded).
    bool OpenFile(const QString &path, QString &description);
    // The same for bytes in memory (kept alive by the object).
    bool OpenBytes(const QByteArray &bytes, QString &description);

    // The user tables (no "MSys" tables), in catalog order.
    QStringList UserTables() const;
    // A user table's rows (at most one when fieldsOnly). Raises a reader
    // error for an unknown table or a damaged one.
    std::shared_ptr<platform::RecordSet> ReadTable(const QString &name, bool fieldsOnly);
    // A query through libmdbsql; every field is text. Raises a reader error
    // when libmdbsql refuses the query.
    std::shared_ptr<platform::RecordSet> RunQuery(const QString &sql, bool fieldsOnly);

private:
    // Settings and catalog of a handle just opened (or the failure of the open).
    bool FinishOpen(QString &description);
    const MdbFunctions *lib_ = nullptr; // libmdb, opened on first use
    void *mdb_ = nullptr; // MdbHandle
    QByteArray bytes_;
    QString path_;
    bool jet3_ = false;
};

// The most bytes of UTF-8 text libmdb hands over for one value (its bind
// size): a longer memo comes through cut, with no sign of it.
inline constexpr size_t kAccessBindSize = 65536;
// Whether a text value libmdb handed over may have been cut at the bind
// size: it stops one byte short of it, and before a character of up to four
// bytes that does not fit whole.
constexpr bool AccessTextMayBeCut(size_t bytes)
{
    return bytes + 4 >= kAccessBindSize;
}
// The reader error of a table or query whose text value is too long to be
// read whole (it is refused, never cut).
[[noreturn]] void RefuseCutAccessText(const QString &field, const QString &source);

// Why the first page of a file is no Access database we can read; empty
// when it is one.
QString AccessHeaderProblem(const QByteArray &head, int64_t size, bool *jet3 = nullptr);

} // namespace Quillmark5::readers
