#include "engine/barcode/AIInfo.h"

namespace kvLabelPrinter5 {

// The GS1 tables are not compiled in yet: no row is known.
std::optional<AIRowInfo> LookupAIRow(int)
{
    return std::nullopt;
}

}  // namespace kvLabelPrinter5
