// What both programs settle before and just after their application object
// exists: whether Qt has a platform to start on, a private runtime folder
// where the session gives none, and SIGTERM, SIGINT and SIGHUP turned into
// a request that the event loop delivers.
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

// Gives an environment variable's value; the process's own where empty.
using EnvironmentLookup = std::function<QByteArray(const char *)>;

// Why Qt would find no display to start on, as words for a message ("the
// display \":5\" that DISPLAY names cannot be reached"); empty when it has
// one: a display (DISPLAY or WAYLAND_DISPLAY) or a platform chosen by
// QT_QPA_PLATFORM or a "-platform" argument. Where Qt would take the X11
// platform, the display DISPLAY names must also answer: Qt aborts the
// program on one that does not.
QByteArray MissingDisplay(int argc, char **argv, const EnvironmentLookup &environment = {});
// MissingDisplay(...).isEmpty().
bool DisplayAvailable(int argc, char **argv, const EnvironmentLookup &environment = {});

// Where the session sets no XDG_RUNTIME_DIR (a service, su, a remote shell
// without a login session), Qt falls back to <temp>/runtime-<user> and says
// so on standard error each time a program asks for it. Called before the
// application object: the same kind of folder is made here, private to the
// user (mode 0700, ours, no link), and named in XDG_RUNTIME_DIR for the
// process and the programs it starts. Returns the folder; empty when the
// variable was set already or no such folder can be had (Qt then says why).
QByteArray SetPrivateRuntimeFolder();

// While it lives, SIGTERM, SIGINT and SIGHUP do not end the process: each
// is written by the signal handler to a pipe, and Requested is emitted from
// the event loop that reads it. Nothing but write() runs inside the
// handler. A hang-up the process was started to ignore (nohup) stays
// ignored. With secondEnds, a second signal of any kind ends the process as
// the system's default would (a run that cannot stop in time can still be
// stopped). One object at a time; the former handlers come back when it
// goes.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(bool secondEnds, QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    // Installs the handler before the application object exists, as the
    // first thing a run does: a signal that comes while the program starts
    // waits in the pipe until an object takes the pipe over, and
    // Received() gives it from the object's start. False where the handler
    // is in place already or no pipe can be had.
    static bool InstallEarly(bool secondEnds);
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // Puts the program's handling back for each of the signals that a
    // library has given other handling since (a scanner driver's reader
    // sets SIGTERM to the default, which would end the program unasked).
    // Called after every call into such a library, from any thread. Does
    // nothing while no handling is installed, or once a first signal has
    // left the rest to the default (secondEnds). True when something was
    // put back.
    static bool Reclaim();

    // The first signal delivered to the event loop; 0 before any.
    int Received() const { return received_; }
    // "SIGTERM", "SIGINT", "SIGHUP", or "signal <n>".
    static QByteArray Name(int signalNumber);

Q_SIGNALS:
    void Requested(int signalNumber);

private:
    void ReadPipe();

    QSocketNotifier *notifier_ = nullptr;
    int received_ = 0;
    bool secondEnds_ = false;
};

} // namespace platform
