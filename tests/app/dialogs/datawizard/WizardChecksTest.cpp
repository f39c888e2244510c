// The checks of the wizard's pages when Next leaves them: a missing answer
// is a warning that keeps the page (with the focus where the user must
// act), a given one is taken over into the choices, the port takes 1 to
// 65535 only, and leaving the record list commits the link or says why not.
#include "WizardCheckFixture.h"

#include "app/dialogs/datawizard/SourcePages.h"
#include "platform/RecordSet.h"

#include <QCheckBox>
#include <QLineEdit>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::WizardCheckFixture;

class WizardChecksTest : public WizardCheckFixture {};

TEST_F(WizardChecksTest, MissingAnswersWarnAndKeepThePageWithTheFocusWhereTheyAreMissing)
{
    struct Case {
        const char *what;
        int32_t kind;
        int32_t tableOrQuery;
        const char *step;
        std::function<QWidget *(WizardChecksTest &)> build; // the control that takes the focus, or null
        int32_t textId;
    };
    const Case cases[] = {
        {"no family", 3, 1, "db_family", [](WizardChecksTest &t) { t.Items({0, 1, 2}, -1); return nullptr; }, 110337},
        {"no file kind", 3, 1, "file_type",
         [](WizardChecksTest &t) { t.Items({3, 4, 5, 6, 7, 14}, -1); return nullptr; }, 110337},
        {"no database", 6, 1, "database", [](WizardChecksTest &t) { t.Box(1, QString()); return nullptr; }, 110338},
        {"no server version", 6, 1, "dbversion", [](WizardChecksTest &t) { t.Items({15, 16}, -1); return nullptr; },
         110340},
        {"no file", 3, 1, "file_location",
         [](WizardChecksTest &t) -> QWidget * { return t.Box(0, QStringLiteral("typed but not chosen")); }, 110341},
        {"no Excel version", 1, 1, "file_version",
         [](WizardChecksTest &t) { t.Items({17, 18, 19, 20, 21}, -1); return nullptr; }, 110342},
        {"no Access version", 2, 1, "file_version",
         [](WizardChecksTest &t) { t.Items({22, 23}, -1); return nullptr; }, 110343},
        {"no dBase version", 4, 1, "file_version",
         [](WizardChecksTest &t) { t.Items({24, 25, 26, 27}, -1); return nullptr; }, 110344},
        {"no Lotus version", 5, 1, "file_version",
         [](WizardChecksTest &t) { t.Items({28, 29, 30}, -1); return nullptr; }, 110345},
        {"no header answer", 3, 1, "header", [](WizardChecksTest &t) { t.Items({31, 32}, -1); return nullptr; },
         110350},
        {"no server", 6, 1, "server", [](WizardChecksTest &t) { t.Box(7, QString()); return nullptr; }, 110357},
        {"neither table nor query", 6, 1, "table_or_query",
         [](WizardChecksTest &t) { t.Items({33, 34}, -1); return nullptr; }, 110365},
        {"no server table", 6, 1, "table",
         [](WizardChecksTest &t) -> QWidget * { return t.List(0, {"a", "b"}, -1); }, 110361},
        {"no Access table", 2, 1, "table",
         [](WizardChecksTest &t) -> QWidget * { return t.List(0, {"a"}, -1); }, 110361},
        {"no sheet", 1, 1, "table", [](WizardChecksTest &t) -> QWidget * { return t.List(0, {"a"}, -1); }, 110362},
        {"no separator", 3, 1, "separator",
         [](WizardChecksTest &t) { t.Items({37, 38, 39, 40, 41}, -1); return nullptr; }, 110356},
        {"other separator left empty", 3, 1, "separator",
         [](WizardChecksTest &t) -> QWidget * {
             t.Items({37, 38, 39, 40, 41}, 41);
             return t.Box(4, QString());
         },
         110355},
        {"no quantity item", 3, 1, "quantity",
         [](WizardChecksTest &t) { t.List(7, {"(none)", "Qty"}, -1); return nullptr; }, 110900},
        {"sort without a field", 3, 1, "sorting",
         [](WizardChecksTest &t) -> QWidget * {
             t.Page().AddPageCheckBox(0, "sort")->setChecked(true);
             t.Items({35, 36}, 35);
             return t.List(2, {"Name"}, -1);
         },
         110358},
        {"sort without a direction", 3, 1, "sorting",
         [](WizardChecksTest &t) {
             t.Page().AddPageCheckBox(0, "sort")->setChecked(true);
             t.List(2, {"Name"}, 0);
             t.Items({35, 36}, -1);
             return nullptr;
         },
         110359},
        {"condition value without its field", 3, 1, "filtering",
         [](WizardChecksTest &t) -> QWidget * {
             t.List(1, {"none", "one", "two"}, 1);
             t.Box(2, "Ann");
             t.List(4, {"=", "LIKE"}, 0);
             return t.List(3, {"Name"}, -1);
         },
         110346},
        {"condition value without its operator", 3, 1, "filtering",
         [](WizardChecksTest &t) -> QWidget * {
             t.List(1, {"none", "one", "two"}, 1);
             t.Box(2, "Ann");
             t.List(3, {"Name"}, 0);
             return t.List(4, {"=", "LIKE"}, -1);
         },
         110347},
        {"second value without its field", 3, 1, "filtering",
         [](WizardChecksTest &t) -> QWidget * {
             t.List(1, {"none", "one", "two"}, 2);
             t.List(3, {"Name"}, 0);
             t.List(4, {"=", "LIKE"}, 0);
             t.Box(2, "Ann");
             t.Box(3, "Bob");
             t.List(6, {"=", "LIKE"}, 0);
             return t.List(5, {"Name"}, -1);
         },
         110346},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<DataWizardWindow>();
        window->LoadWindow();
        GoTo(KindOfWizardNumber(c.kind), c.tableOrQuery, QString::fromLatin1(c.step));
        QWidget *focus = c.build(*this);
        ExpectKept(c.textId, MbIconExclamation, c.what);
        EXPECT_EQ(Step(), QString::fromLatin1(c.step));
        if (focus) {
            EXPECT_EQ(window->focusWidget(), focus);
        }
    }
    // What the warnings leave in the choices.
    EXPECT_EQ(Choices().FilterField1, QString()) << "a failed condition takes nothing over";
}

