// Restoring a restore point: reading its file, the check pass and the
// restore pass, through a fake window and a fake main program.
#include "InstallSandbox.h"
#include "support/HeldChannel.h"
#include "updater/FileHelpers.h"
#include "updater/InstallSwap.h"
#include "updater/InstallTargets.h"
#include "updater/Restore.h"
#include "updater/RestorePoint.h"
#include "updater/UpdaterChannel.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

class FakeRestoreView : public IRestoreView {
public:
    void SetEntryState(qsizetype row, const QString &text, const QString &icon, const QColor &color) override
    {
        texts[row] << text;
        icons[row] = icon;
        colors[row] = color;
        if (onState)
            onState(row, text);
    }
    void SetRestoreEnabled(bool enabled) override { restoreEnabled = enabled; }
    void SetStatus(const QString &text) override { status = text; }
    QWidget *Owner() override { return nullptr; }

    QMap<qsizetype, QStringList> texts;
    QMap<qsizetype, QString> icons;
    QMap<qsizetype, QColor> colors;
    bool restoreEnabled = true;
    QString status;
    // Called after each change of a row (faults are injected here).
    std::function<void(qsizetype row, const QString &text)> onState;
};

class FakeMainProgram : public IMainProgramLink {
public:
    explicit FakeMainProgram(bool running = false) : running_(running) {}
    bool IsRunning() override { return running_; }
    void RequestClose() override {}
    QByteArray CloseReply() override { return {}; }

private:
    bool running_;
};

// An installation of three files with a restore point of them.
struct RestorePointFixture {
    explicit RestorePointFixture(InstallSandbox &box)
    {
        InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old main", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(box.Install("share/quillmark/help"));
        InstallSandbox::WriteFile(box.Install("share/quillmark/help/manual.html"), "old manual");
        InstallSandbox::WriteFile(box.Install("lib/libkv.so"), "old library");
        RunState().NeededComponents = {InstallSandbox::Component("Main program", "app", "Quillmark5"),
                                       InstallSandbox::Component("Manual", "html", "manual.html"),
                                       InstallSandbox::Component("Engine", "app", "libkv.so", true)};
        point = CreateRestorePoint(nullptr);
        box.messages->prompts.clear();
        box.statusTexts.clear();
    }
    RestorePointResult point;
};

