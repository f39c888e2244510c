#include "updater/FileHelpers.h"

#include "UpdaterSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

QString MakeFile(const UpdaterSandbox &sandbox, const QString &name, const QByteArray &content = "data")
{
    const QString path = sandbox.Path(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

} // namespace

TEST(UpdaterFiles, IsFileWritable)
{
    UpdaterSandbox sandbox;
    const QString plain = MakeFile(sandbox, QStringLiteral("plain.bin"));
    EXPECT_TRUE(IsFileWritable(plain));
    EXPECT_FALSE(IsFileWritable(sandbox.Path("missing.bin")));
    EXPECT_FALSE(IsFileWritable(sandbox.Root()));
    EXPECT_FALSE(IsFileWritable(QString()));
    // A running program cannot be opened for writing.
    EXPECT_FALSE(IsFileWritable(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(WriteAccessOf(QCoreApplication::applicationFilePath()), FileWriteAccess::Locked) << "until it ends";
    // A FIFO is no file to replace, and asking must not block.
    const QString fifo = sandbox.Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(IsFileWritable(fifo));
    EXPECT_EQ(WriteAccessOf(fifo), FileWriteAccess::NotWritable);
    EXPECT_EQ(WriteAccessOf(sandbox.Root()), FileWriteAccess::NotWritable);
    EXPECT_EQ(WriteAccessOf(sandbox.Path("missing.bin")), FileWriteAccess::NotWritable);
    // Another holder of the file's lock makes it busy, and the test leaves
    // the file's content alone.
    const int holder = ::open(QFile::encodeName(plain).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_SH), 0);
    EXPECT_FALSE(IsFileWritable(plain));
    EXPECT_EQ(WriteAccessOf(plain), FileWriteAccess::Locked);
    ::flock(holder, LOCK_UN);
    ::close(holder);
    EXPECT_TRUE(IsFileWritable(plain));
    QFile check(plain);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("data"));
}

TEST(UpdaterFiles, SetFileWriteTimeChangesOnlyTheModificationTime)
{
    UpdaterSandbox sandbox;
    const QString path = MakeFile(sandbox, QStringLiteral("c.zip"), "archive");
    const QDateTime day(QDate(2025, 3, 9), QTime(0, 0, 0));
    ASSERT_TRUE(SetFileWriteTime(path, day));
    const QFileInfo info(path);
    EXPECT_EQ(info.lastModified(), day);
    EXPECT_EQ(info.size(), 7);
    EXPECT_FALSE(SetFileWriteTime(sandbox.Path("missing.zip"), day));
    EXPECT_FALSE(SetFileWriteTime(sandbox.Root(), day));
    EXPECT_FALSE(SetFileWriteTime(path, QDateTime()));
}

// A file without write permission keeps its date, also for a caller that
// could open it for writing anyway (root).
TEST(UpdaterFiles, SetFileWriteTimeLeavesAReadOnlyFileAlone)
{
    UpdaterSandbox sandbox;
    const QString path = MakeFile(sandbox, QStringLiteral("r.zip"), "archive");
    const QDateTime before = QFileInfo(path).lastModified();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(SetFileWriteTime(path, QDateTime(QDate(2025, 3, 9), QTime(0, 0, 0))));
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
}

TEST(UpdaterFiles, FileNameOfAddressNeverLeavesTheFolder)
{
    struct Case {
        const char *address;
        const char *name;
    } cases[] = {
        {"https://update.example/files/c.zip", "c.zip"},
        {"c.zip", "c.zip"},
        {"https://update.example/files/", ""},
        {"", ""},
        {"https://update.example/files/..", ""},
        {"https://update.example/files/%2E%2E", ""},
        {"https://update.example/files/a%2F..%2F..%2Fetc%2Fpasswd", "passwd"},
        {"https://update.example/c.zip?next=/../../x", "c.zip"},
        {"https://update.example/c.zip#/../x", "c.zip"},
        {"https://update.example", ""},
        {"https://update.example/Quillmark%205.zip", "Quillmark_5.zip"},
        {"..\\..\\evil.dll", "evil.dll"},
        {"/.", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileNameOfAddress(QString::fromLatin1(c.address)), QString::fromLatin1(c.name)) << c.address;
}

TEST(UpdaterFiles, PathHelpers)
{
    EXPECT_EQ(WithSlash(QStringLiteral("/opt/q")), QStringLiteral("/opt/q/"));
    EXPECT_EQ(WithSlash(QStringLiteral("/opt/q/")), QStringLiteral("/opt/q/"));
    EXPECT_EQ(WithSlash(QString()), QString());
    UpdaterSandbox sandbox;
    EXPECT_EQ(ShortPathOf(sandbox.Root()), sandbox.Root());
    EXPECT_EQ(ShortPathOf(sandbox.Path("missing")), QString());
}

TEST(UpdaterFiles, TemporaryFolderIsPrivate)
{
    UpdaterSandbox sandbox;
    const QString folder = TemporaryFolder();
    EXPECT_EQ(folder, sandbox.Path("cache/OrvoUpdate/"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A folder left open to others is closed again.
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    EXPECT_EQ(TemporaryFolder(), folder);
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A symbolic link in its place is refused.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(sandbox.Path("elsewhere")));
    ASSERT_TRUE(QFile::link(sandbox.Path("elsewhere"), sandbox.Path("cache/OrvoUpdate")));
    EXPECT_EQ(TemporaryFolder(), QString());
}

TEST(UpdaterFiles, RemoveTemporaryFilesOnlyAfterACompletedInstallation)
{
    UpdaterSandbox sandbox;
    const QString folder = TemporaryFolder();
    QFile(folder + QStringLiteral("a.zip")).open(QIODevice::WriteOnly);
    const QStringList addresses = {QStringLiteral("https://u.example/a.zip"), QStringLiteral("https://u.example/b.zip"),
                                   QStringLiteral("https://u.example/")};
    RemoveTemporaryFiles(addresses, true, false);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("a.zip")));
    RemoveTemporaryFiles(addresses, true, true);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("a.zip")));
    EXPECT_TRUE(sandbox.LogText().startsWith(QStringLiteral("OrvoUpdate: Removed temporary file: ") + folder
                                             + QStringLiteral("a.zip - ")));
    EXPECT_EQ(sandbox.LogText().count(QLatin1Char('\n')), 1);
}

