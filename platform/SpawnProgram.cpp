#include "platform/SpawnProgram.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

namespace platform {

pid_t SpawnProgram(char *const argv[], char *const envp[], const SpawnDescriptors &descriptors)
{
    // A descriptor duplicated onto its own number would keep its
    // close-on-exec flag: move it out of the way first.
    const auto awayFrom = [](int fd, int number, int &moved) {
        moved = -1;
        if (fd < 0 || fd != number)
            return fd;
        moved = ::fcntl(fd, F_DUPFD_CLOEXEC, number + 1);
        return moved;
    };
    int movedOutput = -1;
    int movedHandOver = -1;
    const int output = awayFrom(descriptors.output, STDOUT_FILENO, movedOutput);
    const int handOver = awayFrom(descriptors.handOver, descriptors.handOverAs, movedHandOver);
    const auto closeMoved = [&] {
        for (int moved : {movedOutput, movedHandOver})
            if (moved >= 0)
                ::close(moved);
    };
    if ((descriptors.output >= 0 && output < 0) || (descriptors.handOver >= 0 && handOver < 0)) {
        const int error = errno;
        closeMoved();
        errno = error;
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (handOver >= 0 && descriptors.handOverAs >= 0)
        posix_spawn_file_actions_adddup2(&actions, handOver, descriptors.handOverAs);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv, envp ? envp : environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    closeMoved();
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    return pid;
}

} // namespace platform
