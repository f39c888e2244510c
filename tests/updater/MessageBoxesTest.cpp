#include "updater/MessageBoxes.h"

#include "ScriptedUpdaterMessages.h"
#include "UpdaterSandbox.h"

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

TEST(UpdaterMessageBox, PresetRepliesByMode)
{
    UpdaterSandbox sandbox;
    struct Case {
        int32_t mode;
        int32_t preset;
        bool shown;
        int32_t result;
    } cases[] = {
        {0, 0, true, kMrNo},      {0, kMrYes, true, kMrNo}, {2, kMrRetry, true, kMrNo}, {1, kMrYes, false, kMrYes},
        {1, 0, true, kMrNo},      {3, kMrOk, false, kMrOk}, {3, 0, false, kMrNone},
    };
    for (const Case &c : cases) {
        auto seam = ScriptedUpdaterMessages::Install(kMrNo);
        SharedState().UpdateMode = c.mode;
        EXPECT_EQ(HookedMessageBox(QStringLiteral("Download the update?"), kMbYesNo | kMbIconQuestion, nullptr, c.preset),
                  c.result)
            << c.mode << " " << c.preset;
        EXPECT_EQ(seam->prompts.size(), c.shown ? 1 : 0) << c.mode << " " << c.preset;
        if (c.shown) {
            EXPECT_EQ(seam->titles.first(), QStringLiteral("OrvoUpdate"));
            EXPECT_EQ(seam->styles.first(), kMbYesNo | kMbIconQuestion);
        }
    }
}

} // namespace KV_UNITY_ID
