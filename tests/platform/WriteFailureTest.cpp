#include "platform/WriteFailure.h"

#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;

// A file whose folder is missing because it could not be made (the
// program's own templates or settings folder below a read-only or full
// home) is explained by the disk under it, not as a folder that does not
// exist.
TEST(WriteFailure, AMissingFolderIsExplainedByTheDiskItWouldBeMadeOn)
{
    enum class Disk { Writable, ReadOnly, Full };
    const struct {
        const char *name;
        Disk disk;
        WriteFailureKind expected;
    } cases[] = {
        {"writable", Disk::Writable, WriteFailureKind::NoFolder},
        {"read-only", Disk::ReadOnly, WriteFailureKind::ReadOnly},
        {"full", Disk::Full, WriteFailureKind::DiskFull},
    };
    for (const auto &c : cases) {
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const kvtest::SmallDisk disk(home, 64);
        if (!disk.Ok())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Error().toStdString();
        if (c.disk == Disk::ReadOnly)
            ASSERT_TRUE(disk.MakeReadOnly());
        if (c.disk == Disk::Full)
            disk.Fill();
        const QString file = home + QStringLiteral("/.local/share/Quillmark/templates/Default.lpi");
        EXPECT_EQ(ExplainWriteFailure(file, 0, 100).kind, c.expected) << c.name;
    }
}

} // namespace KV_UNITY_ID
