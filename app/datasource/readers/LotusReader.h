// The provider reader of Lotus sheets, converted by gnumeric's ssconvert.
#pragma once

#include "app/datasource/readers/SheetSourceReader.h"

#include <QString>
#include <cstdint>

namespace Quillmark5::readers {

// Limits of the conversion of a Lotus file.
inline constexpr int64_t kLotusMaxFileBytes = int64_t(64) << 20;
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
