// Loading the wizard's source from its pages: the field names when the
// separator, password, table or query page is left (no progress bar), every
// record when the quantity page is left (with the bar and its Cancel), the
// table list, the field lists of the later pages and the sort and filter on
// the records.
#include "WizardCheckFixture.h"

#include "app/datasource/DataSource.h"
#include "app/datasource/DataSourceTestSupport.h"
#include "app/widgets/OptionItem.h"
#include "platform/RecordSet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::WizardCheckFixture;

class WizardLoadTest : public WizardCheckFixture {};

TEST_F(WizardLoadTest, FieldListsLeaveOutTheMarkAndBlankNamesAndMarkTheQuantityField)
{
    EXPECT_EQ(BuildFieldNameList(State()), nullptr);
    EXPECT_EQ(BuildFieldList(State()), nullptr);

    const QString longName = QString(300, QLatin1Char('w'));
    auto rs = platform::RecordSet::Create();
    for (const QString &name : {QStringLiteral("  Name "), QStringLiteral("qty"), QStringLiteral("Qty"), longName,
                                QStringLiteral(" "), platform::PrintMarkFieldName()})
        rs->Fields().Append(name, platform::adVarWChar, 10);
    rs->Open();
    Choices().Data = rs;
    Choices().Fields = rs;
    Choices().QuantityField = QStringLiteral("Qty");

    const auto names = BuildFieldNameList(State());
    ASSERT_TRUE(names);
    EXPECT_EQ(QuillmarkTest::FieldNamesOf(*names), QStringList{"RealName"});
    EXPECT_EQ(QuillmarkTest::ColumnOf(*names, "RealName"), (QStringList{"Name", "qty", "Qty", longName.left(255)}));

    const auto fields = BuildFieldList(State());
    ASSERT_TRUE(fields);
    EXPECT_EQ(QuillmarkTest::FieldNamesOf(*fields), (QStringList{"FieldName", "Selected"}));
    EXPECT_EQ(QuillmarkTest::ColumnOf(*fields, "FieldName"), (QStringList{"  Name ", "qty", "Qty", longName.left(255), " "}));
    EXPECT_EQ(QuillmarkTest::ColumnOf(*fields, "Selected"), (QStringList{"false", "false", "true", "false", "false"}))
        << "the quantity field is compared exactly";
}

// Until the first record of a full load arrives (a workbook is being read,
// a server has not answered yet) the bar shows that the load goes on; a
// load of the field names shows no bar at all.
TEST_F(WizardLoadTest, TheBarShowsAFullLoadGoesOnBeforeItsFirstRecord)
{
    const auto reader = QuillmarkTest::UseScriptedReader(State().Source());
    reader->rows = QuillmarkTest::MakeRecordSet({{QStringLiteral("Name")}}, {{QStringLiteral("Ann")}, {QStringLiteral("Bob")}});
    reader->readDelayMs = 400;
    for (const bool full : {true, false}) {
        std::vector<DataWizardProgress> shown;
        const platform::Connection watch =
            State().ProgressChanged.Connect([&](const DataWizardProgress &p) { shown.push_back(p); });
        const bool loaded = State().RunLoad(full, [full](cDataSource &source) {
            bool success = false;
            QString error;
            return bool(source.RsFile(QStringLiteral("/data/slow.xlsx"), QStringLiteral("Sheet1$"), false, 19, true,
                                      QString(), success, QString(), QString(), QString(), QString(), false, true,
                                      QString(), !full, error));
        });
        ASSERT_TRUE(loaded) << full;
        if (!full) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_GE(shown.size(), 2u);
        EXPECT_TRUE(shown.front().busyIndicator) << "the bar stood still while the source was read";
        EXPECT_FALSE(shown.back().busyIndicator);
        EXPECT_EQ(shown.back().value, 100);
    }
}

// --- delimited text and the clipboard ---------------------------------------------