// The durable copy and write: the destination is the whole old file or the
// whole new one; the copy keeps mode and date; a failure leaves the
// destination and no temporary file behind.
TEST(UpdaterFiles, DurableCopyAndWrite)
{
    UpdaterSandbox sandbox;
    const QString source = MakeFile(sandbox, QStringLiteral("source.bin"), QByteArray(200000, 's'));
    ::chmod(QFile::encodeName(source).constData(), 0751);
    const QDateTime when(QDate(2022, 2, 22), QTime(22, 22, 22), Qt::UTC);
    ASSERT_TRUE(SetFileWriteTime(source, when));
    const QString target = MakeFile(sandbox, QStringLiteral("target.bin"), "old");

    QString error;
    ASSERT_TRUE(CopyFileDurably(source, target, &error)) << error.toStdString();
    QFile copied(target);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray(200000, 's'));
    EXPECT_EQ(QFileInfo(target).lastModified().toUTC(), when);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0751u);

    ASSERT_TRUE(WriteFileDurably(target, "written", &error));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("written"));

    const struct {
        const char *what;
        QString from;
        QString to;
    } failures[] = {
        {"missing source", sandbox.Path("missing.bin"), target},
        {"a folder as source", sandbox.Root(), target},
        {"missing folder", source, sandbox.Path("no/such/folder/file")},
    };
    for (const auto &f : failures) {
        error.clear();
        EXPECT_FALSE(CopyFileDurably(f.from, f.to, &error)) << f.what;
        EXPECT_FALSE(error.isEmpty()) << f.what;
    }
    EXPECT_FALSE(WriteFileDurably(sandbox.Path("no/such/folder/file"), "x", &error));
    QFile still(target);
    ASSERT_TRUE(still.open(QIODevice::ReadOnly));
    EXPECT_EQ(still.readAll(), QByteArray("written"));
    EXPECT_TRUE(QDir(sandbox.Root()).entryList({".orvo-*"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace KV_UNITY_ID
