// A job linked to a table of the private MariaDB server, refreshed as the
// main window refreshes it: the trust question once when the file is opened
// (No reaches no server: the server's log shows none of the job's
// statements), the password asked once per run and never written down, and
// print mode that does not connect.
#include "../DataRefreshFixture.h"

#include "app/datasource/servers/MariaDbTestServer.h"
#include "app/shell/TextTable.h"

#include <QProcess>
#include <QUuid>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::DataRefreshTest;
using QuillmarkTest::LinkSpec;
using QuillmarkTest::MariaDbServer;

namespace {

// The job's query carries a mark of its own, so that its statements are
// told apart from those of other tests on the same server.
struct MarkedServerLink {
    QString mark;
    LinkSpec link;
};

MarkedServerLink ServerTextsLink(const MariaDbServer &server)
{
    MarkedServerLink m;
    m.mark = QStringLiteral("qm-refresh-") + QUuid::createUuid().toString(QUuid::Id128);
    m.link.name = QStringLiteral("Stock");
    m.link.type = 14;
    m.link.server = server.host;
    m.link.port = server.port;
    m.link.database = server.database;
    m.link.user = server.user;
    m.link.table = QStringLiteral("SELECT /* ") + m.mark + QStringLiteral(" */ id, v FROM texts");
    m.link.query = true;
    return m;
}

} // namespace

TEST_F(DataRefreshTest, MariaDbJobAsksOnceWhenOpenedAndNoConnectsToNothing)
{
    QM_REQUIRE_MARIADB(server);
    const MarkedServerLink m = ServerTextsLink(server);
    const QString job = WriteLinkedJob(QStringLiteral("stock.lpa"), {m.link});

    // No: the file's records, no statement on the server, a clean job.
    {
        const auto window = StartedWindow();
        messages_->Answer(MrNo);
        ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_TRUE(messages_->shown[0].text.contains(QLatin1Char('"') + server.host + QLatin1Char(':') + server.port))
            << messages_->shown[0].text.toStdString();
        EXPECT_TRUE(messages_->shown[0].text.contains(GetText(119304)));
        EXPECT_EQ(Names(*window, 1), (QStringList{"stored1", "stored2"}));
        EXPECT_FALSE(window->Session().IsDirty());
        EXPECT_EQ(sourcesMade_, 0);
        EXPECT_TRUE(promptsShown_.isEmpty());
        EXPECT_FALSE(server.GeneralLog().contains(m.mark));
    }

    // Opened again, Yes: the password once, then the server's records.
    messages_->shown.clear();
    const auto window = StartedWindow();
    messages_->Answer(MrYes);
    passwords_.push_back(server.password);
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    ASSERT_EQ(messages_->shown.size(), 1u) << messages_->shown.back().text.toStdString();
    ASSERT_EQ(promptsShown_.size(), 1);
    EXPECT_EQ(Group(*window, 1)->DataHolder()->Count(), 3);
    EXPECT_EQ(Group(*window, 1)->Quantity(), 3);
    EXPECT_EQ(server.GeneralLog().count(m.mark), 1);

    // Printing refreshes again and asks nothing more.
    messages_->shown.clear();
    EXPECT_TRUE(window->Refresh().DataUpdateCheck(2));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(promptsShown_.size(), 1);
    EXPECT_EQ(server.GeneralLog().count(m.mark), 2);

    // The password is in neither the group nor the saved file.
    EXPECT_TRUE(Group(*window, 1)->DataHolder()->Password().isEmpty());
    const QString saved = Path(QStringLiteral("saved.lpa"));
    QVariant target(saved);
    ASSERT_NE(window->lbpMain()->Save(target, kvLabelPrinter5::kvFT_Layout | kvLabelPrinter5::kvFT_Labels), 0);
    const QByteArray bytes = QuillmarkTest::SettingsSandbox::ReadBytes(saved);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains(server.password.toUtf8()));
    const QByteArray utf16(reinterpret_cast<const char *>(server.password.utf16()), server.password.size() * 2);
    EXPECT_FALSE(bytes.contains(utf16));
}

TEST_F(DataRefreshTest, MariaDbJobInPrintModeEndsWithOneLineAndNoConnection)
{
    QM_REQUIRE_MARIADB(server);
    const MarkedServerLink m = ServerTextsLink(server);
    const QString job = WriteLinkedJob(QStringLiteral("print stock.lpa"), {m.link});
    const QString home = Path(QStringLiteral("home"));
    QDir().mkpath(home);
    QDir().mkpath(Path(QStringLiteral("runtime")));
    QFile::setPermissions(Path(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess program;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path(QStringLiteral("runtime")));
    env.insert(QStringLiteral("CUPS_SERVER"), Path(QStringLiteral("no-cups")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUILLMARK5_PROGRAM), {QStringLiteral("/P"), job});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\"Stock\""))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("print stock.lpa"))) << lines[0].toStdString();
    EXPECT_FALSE(server.GeneralLog().contains(m.mark));
}

} // namespace KV_UNITY_ID
