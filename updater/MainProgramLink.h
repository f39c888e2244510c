// The update program's end of the main program's channel (UpdaterChannel.h):
// whether the main program runs, and asking it to close. Every wait lets
// window events run.
#pragma once

#include <QByteArray>
#include <memory>

class QLocalSocket;

namespace OrvoUpdate {

class IMainProgramLink {
public:
    virtual ~IMainProgramLink() = default;
    // True while the main program holds its channel, answering or not.
    virtual bool IsRunning() = 0;
    // Sends the close request; the reply is read while events run.
    virtual void RequestClose() = 0;
    // "closed", "kept", or "" while no reply came.
    virtual QByteArray CloseReply() = 0;
};

class ChannelMainProgramLink : public IMainProgramLink {
public:
    ChannelMainProgramLink();
    ~ChannelMainProgramLink() override;
    bool IsRunning() override;
    void RequestClose() override;
    QByteArray CloseReply() override;

private:
    std::unique_ptr<QLocalSocket> closeSocket_;
    QByteArray closeReply_;
};

// Lets events run for ms milliseconds.
void WaitWithEvents(int ms);

} // namespace OrvoUpdate
