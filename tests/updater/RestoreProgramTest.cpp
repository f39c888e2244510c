// The built OrvoUpdate opens a restore-point file in its restore window,
// whether the file manager passes the path quoted or in pieces.
#include "InstallSandbox.h"
#include "updater/RestorePoint.h"
#include "updater/SingleInstance.h"
#include "updater/UpdaterChannel.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

// The state the running program reports, asked until it is "restore" or
// the time is up.
QByteArray WaitForRestoreState(QProcess &program)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray state;
    while (timer.elapsed() < 120000 && program.state() == QProcess::Running) {
        state = AskRunningUpdater(Channel::kRequestState, 1000);
        if (state == Channel::kStateRestore)
            break;
        program.waitForFinished(100);
    }
    return state;
}

TEST(RestoreProgram, OpensTheRestoreWindow)
{
    const struct {
        const char *what;
        QStringList arguments;
    } cases[] = {
        {"quoted", {QStringLiteral("\"%1/My Restore.kvr\"")}},
        {"in pieces", {QStringLiteral("%1/My"), QStringLiteral("Restore.kvr")}},
    };
    for (const auto &c : cases) {
        InstallSandbox box;
        InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old");
        ComponentRecord main;
        main.DisplayName = QStringLiteral("Main program");
        main.FolderKind = QStringLiteral("app");
        main.FileName = QStringLiteral("Quillmark5");
        RunState().NeededComponents = {main};
        const RestorePointResult point = CreateRestorePoint(nullptr);
        ASSERT_FALSE(point.filePath.isEmpty());
        ASSERT_TRUE(QFile::copy(point.filePath, box.sandbox.Path("My Restore.kvr")));

        QProcess program;
        program.setProcessEnvironment(box.sandbox.ChildEnvironment());
        QStringList arguments;
        for (const QString &argument : c.arguments)
            arguments << (argument.contains(QStringLiteral("%1")) ? argument.arg(box.sandbox.Root()) : argument);
        program.start(QStringLiteral(ORVOUPDATE_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted(60000));
        EXPECT_EQ(WaitForRestoreState(program), QByteArray(Channel::kStateRestore)) << c.what;
        program.kill();
        program.waitForFinished(10000);
        EXPECT_FALSE(box.sandbox.LogText().contains(QStringLiteral("Error on restore launch"))) << c.what;
    }
}

} // namespace KV_UNITY_ID
