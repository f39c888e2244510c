#!/usr/bin/env python3
"""Runs one command and prints "seconds kilobytes": its wall time from the
spawn to its end, and its peak resident memory.

    spawn_time.py LOG [env [NAME=VALUE ...]] COMMAND [ARGUMENT ...]

The command's output and errors go to LOG. The command finds the moment
of its spawn (CLOCK_MONOTONIC, seconds) in BENCH_SPAWN_AT, for marks it
takes of its own (bench/app_print/phase_clock.cpp). A leading "env" with its
assignments is applied here rather than run, so that neither env(1) nor a
measuring program of its own (GNU time) is started and timed with the
command: on a machine where a process start costs milliseconds, those two
starts added some 13 ms to a run of 0.1 s. The exit status is the command's
(1 when it was ended by a signal).

The peak memory is the kernel's high-water mark of the spawned process,
which starts as a copy of this interpreter: a command that stays under the
interpreter's own size (some 13 MB) is reported at that size. Every
program the benchmarks measure this way is larger."""
import os
import sys
import time


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    log, command = sys.argv[1], sys.argv[2:]
    env = dict(os.environ)
    if command[0] == "env":
        command = command[1:]
        while command and "=" in command[0] and not command[0].startswith("="):
            name, value = command.pop(0).split("=", 1)
            env[name] = value
    if not command:
        print("spawn_time: no command", file=sys.stderr)
        return 2
    with open(log, "wb") as out:
        file_actions = [(os.POSIX_SPAWN_DUP2, out.fileno(), 1), (os.POSIX_SPAWN_DUP2, out.fileno(), 2)]
        start = time.perf_counter()
        env["BENCH_SPAWN_AT"] = "%.6f" % time.clock_gettime(time.CLOCK_MONOTONIC)
        try:
            pid = os.posix_spawnp(command[0], command, env, file_actions=file_actions)
        except OSError as error:
            print(f"spawn_time: {command[0]}: {error.strerror}", file=sys.stderr)
            return 127
        _, status, usage = os.wait4(pid, 0)
        seconds = time.perf_counter() - start
    print(f"{seconds:.3f} {usage.ru_maxrss}")
    if os.WIFEXITED(status):
        return os.WEXITSTATUS(status)
    return 1


if __name__ == "__main__":
    sys.exit(main())
