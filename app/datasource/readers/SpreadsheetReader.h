// The provider reader of spreadsheets: .xlsx through our own reader, .xls
// through FreeXL, chosen by the file's first bytes.
#pragma once

#include "app/datasource/readers/SheetSourceReader.h"

#include <QString>

namespace Quillmark5::readers {

class SpreadsheetReader : public SheetSourceReader {
public:
    bool Open(const ProviderLink &link, QString &description) override;
};

} // namespace Quillmark5::readers
