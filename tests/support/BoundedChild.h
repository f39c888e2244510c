// Forks a child of a test that cannot outlive it. The child is killed when
// the test process ends, also when the test runner ends it at its time
// limit: a child left behind would hold the runner's output open, and the
// runner would wait for it without end and without naming the test. And the
// child ends itself with SIGALRM after `seconds`, so that a parent waiting
// for a child that hangs (a lock that another thread held at the fork, say)
// sees it end and fails with the test's own words.
#pragma once

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace testsupport {

// fork() for tests: the parent gets the child's pid (or -1), the child 0.
inline pid_t ForkBoundedChild(unsigned seconds)
{
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended before the line above took effect.
        if (::getppid() != parent)
            ::_exit(127);
        ::alarm(seconds);
    }
    return pid;
}

} // namespace testsupport
