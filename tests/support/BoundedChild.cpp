#include "support/BoundedChild.h"

#include "platform/SpawnProgram.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace testsupport {

namespace {

// What a started child is told: "<test>\t<call>\t<parent pid>\t<seconds>\t<report descriptor>".
constexpr char kChildVariable[] = "KV_BOUNDED_CHILD";
// The values the parent hands over (SameInChild): name \x1f value \x1e ...
constexpr char kSharedVariable[] = "KV_BOUNDED_CHILD_SHARED";
// Where the child finds its end of the report pipe.
constexpr int kChildReportFd = 10;
// What the child may take to start and run its test again up to its call,
// on top of its own bound (which starts at that call): the test program's
// start under a sanitizer on a busy machine takes some seconds.
constexpr unsigned kStartSeconds = 300;

struct ChildRole {
    bool isChild = false;
    std::string test;
    int call = 0;
    pid_t parent = 0;
    unsigned seconds = 0;
    int report = -1;
    bool reached = false;
};

ChildRole &Role()
{
    static ChildRole role = [] {
        ChildRole r;
        const char *value = std::getenv(kChildVariable);
        if (!value)
            return r;
        const std::string text(value);
        std::vector<std::string> parts;
        std::string::size_type from = 0;
        for (std::string::size_type tab; (tab = text.find('\t', from)) != std::string::npos; from = tab + 1)
            parts.push_back(text.substr(from, tab - from));
        parts.push_back(text.substr(from));
        if (parts.size() != 5)
            return r;
        r.isChild = true;
        r.test = parts[0];
        r.call = std::atoi(parts[1].c_str());
        r.parent = static_cast<pid_t>(std::atol(parts[2].c_str()));
        r.seconds = static_cast<unsigned>(std::strtoul(parts[3].c_str(), nullptr, 10));
        r.report = std::atoi(parts[4].c_str());
        return r;
    }();
    return role;
}

// The calls of ForkBoundedChild in the current test so far: counted from
// the test's start, in the parent as in the child that runs it again.
class CallCounter : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        calls = 0;
        shared.clear();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (!childrenTemp.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(childrenTemp, ignored);
            childrenTemp.clear();
        }
    }
    int calls = 0;
    // What this test hands its children (SameInChild).
    std::map<std::string, std::string> shared;
    // The temporary folder of this test's children, made at the first.
    std::string childrenTemp;
};

// The values the parent handed over, in a child.
const std::map<std::string, std::string> &SharedByParent()
{
    static const std::map<std::string, std::string> values = [] {
        std::map<std::string, std::string> m;
        const char *text = std::getenv(kSharedVariable);
        for (std::string rest = text ? text : ""; !rest.empty();) {
            const std::string::size_type end = rest.find('\x1e');
            const std::string entry = rest.substr(0, end);
            const std::string::size_type split = entry.find('\x1f');
            if (split != std::string::npos)
                m[entry.substr(0, split)] = entry.substr(split + 1);
            rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
        }
        return m;
    }();
    return values;
}

CallCounter &Counter()
{
    static CallCounter *counter = [] {
        auto *c = new CallCounter; // the listener list owns it
        ::testing::UnitTest::GetInstance()->listeners().Append(c);
        return c;
    }();
    return *counter;
}

void TieToParent(pid_t parent, unsigned seconds)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the line above took effect.
    if (::getppid() != parent)
        ::_exit(127);
    ::alarm(seconds);
}

std::string ThisProgram()
{
    std::vector<char> path(4096);
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    return n > 0 ? std::string(path.data(), size_t(n)) : std::string();
}

// Name \x1f value \x1e ..., as SharedByParent reads it.
std::string EncodeShared(const std::map<std::string, std::string> &values)
{
    std::string text;
    for (const auto &[name, value] : values)
        text += name + '\x1f' + value + '\x1e';
    return text;
}

