#include "app/shell/MessageSeam.h"

namespace Quillmark5 {

namespace {
std::shared_ptr<MessageSeam> &InstalledSeam()
{
    static std::shared_ptr<MessageSeam> seam;
    return seam;
}
} // namespace

MessageSeam &CurrentMessageSeam()
{
    auto &seam = InstalledSeam();
    if (!seam)
        seam = StandardMessageSeam();
    return *seam;
}

std::shared_ptr<MessageSeam> SetMessageSeam(std::shared_ptr<MessageSeam> seam)
{
    auto old = std::move(InstalledSeam());
    InstalledSeam() = std::move(seam);
    return old;
}

int32_t ShowMessage(const QString &text, int32_t style, QWidget *owner)
{
    return CurrentMessageSeam().ShowMessage(text, style, owner);
}

int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                             int32_t &checkValue, QWidget *parent)
{
    return CurrentMessageSeam().ShowMessageWithCheck(prompt, style, checkPrompt, checkValue, parent);
}

} // namespace Quillmark5
