#include "support/TestSupport.h"

#include "support/BoundedChild.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#if defined(__SANITIZE_THREAD__)
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <vector>
#endif

namespace testsupport {

#if defined(__SANITIZE_THREAD__)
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
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return r;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return r;
    }
    const pid_t pid = ForkBoundedChild(static_cast<unsigned>(std::max(1, timeoutMs / 1000)));
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    QByteArray got[2];
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    for (int open = 2; open > 0 && pid > 0;) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[65536];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                got[i].append(buf, n);
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd &f : fds)
        if (f.fd >= 0)
            ::close(f.fd);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return r;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = WIFEXITED(status) && WEXITSTATUS(status) != 127 ? WEXITSTATUS(status) : -1;
    r.out = QString::fromUtf8(got[0]);
    r.err = QString::fromUtf8(got[1]);
    return r;
}

} // namespace
#endif

ToolResult RunTool(const QString &program, const QStringList &args, int timeoutMs)
{
#if defined(__SANITIZE_THREAD__)
    return RunForked(program, args, timeoutMs);
#endif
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
