#include "updater/Connection.h"
#include "updater/Security.h"
#include "updater/UpdaterSettings.h"

#include "LoopbackHttpServer.h"
#include "UpdaterSandbox.h"
#include "support/ImmutableFile.h"
#include "support/SmallDisk.h"
#include "support/WithoutHome.h"
#include "updater/FileHelpers.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterPaths.h"

#include <memory>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

void WriteIni(const QString &file, const QString &key, const QVariant &value)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

} // namespace

TEST(UpdaterConnection, AsksTheUpdateHostWithHead)
{
    LoopbackHttpServer server(404);
    // Any answer of the host counts, an error status included.
    EXPECT_TRUE(CheckWebConnection(QUrl(server.Url()), 60000));
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests().first(), QStringLiteral("HEAD /update.txt HTTP/1.1"));
}

TEST(UpdaterConnection, NoAnswerIsNoConnection)
{
    quint16 closedPort = 0;
    {
        LoopbackHttpServer gone;
        closedPort = gone.Port();
    }
    EXPECT_FALSE(CheckWebConnection(QUrl(QStringLiteral("http://127.0.0.1:%1/u.txt").arg(closedPort)), 60000));
    LoopbackHttpServer silent(200, false);
    QElapsedTimer timer;
    timer.start();
    // The silent server never answers: only the check's own time ends it.
    EXPECT_FALSE(CheckWebConnection(QUrl(silent.Url()), 300));
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_FALSE(CheckWebConnection(QUrl(QStringLiteral("not an address")), 300));
}

TEST(UpdaterSettings, TypedReadsWithTheCallersDefault)
{
    UpdaterSandbox sandbox;
    ASSERT_TRUE(WriteUpdaterSetting(QStringLiteral("Count"), 42));
    ASSERT_TRUE(WriteUpdaterSetting(QStringLiteral("Flag"), true));
    ASSERT_TRUE(WriteUpdaterSetting(QStringLiteral("Advertise/Ratio"), QStringLiteral("2,5")));
    ASSERT_TRUE(WriteUpdaterSetting(QStringLiteral("Path"), QStringLiteral("$HOME/%PATH%")));
    EXPECT_TRUE(QFileInfo::exists(sandbox.Path("config/OrvoUpdate/OrvoUpdate.ini")));
    struct Case {
        const char *name;
        QVariant defaultValue;
        QVariant expected;
    } cases[] = {
        {"Count", 7, 42},
        {"Count", QStringLiteral("x"), QStringLiteral("42")},
        {"Flag", false, true},
        {"Advertise/Ratio", 1.0, 2.5},
        {"Path", QString(), QStringLiteral("$HOME/%PATH%")},  // nothing expanded
        {"Path", 3, 3},                                      // no number: the default
        {"Missing", 9, 9},
    };
    for (const Case &c : cases) {
        const QVariant read = ReadUpdaterSetting(QString::fromLatin1(c.name), c.defaultValue);
        EXPECT_EQ(read, c.expected) << c.name;
        EXPECT_EQ(read.typeId(), c.expected.typeId()) << c.name;
    }
}

// Without HOME the update program's folders would stand below the root of
// the file system ("/.config", "/.local/state", "/.cache"): it keeps nothing
// there, and says so.
TEST(UpdaterSettings, WithoutAHomeNothingIsKeptBelowTheRoot)
{
    UpdaterSandbox sandbox;
    const kvtest::WithoutHome noHome;
    const struct {
        const char *what;
        QString path;
    } places[] = {
        {"settings file", UserSettingsFile()}, {"log", LogFilePath()},         {"config", UpdaterConfigFolder()},
        {"state", UpdaterStateFolder()},       {"cache", UpdaterCacheFolder()}, {"data", UpdaterDataFolder()},
        {"downloads", TemporaryFolder()},
    };
    for (const auto &place : places)
        EXPECT_TRUE(place.path.isEmpty()) << place.what << ": " << place.path.toStdString();
    EXPECT_FALSE(WriteUpdaterSetting(QStringLiteral("Advertise/spring"), QStringLiteral("x")));
    EXPECT_FALSE(WriteLog(QStringLiteral("nowhere")));
    EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Advertise/spring"), QStringLiteral("none")), QStringLiteral("none"));
}

