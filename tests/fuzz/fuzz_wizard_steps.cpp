// Fuzzes the data wizard's step-table reader: any bytes either give a table
// within its bounds (rows with a db_type and 1 to 14 steps, no value longer
// than 255 characters) or are refused with a reason and leave no table.
#include "app/dialogs/datawizard/WizardStepTable.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using Quillmark5::WizardStepTable;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    WizardStepTable table;
    QString error;
    if (!table.Read(bytes, error)) {
        if (!table.IsEmpty() || error.isEmpty())
            std::abort();
        return 0;
    }
    if (table.IsEmpty() || table.RowCount() > WizardStepTable::kMaxRows)
        std::abort();
    for (int32_t i = 0; i < table.RowCount(); ++i) {
        const auto &row = table.Row(i);
        if (row.dbType.isEmpty() || row.dbType.size() > WizardStepTable::kMaxValueLength)
            std::abort();
        if (row.steps.isEmpty() || row.steps.size() > WizardStepTable::kMaxSteps)
            std::abort();
        for (const QString &step : row.steps)
            if (step.isEmpty() || step.size() > WizardStepTable::kMaxValueLength)
                std::abort();
        // The lookup the wizard's Next makes never fails on a read table.
        (void)table.FindRow(row.steps.value(1), row.dbType);
    }
    return 0;
}
