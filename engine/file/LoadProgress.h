// The steps of a label-file load, for a host that keeps its window
// answering while a long load runs and lets the user stop it.
//
// The readers call LoadStep at each step of a load: each element, group and
// page box, each picture before it is decoded, and each block of entries
// while a file's image is checked. LoadStep calls the hook the host has
// installed on this thread with a LoadProgressScope, and nothing else: a load
// without a scope (the engine's own API, printing without a window, the
// undo history) runs as before.
//
// A hook stops the load by throwing LoadCancelled. The load ends at once and
// passes it on to the caller of Load, leaving the control's job exactly as
// it was: the staging read that the hook interrupts has not touched it. The
// read into the control itself (the commit, after the staging read proved
// the whole image) holds the steps back, so that nothing else runs while the
// job is half taken over and no cancellation lands there. Just before it,
// LoadLastStage tells the scope's last-stage hook once: the host's last
// chance to stop the load, and its word that Cancel no longer can.
#pragma once

#include <functional>

namespace kvLabelPrinter5 {

// Thrown by a load hook to stop the load. Not derived from std::exception on
// purpose: the readers turn failures of a file into a refused load, while
// this has to reach the host that asked for it.
struct LoadCancelled {};

using LoadStepHook = std::function<void()>;

// Installs hook (and lastStage, when given) for the load of this thread
// while the object lives; the hooks installed before come back at its end.
// A scope serves one load: once its last stage has begun, its hooks are not
// called again.
class LoadProgressScope {
public:
    explicit LoadProgressScope(LoadStepHook hook, LoadStepHook lastStage = {});
    ~LoadProgressScope();
    LoadProgressScope(const LoadProgressScope &) = delete;
    LoadProgressScope &operator=(const LoadProgressScope &) = delete;

private:
    LoadStepHook previous_;
    LoadStepHook previousLastStage_;
    bool previousPassed_;
};

// While one lives on this thread, LoadStep does nothing.
class LoadStepsHeld {
public:
    LoadStepsHeld();
    ~LoadStepsHeld();
    LoadStepsHeld(const LoadStepsHeld &) = delete;
    LoadStepsHeld &operator=(const LoadStepsHeld &) = delete;
};

// One step of a load: calls this thread's hook, unless there is none or the
// steps are held. Throws what the hook throws.
void LoadStep();

// The load is about to take the file into the job, the part that cannot be
// stopped: calls this thread's last-stage hook, unless there is none or the
// steps are held. The hook may still stop the load by throwing
// LoadCancelled (nothing is touched yet); once it returns, the scope's hooks
// are not called again, so that no stop can land in a job half taken over
// or claim a load that went through.
void LoadLastStage();

} // namespace kvLabelPrinter5
