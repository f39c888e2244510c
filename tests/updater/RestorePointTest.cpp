// Restore points: the stamp and file name, the backup copies and the
// restore-point file, and the strict reading of that file.
#include "InstallSandbox.h"
#include "updater/RestorePoint.h"
#include "updater/RestorePointFile.h"
#include "updater/UpdaterPaths.h"
#include "platform/MemoryBudget.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

TEST(RestorePointTest, StampIsTheDayCountWithoutItsPointInEveryLocale)
{
    const struct {
        QDateTime when;
        const char *stamp;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(9, 15)), "453563854166667"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "45356"},
        {QDateTime(QDate(2024, 3, 5), QTime(18, 0)), "4535675"},
    };
    const QLocale saved;
    for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        for (const auto &c : cases)
            EXPECT_EQ(RestoreStamp(c.when), QString::fromLatin1(c.stamp)) << c.when.toString().toStdString();
    }
    QLocale::setDefault(saved);
}

TEST(RestorePointTest, FileNameNamesDateAndTime)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 5, 7));
    EXPECT_EQ(RestorePointFileName(when, QLocale(QLocale::English)), QStringLiteral("Tuesday 5 March 2024 9 05 07.kvr"));
    EXPECT_EQ(RestorePointFileName(when, QLocale(QLocale::German)), QStringLiteral("Dienstag 5 März 2024 9 05 07.kvr"));
}

