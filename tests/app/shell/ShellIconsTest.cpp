#include "app/shell/ShellIcons.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using platform::RGBColor;

TEST(ShellIcons, ShellIconsOfFilesAndFolders)
{
    QTemporaryDir dir;
    const QImage folder = GetShellIconPicture(dir.path(), true, false, RGBColor(255, 255, 255));
    ASSERT_EQ(folder.size(), QSize(32, 32));
    const QImage small = GetShellIconPicture(dir.path(), false, true, RGBColor(255, 255, 255));
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_TRUE(GetShellIconPicture(dir.filePath(QStringLiteral("missing.lpa")), true, false, 0).isNull());
    EXPECT_TRUE(GetShellIconPicture(QString(), true, false, 0).isNull());
}

} // namespace KV_UNITY_ID
