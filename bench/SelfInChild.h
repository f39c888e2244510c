// Work a benchmark measures in a process of its own, so that its peak
// memory is its own or its first run meets memory no earlier step warmed:
// the benchmark program started again as `<program> --child <arguments...>`,
// which runs the work and hands its result back. The benchmarks have threads
// (Qt's, the engine's), and in a forked copy of such a process only exec may
// run: a lock another thread held at the fork is never released there.
#pragma once

#include "platform/SpawnProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace benchsupport {

// The descriptor the child hands its result back on.
inline constexpr int kResultFd = 3;

// In main: the arguments after `--child` when this process is such a child
// (empty otherwise).
inline std::vector<std::string> ChildArguments(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--child") != 0)
        return {};
    return std::vector<std::string>(argv + 2, argv + argc);
}

// Starts this program again with `--child` and `arguments`, and reads its
// result; false when it could not start, failed or gave no result.
template <typename T> bool RunSelfInChild(const std::vector<std::string> &arguments, T &result)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::vector<char> self(4096);
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    int pipe[2] = {-1, -1};
    if (length <= 0 || ::pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    std::vector<std::string> all = {std::string(self.data(), size_t(length)), "--child"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    platform::SpawnDescriptors descriptors;
    descriptors.output = STDOUT_FILENO;
    descriptors.handOver = pipe[1];
    descriptors.handOverAs = kResultFd;
    const pid_t pid = platform::SpawnProgram(argv.data(), nullptr, descriptors);
    ::close(pipe[1]);
    size_t got = 0;
    auto *bytes = reinterpret_cast<char *>(&result);
    while (pid > 0 && got < sizeof result) {
        const ssize_t n = ::read(pipe[0], bytes + got, sizeof result - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(pipe[0]);
    int status = 0;
    const bool ended = pid > 0 && ::waitpid(pid, &status, 0) == pid;
    return ended && got == sizeof result && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In the child: hands the result back and leaves, leaving the work's state
// as it is.
template <typename T> [[noreturn]] void ReplyToParent(const T &result)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::fflush(nullptr);
    const bool all = ::write(kResultFd, &result, sizeof result) == ssize_t(sizeof result);
    std::_Exit(all ? 0 : 1);
}

} // namespace benchsupport
