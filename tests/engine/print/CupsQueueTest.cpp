// Printing through a real CUPS queue: the test starts its own cupsd with a
// temporary configuration (its own socket, spool, logs and output folder)
// and a cups-pdf queue, prints two pages from a child process that talks
// only to that cupsd, and finds the PDF the queue produced.
#include "PrintTestSupport.h"

#include "engine/print/PrintJob.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kvLabelPrinter5;

namespace {

const char *kQueueVariable = "KV_TEST_CUPS_QUEUE";

bool WriteText(const QString &path, const QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text.toUtf8()) >= 0;
}

QString ReadText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class NoEvents : public PrintJobEvents {
public:
    void PrintInit(int32_t, int16_t, bool &) override {}
    void PrintStart(int32_t, int16_t, bool &) override {}
    void PrintBeforePage(int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) override {}
    void PrintAfterPage(int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) override {}
    void PrintEnd(int32_t, int16_t, bool &) override {}
    void PrintAbort(int32_t, int16_t) override {}
    void PrintSuccess(int32_t, int16_t) override {}
    void PrintTerminate(int32_t, int16_t, int32_t) override {}
};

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
        if (!cupsd.waitForStarted(10000))
            return Fail("cupsd did not start");
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(Socket()) && t.elapsed() < 15000 && cupsd.state() == QProcess::Running)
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

} // namespace

TEST(CupsQueue, TwoPagesThroughACupsPdfQueueGiveOnePdf)
{
    OwnCupsd cups;
    if (!cups.Start()) {
        // Only an environment where cupsd cannot run skips; a failure to
        // print once it runs fails below.
        GTEST_SKIP() << "CUPS queue test skipped: " << cups.why.toStdString();
    }

    // The printing runs in a child process whose CUPS client knows only our
    // cupsd from its first call on.
    QProcess child;
    QProcessEnvironment env = cups.Environment();
    env.insert(kQueueVariable, cups.queue);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CupsQueue.ChildPrintsTwoPages"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString childOut = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << childOut.toStdString();
    ASSERT_TRUE(childOut.contains("[       OK ] CupsQueue.ChildPrintsTwoPages")) << childOut.toStdString();

    QString pdf;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 180000) {
        const QStringList found = QDir(cups.Path("out")).entryList({"*.pdf"}, QDir::Files);
        if (!found.isEmpty()) {
            const QString candidate = QDir(cups.Path("out")).filePath(found.first());
            if (printtest::ReadPdfInfo(candidate).pages == 2) {
                pdf = candidate;
                break;
            }
        }
        QThread::msleep(500);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue; cupsd log:\n"
                                << ReadText(cups.Path("log/error_log")).right(3000).toStdString();
    const auto info = printtest::ReadPdfInfo(pdf);
    EXPECT_EQ(info.pages, 2);
    EXPECT_NEAR(info.widthPt, 595, 2); // A4 from the device mode
    EXPECT_NEAR(info.heightPt, 842, 2);
}

// The child half of the test above; does nothing in an ordinary run.
TEST(CupsQueue, ChildPrintsTwoPages)
{
    const QString queue = qEnvironmentVariable(kQueueVariable);
    if (queue.isEmpty())
        GTEST_SKIP() << "runs only inside CupsQueue.TwoPagesThroughACupsPdfQueueGiveOnePdf";
    ASSERT_TRUE(IsInstalledPrinter(queue)) << PrinterNames().join(", ").toStdString();
    PrintSettings s;
    s.SetDeviceName(queue);
    s.SetPaperSize(9);
    s.SetDocumentName(QStringLiteral("kv two pages"));
    NoEvents events;
    PrintJob job(s, events, [](QPainter &p, double dpi, int32_t page, int32_t &) {
        p.scale(dpi / 25.4, dpi / 25.4);
        p.setPen(QPen(Qt::black, 1.0));
        p.drawRect(QRectF(10, 10, 50, 30));
        p.drawText(QPointF(15, 25), QStringLiteral("Page %1").arg(page));
        return true;
    });
    EXPECT_TRUE(job.Run(2, 1, 2, 100));
}
