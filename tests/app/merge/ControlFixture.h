// A label control with no window around it, for the window-free components:
// the user's folders and settings in a sandbox, the English text table and
// boxes answered from a script. The control is the only widget there is.
#pragma once

#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringExs.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace QuillmarkTest {

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseEnglishTexts();
        ASSERT_TRUE(QApplication::allWidgets().isEmpty());
        control_ = kvLabelPrinter5::LabelPrinter::Create();
        control_->InitProperties();
        control_->SetScreenUpdate(false);
        // A4, 2 rows x 3 columns, filled column then row.
        control_->SetLayout(2, 3, 210, 297, kvLabelPrinter5::kvPSA4, kvLabelPrinter5::kvPOPortrait, 10, 10, 10, 10,
                            5, 5, kvLabelPrinter5::kvOTRectangle, 0, kvLabelPrinter5::kvRO_ColThenRow);
    }
    void TearDown() override { control_.reset(); }

    // No widget at all was made: the engine control works without its view.
    void ExpectOnlyTheControl() const
    {
        for (QWidget *w : QApplication::allWidgets())
            ADD_FAILURE() << w->metaObject()->className() << " " << w->objectName().toStdString();
        EXPECT_EQ(control_->ExistingView(), nullptr);
    }

    // One text field "Name" holding the given records.
    static std::shared_ptr<platform::RecordSet> NameRecords(const QStringList &names)
    {
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 255);
        rs->Open();
        for (const QString &n : names)
            rs->AddNew(QVariantList{n});
        rs->MoveFirst();
        return rs;
    }
    static void Bind(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                     const std::shared_ptr<platform::RecordSet> &rs)
    {
        auto h = group->DataHolder();
        h->SetRecordset(rs);
        h->SetRepetitions(1);
        h->SetCount(rs->RecordCount());
    }

    SettingsSandbox sandbox_;
    MessageSeamScope messageScope_;
    std::shared_ptr<ScriptedMessageSeam> &messages_ = messageScope_.seam;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
};

} // namespace QuillmarkTest
