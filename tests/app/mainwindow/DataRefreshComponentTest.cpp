// The data refresh on its own, without a window: the groups of an engine
// control that no window holds, stand-in hooks and progress view, and the
// scripted message seam. The refresh makes no widget of its own.
#include "app/datarefresh/DataRefresh.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"

#include "../../support/HangBound.h"
#include "app/datasource/DataSource.h"
#include "app/datasource/DataSourceRecords.h"
#include "app/datasource/DataSourceTestSupport.h"
#include "app/datasource/ProviderReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using kvLabelPrinter5::LabelGroup;
using kvLabelPrinter5::LabelGroups;

namespace {

// A progress view that records what it is shown.
class RecordingProgress final : public IRefreshProgress {
public:
    explicit RecordingProgress(std::vector<int32_t> &records) : records_(records) {}
    bool Cancel() const override { return false; }
    void ShowProgress(int32_t recNum, int32_t) override { records_.push_back(recNum); }

private:
    std::vector<int32_t> &records_;
};

class DataRefreshComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // The failure texts are compared, so the table must be there even
        // when this test runs alone.
        QuillmarkTest::UseEnglishTexts();
        control_ = CreateLabelPrinter();
        groups_ = control_->LabelGroups();
        widgetsBefore_ = QApplication::allWidgets().size();
    }

    // A group linked to a text file of count records; the group keeps two
    // stored records.
    std::shared_ptr<LabelGroup> TextGroup(const QString &name, int count, int32_t repetitions = 1)
    {
        QByteArray text = "Name,Qty\n";
        for (int i = 1; i <= count; ++i)
            text += "Row" + QByteArray::number(i) + ',' + QByteArray::number(i) + '\n';
        const QString path = folder_.filePath(name + QStringLiteral(".csv"));
        SettingsSandbox::WriteBytes(path, text);
        auto group = Linked(name, 6);
        group->DataHolder()->SetFile(path);
        group->DataHolder()->SetRepetitions(repetitions);
        return group;
    }

    std::shared_ptr<LabelGroup> Linked(const QString &name, int32_t type)
    {
        auto group = groups_->Add(2);
        group->SetName(name);
        const auto holder = group->DataHolder();
        holder->SetConnectionType(type);
        holder->SetUseHeader(true);
        holder->SetFieldDelimiter(QStringLiteral(","));
        holder->SetAutoUpdate(true);
        holder->SetSupportsUpdate(true);
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
        rs->Open();
        rs->AddNew({QStringLiteral("stored1")});
        rs->AddNew({QStringLiteral("stored2")});
        holder->SetRecordset(rs);
        holder->SetCount(2);
        return group;
    }

    // Hooks that record each call in calls_.
    DataRefreshHooks Hooks()
    {
        DataRefreshHooks hooks;
        hooks.groups = [this] { return control_->LabelGroups(); };
        hooks.screenUpdate = [this](bool on) { calls_.push_back(on ? "screen on" : "screen off"); };
        hooks.recordsRead = [this] { calls_.push_back("records read"); };
        hooks.saveState = [this](const QString &description) {
            calls_.push_back("undo step " + description.toStdString());
        };
        hooks.unlinkGroup = [this](const std::shared_ptr<LabelGroup> &) { calls_.push_back("unlink"); };
        hooks.commandLinePrint = [this] { return printMode_; };
        hooks.deferMessage = [this](const QString &message) { deferred_ = message; };
        hooks.showProgress = [this](int32_t type) -> std::unique_ptr<IRefreshProgress> {
            progressTypes_.push_back(type);
            return std::make_unique<RecordingProgress>(progressRecords_);
        };
        hooks.askPassword = [this](const QString &) -> std::optional<QString> {
            calls_.push_back("password asked");
            return std::nullopt;
        };
        return hooks;
    }

    void ExpectNoWidgetMade() const { EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore_); }

    SettingsSandbox sandbox_;
    QTemporaryDir folder_;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    std::shared_ptr<LabelGroups> groups_;
    qsizetype widgetsBefore_ = 0;
    MessageSeamScope messages_;
    std::vector<std::string> calls_;
    std::vector<int32_t> progressTypes_;
    std::vector<int32_t> progressRecords_;
    QString deferred_;
    bool printMode_ = false;
};

} // namespace