class WizardTextLoadTest : public WizardCheckFixture {
public:
    // The csv row up to its separator page, the file's separator chosen.
    void AtSeparator(const QByteArray &text, int16_t separatorItem = 38)
    {
        GoTo(SourceKind::DelimitedText, 1, QStringLiteral("separator"));
        Choices().File = WriteFile("people.csv", text);
        Choices().Header = 1;
        Items({37, 38, 39, 40, 41}, separatorItem);
    }
    // The quantity page's list: item 0 means none, then the field names.
    void QuantityList(int32_t chosen)
    {
        QStringList items{GetText(110896)};
        const auto fields = BuildFieldList(State());
        if (fields)
            items << QuillmarkTest::ColumnOf(*fields, QStringLiteral("FieldName"));
        List(7, items, chosen);
    }
    // What the loads of the pages showed: full loads and progress steps.
    void Watch()
    {
        connections.push_back(State().LoadStarted.Connect([this](bool full) { starts.push_back(full); }));
        connections.push_back(State().ProgressChanged.Connect([this](const DataWizardProgress &p) {
            // A step per record; before the first one the bar may only
            // have shown that the load goes on.
            if (!p.busyIndicator)
                ++progressSteps;
            barShownDuringLoad = window->LoadProgress()->isVisibleTo(window.get()) &&
                                 window->LoadCancelButton()->isVisibleTo(window.get());
        }));
    }
    std::vector<bool> starts;
    int progressSteps = 0;
    bool barShownDuringLoad = false;
    std::vector<platform::Connection> connections;
};

