// Kills a saving child process at random moments. Each round starts a child
// that runs the save and leaves; the child tells the parent on its report
// pipe the moment it begins the save, and the parent waits a random time
// from that moment, sends SIGKILL and reaps it, then checks what the save
// left on disk. Half the moments are spread over the time an unkilled save
// takes and a little beyond, so that kills land before, inside and after
// the save; the other half over the part of the save that writes the file.
//
// The child is the test program started again, running the current test up
// to the round that started it (testsupport::ForkBoundedChild): what the
// save needs is made there again the same way. What only the parent needs
// (the old and new files it compares with, the checks of both) goes in a
// block the child leaves out (testsupport::InBoundedChild()), and the child
// finds the parent's files through KillTestFolder or SameInChild.
#pragma once

#include "support/BoundedChild.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace QuillmarkTest {

// The folder of a kill test's files: in memory where the system offers it.
// A kill cannot tell the file systems apart, and the saves' flush to disk
// would only slow every round down on a busy machine. The test makes it
// (named `name` and a random end); its saving children take the test's own,
// where the test looks for what they left.
class KillTestFolder {
public:
    explicit KillTestFolder(const QString &name)
    {
        const std::string key = "KillTestFolder:" + name.toStdString();
        if (testsupport::InBoundedChild()) {
            path_ = QString::fromStdString(testsupport::SameInChild(key, std::string()));
            return;
        }
        const QString base =
            QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        made_.emplace(base + u'/' + name + QStringLiteral("-XXXXXX"));
        if (made_->isValid())
            path_ = QString::fromStdString(testsupport::SameInChild(key, made_->path().toStdString()));
    }

    bool IsValid() const { return !path_.isEmpty(); }
    QString Path() const { return path_; }
    QString FilePath(const QString &name) const { return path_ + u'/' + name; }

private:
    std::optional<QTemporaryDir> made_;
    QString path_;
};

class KillRounds {
public:
    // Runs in the child; true when the save succeeded. The child leaves
    // with _exit, so nothing of the test's state is torn down there.
    std::function<bool()> save;
    // Runs in the parent before every child (puts the old state back). The
    // timed, unkilled saves come first, with negative rounds.
    std::function<void(int round)> prepare;
    // Runs in the parent after every child has ended; finished tells that
    // the child ended on its own before the kill.
    std::function<void(int round, bool finished)> check;

    // The longest of a few unkilled saves, from the child's word that it
    // begins the save to its exit.
    qint64 SaveNs() const { return saveNs_; }

