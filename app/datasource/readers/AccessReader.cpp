#include "app/datasource/readers/AccessDatabase.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/datasource/readers/SheetSourceReader.h"

namespace Quillmark5 {

namespace readers {

namespace {

class AccessReader : public IProviderReader {
public:
    bool Open(const ProviderLink &link, QString &description) override
    {
        // The database password: libmdb reads Jet databases without it, so
        // it is not asked for here and a wrong one is not noticed.
        return db_.OpenFile(link.file, description);
    }

    std::shared_ptr<platform::RecordSet> Read(const ProviderLink &link) override
    {
        if (link.isQuery) {
            QString table;
            if (TableOfSimpleSelect(link.table, table))
                return db_.ReadTable(table, link.fieldsOnly);
            return db_.RunQuery(link.table, link.fieldsOnly);
        }
        return db_.ReadTable(link.table, link.fieldsOnly);
    }

    std::shared_ptr<platform::RecordSet> Tables(const ProviderLink &) override
    {
        return TableListRecordSet(db_.UserTables(), QStringLiteral("TABLE"));
    }

private:
    AccessDatabase db_;
};

} // namespace

} // namespace readers

std::unique_ptr<IProviderReader> MakeAccessReader(int32_t)
{
    return std::make_unique<readers::AccessReader>();
}

} // namespace Quillmark5
