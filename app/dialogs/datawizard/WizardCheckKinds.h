// The kinds of source the wizard's checks and loads tell apart (the numbers
// of the wizard's kinds table: DataWizardChoices::Kind).
#pragma once

#include <cstdint>

namespace Quillmark5 {

enum WizardSourceKind : int32_t {
    kWizardKindExcel = 1,
    kWizardKindAccess = 2,
    kWizardKindText = 3,
    kWizardKindDbase = 4,
    kWizardKindLotus = 5,
    kWizardKindMySql = 6,
    kWizardKindOracle = 7,
    kWizardKindSqlServer = 8,
    kWizardKindAddressBook = 9,
    kWizardKindOutlook = 10,
    kWizardKindMailvane = 11,
    kWizardKindClipboard = 12,
};

} // namespace Quillmark5
