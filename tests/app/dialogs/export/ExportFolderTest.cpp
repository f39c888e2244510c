// Showing the exported files: over the session bus to a file manager (a
// fake one in this test, on a bus of its own that dbus-run-session starts),
// and through the page-opening seam when no bus or no file manager answers.
#include "app/support/UrlOpenerScope.h"

#include "app/dialogs/export/ExportFolder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

// A file manager on the bus that writes down each call ("ShowItems uri")
// and answers it, or answers every call with an error.
class FakeFileManager final : public QDBusVirtualObject {
public:
    explicit FakeFileManager(bool fails) : fails_(fails) {}

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.FileManager1"))
            return false;
        {
            QMutexLocker lock(&mutex_);
            const QStringList uris = message.arguments().value(0).toStringList();
            calls_ << message.member() + QLatin1Char(' ') + uris.join(QLatin1Char(','));
        }
        connection.send(fails_ ? message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                                          QStringLiteral("cannot show it"))
                               : message.createReply());
        return true;
    }
    QStringList Calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

private:
    bool fails_;
    mutable QMutex mutex_;
    QStringList calls_;
};

// The fake on a connection of its own, its calls handled on a thread of its
// own while the program's connection waits for the answer.
class FakeFileManagerOnTheBus {
public:
    explicit FakeFileManagerOnTheBus(bool fails)
        : connection_(
              QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("kv-fake-file-manager"))),
          fake_(fails)
    {
        thread_.start();
        fake_.moveToThread(&thread_);
        registered_ = connection_.registerService(QStringLiteral("org.freedesktop.FileManager1")) &&
                      connection_.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake_);
    }
    ~FakeFileManagerOnTheBus()
    {
        connection_.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        connection_.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kv-fake-file-manager"));
        thread_.quit();
        thread_.wait();
    }
    bool Registered() const { return registered_; }
    QStringList Calls() const { return fake_.Calls(); }

private:
    QDBusConnection connection_;
    QThread thread_;
    FakeFileManager fake_;
    bool registered_ = false;
};

class ExportFolderOnTheBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus (run under dbus-run-session)";
        QFile(File()).open(QIODevice::WriteOnly);
    }
    QString File() const { return dir_.filePath(QStringLiteral("tag 1.png")); }
    QTemporaryDir dir_;
};

} // namespace

TEST(ExportFolder, WithoutABusTheFolderOpensOnTheDesktop)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.png"));
    QFile(file).open(QIODevice::WriteOnly);
    const QDBusConnection noBus(QStringLiteral("kv-no-such-bus"));
    for (const QString &name : {file, dir.filePath(QStringLiteral("gone.png"))}) {
        UrlOpenerScope desktop;
        EXPECT_EQ(OpenExportFolder(name, noBus), ExportFolderShown::Desktop);
        EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl::fromLocalFile(dir.path())}) << name.toStdString();
    }
    UrlOpenerScope desktop;
    EXPECT_EQ(OpenExportFolder(QString(), noBus), ExportFolderShown::Nothing);
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(ExportFolderOnTheBus, TheFileManagerShowsTheFirstFile)
{
    FakeFileManagerOnTheBus manager(false);
    ASSERT_TRUE(manager.Registered());
    UrlOpenerScope desktop;
    EXPECT_EQ(OpenExportFolder(File()), ExportFolderShown::FileManager);
    // A file that is gone: its folder.
    EXPECT_EQ(OpenExportFolder(dir_.filePath(QStringLiteral("gone.png"))), ExportFolderShown::FileManager);
    EXPECT_EQ(manager.Calls(),
              (QStringList{QStringLiteral("ShowItems ") + QUrl::fromLocalFile(File()).toEncoded(),
                           QStringLiteral("ShowFolders ") + QUrl::fromLocalFile(dir_.path()).toEncoded()}));
    EXPECT_TRUE(manager.Calls().first().endsWith(QLatin1String("/tag%201.png")));
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(ExportFolderOnTheBus, AFileManagerThatFailsLeavesItToTheDesktop)
{
    FakeFileManagerOnTheBus manager(true);
    ASSERT_TRUE(manager.Registered());
    UrlOpenerScope desktop;
    EXPECT_EQ(OpenExportFolder(File()), ExportFolderShown::Desktop);
    EXPECT_EQ(manager.Calls().size(), 1);
    EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl::fromLocalFile(dir_.path())});
}

TEST_F(ExportFolderOnTheBus, NoFileManagerOnTheBus)
{
    const QStringList activatable = QDBusConnection::sessionBus().interface()->activatableServiceNames();
    if (activatable.contains(QStringLiteral("org.freedesktop.FileManager1")))
        GTEST_SKIP() << "a real file manager would be started";
    UrlOpenerScope desktop;
    EXPECT_EQ(OpenExportFolder(File()), ExportFolderShown::Desktop);
    EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl::fromLocalFile(dir_.path())});
}

} // namespace KV_UNITY_ID
