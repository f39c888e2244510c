// The tests' child processes (support/BoundedChild.h): a child runs test
// code in a program of its own, never in a forked copy of the threaded test
// program, reports to the parent, and ends at its bound.
#include "support/BoundedChild.h"

#include "platform/SpawnProgram.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace KV_UNITY_ID {

namespace {

// What the child wrote to its report, until it closed it.
std::string ReadReport(int fd)
{
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    return text;
}

void WriteReport(int fd, const std::string &text)
{
    const bool all = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::_exit(all ? 0 : 1);
}

std::mutex heldAtTheStart;

} // namespace

// A lock another thread holds when the child starts is one the child can
// take: in a forked copy of this process that thread is gone and the lock
// stays held for ever.
TEST(BoundedChild, TakesALockThatAnotherThreadHeldWhenItStarted)
{
    std::timed_mutex locked;
    locked.lock();
    std::thread holder([&] {
        const std::lock_guard<std::mutex> hold(heldAtTheStart);
        locked.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    // The other thread holds the lock now.
    ASSERT_TRUE(locked.try_lock_for(std::chrono::seconds(60)));
    int report = -1;
    const pid_t child = testsupport::ForkBoundedChild(60, &report);
    if (child == 0) {
        const std::lock_guard<std::mutex> take(heldAtTheStart);
        WriteReport(report, "took the lock");
    }
    holder.join();
    ASSERT_GT(child, 0);
    EXPECT_EQ(ReadReport(report), "took the lock");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Each call of a test starts its own child, which runs the code after that
// call with what the test made up to it, and reports to that call.
TEST(BoundedChild, EachCallOfATestGetsTheReportOfItsOwnChild)
{
    const std::string words[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        const std::string made = words[i] + " of " + std::to_string(3);
        int report = -1;
        const pid_t child = testsupport::ForkBoundedChild(60, &report);
        if (child == 0)
            WriteReport(report, made);
        EXPECT_GT(child, 0) << i;
        if (child <= 0)
            continue;
        EXPECT_EQ(ReadReport(report), made);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << i << ": status " << status;
    }
}

// A child that hangs ends at its bound, counted from the call.
TEST(BoundedChild, AChildThatHangsEndsAtItsBound)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = testsupport::ForkBoundedChild(1);
    if (child == 0) {
        for (;;)
            ::pause();
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "status " << status;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Run by the test below alone, in a program of its own: a child makes a
// temporary folder and leaves with _exit, as a killed child would, without
// removing it.
TEST(BoundedChild, DISABLED_ChildThatLeavesATemporaryFolder)
{
    const pid_t child = testsupport::ForkBoundedChild(60);
    if (child == 0) {
        QTemporaryDir made;
        ::_exit(made.isValid() ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// What a child leaves in its temporary folder goes with the test: a test
// that started a hundred children would otherwise leave a hundred folders.
TEST(BoundedChild, TemporaryFoldersOfItsChildrenGoWithTheTest)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    std::vector<char> self(4096);
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    ASSERT_GT(length, 0);
    std::vector<std::string> arguments = {std::string(self.data(), size_t(length)),
                                          "--gtest_filter=BoundedChild.DISABLED_ChildThatLeavesATemporaryFolder",
                                          "--gtest_also_run_disabled_tests"};
    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string tempVariable = "TMPDIR=" + temp.path().toStdString();
    std::vector<char *> envp;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0)
            envp.push_back(*e);
    envp.push_back(const_cast<char *>(tempVariable.c_str()));
    envp.push_back(nullptr);
    const pid_t program = platform::SpawnProgram(argv.data(), envp.data(), platform::SpawnDescriptors());
    ASSERT_GT(program, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << "left behind: " << left.join(u' ').toStdString();
}

} // namespace KV_UNITY_ID
