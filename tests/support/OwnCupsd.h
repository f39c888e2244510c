// A cupsd of the test's own for printing through a real CUPS queue: a
// temporary configuration (its own socket, spool, logs and output folder)
// and one cups-pdf queue. Start says why when the environment cannot run
// it; the caller then skips. Printing must happen in a child process whose
// CUPS client knows only this cupsd (Environment gives its variables).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

inline bool WriteText(const QString &path, const QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text.toUtf8()) >= 0;
}

inline QString ReadText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A cupsd of our own, stopped and cleaned away at the end.
class OwnCupsd {
public:
    QTemporaryDir root{QStringLiteral("/tmp/kvcups-XXXXXX")};
    QString queue = QStringLiteral("kvtest%1").arg(QCoreApplication::applicationPid());
    QProcess cupsd;
    QString queueConfig; // the cups-pdf configuration of the queue
    QString why;         // why it could not start

    QString Path(const QString &rel) const { return root.filePath(rel); }
    QString Socket() const { return Path("run/cups.sock"); }

    bool Start()
    {
        if (!QFileInfo::exists("/usr/sbin/cupsd") || !QFileInfo::exists("/usr/lib/cups/backend/cups-pdf"))
            return Fail("cupsd or the cups-pdf backend is not installed (scripts/install-deps brings them)");
        if (geteuid() != 0)
            return Fail("the cups-pdf backend runs only under a cupsd started as root");
        if (!root.isValid())
            return Fail("no temporary folder");
        for (const char *sub : {"conf/ppd", "spool/tmp", "spool/cups-pdf", "cache", "state", "log", "out", "run"})
            QDir().mkpath(Path(sub));
        // Filters run as the lp user: the folders must be open to it.
        for (const char *sub : {"", "conf", "conf/ppd", "spool", "cache", "state", "log", "run"})
            QFile::setPermissions(Path(sub), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther);
        ::chmod(Path("spool/tmp").toLocal8Bit().constData(), 01777);
        ::chmod(Path("out").toLocal8Bit().constData(), 01777);
        WriteText(Path("conf/cups-files.conf"),
                  QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\nStateDir %5\n"
                                 "ErrorLog %6/error_log\nAccessLog %6/access_log\nPageLog %6/page_log\n")
                      .arg(Path("conf"), Path("spool"), Path("spool/tmp"), Path("cache"), Path("state"), Path("log")));
        WriteText(Path("conf/cupsd.conf"), QStringLiteral("LogLevel info\nListen %1\nBrowsing No\nWebInterface No\n"
                                                          "DefaultAuthType None\n"
                                                          "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
                                                          "<Policy default>\n <Limit All>\n  Order deny,allow\n"
                                                          " </Limit>\n</Policy>\n")
                                               .arg(Socket()));
        // cups-pdf reads a queue's own configuration only from its fixed
        // folder; the file names this queue alone and is removed at the end.
        queueConfig = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue);
        if (!WriteText(queueConfig, QStringLiteral("Out %1\nAnonDirName %1\nSpool %2\nUserUMask 0000\n")
                                        .arg(Path("out"), Path("spool/cups-pdf")))) {
            queueConfig.clear();
            return Fail("cannot write the queue's cups-pdf configuration in /etc/cups");
        }
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        cupsd.start("/usr/sbin/cupsd", {"-f", "-c", Path("conf/cupsd.conf"), "-s", Path("conf/cups-files.conf")});
        if (!cupsd.waitForStarted(60000))
            return Fail("cupsd did not start");
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(Socket()) && t.elapsed() < 120000 && cupsd.state() == QProcess::Running)
            QThread::msleep(100);
        if (!QFileInfo::exists(Socket()))
            return Fail("cupsd could not start in this environment: " + QString::fromUtf8(cupsd.readAll()) +
                        ReadText(Path("log/error_log")).right(2000));
        QProcess lpadmin;
        lpadmin.setProcessEnvironment(Environment());
        lpadmin.start("/usr/sbin/lpadmin", {"-p", queue, "-v", "cups-pdf:/" + queue, "-P",
                                            "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-E"});
        if (!lpadmin.waitForFinished(30000) || lpadmin.exitCode() != 0)
            return Fail("lpadmin could not create the queue: " + QString::fromUtf8(lpadmin.readAllStandardError()));
        return true;
    }

    // Runs this test program again for the one test named by filter, with
    // CUPS pointed at this cupsd and the queue's name in the variable
    // queueVariable. The child's output (standard error merged); false when
    // it did not end or failed that test.
    bool RunChild(const char *queueVariable, const QString &filter, QString &output) const
    {
        QProcess child;
        QProcessEnvironment env = Environment();
        env.insert(QString::fromUtf8(queueVariable), queue);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
        const bool ended = child.waitForFinished(120000);
        output = QString::fromUtf8(child.readAll());
        return ended && child.exitCode() == 0 && output.contains(QStringLiteral("[       OK ] ") + filter);
    }

    // The first PDF in the queue's output folder that has `pages` pages
    // (pageCount counts them), waited for up to timeoutMs; empty when none
    // came.
    QString WaitForPdf(const std::function<int(const QString &)> &pageCount, int pages,
                       int timeoutMs = 180000) const
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            const QStringList found = QDir(Path("out")).entryList({"*.pdf"}, QDir::Files);
            if (!found.isEmpty()) {
                const QString candidate = QDir(Path("out")).filePath(found.first());
                if (pageCount(candidate) == pages)
                    return candidate;
            }
            QThread::msleep(500);
        }
        return QString();
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", Socket());
        return env;
    }

    ~OwnCupsd()
    {
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate();
            if (!cupsd.waitForFinished(10000)) {
                cupsd.kill();
                cupsd.waitForFinished(5000);
            }
        }
        if (!queueConfig.isEmpty())
            QFile::remove(queueConfig);
    }

private:
    bool Fail(const QString &reason)
    {
        why = reason;
        return false;
    }
};

} // namespace testsupport