TEST_F(DataRefreshComponentTest, ReadsTheLinkedFileWithoutAWindowAndTellsTheViewInOrder)
{
    const auto group = TextGroup(QStringLiteral("Stock"), 3, 2);
    DataRefresh refresh(Hooks());
    QString errorText;
    ASSERT_TRUE(refresh.UpdateDataSource(group, false, errorText)) << errorText.toStdString();

    EXPECT_TRUE(errorText.isEmpty());
    EXPECT_EQ(group->DataHolder()->Recordset()->RecordCount(), 3);
    EXPECT_EQ(group->DataHolder()->Count(), 3);
    EXPECT_EQ(group->Quantity(), 6); // records times repetitions
    const std::vector<std::string> expected{"screen off", "records read",
                                            "undo step " + GetText(110295).toStdString(), "screen on"};
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(progressTypes_, std::vector<int32_t>{6});
    EXPECT_FALSE(progressRecords_.empty());
    EXPECT_EQ(refresh.Progress(), nullptr); // the view goes with the read
    EXPECT_TRUE(messages_.seam->shown.empty());
    ExpectNoWidgetMade();
}

// Until the first record arrives (a workbook is being read, a server has
// not answered yet) the window shows that the reading goes on: it is told
// of no record of an unknown total first, then of each record.
TEST_F(DataRefreshComponentTest, TheViewShowsTheReadingGoesOnBeforeTheFirstRecord)
{
    SetRefreshDataSourceSetup([](cDataSource &source) {
        const auto reader = QuillmarkTest::UseScriptedReader(source);
        reader->rows = QuillmarkTest::MakeRecordSet({{QStringLiteral("Name")}}, {{QStringLiteral("new1")},
                                                                                  {QStringLiteral("new2")},
                                                                                  {QStringLiteral("new3")}});
        reader->readDelayMs = 400;
    });
    struct SetupEnd {
        ~SetupEnd() { SetRefreshDataSourceSetup(nullptr); }
    } setupEnd;
    const auto group = Linked(QStringLiteral("Sheet"), 19);
    const QString file = folder_.filePath(QStringLiteral("slow.xlsx"));
    SettingsSandbox::WriteBytes(file, "read by the scripted reader");
    group->DataHolder()->SetFile(file);
    group->DataHolder()->SetTable(QStringLiteral("Sheet1$"));
    DataRefresh refresh(Hooks());
    QString errorText;
    ASSERT_TRUE(refresh.UpdateDataSource(group, false, errorText)) << errorText.toStdString();
    EXPECT_EQ(group->DataHolder()->Count(), 3);
    EXPECT_EQ(progressRecords_, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(DataRefreshComponentTest, AFailedReadKeepsTheStoredRecordsAndTellsTheUserOnlyWhenAsked)
{
    const struct {
        const char *what;
        bool silent;
        size_t messages;
    } cases[] = {
        {"the user's refresh", false, 1},
        {"the job's own refresh", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages_.seam->shown.clear();
        if (!c.silent)
            messages_.seam->Answer(MrOk);
        calls_.clear();
        groups_->Clear();
        const auto group = Linked(QStringLiteral("Gone"), 6);
        group->DataHolder()->SetFile(folder_.filePath(QStringLiteral("missing.csv")));
        DataRefresh refresh(Hooks());
        QString errorText;
        EXPECT_EQ(refresh.RefreshGroup(group, c.silent, errorText), DataRefresh::Outcome::Failed);
        EXPECT_FALSE(errorText.isEmpty());
        EXPECT_EQ(group->DataHolder()->Recordset()->RecordCount(), 2);
        EXPECT_EQ(messages_.seam->shown.size(), c.messages);
        // The screen comes back on after every read, and no undo step.
        EXPECT_EQ(calls_, std::vector<std::string>{"screen on"});
    }
    ExpectNoWidgetMade();
}

TEST_F(DataRefreshComponentTest, TheCheckBeforeOpeningPrintingOrExportingReportsAsEachContextWants)
{
    const auto group = Linked(QStringLiteral("Gone"), 6);
    group->DataHolder()->SetFile(folder_.filePath(QStringLiteral("missing.csv")));
    const struct {
        int32_t context;
        bool printMode;
        std::vector<int32_t> answers; // to the message boxes
        bool goesOn;
        size_t messages;
        bool deferred;
    } cases[] = {
        {0, false, {MrOk}, true, 1, false},  // opening: told
        {1, false, {}, true, 0, true},       // the command-line file: told once the window is up
        {2, false, {MrNo}, false, 1, false}, // printing: the user stops it
        {3, false, {MrYes}, true, 1, false}, // exporting: the user goes on
        {2, true, {}, false, 0, false},      // print mode: nobody to ask
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "context " << c.context << (c.printMode ? " in print mode" : ""));
        messages_.seam->shown.clear();
        for (int32_t answer : c.answers)
            messages_.seam->Answer(answer);
        deferred_.clear();
        printMode_ = c.printMode;
        DataRefresh refresh(Hooks());
        EXPECT_EQ(refresh.DataUpdateCheck(c.context), c.goesOn);
        EXPECT_EQ(messages_.seam->shown.size(), c.messages);
        EXPECT_EQ(!deferred_.isEmpty(), c.deferred);
        if (c.printMode)
            EXPECT_TRUE(refresh.PrintModeDataFailure().contains(QStringLiteral("\"Gone\"")))
                << refresh.PrintModeDataFailure().toStdString();
        else
            EXPECT_TRUE(refresh.PrintModeDataFailure().isEmpty());
    }
    ExpectNoWidgetMade();
}

// A read that fails tells the reader's own reason, in the user's message and
// in print mode's line alike, not only that the source or table could not
// be opened.
TEST_F(DataRefreshComponentTest, AFailedReadTellsTheReadersOwnReasonInTheWindowAndInPrintMode)
{
    const QString fixtures = QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/");
    const QString seeds = QStringLiteral(KV_SOURCE_DIR "/tests/fuzz/seeds/fuzz_xlsx_workbook/");
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        const QString path = folder_.filePath(name);
        SettingsSandbox::WriteBytes(path, bytes);
        return path;
    };
    // A text file of 1 GiB + 1, without its bytes: more than a budget of
    // 256 MB holds.
    const QString huge = folder_.filePath(QStringLiteral("huge.csv"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Qty\n");
        ASSERT_TRUE(file.resize((qint64(1) << 30) + 1));
    }
    // A line of 3,000,001 fields: their names and fields need more than a
    // budget of 256 MB holds.
    QByteArray wideLine = "F0";
    for (int i = 1; i <= 3'000'000; ++i)
        wideLine += ",F";
    QFile dbf(fixtures + QStringLiteral("people.dbf"));
    ASSERT_TRUE(dbf.open(QIODevice::ReadOnly));
    const QByteArray table = dbf.readAll();
    struct Case {
        const char *what;
        int32_t type;
        QString file;
        QString table;
        const char *reason; // the reader's words
    };
    const Case cases[] = {
        {"a text file over the memory budget", 6, huge, {}, "needs about"},
        {"a line of 3,000,001 fields", 6, write(QStringLiteral("wide.csv"), wideLine + "\nA\n"), {}, "needs about"},
        {"a workbook bomb", 1, seeds + QStringLiteral("bomb-shared-strings.xlsx"), QStringLiteral("Sheet1$"),
         "inflates to more than the 1000 bytes it declares"},
        // 16,384 columns x 1,000 rows: over a budget of 256 MB, said before
        // any part is inflated.
        {"a sheet over the memory budget", 1, seeds + QStringLiteral("wide-sheet.xlsx"), QStringLiteral("Sheet1$"),
         "needs about"},
        {"an .xls text longer than FreeXL reads", 1, fixtures + QStringLiteral("long-text-16430.xls"),
         QStringLiteral("'long-text.csv$'"), "16429 characters"},
        {"a truncated dBase table", 7, write(QStringLiteral("cut.dbf"), table.left(table.size() - 40)), {},
         "truncated"},
    };
    struct BudgetGuard {
        ~BudgetGuard() { SetLoadMemoryBudget(0); }
    } budget;
    for (const Case &c : cases) {
        SetLoadMemoryBudget(QByteArray(c.reason) == "needs about" ? int64_t(256) << 20 : 0);
        for (const bool printMode : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (printMode ? " in print mode" : " in the window"));
            groups_->Clear();
            const auto group = Linked(QStringLiteral("Stock"), c.type);
            group->DataHolder()->SetFile(c.file);
            group->DataHolder()->SetTable(c.table);
            messages_.seam->shown.clear();
            printMode_ = printMode;
            DataRefresh refresh(Hooks());
            QString told;
            if (printMode) {
                EXPECT_FALSE(refresh.DataUpdateCheck(2));
                told = refresh.PrintModeDataFailure();
                EXPECT_TRUE(messages_.seam->shown.empty());
            } else {
                messages_.seam->Answer(MrOk);
                QString errorText;
                EXPECT_EQ(refresh.RefreshGroup(group, false, errorText), DataRefresh::Outcome::Failed);
                ASSERT_EQ(messages_.seam->shown.size(), 1u);
                told = messages_.seam->shown[0].text;
            }
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.reason))) << told.toStdString();
            EXPECT_EQ(group->DataHolder()->Recordset()->RecordCount(), 2);
        }
    }
}

