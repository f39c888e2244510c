// A label group bound to a text file the way the label-group dialog binds
// it: semicolon-separated, the first row holding the column names.
#pragma once

#include "app/dialogs/labelgroup/LabelGroupState.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"

#include <QString>
#include <functional>
#include <memory>

namespace QuillmarkTest {

// quantity: the entry of the quantity-field list (0: none); more: further
// choices made before OK. Returns what OK returned.
inline bool BindGroupToTextFile(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, const QString &file,
                                int quantity, const std::function<void(Quillmark5::LabelGroupState &)> &more = {})
{
    Quillmark5::RecordsTabState records;
    Quillmark5::LabelGroupState state(records);
    state.SetGroup(group);
    state.Load();
    state.ForceDataMode(file, 6);
    state.ChooseSeparator(1);
    state.SetUseHeader(true);
    state.RefreshQuantityFieldList();
    state.ChooseQuantity(quantity);
    if (more)
        more(state);
    return state.Press(2);
}

} // namespace QuillmarkTest
