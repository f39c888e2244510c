// The exported-records database of a varying, data-bound export: a table
// beside the images that holds each exported record with the image's name.
// The engines reach it only through this interface.
//
// The one in use writes an SQLite file (beside the images, the export's
// name with ".sqlite"): one table named after the element or group, one
// column per field of the source in the source's order (the print mark left
// out; names cleaned by CleanColumnName), then the image-name column. The
// declared types follow the fields' types (ExportColumnType). Every name is
// quoted by the driver and every value bound, so names and values from the
// job or the source are never read as SQL. The rows of one run go into one
// transaction that CloseExportDatabase commits, also after a cancel or an
// error: the rows written stay. A creation that fails removes the file it
// began.
#pragma once

#include "platform/RecordSet.h"

#include <QString>
#include <memory>

namespace Quillmark5 {

class IExportDatabase {
public:
    virtual ~IExportDatabase() = default;
    // Creates the file and its table from the source's fields; false with
    // errorText on failure.
    virtual bool CreateExportDatabase(const std::shared_ptr<platform::RecordSet> &source, const QString &databaseFile,
                                      const QString &tableName, const QString &imageColumn, QString &errorText) = 0;
    // Opens the table for appending; reports nothing.
    virtual void OpenExportTable(const QString &databaseFile, const QString &imageColumn, const QString &tableName) = 0;
    // Appends the source's current record with imageName in the image
    // column; false with errorText on failure.
    virtual bool AppendExportRow(const std::shared_ptr<platform::RecordSet> &source, const QString &imageName,
                                 QString &errorText) = 0;
    // Closes and forgets the open table; never fails.
    virtual void CloseExportDatabase() = 0;
};

// A field's name as a column name: every "." becomes "_", then every "#"
// becomes "No" (Part.No# gives Part_NoNo).
QString CleanColumnName(const QString &name);
// The declared SQL type of a field's column: texts and GUIDs TEXT, integers
// INTEGER, currency and decimals NUMERIC (their decimals stay), floating
// point REAL, dates and times TEXT (ISO 8601), Booleans INTEGER (0 or 1,
// NOT NULL), bytes BLOB; "" (no declared type) for anything else.
QString ExportColumnType(platform::DataTypeEnum type);

// A new SQLite database of exported records, with no state of its own open.
std::shared_ptr<IExportDatabase> CreateSqliteExportDatabase();

// The database in use: the SQLite one until another is installed.
IExportDatabase &CurrentExportDatabase();
// Installs database (nullptr: the SQLite one again). Returns the one it
// replaces.
std::shared_ptr<IExportDatabase> SetExportDatabase(std::shared_ptr<IExportDatabase> database);

} // namespace Quillmark5