// Cancel in the progress view before the first record (a server that has
// not answered) ends the refresh at once: the reader's wait is broken off,
// the group keeps its records and nothing is told but the cancel.
TEST_F(DataRefreshComponentTest, CancelBeforeTheFirstRecordBreaksOffTheReadersWait)
{
    // A reader whose source never answers until it is aborted (or the hang
    // bound passes, so that a missing abort fails the test).
    struct Wait {
        std::mutex mutex;
        std::condition_variable woken;
        bool aborted = false;
        bool reading = false;
    };
    class SilentSourceReader final : public IProviderReader {
    public:
        explicit SilentSourceReader(Wait &wait) : wait_(wait) {}
        bool Open(const ProviderLink &, QString &) override { return true; }
        std::shared_ptr<platform::RecordSet> Read(const ProviderLink &) override
        {
            std::unique_lock lock(wait_.mutex);
            wait_.reading = true;
            wait_.woken.wait_for(lock, std::chrono::milliseconds(4 * testsupport::kHangMs),
                                 [this] { return wait_.aborted; });
            throw platform::ComError(5, QStringLiteral("test"), QStringLiteral("the wait ended"));
        }
        std::shared_ptr<platform::RecordSet> Tables(const ProviderLink &) override { return nullptr; }
        void Abort() override
        {
            const std::lock_guard lock(wait_.mutex);
            wait_.aborted = true;
            wait_.woken.notify_all();
        }

    private:
        Wait &wait_;
    };
    class CancelWhileReading final : public IRefreshProgress {
    public:
        explicit CancelWhileReading(Wait &wait) : wait_(wait) {}
        bool Cancel() const override
        {
            const std::lock_guard lock(wait_.mutex);
            return wait_.reading;
        }
        void ShowProgress(int32_t, int32_t) override {}

    private:
        Wait &wait_;
    };

    Wait wait;
    SetRefreshDataSourceSetup([&wait](cDataSource &source) {
        source.SetReaderFactory([&wait](int32_t) { return std::make_unique<SilentSourceReader>(wait); });
    });
    const auto group = Linked(QStringLiteral("Stock"), 5);
    group->DataHolder()->SetFile(folder_.filePath(QStringLiteral("stock.mdb")));
    group->DataHolder()->SetTable(QStringLiteral("Stock"));
    DataRefreshHooks hooks = Hooks();
    hooks.showProgress = [&wait](int32_t) -> std::unique_ptr<IRefreshProgress> {
        return std::make_unique<CancelWhileReading>(wait);
    };
    DataRefresh refresh(hooks);
    QElapsedTimer took;
    took.start();
    QString errorText;
    const DataRefresh::Outcome outcome = refresh.RefreshGroup(group, true, errorText);
    SetRefreshDataSourceSetup({});
    EXPECT_LT(took.elapsed(), testsupport::kHangMs);
    EXPECT_TRUE(wait.aborted);
    EXPECT_EQ(outcome, DataRefresh::Outcome::Failed);
    EXPECT_EQ(errorText, GetText(119306)) << "the cancel's own text";
    EXPECT_EQ(group->DataHolder()->Recordset()->RecordCount(), 2);
    EXPECT_TRUE(messages_.seam->shown.empty());
}

TEST_F(DataRefreshComponentTest, PrintModeNeverConnectsToAServerAnOpenedFileBrought)
{
    const auto group = Linked(QStringLiteral("Orders"), 13);
    const auto holder = group->DataHolder();
    holder->SetServer(QStringLiteral("db.example"));
    holder->SetPort(QStringLiteral("3306"));
    holder->SetDatabase(QStringLiteral("shop"));
    holder->SetUserID(QStringLiteral("reader"));
    holder->SetTable(QStringLiteral("orders"));
    printMode_ = true;
    DataRefresh refresh(Hooks());
    refresh.NoteOpenedDataLinks(0);

    EXPECT_FALSE(refresh.DataUpdateCheck(2));
    EXPECT_TRUE(refresh.PrintModeDataFailure().contains(QStringLiteral("does not connect")))
        << refresh.PrintModeDataFailure().toStdString();
    EXPECT_TRUE(progressTypes_.empty()); // nothing was read
    EXPECT_TRUE(messages_.seam->shown.empty());
    EXPECT_EQ(holder->Recordset()->RecordCount(), 2);
    ExpectNoWidgetMade();
}

} // namespace KV_UNITY_ID
