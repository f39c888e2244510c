#include "app/shell/AlignmentCombo.h"

#include "app/shell/TextTable.h"

#include <QComboBox>
#include <cstdint>

namespace Quillmark5 {

void FillAlignmentCombo(QComboBox *combo, bool horizontal)
{
    // text-ids: 102034 110790 102035 102036 110791 102037
    struct Choice {
        int32_t textId;
        int32_t flag;
    };
    static const Choice kHorizontal[] = {{102034, 1}, {110790, 2}, {102035, 4}};
    static const Choice kVertical[] = {{102036, 8}, {110791, 16}, {102037, 32}};
    const int current = combo->currentIndex();
    for (const Choice &choice : horizontal ? kHorizontal : kVertical)
        combo->addItem(GetText(choice.textId), choice.flag);
    combo->setCurrentIndex(current); // an empty combo stays without selection
}

} // namespace Quillmark5
