// A message seam for the update program's tests: records every box and
// answers with a fixed button.
#pragma once

#include "updater/MessageBoxes.h"

#include <QStringList>
#include <memory>

class ScriptedUpdaterMessages : public OrvoUpdate::UpdaterMessageSeam {
public:
    explicit ScriptedUpdaterMessages(int32_t answer = OrvoUpdate::kMrOk) : answer_(answer) {}
    int32_t ShowBox(const QString &prompt, int32_t style, const QString &title, QWidget *) override
    {
        prompts << prompt;
        styles << style;
        titles << title;
        return answer_;
    }
    static std::shared_ptr<ScriptedUpdaterMessages> Install(int32_t answer = OrvoUpdate::kMrOk)
    {
        auto seam = std::make_shared<ScriptedUpdaterMessages>(answer);
        OrvoUpdate::SetUpdaterMessageSeam(seam);
        return seam;
    }
    QStringList prompts;
    QList<int32_t> styles;
    QStringList titles;

private:
    int32_t answer_;
};
