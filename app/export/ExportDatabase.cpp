#include "app/export/ExportDatabase.h"

#include "platform/RecordFilter.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <atomic>
#include <limits>
#include <optional>
#include <vector>

namespace Quillmark5 {

using platform::DataTypeEnum;

namespace {

// A name as an SQL identifier: always between double quotes, each quote
// inside doubled. (The driver's own escaping passes names with brackets or
// a quote at either end through as they are and splits table names at
// dots, so a group named [x] or "x or a.b would not be one name.)
QString QuotedSqlName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString ExportSqlErrorText(const QSqlError &error, const QString &fallback)
{
    QString text = error.text().trimmed();
    return text.isEmpty() ? fallback : text;
}

// A connection of its own for each database, so that an export never meets
// the connections of the data sources.
QString NewExportConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kvExportDatabase-%1").arg(++counter);
}

void DropExportConnection(QString &name)
{
    if (name.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
    name.clear();
}

// What SQLite leaves beside a database while it writes.
void RemoveExportDatabaseFiles(const QString &file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

bool IsBooleanField(DataTypeEnum type)
{
    return type == platform::adBoolean;
}

// A source value as the column stores it: dates as ISO 8601 texts, Booleans
// as 0 or 1 (Null as 0: the column takes no Null), the rest as it is.
QVariant ExportCellValue(const QVariant &value, DataTypeEnum type)
{
    if (IsBooleanField(type))
        return value.isValid() && !value.isNull() && value.toBool() ? 1 : 0;
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.toString(t.msec() ? Qt::ISODateWithMs : Qt::ISODate);
    }
    case QMetaType::QDateTime: {
        // The date and time as written, without a zone (a time the local
        // clock skips is held in UTC).
        const QDateTime t = value.toDateTime();
        return t.toString(t.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                          : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    case QMetaType::ULongLong: {
        // Above the signed range SQLite keeps the digits as a number of
        // its own (NUMERIC) rather than a wrapped integer.
        const qulonglong n = value.toULongLong();
        if (n > qulonglong(std::numeric_limits<qlonglong>::max()))
            return QString::number(n);
        return qlonglong(n);
    }
    default: return value;
    }
}

class SqliteExportDatabase final : public IExportDatabase {
public:
    ~SqliteExportDatabase() override { CloseExportDatabase(); }

    bool CreateExportDatabase(const std::shared_ptr<platform::RecordSet> &source, const QString &databaseFile,
                              const QString &tableName, const QString &imageColumn, QString &errorText) override
    {
        errorText.clear();
        if (!source) {
            errorText = QStringLiteral("The export has no source records.");
            return false;
        }
        if (databaseFile.isEmpty()) {
            errorText = QStringLiteral("The database of exported records has no file name.");
            return false;
        }
        // The name was made free; a file that has appeared since is not ours
        // to add to or to remove.
        const QFileInfo existing(databaseFile);
        if (existing.exists() || existing.isSymLink()) {
            errorText = QStringLiteral("The file %1 exists already.").arg(databaseFile);
            return false;
        }

        QString connection = NewExportConnectionName();
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(databaseFile);
            if (!db.open()) {
                errorText = ExportSqlErrorText(db.lastError(), QStringLiteral("The database cannot be created."));
            } else {
                const QString statement = CreateTableStatement(*source, tableName, imageColumn);
                if (statement.isEmpty()) {
                    errorText = QStringLiteral("The table of exported records would have no columns.");
                } else {
                    QSqlQuery query(db);
                    ok = query.exec(statement);
                    if (!ok)
                        errorText =
                            ExportSqlErrorText(query.lastError(), QStringLiteral("The table cannot be created."));
                }
            }
        }
        DropExportConnection(connection);
        if (!ok)
            RemoveExportDatabaseFiles(databaseFile);
        return ok;
    }

    void OpenExportTable(const QString &databaseFile, const QString &imageColumn, const QString &tableName) override
    {
        CloseExportDatabase();
        databaseFile_ = databaseFile;
        tableName_ = tableName;
        imageColumn_ = imageColumn;
        // Only a file that CreateExportDatabase made is opened: SQLite would
        // make an empty one for any other name.
        if (!QFileInfo(databaseFile).isFile())
            return;
        connection_ = NewExportConnectionName();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(databaseFile);
        if (!db.open())
            return;
        // The table's columns in their order; the name is bound, not pasted.
        QSqlQuery info(db);
        info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
        info.addBindValue(tableName);
        if (!info.exec())
            return;
        QStringList names, places;
        while (info.next()) {
            const QString column = info.value(0).toString();
            columns_.push_back(column);
            names << QuotedSqlName(column);
            places << QStringLiteral("?");
        }
        info.finish();
        if (columns_.empty())
            return;
        db.transaction();
        insert_.emplace(db);
        if (!insert_->prepare(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(QuotedSqlName(tableName), names.join(QLatin1Char(',')), places.join(QLatin1Char(',')))))
            insert_.reset();
    }

    bool AppendExportRow(const std::shared_ptr<platform::RecordSet> &source, const QString &imageName,
                         QString &errorText) override
    {
        errorText.clear();
        if (!insert_) {
            errorText = QStringLiteral("The table of exported records is not open.");
            return false;
        }
        if (!source) {
            errorText = QStringLiteral("The export has no source records.");
            return false;
        }
        MapColumnsTo(*source);
        for (size_t i = 0; i < columns_.size(); ++i) {
            QVariant value;
            if (columns_[i] == imageColumn_) {
                value = imageName;
            } else if (sourceFieldOf_[i] >= 0) {
                try {
                    const platform::Field &field = source->Fields().Item(sourceFieldOf_[i]);
                    value = ExportCellValue(field.Value(), field.Type());
                } catch (const std::exception &) {
                    // No current record: the row keeps what the column
                    // allows for nothing.
                    errorText = QStringLiteral("The source has no current record.");
                    value = IsBooleanField(sourceTypeOf_[i]) ? QVariant(0) : QVariant();
                }
            }
            insert_->bindValue(int(i), value);
        }
        if (!insert_->exec())
            errorText = ExportSqlErrorText(insert_->lastError(), QStringLiteral("The row was not written."));
        return errorText.isEmpty();
    }

    void CloseExportDatabase() override
    {
        databaseFile_.clear();
        tableName_.clear();
        imageColumn_.clear();
        insert_.reset();
        columns_.clear();
        sourceFieldOf_.clear();
        sourceTypeOf_.clear();
        mappedSource_ = nullptr;
        if (connection_.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            // The rows written so far stay, also after a cancel or an error.
            if (db.isOpen() && !db.commit())
                db.rollback();
        }
        DropExportConnection(connection_);
    }

private:
    static QString CreateTableStatement(const platform::RecordSet &source, const QString &tableName,
                                        const QString &imageColumn)
    {
        const QString printMark = platform::PrintMarkFieldName();
        QStringList columns;
        const platform::FieldCollection &fields = source.Fields();
        for (int32_t i = 0; i < fields.Count(); ++i) {
            const platform::Field &field = fields.Item(i);
            if (field.Name() == printMark)
                continue;
            QString column = QuotedSqlName(CleanColumnName(field.Name()));
            const QString type = ExportColumnType(field.Type());
            if (!type.isEmpty())
                column += QLatin1Char(' ') + type;
            if (IsBooleanField(field.Type()))
                column += QStringLiteral(" NOT NULL DEFAULT 0");
            columns << column;
        }
        if (!imageColumn.isEmpty())
            columns << QuotedSqlName(imageColumn) + QStringLiteral(" TEXT");
        if (columns.isEmpty())
            return {};
        return QStringLiteral("CREATE TABLE %1 (%2)").arg(QuotedSqlName(tableName), columns.join(QStringLiteral(", ")));
    }

    // For each column of the table, the source field whose cleaned name is
    // the column's name (-1: none); worked out once per source.
    void MapColumnsTo(const platform::RecordSet &source)
    {
        if (mappedSource_ == &source && mappedFieldCount_ == source.Fields().Count())
            return;
        mappedSource_ = &source;
        mappedFieldCount_ = source.Fields().Count();
        sourceFieldOf_.assign(columns_.size(), -1);
        sourceTypeOf_.assign(columns_.size(), platform::adEmpty);
        const QString printMark = platform::PrintMarkFieldName();
        for (int32_t f = 0; f < mappedFieldCount_; ++f) {
            const platform::Field &field = source.Fields().Item(f);
            if (field.Name() == printMark)
                continue;
            const QString cleaned = CleanColumnName(field.Name());
            for (size_t c = 0; c < columns_.size(); ++c)
                if (sourceFieldOf_[c] < 0 && columns_[c] != imageColumn_ && columns_[c] == cleaned) {
                    sourceFieldOf_[c] = f;
                    sourceTypeOf_[c] = field.Type();
                    break;
                }
        }
    }

    QString databaseFile_, tableName_, imageColumn_;
    QString connection_;
    std::optional<QSqlQuery> insert_;
    std::vector<QString> columns_;
    std::vector<int32_t> sourceFieldOf_;
    std::vector<DataTypeEnum> sourceTypeOf_;
    const platform::RecordSet *mappedSource_ = nullptr;
    int32_t mappedFieldCount_ = -1;
};

std::shared_ptr<IExportDatabase> &InstalledExportDatabase()
{
    static std::shared_ptr<IExportDatabase> installed = CreateSqliteExportDatabase();
    return installed;
}

} // namespace

QString CleanColumnName(const QString &name)
{
    QString cleaned = name;
    cleaned.replace(QLatin1Char('.'), QLatin1Char('_'));
    cleaned.replace(QLatin1Char('#'), QStringLiteral("No"));
    return cleaned;
}

QString ExportColumnType(DataTypeEnum type)
{
    switch (type) {
    case platform::adBSTR:
    case platform::adGUID:
    case platform::adChar:
    case platform::adWChar:
    case platform::adVarChar:
    case platform::adLongVarChar:
    case platform::adVarWChar:
    case platform::adLongVarWChar: return QStringLiteral("TEXT");
    case platform::adSmallInt:
    case platform::adInteger:
    case platform::adTinyInt:
    case platform::adUnsignedTinyInt:
    case platform::adUnsignedSmallInt:
    case platform::adUnsignedInt:
    case platform::adBigInt:
    case platform::adUnsignedBigInt:
    case platform::adBoolean: return QStringLiteral("INTEGER");
    case platform::adCurrency:
    case platform::adDecimal:
    case platform::adNumeric:
    case platform::adVarNumeric: return QStringLiteral("NUMERIC");
    case platform::adSingle:
    case platform::adDouble: return QStringLiteral("REAL");
    case platform::adDate:
    case platform::adDBDate:
    case platform::adDBTime:
    case platform::adDBTimeStamp:
    case platform::adFileTime:
    case platform::adDBFileTime: return QStringLiteral("TEXT");
    case platform::adBinary:
    case platform::adVarBinary:
    case platform::adLongVarBinary: return QStringLiteral("BLOB");
    default: return {};
    }
}

std::shared_ptr<IExportDatabase> CreateSqliteExportDatabase()
{
    return std::make_shared<SqliteExportDatabase>();
}

IExportDatabase &CurrentExportDatabase()
{
    return *InstalledExportDatabase();
}

std::shared_ptr<IExportDatabase> SetExportDatabase(std::shared_ptr<IExportDatabase> database)
{
    auto previous = InstalledExportDatabase();
    InstalledExportDatabase() = database ? std::move(database) : CreateSqliteExportDatabase();
    return previous;
}

} // namespace Quillmark5
