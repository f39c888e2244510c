#!/usr/bin/python3
"""Every child a test forks goes through testsupport::ForkBoundedChild
(tests/support/BoundedChild.h), which ties the child's life to the test's:
a child that outlives a test ended at its time limit holds the test
runner's output open, and the runner then waits for it without end and
without naming the test. Lists the other forks and fails if there are any.

    check_test_forks.py TESTS_FOLDER
"""
import pathlib
import re
import sys

FORK = re.compile(r"(?<![A-Za-z0-9_])(?:::)?v?fork\s*\(\s*\)")


def stray_forks(root):
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h") or path.name == "BoundedChild.h":
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            code = line.split("//", 1)[0]
            if FORK.search(code):
                found.append(f"{path.relative_to(root)}:{number}: {line.strip()}")
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    found = stray_forks(root)
    for entry in found:
        print(entry)
    if found:
        print("fork through testsupport::ForkBoundedChild (tests/support/BoundedChild.h) instead")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
