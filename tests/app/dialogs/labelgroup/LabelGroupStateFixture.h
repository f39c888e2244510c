// A label group on its own control, and the label-group dialog's state
// opened on it the way the main window opens the dialog: a new one for each
// opening, the snapshot taken, the controls filled. Boxes are answered from
// a script.
#pragma once

#include "app/dialogs/labelgroup/LabelGroupState.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"

#include <gtest/gtest.h>
#include <memory>

namespace QuillmarkTest {

class LabelGroupStateFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        UseEnglishTexts();
        control = Quillmark5::CreateLabelPrinter();
        control->InitProperties();
        group = control->LabelGroups()->Add(3);
        group->SetName(QStringLiteral("Parcels"));
    }
    Quillmark5::LabelGroupState &Open()
    {
        state.reset();
        records = std::make_unique<Quillmark5::RecordsTabState>();
        state = std::make_unique<Quillmark5::LabelGroupState>(*records);
        state->SetGroup(group);
        state->Load();
        return *state;
    }
    // The texts of the boxes shown so far, for failure messages.
    std::string Shown() const
    {
        QStringList texts;
        for (const auto &m : messages.seam->shown)
            texts << m.text;
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    MessageSeamScope messages;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> group;
    std::unique_ptr<Quillmark5::RecordsTabState> records;
    std::unique_ptr<Quillmark5::LabelGroupState> state;
};

} // namespace QuillmarkTest