TEST_F(WizardChecksTest, AFailedFamilyOrVersionCheckLeavesNoneChosen)
{
    Choices().Family = kFamilyFiles;
    Items({0, 1, 2}, -1);
    ExpectKept(110337, MbIconExclamation, "family");
    EXPECT_EQ(Choices().Family, kFamilyNone);

    GoTo(SourceKind::Excel, 1, QStringLiteral("file_version"));
    Items({17, 18, 19, 20, 21}, -1);
    Choices().ConnectionType = 19;
    ExpectKept(110342, MbIconExclamation, "version");
    EXPECT_EQ(Choices().ConnectionType, 0);
}

TEST_F(WizardChecksTest, GivenAnswersAreTakenOverAndThePageIsLeft)
{
    struct Case {
        const char *what;
        int32_t kind;
        const char *step;
        std::function<void(WizardChecksTest &)> build;
        std::function<void(const DataWizardChoices &)> expect;
    };
    const Case cases[] = {
        {"Excel's first version", 1, "file_version", [](WizardChecksTest &t) { t.Items({17, 18, 19, 20, 21}, 17); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.ConnectionType, 19); }},
        {"Excel 4.0", 1, "file_version", [](WizardChecksTest &t) { t.Items({17, 18, 19, 20, 21}, 20); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.ConnectionType, 3); }},
        {"Access 97", 2, "file_version", [](WizardChecksTest &t) { t.Items({22, 23}, 23); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.ConnectionType, 5); }},
        {"FoxPro", 4, "file_version", [](WizardChecksTest &t) { t.Items({24, 25, 26, 27}, 27); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.ConnectionType, 23); }},
        {"Lotus WK1", 5, "file_version", [](WizardChecksTest &t) { t.Items({28, 29, 30}, 30); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.ConnectionType, 10); }},
        {"MySQL 5.1", 6, "dbversion", [](WizardChecksTest &t) { t.Items({15, 16}, 15); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.ConnectionType, 14); }},
        {"MySQL 3.51", 6, "dbversion", [](WizardChecksTest &t) { t.Items({15, 16}, 16); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.ConnectionType, 13); }},
        {"no header", 3, "header", [](WizardChecksTest &t) { t.Items({31, 32}, 32); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.Header, 0); }},
        {"a header", 3, "header",
         [](WizardChecksTest &t) {
             t.Choices().Header = 0;
             t.Items({31, 32}, 31);
         },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.Header, 1); }},
        {"the chosen file", 3, "file_location",
         [](WizardChecksTest &t) {
             QLineEdit *box = t.Box(0, QStringLiteral("/opt/q/…/people.csv"));
             box->setProperty("storedPath", QStringLiteral("[INSTALLDIR]/samples/people.csv"));
         },
         [](const DataWizardChoices &c) {
             EXPECT_EQ(c.File, QStringLiteral("[INSTALLDIR]/samples/people.csv"));
             EXPECT_EQ(c.FileText, QStringLiteral("/opt/q/…/people.csv"));
         }},
        {"database", 6, "database", [](WizardChecksTest &t) { t.Box(1, QStringLiteral("labels")); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.Database, QStringLiteral("labels")); }},
        {"server", 6, "server", [](WizardChecksTest &t) { t.Box(7, QStringLiteral("db.example")); },
         [](const DataWizardChoices &c) { EXPECT_EQ(c.Server, QStringLiteral("db.example")); }},
        {"login", 6, "user_pass",
         [](WizardChecksTest &t) {
             t.Box(8, QStringLiteral("ann"));
             t.Box(5, QStringLiteral("s3cret"));
         },
         [](const DataWizardChoices &c) {
             EXPECT_EQ(c.UserID, QStringLiteral("ann"));
             EXPECT_EQ(c.Password, QStringLiteral("s3cret"));
         }},
        {"comma", 3, "separator",
         [](WizardChecksTest &t) {
             t.Choices().File = t.WriteFile("a.csv", "A,B\n1,2\n");
             t.Items({37, 38, 39, 40, 41}, 39);
             t.Choices().SeparatorText = QStringLiteral("|");
         },
         [](const DataWizardChoices &c) {
             EXPECT_EQ(c.Separator, 2);
             EXPECT_EQ(c.SeparatorText, QString());
         }},
        {"other separator", 3, "separator",
         [](WizardChecksTest &t) {
             t.Choices().File = t.WriteFile("b.csv", "A|B\n1|2\n");
             t.Items({37, 38, 39, 40, 41}, 41);
             t.Box(4, QStringLiteral("|"));
         },
         [](const DataWizardChoices &c) {
             EXPECT_EQ(c.Separator, 4);
             EXPECT_EQ(c.SeparatorText, QStringLiteral("|"));
             ASSERT_TRUE(c.Fields);
             EXPECT_EQ(c.Fields->Fields().Item(1).Name(), QStringLiteral("B"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<DataWizardWindow>();
        window->LoadWindow();
        GoTo(KindOfWizardNumber(c.kind), 1, QString::fromLatin1(c.step));
        c.build(*this);
        if (QString::fromLatin1(c.step) == QLatin1String("file_version") ||
            QString::fromLatin1(c.step) == QLatin1String("dbversion"))
            Choices().ConnectionType = -1; // the check, not the item's handler, sets it
        EXPECT_TRUE(Next());
        EXPECT_TRUE(messages.seam->shown.empty());
        c.expect(Choices());
    }
}

TEST_F(WizardChecksTest, ThePortIsAWholeNumberFrom1To65535)
{
    const struct {
        const char *text;
        bool passes;
    } cases[] = {{"1", true},      {"3306", true}, {"65535", true}, {"0", false},   {"65536", false},
                 {"99999", false}, {"-1", false},  {"", false},     {"33a", false}, {"4294967297", false}};
    GoTo(SourceKind::MySql, 1, QStringLiteral("port"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        while (Step() != QLatin1String("port"))
            window->BackButton()->click();
        Choices().Port = QStringLiteral("3306");
        Box(6, QString::fromLatin1(c.text));
        if (c.passes) {
            EXPECT_TRUE(Next());
            EXPECT_EQ(Choices().Port, QString::fromLatin1(c.text));
        } else {
            ExpectKept(110351, MbIconExclamation, c.text);
            EXPECT_EQ(Choices().Port, QStringLiteral("3306"));
        }
    }
}

TEST_F(WizardChecksTest, OracleThenMySqlLeavesTheVersionUnchosen)
{
    // Leaving dbtype with Oracle sets its ConnectionType; MySQL's version
    // page then has neither of its items ticked and cannot be left.
    Items({0, 1, 2}, 1);
    if (SelectedFamily(*window) == 0)
        GTEST_SKIP() << "the source pages' SelectedFamily and SelectedKind are not in this build";
    ASSERT_TRUE(Next());
    Items({8, 9, 10}, 9);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Kind, SourceKind::Oracle);
    EXPECT_EQ(Choices().ConnectionType, 15);
    window->BackButton()->click();
    Items({8, 9, 10}, 8);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Step(), QStringLiteral("dbversion"));
    Items({15, 16}, -1);
    ExpectKept(110340, MbIconExclamation, "MySQL without a version");
    EXPECT_EQ(Choices().ConnectionType, 0);
}

TEST_F(WizardChecksTest, TheKindPagesTakeTheKindAndTheServerConnectionType)
{
    Items({0, 1, 2}, 1);
    if (SelectedFamily(*window) == 0)
        GTEST_SKIP() << "the source pages' SelectedFamily and SelectedKind are not in this build";
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Family, kFamilyServers);
    Items({8, 9, 10}, 10);
    Choices().ConnectionType = 0;
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Kind, SourceKind::SqlServer);
    EXPECT_EQ(Choices().ConnectionType, 16);
    EXPECT_TRUE(messages.seam->shown.empty());
}