    // Times the save, then kills `rounds` children, and then up to
    // `untilWriting` more while no kill has yet landed inside the write (a
    // write that is short beside the whole save, or a slow machine, can let
    // a fixed number of random kills miss it). Stops at the first fatal
    // failure of prepare or check.
    void Run(int rounds, uint64_t seed, int untilWriting = 0)
    {
        if (testsupport::InBoundedChild()) {
            // The test run again in a child: on to the round that started
            // it, which saves and leaves.
            QElapsedTimer unused;
            while (StartSave(unused) == testsupport::kEarlierCallInChild) {
            }
            ADD_FAILURE() << "a saving child did not reach its round";
            return;
        }
        // Each unkilled save: how long it was seen writing, when it ended.
        std::vector<qint64> writes, ends;
        for (int i = 0; i < kTimedSaves; ++i) {
            prepare(-1 - i);
            if (::testing::Test::HasFatalFailure())
                return;
            QElapsedTimer timer;
            const pid_t child = StartSave(timer);
            ASSERT_GT(child, 0);
            // Watched until it ends: when it writes.
            int status = 0;
            pid_t ended = 0;
            qint64 writeStart = -1, writeEnd = -1;
            while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
                if (WritesTemporaryFile(child)) {
                    writeEnd = timer.nsecsElapsed();
                    if (writeStart < 0)
                        writeStart = writeEnd;
                }
                const timespec poll{0, 50'000};
                nanosleep(&poll, nullptr);
            }
            ASSERT_EQ(ended, child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an unkilled save failed";
            ends.push_back(timer.nsecsElapsed());
            saveNs_ = std::max(saveNs_, ends.back());
            writes.push_back(writeEnd - writeStart);
            check(-1 - i, true);
            if (::testing::Test::HasFatalFailure())
                return;
        }

        // Every other kill falls inside the write, where a save that is not
        // atomic breaks the file: at a random moment of a typical write's
        // length after the child is seen writing (a moment counted from the
        // start of the save would miss the write on a busy machine, where
        // one save takes twice as long as the next). The others fall
        // anywhere up to a little beyond the longest save.
        std::sort(writes.begin(), writes.end());
        std::mt19937_64 rng(seed);
        std::uniform_int_distribution<qint64> anywhere(0, saveNs_ + saveNs_ / 5);
        std::uniform_int_distribution<qint64> intoWrite(0, writes[writes.size() / 2]);
        for (int round = 0; round < rounds || (killedWhileWriting == 0 && round < rounds + untilWriting); ++round) {
            prepare(round);
            if (::testing::Test::HasFatalFailure())
                return;
            const bool aimAtWrite = round % 2;
            qint64 delayNs = aimAtWrite ? intoWrite(rng) : anywhere(rng);
            QElapsedTimer timer;
            const pid_t child = StartSave(timer);
            ASSERT_GT(child, 0);
            if (aimAtWrite)
                delayNs += SeenWriting(child, timer);
            const qint64 waitNs = std::max<qint64>(0, delayNs - timer.nsecsElapsed());
            const timespec pause{static_cast<time_t>(waitNs / 1'000'000'000), static_cast<long>(waitNs % 1'000'000'000)};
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
                ADD_FAILURE() << "round " << round << ": killed " << delayNs / 1000 << " us after the save began";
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
    // Starts a saving child. In the parent: its pid once it begins the save
    // (`began` restarted at that moment), -1 when it could not start or
    // ended before. In a child: kEarlierCallInChild for the rounds before
    // its own, and at its own it saves and leaves.
    pid_t StartSave(QElapsedTimer &began)
    {
        int report = -1;
        const pid_t child = testsupport::ForkBoundedChild(kChildSeconds, &report);
        if (child == 0) {
            const char word = 's';
            bool saved = false;
            if (::write(report, &word, 1) == 1) {
                try {
                    saved = save();
                } catch (...) {
                }
            }
            ::_exit(saved ? 0 : 1);
        }
        if (child <= 0)
            return child;
        char word = 0;
        ssize_t got = 0;
        while ((got = ::read(report, &word, 1)) < 0 && errno == EINTR) {
        }
        began.start();
        ::close(report);
        if (got != 1) {
            int status = 0;
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "a saving child ended before its save began (wait status " << status << ")";
            return -1;
        }
        return child;
    }

    // When the child was first seen writing, or had ended, on `began`.
    qint64 SeenWriting(pid_t child, const QElapsedTimer &began) const
    {
        for (;;) {
            siginfo_t ended{};
            if (WritesTemporaryFile(child) || ::waitid(P_PID, id_t(child), &ended, WEXITED | WNOHANG | WNOWAIT) != 0
                || ended.si_pid == child)
                return began.nsecsElapsed();
            const timespec poll{0, 50'000};
            nanosleep(&poll, nullptr);
        }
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
    // A save takes well under a second; a child still there after this
    // much has hung.
    static constexpr unsigned kChildSeconds = 600;
    qint64 saveNs_ = 0;
};

// The rounds of a save over one file: each round starts from the file
// holding oldBytes, and after each the file holds oldBytes or newBytes,
// byte for byte (newBytes when the save ended), and nothing else is left
// under its name but a killed save's temporary file, which is cleared for
// the next round.
class FileSaveKillRounds : public KillRounds {
public:
    FileSaveKillRounds(const QString &folderPath, const QString &fileName, const QByteArray &oldBytes,
                       const QByteArray &newBytes)
    {
        folder = QFileInfo(folderPath).canonicalFilePath();
        target = folder + u'/' + fileName;
        prepare = [this, oldBytes](int) {
            if (Now() != oldBytes) {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                            file.write(oldBytes) == oldBytes.size());
            }
        };
        check = [this, fileName, oldBytes, newBytes](int round, bool finished) {
            const QByteArray now = Now();
            const bool isOld = now == oldBytes;
            const bool isNew = now == newBytes;
            ASSERT_TRUE(isOld || isNew) << "the file holds " << now.size() << " bytes, neither old ("
                                        << oldBytes.size() << ") nor new (" << newBytes.size() << ")";
            if (finished) {
                ASSERT_TRUE(isNew) << "a save that ended left the old file";
            }
            if (round >= 0)
                ++(isOld ? sawOld : sawNew);
            for (const QString &name : QDir(folder).entryList({fileName + QStringLiteral("?*")}, QDir::Files)) {
                ASSERT_FALSE(finished) << "a save that ended left " << name.toStdString();
                QFile::remove(folder + u'/' + name);
            }
        };
    }

    // What the file holds now.
    QByteArray Now() const
    {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Rounds that left the old file, and the new one.
    int sawOld = 0;
    int sawNew = 0;
};

} // namespace QuillmarkTest
