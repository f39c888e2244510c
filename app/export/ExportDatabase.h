// The exported-records database of a varying, data-bound export: a table
// beside the images that holds each exported record with the image's name.
// The engines reach it only through this interface; until a real database
// is installed, creating one fails with "not created" and so does every row.
#pragma once

#include <QString>
#include <memory>

namespace platform {
class RecordSet;
}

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

// The database in use: one that creates nothing until another is installed.
IExportDatabase &CurrentExportDatabase();
// Installs database (nullptr: the one that creates nothing). Returns the one
// it replaces.
std::shared_ptr<IExportDatabase> SetExportDatabase(std::shared_ptr<IExportDatabase> database);

} // namespace Quillmark5
