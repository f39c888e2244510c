// Switches a control's ScreenUpdate off for the life of the object and on
// again at its end, whatever happens in between, so that an editor's write
// redraws the sheet once. A null control is left alone.
#pragma once

#include <memory>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

class ScreenUpdateOff {
public:
    explicit ScreenUpdateOff(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control);
    explicit ScreenUpdateOff(kvLabelPrinter5::LabelPrinter *control);
    ~ScreenUpdateOff();
    ScreenUpdateOff(const ScreenUpdateOff &) = delete;
    ScreenUpdateOff &operator=(const ScreenUpdateOff &) = delete;

private:
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> keep_;
    kvLabelPrinter5::LabelPrinter *control_ = nullptr;
};

} // namespace Quillmark5
