#include "app/dialogs/datawizard/DataWizardPages.h"

#include "app/dialogs/datawizard/ConnectionPages.h"
#include "app/dialogs/datawizard/FilterPage.h"
#include "app/dialogs/datawizard/RecordPages.h"
#include "app/dialogs/datawizard/SourcePages.h"
#include "app/dialogs/datawizard/WizardChecks.h"
#include "app/dialogs/datawizard/WizardLink.h"
#include "app/dialogs/datawizard/WizardStepTable.h"

#include <array>

namespace Quillmark5 {

namespace {

std::array<DataWizardPageHooks, kWizardPageCount> &WizardPageRegistry()
{
    static std::array<DataWizardPageHooks, kWizardPageCount> registry;
    return registry;
}

DataWizardRestoreHook &WizardRestoreHookSlot()
{
    static DataWizardRestoreHook hook;
    return hook;
}

} // namespace

bool RegisterDataWizardPage(const QString &stepName, DataWizardPageHooks hooks)
{
    const int32_t page = WizardPageOfStep(stepName);
    if (page < 0)
        return false;
    WizardPageRegistry()[size_t(page)] = std::move(hooks);
    return true;
}

bool RegisterDataWizardPageBuild(const QString &stepName, std::function<void(DataWizardWindow &window)> build)
{
    const int32_t page = WizardPageOfStep(stepName);
    if (page < 0)
        return false;
    WizardPageRegistry()[size_t(page)].build = std::move(build);
    return true;
}

bool RegisterDataWizardPageCheck(const QString &stepName, std::function<bool(DataWizardWindow &window)> validate,
                                 std::function<bool(DataWizardWindow &window, cDataSource &source)> load,
                                 bool fullLoad)
{
    const int32_t page = WizardPageOfStep(stepName);
    if (page < 0)
        return false;
    DataWizardPageHooks &hooks = WizardPageRegistry()[size_t(page)];
    hooks.validate = std::move(validate);
    hooks.load = std::move(load);
    hooks.fullLoad = fullLoad;
    return true;
}

void RegisterDataWizardPages()
{
    RegisterSourcePages();
    RegisterConnectionPages();
    RegisterRecordPages();
    RegisterFilterPage();
    RegisterWizardChecks();
    RegisterWizardLink();
}

const DataWizardPageHooks *DataWizardPageHooksOf(int32_t page)
{
    if (page < 0 || page >= kWizardPageCount)
        return nullptr;
    const DataWizardPageHooks &hooks = WizardPageRegistry()[size_t(page)];
    return hooks.build || hooks.validate || hooks.load ? &hooks : nullptr;
}

void SetDataWizardRestoreHook(DataWizardRestoreHook hook)
{
    WizardRestoreHookSlot() = std::move(hook);
}

const DataWizardRestoreHook &DataWizardRestore()
{
    return WizardRestoreHookSlot();
}

} // namespace Quillmark5
