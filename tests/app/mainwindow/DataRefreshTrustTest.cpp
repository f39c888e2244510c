// Which links of an opened label file ask before they load, and what the
// answer changes: servers and stored queries ask, files and the clipboard
// do not, links the user made or edited in this run are trusted, and each
// opening of a file asks on its own.
#include "app/datarefresh/ConnectionTrust.h"

#include "app/shell/TextTable.h"
#include "engine/model/DataHolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::DataHolder;
using Decision = ConnectionTrust::Decision;

namespace {

std::shared_ptr<DataHolder> TrustLink(int32_t type, const QString &table, bool query = false,
                                      const QString &server = QString())
{
    auto h = DataHolder::Create();
    h->SetConnectionType(type);
    h->SetTable(table);
    h->SetExecuteAsQuery(query);
    h->SetServer(server);
    if (!server.isEmpty()) {
        h->SetPort(QStringLiteral("3306"));
        h->SetDatabase(QStringLiteral("stock"));
        h->SetUserID(QStringLiteral("reader"));
    } else {
        h->SetFile(QStringLiteral("/data/book.xlsx"));
    }
    return h;
}

class ConnectionTrustTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    }
};

} // namespace

TEST_F(ConnectionTrustTest, OnlyServersAndStoredQueriesOfAnOpenedFileAsk)
{
    struct Case {
        const char *what;
        std::shared_ptr<DataHolder> link;
        Decision decision;
    };
    const std::vector<Case> cases = {
        {"MySQL table", TrustLink(14, "items", false, "db.example"), Decision::Ask},
        {"SQL Server query", TrustLink(16, "SELECT 1", true, "sql.example"), Decision::Ask},
        {"Oracle table", TrustLink(15, "ITEMS", false, "ora.example"), Decision::Ask},
        {"workbook query", TrustLink(1, "SELECT * FROM [Sheet1$]", true), Decision::Ask},
        {"workbook sheet", TrustLink(1, "Sheet1$"), Decision::Connect},
        {"text file", TrustLink(6, ""), Decision::Connect},
        {"clipboard", TrustLink(22, ""), Decision::Connect},
        {"address book", TrustLink(17, "", true), Decision::Connect},
    };
    ConnectionTrust trust;
    std::vector<const DataHolder *> opened;
    for (const Case &c : cases)
        opened.push_back(c.link.get());
    trust.NoteOpenedFile(opened);
    for (const Case &c : cases) {
        EXPECT_EQ(trust.DecisionFor(*c.link, false), c.decision) << c.what;
        EXPECT_EQ(trust.DecisionFor(*c.link, true), c.decision) << c.what;
    }
    // One question names the four that ask, once each.
    const QString question = trust.QuestionFor(*cases[0].link);
    EXPECT_EQ(question.count(QChar(0x2022)), 4) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("\"db.example:3306\", database \"stock\"")))
        << question.toStdString();
    EXPECT_EQ(question.count(GetText(119304)), 2) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("\"book.xlsx\"")));
}

TEST_F(ConnectionTrustTest, AnswersHoldForTheFileUntilItIsOpenedAgain)
{
    const auto link = TrustLink(14, "items", false, "db.example");
    const auto sameLinkCopy = TrustLink(14, "items", false, "db.example");
    ConnectionTrust trust;
    trust.NoteOpenedFile({link.get()});

    // No: refreshes the job asks for skip it; the user's own asks again.
    trust.Answer(*link, false);
    EXPECT_EQ(trust.DecisionFor(*link, false), Decision::Skip);
    EXPECT_EQ(trust.DecisionFor(*sameLinkCopy, false), Decision::Skip); // a pasted copy counts as the file's
    EXPECT_EQ(trust.DecisionFor(*link, true), Decision::Ask);
    // Yes: every refresh connects.
    trust.Answer(*link, true);
    EXPECT_EQ(trust.DecisionFor(*link, false), Decision::Connect);
    EXPECT_EQ(trust.DecisionFor(*link, true), Decision::Connect);

    // Links the user made or edited in this run are no file's.
    const auto made = TrustLink(14, "other", false, "db.example");
    EXPECT_EQ(trust.DecisionFor(*made, false), Decision::Connect);
    trust.Answer(*link, false);
    link->SetTable(QStringLiteral("edited"));
    EXPECT_EQ(trust.DecisionFor(*link, true), Decision::Connect);
    // Undoing the edit brings the file's link, and its answer, back.
    link->SetTable(QStringLiteral("items"));
    EXPECT_EQ(trust.DecisionFor(*link, false), Decision::Skip);

    // Opening the file again asks again; the latest opening decides.
    trust.NoteOpenedFile({sameLinkCopy.get()});
    EXPECT_EQ(trust.DecisionFor(*link, false), Decision::Ask);
    trust.Answer(*link, true);
    EXPECT_EQ(trust.DecisionFor(*link, false), Decision::Connect);
    // A file with nothing to ask about changes nothing.
    trust.NoteOpenedFile({TrustLink(6, "").get()});
    EXPECT_EQ(trust.DecisionFor(*link, false), Decision::Connect);
}

TEST_F(ConnectionTrustTest, LinkTextsFromTheFileAreCutToAReadableLength)
{
    const auto link = TrustLink(13, QString(300, QLatin1Char('t')), false, QString(500, QLatin1Char('s')));
    const QString line = ConnectionTrust::DescribeLink(*link);
    EXPECT_LT(line.size(), 260) << line.size();
    EXPECT_TRUE(line.startsWith(GetText(110638)));
}

} // namespace KV_UNITY_ID
