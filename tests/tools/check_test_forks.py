#!/usr/bin/python3
"""No code forks a copy of a threaded program to run work in it.

The test programs, the benchmarks and the programs themselves have threads:
in a forked copy of such a process only exec may run (a lock another thread
held at the fork is never released in the copy, which then hangs). So

- the programs' own code forks nothing: it starts a program of its own
  (posix_spawn, QProcess);
- a test or a benchmark that runs its own code in a child starts itself
  again (testsupport::ForkBoundedChild, which re-executes the test program;
  a benchmark's own command line), and every fork there is one whose child
  only sets up its descriptors and execs: the fork's result is kept, the
  very next statement is the child's branch, and that branch calls nothing
  but what may run after a fork (exec, dup2, close, write, ...) and leaves
  with _exit. A fork is fork() or vfork(), or a call of a function with
  Fork in its name but ForkBoundedChild that answers a process id
  (testsupport::ForkForExec, or a wrapper of a fork). The one fork() of
  its own is in BoundedChild.cpp.

Lists what breaks this and fails if anything does.

    check_test_forks.py --programs FOLDER... --children FOLDER...
"""
import pathlib
import re
import sys

RAW_FORK = re.compile(r"(?<![\w.])(?:::)?v?fork\s*\(\s*\)")
# A call of a function with Fork in its name, with its qualification.
FORK_CALL = re.compile(r"(?<![\w.])((?:\w+::)*)(\w*Fork\w*)\s*\(")
# That function's declaration or definition rather than a call.
DECLARATION = re.compile(r"\bpid_t\s+(?:\w+::)*$")
# A call whose process id is kept.
KEPT_AS_PID = re.compile(r"\bpid_t\s+\w+\s*=\s*(?:\w+::)*$")
DECLARED_FORK = re.compile(r"\bpid_t\s+(?:\w+::)*(\w*Fork\w*)\s*\(")
REEXECUTES = {"ForkBoundedChild"}
# What a forked child may call before exec or _exit: async-signal-safe
# functions, and the accessors that hand an exec its arguments.
CHILD_MAY_CALL = {
    "execv", "execve", "execvp", "execvpe", "execl", "execle", "execlp", "fexecve",
    "_exit", "_Exit", "dup", "dup2", "dup3", "close", "open", "write", "fcntl",
    "chdir", "fchdir", "setsid", "setpgid", "umask", "alarm", "prctl", "getppid",
    "signal", "sigaction", "sigemptyset", "sigfillset", "sigprocmask", "kill", "raise",
    "data", "c_str",
}
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "catch"}
CALL = re.compile(r"(?<![\w])(\w+)\s*\(")
ALLOWED_RAW_FORK_FILES = {"BoundedChild.cpp"}


def code_only(text):
    """The text with comments and the insides of literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def line_of(code, position):
    return code.count("\n", 0, position) + 1


def fork_calls(code, raw_forks_allowed, fork_functions):
    """The position of every fork in the code."""
    found = []
    if not raw_forks_allowed:
        found += [m.start() for m in RAW_FORK.finditer(code)]
    for m in FORK_CALL.finditer(code):
        if m.group(2) in REEXECUTES:
            continue
        before = code[code.rfind("\n", 0, m.start()) + 1:m.start()]
        if DECLARATION.search(before):
            continue
        if m.group(2) in fork_functions or KEPT_AS_PID.search(before):
            found.append(m.start())
    return sorted(found)


def block_after(code, start):
    """The statement or braced block that starts at `start`, and its end."""
    i = start
    while i < len(code) and code[i].isspace():
        i += 1
    if i < len(code) and code[i] == "{":
        depth = 0
        for j in range(i, len(code)):
            depth += {"{": 1, "}": -1}.get(code[j], 0)
            if depth == 0:
                return code[i + 1:j], j + 1
        return code[i + 1:], len(code)
    end = code.find(";", i)
    end = len(code) if end < 0 else end + 1
    return code[i:end], end


def child_breaks(code, position):
    """What is wrong with the fork at `position`, or None."""
    line_start = code.rfind("\n", 0, position) + 1
    before = code[line_start:position]
    kept = re.search(r"(\w+)\s*=\s*(?:\w+::)*$", before.replace("testsupport::", ""))
    if not kept:
        return "the fork's result is not kept, so its child runs code the check cannot see"
    name = kept.group(1)
    statement_end = code.find(";", position)
    if statement_end < 0:
        return "the fork's statement does not end"
    branch = re.match(r"\s*if\s*\(\s*(?:%s\s*==\s*0|0\s*==\s*%s|!\s*%s)\s*\)" % (name, name, name),
                      code[statement_end + 1:])
    if not branch:
        return "the statement after the fork is not the child's branch (if (%s == 0))" % name
    body, _ = block_after(code, statement_end + 1 + branch.end())
    called = [c for c in CALL.findall(body) if c not in KEYWORDS]
    others = sorted({c for c in called if c not in CHILD_MAY_CALL})
    if others:
        return "the child runs %s; after a fork only exec may run" % ", ".join(others)
    if "_exit" not in called and "_Exit" not in called:
        return "the child's branch does not end with _exit, so the child goes on to run the caller's code"
    return None


def check_file(path, code, programs, fork_functions):
    problems = []
    raw_forks_allowed = not programs and path.name in ALLOWED_RAW_FORK_FILES
    for position in fork_calls(code, raw_forks_allowed, fork_functions):
        reason = "the programs fork nothing" if programs else child_breaks(code, position)
        if reason:
            problems.append(f"{path}:{line_of(code, position)}: {reason}")
    return problems


def sources(folders):
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in (".cpp", ".h", ".c") and path.is_file():
                yield path, code_only(path.read_text(errors="replace"))


def main(arguments):
    groups = {"--programs": [], "--children": []}
    current = None
    for argument in arguments:
        if argument in groups:
            current = groups[argument]
        elif current is None:
            print(__doc__)
            return 2
        else:
            current.append(argument)
    files = [(path, code, True) for path, code in sources(groups["--programs"])]
    files += [(path, code, False) for path, code in sources(groups["--children"])]
    # The functions that answer a forked process's id, wherever they are.
    fork_functions = {"ForkForExec"}
    for _, code, _ in files:
        fork_functions.update(m.group(1) for m in DECLARED_FORK.finditer(code))
    fork_functions -= REEXECUTES
    problems = []
    for path, code, programs in files:
        problems += check_file(path, code, programs, fork_functions)
    for problem in problems:
        print(problem)
    if problems:
        print("in tests, run a child's code through testsupport::ForkBoundedChild, or fork only to exec "
              "(testsupport::ForkForExec, tests/support/BoundedChild.h); a benchmark starts itself again; "
              "the programs start a program with posix_spawn or QProcess")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
