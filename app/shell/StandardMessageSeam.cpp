#include "app/shell/MessageBoxes.h"

namespace Quillmark5 {

std::shared_ptr<MessageSeam> StandardMessageSeam()
{
    static auto seam = std::make_shared<QtMessageSeam>();
    return seam;
}

} // namespace Quillmark5