TEST(RestoreTest, PutsTheOldFilesBackAlsoADeletedOne)
{
    InstallSandbox box;
    RestorePointFixture fixture(box);
    ASSERT_FALSE(fixture.point.filePath.isEmpty());
    InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "new main", QFile::ReadOwner | QFile::WriteOwner);
    // The help folder has gone since, with its page: both come back.
    ASSERT_TRUE(QDir(box.Install("share")).removeRecursively());
    InstallSandbox::WriteFile(box.Install("lib/libkv.so"), "new library");

    RestoreSession session;
    ASSERT_TRUE(session.Open(fixture.point.filePath));
    EXPECT_EQ(session.Title(), QStringLiteral("Quillmark"));
    EXPECT_EQ(session.ReadyText(), "3" + GetLangText(71));
    FakeRestoreView view;
    FakeMainProgram mainProgram;
    ASSERT_TRUE(session.PerformRestore(view, mainProgram));

    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("old main"));
    EXPECT_TRUE(QFileInfo(box.Install("bin/Quillmark5")).isExecutable()) << "the mode of the saved copy";
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("share/quillmark/help/manual.html")), QByteArray("old manual"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("lib/libkv.so")), QByteArray("old library"));
    for (qsizetype row : {0, 1, 2}) {
        EXPECT_EQ(view.texts[row], (QStringList{GetLangText(36), GetLangText(39), GetLangText(51), GetLangText(77)}));
        EXPECT_EQ(view.icons[row], QStringLiteral("Updated"));
    }
    EXPECT_FALSE(view.restoreEnabled);
    EXPECT_TRUE(view.status.startsWith(GetLangText(78) + "Quillmark\n" + GetLangText(79)));
    EXPECT_TRUE(view.status.contains(GetLangText(80)));
    EXPECT_TRUE(box.messages->prompts.isEmpty());
    const QString log = box.sandbox.LogText();
    EXPECT_TRUE(log.contains("Restore successful: " + fixture.point.filePath));
    EXPECT_TRUE(log.contains("Registration not needed: libkv.so"));
    // Nothing is left beside the restored files.
    EXPECT_EQ(QDir(box.Install("bin")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(QDir(box.Install("lib")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(RestoreTest, ABadRestorePointFileIsRefusedWithText70)
{
    InstallSandbox box;
    RestorePointFixture fixture(box);
    const QByteArray good = InstallSandbox::ReadFile(fixture.point.filePath);
    const QString backup = fixture.point.backupFolder;
    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.path() + "/.1");
    QFile::link(elsewhere.path() + "/.1", RestoreRoot() + "/.link");
    const struct {
        const char *what;
        QByteArray text;
    } cases[] = {
        {"lower-case header", QByteArray(good).replace("[Restore Path]", "[restore path]")},
        {"backup folder outside the root", QByteArray(good).replace(backup.toUtf8(), elsewhere.path().toUtf8() + "/.1")},
        {"backup folder through a link", QByteArray(good).replace(backup.toUtf8(), RestoreRoot().toUtf8() + "/.link")},
        {"parent folder in a file line", QByteArray(good).replace("|manual.html|", "|../../x|")},
        {"no file lines", good.left(good.indexOf("[Files]") + 9)},
        {"five fields", QByteArray(good).replace("|manual.html|0", "|manual.html|0|x")},
        // Each file goes back only where it was taken from.
        {"program into the help folder", QByteArray(good).replace("|app|Quillmark5|", "|html|Quillmark5|")},
        {"help page into the programs' folder", QByteArray(good).replace("|html|manual.html|", "|app|manual.html|")},
        {"the folder's own record as a file", QByteArray(good).replace("|manual.html|", "|..kinds|")},
    };
    for (const auto &c : cases) {
        box.messages->prompts.clear();
        const QString path = box.sandbox.Path("case.kvr");
        InstallSandbox::WriteFile(path, c.text);
        RestoreSession session;
        EXPECT_FALSE(session.Open(path)) << c.what;
        ASSERT_EQ(box.messages->prompts.size(), 1) << c.what;
        EXPECT_TRUE(box.messages->prompts[0].startsWith(GetLangText(70) + "\n")) << c.what;
        EXPECT_EQ(box.messages->styles[0], kMbIconStop) << c.what;
        EXPECT_TRUE(session.Data().Components.isEmpty()) << c.what;
    }
    EXPECT_TRUE(box.sandbox.LogText().contains("Error on restore launch: "));
    EXPECT_TRUE(box.sandbox.LogText().contains("The file was not taken from that folder: html/Quillmark5"));
    // A record that cannot be read refuses the restore point; a backup
    // folder made before folders kept a record is taken as its file says.
    box.messages->prompts.clear();
    ASSERT_TRUE(QFile::remove(BackupRecordPath(backup)));
    ASSERT_TRUE(QDir().mkdir(BackupRecordPath(backup)));
    RestoreSession unreadable;
    EXPECT_FALSE(unreadable.Open(fixture.point.filePath));
    EXPECT_EQ(box.messages->prompts.size(), 1);
    ASSERT_TRUE(QDir().rmdir(BackupRecordPath(backup)));
    RestoreSession unrecorded;
    EXPECT_TRUE(unrecorded.Open(fixture.point.filePath));
    EXPECT_EQ(unrecorded.Data().Components.size(), 3);
    RestoreSession missing;
    EXPECT_FALSE(missing.Open(box.sandbox.Path("none.kvr")));
}

TEST(RestoreTest, TheCheckPassStopsBeforeAnyFileChanges)
{
    enum Fault { MainProgramRunning, MainProgramBusy, BackupMissing, DestinationLocked };
    const struct {
        const char *what;
        Fault fault;
        int32_t text;
        const char *log;
    } cases[] = {
        {"main program running", MainProgramRunning, 73, nullptr},
        {"main program too busy to take a connection", MainProgramBusy, 73, nullptr},
        {"backup copy missing", BackupMissing, 74, nullptr},
        {"destination locked", DestinationLocked, 76, "Destination file is locked: "},
    };
    for (const auto &c : cases) {
        InstallSandbox box;
        RestorePointFixture fixture(box);
        InstallSandbox::WriteFile(box.Install("lib/libkv.so"), "new library");
        int fd = -1;
        if (c.fault == BackupMissing)
            QFile::remove(fixture.point.backupFolder + "/manual.html");
        if (c.fault == DestinationLocked) {
            fd = ::open(QFile::encodeName(box.Install("share/quillmark/help/manual.html")).constData(), O_RDONLY);
            ::flock(fd, LOCK_EX);
        }
        const QByteArray before = box.TreeHash();
        RestoreSession session;
        ASSERT_TRUE(session.Open(fixture.point.filePath)) << c.what;
        FakeRestoreView view;
        FakeMainProgram fakeMainProgram(c.fault == MainProgramRunning);
        ChannelMainProgramLink channelLink;
        std::unique_ptr<testsupport::HeldChannel> busy;
        if (c.fault == MainProgramBusy) {
            QDir().mkpath(Channel::ChannelFolder());
            busy = std::make_unique<testsupport::HeldChannel>(Channel::MainProgramSocketPath(),
                                                              testsupport::HeldChannel::Full);
            ASSERT_TRUE(busy->Ready());
        }
        IMainProgramLink &mainProgram = busy ? static_cast<IMainProgramLink &>(channelLink) : fakeMainProgram;
        EXPECT_FALSE(session.PerformRestore(view, mainProgram)) << c.what;
        if (fd >= 0)
            ::close(fd);
        EXPECT_EQ(box.TreeHash(), before) << c.what;
        ASSERT_EQ(box.messages->prompts.size(), 1) << c.what;
        if (c.fault == MainProgramRunning || c.fault == MainProgramBusy) {
            EXPECT_EQ(box.messages->prompts[0], GetLangText(73).replace("|1", "Quillmark"));
            EXPECT_TRUE(view.texts.isEmpty());
            continue;
        }
        EXPECT_EQ(box.messages->prompts[0], GetLangText(c.text) + "\r\n\r\nmanual.html") << c.what;
        EXPECT_EQ(view.texts[1].last(), GetLangText(37)) << c.what;
        EXPECT_EQ(view.icons[1], QStringLiteral("sError")) << c.what;
        EXPECT_EQ(view.colors[1], QColor(Qt::red)) << c.what;
        EXPECT_FALSE(view.texts.contains(2)) << c.what << ": the check stops at the item";
        if (c.log) {
            EXPECT_TRUE(box.sandbox.LogText().contains(QString::fromLatin1(c.log) + box.Install("share/quillmark/help/manual.html")));
        }
    }
}

TEST(RestoreTest, AFailedCopyKeepsTheInstalledFile)
{
    InstallSandbox box;
    // A name as long as a name may be: the copy is still made beside it.
    const QString longName = QString(255, QLatin1Char('n'));
    InstallSandbox::WriteFile(box.Install("bin/" + longName), "old");
    InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old main");
    RunState().NeededComponents = {InstallSandbox::Component("Main program", "app", "Quillmark5"),
                                   InstallSandbox::Component("Long", "app", longName)};
    const RestorePointResult point = CreateRestorePoint(nullptr);
    ASSERT_TRUE(point.ok);
    InstallSandbox::WriteFile(box.Install("bin/" + longName), "current");
    InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "new main");

    RestoreSession session;
    ASSERT_TRUE(session.Open(point.filePath));
    FakeRestoreView view;
    // The second backup copy goes missing after the check pass.
    view.onState = [&](qsizetype row, const QString &text) {
        if (row == 1 && text == GetLangText(51))
            QFile::remove(point.backupFolder + "/" + longName);
    };
    FakeMainProgram mainProgram;
    EXPECT_FALSE(session.PerformRestore(view, mainProgram));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/" + longName)), QByteArray("current"));
    EXPECT_TRUE(QDir(box.Install("bin")).entryList({".orvo-*"}, QDir::Files | QDir::Hidden).isEmpty()) << "no copy left";
    EXPECT_TRUE(QDir(box.Install()).entryList({".orvo*"}, QDir::AllEntries | QDir::Hidden).isEmpty()) << "no staging left";
    // The restore is whole or not at all: the file before it stays new too.
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("new main"));
    EXPECT_EQ(view.texts[1].last(), GetLangText(34));
    EXPECT_FALSE(view.restoreEnabled);
    ASSERT_EQ(box.messages->prompts.size(), 1);
    EXPECT_TRUE(box.messages->prompts[0].startsWith(GetLangText(81) + "\n"));
    EXPECT_TRUE(box.messages->prompts[0].endsWith("\n" + GetLangText(82)));
    const QString log = box.sandbox.LogText();
    EXPECT_TRUE(log.contains("Error while restoring: "));
    EXPECT_TRUE(log.contains("Files restored: 0 of 2; not restored from: " + longName)) << log.toStdString();
    EXPECT_TRUE(log.contains("Session End"));
}

// A file that cannot be put in place when the copies are swapped in (a
// folder has taken its name since the check) fails the restore, and the file
// restored before it goes back too.
TEST(RestoreTest, AFailedSwapPutsEveryFileBack)
{
    InstallSandbox box;
    RestorePointFixture fixture(box);
    ASSERT_FALSE(fixture.point.filePath.isEmpty());
    InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "new main");
    InstallSandbox::WriteFile(box.Install("lib/libkv.so"), "new library");

    RestoreSession session;
    ASSERT_TRUE(session.Open(fixture.point.filePath));
    FakeRestoreView view;
    view.onState = [&](qsizetype row, const QString &text) {
        if (row == 2 && text == GetLangText(51)) {
            QFile::remove(box.Install("lib/libkv.so"));
            QDir().mkpath(box.Install("lib/libkv.so/a folder now"));
        }
    };
    FakeMainProgram mainProgram;
    EXPECT_FALSE(session.PerformRestore(view, mainProgram));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("new main"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("share/quillmark/help/manual.html")), QByteArray("old manual"))
        << "untouched since the restore point";
    EXPECT_TRUE(QDir(box.Install()).entryList({".orvo*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_EQ(view.icons[2], QStringLiteral("sError"));
    EXPECT_NE(view.texts[0].last(), GetLangText(77));
    ASSERT_EQ(box.messages->prompts.size(), 1);
    EXPECT_TRUE(box.sandbox.LogText().contains("Files restored: 0 of 3; not restored from: libkv.so"));
}

// An edited ".kvr" file that names one file thousands of times restores it
// once: each copy is staged beside the installation before any is put in
// place, and one copy per line would fill the disk.
TEST(RestoreTest, AFileNamedManyTimesIsStagedOnce)
{
    InstallSandbox box;
    RestorePointFixture fixture(box);
    InstallSandbox::WriteFile(box.Install("lib/libkv.so"), "new library");
    RestorePointData data;
    QString error;
    ASSERT_TRUE(ParseRestorePointText(InstallSandbox::ReadFile(fixture.point.filePath), &data, &error));
    const RestorePointEntry library = data.Components.at(2);
    data.Components.fill(library, 3000);
    const QString kvr = RestoreRoot() + "/repeated.kvr";
    ASSERT_TRUE(InstallSandbox::WriteFile(kvr, RestorePointText(data)));

    int staged = 0;
    SetInstallStepHook([&](const QString &step) { staged += step.startsWith("staged ") ? 1 : 0; });
    RestoreSession session;
    ASSERT_TRUE(session.Open(kvr));
    FakeRestoreView view;
    FakeMainProgram mainProgram;
    EXPECT_TRUE(session.PerformRestore(view, mainProgram));
    SetInstallStepHook(nullptr);
    EXPECT_EQ(staged, 1);
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("lib/libkv.so")), QByteArray("old library"));
    EXPECT_EQ(view.texts[2999].last(), GetLangText(77));
}

