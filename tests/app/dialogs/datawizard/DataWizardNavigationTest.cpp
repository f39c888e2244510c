// The wizard's navigation without a window: the pages of each source in
// order, the row changing with the kind and the table-or-query choice, Back
// without history, the buttons page by page, the busy flag, an unknown step
// name and a table that cannot be read.
#include "app/dialogs/datawizard/DataWizardState.h"
#include "app/dialogs/datawizard/WizardControls.h"

#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::MessageSeamScope;

namespace {

QByteArray ShippedTableBytes()
{
    QFile file(QStringLiteral(KV_SOURCE_DIR "/resources/datawizard/steps.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

class DataWizardNavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QuillmarkTest::UseEnglishTexts();
        QString error;
        ASSERT_TRUE(state.LoadStepTable(ShippedTableBytes(), error)) << error.toStdString();
        state.ShowPage = [this](int32_t page) { shown.push_back(page); };
        state.ShowCurrentPage();
    }
    // Next after the user's choice on the page: the family on the first
    // page, the kind on the family's page, table or query.
    void Answer(SourceKind kind, int32_t tableOrQuery)
    {
        switch (state.CurrentStepIndex()) {
        case kPageDbFamily: state.ChooseFamily(InfoOf(kind).family); break;
        case kPageFileType: case kPageDbType: case kPageMailType: state.ChooseKind(kind); break;
        case kPageTableOrQuery: state.ChooseTableOrQuery(tableOrQuery == 2); break;
        default: break;
        }
    }
    QString StepName() const { return WizardStepName(state.CurrentStepIndex()); }

    DataWizardState state;
    std::vector<int32_t> shown;
};

TEST_F(DataWizardNavigationTest, TheExcelTablePathAndItsTurnsToTheQueryRowAndBack)
{
    const QStringList excelTable = {"db_family", "file_type", "file_version", "file_location", "header",
                                    "table_or_query"};
    QStringList seen{StepName()};
    while (StepName() != QLatin1String("table_or_query")) {
        Answer(SourceKind::Excel, 1);
        ASSERT_TRUE(state.Next()) << StepName().toStdString();
        seen << StepName();
    }
    EXPECT_EQ(seen, excelTable);
    EXPECT_EQ(state.CurrentRowType(), "excel_table");

    state.ChooseTableOrQuery(true);
    ASSERT_TRUE(state.Next());
    EXPECT_EQ(StepName(), "query");
    EXPECT_EQ(state.CurrentRowType(), "excel_query");

    ASSERT_TRUE(state.Back());
    EXPECT_EQ(StepName(), "table_or_query");
    EXPECT_EQ(state.CurrentRowType(), "excel_query") << "Back leaves the row alone";
    state.Choices().Table = QStringLiteral("SELECT 1");
    state.ChooseTableOrQuery(false);
    EXPECT_TRUE(state.Choices().Table.isEmpty()) << "choosing table or query empties the table";
    ASSERT_TRUE(state.Next());
    EXPECT_EQ(StepName(), "table");
    EXPECT_EQ(state.CurrentRowType(), "excel_table");

    // Back to the first page and the contacts family: the first contacts
    // row at step 2.
    while (state.Step() > 1)
        ASSERT_TRUE(state.Back());
    EXPECT_FALSE(state.BackEnabled());
    state.ChooseFamily(kFamilyContacts);
    ASSERT_TRUE(state.Next());
    EXPECT_EQ(state.Step(), 2);
    EXPECT_EQ(StepName(), "mailtype");
    EXPECT_EQ(state.CurrentRowType(), "wab");
}

TEST_F(DataWizardNavigationTest, EveryRowEndsOnItsSummaryWithOkEnabledThereOnly)
{
    struct Path {
        SourceKind kind;
        int32_t tableOrQuery;
        const char *row;
        int steps;
    };
    using K = SourceKind;
    const Path paths[] = {
        {K::Excel, 1, "excel_table", 12},      {K::Excel, 2, "excel_query", 12},
        {K::Access, 1, "access_table", 12},    {K::Access, 2, "access_query", 12},
        {K::DelimitedText, 1, "csv", 10},      {K::Dbase, 1, "dbase", 10},
        {K::Lotus, 1, "lotus_table", 12},      {K::Lotus, 2, "lotus_query", 12},
        {K::MySql, 1, "mysql_table", 14},      {K::MySql, 2, "mysql_query", 14},
        {K::Oracle, 1, "oracle_table", 11},    {K::Oracle, 2, "oracle_query", 11},
        {K::SqlServer, 1, "sqlserver_table", 12}, {K::SqlServer, 2, "sqlserver_query", 12},
        {K::AddressBook, 1, "wab", 6},         {K::Outlook, 1, "outlook", 6},
        {K::Mailvane, 1, "mailvane", 8},       {K::Clipboard, 1, "clipboard", 9},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.row);
        DataWizardState walk;
        QString error;
        ASSERT_TRUE(walk.LoadStepTable(ShippedTableBytes(), error));
        walk.ShowCurrentPage();
        int guard = 0;
        while (walk.CurrentStepIndex() != kPageSummary && ++guard < 20) {
            EXPECT_FALSE(walk.OkEnabled()) << WizardStepName(walk.CurrentStepIndex()).toStdString();
            EXPECT_TRUE(walk.NextEnabled());
            EXPECT_EQ(walk.BackEnabled(), walk.Step() > 1);
            EXPECT_FALSE(walk.Ok()) << "OK does nothing before the summary";
            switch (walk.CurrentStepIndex()) {
            case kPageDbFamily: walk.ChooseFamily(InfoOf(path.kind).family); break;
            case kPageFileType: case kPageDbType: case kPageMailType: walk.ChooseKind(path.kind); break;
            case kPageTableOrQuery: walk.ChooseTableOrQuery(path.tableOrQuery == 2); break;
            default: break;
            }
            ASSERT_TRUE(walk.Next());
        }
        EXPECT_EQ(walk.CurrentRowType(), QLatin1String(path.row));
        EXPECT_EQ(walk.Step(), path.steps) << "the summary is the row's last step";
        EXPECT_TRUE(walk.OkEnabled());
        EXPECT_FALSE(walk.NextEnabled());
        EXPECT_FALSE(walk.BackEnabled());
        EXPECT_FALSE(walk.EscapeEnabled());
        EXPECT_FALSE(walk.Next()) << "no step after the summary";
        EXPECT_FALSE(walk.EnterActsAsNext());
        EXPECT_FALSE(walk.Success());
        EXPECT_TRUE(walk.Ok());
        EXPECT_TRUE(walk.Success());
    }
}

TEST_F(DataWizardNavigationTest, PagesAreBuiltWithTheHandlersSilencedAndAFailedCheckKeepsThePage)
{
    EXPECT_EQ(shown, std::vector<int32_t>{kPageDbFamily});
    EXPECT_EQ(state.HelpTopic(), 2505);
    bool buildingSeen = false;
    state.ShowPage = [&](int32_t) {
        buildingSeen = state.Building();
        state.ChooseFamily(kFamilyServers); // a page presetting its items
    };
    state.ChooseFamily(kFamilyFiles);
    ASSERT_TRUE(state.Next());
    EXPECT_TRUE(buildingSeen);
    EXPECT_FALSE(state.Building());
    EXPECT_EQ(state.Choices().Family, kFamilyFiles) << "a change made while building records nothing";
    EXPECT_EQ(state.HelpTopic(), 2510);

    std::vector<int32_t> checked;
    state.ValidatePage = [&](int32_t page) {
        checked.push_back(page);
        return false;
    };
    state.ChooseKind(SourceKind::DelimitedText);
    EXPECT_FALSE(state.Next());
    EXPECT_EQ(StepName(), "file_type");
    EXPECT_EQ(checked, std::vector<int32_t>{kPageFileType});
    EXPECT_TRUE(state.Back()) << "Back runs no check";
    EXPECT_EQ(checked.size(), 1u);
}

TEST_F(DataWizardNavigationTest, EnterIsNextButOnTheQueryAndSummaryPages)
{
    std::vector<std::pair<QString, bool>> seen;
    state.ShowPage = nullptr;
    while (state.NextEnabled()) {
        seen.emplace_back(StepName(), state.EnterActsAsNext());
        Answer(SourceKind::MySql, 2);
        ASSERT_TRUE(state.Next());
    }
    seen.emplace_back(StepName(), state.EnterActsAsNext());
    for (const auto &[step, enter] : seen)
        EXPECT_EQ(enter, step != QLatin1String("query") && step != QLatin1String("summary")) << step.toStdString();
    EXPECT_EQ(state.CurrentRowType(), "mysql_query");
}

TEST_F(DataWizardNavigationTest, WhileASourceLoadsNavigationAndClosingAreIgnored)
{
    state.ChooseFamily(kFamilyFiles);
    ASSERT_TRUE(state.Next());
    struct During {
        bool next, back, ok, escape, close, busy;
    } during{};
    const bool loaded = state.RunLoad(true, [&](cDataSource &) {
        during = {state.Next(), state.Back(), state.Ok(), state.Escape(), state.CanClose(), state.Busy()};
        return true;
    });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(during.busy);
    EXPECT_FALSE(during.next || during.back || during.ok || during.escape || during.close);
    EXPECT_EQ(StepName(), "file_type");
    EXPECT_FALSE(state.Busy());
    EXPECT_TRUE(state.Escape());
    EXPECT_TRUE(state.CanClose());
}

TEST_F(DataWizardNavigationTest, AnUnknownStepIsReportedOnceAndCountsAsTheFirstPage)
{
    MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    DataWizardState odd;
    std::vector<int32_t> built;
    odd.ShowPage = [&](int32_t page) { built.push_back(page); };
    QString error;
    ASSERT_TRUE(odd.LoadStepTable("<wizardsteps><row db_type=\"csv\" step01=\"db_family\" step02=\"file_type\" "
                                  "step03=\"bogus\" step04=\"separator\"/></wizardsteps>",
                                  error));
    odd.ShowCurrentPage();
    odd.ChooseFamily(kFamilyFiles);
    ASSERT_TRUE(odd.Next());
    odd.ChooseKind(SourceKind::DelimitedText);
    ASSERT_TRUE(odd.Next());
    EXPECT_EQ(odd.Step(), 3);
    EXPECT_FALSE(odd.CurrentStepKnown());
    EXPECT_EQ(odd.CurrentStepIndex(), kPageDbFamily);
    EXPECT_EQ(built.back(), kPageDbFamily);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110493));
    EXPECT_EQ(messages.seam->shown[0].style & 0xF0, MbIconStop);
    EXPECT_FALSE(odd.BackEnabled()) << "the page counts as the first one";

    // A row that ends before its summary never lets Next run past it.
    ASSERT_TRUE(odd.Next());
    EXPECT_EQ(odd.Step(), 4);
    EXPECT_FALSE(odd.NextEnabled());
    EXPECT_FALSE(odd.Next());
    EXPECT_EQ(odd.Step(), 4);
}

