// The main program run as a child process by the tests that need the whole
// program (print mode): a home folder of its own, no printer queues.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace QuillmarkTest {

// The environment of a program whose home folder is root/home (settings,
// data and the documents folder the PDF printer writes into) with a
// private runtime folder, on the given Qt platform; CUPS_SERVER names a
// server that does not exist, so no printer queue of the machine takes part.
inline QProcessEnvironment ProgramEnvironment(const QString &root,
                                              const QString &platform = QStringLiteral("offscreen"))
{
    const QString home = root + QStringLiteral("/home");
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("CUPS_SERVER"), root + QStringLiteral("/no-cups"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // A sanitizer build's program runs with the test's own settings.
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    return env;
}

struct ProgramExit {
    int exitCode = -1; // -1 when it crashed or did not end
    QByteArray standardError;
    QByteArray standardOutput;
};

// Runs program with arguments in env and waits for it (a minute, or
// timeoutMs, at most: then it is killed and the test fails).
inline ProgramExit RunProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                              const QString &workingDirectory = QString(), int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    ProgramExit exit;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        ADD_FAILURE() << "the program did not end";
        return exit;
    }
    exit.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    exit.standardError = process.readAllStandardError();
    exit.standardOutput = process.readAllStandardOutput();
    return exit;
}

} // namespace QuillmarkTest