TEST_F(WizardTextLoadTest, TheSeparatorPageLoadsFieldNamesAndTheQuantityPageEveryRecordWithTheBar)
{
    Watch();
    AtSeparator("Name;Qty\nAnn;2\nBob;0\nCy;1\n");
    ASSERT_TRUE(Next());
    EXPECT_EQ(Step(), QStringLiteral("quantity"));
    ASSERT_TRUE(Choices().Fields);
    EXPECT_EQ(QuillmarkTest::FieldNamesOf(*Choices().Fields), (QStringList{"Name", "Qty", platform::PrintMarkFieldName()}));
    EXPECT_EQ(Choices().Fields->RecordCount(), 0);
    EXPECT_EQ(starts, std::vector<bool>{false}) << "a fields-only load shows no bar";
    EXPECT_EQ(progressSteps, 0);
    EXPECT_FALSE(Choices().Data);
    EXPECT_EQ(window->CountLine()->text(), QString());

    // Item 0: no quantity field; its text is what the choice keeps.
    QuantityList(0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Step(), QStringLiteral("sorting"));
    EXPECT_EQ(starts, (std::vector<bool>{false, true}));
    EXPECT_EQ(progressSteps, 3);
    EXPECT_TRUE(barShownDuringLoad);
    EXPECT_FALSE(window->LoadProgress()->isVisibleTo(window.get()));
    EXPECT_FALSE(window->LoadCancelButton()->isVisibleTo(window.get()));
    EXPECT_FALSE(State().Busy());
    ASSERT_TRUE(Choices().Data);
    EXPECT_EQ(QuillmarkTest::ColumnOf(*Choices().Data, "Name"), (QStringList{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(Choices().QuantityField, GetText(110896));
    EXPECT_EQ(State().RecordCount(), 3);
    EXPECT_EQ(window->CountLine()->text(), State().RecordCountText());
    EXPECT_FALSE(window->CountLine()->text().isEmpty());

    // Back to the quantity page: the quantity field repeats the records.
    window->BackButton()->click();
    QuantityList(2);
    ASSERT_TRUE(Next());
    EXPECT_EQ(QuillmarkTest::ColumnOf(*Choices().Data, "Name"), (QStringList{"Ann", "Ann", "Cy"}));
    EXPECT_EQ(Choices().QuantityField, QStringLiteral("Qty"));
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(WizardTextLoadTest, ASourceWithoutRecordsFailsTheFullLoad)
{
    AtSeparator("Name;Qty\n");
    ASSERT_TRUE(Next());
    QuantityList(0);
    ExpectKept(GetText(110339) + "\n\n" + GetText(110206), MbIconStop, "no records");
    EXPECT_FALSE(Choices().Data);
    EXPECT_EQ(State().RecordCount(), -1);
    EXPECT_EQ(window->CountLine()->text(), QString());
}

TEST_F(WizardTextLoadTest, CancelDuringTheQuantityLoadKeepsThePageAndNoRecords)
{
    QByteArray text = "Name;Qty\n";
    for (int i = 0; i < 2000; ++i)
        text += "n" + QByteArray::number(i) + ";1\n";
    AtSeparator(text);
    ASSERT_TRUE(Next());
    // A load that ran before: a cancelled one must not leave it in place.
    QuantityList(0);
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Choices().Data);
    window->BackButton()->click();

    int steps = 0;
    auto cancel = State().ProgressChanged.Connect([&](const DataWizardProgress &) {
        if (++steps == 5)
            window->LoadCancelButton()->click();
    });
    QuantityList(0);
    // The message comes without the load's bar and Cancel behind it.
    bool barBehindMessage = true;
    messages.seam->onShow = [&](const QString &) {
        barBehindMessage = window->LoadProgress()->isVisibleTo(window.get()) ||
                           window->LoadCancelButton()->isVisibleTo(window.get());
    };
    ExpectKept(GetText(110339) + "\n\n" + GetText(110206), MbIconStop, "cancelled");
    EXPECT_FALSE(barBehindMessage);
    EXPECT_EQ(Step(), QStringLiteral("quantity"));
    EXPECT_LT(steps, 2000) << "the loader stopped at the next record";
    EXPECT_FALSE(Choices().Data);
    EXPECT_FALSE(State().Busy());
    EXPECT_EQ(window->CountLine()->text(), QString());
    EXPECT_FALSE(window->LoadProgress()->isVisibleTo(window.get()));
}

TEST_F(WizardTextLoadTest, AFileThatCannotBeReadFailsTheSeparatorPageWithTheReadersText)
{
    AtSeparator("");
    ExpectKept(GetText(110339) + "\n\n" + GetText(110210) + "\r\n\r\nThe file \"" + Choices().File + "\" is empty.",
               MbIconStop, "empty file");
    EXPECT_FALSE(Choices().Fields);
}

TEST_F(WizardTextLoadTest, TheClipboardLoadsLikeAFile)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Name\tCity\nAnn\tRome\nBob\tOslo\n"));
    GoTo(SourceKind::Clipboard, 1, QStringLiteral("separator"));
    Items({37, 38, 39, 40, 41}, 37);
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Choices().Fields);
    EXPECT_EQ(QuillmarkTest::FieldNamesOf(*Choices().Fields).mid(0, 2), (QStringList{"Name", "City"}));
    QuantityList(0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(QuillmarkTest::ColumnOf(*Choices().Data, "City"), (QStringList{"Rome", "Oslo"}));

    QGuiApplication::clipboard()->clear();
    window->BackButton()->click();
    window->BackButton()->click();
    Items({37, 38, 39, 40, 41}, 37);
    ExpectKept(GetText(110339) + "\n\n" + GetText(110914) + "\r\n\r\nThe clipboard holds no text.", MbIconStop,
               "empty clipboard");
}

// --- sort, filter and the count on loaded records ------------------------------------

TEST_F(WizardTextLoadTest, SortAndFilterGoOnTheRecordsAndTheCountFollowsTheTicks)
{
    AtSeparator("Name;Town\nann;Rome\nBob;Oslo\nCy;Rome\nDee;Bonn\n");
    ASSERT_TRUE(Next());
    QuantityList(0);
    ASSERT_TRUE(Next());

    // Sorting: descending on Town.
    Page().AddPageCheckBox(0, "sort")->setChecked(true);
    List(2, {"Name", "Town"}, 1);
    Items({35, 36}, 36);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Sorted, 1);
    EXPECT_EQ(Choices().SortField, QStringLiteral("Town"));
    EXPECT_TRUE(Choices().SortDescending);
    EXPECT_EQ(QuillmarkTest::ColumnOf(*Choices().Data, "Town"), (QStringList{"Rome", "Rome", "Oslo", "Bonn"}));

    // Filtering: two conditions, Or.
    List(1, {"none", "one", "two"}, 2);
    List(3, {"Name", "Town"}, 1);
    List(4, {"=", "LIKE", ">", "<", "<>"}, 0);
    Box(2, "rome");
    List(5, {"Name", "Town"}, 0);
    List(6, {"=", "LIKE", ">", "<", "<>"}, 1);
    Box(3, "D");
    State().JoinChosen(false);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().FilterMode, 2);
    EXPECT_EQ(Choices().FilterField2, QStringLiteral("Name"));
    EXPECT_EQ(Choices().FilterOp2, 1);
    EXPECT_EQ(QuillmarkTest::ColumnOf(*Choices().Data, "Name"), (QStringList{"ann", "Cy", "Dee"}));
    EXPECT_EQ(State().RecordCount(), 3);

    // The record list shows unticked records; the count leaves them out.
    State().BindRecordList();
    ASSERT_TRUE(State().ToggleMark(0));
    EXPECT_EQ(State().RecordCount(), 2);
    EXPECT_EQ(Choices().Data->RecordCount(), 3);
}

