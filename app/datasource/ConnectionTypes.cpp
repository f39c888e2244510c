#include "app/datasource/ConnectionTypes.h"

namespace Quillmark5 {

SourceLoader LoaderOfConnectionType(int32_t code)
{
    return InfoOf(KindOfConnectionType(code)).loader;
}

bool ConnectionTypeReadsFileAsTable(int32_t code)
{
    const SourceKindInfo &info = InfoOf(KindOfConnectionType(code));
    return info.loader == SourceLoader::File && info.Uses(kFieldFileIsTable);
}

} // namespace Quillmark5
