#include "app/datasource/readers/SpreadsheetReader.h"

namespace Quillmark5 {

namespace readers {

bool SpreadsheetReader::Open(const ProviderLink &link, QString &description)
{
    return OpenWorkbook(link.file, description);
}

} // namespace readers

std::unique_ptr<IProviderReader> MakeSpreadsheetReader(int32_t)
{
    return std::make_unique<readers::SpreadsheetReader>();
}

} // namespace Quillmark5
