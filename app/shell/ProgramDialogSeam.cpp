#include "app/shell/ProgramDialogSeam.h"

#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quillmark5 {

namespace {

std::shared_ptr<kvLabelPrinter5::DialogSeam> &CurrentSeam()
{
    static std::shared_ptr<kvLabelPrinter5::DialogSeam> seam = std::make_shared<kvLabelPrinter5::QtDialogSeam>();
    return seam;
}

std::vector<std::weak_ptr<kvLabelPrinter5::LabelPrinter>> &Controls()
{
    static std::vector<std::weak_ptr<kvLabelPrinter5::LabelPrinter>> controls;
    return controls;
}

void ForgetReleased()
{
    auto &controls = Controls();
    controls.erase(std::remove_if(controls.begin(), controls.end(), [](const auto &c) { return c.expired(); }),
                   controls.end());
}

} // namespace

std::shared_ptr<kvLabelPrinter5::DialogSeam> ProgramDialogSeam()
{
    return CurrentSeam();
}

std::shared_ptr<kvLabelPrinter5::DialogSeam> SetProgramDialogSeam(std::shared_ptr<kvLabelPrinter5::DialogSeam> seam)
{
    if (!seam)
        seam = std::make_shared<kvLabelPrinter5::QtDialogSeam>();
    auto previous = std::exchange(CurrentSeam(), seam);
    ForgetReleased();
    for (const auto &weak : Controls())
        if (auto control = weak.lock())
            control->Helper()->SetDialogSeam(seam);
    return previous;
}

std::shared_ptr<kvLabelPrinter5::LabelPrinter> CreateLabelPrinter()
{
    auto control = kvLabelPrinter5::LabelPrinter::Create();
    control->Helper()->SetDialogSeam(CurrentSeam());
    ForgetReleased();
    Controls().push_back(control);
    return control;
}

} // namespace Quillmark5
