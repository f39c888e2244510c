#include "app/shell/AppPaths.h"
#include "app/support/SettingsSandbox.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::SettingsSandbox;

TEST(AppPaths, UserFoldersFollowTheFreedesktopVariablesAndTheUsersCopyWins)
{
    SettingsSandbox box;
    EXPECT_EQ(UserDataFolder(), box.Root() + "/data/Quillmark");
    EXPECT_EQ(UserTemplatesFolder(), box.Root() + "/data/Quillmark/templates");
    EXPECT_EQ(LogFolder(), box.Root() + "/data/Quillmark/logs");
    EXPECT_EQ(CacheFolder(), box.Root() + "/cache/Quillmark");
    EXPECT_FALSE(QFileInfo::exists(UserDataFolder())); // named, not made
    EXPECT_TRUE(EnsureFolder(LogFolder()));
    EXPECT_TRUE(QFileInfo(LogFolder()).isDir());

    EXPECT_EQ(FindDataFile("templates/Default.lpa"), "");
    // A shipped copy in the install prefix named by the machine's settings.
    SettingsSandbox::WriteBytes(box.MachineFile(), ("[Settings]\nInstallDir=" + box.Root() + "/prefix\n").toUtf8());
    SettingsSandbox::WriteBytes(box.Root() + "/prefix/share/quillmark/templates/Default.lpa", "shipped");
    EXPECT_EQ(SharedDataFolder(), box.Root() + "/prefix/share/quillmark");
    EXPECT_EQ(FindDataFile("templates/Default.lpa"), box.Root() + "/prefix/share/quillmark/templates/Default.lpa");
    SettingsSandbox::WriteBytes(UserTemplatesFolder() + "/Default.lpa", "mine");
    EXPECT_EQ(FindDataFile("templates/Default.lpa"), UserTemplatesFolder() + "/Default.lpa");
}

} // namespace KV_UNITY_ID
