// The main program's end of the channel to the update program
// (updater/UpdaterChannel.h): a local socket named per user on which the
// update program asks whether the main program runs and asks it to close
// before it replaces the installed files.
//
// One copy of the main program answers at a time: it holds a lock file beside
// the socket for as long as it listens. A copy started while another answers
// waits and takes the channel over once that one has gone, so an update
// program that keeps asking "close" reaches every running copy in turn.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace Quillmark5 {

class MainProgramChannel : public QObject {
    Q_OBJECT
public:
    // Called for a close request; true when the program closed (or is
    // closing), false when it stays open.
    using CloseHandler = std::function<bool()>;

    explicit MainProgramChannel(CloseHandler onClose, QObject *parent = nullptr);
    ~MainProgramChannel() override;

    // Starts answering, or waiting for the channel when another copy holds
    // it. False only when the channel's folder cannot be made private.
    bool Start();
    // True while this object answers on the channel.
    bool IsListening() const;

    // How often a waiting copy tries to take the channel over.
    static constexpr int kTakeOverIntervalMs = 1000;
    // A client that sends no full request line in this time is dropped.
    static constexpr int kClientTimeoutMs = 2000;

private:
    bool TryTakeOver();
    void AnswerClient(QLocalSocket *socket);
    QByteArray Answer(const QByteArray &request);

    CloseHandler onClose_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    QTimer takeOver_;
    bool closing_ = false;
};

} // namespace Quillmark5
