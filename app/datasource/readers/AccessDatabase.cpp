#include "app/datasource/readers/AccessDatabase.h"
#include "app/datasource/ProviderReader.h"
#include "platform/DateSerial.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/LazyLibrary.h"
#include "platform/MemoryBudget.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

#include <glib.h>
#include <mdbsql.h>
#include <mdbtools.h>

namespace Quillmark5 {

namespace readers {

#define KV_MDB_FUNCTIONS(F)                                                                                            \
    F(mdb_open)                                                                                                        \
    F(mdb_open_buffer) F(mdb_close) F(mdb_set_bind_size) F(mdb_set_date_fmt) F(mdb_read_catalog) F(mdb_is_user_table)  \
        F(mdb_read_table) F(mdb_free_tabledef) F(mdb_read_columns) F(mdb_rewind_table) F(mdb_bind_column)              \
            F(mdb_fetch_row) F(mdb_ole_read_full)
#define KV_MDBSQL_FUNCTIONS(F)                                                                                         \
    F(mdb_sql_init) F(mdb_sql_reset) F(mdb_sql_exit) F(mdb_sql_open) F(mdb_sql_run_query) F(mdb_sql_fetch_row)

struct MdbFunctions {
    KV_MDB_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(MdbFunctions, KV_MDB_FUNCTIONS)
};

namespace {

// libmdbsql serves queries only.
struct MdbSqlFunctions {
    KV_MDBSQL_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(MdbSqlFunctions, KV_MDBSQL_FUNCTIONS)
};

MdbHandle *AccessHandle(void *p)
{
    return static_cast<MdbHandle *>(p);
}

bool IsAccessUserTable(const MdbFunctions &m, MdbCatalogEntry *entry)
{
    if (!entry || entry->object_type != MDB_TABLE)
        return false;
    const QString name = QString::fromUtf8(entry->object_name);
    return m.mdb_is_user_table(entry) && !name.startsWith(QLatin1StringView("MSys"), Qt::CaseInsensitive);
}

// libmdbsql's parser keeps state of its own between calls.
QMutex &AccessSqlMutex()
{
    static QMutex mutex;
    return mutex;
}

platform::DataTypeEnum AccessFieldType(int mdbType)
{
    switch (mdbType) {
    case MDB_BOOL: return platform::adBoolean;
    case MDB_BYTE: return platform::adUnsignedTinyInt;
    case MDB_INT: return platform::adSmallInt;
    case MDB_LONGINT: return platform::adInteger;
    case MDB_MONEY: return platform::adCurrency;
    case MDB_FLOAT: return platform::adSingle;
    case MDB_DOUBLE: return platform::adDouble;
    case MDB_DATETIME: return platform::adDate;
    case MDB_BINARY: return platform::adVarBinary;
    case MDB_TEXT: return platform::adVarWChar;
    case MDB_OLE: return platform::adLongVarBinary;
    case MDB_MEMO: return platform::adLongVarWChar;
    case MDB_REPID: return platform::adGUID;
    case MDB_NUMERIC: return platform::adNumeric;
    default: return platform::adVarWChar;
    }
}

QVariant AccessValue(int mdbType, const char *buffer, int length)
{
    const QByteArray raw(buffer, length);
    switch (mdbType) {
    case MDB_BOOL: {
        const QByteArray t = raw.trimmed().toLower();
        return t == "1" || t == "-1" || t == "true" || t == "yes";
    }
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: {
        bool ok = false;
        const int v = raw.trimmed().toInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: {
        bool ok = false;
        const double v = raw.trimmed().toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case MDB_DATETIME: {
        const QDateTime dt = platform::WallClockFromText(QString::fromLatin1(raw.trimmed()));
        if (!dt.isValid())
            return QVariant();
        return dt;
    }
    case MDB_BINARY:
        return raw;
    default:
        return QString::fromUtf8(raw);
    }
}

} // namespace

QString AccessHeaderProblem(const QByteArray &head, int64_t size, bool *jet3)
{
    if (head.size() < 0x20)
        return QStringLiteral("The file is too short for an Access database.");
    const QByteArray magic = head.mid(4, 15);
    if (magic != "Standard Jet DB" && magic != "Standard ACE DB")
        return QStringLiteral("The file is no Access database.");
    const uint8_t version = static_cast<uint8_t>(head[0x14]);
    const int64_t pageSize = version == 0 ? 2048 : 4096;
    if (jet3)
        *jet3 = version == 0;
    if (size < 2 * pageSize || size % pageSize != 0)
        return QStringLiteral("The Access database is truncated (%1 bytes is no whole number of %2-byte pages).")
            .arg(size)
            .arg(pageSize);
    return QString();
}

AccessDatabase::AccessDatabase() = default;

AccessDatabase::~AccessDatabase()
{
    if (mdb_)
        lib_->mdb_close(AccessHandle(mdb_));
}

bool AccessDatabase::OpenFile(const QString &path, QString &description)
{
    QFile file;
    if (!platform::OpenRegularFile(file, path)) {
        description = FileCannotBeOpenedText(path);
        return false;
    }
    if (file.size() > kAccessMaxFileBytes) {
        description = GetText(300524).arg(path, platform::MemoryFigureText(kAccessMaxFileBytes, InterfaceLocale()));
        return false;
    }
    description = AccessHeaderProblem(file.read(0x80), file.size(), &jet3_);
    if (!description.isEmpty())
        return false;
    file.close();
    lib_ = platform::LoadFunctions<MdbFunctions>(KV_SONAME_MDB, &description);
    if (!lib_)
        return false;
    mdb_ = lib_->mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    path_ = path;
    return FinishOpen(description);
}

bool AccessDatabase::FinishOpen(QString &description)
{
    if (!mdb_) {
        description = QStringLiteral("The Access database cannot be read (damaged, or encrypted).");
        return false;
    }
    lib_->mdb_set_bind_size(AccessHandle(mdb_), kAccessBindSize);
    lib_->mdb_set_date_fmt(AccessHandle(mdb_), "%Y-%m-%d %H:%M:%S");
    if (!lib_->mdb_read_catalog(AccessHandle(mdb_), MDB_ANY)) {
        description = QStringLiteral("The catalog of the Access database cannot be read.");
        return false;
    }
    return true;
}

bool AccessDatabase::OpenBytes(const QByteArray &bytes, QString &description)
{
    description = AccessHeaderProblem(bytes.left(0x80), bytes.size(), &jet3_);
    if (!description.isEmpty())
        return false;
    lib_ = platform::LoadFunctions<MdbFunctions>(KV_SONAME_MDB, &description);
    if (!lib_)
        return false;
    bytes_ = bytes;
    bytes_.detach();
    mdb_ = lib_->mdb_open_buffer(bytes_.data(), static_cast<size_t>(bytes_.size()), MDB_NOFLAGS);
    return FinishOpen(description);
}

QStringList AccessDatabase::UserTables() const
{
    QStringList names;
    MdbHandle *mdb = AccessHandle(mdb_);
    if (!mdb || !mdb->catalog)
        return names;
    for (unsigned i = 0; i < mdb->catalog->len; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (IsAccessUserTable(*lib_, entry))
            names.append(QString::fromUtf8(entry->object_name));
    }
    return names;
}

std::shared_ptr<platform::RecordSet> AccessDatabase::ReadTable(const QString &name, bool fieldsOnly)
{
    MdbHandle *mdb = AccessHandle(mdb_);
    MdbCatalogEntry *found = nullptr;
    for (unsigned i = 0; mdb && mdb->catalog && i < mdb->catalog->len && !found; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (IsAccessUserTable(*lib_, entry) &&
            QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) == 0)
            found = entry;
    }
    if (!found)
        RaiseReaderError(QStringLiteral("The database has no table %1.").arg(name));
    MdbTableDef *table = lib_->mdb_read_table(found);
    if (!table)
        RaiseReaderError(QStringLiteral("The table %1 is damaged.").arg(name));
    struct TableGuard {
        const MdbFunctions *m;
        MdbTableDef *t;
        ~TableGuard() { m->mdb_free_tabledef(t); }
    } guard{lib_, table};
    if (!lib_->mdb_read_columns(table) || table->num_cols == 0)
        RaiseReaderError(QStringLiteral("The columns of table %1 cannot be read.").arg(name));
    lib_->mdb_rewind_table(table);

    const unsigned columns = table->num_cols;
    std::vector<MdbColumn *> cols(columns);
    std::vector<QByteArray> buffers(columns);
    std::vector<int> lengths(columns, 0);
    auto rs = platform::RecordSet::Create();
    auto &fields = rs->Fields();
    for (unsigned i = 0; i < columns; ++i) {
        cols[i] = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        const platform::DataTypeEnum type = AccessFieldType(cols[i]->col_type);
        int32_t size = 0;
        if (cols[i]->col_type == MDB_TEXT)
            size = std::max(1, jet3_ ? cols[i]->col_size : cols[i]->col_size / 2);
        else if (type == platform::adLongVarWChar || type == platform::adLongVarBinary)
            size = 536870910;
        else if (type == platform::adVarBinary)
            size = std::max(1, cols[i]->col_size);
        else if (type == platform::adGUID)
            size = 16;
        QString fieldName = QString::fromUtf8(cols[i]->name);
        if (fieldName.isEmpty() || fields.IndexOf(fieldName) >= 0)
            fieldName = QStringLiteral("F%1").arg(i + 1);
        fields.Append(fieldName, type, size);
        if (type == platform::adNumeric) {
            fields.Item(static_cast<int32_t>(i)).SetPrecision(static_cast<uint8_t>(cols[i]->col_prec));
            fields.Item(static_cast<int32_t>(i)).SetNumericScale(static_cast<uint8_t>(cols[i]->col_scale));
        }
        buffers[i] = QByteArray(static_cast<qsizetype>(kAccessBindSize) + 1, '\0');
        lib_->mdb_bind_column(table, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
    }
    rs->Open();
    QVariantList values;
    while (lib_->mdb_fetch_row(table)) {
        values.clear();
        for (unsigned i = 0; i < columns; ++i) {
            const int length = std::clamp(lengths[i], 0, static_cast<int>(kAccessBindSize));
            if (cols[i]->col_type == MDB_OLE) {
                QVariant v;
                if (length > 0) {
                    size_t size = 0;
                    void *data = lib_->mdb_ole_read_full(mdb, cols[i], &size);
                    if (data) {
                        v = QByteArray(static_cast<const char *>(data), static_cast<qsizetype>(size));
                        g_free(data);
                    }
                }
                values.append(v);
            } else if (cols[i]->col_type == MDB_MEMO && AccessTextMayBeCut(size_t(length))) {
                RefuseCutAccessText(fields.Item(static_cast<int32_t>(i)).Name(), QStringLiteral("table ") + name);
            } else if (length == 0 && cols[i]->col_type != MDB_BOOL) {
                values.append(QVariant());
            } else {
                values.append(AccessValue(cols[i]->col_type, buffers[i].constData(), length));
            }
        }
        rs->AddNew(values);
        if (fieldsOnly)
            break;
    }
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

std::shared_ptr<platform::RecordSet> AccessDatabase::RunQuery(const QString &query, bool fieldsOnly)
{
    if (path_.isEmpty())
        RaiseReaderError(QStringLiteral("Queries can only be run on a database file."));
    const auto &q = ReaderLibrary<MdbSqlFunctions>(KV_SONAME_MDBSQL);
    QMutexLocker lock(&AccessSqlMutex());
    MdbSQL *sql = q.mdb_sql_init();
    struct SqlGuard {
        const MdbSqlFunctions &q;
        MdbSQL *s;
        ~SqlGuard()
        {
            q.mdb_sql_reset(s);
            q.mdb_sql_exit(s);
        }
    } guard{q, sql};
    QByteArray path = QFile::encodeName(path_);
    if (!q.mdb_sql_open(sql, path.data()))
        RaiseReaderError(QStringLiteral("The Access database cannot be read."));
    lib_->mdb_set_date_fmt(sql->mdb, "%Y-%m-%d %H:%M:%S");
    // The buffers of the query's values are this long (libmdbsql's own is
    // a quarter of it).
    lib_->mdb_set_bind_size(sql->mdb, kAccessBindSize);
    const QByteArray text = query.toUtf8();
    q.mdb_sql_run_query(sql, text.constData());
    if (mdb_sql_has_error(sql) || !sql->cur_table)
        RaiseReaderError(QStringLiteral("The query cannot be run on this system: %1")
                             .arg(mdb_sql_has_error(sql) ? QString::fromUtf8(mdb_sql_last_error(sql))
                                                         : QStringLiteral("it is no SELECT")));
    auto rs = platform::RecordSet::Create();
    std::vector<QStringList> rows;
    const unsigned columns = sql->num_columns;
    while (q.mdb_sql_fetch_row(sql, sql->cur_table)) {
        QStringList row;
        for (unsigned i = 0; i < columns; ++i) {
            const auto *value = static_cast<const char *>(g_ptr_array_index(sql->bound_values, i));
            const size_t bytes = qstrnlen(value, kAccessBindSize);
            if (AccessTextMayBeCut(bytes))
                RefuseCutAccessText(
                    QString::fromUtf8(static_cast<MdbSQLColumn *>(g_ptr_array_index(sql->columns, i))->name),
                    QStringLiteral("the query"));
            row.append(QString::fromUtf8(value, static_cast<qsizetype>(bytes)));
        }
        rows.push_back(row);
        if (fieldsOnly)
            break;
    }
    for (unsigned i = 0; i < columns; ++i) {
        auto *column = static_cast<MdbSQLColumn *>(g_ptr_array_index(sql->columns, i));
        QString name = QString::fromUtf8(column->name);
        if (name.isEmpty() || rs->Fields().IndexOf(name) >= 0)
            name = QStringLiteral("F%1").arg(i + 1);
        bool longText = false;
        for (const auto &row : rows)
            longText = longText || row[static_cast<qsizetype>(i)].size() > 255;
        rs->Fields().Append(name, longText ? platform::adLongVarWChar : platform::adVarWChar, longText ? 536870910 : 255);
    }
    rs->Open();
    for (const auto &row : rows) {
        QVariantList values;
        for (const auto &v : row)
            values.append(v);
        rs->AddNew(values);
    }
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

void RefuseCutAccessText(const QString &field, const QString &source)
{
    RaiseReaderError(QStringLiteral("The field \"%1\" of %2 holds a text of %3 KB or more (in UTF-8), longer than the "
                                    "Access library reads whole: %2 is not read, so that no text is cut.")
                         .arg(field, source)
                         .arg((kAccessBindSize - 4) / 1024));
}

} // namespace readers

} // namespace Quillmark5
