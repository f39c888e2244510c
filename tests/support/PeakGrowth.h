// How far a piece of work raises the peak resident size, measured in a
// child process so that what the test process already holds does not hide
// it. The work runs in the child (the test program started again, see
// BoundedChild.h); its result says whether it gave what it should.
#pragma once

#include "support/BoundedChild.h"

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline long PeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return long(usage.ru_maxrss);
}

// The growth in KB, -1 when the work returned false, -2 when the child
// did not report (or ran past `seconds`).
inline long PeakGrowthInChildKb(const std::function<bool()> &work, unsigned seconds = 900)
{
    int report = -1;
    const pid_t pid = ForkBoundedChild(seconds, &report);
    if (pid == kEarlierCallInChild)
        return 0;
    if (pid < 0)
        return -2;
    if (pid == 0) {
        const long before = PeakKb();
        const long grown = work() ? PeakKb() - before : -1;
        const ssize_t written = ::write(report, &grown, sizeof grown);
        ::_exit(written == sizeof grown ? 0 : 1);
    }
    long grownKb = -2;
    if (::read(report, &grownKb, sizeof grownKb) != ssize_t(sizeof grownKb))
        grownKb = -2;
    ::close(report);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return grownKb;
}

} // namespace testsupport
