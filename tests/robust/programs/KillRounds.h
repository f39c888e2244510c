// Kills a saving child process at random moments. Each round forks a child
// that runs the save and leaves; the parent waits a random time, sends
// SIGKILL and reaps it, then checks what the save left on disk. The moments
// are spread over the time an unkilled save takes and a little beyond, so
// that kills land before, inside and after the save, and half of them over
// the part of the save that writes the file.
#pragma once

#include "support/BoundedChild.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>
#include <random>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace QuillmarkTest {

// Where the kill tests keep their files: in memory where the system offers
// it. A kill cannot tell the file systems apart, and the saves' flush to disk
// would only slow every round down on a busy machine.
inline QString KillTestFolder()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

class KillRounds {
public:
    // Runs in the forked child; true when the save succeeded. The child
    // leaves with _exit, so nothing of the parent's state is torn down twice.
    std::function<bool()> save;
    // Runs in the parent before every child (puts the old state back). The
    // timed, unkilled saves come first, with negative rounds.
    std::function<void(int round)> prepare;
    // Runs in the parent after every child has ended; finished tells that
    // the child ended on its own before the kill.
    std::function<void(int round, bool finished)> check;

    // The longest of a few unkilled saves, fork to exit.
    qint64 SaveNs() const { return saveNs_; }

    // Times the save, then kills `rounds` children, and then up to
    // `untilWriting` more while no kill has yet landed inside the write (a
    // write that is short beside the whole save, or a slow machine, can let
    // a fixed number of random kills miss it). Stops at the first fatal
    // failure of prepare or check.
    void Run(int rounds, uint64_t seed, int untilWriting = 0)
    {
        // Each unkilled save: when it was first seen writing, when it ended.
        std::vector<qint64> writeStarts, ends;
        for (int i = 0; i < kTimedSaves; ++i) {
            prepare(-1 - i);
            if (::testing::Test::HasFatalFailure())
                return;
            QElapsedTimer timer;
            timer.start();
            const pid_t child = Fork();
            ASSERT_GT(child, 0);
            // Watched until it ends: when it starts to write.
            int status = 0;
            pid_t ended = 0;
            qint64 writeStart = -1;
            while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
                if (writeStart < 0 && WritesTemporaryFile(child))
                    writeStart = timer.nsecsElapsed();
                const timespec poll{0, 50'000};
                nanosleep(&poll, nullptr);
            }
            ASSERT_EQ(ended, child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an unkilled save failed";
            ends.push_back(timer.nsecsElapsed());
            saveNs_ = std::max(saveNs_, ends.back());
            writeStarts.push_back(writeStart < 0 ? ends.back() : writeStart);
            check(-1 - i, true);
            if (::testing::Test::HasFatalFailure())
                return;
        }

        // Every other kill falls between the start of the write and the end
        // of a typical save, where a save that is not atomic breaks the
        // file; the others anywhere up to a little beyond the longest save.
        std::sort(writeStarts.begin(), writeStarts.end());
        std::sort(ends.begin(), ends.end());
        const qint64 typicalEnd = ends[ends.size() / 2];
        std::mt19937_64 rng(seed);
        std::uniform_int_distribution<qint64> anywhere(0, saveNs_ + saveNs_ / 5);
        std::uniform_int_distribution<qint64> writing(std::min(writeStarts[writeStarts.size() / 2], typicalEnd),
                                                      typicalEnd);
        for (int round = 0; round < rounds || (killedWhileWriting == 0 && round < rounds + untilWriting); ++round) {
            prepare(round);
            if (::testing::Test::HasFatalFailure())
                return;
            const qint64 delayNs = round % 2 ? writing(rng) : anywhere(rng);
            const pid_t child = Fork();
            ASSERT_GT(child, 0);
            const timespec pause{static_cast<time_t>(delayNs / 1'000'000'000),
                                 static_cast<long>(delayNs % 1'000'000'000)};
            nanosleep(&pause, nullptr);
            const bool writing = WritesTemporaryFile(child);
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const bool finished = WIFEXITED(status);
            if (finished) {
                ASSERT_EQ(WEXITSTATUS(status), 0) << "round " << round << ": the save itself failed";
                ++finishedRounds;
            } else if (writing) {
                ++killedWhileWriting;
            }
            check(round, finished);
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "round " << round << ": killed " << delayNs / 1000 << " us after the fork";
                return;
            }
        }
    }

    // Rounds whose child had finished before the kill arrived.
    int finishedRounds = 0;
    // The folder of the saved file, and the file itself: a kill that finds
    // the child holding another file of the folder open (the save's
    // temporary file, which may have no name yet) lands inside the write.
    QString folder;
    QString target;
    int killedWhileWriting = 0;

private:
    pid_t Fork()
    {
        std::fflush(nullptr);
        const pid_t child = testsupport::ForkCopyForKillTest(600);
        if (child == 0) {
            bool saved = false;
            try {
                saved = save();
            } catch (...) {
            }
            _exit(saved ? 0 : 1);
        }
        return child;
    }

    bool WritesTemporaryFile(pid_t child) const
    {
        if (folder.isEmpty())
            return false;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(child);
        for (const QString &fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
            const QString file = QFile::symLinkTarget(fds + u'/' + fd);
            if (file.startsWith(folder + u'/') && file != target && !file.endsWith(QStringLiteral(".lock")))
                return true;
        }
        return false;
    }

    static constexpr int kTimedSaves = 5;
    qint64 saveNs_ = 0;
};

} // namespace QuillmarkTest
