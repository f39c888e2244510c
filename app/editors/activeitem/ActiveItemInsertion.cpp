#include "app/editors/activeitem/ActiveItemInsertion.h"

#include "app/editors/activeitem/ActiveItemRules.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/shell/ActiveTextDialog.h"
#include "app/shell/MessageSeam.h"
#include "engine/model/RtfStringEx.h"
#include "platform/ComError.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

void InsertActiveItem(ActiveTextBox &box, QWidget *window, const std::shared_ptr<IMoveable> &element,
                      int32_t groupIndex, int32_t kind, const QString &field, int32_t value)
{
    try {
        std::shared_ptr<RtfStringEx> item;
        if (InsertsWithoutDialog(kind)) {
            item = RtfStringEx::Create();
            item->SetExStringType(kind);
            if (kind == kvest_Field)
                item->SetField(field);
            else if (kind == kvest_Reference)
                item->SetReference(value);
            else if (kind == kvest_Counter)
                item->SetCounterType(value);
        } else {
            item = EditActiveText(window, element, kind, groupIndex, field, kind == kvest_Reference ? value : 0,
                                  QString(), kind == kvest_Counter ? value : 0, 0, 1, 1, false, 1, false, QString());
            if (!item)
                return;
        }
        switch (kind) {
        case kvest_Field:
            box.ActiveTextAdd(kvest_Field, item->Field(), 0, 0, 1, 1, 0, false, item->Format());
            break;
        case kvest_Reference:
            box.ActiveTextAdd(kvest_Reference, QString(), item->Reference(), 0, 1, 1, 0, false, item->Format());
            break;
        case kvest_Counter:
            box.ActiveTextAdd(kvest_Counter, QString(), 0, item->CounterStart(), item->CounterStep(),
                              item->CounterNumDigits(), item->CounterType(), item->CounterUpdateAfterPrint(),
                              item->Format(), item->CounterRepetitions(), item->CounterSeedAtGroupStart(),
                              item->CounterWrapValue(), 0);
            break;
        default:
            break;
        }
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, window);
    }
}

} // namespace Quillmark5
