// Runs the tests of this program that match filter in a child process on
// the offscreen platform with the screens described by screensJson, and
// checks that they ran and passed (they skip themselves elsewhere).
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace QuillmarkTest {

inline void RunOnScreens(const QString &filter, const QByteArray &screensJson, int expectedTests)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(screensJson);
    file.close();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=" + filter, "-platform", "offscreen:configfile=" + config});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] %1 test").arg(expectedTests))) << output.toStdString();
}

} // namespace QuillmarkTest