TEST_F(WizardTextLoadTest, ASortOrFilterTheRecordsRefuseIsCriticalAndKeepsWhatWasTakenOver)
{
    AtSeparator("Name;Town\nAnn;Rome\n");
    ASSERT_TRUE(Next());
    QuantityList(0);
    ASSERT_TRUE(Next());

    Page().AddPageCheckBox(0, "sort")->setChecked(true);
    List(2, {"Gone"}, 0);
    Items({35, 36}, 35);
    ExpectKept(110360, MbIconStop, "sort on a missing field");
    EXPECT_EQ(Choices().SortField, QStringLiteral("Gone"));
    Page().CheckBox(0)->setChecked(false);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Sorted, 0);
    EXPECT_EQ(Choices().SortField, QString());

    // Two conditions with an empty second value and no second field pass
    // the page's own checks; the records refuse the filter.
    List(1, {"none", "one", "two"}, 2);
    List(3, {"Name", "Town"}, 0);
    List(4, {"=", "LIKE"}, 0);
    Box(2, "Ann");
    List(5, {"Name", "Town"}, -1);
    List(6, {"=", "LIKE"}, -1);
    Box(3, QString());
    ExpectKept(110349, MbIconStop, "second condition without its field");
    EXPECT_EQ(Choices().FilterMode, 2);
    EXPECT_EQ(Choices().FilterField1, QStringLiteral("Name"));

    // No filter: every record again.
    Page().ComboBox(1)->setCurrentIndex(0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().FilterMode, 0);
    EXPECT_EQ(Choices().FilterField1, QString());
    EXPECT_EQ(Choices().Data->RecordCount(), 1);
}

// --- provider sources -----------------------------------------------------------------

class WizardProviderLoadTest : public WizardCheckFixture {};

TEST_F(WizardProviderLoadTest, AnExcelTableIsListedChosenAndLoaded)
{
    GoTo(SourceKind::Excel, 1, QStringLiteral("table_or_query"));
    Choices().File = Fixture("people.xlsx");
    Choices().ConnectionType = 19;
    Choices().Header = 1;
    Items({33, 34}, 33);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().TableOrQuery, 1);
    ASSERT_TRUE(Choices().Tables);
    EXPECT_EQ(QuillmarkTest::ColumnOf(*Choices().Tables, "RealName"), (QStringList{"Sheet1$", "'Wide cols$'"}));

    // A table the workbook lacks: a warning with the reader's reason.
    QComboBox *tables = Page().AddPageComboBox(0, Choices().Tables.get(), "RealName", QString(), -1);
    tables->addItem(QStringLiteral("Nope$"));
    tables->setCurrentIndex(2);
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Next());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString shown = messages.seam->shown[0].text;
    EXPECT_TRUE(shown.startsWith(GetText(110364) + "\n\n" + GetText(110209))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("Nope$"))) << "the reader's own reason";
    EXPECT_EQ(messages.seam->shown[0].style & 0xF0, MbIconExclamation);
    EXPECT_EQ(window->focusWidget(), tables);
    EXPECT_EQ(Choices().TableIndex, -1);

    tables->setCurrentIndex(0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Table, QStringLiteral("Sheet1$"));
    EXPECT_EQ(Choices().TableIndex, 0);
    ASSERT_TRUE(Choices().Fields);
    EXPECT_EQ(QuillmarkTest::FieldNamesOf(*Choices().Fields).first(), QStringLiteral("Name"));
    EXPECT_EQ(Step(), QStringLiteral("quantity"));
}

TEST_F(WizardProviderLoadTest, ATableListThatCannotBeReadIsCriticalAndLeavesNoChoice)
{
    GoTo(SourceKind::Excel, 1, QStringLiteral("table_or_query"));
    Choices().File = WriteFile("notes.xlsx", "just some text");
    Choices().ConnectionType = 19;
    Items({33, 34}, 34);
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Next());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].style & 0xF0, MbIconStop);
    EXPECT_FALSE(messages.seam->shown[0].text.isEmpty());
    EXPECT_EQ(Choices().TableOrQuery, 0);
    EXPECT_FALSE(Choices().Tables);
}