TEST(UpdaterSettings, InformationAddressFromTheMachineElseTheBuildNeverAnother)
{
    UpdaterSandbox sandbox;
    const QString machineFile = sandbox.Path("etc/OrvoUpdate/OrvoUpdate.ini");
    const QString userFile = sandbox.Path("config/OrvoUpdate/OrvoUpdate.ini");
    struct DefaultAddress {
        ~DefaultAddress() { SetDefaultInformationAddress(std::nullopt); }
    } putBack;

    // A build from source has no address, and nothing else takes its place.
    SetDefaultInformationAddress(QString());
    QString rejected;
    EXPECT_TRUE(InformationAddress(&rejected).isEmpty());
    EXPECT_TRUE(rejected.isEmpty());
    const QUrl built(QStringLiteral("https://updates.build.example/u.txt"));
    SetDefaultInformationAddress(built.toString());
    EXPECT_EQ(InformationAddress(), built);

    // The user's settings never choose where code comes from.
    WriteIni(userFile, QStringLiteral("InformationAddress"), QStringLiteral("https://user.example/u.txt"));
    EXPECT_EQ(InformationAddress(), built);

    struct Case {
        const char *configured;
        bool accepted;
    } cases[] = {
        {"https://mirror.example/u.txt", true},
        {"http://127.0.0.1:8080/u.txt", true},
        {"http://[::1]:8080/u.txt", true},
        {"http://localhost/u.txt", true},
        {"http://mirror.example/u.txt", false},
        {"http://10.0.0.1/u.txt", false},
        {"ftp://127.0.0.1/u.txt", false},
        {"file:///tmp/u.txt", false},
        {"https://user:secret@mirror.example/u.txt", false},
        {"https:///nohost", false},
    };
    for (const Case &c : cases) {
        WriteIni(machineFile, QStringLiteral("InformationAddress"), QString::fromLatin1(c.configured));
        rejected.clear();
        const QUrl address = InformationAddress(&rejected);
        if (c.accepted) {
            EXPECT_EQ(address, QUrl(QString::fromLatin1(c.configured))) << c.configured;
            EXPECT_TRUE(rejected.isEmpty()) << c.configured;
        } else {
            // Refused: no fall-back to the built-in address.
            EXPECT_TRUE(address.isEmpty()) << c.configured;
            EXPECT_EQ(rejected, QString::fromLatin1(c.configured));
        }
    }
    // An empty machine value switches the updates off.
    WriteIni(machineFile, QStringLiteral("InformationAddress"), QString());
    rejected.clear();
    EXPECT_TRUE(InformationAddress(&rejected).isEmpty());
    EXPECT_TRUE(rejected.isEmpty());
}

TEST(UpdaterSettings, InformationRedirectsNeverLeaveHttps)
{
    const struct {
        const char *from;
        const char *target;
        bool accepted;
    } cases[] = {
        {"https://updates.example/u.txt", "https://mirror.example/u.txt", true},
        {"https://updates.example/u.txt", "http://127.0.0.1:8080/u.txt", false},
        {"https://updates.example/u.txt", "http://localhost/u.txt", false},
        {"https://updates.example/u.txt", "http://mirror.example/u.txt", false},
        {"http://127.0.0.1:8080/u.txt", "http://127.0.0.1:8081/u.txt", true},
        {"http://127.0.0.1:8080/u.txt", "https://mirror.example/u.txt", true},
        {"http://127.0.0.1:8080/u.txt", "http://mirror.example/u.txt", false},
        {"http://127.0.0.1:8080/u.txt", "file:///etc/passwd", false},
        {"https://updates.example/u.txt", "https://user:pw@mirror.example/u.txt", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsAcceptableInformationRedirect(QUrl(QString::fromLatin1(c.from)), QUrl(QString::fromLatin1(c.target))),
                  c.accepted)
            << c.from << " -> " << c.target;
    }
}

TEST(UpdaterSettings, FirstMachineFolderWithTheKeyWins)
{
    UpdaterSandbox sandbox;
    qputenv("XDG_CONFIG_DIRS", (sandbox.Path("first") + QLatin1Char(':') + sandbox.Path("second")).toUtf8());
    WriteIni(sandbox.Path("second/OrvoUpdate/OrvoUpdate.ini"), QStringLiteral("Limit"), 2);
    EXPECT_EQ(ReadMachineSetting(QStringLiteral("Limit"), 0), QVariant(2));
    WriteIni(sandbox.Path("first/OrvoUpdate/OrvoUpdate.ini"), QStringLiteral("Limit"), 1);
    EXPECT_EQ(ReadMachineSetting(QStringLiteral("Limit"), 0), QVariant(1));
}

