#include "engine/file/LoadProgress.h"

#include <utility>

namespace kvLabelPrinter5 {

namespace {

thread_local LoadStepHook currentHook;
thread_local int heldDepth = 0;

} // namespace

LoadProgressScope::LoadProgressScope(LoadStepHook hook) : previous_(std::exchange(currentHook, std::move(hook))) {}

LoadProgressScope::~LoadProgressScope()
{
    currentHook = std::move(previous_);
}

LoadStepsHeld::LoadStepsHeld()
{
    ++heldDepth;
}

LoadStepsHeld::~LoadStepsHeld()
{
    --heldDepth;
}

void LoadStep()
{
    if (heldDepth > 0 || !currentHook)
        return;
    // A hook that shows a window may start another load (a template, say):
    // that one runs without the hook rather than into it again.
    LoadStepsHeld inside;
    currentHook();
}

} // namespace kvLabelPrinter5