TEST_F(WizardProviderLoadTest, TheTableListKeepsOddNamesAndSaysWhenTheProviderGaveNoReason)
{
    auto reader = QuillmarkTest::UseScriptedReader(State().Source());
    const QString odd = QStringLiteral("it's [odd]");
    reader->tables = QuillmarkTest::MakeRecordSet({{"TABLE_NAME"}, {"TABLE_TYPE"}}, {{odd, "TABLE"}, {"plain", "TABLE"}});
    reader->rows = QuillmarkTest::MakeRecordSet({{"Id", platform::adInteger, 4}}, {{1}, {2}});
    GoTo(SourceKind::MySql, 1, QStringLiteral("table_or_query"));
    Choices().ConnectionType = 14;
    Items({33, 34}, 33);
    ASSERT_TRUE(Next());
    EXPECT_EQ(QuillmarkTest::ColumnOf(*Choices().Tables, "RealName"), (QStringList{odd, "plain"}));

    Page().AddPageComboBox(0, Choices().Tables.get(), "RealName", QString(), 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Table, odd);
    ASSERT_FALSE(reader->links.empty());
    EXPECT_EQ(reader->links.back().table, odd) << "the name goes to the reader as it is";
    EXPECT_FALSE(reader->links.back().isQuery);

    window->BackButton()->click();
    window->BackButton()->click();
    reader->openOk = false;
    Items({33, 34}, 33);
    ExpectKept(110494, MbIconStop, "no tables and no reason");
}

TEST_F(WizardProviderLoadTest, AWrongQueryKeepsTheQueryPageWithTheProvidersMessage)
{
    GoTo(SourceKind::Excel, 2, QStringLiteral("query"));
    Choices().File = Fixture("people.xlsx");
    Choices().ConnectionType = 19;
    Choices().Header = 1;
    QPlainTextEdit *sql = Page().SqlBox();
    Page().ShowSingleControl(sql);
    sql->setPlainText(QStringLiteral("SELECT Name FROM nowhere"));
    EXPECT_EQ(Choices().Table, QStringLiteral("SELECT Name FROM nowhere")) << "the box's text is the table at once";

    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Next());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString shown = messages.seam->shown[0].text;
    EXPECT_TRUE(shown.startsWith(GetText(110352) + "\n\n" + GetText(110208) + "\r\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("SELECT * FROM [table]"))) << "the reader's message";
    EXPECT_EQ(messages.seam->shown[0].style & 0xF0, MbIconStop);
    EXPECT_EQ(window->focusWidget(), sql);
    EXPECT_FALSE(Choices().Fields);

    sql->setPlainText(QStringLiteral("SELECT * FROM [Sheet1$]"));
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Table, QStringLiteral("SELECT * FROM [Sheet1$]"));
    ASSERT_TRUE(Choices().Fields);
    EXPECT_EQ(QuillmarkTest::FieldNamesOf(*Choices().Fields).first(), QStringLiteral("Name"));
}

TEST_F(WizardProviderLoadTest, TheDbasePasswordPageLoadsTheTablesFields)
{
    GoTo(SourceKind::Dbase, 1, QStringLiteral("password"));
    Choices().File = Fixture("people.dbf");
    Choices().ConnectionType = 7;
    Box(5, QString());
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Choices().Fields);
    EXPECT_EQ(QuillmarkTest::FieldNamesOf(*Choices().Fields).first(), QStringLiteral("NAME"));

    window->BackButton()->click();
    Choices().File = dir.filePath("gone.dbf");
    Box(5, QStringLiteral("pw"));
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Next());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_TRUE(messages.seam->shown[0].text.startsWith(GetText(110339) + "\n\n" + GetText(110209)));
    EXPECT_EQ(Choices().Password, QStringLiteral("pw"));
    EXPECT_FALSE(Choices().Fields);
}

TEST_F(WizardProviderLoadTest, ContactKindsThisSystemCannotReadFailTheirPageWithTheLoadersText)
{
    GoTo(SourceKind::AddressBook, 1, QStringLiteral("mailtype"));
    const DataWizardPageHooks *hooks = DataWizardPageHooksOf(kPageMailType);
    ASSERT_TRUE(hooks && hooks->load);
    EXPECT_TRUE(hooks->fullLoad);
    for (const SourceKind kind : {SourceKind::AddressBook, SourceKind::Outlook, SourceKind::Mailvane}) {
        SCOPED_TRACE(int(kind));
        Choices().Kind = kind;
        messages.seam->Answer(MrOk);
        const size_t before = messages.seam->shown.size();
        EXPECT_FALSE(State().RunLoad(true, [&](cDataSource &source) { return hooks->load(*window, source); }));
        ASSERT_EQ(messages.seam->shown.size(), before + 1);
        const QString shown = messages.seam->shown.back().text;
        EXPECT_TRUE(shown.startsWith(GetText(110339) + "\n\n")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(GetText(110666))) << shown.toStdString();
        EXPECT_EQ(messages.seam->shown.back().style & 0xF0, MbIconStop);
    }
}

} // namespace KV_UNITY_ID
