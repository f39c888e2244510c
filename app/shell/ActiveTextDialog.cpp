#include "app/shell/ActiveTextDialog.h"

#include "app/shell/TextTable.h"
#include "engine/model/RtfStringEx.h"
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

namespace Quillmark5 {

ActiveTextDialogFactory SetActiveTextDialogFactory(ActiveTextDialogFactory factory)
{
    return InstallableFactory<ActiveTextDialog>::Install(std::move(factory));
}

std::shared_ptr<kvLabelPrinter5::RtfStringEx>
EditActiveText(QWidget *owner, const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t kind,
               int32_t groupIndex, const QString &fieldName, int32_t reference, const QString &format,
               int32_t counterType, double counterStart, int32_t counterStep, int32_t counterDigits,
               bool updateAfterPrint, int32_t repetitions, bool restartAtGroup, const QString &wrapValue)
{
    // text-ids: 111006-111008
    try {
        const ActiveTextDialogFactory &factory = InstallableFactory<ActiveTextDialog>::Installed();
        if (!factory)
            return nullptr;
        auto item = kvLabelPrinter5::RtfStringEx::Create();
        item->SetExStringType(kind);
        QString caption;
        switch (kind) {
        case 1:
            item->SetReference(reference);
            caption = GetText(111008);
            break;
        case 2: {
            if (counterDigits < 0 || counterDigits > 255)
                return nullptr;
            double wrap = 0;
            if (!wrapValue.isEmpty() && !platform::ParseLocaleNumber(wrapValue, &wrap))
                return nullptr;
            item->SetCounterType(counterType);
            item->SetCounterStart(counterStart);
            item->SetCounterStep(counterStep);
            item->SetCounterNumDigits(uint8_t(counterDigits));
            item->SetCounterUpdateAfterPrint(updateAfterPrint);
            item->SetCounterRepetitions(repetitions);
            item->SetCounterSeedAtGroupStart(restartAtGroup);
            item->SetCounterWrapValue(platform::CLng(wrap));
            caption = GetText(111007);
            break;
        }
        case 3:
            item->SetField(fieldName);
            caption = GetText(111006);
            break;
        default:
            break;
        }
        item->SetFormat(format);
        std::unique_ptr<ActiveTextDialog> dialog = factory();
        if (!dialog || !dialog->Edit(owner, caption, item, element, groupIndex))
            return nullptr;
        return item;
    } catch (const platform::ComError &) {
        return nullptr;
    }
}

} // namespace Quillmark5
