#include "updater/SingleInstance.h"
#include "updater/UpdaterChannel.h"

#include "InstanceHelperProcess.h"
#include "UpdaterSandbox.h"

#include <QLocalSocket>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

TEST(UpdaterChannel, NoRunningCopyAnswersNothing)
{
    UpdaterSandbox sandbox;
    EXPECT_EQ(AskRunningUpdater(Channel::kRequestState, 1000), QByteArray());
}

TEST(UpdaterChannel, StateIsReportedToAnyAskerAndOnlyTheOpenWindowIsRaised)
{
    struct Case {
        const char *state;
        const char *request;
        bool raised;
    } cases[] = {
        {Channel::kStateIdle, Channel::kRequestState, false},
        {Channel::kStateUpdate, Channel::kRequestState, false},
        {Channel::kStateUpdate, Channel::kRequestRaiseRestore, false},
        {Channel::kStateUpdate, Channel::kRequestRaiseUpdate, true},
        {Channel::kStateRestore, Channel::kRequestRaiseRestore, true},
        {Channel::kStateClosing, Channel::kRequestRaiseUpdate, false},
        {Channel::kStateUpdate, "shutdown", false},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        InstanceHelperProcess first(sandbox, c.state);
        ASSERT_TRUE(first.Started()) << c.state;
        EXPECT_EQ(AskRunningUpdater(c.request), QByteArray(c.state)) << c.state << " " << c.request;
        if (c.raised) {
            EXPECT_TRUE(first.WaitForLine("raised")) << c.state << " " << c.request;
        } else {
            EXPECT_FALSE(first.WaitForLine("raised", 300)) << c.state << " " << c.request;
        }
    }
}

TEST(UpdaterChannel, AnOverlongRequestIsCutAndAnswered)
{
    UpdaterSandbox sandbox;
    InstanceHelperProcess first(sandbox, Channel::kStateUpdate);
    ASSERT_TRUE(first.Started());
    QLocalSocket socket;
    socket.connectToServer(Channel::ChannelSocketPath());
    ASSERT_TRUE(socket.waitForConnected(3000));
    socket.write(QByteArray(1 << 20, 'r'));
    QByteArray reply;
    while (!reply.contains('\n') && socket.waitForReadyRead(3000))
        reply += socket.readAll();
    EXPECT_EQ(reply, QByteArray("update\n"));
    EXPECT_FALSE(first.WaitForLine("raised", 300));
    // The copy still answers the next asker.
    EXPECT_EQ(AskRunningUpdater(Channel::kRequestState), QByteArray(Channel::kStateUpdate));
}

TEST(UpdaterChannel, OneHolderAtATimeAndTheFolderIsPrivate)
{
    UpdaterSandbox sandbox;
    UpdaterInstance first;
    ASSERT_TRUE(first.Acquire());
    EXPECT_EQ(QFileInfo(Channel::ChannelFolder()).permissions() & 0x0077, 0);
    InstanceHelperProcess second(sandbox, Channel::kStateIdle);
    EXPECT_FALSE(second.Started());
    EXPECT_TRUE(second.Output().contains("busy"));
}

} // namespace KV_UNITY_ID
