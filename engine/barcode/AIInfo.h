// What the error texts need of a row of the GS1 Application Identifier table.
#pragma once

#include <QString>
#include <optional>

namespace kvLabelPrinter5 {

struct AIRowInfo {
    QString name;          // the AI's number, such as "00"
    int maxSize = 0;       // data length without check digit
    int checkSumPosition = 0;  // 0 when the data has no check digit
    bool fixedLength = false;
};

// Row 0..482 of the "AI" table; nothing for another row.
std::optional<AIRowInfo> LookupAIRow(int row);

}  // namespace kvLabelPrinter5
