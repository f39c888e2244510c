// Pictures of the quantity, sorting, filtering, record list and summary
// pages of a delimited file, saved under docs/ (or the folder in
// QM_SHOTS_DIR). Not part of the suite; run it on purpose:
//   test_app_dialogs_datawizard --gtest_also_run_disabled_tests
//       --gtest_filter='RecordPagesShots.*'
#include "RecordPagesFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace KV_UNITY_ID {

using namespace RecordPagesTesting;

namespace {

std::shared_ptr<RecordSet> ShotCustomers()
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("Name", adVarWChar, 40);
    rs->Fields().Append("Street", adVarWChar, 60);
    rs->Fields().Append("City", adVarWChar, 40);
    rs->Fields().Append("Copies", adInteger);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    const char *names[] = {"Anna Berg", "Bert Kohl", "Carla Mies", "Dora Lenz", "Emil Rath", "Frieda Voss",
                           "Gustav Ohm", "Hanna Pils", "Ida Stein", "Jonas Tell"};
    const char *cities[] = {"Bonn", "Kiel", "Ulm", "Trier", "Essen"};
    for (int i = 0; i < 10; ++i)
        rs->AddNew({names[i], QStringLiteral("Lindenweg %1").arg(i * 3 + 1), cities[i % 5], 1 + i % 3, i % 4 != 1});
    return rs;
}

} // namespace

class RecordPagesShots : public RecordPagesTest {};

TEST_F(RecordPagesShots, DISABLED_SavesAPictureOfEveryPage)
{
    const QString folder = qEnvironmentVariableIsSet("QM_SHOTS_DIR") ? qEnvironmentVariable("QM_SHOTS_DIR")
                                                                      : QStringLiteral(KV_SOURCE_DIR "/docs");
    const std::pair<const char *, const char *> pages[] = {{"quantity", "datawizard-records-quantity.png"},
                                                           {"sorting", "datawizard-records-sorting.png"},
                                                           {"filtering", "datawizard-filtering.png"},
                                                           {"recordlist", "datawizard-records-recordlist.png"},
                                                           {"summary", "datawizard-records-summary.png"}};
    for (const auto &[step, file] : pages) {
        const auto owned = OpenOwn(QString::fromLatin1(step), [](DataWizardChoices &c) {
            c.Kind = SourceKind::DelimitedText;
            c.Fields = ShotCustomers();
            c.Data = ShotCustomers();
            c.QuantityField = "Copies";
            c.Sorted = 1;
            c.SortField = "City";
            c.FilterMode = 2;
            c.FilterField1 = "City";
            c.FilterOp1 = 4;
            c.FilterValue1 = "Ulm";
            c.FilterJoin = 1;
            c.FilterField2 = "Copies";
            c.FilterOp2 = 3;
            c.FilterValue2 = "3";
        });
        DataWizardWindow &w = *owned;
        // Pages further down the road have Back.
        if (w.State().CurrentStepIndex() != kPageSummary)
            w.BackButton()->setEnabled(true);
        w.show();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(file))) << file;
    }
}

} // namespace KV_UNITY_ID