// A restored file is the file that was installed: its bytes, its mode and
// its modification time, so the next check does not take it for new.
TEST(RestoreTest, RestoredFilesKeepTheirModeAndDate)
{
    InstallSandbox box;
    const struct {
        const char *file;
        const char *kind;
        mode_t mode;
        QDateTime modified;
    } files[] = {
        {"Quillmark5", "app", 0750, QDateTime(QDate(2021, 3, 4), QTime(10, 20, 30), Qt::UTC)},
        {"manual.html", "html", 0600, QDateTime(QDate(2019, 12, 31), QTime(23, 59, 59), Qt::UTC)},
    };
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(0);
    };
    QDir().mkpath(box.Install("share/quillmark/help"));
    RunState().NeededComponents.clear();
    for (const auto &f : files) {
        const QString path = InstallTargetOf(f.kind, f.file);
        ASSERT_TRUE(InstallSandbox::WriteFile(path, QByteArray("old ") + f.file));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), f.mode), 0);
        ASSERT_TRUE(SetFileWriteTime(path, f.modified));
        RunState().NeededComponents << InstallSandbox::Component(f.file, f.kind, f.file);
    }
    const RestorePointResult point = CreateRestorePoint(nullptr);
    ASSERT_FALSE(point.filePath.isEmpty());
    for (const auto &f : files) {
        const QString path = InstallTargetOf(f.kind, f.file);
        ASSERT_TRUE(InstallSandbox::WriteFile(path, "new"));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    }

    RestoreSession session;
    ASSERT_TRUE(session.Open(point.filePath));
    FakeRestoreView view;
    FakeMainProgram mainProgram;
    ASSERT_TRUE(session.PerformRestore(view, mainProgram));
    for (const auto &f : files) {
        const QFileInfo restored(InstallTargetOf(f.kind, f.file));
        EXPECT_EQ(InstallSandbox::ReadFile(restored.filePath()), QByteArray("old ") + f.file);
        EXPECT_EQ(restored.lastModified().toUTC(), f.modified) << f.file;
        EXPECT_EQ(modeOf(restored.filePath()), f.mode) << f.file;
    }
}

TEST(RestoreTest, TheUpdateProgramComesBackBesideItself)
{
    InstallSandbox box;
    InstallSandbox::WriteFile(box.Install("bin/OrvoUpdate"), "old updater");
    RunState().NeededComponents = {InstallSandbox::Component("Updater", "app", "OrvoUpdate")};
    const RestorePointResult point = CreateRestorePoint(nullptr);
    ASSERT_FALSE(point.filePath.isEmpty());
    InstallSandbox::WriteFile(box.Install("bin/OrvoUpdate"), "running updater");

    RestoreSession session;
    ASSERT_TRUE(session.Open(point.filePath));
    EXPECT_EQ(session.ReadyText(), GetLangText(72));
    FakeRestoreView view;
    FakeMainProgram mainProgram;
    // The running program is never lock-tested.
    const int fd = ::open(QFile::encodeName(box.Install("bin/OrvoUpdate")).constData(), O_RDONLY);
    ::flock(fd, LOCK_EX);
    EXPECT_TRUE(session.PerformRestore(view, mainProgram));
    ::close(fd);
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/OrvoUpdate")), QByteArray("running updater"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/OrvoUpdate.ex_")), QByteArray("old updater"));
}

} // namespace KV_UNITY_ID
