#pragma once

#include "app/shell/MessageSeam.h"

#include <memory>

class QTextStream;

namespace Quillmark5 {

// While it lives, the program's messages go to out instead of boxes. A seam
// installed by someone else (a test's script, an outer guard) is left in
// place.
class PrintModeMessages {
public:
    explicit PrintModeMessages(QTextStream &out);
    ~PrintModeMessages();
    PrintModeMessages(const PrintModeMessages &) = delete;
    PrintModeMessages &operator=(const PrintModeMessages &) = delete;

private:
    std::shared_ptr<MessageSeam> previous_;
    bool installed_ = false;
};

} // namespace Quillmark5
