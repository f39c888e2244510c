// Interim: no file readers yet.
#include "app/datasource/ProviderReader.h"

namespace Quillmark5 {

std::unique_ptr<IProviderReader> MakeSpreadsheetReader(int32_t) { return nullptr; }
std::unique_ptr<IProviderReader> MakeAccessReader(int32_t) { return nullptr; }
std::unique_ptr<IProviderReader> MakeDbaseReader(int32_t) { return nullptr; }
std::unique_ptr<IProviderReader> MakeLotusReader(int32_t) { return nullptr; }

} // namespace Quillmark5
