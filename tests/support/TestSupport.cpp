#include "support/TestSupport.h"

#include "support/BoundedChild.h"
#include "support/Sanitizers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <vector>

namespace testsupport {

namespace {

// Under the thread sanitizer a tool runs through a plain fork, which the
// sanitizer follows: QProcess starts its child in a way it cannot follow,
// and it then reports races in the test's own threads that are not there.
ToolResult RunForked(const QString &program, const QStringList &args, int timeoutMs)
{
    ToolResult r;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return r;
    std::vector<QByteArray> argv8{QFile::encodeName(path)};
    for (const QString &a : args)
        argv8.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : argv8)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Standard output, standard error, and a pipe that closes unread when
    // the tool starts (exec closes it) and carries the error when it cannot.
    int pipes[3][2];
    int made = 0;
    for (; made < 3 && ::pipe2(pipes[made], O_CLOEXEC) == 0; ++made) {
    }
    const auto closeAll = [&] {
        for (int i = 0; i < made; ++i)
            for (int &fd : pipes[i])
                if (fd >= 0) {
                    ::close(fd);
                    fd = -1;
                }
    };
    if (made < 3) {
        closeAll();
        return r;
    }
    // At least the time given, in whole seconds; none for a run without a
    // limit.
    const pid_t pid = ForkForExec(timeoutMs < 0 ? 0u : static_cast<unsigned>(timeoutMs / 1000) + 1u);
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::dup2(null, 0);
        ::dup2(pipes[0][1], 1);
        ::dup2(pipes[1][1], 2);
        ::execv(argv[0], argv.data());
        const int error = errno;
        (void)!::write(pipes[2][1], &error, sizeof error);
        ::_exit(127);
    }
    if (pid < 0) {
        closeAll();
        return r;
    }
    for (int i = 0; i < 3; ++i) {
        ::close(pipes[i][1]);
        pipes[i][1] = -1;
    }
    QByteArray got[3];
    pollfd fds[3] = {{pipes[0][0], POLLIN, 0}, {pipes[1][0], POLLIN, 0}, {pipes[2][0], POLLIN, 0}};
    // Until the three pipes close, or the tool has ended (a process of its
    // own may hold its output open after it).
    int status = 0;
    bool ended = false;
    for (int open = 3; open > 0;) {
        const int ready = ::poll(fds, 3, 100);
        if (ready < 0 && errno != EINTR)
            break;
        for (int i = 0; ready > 0 && i < 3; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[65536];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                got[i].append(buf, n);
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
        if (ready == 0 && ended)
            break;
        if (!ended && ::waitpid(pid, &status, WNOHANG) == pid)
            ended = true;
    }
    closeAll();
    while (!ended) {
        const pid_t w = ::waitpid(pid, &status, 0);
        if (w == pid)
            ended = true;
        else if (w < 0 && errno != EINTR)
            return r;
    }
    if (!got[2].isEmpty())
        return r; // it could not be started
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = QString::fromUtf8(got[0]);
    r.err = QString::fromUtf8(got[1]);
    return r;
}

} // namespace

ToolResult RunTool(const QString &program, const QStringList &args, int timeoutMs)
{
    if (kUnderThreadSanitizer)
        return RunForked(program, args, timeoutMs);
    ToolResult r;
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(60000))
        return r;
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

bool HaveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString SourceDir()
{
    return QStringLiteral(KV_SOURCE_DIR);
}

} // namespace testsupport
