// A wizard window opened directly on one of the pages that work on the
// loaded records (quantity, sorting, filtering, recordlist, summary), with
// small record sets for them and field lists made from those records as
// the checks make them.
#pragma once

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/FilterPage.h"
#include "app/dialogs/datawizard/RecordPages.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace RecordPagesTesting {

using namespace Quillmark5;
using namespace platform;

// Name, Qty and City with the print mark last; "Bert" is unticked.
inline std::shared_ptr<RecordSet> Customers()
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("Name", adVarWChar, 40);
    rs->Fields().Append("Qty", adInteger);
    rs->Fields().Append("City", adVarWChar, 40);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    rs->AddNew({"Anna", 2, "Bonn", true});
    rs->AddNew({"Bert", 1, "Kiel", false});
    rs->AddNew({"Carla", 3, "Ulm", true});
    return rs;
}

// The field lists as the checks build them: "RealName" rows of the loaded
// records (trimmed, no blanks, no print mark) and "FieldName"/"Selected"
// rows of the fields-only load.
inline std::shared_ptr<RecordSet> NamesOf(const DataWizardState &state)
{
    const auto &data = state.Choices().Data;
    if (!data || data->Fields().Count() == 0)
        return nullptr;
    auto names = RecordSet::Create();
    names->Fields().Append("RealName", adVarWChar, 255);
    names->Open();
    for (int32_t i = 0; i < data->Fields().Count(); ++i) {
        const QString name = data->Fields().Item(i).Name().trimmed();
        if (!name.isEmpty() && name != PrintMarkFieldName())
            names->AddNew({name.left(255)});
    }
    if (names->RecordCount() > 0)
        names->MoveFirst();
    return names;
}

inline std::shared_ptr<RecordSet> FieldListOf(const DataWizardState &state)
{
    const auto &fields = state.Choices().Fields;
    if (!fields || fields->Fields().Count() == 0)
        return nullptr;
    auto list = RecordSet::Create();
    list->Fields().Append("FieldName", adVarWChar, 255);
    list->Fields().Append("Selected", adBoolean, 1);
    list->Open();
    for (int32_t i = 0; i < fields->Fields().Count(); ++i) {
        const QString name = fields->Fields().Item(i).Name();
        if (name != PrintMarkFieldName())
            list->AddNew({name.left(255), name == state.Choices().QuantityField});
    }
    if (list->RecordCount() > 0)
        list->MoveFirst();
    return list;
}

inline QStringList ItemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A step table of one row that begins with the page under test.
inline QByteArray StepsFrom(const QString &first)
{
    const QStringList steps = {"quantity", "sorting", "filtering", "recordlist", "summary"};
    QByteArray row = "<row db_type=\"csv\"";
    int n = 1;
    for (qsizetype i = steps.indexOf(first); i >= 0 && i < steps.size(); ++i)
        row += QStringLiteral(" step%1=\"%2\"").arg(n++, 2, 10, QLatin1Char('0')).arg(steps[i]).toUtf8();
    return "<?xml version=\"1.0\"?><wizardsteps version=\"1\">" + row + "/></wizardsteps>";
}

class RecordPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QuillmarkTest::UseEnglishTexts();
        RegisterRecordPages();
        RegisterFilterPage();
        SetWizardFieldListSources(NamesOf, FieldListOf);
    }
    void TearDown() override { SetWizardFieldListSources({}, {}); }

    // The window on the page, built from the choices the test has set.
    void Open(const QString &step)
    {
        window.SetStepTableBytes(StepsFrom(step));
        window.LoadWindow();
        ASSERT_EQ(WizardStepName(window.State().CurrentStepIndex()), step);
    }
    // A window of its own on the page, its choices preset by set.
    static std::unique_ptr<DataWizardWindow> OpenOwn(const QString &step,
                                                     const std::function<void(DataWizardChoices &)> &set)
    {
        auto own = std::make_unique<DataWizardWindow>();
        own->SetStepTableBytes(StepsFrom(step));
        set(own->State().Choices());
        own->LoadWindow();
        return own;
    }
    DataWizardChoices &Choices() { return window.State().Choices(); }
    DataWizardPage &Page() { return window.Page(); }

    QuillmarkTest::MessageSeamScope messages;
    DataWizardWindow window;
};

} // namespace RecordPagesTesting
