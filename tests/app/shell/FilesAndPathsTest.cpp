#include "app/shell/CompactPath.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/support/SettingsSandbox.h"

#include <QLabel>
#include <QSysInfo>
#include <sys/stat.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::SettingsSandbox;

TEST(FilesAndPaths, PathShaping)
{
    struct Case {
        QString in;
        QString addSlash;
        QString noExt;
        QString safe;
    };
    const std::vector<Case> cases = {
        {"/data", "/data/", "/data", "_data"},
        {"/", "/", "/", "_"},
        {"", "/", "", ""},
        {"report.tar.gz", "report.tar.gz/", "report.tar", "report.tar.gz"},
        {"/a.b/c", "/a.b/c/", "/a.b/c", "_a.b_c"},
        {"/x/.hidden", "/x/.hidden/", "/x/.hidden", "_x_.hidden"},
        {"/x/label.lpa", "/x/label.lpa/", "/x/label", "_x_label.lpa"},
        {"a:b/c?.txt", "a:b/c?.txt/", "a:b/c?", "a_b_c?.txt"},
        {"\\*\"<>|", "\\*\"<>|/", "\\*\"<>|", "______"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(AddBackslash(c.in), c.addSlash);
        EXPECT_EQ(FileTitleNoExt(c.in), c.noExt);
        EXPECT_EQ(SafeFileName(c.in), c.safe);
    }
}

TEST(FilesAndPaths, OnlyRegularFilesExist)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("label.lpa");
    const QString hidden = dir.filePath(".hidden.lpa");
    const QString folder = dir.filePath("folder.lpa");
    const QString fifo = dir.filePath("pipe.lpa");
    const QString link = dir.filePath("link.lpa");
    SettingsSandbox::WriteBytes(plain, "x");
    SettingsSandbox::WriteBytes(hidden, "x");
    QDir().mkpath(folder);
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(plain, link));

    struct Case {
        QString path;
        bool file;
        bool folder;
    };
    const std::vector<Case> cases = {
        {plain, true, false},  {hidden, true, false},         {folder, false, true},
        {fifo, false, false},  {link, true, false},           {dir.filePath("missing"), false, false},
        {"", false, false},    {"/dev/null", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(FileExists(c.path), c.file);
        EXPECT_EQ(FolderExists(c.path), c.folder);
        EXPECT_EQ(FileDisplayName(c.path), c.file ? QFileInfo(c.path).fileName() : QString());
    }
    EXPECT_TRUE(ExplorerShowsExtensions());

    // SafeDir: plain files always, dot files with 2, folders with 16.
    EXPECT_EQ(SafeDir(dir.filePath("label.*"), 0), "label.lpa");
    EXPECT_EQ(SafeDir(dir.filePath(".hidden.lpa"), 0), "");
    EXPECT_EQ(SafeDir(dir.filePath(".hidden.lpa"), 2), ".hidden.lpa");
    EXPECT_EQ(SafeDir(dir.filePath("folder.lpa"), 2), "");
    EXPECT_EQ(SafeDir(dir.filePath("folder.lpa"), 16), "folder.lpa");
    EXPECT_EQ(SafeDir(dir.filePath("pipe.lpa"), 18), "");
    EXPECT_EQ(SafeDir("/no/such/folder/*", 18), "");

    EXPECT_FALSE(DeleteFileApi(folder));
    EXPECT_FALSE(DeleteFileApi(dir.filePath("missing")));
    EXPECT_TRUE(DeleteFileApi(plain));
    EXPECT_FALSE(QFile::exists(plain));
}

