// The provider reader of Lotus sheets, converted by gnumeric's ssconvert.
#pragma once

#include "app/datasource/readers/SheetSourceReader.h"

#include <QString>
#include <cstdint>

namespace Quillmark5::readers {

// Limits of the conversion of a Lotus file: the file may be as large as the
// memory budget (platform::MemoryBudget) and is converted within the time.
int64_t LotusMaxFileBytes();
inline constexpr int kLotusConvertTimeoutMs = 60000;

class LotusReader : public SheetSourceReader {
public:
    LotusReader() { anyNameForOnlySheet_ = true; }
    // Converts the file with ssconvert into a private temporary folder and
    // opens the result; without ssconvert on the PATH, false with a text
    // naming the package to install.
    bool Open(const ProviderLink &link, QString &description) override;
};

} // namespace Quillmark5::readers
