// The controls of the data wizard's pages by name: the index each page
// gives its option items, combo boxes, text boxes and check boxes, and the
// one place that turns a control's change into the state's named call. The
// kinds' and the versions' option items come from the catalogue of source
// kinds (SourceKindInfo::wizardItem and wizardFirstVersionItem).
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

class DataWizardState;

// Option items beyond the kinds (3 to 14) and the versions (15 to 30).
enum WizardOptionItem : int32_t {
    kItemFamilyFirst = 0, // 0 files, 1 database servers, 2 contacts
    kItemFamilyLast = 2,
    kItemHeaderYes = 31,
    kItemHeaderNo = 32,
    kItemTable = 33,
    kItemQuery = 34,
    kItemSortAscending = 35,
    kItemSortDescending = 36,
    kItemSeparatorTab = 37, // 37 tab, 38 semicolon, 39 comma, 40 space
    kItemSeparatorOther = 41,
};

enum WizardComboBox : int32_t {
    kComboTable = 0,
    kComboFilterMode = 1,
    kComboSortField = 2,
    kComboFilterField1 = 3,
    kComboFilterOperator1 = 4,
    kComboFilterField2 = 5,
    kComboFilterOperator2 = 6,
    kComboQuantityField = 7,
};

enum WizardTextBox : int32_t {
    kTextPath = 0, // records nothing while typed: Browse fills it
    kTextDatabase = 1,
    kTextFilterValue1 = 2,
    kTextFilterValue2 = 3,
    kTextOtherSeparator = 4,
    kTextPassword = 5,
    kTextPort = 6,
    kTextServer = 7,
    kTextUser = 8,
};

enum WizardCheckBox : int32_t {
    kCheckSorted = 0,
    kCheckTrusted = 1,
};

// The state's call for a control's change; controls without one record
// nothing (the filter mode list goes through FilterModeChosen).
void RecordOptionItem(DataWizardState &state, int32_t item);
void RecordComboChoice(DataWizardState &state, int32_t combo, const QString &itemText, int32_t position);
void RecordText(DataWizardState &state, int32_t box, const QString &text);
void RecordCheck(DataWizardState &state, int32_t box, bool ticked);

} // namespace Quillmark5
