#!/usr/bin/python3
"""No code forks a copy of a threaded program to run work in it.

The test programs and the programs themselves have threads: in a forked
copy of such a process only exec may run (a lock another thread held at the
fork is never released in the copy, which then hangs). So

- the programs' own code (app/, updater/, platform/, engine/) forks nothing:
  it starts a program of its own (posix_spawn, QProcess);
- a test starts its child through testsupport::ForkBoundedChild, which
  starts the test program again, or forks only to exec
  (testsupport::ForkForExec); both tie the child's life to the test's
  (tests/support/BoundedChild.h). The only fork is in BoundedChild.cpp.

Lists the other forks and fails if there are any.

    check_test_forks.py TESTS_FOLDER [PROGRAM_FOLDER...]
"""
import pathlib
import re
import sys

FORK = re.compile(r"(?<![A-Za-z0-9_])(?:::)?v?fork\s*\(\s*\)")


def stray_forks(root, allowed=()):
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".c") or path.name in allowed:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            code = line.split("//", 1)[0]
            if FORK.search(code):
                found.append(f"{path}:{number}: {line.strip()}")
    return found


def main():
    tests = pathlib.Path(sys.argv[1])
    found = stray_forks(tests, allowed=("BoundedChild.cpp",))
    for folder in sys.argv[2:]:
        found += stray_forks(pathlib.Path(folder))
    for entry in found:
        print(entry)
    if found:
        print("in tests, start a child through testsupport::ForkBoundedChild or ForkForExec "
              "(tests/support/BoundedChild.h); in the programs, start a program with posix_spawn or QProcess")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
