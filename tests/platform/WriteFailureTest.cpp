#include "platform/WriteFailure.h"

#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;

// A file whose folder is missing because it could not be made (the
// program's own templates or settings folder below a read-only or full
// home, a file where a folder of the path should be, a folder the user may
// not write in) is explained by the disk under it and by the system's error
// number, and called a missing folder only when neither says more.
TEST(WriteFailure, AMissingFolderIsExplainedByTheDiskAndTheErrorNumber)
{
    enum class Disk { Writable, ReadOnly, Full, NoEntryLeft, FileInPath };
    const struct {
        const char *name;
        Disk disk;
        int errnum;
        WriteFailureKind expected;
    } cases[] = {
        {"writable", Disk::Writable, 0, WriteFailureKind::NoFolder},
        {"writable, ENOENT", Disk::Writable, ENOENT, WriteFailureKind::NoFolder},
        {"writable, EACCES", Disk::Writable, EACCES, WriteFailureKind::NoPermission},
        {"writable, ENOSPC", Disk::Writable, ENOSPC, WriteFailureKind::DiskFull},
        {"writable, ENOTDIR", Disk::Writable, ENOTDIR, WriteFailureKind::FileInPath},
        {"read-only", Disk::ReadOnly, 0, WriteFailureKind::ReadOnly},
        {"read-only, ENOENT", Disk::ReadOnly, ENOENT, WriteFailureKind::ReadOnly},
        {"full", Disk::Full, 0, WriteFailureKind::DiskFull},
        {"no file entry left", Disk::NoEntryLeft, 0, WriteFailureKind::DiskFull},
        {"no file entry left, ENOSPC", Disk::NoEntryLeft, ENOSPC, WriteFailureKind::DiskFull},
        {"a file in the path", Disk::FileInPath, 0, WriteFailureKind::FileInPath},
        {"a file in the path, ENOTDIR", Disk::FileInPath, ENOTDIR, WriteFailureKind::FileInPath},
    };
    for (const auto &c : cases) {
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const kvtest::SmallDisk disk(home, 256, c.disk == Disk::NoEntryLeft ? 16 : 0);
        if (!disk.Ok()) {
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Error().toStdString();
        }
        if (c.disk == Disk::ReadOnly) {
            ASSERT_TRUE(disk.MakeReadOnly());
        }
        if (c.disk == Disk::Full)
            disk.Fill();
        if (c.disk == Disk::NoEntryLeft)
            disk.UseAllEntries();
        if (c.disk == Disk::FileInPath) {
            QFile blocker(home + QStringLiteral("/.local"));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        const QString file = home + QStringLiteral("/.local/share/Quillmark/templates/Default.lpi");
        EXPECT_EQ(ExplainWriteFailure(file, c.errnum, 100).kind, c.expected) << c.name;
    }
}

} // namespace KV_UNITY_ID
