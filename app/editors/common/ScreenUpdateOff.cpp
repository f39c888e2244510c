#include "app/editors/common/ScreenUpdateOff.h"

#include "engine/control/LabelPrinter.h"

namespace Quillmark5 {

ScreenUpdateOff::ScreenUpdateOff(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control)
    : keep_(std::move(control)), control_(keep_.get())
{
    if (control_)
        control_->SetScreenUpdate(false);
}

ScreenUpdateOff::ScreenUpdateOff(kvLabelPrinter5::LabelPrinter *control) : control_(control)
{
    if (control_)
        control_->SetScreenUpdate(false);
}

ScreenUpdateOff::~ScreenUpdateOff()
{
    if (!control_)
        return;
    try {
        control_->SetScreenUpdate(true);
    } catch (...) {
        // The control redraws on its next change.
    }
}

} // namespace Quillmark5