TEST(UpdaterSettings, FileWithASerialisedValueIsNeverParsed)
{
    // A value read as a list of about 1.9 billion entries would make
    // QSettings reserve some 60 GB while parsing the file.
    UpdaterSandbox sandbox;
    const QByteArray hostile = "[General]\nLimit=3\nValue=@Variant(\\0\\0\\0\\t\\0r=1.)\n";
    const auto put = [&hostile](const QString &path) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hostile);
    };
    qputenv("XDG_CONFIG_DIRS", sandbox.Path("machine").toUtf8());
    const QString machineFile = sandbox.Path("machine/OrvoUpdate/OrvoUpdate.ini");
    put(machineFile);
    EXPECT_EQ(ReadMachineSetting(QStringLiteral("Limit"), 0), QVariant(0));
    EXPECT_TRUE(QFile::exists(machineFile)); // read-only: passed over

    // The user's file is set aside; the next write starts a new one.
    put(UserSettingsFile());
    EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Limit"), 0), QVariant(0));
    EXPECT_TRUE(QFile::exists(UserSettingsFile() + QStringLiteral(".damaged")));
    ASSERT_TRUE(WriteUpdaterSetting(QStringLiteral("Limit"), 4));
    EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Limit"), 0), QVariant(4));
}

// A file QSettings cannot read whole is set aside, as it was, at the first
// read (the program reads its settings before it writes any), told once in
// the log; the writes then go to a new file that holds only them.
TEST(UpdaterSettings, AFileThatCannotBeReadWholeIsSetAsideOnceAndTheNewFileIsClean)
{
    QByteArray random(64 * 1024, '\0');
    QRandomGenerator generator(95);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"64 KB of random bytes", random},
        {"a name and value of odd bytes", QByteArray("\x84=\0E\x8a,", 6)},
        {"a list ending in a NUL byte", QByteArray("X=a,b\0", 6)},
        {"six bytes without a value", QByteArray("\x93\x01Q\xfe\x10\x7f", 6)},
    };
    for (const auto &c : cases) {
        UpdaterSandbox sandbox;
        const QString file = UserSettingsFile();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath())) << c.name;
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << c.name;
            ASSERT_EQ(out.write(c.bytes), c.bytes.size()) << c.name;
        }
        EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Limit"), 0), QVariant(0)) << c.name;
        EXPECT_TRUE(WriteUpdaterSetting(QStringLiteral("Limit"), 4)) << c.name;
        EXPECT_TRUE(WriteUpdaterSetting(QStringLiteral("Other"), 5)) << c.name;
        EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Limit"), 0), QVariant(4)) << c.name;
        EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Other"), 0), QVariant(5)) << c.name;
        QStringList keys = QSettings(file, QSettings::IniFormat).allKeys();
        keys.sort();
        EXPECT_EQ(keys, QStringList({"Limit", "Other"})) << c.name << ": " << keys.join(", ").toStdString();
        QFile aside(file + QStringLiteral(".damaged"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(aside.readAll(), c.bytes) << c.name;
        const QString log = sandbox.LogText();
        EXPECT_EQ(log.count(QStringLiteral("Damaged settings file set aside as ") + file + QStringLiteral(".damaged")), 1)
            << c.name << ": " << log.toStdString();
        EXPECT_EQ(log.count(QStringLiteral("Settings could not be written")), 0) << c.name << ": " << log.toStdString();
    }
}

// A settings file damaged again, and again, is set aside each time under a
// name of its own: no copy set aside before is replaced, and each log line
// names the copy it tells of.
TEST(UpdaterSettings, EveryDamagedSettingsFileSetAsideIsKept)
{
    UpdaterSandbox sandbox;
    const QString file = UserSettingsFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    const struct {
        const char *what;
        QByteArray bytes;
        const char *keptAs;
    } damaged[] = {
        {"six bytes without a value", QByteArray("\x93\x01Q\xfe\x10\x7f", 6), ".damaged"},
        {"a serialised value", "[General]\nValue=@Variant(\\0\\0\\0\\t\\0r=1.)\n", ".damaged-2"},
        {"a list ending in a NUL byte", QByteArray("X=a,b\0", 6), ".damaged-3"},
    };
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.what);
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(d.bytes), d.bytes.size());
        }
        EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Limit"), 0), QVariant(0));
        EXPECT_TRUE(WriteUpdaterSetting(QStringLiteral("Limit"), 4));
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).allKeys(), QStringList({"Limit"}));
    }
    const QString log = sandbox.LogText();
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.what);
        const QString aside = file + QString::fromLatin1(d.keptAs);
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), d.bytes);
        EXPECT_EQ(log.count(QStringLiteral("Damaged settings file set aside as ") + aside + QStringLiteral(" - ")), 1)
            << log.toStdString();
    }
}

