// The recent-file list in the settings: its moves, the ninth file, exact
// text comparison and the test the open button makes.
#include "MainWindowFixture.h"

#include "app/session/RecentFiles.h"

#include <QFile>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::MainWindowTest;

namespace {

class RecentFilesTest : public MainWindowTest {
protected:
    // Existing files f1..f9 in the sandbox.
    QString File(int n)
    {
        const QString path = sandbox_.Root() + QStringLiteral("/jobs/f%1.lpa").arg(n);
        if (!QFile::exists(path))
            QuillmarkTest::SettingsSandbox::WriteBytes(path, "x");
        return path;
    }
    // Writes the list f(n) for each n (0: empty).
    void Store(const std::vector<int> &numbers)
    {
        int i = 1;
        for (int n : numbers)
            Write(QStringLiteral("RecentFile%1").arg(i++), n ? File(n) : QString());
        for (; i <= kRecentFileCount; ++i)
            Write(QStringLiteral("RecentFile%1").arg(i), QString());
    }
    QStringList Expected(const std::vector<int> &numbers)
    {
        QStringList list;
        for (int n : numbers)
            list.push_back(n ? File(n) : QString());
        while (list.size() < kRecentFileCount)
            list.push_back(QString());
        return list;
    }
};

} // namespace

TEST_F(RecentFilesTest, OpeningMovesOrPushes)
{
    struct Case {
        const char *what;
        std::vector<int> before;
        int opened;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"already first", {1, 2, 3}, 1, {1, 2, 3}},
        {"fifth to the top", {1, 2, 3, 4, 5, 6, 7, 8}, 5, {5, 1, 2, 3, 4, 6, 7, 8}},
        {"a ninth file", {1, 2, 3, 4, 5, 6, 7, 8}, 9, {9, 1, 2, 3, 4, 5, 6, 7}},
        {"into an empty list", {}, 4, {4}},
        {"the last of two entries", {1, 3, 2, 3}, 3, {3, 1, 3, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.before);
        AddRecentFile(File(c.opened));
        EXPECT_EQ(ReadRecentFiles(), Expected(c.after));
    }
}

TEST_F(RecentFilesTest, EntriesAreComparedAsText)
{
    // The same file under a name that differs in letter case is a second
    // entry.
    Store({1, 2});
    const QString upper = File(1).replace(QStringLiteral("f1.lpa"), QStringLiteral("F1.LPA"));
    AddRecentFile(upper);
    EXPECT_EQ(ReadRecentFiles().mid(0, 3), (QStringList{upper, File(1), File(2)}));

    // An entry whose file is gone is not moved: the name is pushed again.
    Store({1, 2});
    const QString gone = File(2);
    QFile::remove(gone);
    AddRecentFile(gone);
    EXPECT_EQ(ReadRecentFiles().mid(0, 3), (QStringList{gone, File(1), gone}));
}

TEST_F(RecentFilesTest, PushKeepsAnOlderEntryOfTheSameFile)
{
    Store({1, 2, 3, 4});
    PushRecentFile(File(3));
    EXPECT_EQ(ReadRecentFiles(), Expected({3, 1, 2, 3, 4}));
    PushRecentFile(File(3));
    EXPECT_EQ(ReadRecentFiles(), Expected({3, 1, 2, 3, 4})) << "already first";
}

TEST_F(RecentFilesTest, HasRecentFilesNeedsAVisibleExistingFile)
{
    Store({});
    EXPECT_FALSE(HasRecentFiles());
    const QString hidden = sandbox_.Root() + QStringLiteral("/jobs/.hidden.lpa");
    QuillmarkTest::SettingsSandbox::WriteBytes(hidden, "x");
    Write(QStringLiteral("RecentFile1"), sandbox_.Root() + QStringLiteral("/jobs/deleted.lpa"));
    Write(QStringLiteral("RecentFile2"), hidden);
    Write(QStringLiteral("RecentFile3"), sandbox_.Root() + QStringLiteral("/jobs"));
    EXPECT_FALSE(HasRecentFiles());
    Write(QStringLiteral("RecentFile8"), File(6));
    EXPECT_TRUE(HasRecentFiles());
}

} // namespace KV_UNITY_ID