// The children's temporary folder, inside this process's own.
const std::string &ChildrenTemp()
{
    std::string &folder = Counter().childrenTemp;
    if (folder.empty()) {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/kv-test-children-XXXXXX";
        if (::mkdtemp(pattern.data()))
            folder = pattern;
    }
    return folder;
}

bool IsVariable(const char *entry, const char *name)
{
    const size_t length = std::strlen(name);
    return std::strncmp(entry, name, length) == 0 && entry[length] == '=';
}

pid_t StartChild(unsigned seconds, const std::string &test, int call, int *report)
{
    const std::string program = ThisProgram();
    const std::string &temp = ChildrenTemp();
    if (program.empty() || temp.empty())
        return -1;
    int pipe[2] = {-1, -1};
    if (report && ::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    const std::string role = test + '\t' + std::to_string(call) + '\t' + std::to_string(::getpid()) + '\t' +
                             std::to_string(seconds) + '\t' + std::to_string(report ? kChildReportFd : -1);
    std::vector<std::string> arguments = {program, "--gtest_filter=" + test, "--gtest_also_run_disabled_tests",
                                          "--gtest_repeat=1", "--gtest_shuffle=0"};
    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string variable = std::string(kChildVariable) + '=' + role;
    std::vector<char *> envp;
    for (char **e = environ; *e; ++e)
        if (!IsVariable(*e, kChildVariable) && !IsVariable(*e, kSharedVariable) && !IsVariable(*e, "TMPDIR"))
            envp.push_back(*e);
    envp.push_back(const_cast<char *>(variable.c_str()));
    const std::string shared = std::string(kSharedVariable) + '=' + EncodeShared(Counter().shared);
    envp.push_back(const_cast<char *>(shared.c_str()));
    const std::string tempVariable = "TMPDIR=" + temp;
    envp.push_back(const_cast<char *>(tempVariable.c_str()));
    envp.push_back(nullptr);
    // Its standard output is the null device: the test's report of its
    // second run would only repeat the parent's.
    platform::SpawnDescriptors descriptors;
    descriptors.handOver = pipe[1];
    descriptors.handOverAs = report ? kChildReportFd : -1;
    const pid_t pid = platform::SpawnProgram(argv.data(), envp.data(), descriptors);
    if (report) {
        ::close(pipe[1]);
        if (pid < 0)
            ::close(pipe[0]);
        *report = pid < 0 ? -1 : pipe[0];
    }
    return pid;
}

} // namespace

pid_t ForkBoundedChild(unsigned seconds, int *report)
{
    if (report)
        *report = -1;
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return -1;
    const int call = Counter().calls++;
    ChildRole &role = Role();
    if (role.isChild && !role.reached) {
        if (call != role.call)
            return kEarlierCallInChild;
        role.reached = true;
        ::alarm(role.seconds);
        if (report)
            *report = role.report;
        return 0;
    }
    return StartChild(seconds, std::string(test->test_suite_name()) + '.' + test->name(), call, report);
}

std::string SameInChild(const std::string &name, const std::string &value)
{
    if (Role().isChild) {
        const auto &values = SharedByParent();
        const auto it = values.find(name);
        return it == values.end() ? value : it->second;
    }
    Counter().shared[name] = value;
    return value;
}

bool InBoundedChild() { return Role().isChild; }

void EnterBoundedChild()
{
    const ChildRole &role = Role();
    if (role.isChild) {
        TieToParent(role.parent, role.seconds ? role.seconds + kStartSeconds : 0);
        // The report goes to the parent alone, not to what the child starts.
        if (role.report >= 0)
            ::fcntl(role.report, F_SETFD, FD_CLOEXEC);
    }
    Counter();
}

int LeaveBoundedChild(int testsResult)
{
    const ChildRole &role = Role();
    return role.isChild && !role.reached ? kChildNotReached : testsResult;
}

pid_t ForkForExec(unsigned seconds)
{
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        TieToParent(parent, seconds);
    return pid;
}

} // namespace testsupport
