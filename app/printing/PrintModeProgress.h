#pragma once

#include "app/printing/JobPrinting.h"

#include <cstdint>

namespace Quillmark5 {

// The progress of a job printed from the command line: never shown; Abort
// stops the job at its next sheet like the progress box's Abort.
class PrintModeProgress : public IPrintProgress {
public:
    void Started(bool) override {}
    void ShowSheet(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    bool AbortRequested() const override { return abort_; }
    void Hide() override {}
    void Abort() { abort_ = true; }

private:
    bool abort_ = false;
};

} // namespace Quillmark5
