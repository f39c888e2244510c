// The numeric-only filter for line edits as the engine proper sees it
// (Helper::LimitToNumbersOn / Off). The filter itself is cLimitEdit, in the
// engine's widgets library.
#pragma once

#include <cstdint>

class QWidget;

namespace kvLabelPrinter5 {

class NumberFilter {
public:
    virtual ~NumberFilter() = default;
    virtual void Attach(QWidget *edit, int32_t numberType) = 0;
    virtual void Detach(QWidget *edit) = 0;
};

} // namespace kvLabelPrinter5
