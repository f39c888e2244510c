// Shared main of every test program: one QApplication on the offscreen
// platform, with a fixed logical resolution of 96 dpi so that pixel and twip
// figures are the same on every machine.
//
// Each test program gets user folders of its own (settings, data, cache,
// state, runtime), so that test programs running side by side (ctest -j)
// never share a settings file, a log, a lock or a channel socket, and no
// test sees what another left in the user's folders. A test program that a
// test starts as its child keeps the folders its parent gave it.
#include "support/BoundedChild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr char kOwnFolders[] = "KV_TEST_USER_FOLDERS";

std::unique_ptr<QTemporaryDir> GiveOwnUserFolders()
{
    if (qEnvironmentVariableIsSet(kOwnFolders))
        return nullptr;
    auto root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kv-test-XXXXXX"));
    if (!root->isValid())
        return nullptr;
    const struct {
        const char *variable;
        const char *folder;
    } folders[] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "run"}};
    for (const auto &f : folders) {
        const QString path = root->filePath(QString::fromLatin1(f.folder));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(f.variable, QFile::encodeName(path));
    }
    qputenv(kOwnFolders, QFile::encodeName(root->path()));
    return root;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const std::unique_ptr<QTemporaryDir> userFolders = GiveOwnUserFolders();
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::EnterBoundedChild();
    QApplication app(argc, argv);
    return testsupport::LeaveBoundedChild(RUN_ALL_TESTS());
}