TEST(RestorePointTest, BacksUpInstalledFilesAndWritesTheFile)
{
    InstallSandbox box;
    ASSERT_TRUE(InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old main", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(InstallSandbox::WriteFile(box.Install("bin/OrvoUpdate"), "old updater"));
    SharedState().HelpFile = box.Install("bin/Quillmark5"); // exists, yet never written to a restore point
    SharedState().RestoreHelpTopic = 3;
    RunState().NeededComponents = {InstallSandbox::Component("Main program", "app", "Quillmark5", true),
                                   InstallSandbox::Component("Manual", "html", "manual.html"),
                                   InstallSandbox::Component("Updater", "app", "OrvoUpdate")};
    QList<qsizetype> rows;
    const RestorePointResult result = CreateRestorePoint(nullptr, [&](qsizetype i) { rows << i; });
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(rows, (QList<qsizetype>{0, 2})); // the manual is not installed yet
    EXPECT_EQ(result.copied, 2);
    EXPECT_TRUE(box.messages->prompts.isEmpty());
    EXPECT_EQ(box.statusTexts.value(0), GetLangText(66));

    const QFileInfo backup(result.backupFolder);
    EXPECT_TRUE(backup.fileName().startsWith(QLatin1Char('.'))) << "hidden from file managers";
    EXPECT_TRUE(backup.fileName().mid(1).toULongLong() > 0);
    EXPECT_EQ(InstallSandbox::ReadFile(result.backupFolder + "/Quillmark5"), QByteArray("old main"));
    EXPECT_TRUE(QFileInfo(result.backupFolder + "/Quillmark5").isExecutable());
    EXPECT_EQ(InstallSandbox::ReadFile(result.backupFolder + "/OrvoUpdate"), QByteArray("old updater"));

    const QByteArray expected = "[Restore Path]\r\n" + result.backupFolder.toUtf8()
                                + "\r\n[App info]\r\nQuillmark*|QuillmarkMain|Quillmark\r\n[Files]\r\n"
                                  "Main program|app|Quillmark5|-1\r\nUpdater|app|OrvoUpdate|0\r\n";
    EXPECT_EQ(InstallSandbox::ReadFile(result.filePath), expected);
    EXPECT_EQ(QFileInfo(result.filePath).path(), QFileInfo(RestoreRoot()).canonicalFilePath());
    EXPECT_TRUE(result.filePath.endsWith(QLatin1String(".kvr")));

    RestorePointData data;
    QString error;
    ASSERT_TRUE(ParseRestorePointText(InstallSandbox::ReadFile(result.filePath), &data, &error));
    EXPECT_TRUE(BackupFolderInsideRoot(data.BackupFolder, RestoreRoot()));
    ASSERT_EQ(data.Components.size(), 2);
    EXPECT_TRUE(data.Components[0].RegisterServer);
    EXPECT_FALSE(data.Components[1].RegisterServer);
}

TEST(RestorePointTest, NothingWantedOrNothingInstalled)
{
    {
        InstallSandbox box;
        ASSERT_TRUE(InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old"));
        RunState().NeededComponents = {InstallSandbox::Component("Main program", "app", "Quillmark5")};
        SharedState().NoRestorePoint = true;
        const RestorePointResult result = CreateRestorePoint(nullptr);
        EXPECT_TRUE(result.ok);
        EXPECT_FALSE(QFileInfo::exists(RestoreRoot()));
        EXPECT_TRUE(box.statusTexts.isEmpty());
        EXPECT_FALSE(box.sandbox.LogText().contains(QLatin1String("restore point")));
    }
    {
        InstallSandbox box;
        RunState().NeededComponents = {InstallSandbox::Component("Main program", "app", "Quillmark5")};
        const RestorePointResult result = CreateRestorePoint(nullptr);
        EXPECT_TRUE(result.ok);
        EXPECT_TRUE(QFileInfo(result.backupFolder).isDir());
        EXPECT_TRUE(result.filePath.isEmpty());
        EXPECT_TRUE(QDir(RestoreRoot()).entryList(QStringList{"*.kvr"}, QDir::Files).isEmpty());
    }
}

TEST(RestorePointTest, AFailedRestorePointIsShownAndLogged)
{
    for (const bool longTitle : {false, true}) {
        InstallSandbox box;
        ASSERT_TRUE(InstallSandbox::WriteFile(box.Install("bin/readme"), "app"));
        if (longTitle) {
            // A title from the command line too long for a readable file on
            // a machine of a 1 MiB memory budget.
            platform::SetMemoryBudget(int64_t(1) << 20);
            SharedState().MainProgramTitle = QString(MaxRestorePointFileSize(), QLatin1Char('t'));
            RunState().NeededComponents = {InstallSandbox::Component("One", "app", "readme")};
        } else {
            // Two installed files of one name: the second copy cannot be made.
            QDir().mkpath(box.Install("share/quillmark/help"));
            ASSERT_TRUE(InstallSandbox::WriteFile(box.Install("share/quillmark/help/readme"), "help"));
            RunState().NeededComponents = {InstallSandbox::Component("One", "app", "readme"),
                                           InstallSandbox::Component("Two", "help", "readme")};
        }
        const RestorePointResult result = CreateRestorePoint(nullptr);
        platform::SetMemoryBudget(0);
        EXPECT_FALSE(result.ok) << longTitle;
        ASSERT_EQ(box.messages->prompts.size(), 1) << longTitle;
        EXPECT_TRUE(box.messages->prompts[0].startsWith(GetLangText(67) + "\n"));
        EXPECT_TRUE(box.messages->prompts[0].endsWith("\n" + GetLangText(68)));
        EXPECT_EQ(box.messages->styles[0], kMbIconStop);
        const QString log = box.sandbox.LogText();
        EXPECT_TRUE(log.contains(QLatin1String("Error while creating a restore point: "))) << log.toStdString();
        EXPECT_TRUE(log.contains(QLatin1String("Session End")));
        EXPECT_TRUE(QDir(RestoreRoot()).entryList(QStringList{"*.kvr"}, QDir::Files).isEmpty()) << longTitle;
    }
}

TEST(RestorePointTest, AnExistingRestorePointIsNeverOverwritten)
{
    // The names of this second and the next few are taken: once, or in all
    // their numbered forms.
    for (const int taken : {1, 999}) {
        InstallSandbox box;
        ASSERT_TRUE(InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old main"));
        RunState().NeededComponents = {InstallSandbox::Component("Main program", "app", "Quillmark5")};
        ASSERT_TRUE(MakePrivateFolder(RestoreRoot()));
        const QString root = QFileInfo(RestoreRoot()).canonicalFilePath();
        QStringList earlier;
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = 0; second < 3; ++second) {
            const QString name = RestorePointFileName(now.addSecs(second));
            for (int n = 1; n <= taken; ++n) {
                const QString path = root + '/' + (n == 1 ? name : name.chopped(4) + ' ' + QString::number(n) + ".kvr");
                ASSERT_TRUE(InstallSandbox::WriteFile(path, "earlier"));
                earlier << path;
            }
        }
        const RestorePointResult result = CreateRestorePoint(nullptr);
        EXPECT_EQ(result.ok, taken == 1) << taken;
        for (const QString &path : earlier)
            ASSERT_EQ(InstallSandbox::ReadFile(path), QByteArray("earlier")) << taken << path.toStdString();
        if (taken == 1) {
            EXPECT_TRUE(result.filePath.endsWith(QLatin1String(" 2.kvr"))) << result.filePath.toStdString();
            continue;
        }
        ASSERT_EQ(box.messages->prompts.size(), 1);
        EXPECT_TRUE(box.messages->prompts[0].contains(QLatin1String("Too many restore points")));
        // Nothing was copied for a restore point that could not be written.
        EXPECT_TRUE(QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        EXPECT_EQ(QDir(root).entryList(QDir::Files).size(), earlier.size());
    }
}

const char kGoodRestorePoint[] = "[Restore Path]\r\n/r/.1\r\n[App info]\r\nQ*|C|Quillmark\r\n[Files]\r\n"
                                 "Main|app|Quillmark5|-1\r\nManual|html|manual.html|0\r\n";

TEST(RestorePointTest, ReadingIsStrict)
{
    const QByteArray good(kGoodRestorePoint);
    const struct {
        const char *what;
        QByteArray text;
        bool ok;
    } cases[] = {
        {"as written", good, true},
        {"line feeds only", QByteArray(good).replace("\r\n", "\n"), true},
        {"help section read over", QByteArray(good).replace("[Files]", "[Help]\r\n/x/evil.chm|7\r\n[Files]"), true},
        {"register flag True", QByteArray(good).replace("|-1\r", "|True\r"), true},
        {"lower-case header", QByteArray(good).replace("[Restore Path]", "[restore path]"), false},
        {"help section of one field", QByteArray(good).replace("[Files]", "[Help]\r\nx\r\n[Files]"), false},
        {"app info of two fields", QByteArray(good).replace("Q*|C|", "Q*|"), false},
        {"three fields", QByteArray(good).replace("|manual.html|0", "|manual.html"), false},
        {"five fields", QByteArray(good).replace("|manual.html|0", "|manual.html|0|x"), false},
        {"no file lines", QByteArray(good).left(good.indexOf("[Files]") + 9), false},
        {"parent folder", QByteArray(good).replace("manual.html", "../../x"), false},
        {"folder in the name", QByteArray(good).replace("manual.html", "sub/x"), false},
        {"unknown kind", QByteArray(good).replace("|html|", "|winsys|"), false},
        {"register flag word", QByteArray(good).replace("|-1\r", "|yes\r"), false},
        {"relative backup folder", QByteArray(good).replace("/r/.1", "r/.1"), false},
        {"empty line among files", QByteArray(good).replace("\r\nManual", "\r\n\r\nManual"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto &c : cases) {
        RestorePointData data;
        QString error;
        EXPECT_EQ(ParseRestorePointText(c.text, &data, &error), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(data.BackupFolder, QStringLiteral("/r/.1")) << c.what;
            ASSERT_EQ(data.Components.size(), 2) << c.what;
            EXPECT_TRUE(data.Components[0].RegisterServer) << c.what;
            EXPECT_EQ(data.Components[1].FileName, QStringLiteral("manual.html")) << c.what;
        }
    }
}

TEST(RestorePointTest, TextsWithBarsOrLineBreaksKeepTheFileReadable)
{
    RestorePointData data;
    data.BackupFolder = QStringLiteral("/r/.1");
    data.AppInfo = QStringList{QStringLiteral("Quill\nmark*"), QStringLiteral("C\r"), QStringLiteral("Quill|mark")};
    data.Components = {{QStringLiteral("Main|program"), QStringLiteral("app"), QStringLiteral("Quillmark5"), true},
                       {QStringLiteral("Manual\r\n[Files]"), QStringLiteral("html"), QStringLiteral("manual.html"), false}};
    RestorePointData read;
    QString error;
    ASSERT_TRUE(ParseRestorePointText(RestorePointText(data), &read, &error)) << error.toStdString();
    ASSERT_EQ(read.Components.size(), 2);
    EXPECT_EQ(read.Components[0].FileName, QStringLiteral("Quillmark5"));
    EXPECT_TRUE(read.Components[0].RegisterServer);
    EXPECT_EQ(read.Components[1].FileName, QStringLiteral("manual.html"));
    EXPECT_EQ(read.AppInfo.size(), 3);
}

TEST(RestorePointTest, BackupFolderMustLieDirectlyInsideTheRoot)
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath() + "/Restore";
    QDir().mkpath(root + "/.1/deeper");
    QDir().mkpath(dir.path() + "/outside");
    QFile::link(dir.path() + "/outside", root + "/.2");
    const struct {
        QString folder;
        bool inside;
    } cases[] = {
        {root + "/.1", true},
        {root, false},
        {root + "/.1/deeper", false},
        {dir.path() + "/outside", false},
        {root + "/.2", false},                 // a link out of the root
        {root + "/.1/../.1", false},           // not its own canonical path
        {root + "/.9", false},                 // missing
        {QStringLiteral("/etc"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BackupFolderInsideRoot(c.folder, root), c.inside) << c.folder.toStdString();
}

} // namespace KV_UNITY_ID