TEST(FilesAndPaths, ReadFileBytes)
{
    QTemporaryDir dir;
    SettingsSandbox::WriteBytes(dir.filePath("empty"), "");
    SettingsSandbox::WriteBytes(dir.filePath("ten"), "0123456789");

    QByteArray bytes = "untouched";
    EXPECT_FALSE(ReadFileBytes(dir.filePath("missing"), bytes));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_FALSE(ReadFileBytes(dir.path(), bytes));
    EXPECT_FALSE(ReadFileBytes("", bytes));
    EXPECT_EQ(bytes, "untouched");

    EXPECT_TRUE(ReadFileBytes(dir.filePath("ten"), bytes));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_TRUE(ReadFileBytes(dir.filePath("empty"), bytes));
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(FilesAndPaths, CompactPathFitsTheWidgetsWidthInItsFont)
{
    QLabel label;
    label.resize(160, 20);
    const QString path = "/home/someone/Documents/Quillmark/labels/shipping/2026/march/address-labels.lpa";
    const QFontMetrics metrics(label.font());

    const QString full = CompactPath(path, &label, false);
    EXPECT_TRUE(full.contains(QChar(0x2026)));
    EXPECT_TRUE(full.startsWith("/home"));
    EXPECT_TRUE(full.endsWith(".lpa"));
    EXPECT_LE(metrics.horizontalAdvance(full), 160);

    const QString less = CompactPath(path, &label, true);
    EXPECT_LE(metrics.horizontalAdvance(less), 160 - 2 * SystemEdgeWidth());
    EXPECT_LE(less.size(), full.size());

    EXPECT_EQ(CompactPath("/a/b.lpa", &label, true), "/a/b.lpa");
}

TEST(FilesAndPaths, DocumentsFolderIsNamedNotMade)
{
    SettingsSandbox box;
    EXPECT_EQ(DocumentsFolder(), ""); // no documents folder yet
    QDir().mkpath(box.Home() + "/Documents");
    EXPECT_EQ(DocumentsFolder(), box.Home() + "/Documents/Quillmark");
    EXPECT_FALSE(QFileInfo::exists(box.Home() + "/Documents/Quillmark"));
    EXPECT_EQ(SpecialFolderPath(5), box.Home() + "/Documents");
    EXPECT_EQ(SpecialFolderPath(26), box.Root() + "/data");
    EXPECT_EQ(SpecialFolderPath(0), "");
}

// The folder's tip follows the interface language, written once for each
// language; a folder that is not there is tried again at the next call; a
// file manager's own lines in the file stay.
TEST(FilesAndPaths, DocumentsFolderTipFollowsTheLanguage)
{
    SettingsSandbox box;
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    const QString folder = box.Home() + "/Documents/Quillmark";
    const QString file = folder + "/.directory";
    const auto tipLanguage = [] { return ReadSetting("DocIniFileTipLang", int32_t(0)).toInt(); };
    const auto tipFor = [](int32_t language) {
        SetLanguageIndex(language);
        return "Comment=" + GetText(110086).toUtf8();
    };

    SetLanguageIndex(kEnglish);
    UpdateDocumentsFolderInfo(); // no documents folder
    QDir().mkpath(box.Home() + "/Documents");
    UpdateDocumentsFolderInfo(); // no program folder in it
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(tipLanguage(), 0);

    QDir().mkpath(folder);
    UpdateDocumentsFolderInfo();
    EXPECT_EQ(SettingsSandbox::ReadBytes(file), "[Desktop Entry]\nIcon=quillmark5\n" + tipFor(kEnglish) + "\n");
    EXPECT_EQ(tipLanguage(), kEnglish);

    // The same language again: the file is not touched.
    const QByteArray managed = "[Dolphin]\nViewMode=1\n\n[Desktop Entry]\nName=Mine\nComment=old\n";
    SettingsSandbox::WriteBytes(file, managed);
    UpdateDocumentsFolderInfo();
    EXPECT_EQ(SettingsSandbox::ReadBytes(file), managed);

    // German: the tip is rewritten, the other lines stay.
    const QByteArray german = tipFor(3);
    ASSERT_NE(german, tipFor(kEnglish));
    SetLanguageIndex(3);
    UpdateDocumentsFolderInfo();
    EXPECT_EQ(SettingsSandbox::ReadBytes(file),
              "[Dolphin]\nViewMode=1\n\n[Desktop Entry]\nName=Mine\n" + german + "\nIcon=quillmark5\n");
    EXPECT_EQ(tipLanguage(), 3);
    SetLanguageIndex(kEnglish);
}

TEST(FilesAndPaths, MachineAndUserNames)
{
    EXPECT_EQ(ComputerName(), QSysInfo::machineHostName());
    const QString user = CurrentUserName();
    EXPECT_FALSE(user.isEmpty());
    // The login name owns the home folder of its account.
    EXPECT_FALSE(user.contains('/'));
}

} // namespace KV_UNITY_ID
