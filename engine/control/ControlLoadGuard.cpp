#include "engine/control/ControlLoadGuard.h"

#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <algorithm>
#include <exception>

namespace kvLabelPrinter5 {

namespace {

template <typename T> bool Contains(const std::vector<T> &items, const T &item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

void SettleJob(LabelPrinter &control)
{
    control.ClearPreviewPositions();
    control.UpdatePageCount();
    control.Refresh();
}

std::optional<QByteArray> KeepControlProperties(const LabelPrinter &control, int32_t flags)
{
    try {
        PropertyBag bag;
        control.WriteControlProperties(bag, flags);
        return bag.TakeContents();
    } catch (const platform::ComError &) {
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

void PutBackControlProperties(LabelPrinter &control, const std::optional<QByteArray> &kept, int32_t flags)
{
    if (!kept)
        return;
    try {
        PropertyBag bag;
        bag.SetContents(*kept);
        control.ReadControlProperties(bag, flags);
    } catch (...) {
    }
}

ControlLoadGuard::ControlLoadGuard(LabelPrinter &control, int32_t propertyFlags, bool takeJob)
    : control_(control), flags_(propertyFlags), tookJob_(takeJob)
{
    if (flags_ != 0) {
        // A printer not chosen yet is kept as not chosen: the copy does not
        // ask the print system for its default.
        const std::shared_ptr<PrintSettings> print = control_.PrintSettings();
        printerOpen_ = (flags_ & kvFT_PrintSettings) && print && !print->PrinterKnown();
        if (printerOpen_)
            print->SetDefaultHeld(true);
        properties_ = KeepControlProperties(control_, flags_);
        if (printerOpen_)
            print->SetDefaultHeld(false);
    }
    if (tookJob_) {
        takenGroups_ = control_.LabelGroups()->TakeAll();
        takenBoxes_ = control_.PageBoxes()->TakeAll();
        return;
    }
    for (const auto &group : *control_.LabelGroups())
        groupsBefore_.push_back(group);
    for (const auto &entry : *control_.PageBoxes())
        boxesBefore_.push_back(entry.item);
}

ControlLoadGuard::~ControlLoadGuard()
{
    if (!done_)
        RollBack();
}

void ControlLoadGuard::Commit()
{
    done_ = true;
    if (!tookJob_)
        return;
    // Released as a removal releases them.
    for (const auto &group : takenGroups_)
        group->ReleaseAll();
    for (const auto &entry : takenBoxes_)
        entry.item->SetParent(nullptr);
    try {
        SettleJob(control_);
    } catch (const platform::ComError &) {
    }
}

void ControlLoadGuard::RollBack() noexcept
{
    done_ = true;
    const auto groups = control_.LabelGroups();
    const auto boxes = control_.PageBoxes();
    // Whatever a handler does meanwhile, each step stands on its own.
    for (int32_t index = groups->Count(); index >= 1; --index) {
        try {
            if (index <= groups->Count() && !Contains(groupsBefore_, groups->Item(index)))
                groups->Remove(index);
        } catch (...) {
        }
    }
    for (int32_t index = boxes->Count(); index >= 1; --index) {
        try {
            if (index > boxes->Count())
                continue;
            const std::shared_ptr<PageBox> box = boxes->Item(index);
            if (!Contains(boxesBefore_, box)) {
                boxes->Remove(index);
                box->ReleaseReferences();
            }
        } catch (...) {
        }
    }
    try {
        if (tookJob_) {
            groups->AppendTaken(takenGroups_);
            boxes->AppendTaken(takenBoxes_);
            SettleJob(control_);
        }
    } catch (...) {
    }
    if (flags_ == 0)
        return;
    PutBackControlProperties(control_, properties_, flags_);
    try {
        if (printerOpen_)
            control_.PrintSettings()->ForgetPrinterChoice();
    } catch (...) {
    }
    try {
        for (const std::shared_ptr<LabelGroup> &group : *groups)
            group->SetLabelSize(control_.LabelWidth(), control_.LabelHeight(), control_);
    } catch (...) {
    }
}

} // namespace kvLabelPrinter5
