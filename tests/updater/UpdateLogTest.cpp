#include "updater/UpdateLog.h"

#include "UpdaterSandbox.h"

#include <QFile>
#include <QRegularExpression>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

TEST(UpdaterLog, LinesAndSessionEnd)
{
    UpdaterSandbox sandbox;
    ASSERT_TRUE(WriteLog(QStringLiteral("Session Start")));
    ASSERT_TRUE(WriteLog(QStringLiteral("plain"), true));
    ASSERT_TRUE(WriteLog(QStringLiteral("spaced"), true, true));
    WriteLogAndEndSession(QStringLiteral("Wrong number of parameters in command line"));
    const QStringList lines = sandbox.LogText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8) << sandbox.LogText().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^OrvoUpdate: Session Start - \\S.*\\d\\d:\\d\\d:\\d\\d$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("OrvoUpdate: plain"));
    EXPECT_EQ(lines[2], QStringLiteral("OrvoUpdate: spaced"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("OrvoUpdate: Wrong number of parameters in command line"));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("OrvoUpdate: Session End - ")));
    EXPECT_EQ(lines[6], QString());  // the empty line after a session ended on failure
    EXPECT_EQ(lines[7], QString());  // end of file
}

TEST(UpdaterLog, MidnightShowsTheDateAlone)
{
    const QDateTime midnight(QDate(2026, 12, 14), QTime(0, 0, 0));
    const QDateTime later(QDate(2026, 12, 14), QTime(0, 0, 1));
    EXPECT_FALSE(LogDateTime(midnight).contains(QLatin1Char(':')));
    EXPECT_TRUE(LogDateTime(later).endsWith(QStringLiteral("00:00:01")));
    EXPECT_TRUE(LogDateTime(later).startsWith(LogDateTime(midnight)));
}

TEST(UpdaterLog, RotatesPastOneMebibyteKeepingOneOldFile)
{
    UpdaterSandbox sandbox;
    ASSERT_TRUE(WriteLog(QStringLiteral("first")));
    const QString path = LogFilePath();
    {
        QFile log(path);
        ASSERT_TRUE(log.open(QIODevice::Append));
        log.write(QByteArray(kLogRotationSize, 'x'));
    }
    ASSERT_TRUE(WriteLog(QStringLiteral("second"), true));
    EXPECT_EQ(sandbox.LogText(), QStringLiteral("OrvoUpdate: second\n"));
    EXPECT_GT(QFileInfo(path + QStringLiteral(".1")).size(), kLogRotationSize);

    // The next rotation replaces the old file.
    {
        QFile log(path);
        ASSERT_TRUE(log.open(QIODevice::Append));
        log.write(QByteArray(kLogRotationSize, 'y'));
    }
    ASSERT_TRUE(WriteLog(QStringLiteral("third"), true));
    QFile older(path + QStringLiteral(".1"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_TRUE(older.readAll().startsWith("OrvoUpdate: second\n"));
    EXPECT_EQ(sandbox.LogText(), QStringLiteral("OrvoUpdate: third\n"));
}

TEST(UpdaterLog, ALogThatCannotBeOpenedIsSkipped)
{
    UpdaterSandbox sandbox;
    // The state folder is a file: no log can be made below it.
    QFile blocker(sandbox.Path("state"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(WriteLog(QStringLiteral("lost")));
    WriteLogAndEndSession(QStringLiteral("also lost"));
}

// Texts from outside (a server's names and addresses, an archive's entry
// names, a configured address) reach the log: each call stays one line, and
// credentials written into an address never show.
TEST(UpdaterLog, OutsideTextStaysOneLineWithoutCredentials)
{
    struct Case {
        QString text;
        QString written;
    };
    const QList<Case> cases = {
        {QStringLiteral("Following component can be updated: x\nOrvoUpdate: Session End"),
         QStringLiteral("Following component can be updated: x\\x0aOrvoUpdate: Session End")},
        {QStringLiteral("a\rb\r\nc"), QStringLiteral("a\\x0db\\x0d\\x0ac")},
        {QStringLiteral("colour \x1b[31mred"), QStringLiteral("colour \\x1b[31mred")},
        {QStringLiteral("nul \x00 del \x7f c1 \u0085"), QStringLiteral("nul \\x00 del \\x7f c1 \\x85")},
        {QStringLiteral("line\u2028para\u2029turn\u202e"), QStringLiteral("line\\u2028para\\u2029turn\\u202e")},
        {QStringLiteral("tab\tstays"), QStringLiteral("tab\tstays")},
        {QStringLiteral("Information address refused: https://user:s3cret@update.example/u.txt"),
         QStringLiteral("Information address refused: https://***@update.example/u.txt")},
        {QStringLiteral("archive address refused: http://t0ken@127.0.0.1:8080/a.zip and HTTPS://u:p@h/b.zip"),
         QStringLiteral("archive address refused: http://***@127.0.0.1:8080/a.zip and HTTPS://***@h/b.zip")},
        {QStringLiteral("redirect refused: https://:pw@h/x"), QStringLiteral("redirect refused: https://***@h/x")},
        // An "@" after the host, or an address without a scheme, is no
        // credential.
        {QStringLiteral("https://host.example/a@b.zip"), QStringLiteral("https://host.example/a@b.zip")},
        {QStringLiteral("https://host.example/x?to=a@b"), QStringLiteral("https://host.example/x?to=a@b")},
        {QStringLiteral("mail support@example.com"), QStringLiteral("mail support@example.com")},
        {QStringLiteral("Verifying: /opt/quill mark/bin/Quillmark5"),
         QStringLiteral("Verifying: /opt/quill mark/bin/Quillmark5")},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        ASSERT_TRUE(WriteLog(c.text, true));
        const QString line = QStringLiteral("OrvoUpdate: ") + c.written + QLatin1Char('\n');
        EXPECT_EQ(sandbox.LogText().toStdString(), line.toStdString());
    }
}

TEST(UpdaterLog, StatusTextGoesToTheInstalledSink)
{
    QString shown;
    QColor colour;
    SetStatusText(QStringLiteral("nowhere"));
    SetStatusTextSink([&](const QString &text, const QColor &c) {
        shown = text;
        colour = c;
    });
    SetStatusText(QStringLiteral("Ready"), QColor(Qt::red));
    SetStatusTextSink(nullptr);
    EXPECT_EQ(shown, QStringLiteral("Ready"));
    EXPECT_EQ(colour, QColor(Qt::red));
}

} // namespace KV_UNITY_ID
