#include "platform/ProgramStart.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether an X server answers at display, as Qt's X11 platform would ask it:
// through libxcb, which that platform loads anyway. Where the library
// cannot be had, Qt's platform cannot start either, and says why itself.
bool XDisplayAnswers(const QByteArray &display)
{
    struct Connection;
    using Connect = Connection *(*)(const char *, int *);
    using HasError = int (*)(Connection *);
    using Disconnect = void (*)(Connection *);
    void *library = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return true;
    const auto connect = reinterpret_cast<Connect>(::dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(library, "xcb_disconnect"));
    bool answers = true;
    if (connect && hasError && disconnect) {
        // A failed connection is an object too, to be given back.
        Connection *connection = connect(display.constData(), nullptr);
        answers = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    ::dlclose(library);
    return answers;
}

} // namespace

QByteArray MissingDisplay(int argc, char **argv, const EnvironmentLookup &environment)
{
    const auto value = [&](const char *name) { return environment ? environment(name) : qgetenv(name); };
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QByteArray();
    const QByteArray chosen = value("QT_QPA_PLATFORM");
    const QByteArray display = value("DISPLAY");
    // A platform named outright is Qt's to start, unless it is X11's.
    const bool x11 = chosen.isEmpty() ? !(value("XDG_SESSION_TYPE") == "wayland" && !value("WAYLAND_DISPLAY").isEmpty())
                                      : chosen.startsWith("xcb");
    if (!x11)
        return QByteArray();
    if (display.isEmpty()) {
        if (chosen.isEmpty() && !value("WAYLAND_DISPLAY").isEmpty())
            return QByteArray();
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    if (!XDisplayAnswers(display))
        return "the display \"" + display + "\" that DISPLAY names cannot be reached";
    return QByteArray();
}

bool DisplayAvailable(int argc, char **argv, const EnvironmentLookup &environment)
{
    return MissingDisplay(argc, argv, environment).isEmpty();
}

QByteArray SetPrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QByteArray();
    const QByteArray folder =
        QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(static_cast<qulonglong>(::getuid()));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return QByteArray();
    // Whatever stands there must be our own folder, no link to one: another
    // user could otherwise read or replace what goes into it.
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return QByteArray();
    if ((info.st_mode & 07777) != 0700 && ::chmod(folder.constData(), 0700) != 0)
        return QByteArray();
    if (::setenv("XDG_RUNTIME_DIR", folder.constData(), 1) != 0)
        return QByteArray();
    return folder;
}

namespace {

// The signals that ask the program to end.
constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = static_cast<int>(std::size(kTerminationSignals));

int signalPipe[2] = {-1, -1};
struct sigaction previous[kSignalCount] {};
// The program's own handling, as installed.
struct sigaction ownAction {};
// A hang-up the process was started to ignore (nohup) stays ignored.
bool hangupIgnored = false;
// Whether an object reads the pipe, and how its handler was installed.
bool pipeHeld = false;
bool pipeSecondEnds = false;
// The program's handling is to stay in place: from the install until the
// object goes or, with secondEnds, until the first signal.
std::atomic<bool> handlingKept{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler stores it");

extern "C" void WriteSignalToPipe(int signalNumber)
{
    const int saved = errno;
    // The first signal reset the handling to the default: it stays so.
    if (pipeSecondEnds)
        handlingKept.store(false);
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool Handled(int signalNumber)
{
    return !(signalNumber == SIGHUP && hangupIgnored);
}

} // namespace

bool TerminationSignals::InstallEarly(bool secondEnds)
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    ownAction = {};
    ownAction.sa_handler = WriteSignalToPipe;
    sigemptyset(&ownAction.sa_mask);
    // The first signal resets them all to the default, so that the second
    // of any kind ends the process.
    if (secondEnds)
        for (const int signalNumber : kTerminationSignals)
            sigaddset(&ownAction.sa_mask, signalNumber);
    ownAction.sa_flags = SA_RESTART | (secondEnds ? SA_RESETHAND : 0);
    pipeSecondEnds = secondEnds;
    struct sigaction hangup {};
    ::sigaction(SIGHUP, nullptr, &hangup);
    hangupIgnored = hangup.sa_handler == SIG_IGN;
    for (int i = 0; i < kSignalCount; ++i)
        if (Handled(kTerminationSignals[i]))
            ::sigaction(kTerminationSignals[i], &ownAction, &previous[i]);
    handlingKept.store(true);
    return true;
}

bool TerminationSignals::Reclaim()
{
    if (!handlingKept.load())
        return false;
    bool taken = false;
    for (const int signalNumber : kTerminationSignals) {
        if (!Handled(signalNumber))
            continue;
        struct sigaction now {};
        if (::sigaction(signalNumber, nullptr, &now) != 0)
            continue;
        if ((now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == WriteSignalToPipe)
            continue;
        // Checked again: the first signal may have just reset it on purpose.
        if (handlingKept.load()) {
            ::sigaction(signalNumber, &ownAction, nullptr);
            taken = true;
        }
    }
    return taken;
}

TerminationSignals::TerminationSignals(bool secondEnds, QObject *parent) : QObject(parent)
{
    // A pipe nobody holds was installed early, and its handler may have
    // fired already: it is taken over as it stands.
    if (pipeHeld || (signalPipe[0] < 0 && !InstallEarly(secondEnds))) {
        qWarning("TerminationSignals: no pipe for the signals");
        return;
    }
    pipeHeld = true;
    secondEnds_ = pipeSecondEnds;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
    // What came before the object.
    ReadPipe();
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    handlingKept.store(false);
    for (int i = 0; i < kSignalCount; ++i)
        if (Handled(kTerminationSignals[i]))
            ::sigaction(kTerminationSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
    pipeHeld = false;
}

void TerminationSignals::ReadPipe()
{
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        // SA_RESETHAND reset only the signal that came: the others end the
        // process from now on too.
        if (secondEnds_) {
            handlingKept.store(false);
            for (const int signalNumber : kTerminationSignals)
                if (Handled(signalNumber))
                    ::signal(signalNumber, SIG_DFL);
        }
        if (received_ == 0)
            received_ = byte;
        Q_EMIT Requested(byte);
    }
}

QByteArray TerminationSignals::Name(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + QByteArray::number(signalNumber);
    }
}

} // namespace platform
