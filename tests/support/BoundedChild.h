// Child processes of tests that cannot outlive them.
//
// A test program has threads (Qt's, the test's own), so a fork of it may
// run nothing but exec: a lock another thread held at the fork (in the
// allocator, a file stream, the character conversion) is never released in
// the forked child, which then hangs until a bound ends it. So a child that
// runs test code is this test program started again, running only the
// current test, as googletest's "threadsafe" death tests do: the test runs
// again from its start, each ForkBoundedChild it reaches before the one
// that started the child answers kEarlierCallInChild there (no child), and
// the one that did
// answers 0, and the code after it runs as the child and leaves with _exit.
// So what the child's work needs must be made by the test again the same
// way (a fixture, bytes built from a table, a file in the test's own
// temporary folder), not taken from what the parent did at run time.
//
// The child's temporary folder (TMPDIR) is one the parent removes when the
// test ends: a child that leaves with _exit, or is killed, would leave
// behind every temporary folder it made.
//
// The child is killed when the test process ends, also when the test runner
// ends it at its time limit: a child left behind would hold the runner's
// output open, and the runner would wait for it without end and without
// naming the test. And the child ends itself with SIGALRM after `seconds`
// (none for 0), so that a parent waiting for a child that hangs sees it end
// and fails with the test's own words.
#pragma once

#include <string>
#include <sys/types.h>

namespace testsupport {

// In the parent: the child's pid (or -1). In the child: 0, and
// kEarlierCallInChild at the calls before its own (a test that stops at a
// failure there never reaches its own call: take that answer as a child that
// did as it should, or go on past it). With `report`,
// a pipe from the child to the parent: the parent gets its end to read
// (close it when done), the child its end to write to; -1 when there is no
// child.
pid_t ForkBoundedChild(unsigned seconds, int *report = nullptr);
inline constexpr pid_t kEarlierCallInChild = -2;

// True in a child that ForkBoundedChild started, from its start: a test
// leaves out there what only the parent needs (files the parent writes and
// checks, work that would only slow every child's start down).
bool InBoundedChild();

// A value the test made at run time that its child must take as it is
// rather than make again (a path in the parent's temporary folder, say): in
// the parent `value`, handed to the children it starts after this call in
// the same test (a later value under the same name replaces it); in a child
// the parent's value under `name` when it started the child.
std::string SameInChild(const std::string &name, const std::string &value);

// For the shared test main: in a child that ForkBoundedChild started, ties
// its life to the parent's before the test runs again; after the tests have
// run, the status to leave with (a child whose test did not reach the call
// that started it leaves with kChildNotReached).
void EnterBoundedChild();
int LeaveBoundedChild(int testsResult);
inline constexpr int kChildNotReached = 125;

// A plain fork whose child may only exec (and make the system calls that
// set up its descriptors): the parent gets the child's pid (or -1), the
// child 0, tied to the parent's life and bounded by `seconds` as above.
pid_t ForkForExec(unsigned seconds);

} // namespace testsupport
