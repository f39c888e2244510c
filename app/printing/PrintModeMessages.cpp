#include "app/printing/PrintModeMessages.h"

#include "app/printing/StreamMessageSeam.h"

namespace Quillmark5 {

PrintModeMessages::PrintModeMessages(QTextStream &out)
{
    if (&CurrentMessageSeam() != StandardMessageSeam().get())
        return;
    previous_ = SetMessageSeam(std::make_shared<StreamMessageSeam>(out));
    installed_ = true;
}

PrintModeMessages::~PrintModeMessages()
{
    if (installed_)
        SetMessageSeam(previous_);
}

} // namespace Quillmark5
