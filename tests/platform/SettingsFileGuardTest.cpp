#include "platform/SettingsFileGuard.h"
#include "platform/MemoryBudget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace platform;

TEST(SettingsFileGuard, SerialisedValuesAreFoundHoweverTheyAreWritten)
{
    const struct {
        QByteArray text;
        bool serialised;
    } cases[] = {
        {"[Settings]\nLanguage=German\nMonitor=1.5\n", false},
        {"[Settings]\nData=@ByteArray(\\0\\x1\\xff)\nText=@@at sign\nList=a, b, c\n", false},
        {"Value=@Variant(\\0\\0\\0\\t\\0r=1.)\n", true},
        {"Value=@DateTime(\\0\\0\\0\\x10)\n", true},
        {"Value=\"@Variant(\\0)\"\n", true},                     // quoted
        {"Value=a, @Variant(\\0)\n", true},                       // a list's second entry
        {"Value=\\x40Variant(\\0)\n", true},                      // '@' as a hex escape
        {"Value=\\x0040Variant(\\0)\n", true},                    // with leading zeros
        {"Value=\\100Variant(\\0)\n", true},                      // as an octal escape
        {"Value=@Vari\\\nant(\\0)\n", true},                      // over a continued line
        {QByteArray("V\0=\0@\0V\0a\0r\0i\0a\0n\0t\0(\0", 22), true}, // UTF-16
        {"Value=@Variant", false},                                // no opening bracket
        // Found by the fuzzer: escapes longer than any character code
        // once kept the check from moving on.
        {"Value=\\1" + QByteArray(100, '1') + "\\x" + QByteArray(100, 'f') + "\n", false},
        {"Value=\\1" + QByteArray(100, '1') + "@Variant(\n", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HoldsSerializedValue(c.text), c.serialised) << c.text.toStdString();
}

TEST(SettingsFileGuard, UnsafeFileIsSetAsideOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/s.ini");
    const auto write = [&path](const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    EXPECT_TRUE(SettingsFileSafeToRead(path, true)); // missing
    write("[Settings]\nLanguage=German\n");
    EXPECT_TRUE(SettingsFileSafeToRead(path, true));

    // A rewrite is checked again (another size).
    write("[Settings]\nValue=@Variant(\\0\\0\\0\\t\\0r=1.)\n");
    EXPECT_FALSE(SettingsFileSafeToRead(path, false));
    EXPECT_TRUE(QFile::exists(path));
    QFile::copy(path, path + QStringLiteral(".damaged")); // an older one is kept
    write("[Settings]\nValue=@Variant(\\0\\0\\0\\t\\0r=2.)\n");
    EXPECT_TRUE(SettingsFileSafeToRead(path, true));
    EXPECT_FALSE(QFile::exists(path));
    QFile older(path + QStringLiteral(".damaged"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_TRUE(older.readAll().contains("r=1."));
    QFile aside(path + QStringLiteral(".damaged-2"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_TRUE(aside.readAll().contains("r=2."));

    // Past the 4 MiB once refused: read. Past an eighth of the memory
    // budget: never read.
    const QByteArray large = "[Settings]\nList=" + QByteArray(4 * 1024 * 1024, 'a') + "\n";
    write(large);
    EXPECT_TRUE(SettingsFileSafeToRead(path, false));
    struct BudgetGuard {
        BudgetGuard() { platform::SetMemoryBudget(int64_t(32) << 20); }
        ~BudgetGuard() { platform::SetMemoryBudget(0); }
    } budget;
    ASSERT_EQ(MaxSettingsFileSize(), 4 * 1024 * 1024);
    write(large + "\n"); // another size: checked again
    EXPECT_FALSE(SettingsFileSafeToRead(path, false));
}

// The user's file with a line QSettings cannot read is set aside whole: what
// reads of it may be any bytes, and a write would carry them on. The
// machine's file (never moved) is read for what reads.
TEST(SettingsFileGuard, AUsersFileWithLinesThatDoNotReadIsSetAside)
{
    QByteArray random(4096, '\0');
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    const struct {
        const char *name;
        QByteArray bytes;
        bool readsWhole;
    } cases[] = {
        {"values only", "[Settings]\nLanguage=German\n[Other]\nKeep=1\n", true},
        {"empty", "", true},
        {"a line without a value", "[Settings]\nLanguage=German\nnot a value\n", false},
        {"bytes of every kind", random, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/s.ini");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        EXPECT_TRUE(SettingsFileSafeToRead(path, false));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(SettingsFileSafeToRead(path, true));
        EXPECT_EQ(QFile::exists(path), c.readsWhole);
        EXPECT_EQ(QFile::exists(path + QStringLiteral(".damaged")), !c.readsWhole);
    }
}

// Only a regular file is opened: a pipe would block the open for good (it
// waits for a writer), a device would be read without end. They are set
// aside as damaged files are and the sink learns where; a folder of that
// name is neither read nor moved.
TEST(SettingsFileGuard, AnythingButARegularFileIsRefusedWithoutOpeningIt)
{
    QTemporaryDir dir;
    static QStringList told;
    told.clear();
    SetSettingsSetAsideSink([](const QString &path, const QString &aside) { told << path << aside; });
    const std::shared_ptr<void> unset(nullptr, [](void *) { SetSettingsSetAsideSink(nullptr); });

    const QString pipe = dir.path() + QStringLiteral("/pipe.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(SettingsFileSafeToRead(pipe, false));
    EXPECT_TRUE(SettingsFileSafeToRead(pipe, true));
    EXPECT_FALSE(QFileInfo::exists(pipe));
    EXPECT_EQ(told, QStringList({pipe, pipe + QStringLiteral(".damaged")}));

    const QString device = dir.path() + QStringLiteral("/device.ini");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    EXPECT_FALSE(SettingsFileSafeToRead(device, false));

    const QString folder = dir.path() + QStringLiteral("/folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(SettingsFileSafeToRead(folder, true));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(told.size(), 2);
}

// The checks read the file through a copy of their own. A kill during a
// check once left that copy in the temporary folder for good; it lies
// beside the file now, and the next check of the file clears what a
// killed run left there, but not what a running program still reads.
TEST(SettingsFileGuard, ChecksLeaveNoCopyBehindAndClearWhatAKilledRunLeft)
{
    QTemporaryDir dir;
    QTemporaryDir tmp;
    ASSERT_TRUE(dir.isValid() && tmp.isValid());
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    const auto write = [](const QString &file, const QByteArray &bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    write(path, "[Settings]\nLanguage=German\n");
    const QString killed = path + QStringLiteral(".check-Ab3dE9");
    const QString held = path + QStringLiteral(".check-Zz9yY1");
    const QString other = dir.filePath(QStringLiteral("t.ini.check-Qq1wW2"));
    for (const QString &f : {killed, held, other})
        write(f, "[Settings]\nLanguage=German\n");
    // Another program checking the file now holds its copy locked.
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    EXPECT_TRUE(SettingsFileSafeToRead(path, true));
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("Settings/Language"), QStringLiteral("French"));
        s.sync();
        EXPECT_TRUE(SettingsWrittenWhole(s));
    }
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    ::close(fd);

    EXPECT_FALSE(QFileInfo::exists(killed)) << "a copy a killed run left stays";
    EXPECT_TRUE(QFileInfo::exists(held)) << "a copy another program reads was removed";
    EXPECT_TRUE(QFileInfo::exists(other)) << "another file's copy was removed";
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "the check wrote to the temporary folder";
    QStringList beside = QDir(dir.path()).entryList({QStringLiteral("s.ini.check-*")}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(beside, QStringList{QFileInfo(held).fileName()}) << "the checks left their own copies";
}

} // namespace KV_UNITY_ID
