// A piece of work run in a child process under a memory budget, telling
// how far it raised the peak resident size and what it said: the text the
// work returns (a refusal's message, or a word of the test's own for
// success). What the test process already holds does not hide the growth,
// and work that goes wrong cannot take the test's memory with it.
#pragma once

#include "platform/MemoryBudget.h"
#include "support/BoundedChild.h"
#include "support/PeakGrowth.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// A figure of /proc/self/status in KB ("VmRSS", "VmHWM"); -1 without it.
inline long ProcStatusKb(const char *name)
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(name);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, name, n) == 0 && line[n] == ':')
            kb = std::strtol(line + n + 1, nullptr, 10);
    std::fclose(status);
    return kb;
}

// Sets the peak resident size back to what is resident now, so that the
// peak the parent reached before the fork does not count.
inline bool ResetPeakResidentSize()
{
    FILE *clear = std::fopen("/proc/self/clear_refs", "w");
    if (!clear)
        return false;
    const bool done = std::fputs("5", clear) >= 0;
    return std::fclose(clear) == 0 && done;
}

struct ChildOutcome {
    bool earlier = false;  // in a child: a call before the child's own; no work ran
    bool finished = false; // the child reported back
    long growthKb = 0;     // growth of the peak resident size
    QString text;          // what the work returned
};

// Runs work in a child with the memory budget set to `budget` bytes. The
// child is the test program started again (see BoundedChild.h): what the
// work reads must be made again by the test the same way, or handed over
// with SameInChild. In that child the calls before its own come back
// `earlier`, without a child: go on past them.
inline ChildOutcome RunUnderBudgetInChild(int64_t budget, const std::function<QString()> &work,
                                          unsigned seconds = 900)
{
    ChildOutcome out;
    int report = -1;
    const pid_t pid = ForkBoundedChild(seconds, &report);
    if (pid == kEarlierCallInChild) {
        out.earlier = true;
        return out;
    }
    if (pid < 0)
        return out;
    if (pid == 0) {
        platform::SetMemoryBudget(budget);
        const bool reset = ResetPeakResidentSize();
        const long before = reset ? ProcStatusKb("VmRSS") : PeakKb();
        QString text;
        try {
            text = work();
        } catch (const std::exception &e) {
            text = QStringLiteral("threw: ") + QString::fromUtf8(e.what());
        }
        const long after = reset ? ProcStatusKb("VmHWM") : PeakKb();
        const QByteArray said = QByteArray::number(qlonglong(after - before)) + '\n' + text.toUtf8();
        const char *p = said.constData();
        qsizetype left = said.size();
        while (left > 0) {
            const ssize_t n = ::write(report, p, size_t(left));
            if (n <= 0)
                break;
            p += n;
            left -= n;
        }
        ::_exit(0);
    }
    QByteArray reported;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(report, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        reported.append(buffer, n);
    }
    ::close(report);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const qsizetype newline = reported.indexOf('\n');
    if (newline < 0)
        return out;
    out.finished = true;
    out.growthKb = reported.left(newline).toLong();
    out.text = QString::fromUtf8(reported.mid(newline + 1));
    return out;
}

} // namespace testsupport
