// Starts a program as a process of its own. A program with threads must
// not fork to run work in the copy (a lock another thread held at the fork
// stays held there for ever); posix_spawn runs nothing but the program's
// start in the new process.
#pragma once

#include <sys/types.h>

namespace platform {

struct SpawnDescriptors {
    // The program's standard output: this descriptor, or the null device
    // when -1. Its standard input is the null device; its standard error is
    // this process's.
    int output = -1;
    // One more descriptor it gets, `handOver` under the number `handOverAs`
    // (none when -1).
    int handOver = -1;
    int handOverAs = -1;
};

// Starts argv[0] with argv and envp (nullptr: this process's environment),
// no signal blocked and every signal at its default action. The process id,
// or -1 with errno set. Descriptors this process opened with close-on-exec
// stay out of it.
pid_t SpawnProgram(char *const argv[], char *const envp[], const SpawnDescriptors &descriptors);

} // namespace platform
