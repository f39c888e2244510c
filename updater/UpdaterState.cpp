#include "updater/UpdaterState.h"

namespace OrvoUpdate {

UpdaterSharedState &SharedState()
{
    static UpdaterSharedState state;
    return state;
}

void ResetSharedState() { SharedState() = UpdaterSharedState(); }

bool RunsAsAdministrator() { return SharedState().AdminRights; }

} // namespace OrvoUpdate
