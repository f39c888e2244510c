// The tests' child processes (support/BoundedChild.h): a child runs test
// code in a program of its own, never in a forked copy of the threaded test
// program, reports to the parent, and ends at its bound.
#include "support/BoundedChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

} // namespace KV_UNITY_ID
