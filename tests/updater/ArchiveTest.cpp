// The component archive: listing, extraction of the declared file, and the
// refusals of hostile archives, on archives made by the zip program and by
// hand.
#include "HandMadeZip.h"
#include "updater/Archive.h"
#include "platform/MemoryBudget.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using OrvoUpdate::Archive;
using OrvoUpdate::ArchiveResult;

QByteArray ReadAllOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Runs the zip program in folder; true when it succeeded.
bool RunZipProgram(const QString &folder, const QStringList &arguments)
{
    QProcess zip;
    zip.setWorkingDirectory(folder);
    zip.start(QStringLiteral("zip"), arguments);
    return zip.waitForFinished(30000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0;
}

TEST(ArchiveTest, ListsAndExtractsAnArchiveOfTheZipProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("src/bin"));
    const QByteArray tool = QByteArray("#!/bin/sh\necho new\n").repeated(50);
    ASSERT_TRUE(WriteBytes(dir.filePath("src/bin/tool"), tool));
    QFile::setPermissions(dir.filePath("src/bin/tool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadGroup | QFile::ExeGroup);
    ASSERT_TRUE(WriteBytes(dir.filePath("src/readme.txt"), "read me"));
    ASSERT_TRUE(RunZipProgram(dir.filePath("src"), {"-q", "-r", "-X", "../made.zip", "bin", "readme.txt"}));

    Archive archive;
    const ArchiveResult opened = archive.Open(dir.filePath("made.zip"));
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    EXPECT_EQ(archive.FileCount(), 2); // the folder entry bin/ is not a file
    const auto &entries = archive.Entries();
    const auto tool_entry = std::find_if(entries.begin(), entries.end(),
                                         [](const auto &e) { return e.EntryName == QLatin1String("tool"); });
    ASSERT_NE(tool_entry, entries.end());
    EXPECT_EQ(tool_entry->EntryFolder, QStringLiteral("bin"));
    EXPECT_EQ(tool_entry->Size, tool.size());
    EXPECT_EQ(tool_entry->Method, QStringLiteral("Deflated"));
    EXPECT_EQ(tool_entry->CRC, HandMadeZip::Crc32(tool));
    EXPECT_LT(tool_entry->CompressionRatio, 100);
    EXPECT_TRUE(tool_entry->Executable);
    EXPECT_TRUE(tool_entry->Date.isValid());

    // The declared file sits in a folder of the archive: it comes out flat.
    const QString target = dir.filePath("tool.new");
    const ArchiveResult extracted = archive.ExtractEntryToFile(QStringLiteral("tool"), target);
    ASSERT_TRUE(extracted.ok) << extracted.error.toStdString();
    EXPECT_EQ(ReadAllOf(target), tool);
    // Name matching ignores letter case, as on the platform the archives
    // were made for.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(archive.ExtractEntry(QStringLiteral("README.TXT"), buffer).ok);
    EXPECT_EQ(buffer.data(), QByteArray("read me"));
}

TEST(ArchiveTest, RefusesSymbolicLinksAndEncryptionFromTheZipProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("src"));
    ASSERT_TRUE(WriteBytes(dir.filePath("src/comp.bin"), "payload"));
    ASSERT_TRUE(QFile::link("/etc/passwd", dir.filePath("src/link")));
    ASSERT_TRUE(RunZipProgram(dir.filePath("src"), {"-q", "-y", "../link.zip", "comp.bin", "link"}));
    ASSERT_TRUE(RunZipProgram(dir.filePath("src"), {"-q", "-P", "secret", "../locked.zip", "comp.bin"}));

    const struct {
        const char *archive;
        const char *error;
    } cases[] = {{"link.zip", "Symbolic link"}, {"locked.zip", "Encrypted"}};
    for (const auto &c : cases) {
        Archive archive;
        ASSERT_TRUE(archive.Open(dir.filePath(c.archive)).ok) << c.archive;
        const QString target = dir.filePath(QStringLiteral("out-") + c.archive);
        const ArchiveResult result = archive.ExtractEntryToFile(QStringLiteral("comp.bin"), target);
        EXPECT_FALSE(result.ok) << c.archive;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.error))) << result.error.toStdString();
        EXPECT_FALSE(QFile::exists(target)) << c.archive;
    }
}

HandMadeZipEntry HandMadeEntry(const QByteArray &name, const QByteArray &data)
{
    HandMadeZipEntry entry;
    entry.name = name;
    entry.data = data;
    return entry;
}

