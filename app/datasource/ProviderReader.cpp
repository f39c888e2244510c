#include "app/datasource/ProviderReader.h"

#include "app/datasource/SourceKinds.h"

namespace Quillmark5 {

QString FileCannotBeOpenedText(const QString &path)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("No file is chosen.");
    return QStringLiteral("The file \"%1\" cannot be opened.").arg(path);
}

std::unique_ptr<IProviderReader> MakeProviderReader(int32_t code)
{
    switch (ReaderOfConnectionType(code)) {
    case ProviderFamily::Spreadsheet: return MakeSpreadsheetReader(code);
    case ProviderFamily::Access: return MakeAccessReader(code);
    case ProviderFamily::Dbase: return MakeDbaseReader(code);
    case ProviderFamily::Lotus: return MakeLotusReader(code);
    case ProviderFamily::Server: return MakeServerReader(code);
    case ProviderFamily::None: break;
    }
    return nullptr;
}

} // namespace Quillmark5
