#include "app/export/ExportDatabase.h"

namespace Quillmark5 {

namespace {

class UncreatedExportDatabase final : public IExportDatabase {
public:
    bool CreateExportDatabase(const std::shared_ptr<platform::RecordSet> &, const QString &, const QString &,
                              const QString &, QString &errorText) override
    {
        errorText = NotCreated();
        return false;
    }
    void OpenExportTable(const QString &, const QString &, const QString &) override {}
    bool AppendExportRow(const std::shared_ptr<platform::RecordSet> &, const QString &, QString &errorText) override
    {
        errorText = NotCreated();
        return false;
    }
    void CloseExportDatabase() override {}

private:
    static QString NotCreated() { return QStringLiteral("The database of exported records was not created."); }
};

std::shared_ptr<IExportDatabase> &InstalledExportDatabase()
{
    static std::shared_ptr<IExportDatabase> installed = std::make_shared<UncreatedExportDatabase>();
    return installed;
}

} // namespace

IExportDatabase &CurrentExportDatabase()
{
    return *InstalledExportDatabase();
}

std::shared_ptr<IExportDatabase> SetExportDatabase(std::shared_ptr<IExportDatabase> database)
{
    auto previous = InstalledExportDatabase();
    InstalledExportDatabase() = database ? std::move(database) : std::make_shared<UncreatedExportDatabase>();
    return previous;
}

} // namespace Quillmark5