TEST_F(DataWizardNavigationTest, WithoutAStepTableEveryMoveIsRefused)
{
    DataWizardState broken;
    QString error;
    EXPECT_FALSE(broken.LoadStepTable("<wizardsteps><row db_type=\"csv\" step01=", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(broken.StepTableLoaded());
    EXPECT_FALSE(broken.Next());
    EXPECT_FALSE(broken.Back());
    EXPECT_FALSE(broken.Ok());
    EXPECT_FALSE(broken.EnterActsAsNext()) << "Enter is ignored like the disabled Next";
    EXPECT_FALSE(broken.BackEnabled() || broken.NextEnabled() || broken.OkEnabled());
    EXPECT_TRUE(broken.Escape()) << "Cancel still closes";
}

TEST_F(DataWizardNavigationTest, OptionItemsRecordTheirChoices)
{
    struct Case {
        int32_t item;
        int32_t family;
        SourceKind kind;
        int32_t connectionType, header, tableOrQuery, separator;
        bool descending;
    };
    // -1 (None for the kind): not touched by the item (compared with the
    // start values).
    using K = SourceKind;
    const Case cases[] = {
        {0, 1, K::None, -1, -1, -1, -1, false},  {2, 3, K::None, -1, -1, -1, -1, false},
        {3, -1, K::Excel, -1, -1, -1, -1, false},  {5, -1, K::DelimitedText, 6, -1, -1, -1, false},
        {10, -1, K::SqlServer, -1, -1, -1, -1, false}, {12, -1, K::Outlook, 18, -1, -1, -1, false},
        {13, -1, K::Mailvane, 21, -1, -1, -1, false}, {14, -1, K::Clipboard, 22, -1, -1, -1, false},
        {15, -1, K::None, 14, -1, -1, -1, false}, {16, -1, K::None, 13, -1, -1, -1, false},
        {17, -1, K::None, 19, -1, -1, -1, false}, {21, -1, K::None, 4, -1, -1, -1, false},
        {22, -1, K::None, 20, -1, -1, -1, false}, {27, -1, K::None, 23, -1, -1, -1, false},
        {30, -1, K::None, 10, -1, -1, -1, false}, {32, -1, K::None, -1, 0, -1, -1, false},
        {34, -1, K::None, -1, -1, 2, -1, false}, {36, -1, K::None, -1, -1, -1, -1, true},
        {39, -1, K::None, -1, -1, -1, 2, false}, {41, -1, K::None, -1, -1, -1, 4, false},
    };
    const DataWizardChoices start;
    for (const Case &test : cases) {
        SCOPED_TRACE(test.item);
        DataWizardState fresh;
        fresh.Choices().File = QStringLiteral("/data/a.csv");
        fresh.Choices().SeparatorText = QStringLiteral("|");
        RecordOptionItem(fresh, test.item);
        const DataWizardChoices &c = fresh.Choices();
        EXPECT_EQ(c.Family, test.family < 0 ? start.Family : test.family);
        EXPECT_EQ(c.Kind, test.kind == K::None ? start.Kind : test.kind);
        EXPECT_EQ(c.ConnectionType, test.connectionType < 0 ? start.ConnectionType : test.connectionType);
        EXPECT_EQ(c.Header, test.header < 0 ? start.Header : test.header);
        EXPECT_EQ(c.TableOrQuery, test.tableOrQuery < 0 ? start.TableOrQuery : test.tableOrQuery);
        EXPECT_EQ(c.Separator, test.separator < 0 ? start.Separator : test.separator);
        EXPECT_EQ(c.SortDescending, test.descending);
        EXPECT_EQ(c.File.isEmpty(), test.item <= 14) << "a family or kind forgets the previous file";
        EXPECT_EQ(c.SeparatorText.isEmpty(), test.item >= 37 && test.item <= 40)
            << "only the fixed separators empty the other one";
    }
}

TEST_F(DataWizardNavigationTest, ProgressNeedsAUsableTotalAndShowsDecimalsFromTenThousandRecords)
{
    struct Case {
        int32_t recNum, totRecords;
        bool busy;
        int32_t value;
        const char *toolTip;
    };
    const Case cases[] = {
        {4999, 9998, false, 50, "50%"},     {5000, 10000, false, 50, "50.0%"},
        {256, 1000, false, 26, "26%"},      {2560, 10000, false, 26, "25.6%"},
        {1, 0, true, 0, ""},                {7, -1, true, 0, ""},
        {12, 10, false, 100, "100%"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.totRecords);
        const DataWizardProgress p = DataWizardState::ProgressOf(test.recNum, test.totRecords);
        EXPECT_EQ(p.busyIndicator, test.busy);
        EXPECT_EQ(p.value, test.value);
        EXPECT_EQ(p.toolTip, QLatin1String(test.toolTip));
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

// The state records every choice by name without a window, and each named
// text lands in its own choice (a swap of two boxes shows here).
TEST(DataWizardNamedChoices, TheServerChoicesAreRecordedByNameWithoutAWindow)
{
    DataWizardState state;
    state.ChooseFamily(kFamilyServers);
    state.ChooseKind(SourceKind::MySql);
    state.ChooseVersion(13);
    state.SetServer(QStringLiteral("db.example"));
    state.SetPort(QStringLiteral("3307"));
    state.SetDatabase(QStringLiteral("stock"));
    state.SetUser(QStringLiteral("reader"));
    state.SetPassword(QStringLiteral("pw"));
    state.ChooseTableOrQuery(true);
    EXPECT_EQ(state.Family(), kFamilyServers);
    EXPECT_EQ(state.Kind(), SourceKind::MySql);
    EXPECT_EQ(state.ConnectionType(), 13);
    EXPECT_EQ(state.Server(), QStringLiteral("db.example"));
    EXPECT_EQ(state.Port(), QStringLiteral("3307"));
    EXPECT_EQ(state.Database(), QStringLiteral("stock"));
    EXPECT_EQ(state.User(), QStringLiteral("reader"));
    EXPECT_EQ(state.Password(), QStringLiteral("pw"));
    EXPECT_TRUE(state.QueryChosen());
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());

    // Choosing a kind takes the code of a kind with one code at once, but
    // leaves a server's code to its page and a versioned kind's to its
    // version page.
    struct Case {
        SourceKind kind;
        int16_t code;
    };
    const Case cases[] = {{SourceKind::DelimitedText, 6}, {SourceKind::Clipboard, 22}, {SourceKind::AddressBook, 17},
                          {SourceKind::Oracle, 0},        {SourceKind::Excel, 0},       {SourceKind::MySql, 0}};
    for (const Case &c : cases) {
        DataWizardState fresh;
        fresh.ChooseKind(c.kind);
        EXPECT_EQ(fresh.Kind(), c.kind);
        EXPECT_EQ(fresh.ConnectionType(), c.code) << int(c.kind);
    }
}

// The text boxes and check boxes of the pages reach the choice they name.
TEST(DataWizardNamedChoices, EveryTextBoxAndCheckBoxRecordsItsOwnChoice)
{
    struct Case {
        int32_t box;
        QString DataWizardChoices::*field;
    };
    const Case cases[] = {
        {kTextDatabase, &DataWizardChoices::Database},       {kTextFilterValue1, &DataWizardChoices::FilterValue1},
        {kTextFilterValue2, &DataWizardChoices::FilterValue2}, {kTextOtherSeparator, &DataWizardChoices::SeparatorText},
        {kTextPassword, &DataWizardChoices::Password},       {kTextPort, &DataWizardChoices::Port},
        {kTextServer, &DataWizardChoices::Server},           {kTextUser, &DataWizardChoices::UserID},
    };
    for (const Case &c : cases) {
        DataWizardState state;
        const DataWizardChoices before = state.Choices();
        RecordText(state, c.box, QStringLiteral("typed"));
        EXPECT_EQ(state.Choices().*c.field, QStringLiteral("typed")) << c.box;
        for (const Case &other : cases) {
            if (other.field != c.field) {
                EXPECT_EQ(state.Choices().*other.field, before.*other.field) << c.box << " touched " << other.box;
            }
        }
    }
    DataWizardState state;
    RecordText(state, kTextPath, QStringLiteral("/typed/path"));
    EXPECT_TRUE(state.Choices().File.isEmpty()) << "the path box records nothing while typed";
    RecordCheck(state, kCheckSorted, true);
    RecordCheck(state, kCheckTrusted, true);
    EXPECT_EQ(state.Choices().Sorted, 1);
    EXPECT_TRUE(state.Choices().Trusted);
}

} // namespace KV_UNITY_ID
