// The update program's windows and message boxes in each of its languages:
// no two controls share an access key and no text needs more room than it
// gets.
#include "UpdaterSandbox.h"
#include "gallery/UpdaterMessageBoxes.h"
#include "app/support/InterfaceAudit.h"
#include "updater/LanguageTable.h"
#include "updater/RestorePoint.h"
#include "updater/RestoreWindow.h"
#include "updater/UpdateWindow.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

class UpdaterLanguages : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadLanguageTable());
        ASSERT_TRUE(SetLanguageByIndex(GetParam()));
    }
    void TearDown() override { SetLanguageByIndex(kUpdaterEnglish); }

    UpdaterSandbox sandbox_;
};

TEST_P(UpdaterLanguages, WindowsHaveDistinctAccessKeysAndRoomForTheirTexts)
{
    QStringList findings;
    const QString code = LanguageCodeOf(GetParam());
    UpdateWindow update;
    update.show();
    QuillmarkTest::AuditWindow(update, code + QStringLiteral(" update window"), findings);
    RestoreWindow restore(std::make_unique<RestoreSession>());
    restore.show();
    QuillmarkTest::AuditWindow(restore, code + QStringLiteral(" restore window"), findings);
    int boxes = 0;
    OrvoUpdateTest::ForEachUpdaterMessageBox(update, restore, [&](const QString &name, QWidget &box) {
        ++boxes;
        QuillmarkTest::AuditWindow(box, code + QLatin1Char(' ') + name, findings);
    });
    EXPECT_EQ(boxes, 7);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, UpdaterLanguages, ::testing::Range(1, kUpdaterLanguageCount + 1),
                         [](const ::testing::TestParamInfo<int32_t> &info) {
                             return LanguageCodeOf(info.param).toStdString();
                         });

} // namespace KV_UNITY_ID
