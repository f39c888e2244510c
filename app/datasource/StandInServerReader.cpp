// Interim: no server reader yet.
#include "app/datasource/ProviderReader.h"

namespace Quillmark5 {

std::unique_ptr<IProviderReader> MakeServerReader(int32_t) { return nullptr; }

} // namespace Quillmark5