// Every hostile archive is refused before a byte is written, whichever
// entry carries the fault.
TEST(ArchiveTest, RefusesHostileArchivesBeforeWriting)
{
    HandMadeZipEntry symlink = HandMadeEntry("evil", "/etc/passwd");
    symlink.unixMode = 0120777;
    HandMadeZipEntry bomb = HandMadeEntry("comp.bin", QByteArray(64, 'x'));
    bomb.deflate = true;
    bomb.declaredSize = 1LL << 30;
    HandMadeZipEntry encrypted = HandMadeEntry("comp.bin", "payload");
    encrypted.encryptedFlag = true;

    const struct {
        const char *what;
        QVector<HandMadeZipEntry> entries;
        const char *error;
    } cases[] = {
        {"parent folder", {HandMadeEntry("comp.bin", "ok"), HandMadeEntry("../x", "evil")}, "outside"},
        {"parent inside a path", {HandMadeEntry("a/../../x", "evil"), HandMadeEntry("comp.bin", "ok")}, "outside"},
        {"backslash parent", {HandMadeEntry("comp.bin", "ok"), HandMadeEntry("..\\x", "evil")}, "outside"},
        {"absolute", {HandMadeEntry("comp.bin", "ok"), HandMadeEntry("/etc/x", "evil")}, "outside"},
        {"drive letter", {HandMadeEntry("comp.bin", "ok"), HandMadeEntry("C:x", "evil")}, "outside"},
        {"symbolic link", {HandMadeEntry("comp.bin", "ok"), symlink}, "Symbolic link"},
        {"duplicate", {HandMadeEntry("comp.bin", "one"), HandMadeEntry("sub/COMP.BIN", "two")}, "twice"},
        {"64 bytes declaring 1 GB", {bomb}, "ratio"},
        {"encrypted", {encrypted}, "Encrypted"},
        {"missing", {HandMadeEntry("other.bin", "x")}, "does not hold"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        HandMadeZip zip;
        for (const auto &entry : c.entries)
            zip.Add(entry);
        Archive archive;
        const ArchiveResult opened = archive.OpenData(zip.Bytes());
        ASSERT_TRUE(opened.ok) << c.what << ": " << opened.error.toStdString();
        const QString target = dir.filePath(QStringLiteral("out"));
        const ArchiveResult result = archive.ExtractEntryToFile(QStringLiteral("comp.bin"), target);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.error), Qt::CaseInsensitive))
            << c.what << ": " << result.error.toStdString();
        EXPECT_FALSE(QFile::exists(target)) << c.what;
    }
}

namespace {

struct BudgetGuard {
    explicit BudgetGuard(int64_t bytes) { platform::SetMemoryBudget(bytes); }
    ~BudgetGuard() { platform::SetMemoryBudget(0); }
};

} // namespace

// The archive's bounds follow the machine: the entries a listing takes and
// the size of a file extracted into memory follow the memory budget (above
// the 10,000 entries and 256 MiB they once were on a large machine), a file
// extracted into a folder the room left there.
TEST(ArchiveTest, BoundsFollowTheMachine)
{
    constexpr int64_t kMiB = int64_t(1) << 20;
    const struct {
        const char *what;
        std::function<int64_t()> bound;
        std::function<int64_t(int64_t)> derived; // from the budget
        int64_t oldBound;
    } cases[] = {
        {"entries listed", [] { return Archive::MaxEntries(); }, [](int64_t b) { return b / 1024; }, 10000},
        {"file extracted into memory", [] { return Archive::MaxEntryBytesInMemory(); },
         [](int64_t b) { return b; }, 256 * kMiB},
    };
    for (const int64_t budget : {int64_t(16) << 30, kMiB}) {
        const BudgetGuard guard(budget);
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at a budget of " << budget);
            EXPECT_EQ(c.bound(), c.derived(budget));
            if (budget > kMiB) {
                EXPECT_GT(c.bound(), c.oldBound);
            }
        }
    }
    // Other programs write to the disk meanwhile: the room within 1%.
    QTemporaryDir dir;
    const double room = double(QStorageInfo(dir.path()).bytesAvailable());
    EXPECT_NEAR(double(Archive::MaxEntryBytesIn(dir.path())), room, room / 100);
    // A real deflate stream never packs better than this.
    EXPECT_GE(Archive::kMaxRatio, 1032);
}

