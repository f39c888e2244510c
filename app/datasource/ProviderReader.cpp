#include "app/datasource/ProviderReader.h"

namespace Quillmark5 {

std::unique_ptr<IProviderReader> MakeProviderReader(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 4: case 19:
        return MakeSpreadsheetReader(code);
    case 5: case 20:
        return MakeAccessReader(code);
    case 7: case 8: case 9:
        return MakeDbaseReader(code);
    case 10: case 11: case 12:
        return MakeLotusReader(code);
    case 13: case 14: case 15: case 16: case 23:
        return MakeServerReader(code);
    default:
        return nullptr;
    }
}

} // namespace Quillmark5
