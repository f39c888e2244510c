// Runs updater_instance_helper: another process that holds the update
// program's single-instance lock in a given channel state.
#pragma once

#include "UpdaterSandbox.h"

#include <QElapsedTimer>
#include <QProcess>
#include <csignal>

class InstanceHelperProcess {
public:
    InstanceHelperProcess(const UpdaterSandbox &sandbox, const char *state)
    {
        process_.setProcessEnvironment(sandbox.ChildEnvironment());
        process_.start(QStringLiteral(UPDATER_INSTANCE_HELPER), {QString::fromLatin1(state)});
        started_ = process_.waitForStarted(60000) && WaitForLine("ready");
    }
    ~InstanceHelperProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    bool Started() const { return started_; }
    // Ends the helper as a crash would: no chance to release anything.
    void KillHard()
    {
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(10000);
    }
    bool WaitForLine(const QByteArray &line, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!output_.contains(line + '\n')) {
            if (timer.elapsed() > timeoutMs)
                return false;
            const bool running = process_.state() == QProcess::Running;
            process_.waitForReadyRead(100);
            output_ += process_.readAllStandardOutput();
            if (!running && !output_.contains(line + '\n'))
                return false;
        }
        return true;
    }
    QByteArray Output()
    {
        output_ += process_.readAllStandardOutput();
        return output_;
    }

private:
    QProcess process_;
    QByteArray output_;
    bool started_ = false;
};