// Real archives just above what a budget holds: a file one byte larger
// than the budget is written to a folder but not into memory, and a listing
// of one entry more than the budget holds is refused; 2 MiB of zeros,
// deflate's best ratio, and 10,001 entries are taken on this machine.
TEST(ArchiveTest, RealArchivesAreTakenUpToWhatTheMachineHolds)
{
    constexpr int64_t kBudget = int64_t(1) << 20;
    QByteArray data(int(kBudget) + 1, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char((i * 7919) >> 3);
    QTemporaryDir dir;
    {
        const BudgetGuard guard(kBudget);
        Archive archive;
        ASSERT_TRUE(archive.OpenData(HandMadeZip().AddFile("comp.bin", data).Bytes()).ok);
        QBuffer memory;
        memory.open(QIODevice::WriteOnly);
        const ArchiveResult inMemory = archive.ExtractEntry(QStringLiteral("comp.bin"), memory);
        EXPECT_FALSE(inMemory.ok);
        EXPECT_TRUE(inMemory.error.contains(QLatin1String("too large"))) << inMemory.error.toStdString();
        EXPECT_EQ(memory.size(), 0);
        const QString target = dir.filePath("comp.bin");
        const ArchiveResult toFile = archive.ExtractEntryToFile(QStringLiteral("comp.bin"), target);
        ASSERT_TRUE(toFile.ok) << toFile.error.toStdString();
        EXPECT_EQ(ReadAllOf(target), data);
        QFile file(dir.filePath("through a device"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(archive.ExtractEntry(QStringLiteral("comp.bin"), file).ok);
    }
    const auto entries = [](int count) {
        HandMadeZip zip;
        for (int i = 0; i < count; ++i)
            zip.AddFile(QByteArray("f") + QByteArray::number(i), "x");
        return zip.AddFile("comp.bin", "payload").Bytes();
    };
    {
        const BudgetGuard guard(10 * Archive::kListedEntryBytes);
        Archive archive;
        EXPECT_TRUE(archive.OpenData(entries(9)).ok);
        const ArchiveResult opened = archive.OpenData(entries(10));
        EXPECT_FALSE(opened.ok);
        EXPECT_TRUE(opened.error.contains(QLatin1String("too many"))) << opened.error.toStdString();
    }
    Archive archive;
    const ArchiveResult many = archive.OpenData(entries(10000));
    ASSERT_TRUE(many.ok) << many.error.toStdString();
    EXPECT_EQ(archive.FileCount(), 10001);

    HandMadeZipEntry zeros = HandMadeEntry("comp.bin", QByteArray(2 * 1024 * 1024, '\0'));
    zeros.deflate = true;
    ASSERT_TRUE(archive.OpenData(HandMadeZip().Add(zeros).Bytes()).ok);
    EXPECT_GT(archive.Entries().at(0).Size / archive.Entries().at(0).PackedSize, 200);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const ArchiveResult extracted = archive.ExtractEntry(QStringLiteral("comp.bin"), out);
    ASSERT_TRUE(extracted.ok) << extracted.error.toStdString();
    EXPECT_EQ(out.data(), zeros.data);
}

TEST(ArchiveTest, FailsOnDataThatDoesNotMatchItsHeader)
{
    HandMadeZipEntry badCrc = HandMadeEntry("comp.bin", QByteArray("payload").repeated(100));
    badCrc.deflate = true;
    badCrc.declaredCrc = 0x12345678;
    HandMadeZipEntry shortDeclared = HandMadeEntry("comp.bin", QByteArray("payload").repeated(100));
    shortDeclared.deflate = true;
    shortDeclared.declaredSize = 10;
    HandMadeZipEntry longDeclared = HandMadeEntry("comp.bin", QByteArray("payload").repeated(100));
    longDeclared.deflate = true;
    longDeclared.declaredSize = 5000;

    QTemporaryDir dir;
    for (const auto &entry : {badCrc, shortDeclared, longDeclared}) {
        Archive archive;
        ASSERT_TRUE(archive.OpenData(HandMadeZip().Add(entry).Bytes()).ok);
        const QString target = dir.filePath(QStringLiteral("out"));
        const ArchiveResult result = archive.ExtractEntryToFile(QStringLiteral("comp.bin"), target);
        EXPECT_FALSE(result.ok) << entry.declaredSize << " " << entry.declaredCrc;
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(QFile::exists(target)) << "a failed extraction leaves no partial file";
    }
}

TEST(ArchiveTest, OpenFailsWithATextOnWhatIsNoArchive)
{
    const QByteArray good = HandMadeZip().AddFile("comp.bin", "payload").Bytes();
    for (const QByteArray &bytes : {QByteArray("not a zip at all"), good.left(good.size() - 10)}) {
        Archive archive;
        const ArchiveResult result = archive.OpenData(bytes);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(archive.CheckFor(QStringLiteral("comp.bin")).ok);
    }
    // No bytes at all read as an empty archive, which holds no component.
    Archive empty;
    if (empty.OpenData(QByteArray()).ok) {
        EXPECT_EQ(empty.FileCount(), 0);
    }
    EXPECT_FALSE(empty.CheckFor(QStringLiteral("comp.bin")).ok);
    Archive missing;
    EXPECT_FALSE(missing.Open(QStringLiteral("/nonexistent/archive.zip")).ok);
}

TEST(ArchiveTest, NeverWritesOverAnExistingFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("there");
    ASSERT_TRUE(WriteBytes(target, "old"));
    Archive archive;
    ASSERT_TRUE(archive.OpenData(HandMadeZip().AddFile("comp.bin", "new").Bytes()).ok);
    EXPECT_FALSE(archive.ExtractEntryToFile(QStringLiteral("comp.bin"), target).ok);
    EXPECT_EQ(ReadAllOf(target), QByteArray("old"));
}

} // namespace KV_UNITY_ID
