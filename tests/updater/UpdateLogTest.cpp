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
