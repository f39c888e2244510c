#include "app/shell/ProgramDialogSeam.h"

#include "app/shell/EngineLanguage.h"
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
    // The names of references and the counter word are one table for the
    // whole process, and every control's start and every change of the
    // system settings put the engine's English names back into it: each
    // control the program makes gives the table the interface language's
    // names again, so no caption changes language when a dialog's preview
    // starts or the desktop's settings change.
    ApplyEngineDisplayNames(*control);
    std::weak_ptr<kvLabelPrinter5::LabelPrinter> weak = control;
    control->WinIniChange
        .Connect([weak] {
            if (auto self = weak.lock())
                ApplyEngineDisplayNames(*self);
        })
        .Release();
    ForgetReleased();
    Controls().push_back(control);
    return control;
}

} // namespace Quillmark5
