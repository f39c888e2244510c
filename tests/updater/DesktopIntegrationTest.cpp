// The restore-point file type and the desktop entry that opens it: checked
// with the freedesktop tools that read them.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

QString DesktopFile(const char *name) { return QStringLiteral(KV_SOURCE_DIR "/updater/desktop/") + QLatin1String(name); }

} // namespace

TEST(UpdaterDesktopIntegration, DesktopEntryIsValidHiddenAndOpensRestorePoints)
{
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {DesktopFile("orvoupdate-restore.desktop")});
    ASSERT_TRUE(validate.waitForFinished(30000)) << "desktop-file-validate (desktop-file-utils) is missing";
    EXPECT_EQ(validate.exitCode(), 0);
    EXPECT_EQ(validate.readAll(), QByteArray());

    QFile entry(DesktopFile("orvoupdate-restore.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = entry.readAll().split('\n');
    EXPECT_TRUE(lines.contains("NoDisplay=true"));
    EXPECT_TRUE(lines.contains("Exec=OrvoUpdate %f"));
    EXPECT_TRUE(lines.contains("MimeType=application/x-orvoupdate-restore;"));
}

TEST(UpdaterDesktopIntegration, MimePackageMapsKvrFiles)
{
    QTemporaryDir data;
    const QString mime = data.path() + QStringLiteral("/mime");
    ASSERT_TRUE(QDir().mkpath(mime + QStringLiteral("/packages")));
    ASSERT_TRUE(QFile::copy(DesktopFile("orvoupdate-restore.xml"), mime + QStringLiteral("/packages/orvoupdate-restore.xml")));
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {mime});
    ASSERT_TRUE(update.waitForFinished(30000)) << "update-mime-database (shared-mime-info) is missing";
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    QFile globs(mime + QStringLiteral("/globs2"));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(globs.readAll().contains(":application/x-orvoupdate-restore:*.kvr\n"));
}

} // namespace KV_UNITY_ID