// --- the record list ------------------------------------------------------------------

namespace {

std::shared_ptr<platform::RecordSet> ThreeMarkedRecords()
{
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 20);
    rs->Fields().Append(platform::PrintMarkFieldName(), platform::adBoolean, 1);
    rs->Open();
    for (const char *name : {"Ann", "Bob", "Cy"})
        rs->AddNew({QString::fromLatin1(name), true});
    rs->MoveFirst();
    return rs;
}

} // namespace

TEST_F(WizardChecksTest, LeavingTheRecordListCommitsOrSaysWhyNot)
{
    GoTo(SourceKind::DelimitedText, 1, QStringLiteral("recordlist"));
    Choices().Data = ThreeMarkedRecords();
    State().BindRecordList();

    int32_t outcome = 0;
    int commits = 0;
    SetWizardCommitFunction([&](DataWizardWindow &w, QString &error) {
        EXPECT_EQ(&w, window.get());
        ++commits;
        if (outcome == 0)
            error = QStringLiteral("the group is gone");
        return outcome;
    });

    outcome = -1; // declined: no message, the page stays
    EXPECT_FALSE(Next());
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(messages.seam->shown.empty());

    outcome = 0;
    ExpectKept(GetText(110354) + "\n\n" + GetText(110211) + "\nthe group is gone", MbIconStop, "failed commit");

    // Every record unticked: nothing to link, the commit is not tried.
    window->ToggleInvisible(2);
    EXPECT_EQ(State().RecordCount(), 0);
    ExpectKept(110353, MbIconStop, "nothing ticked");
    EXPECT_EQ(commits, 2);

    window->ToggleInvisible(1);
    outcome = 1;
    EXPECT_TRUE(Next());
    EXPECT_EQ(Step(), QStringLiteral("summary"));
    EXPECT_EQ(commits, 3);
}

TEST_F(WizardChecksTest, TheRecordListWithoutRecordsCannotBeLeft)
{
    GoTo(SourceKind::DelimitedText, 1, QStringLiteral("recordlist"));
    SetWizardCommitFunction([](DataWizardWindow &, QString &) {
        ADD_FAILURE() << "no commit without records";
        return 1;
    });
    ExpectKept(110353, MbIconStop, "no records loaded");
}

} // namespace KV_UNITY_ID
