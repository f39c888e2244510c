// The data wizard's page builders that a test needs, registered for the
// life of the object; the builders the steps had before are put back
// afterwards, so that other tests see the registry as they left it.
//
//   const WizardPagesScope pages({"db_family", "file_type"}, RegisterSourcePages);
#pragma once

#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/WizardStepTable.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace QuillmarkTest {

class WizardPagesScope {
public:
    WizardPagesScope(std::initializer_list<const char *> steps, const std::function<void()> &registerPages)
    {
        for (const char *step : steps) {
            const QString name = QString::fromLatin1(step);
            const Quillmark5::DataWizardPageHooks *hooks =
                Quillmark5::DataWizardPageHooksOf(Quillmark5::WizardPageOfStep(name));
            previous_.emplace_back(name, hooks ? hooks->build : nullptr);
        }
        registerPages();
    }
    ~WizardPagesScope()
    {
        for (const auto &[step, build] : previous_)
            Quillmark5::RegisterDataWizardPageBuild(step, build);
    }
    WizardPagesScope(const WizardPagesScope &) = delete;
    WizardPagesScope &operator=(const WizardPagesScope &) = delete;

private:
    std::vector<std::pair<QString, std::function<void(Quillmark5::DataWizardWindow &)>>> previous_;
};

} // namespace QuillmarkTest
