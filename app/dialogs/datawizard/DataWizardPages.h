// Where the data wizard's pages plug in: one set of hooks per step name.
// The window's dispatcher builds the page of the current step with its
// build hook (a plain page showing only its title when no page is
// registered for the step) and, when the user leaves it by Next or OK, runs
// its check and then its load. Nothing else in the frame knows a page.
//
// A build hook starts from an empty page area (ClearPage has run) with the
// page's title and help topic already set from the step table; it creates
// its controls with the blocks of DataWizardPage, presets them from the
// state and may set another title, topic or focus. The controls' events
// reach the state's handlers by control index, and the window does the
// enabling that the handlers ask for.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace Quillmark5 {

class DataWizardWindow;
class DataWizardState;
class cDataSource;

struct DataWizardPageHooks {
    // Builds the page's controls.
    std::function<void(DataWizardWindow &window)> build;
    // The check of the page when it is left forward: takes over what the
    // page holds and tells the user what is missing (false keeps the page).
    // Unset: the page passes.
    std::function<bool(DataWizardWindow &window)> validate;
    // Runs after a passed check, with the busy flag set and the progress
    // shown (the bar and its Cancel for a full load); false keeps the page.
    std::function<bool(DataWizardWindow &window, cDataSource &source)> load;
    bool fullLoad = false;
};

// Installs (or with empty hooks removes) the hooks of a step name, compared
// in lower case. False for a name that is not one of the 22 steps.
bool RegisterDataWizardPage(const QString &stepName, DataWizardPageHooks hooks);
// The hooks of a page index; null when none are registered.
const DataWizardPageHooks *DataWizardPageHooksOf(int32_t page);

// Sets only the build hook of a step, keeping its check and load.
bool RegisterDataWizardPageBuild(const QString &stepName, std::function<void(DataWizardWindow &window)> build);
// Sets only the check and load of a step, keeping its build hook.
bool RegisterDataWizardPageCheck(const QString &stepName, std::function<bool(DataWizardWindow &window)> validate,
                                 std::function<bool(DataWizardWindow &window, cDataSource &source)> load = {},
                                 bool fullLoad = false);

// Registers every page of the wizard: the source and connection pages, the
// quantity, sorting, record list, summary and filtering pages, the checks
// and loads of each, and the restore of a group's existing link. The
// program's registration runs it; running it again changes nothing.
void RegisterDataWizardPages();

// Fills the state from the link the group already has, before the first
// page; unset: the wizard starts from the start values.
using DataWizardRestoreHook = std::function<void(DataWizardState &state)>;
void SetDataWizardRestoreHook(DataWizardRestoreHook hook);
const DataWizardRestoreHook &DataWizardRestore();

} // namespace Quillmark5
