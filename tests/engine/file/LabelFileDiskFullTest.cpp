// A label file that cannot be written whole (the disk fills up part way)
// leaves the old file as it was.
#include "SampleJob.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using kvtest::SampleJob;

TEST(LabelFile, DiskFullPartWayKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("job.lbl");
    SampleJob job;
    for (int i = 0; i < 10; ++i)
        job.groups.push_back(kvtest::SampleGroup{});
    QVariant target = path;
    ASSERT_GT(SaveLabelFile(job, target, kvFT_Labels), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    ASSERT_GT(old.size(), 256);

    {
        // Every write ends after 128 bytes.
        const kvtest::FileSizeLimit limit(128);
        ASSERT_TRUE(limit.Ok());
        job.groups.push_back(kvtest::SampleGroup{});
        EXPECT_EQ(SaveLabelFile(job, target, kvFT_Labels), 0);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left behind";
}

} // namespace KV_UNITY_ID
