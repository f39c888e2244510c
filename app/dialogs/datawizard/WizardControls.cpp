#include "app/dialogs/datawizard/WizardControls.h"

#include "app/datasource/SourceKinds.h"
#include "app/dialogs/datawizard/DataWizardState.h"

namespace Quillmark5 {

void RecordOptionItem(DataWizardState &state, int32_t item)
{
    if (item >= kItemFamilyFirst && item <= kItemFamilyLast) {
        state.ChooseFamily(item - kItemFamilyFirst + kFamilyFiles);
    } else if (const SourceKind kind = KindOfWizardItem(item); kind != SourceKind::None) {
        state.ChooseKind(kind);
    } else if (const int16_t code = CodeOfWizardVersionItem(item)) {
        state.ChooseVersion(code);
    } else if (item == kItemHeaderYes || item == kItemHeaderNo) {
        state.ChooseHeader(item == kItemHeaderYes);
    } else if (item == kItemTable || item == kItemQuery) {
        state.ChooseTableOrQuery(item == kItemQuery);
    } else if (item == kItemSortAscending || item == kItemSortDescending) {
        state.ChooseSortDescending(item == kItemSortDescending);
    } else if (item >= kItemSeparatorTab && item <= kItemSeparatorOther) {
        state.ChooseSeparator(int16_t(item - kItemSeparatorTab));
    }
}

void RecordComboChoice(DataWizardState &state, int32_t combo, const QString &itemText, int32_t position)
{
    switch (combo) {
    case kComboTable: state.ChooseTable(itemText, position); break;
    case kComboSortField: state.ChooseSortField(itemText); break;
    case kComboFilterField1: state.ChooseFilterField(1, itemText); break;
    case kComboFilterOperator1: state.ChooseFilterOperator(1, position); break;
    case kComboFilterField2: state.ChooseFilterField(2, itemText); break;
    case kComboFilterOperator2: state.ChooseFilterOperator(2, position); break;
    case kComboQuantityField: state.ChooseQuantityField(itemText); break;
    default: break;
    }
}

void RecordText(DataWizardState &state, int32_t box, const QString &text)
{
    switch (box) {
    case kTextDatabase: state.SetDatabase(text); break;
    case kTextFilterValue1: state.SetFilterValue(1, text); break;
    case kTextFilterValue2: state.SetFilterValue(2, text); break;
    case kTextOtherSeparator: state.SetSeparatorText(text); break;
    case kTextPassword: state.SetPassword(text); break;
    case kTextPort: state.SetPort(text); break;
    case kTextServer: state.SetServer(text); break;
    case kTextUser: state.SetUser(text); break;
    default: break;
    }
}

void RecordCheck(DataWizardState &state, int32_t box, bool ticked)
{
    if (box == kCheckSorted)
        state.SetSorted(ticked);
    else if (box == kCheckTrusted)
        state.SetTrusted(ticked);
}

} // namespace Quillmark5
