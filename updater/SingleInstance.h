// One update program per user: a lock file held for the whole run and the
// channel (UpdaterChannel.h) on which it answers a second copy and the main
// program. A lock left by a process that no longer runs is taken over.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace OrvoUpdate {

class UpdaterInstance : public QObject {
    Q_OBJECT
public:
    UpdaterInstance();
    ~UpdaterInstance() override;

    // Takes the lock and starts answering on the channel. False when another
    // running copy holds the lock, or when the lock cannot be had at all
    // (Problem() then says why).
    bool Acquire();
    bool IsHeld() const;
    // Why the last Acquire() could not take the lock although no other
    // copy holds it: the folder or the lock file, and the system's reason.
    // Empty when it took the lock or another copy holds it.
    QString Problem() const { return problem_; }

    // What the channel reports: one of the Channel::kState... texts.
    void SetState(const QByteArray &state);
    QByteArray State() const;

    // Called when a client asks to raise the window of the current state.
    void SetRaiseUpdateWindow(std::function<void()> raise);
    void SetRaiseRestoreWindow(std::function<void()> raise);

private:
    void AnswerClient(QLocalSocket *socket);

    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    QByteArray state_;
    QString problem_;
    std::function<void()> raiseUpdate_;
    std::function<void()> raiseRestore_;
};

// Sends request to the running copy and returns its reply line (without the
// line feed); "" when no copy answers within timeoutMs.
QByteArray AskRunningUpdater(const char *request, int timeoutMs = 3000);

} // namespace OrvoUpdate
