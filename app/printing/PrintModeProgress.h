#pragma once

#include "app/printing/JobPrinting.h"

#include <cstdint>
#include <functional>

namespace Quillmark5 {

// The progress of a job printed from the command line: never shown; Abort,
// or a stop asked for from outside (a signal), stops the job at its next
// sheet like the progress box's Abort.
class PrintModeProgress : public IPrintProgress {
public:
    explicit PrintModeProgress(std::function<bool()> stopRequested = {}) : stopRequested_(std::move(stopRequested)) {}
    void Started(bool) override {}
    void ShowSheet(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    bool AbortRequested() const override { return abort_ || (stopRequested_ && stopRequested_()); }
    void Hide() override {}
    void Abort() { abort_ = true; }

private:
    bool abort_ = false;
    std::function<bool()> stopRequested_;
};

} // namespace Quillmark5
