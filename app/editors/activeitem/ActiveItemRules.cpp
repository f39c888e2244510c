#include "app/editors/activeitem/ActiveItemRules.h"

#include "app/mainwindow/DataFilters.h"
#include "app/menus/ToolPopups.h"
#include "app/shell/SettingsStore.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/RtfStringEx.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"
#include "platform/VbMath.h"

#include <cmath>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

double WholeNumberOf(const QString &text) { return platform::RoundHalfEven(platform::Val(text)); }

ActiveItemRefusal ValidateActiveItem(const ActiveItemEntries &e)
{
    // text-ids: 111013-111017 300129-300133
    using C = ActiveItemControl;
    try {
        switch (e.kind) {
        case kvest_Reference:
            if (e.source < 0)
                return {111013, C::Source};
            break;
        case kvest_Counter: {
            if (e.counterType < 0)
                return {111017, C::CounterType};
            if (e.restart < 0)
                return {300129, C::Restart};
            const double step = WholeNumberOf(e.step);
            if (step == 0)
                return {111015, C::Step};
            if (WholeNumberOf(e.repetitions) == 0)
                return {300130, C::Repetitions};
            const double maximum = WholeNumberOf(e.maximum);
            if (maximum != 0) {
                if ((maximum > 0) != (step > 0))
                    return {300131, C::Maximum};
                const double start = WholeNumberOf(e.start);
                if (step > 0 ? !(maximum > start) : !(maximum < start))
                    return {300133, C::Maximum};
                if (std::fabs(maximum) < std::fabs(step))
                    return {300132, C::Maximum};
            }
            const double digits = WholeNumberOf(e.digits);
            if (digits < 1 || digits > 255)
                return {111016, C::Digits};
            break;
        }
        case kvest_Field:
            if (e.source < 0)
                return {111014, C::Source};
            break;
        default:
            break;
        }
    } catch (const platform::ComError &) {
        return {0, C::None, true};
    }
    return {};
}

bool StoreActiveItem(RtfStringEx &item, const ActiveItemEntries &e)
{
    try {
        switch (e.kind) {
        case kvest_Reference:
            item.SetReference(e.source);
            break;
        case kvest_Counter:
            item.SetCounterStart(platform::Val(e.start));
            item.SetCounterStep(platform::CLng(WholeNumberOf(e.step)));
            item.SetCounterUpdateAfterPrint(e.updateAfterPrint);
            item.SetCounterNumDigits(platform::CByte(WholeNumberOf(e.digits)));
            item.SetCounterType(e.counterType);
            item.SetCounterRepetitions(platform::CLng(WholeNumberOf(e.repetitions)));
            item.SetCounterSeedAtGroupStart(e.restart == 1);
            item.SetCounterWrapValue(platform::CLng(WholeNumberOf(e.maximum)));
            item.SetCounterSeedOffset(0);
            break;
        case kvest_Field:
            item.SetField(e.field);
            break;
        default:
            break;
        }
        item.SetFormat(e.format);
        if (e.kind == kvest_Reference && item.Reference() == kvmt_Modulo10Checksum)
            item.SetFormat(QString());
    } catch (const platform::ComError &) {
        return false;
    }
    return true;
}

int32_t ReferenceCountFor(const IMoveable *owner)
{
    return owner && owner->MoveableType() == kvET_PageBox ? kvmt_UserName + 1 : kvmt_Modulo10Checksum + 1;
}

QStringList OfferedFields(const std::shared_ptr<IMoveable> &owner)
{
    QStringList fields;
    const auto element = std::dynamic_pointer_cast<ILabelElement>(owner);
    if (!element || owner->MoveableType() == kvET_PageBox)
        return fields;
    try {
        const auto group = element->Parent();
        const auto holder = group ? group->DataHolder() : nullptr;
        if (!holder || !holder->HasRecordset() || !holder->Recordset())
            return fields;
        const QString skipped = PrintSelectionColumn();
        const platform::FieldCollection &all = holder->Recordset()->Fields();
        for (int32_t i = 0; i < all.Count(); ++i) {
            const platform::Field &field = all.Item(i);
            if (field.Name() != skipped && FieldFitsEditor(field.Type(), false))
                fields << field.Name();
        }
    } catch (const platform::ComError &) {
        fields.clear();
    }
    return fields;
}

const QStringList &FormatPatterns()
{
    static const QStringList patterns = {
        QStringLiteral("00000"),         QStringLiteral("0.00"),          QStringLiteral("#,##0"),
        QStringLiteral("#,##0.00"),      QStringLiteral("0%"),            QStringLiteral("0.00%"),
        QStringLiteral("m/d/yyyy"),      QStringLiteral("d-mmm-yy"),      QStringLiteral("d-mmm"),
        QStringLiteral("mmm-yy"),        QStringLiteral("h:mm AM/PM"),    QStringLiteral("h:mm:ss AM/PM"),
        QStringLiteral("h:mm"),          QStringLiteral("h:mm:ss"),       QStringLiteral("m/d/yyyy h:mm"),
        QStringLiteral("mm:ss")};
    return patterns;
}

QString ShowOnInsertSetting(int32_t kind)
{
    switch (kind) {
    case kvest_Reference:
        return QStringLiteral("NoTextInsertFormReference");
    case kvest_Counter:
        return QStringLiteral("NoTextInsertFormCounter");
    case kvest_Field:
        return QStringLiteral("NoTextInsertFormField");
    default:
        return {};
    }
}

bool InsertsWithoutDialog(int32_t kind)
{
    const QString name = ShowOnInsertSetting(kind);
    return name.isEmpty() || ReadSetting(name, true).toBool();
}

} // namespace Quillmark5
