#include "engine/file/LoadProgress.h"

#include <utility>

namespace kvLabelPrinter5 {

namespace {

thread_local LoadStepHook currentHook;
thread_local LoadStepHook currentLastStage;
// The current scope's last stage has begun.
thread_local bool lastStagePassed = false;
thread_local int heldDepth = 0;

} // namespace

LoadProgressScope::LoadProgressScope(LoadStepHook hook, LoadStepHook lastStage)
    : previous_(std::exchange(currentHook, std::move(hook)))
    , previousLastStage_(std::exchange(currentLastStage, std::move(lastStage)))
    , previousPassed_(std::exchange(lastStagePassed, false))
{
}

LoadProgressScope::~LoadProgressScope()
{
    currentHook = std::move(previous_);
    currentLastStage = std::move(previousLastStage_);
    lastStagePassed = previousPassed_;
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
    if (heldDepth > 0 || lastStagePassed || !currentHook)
        return;
    // A hook that shows a window may start another load (a template, say):
    // that one runs without the hook rather than into it again.
    LoadStepsHeld inside;
    currentHook();
}

void LoadLastStage()
{
    if (heldDepth > 0 || lastStagePassed)
        return;
    // Whether the hook lets the load go on or stops it, the scope's load has
    // had its last turn.
    lastStagePassed = true;
    if (currentLastStage) {
        LoadStepsHeld inside;
        currentLastStage();
    }
}

} // namespace kvLabelPrinter5