// Every write the disk refuses is told once in the log, with the file and
// the reason, as the main program tells it.
TEST(UpdaterSettings, AWriteTheDiskRefusesNamesTheFileAndTheReason)
{
    enum class Fault { FullDisk, ReadOnlyDisk, ReadOnlyFile, ReadOnlyFolder, FileIsAFolder, FileInPath };
    const struct {
        const char *name;
        Fault fault;
        const char *reason;
    } cases[] = {
        {"full disk", Fault::FullDisk, "the disk is full"},
        {"read-only disk", Fault::ReadOnlyDisk, "the disk is read-only"},
        {"read-only file", Fault::ReadOnlyFile, "there is no permission to write it"},
        {"read-only folder", Fault::ReadOnlyFolder, "there is no permission to write it"},
        {"a folder with the file's name", Fault::FileIsAFolder, "a folder has the file's name"},
        {"a file for the folder", Fault::FileInPath, "a file stands where a folder of its path should be"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterSandbox sandbox;
        const QString file = UserSettingsFile();
        const QString folder = QFileInfo(file).absolutePath();
        std::unique_ptr<kvtest::SmallDisk> disk;
        std::unique_ptr<kvtest::ImmutableFile> readOnly;
        const auto put = [&file] {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("Limit=3\n");
        };
        switch (c.fault) {
        case Fault::FullDisk:
        case Fault::ReadOnlyDisk:
            disk = std::make_unique<kvtest::SmallDisk>(folder, 64);
            if (!disk->Ok())
                GTEST_SKIP() << "no tmpfs can be mounted here: " << disk->Error().toStdString();
            put();
            if (c.fault == Fault::FullDisk)
                disk->Fill();
            else
                ASSERT_TRUE(disk->MakeReadOnly());
            break;
        case Fault::ReadOnlyFile:
        case Fault::ReadOnlyFolder:
            ASSERT_TRUE(QDir().mkpath(folder));
            put();
            readOnly = std::make_unique<kvtest::ImmutableFile>(c.fault == Fault::ReadOnlyFile ? file : folder);
            if (!readOnly->Ok())
                GTEST_SKIP() << "no file can be made read-only for root here: " << readOnly->Error().toStdString();
            break;
        case Fault::FileIsAFolder:
            ASSERT_TRUE(QDir().mkpath(file));
            break;
        case Fault::FileInPath:
            ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
            QFile(folder).open(QIODevice::WriteOnly);
            break;
        }
        EXPECT_FALSE(WriteUpdaterSetting(QStringLiteral("Limit"), 4));
        EXPECT_FALSE(WriteUpdaterSetting(QStringLiteral("Other"), 5));
        const QString log = sandbox.LogText();
        EXPECT_EQ(log.count(QStringLiteral("Settings could not be written to ") + file + QStringLiteral(": ")
                            + QString::fromUtf8(c.reason)),
                  1)
            << log.toStdString();
    }
}

// A pipe under the settings file's name would block the program for good: it
// is set aside unopened, and the write goes to a new file. A folder there
// fails every write. Either is told once, in the log.
TEST(UpdaterSettings, APipeOrAFolderForTheFileNeitherBlocksNorThrows)
{
    {
        UpdaterSandbox sandbox;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(UserSettingsFile()).absolutePath()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(UserSettingsFile()).constData(), 0600), 0);
        EXPECT_TRUE(WriteUpdaterSetting(QStringLiteral("Limit"), 4));
        EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Limit"), 0), QVariant(4));
        EXPECT_TRUE(QFileInfo(UserSettingsFile() + QStringLiteral(".damaged")).exists());
        EXPECT_EQ(sandbox.LogText().count(QStringLiteral("Damaged settings file set aside as ")), 1);
    }
    {
        UpdaterSandbox sandbox;
        ASSERT_TRUE(QDir().mkpath(UserSettingsFile()));
        EXPECT_FALSE(WriteUpdaterSetting(QStringLiteral("Limit"), 4));
        EXPECT_FALSE(WriteUpdaterSetting(QStringLiteral("Other"), 5));
        EXPECT_EQ(ReadUpdaterSetting(QStringLiteral("Limit"), 0), QVariant(0));
        EXPECT_TRUE(QFileInfo(UserSettingsFile()).isDir());
        EXPECT_EQ(sandbox.LogText().count(QStringLiteral("Settings could not be written to ")), 1);
    }
}

TEST(UpdaterSecurity, WriteTestOfTheInstallFolder)
{
    UpdaterSandbox sandbox;
    EXPECT_TRUE(InstallFolderWritable(sandbox.Root()));
    EXPECT_TRUE(QDir(sandbox.Root()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("write-test")).isEmpty());
    EXPECT_FALSE(InstallFolderWritable(sandbox.Path("missing")));
    EXPECT_FALSE(InstallFolderWritable(QString()));
    QFile file(sandbox.Path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(InstallFolderWritable(sandbox.Path("file")));
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(sandbox.Path("system")));
        QFile::setPermissions(sandbox.Path("system"), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(InstallFolderWritable(sandbox.Path("system")));
        QFile::setPermissions(sandbox.Path("system"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace KV_UNITY_ID
