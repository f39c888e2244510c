// The notice after an upgrade: which stored versions open the new-features
// page, what is stored, Italian, and the main window's first activation.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/UrlOpenerScope.h"

#include "app/dialogs/startup/UpgradeNotice.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/Startup.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::UrlOpenerScope;

namespace {

class UpgradeNoticeTest : public QuillmarkTest::MainWindowTest {
protected:
    static bool OpenedNewFeatures(const UrlOpenerScope &urls)
    {
        return urls.opened.size() == 1 && urls.opened[0].isLocalFile() &&
               urls.opened[0].path().endsWith(QStringLiteral("/new-features/index.html"));
    }
};

} // namespace

TEST_F(UpgradeNoticeTest, VersionText)
{
    EXPECT_EQ(UpgradeVersionText(5, 3), QStringLiteral("005.003"));
    EXPECT_EQ(UpgradeVersionText(12, 140), QStringLiteral("012.140"));
}

TEST_F(UpgradeNoticeTest, OpensOncePerNewerVersion)
{
    struct Case {
        const char *what;
        const char *stored; // null: nothing stored
        int32_t major;
        int32_t minor;
        bool opens;
        const char *storedAfter;
    };
    const Case cases[] = {
        {"first start", nullptr, 5, 3, true, "005.003"},
        {"same version", "005.003", 5, 3, false, "005.003"},
        {"newer minor", "005.003", 5, 4, true, "005.004"},
        {"older program after a newer one", "005.004", 5, 3, false, "005.004"},
        {"newer major", "004.009", 5, 0, true, "005.000"},
        {"long value cut, then newer", "005.002-beta", 5, 3, true, "005.003"},
        {"long value cut, then the same", "005.003.1", 5, 3, false, "005.003"},
        {"a text that sorts after every version", "abc", 5, 3, false, "abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write(QStringLiteral("last_run_version"), c.stored ? QString::fromUtf8(c.stored) : QString());
        UrlOpenerScope urls;
        EXPECT_EQ(ShowUpgradeNotice(c.major, c.minor), c.opens);
        EXPECT_EQ(OpenedNewFeatures(urls), c.opens);
        EXPECT_EQ(urls.opened.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(Read(QStringLiteral("last_run_version")).toString(), QString::fromUtf8(c.storedAfter));
    }
}

TEST_F(UpgradeNoticeTest, StoresTheVersionEvenWhenTheBrowserFails)
{
    UrlOpenerScope urls(false);
    EXPECT_TRUE(ShowUpgradeNotice(5, 3));
    EXPECT_EQ(Read(QStringLiteral("last_run_version")).toString(), QStringLiteral("005.003"));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_FALSE(ShowUpgradeNotice(5, 3));
}

TEST_F(UpgradeNoticeTest, ItalianNeitherOpensNorTouchesTheSetting)
{
    SetLanguageName(QStringLiteral("Italian"));
    UrlOpenerScope urls;
    EXPECT_FALSE(ShowUpgradeNotice(5, 3));
    Write(QStringLiteral("last_run_version"), QStringLiteral("004.000-long"));
    EXPECT_FALSE(ShowUpgradeNotice(5, 3));
    EXPECT_TRUE(urls.opened.empty());
    EXPECT_EQ(Read(QStringLiteral("last_run_version")).toString(), QStringLiteral("004.000-long"));
}

TEST_F(UpgradeNoticeTest, FirstActivationOfTheMainWindowShowsItOnce)
{
    const std::function<void()> before = RegisteredUpgradeNotice();
    RegisterStartupWindows();
    UrlOpenerScope urls;
    {
        MainWindow window;
        window.LoadWindow();
        window.FirstActivation();
        window.FirstActivation();
    }
    EXPECT_TRUE(OpenedNewFeatures(urls));
    EXPECT_EQ(Read(QStringLiteral("last_run_version")).toString(),
              UpgradeVersionText(ProgramMajor(), ProgramMinor()));
    {
        MainWindow window;
        window.LoadWindow();
        window.FirstActivation();
    }
    EXPECT_EQ(urls.opened.size(), 1u);
    RegisteredUpgradeNotice() = before;
}

} // namespace KV_UNITY_ID
