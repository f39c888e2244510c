// The data-source refresh of the main window against real text sources: a
// job's groups read again when it is opened, printed or exported, one
// message for all failures, the quantity from the new records, Cancel in the
// progress window, and the question that comes before a link connects to a
// server or runs a stored query.
#include "DataRefreshFixture.h"

#include "app/datasource/DataSource.h"
#include "app/dialogs/dataupdate/DataUpdateWindow.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/StatusTexts.h"
#include "app/datarefresh/ConnectionTrust.h"
#include "app/printing/PrintModeJob.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DataRefreshTest;
using QuillmarkTest::LinkSpec;

namespace {

LinkSpec TextLink(const QString &name, const QString &file)
{
    LinkSpec link;
    link.name = name;
    link.type = 6;
    link.file = file;
    return link;
}

// A MySQL link to a loopback port where no server listens.
LinkSpec ServerLink(const QString &name, const QString &table, bool query = false)
{
    LinkSpec link;
    link.name = name;
    link.type = 14;
    link.server = QStringLiteral("127.0.0.1");
    link.port = QStringLiteral("9");
    link.database = QStringLiteral("stock");
    link.user = QStringLiteral("reader");
    link.table = table;
    link.query = query;
    return link;
}

} // namespace

TEST(DataUpdateProgress, PercentOfKnownTotalsAndBusyBarOtherwise)
{
    struct Case {
        int32_t recNum, totRecords;
        bool busy;
        int32_t maximum, value;
        const char *text;
    };
    const Case cases[] = {
        {1, 4, false, 4, 1, "25%"},
        {2, 3, false, 3, 2, "67%"},
        {3, 3, false, 3, 3, "100%"},
        // copies of a record count as records: past the total stays full
        {7, 3, false, 3, 3, "100%"},
        // the loader does not know the total: no division, the busy bar
        {5, 0, true, 0, 0, "5"},
        {12, -1, true, 0, 0, "12"},
    };
    for (const Case &c : cases) {
        const DataUpdateProgressStep step = DataUpdateProgressOf(c.recNum, c.totRecords);
        EXPECT_EQ(step.busy, c.busy) << c.recNum << '/' << c.totRecords;
        EXPECT_EQ(step.maximum, c.maximum) << c.recNum << '/' << c.totRecords;
        EXPECT_EQ(step.value, c.value) << c.recNum << '/' << c.totRecords;
        EXPECT_EQ(step.text, QString::fromLatin1(c.text)) << c.recNum << '/' << c.totRecords;
    }

    DataUpdateWindow window(6);
    window.ShowProgress(1, 0);
    EXPECT_EQ(window.ProgressBar()->maximum(), 0); // Qt's busy bar
    window.ShowProgress(1, 4);
    EXPECT_EQ(window.ProgressBar()->maximum(), 4);
    EXPECT_EQ(window.ProgressBar()->value(), 1);
    EXPECT_EQ(window.ProgressLabel()->text(), QStringLiteral("25%"));
}

TEST(DataUpdateProgress, CancelAndEscSetTheFlagAndTheWindowHasNoCloseBox)
{
    DataUpdateWindow window(14);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(window.IconLabel()->isVisibleTo(&window));
    EXPECT_TRUE(window.SourceLabel()->isVisibleTo(&window));
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.Cancel());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.Cancel());
    EXPECT_TRUE(window.isVisible());

    DataUpdateWindow clicked(6);
    clicked.show();
    QTest::mouseClick(clicked.CancelButton(), Qt::LeftButton);
    EXPECT_TRUE(clicked.Cancel());
}

TEST_F(DataRefreshTest, QuantityFieldIsTheFirstSelectedRowOfTheFieldList)
{
    auto list = platform::RecordSet::Create();
    list->Fields().Append(QStringLiteral("FieldName"), platform::adVarWChar, 50);
    list->Fields().Append(QStringLiteral("Selected"), platform::adBoolean, 1);
    list->Open();
    list->AddNew({QStringLiteral("Name"), false});
    list->AddNew({QStringLiteral("Qty"), true});
    list->AddNew({QStringLiteral("Other"), true});
    const auto holder = DataHolder::Create();
    EXPECT_EQ(RefreshQuantityField(*holder), QString());
    holder->SetExtra5(QVariant::fromValue(list));
    EXPECT_EQ(RefreshQuantityField(*holder), QStringLiteral("Qty"));
    // A list of another shape names no field.
    auto other = platform::RecordSet::Create();
    other->Fields().Append(QStringLiteral("Column"), platform::adVarWChar, 50);
    other->Open();
    other->AddNew({QStringLiteral("x")});
    holder->SetExtra5(QVariant::fromValue(other));
    EXPECT_EQ(RefreshQuantityField(*holder), QString());
}

TEST_F(DataRefreshTest, TextSourcesAreReadAgainWhenTheJobOpensWithoutAQuestion)
{
    const QString csv = WriteCsv(QStringLiteral("rows.csv"), 5);
    LinkSpec manual = TextLink(QStringLiteral("Manual"), csv);
    manual.autoUpdate = false;
    const QString job = WriteLinkedJob(QStringLiteral("text.lpa"), {TextLink(QStringLiteral("Auto"), csv), manual});
    const auto window = StartedWindow();
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(Names(*window, 1), (QStringList{"Row1", "Row2", "Row3", "Row4", "Row5"}));
    EXPECT_EQ(Group(*window, 1)->Quantity(), 5);
    EXPECT_EQ(Group(*window, 1)->DataHolder()->Count(), 5);
    // Only the group that updates itself was read again.
    EXPECT_EQ(Names(*window, 2), (QStringList{"stored1", "stored2"}));
    EXPECT_EQ(sourcesMade_, 1);
    EXPECT_FALSE(window->Session().IsDirty());
}

TEST_F(DataRefreshTest, FailuresOfAJobGiveOneMessageByOccasion)
{
    const QString missing = Path(QStringLiteral("gone.csv"));
    const QString good = WriteCsv(QStringLiteral("good.csv"), 2);
    const QString two = WriteLinkedJob(QStringLiteral("two.lpa"), {TextLink(QStringLiteral("Shelf"), missing),
                                                                     TextLink(QStringLiteral("Crate"), missing),
                                                                     TextLink(QStringLiteral("Fine"), good)});
    const QString one = WriteLinkedJob(QStringLiteral("one.lpa"), {TextLink(QStringLiteral("Alone"), missing)});

    // Two of three groups fail: one critical message with the counts and the
    // first failure under its group's name.
    {
        const auto window = StartedWindow();
        messages_->Answer(MrOk);
        ASSERT_NE(window->Session().LoadFile(two, false, false), 0);
        ASSERT_EQ(messages_->shown.size(), 1u);
        const QuillmarkTest::ShownMessage &m = messages_->shown[0];
        EXPECT_EQ(m.style, MbIconStop);
        // The next line says that the groups keep their records, and the
        // first failure follows after an empty line.
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("The data could not be refreshed (2 of 3 label groups failed).\r\n") +
                                      GetText(110298) + QStringLiteral("\r\n\r\n")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QStringLiteral("\r\n[Shelf] "))) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains(QStringLiteral("[Crate]"))) << m.text.toStdString();
        // The failing groups keep the records of the file.
        EXPECT_EQ(Names(*window, 1), (QStringList{"stored1", "stored2"}));
        EXPECT_EQ(Names(*window, 3), (QStringList{"Row1", "Row2"}));
    }
    // One group: no counts and no name.
    {
        messages_->shown.clear();
        const auto window = StartedWindow();
        messages_->Answer(MrOk);
        ASSERT_NE(window->Session().LoadFile(one, false, false), 0);
        ASSERT_EQ(messages_->shown.size(), 1u);
        const QString &text = messages_->shown[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The data could not be refreshed.\r\n") + GetText(110298) +
                                    QStringLiteral("\r\n\r\n")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('['))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(" of "))) << text.toStdString();
    }
    // The command-line file at start: kept for the first activation.
    {
        messages_->shown.clear();
        const auto window = StartedWindow();
        ASSERT_NE(window->Session().LoadFile(one, true, false), 0);
        EXPECT_TRUE(messages_->shown.empty());
        EXPECT_TRUE(window->State().DeferredDataErrors.startsWith(QStringLiteral("The data could not be refreshed.")));
    }
    // Printing and exporting ask whether to go on; only Yes goes on.
    struct Ask {
        int32_t context;
        int32_t answer;
        bool goesOn;
    };
    for (const Ask &ask : {Ask{2, MrNo, false}, Ask{2, MrYes, true}, Ask{3, MrNo, false}, Ask{3, MrYes, true}}) {
        messages_->shown.clear();
        const auto window = StartedWindow();
        messages_->Answer(MrOk);
        ASSERT_NE(window->Session().LoadFile(one, false, false), 0);
        messages_->Answer(ask.answer);
        EXPECT_EQ(window->Refresh().DataUpdateCheck(ask.context), ask.goesOn) << ask.context;
        ASSERT_EQ(messages_->shown.size(), 2u);
        const QuillmarkTest::ShownMessage &q = messages_->shown[1];
        EXPECT_EQ(q.style, MbYesNo | MbIconQuestion);
        EXPECT_TRUE(q.text.endsWith(QStringLiteral("\r\n\r\n") + GetText(ask.context == 2 ? 110297 : 111115)))
            << q.text.toStdString();
    }
}

TEST_F(DataRefreshTest, PrintingGoesOnOnlyOnYesAfterAFailedRefresh)
{
    const QString job =
        WriteLinkedJob(QStringLiteral("print.lpa"), {TextLink(QStringLiteral("Alone"), Path(QStringLiteral("no.csv")))});
    for (const int32_t answer : {MrNo, MrYes}) {
        messages_->shown.clear();
        const auto window = StartedWindow();
        messages_->Answer(MrOk);
        ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
        QFile::remove(Path(QStringLiteral("printed.pdf")));
        messages_->Answer(answer);
        QString why;
        EXPECT_EQ(window->Printing().SendToPrinter(&why), answer == MrYes) << why.toStdString();
        EXPECT_EQ(QFile::exists(Path(QStringLiteral("printed.pdf"))), answer == MrYes);
        ASSERT_EQ(messages_->shown.size(), 2u);
        EXPECT_TRUE(messages_->shown[1].text.endsWith(GetText(110297)));
    }
}

TEST_F(DataRefreshTest, NewRecordsTimesRepetitionsGiveTheQuantityAndThePageComesBackIntoRange)
{
    const auto window = OpenTextJob(QStringLiteral("twelve"), 2, [](LinkSpec &link) {
        link.repetitions = 3;
        link.storedRecords = 100; // 300 labels: several sheets
    });
    LabelPrinter &c = *window->lbpMain();
    ASSERT_GT(c.PageCount(), 2);
    // On screen, so that every page is drawn as it is shown.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    c.SetPage(c.PageCount());
    WriteCsv(QStringLiteral("twelve.csv"), 12);

    QString errorText;
    ASSERT_TRUE(window->Refresh().UpdateDataSource(Group(*window, 1), false, errorText)) << errorText.toStdString();
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(Group(*window, 1)->Quantity(), 36);
    EXPECT_EQ(Group(*window, 1)->DataHolder()->Count(), 12);
    EXPECT_EQ(c.PageCount(), c.ComputePageCount());
    EXPECT_EQ(c.Page(), c.PageCount());
    // The status bar names the labels of the page now drawn.
    EXPECT_EQ(c.IndexOfLastLabel().toLongLong(), 36);
    EXPECT_EQ(window->StatusPanels().Panel(QStringLiteral("LABELS"))->Text().trimmed().toStdString(),
              StatusTexts::Labels(c.IndexOfFirstLabel().toLongLong(), 36, 36).toStdString());
    EXPECT_EQ(Names(*window, 1).size(), 12);
    EXPECT_EQ(dynamic_cast<DataUpdateWindow *>(window->Refresh().Progress()), nullptr);
    // One undo step brings the stored records back.
    window->Session().Undo();
    EXPECT_EQ(Group(*window, 1)->Quantity(), 300);
}

TEST_F(DataRefreshTest, UserRefreshAsksItsQuestionsAndGroupsWithoutRecordsDoNothing)
{
    const auto window = OpenTextJob(QStringLiteral("fixed"), 3, [](LinkSpec &link) { link.supportsUpdate = false; });
    const auto group = Group(*window, 1);
    QString errorText;

    // Not updatable: the user's refresh offers the label properties, and
    // reads nothing either way.
    messages_->Answer(MrNo);
    EXPECT_FALSE(window->Refresh().UpdateDataSource(group, false, errorText));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110293));
    EXPECT_EQ(messages_->shown[0].style, MbYesNo | MbIconExclamation);
    EXPECT_EQ(sourcesMade_, 0);
    // A silent refresh reads it all the same.
    EXPECT_TRUE(window->Refresh().UpdateDataSource(group, true, errorText)) << errorText.toStdString();
    EXPECT_EQ(Names(*window, 1).size(), 3);

    // Some records were unticked when the link was made: asked first.
    group->DataHolder()->SetSupportsUpdate(true);
    group->DataHolder()->SetExtra3(true);
    messages_->shown.clear();
    messages_->Answer(MrNo);
    EXPECT_FALSE(window->Refresh().UpdateDataSource(group, false, errorText));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110083));
    EXPECT_EQ(sourcesMade_, 1);

    // No group, or a group without records: nothing at all.
    messages_->shown.clear();
    EXPECT_FALSE(window->Refresh().UpdateDataSource(nullptr, false, errorText));
    group->DataHolder()->SetRecordset(nullptr);
    EXPECT_FALSE(window->Refresh().UpdateDataSource(group, false, errorText));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(sourcesMade_, 1);
}

TEST_F(DataRefreshTest, EmptySourceKeepsTheRecordsAndSaysSo)
{
    const auto window = OpenTextJob(QStringLiteral("empty"), 0);
    QString errorText;
    messages_->Answer(MrOk);
    EXPECT_FALSE(window->Refresh().UpdateDataSource(Group(*window, 1), false, errorText));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110294));
    EXPECT_EQ(messages_->shown[0].style, MbIconExclamation);
    EXPECT_EQ(Names(*window, 1), (QStringList{"stored1", "stored2"}));
    EXPECT_EQ(Group(*window, 1)->Quantity(), 2);
}

TEST_F(DataRefreshTest, CancelInTheProgressWindowFailsTheRefresh)
{
    const auto window = OpenTextJob(QStringLiteral("long"), 500);

    // The user clicks Cancel while the third record comes in.
    std::vector<platform::Connection> clicks;
    int records = 0;
    bool visible = false;
    sourceSetup_ = [&](cDataSource &source) {
        clicks.push_back(source.AddRecord.Connect([&](int32_t recNum, int32_t, bool &) {
            records = recNum;
            DataUpdateWindow *progress = dynamic_cast<DataUpdateWindow *>(window->Refresh().Progress());
            ASSERT_NE(progress, nullptr);
            visible = progress->isVisible();
            if (recNum == 3)
                QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
        }));
    };
    messages_->Answer(MrOk);
    QString errorText;
    EXPECT_FALSE(window->Refresh().UpdateDataSource(Group(*window, 1), false, errorText));
    EXPECT_TRUE(visible);
    EXPECT_LE(records, 4); // the click is seen at the next record
    EXPECT_EQ(errorText, GetText(119306));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].style, MbIconStop);
    EXPECT_TRUE(messages_->shown[0].text.startsWith(GetText(110296))) << messages_->shown[0].text.toStdString();
    EXPECT_TRUE(messages_->shown[0].text.endsWith(GetText(119306)));
    EXPECT_EQ(Names(*window, 1), (QStringList{"stored1", "stored2"}));
    EXPECT_EQ(dynamic_cast<DataUpdateWindow *>(window->Refresh().Progress()), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DataRefreshTest, ServerLinksOfAnOpenedFileAskOnceAndNoConnectsToNothing)
{
    LinkSpec other = ServerLink(QStringLiteral("Orders"), QStringLiteral("orders"), true);
    other.autoUpdate = false;
    const QString job = WriteLinkedJob(
        QStringLiteral("servers.lpa"),
        {ServerLink(QStringLiteral("Stock"), QStringLiteral("stock")), ServerLink(QStringLiteral("Again"), QStringLiteral("stock")), other,
         TextLink(QStringLiteral("Text"), WriteCsv(QStringLiteral("t.csv"), 1))});
    const auto window = StartedWindow();
    messages_->Answer(MrNo);
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    // One question for the file, naming each link once, with the query.
    ASSERT_EQ(messages_->shown.size(), 1u);
    const QuillmarkTest::ShownMessage &q = messages_->shown[0];
    EXPECT_EQ(q.style, MbYesNo | MbIconQuestion | MbDefaultButton2);
    EXPECT_EQ(q.text.count(QStringLiteral("\"127.0.0.1:9\"")), 2) << q.text.toStdString();
    EXPECT_TRUE(q.text.contains(QStringLiteral("reads the table \"stock\""))) << q.text.toStdString();
    EXPECT_TRUE(q.text.contains(GetText(119304))) << q.text.toStdString();
    EXPECT_FALSE(q.text.contains(QStringLiteral("t.csv"))) << q.text.toStdString();
    // No: only the text file was read; the servers' groups keep the file's
    // records and the job stays clean.
    EXPECT_EQ(sourcesMade_, 1);
    EXPECT_EQ(Names(*window, 1), (QStringList{"stored1", "stored2"}));
    EXPECT_FALSE(window->Session().IsDirty());
    EXPECT_TRUE(promptsShown_.isEmpty());

    // Printing refreshes again without asking, and is not held up.
    messages_->shown.clear();
    EXPECT_TRUE(window->Refresh().DataUpdateCheck(2));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(sourcesMade_, 2);

    // The user's own refresh asks again; Yes goes on to the password, whose
    // Cancel fails the refresh like the progress window's Cancel, and
    // connects to nothing.
    messages_->Answer(MrYes);
    messages_->Answer(MrOk);
    passwords_.push_back(std::nullopt);
    QString errorText;
    EXPECT_FALSE(window->Refresh().UpdateDataSource(Group(*window, 3), false, errorText));
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_TRUE(messages_->shown[1].text.endsWith(GetText(119306)));
    ASSERT_EQ(promptsShown_.size(), 1);
    EXPECT_TRUE(promptsShown_[0].contains(QStringLiteral("\"127.0.0.1:9\"")));
    EXPECT_EQ(sourcesMade_, 2);

    // Trusted now: the next refresh asks no question, only the password
    // (still unknown); the refused connection is told, and the password
    // typed for it is asked again next time.
    messages_->shown.clear();
    messages_->Answer(MrOk);
    passwords_.push_back(QStringLiteral("typed"));
    EXPECT_FALSE(window->Refresh().UpdateDataSource(Group(*window, 1), false, errorText));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_TRUE(messages_->shown[0].text.startsWith(GetText(110296)));
    EXPECT_EQ(sourcesMade_, 3);
    EXPECT_EQ(promptsShown_.size(), 2);
    EXPECT_TRUE(LinkNeedsPassword(*Group(*window, 1)->DataHolder()));
    // No password reached the group's settings.
    EXPECT_TRUE(Group(*window, 1)->DataHolder()->Password().isEmpty());
}

TEST_F(DataRefreshTest, PrintModeDoesNotConnectAndNamesTheGroup)
{
    // Nobody can answer in print mode: a server link is not connected, and
    // a source that cannot be read stops the job instead of asking.
    struct Case {
        const char *job;
        std::vector<LinkSpec> links;
        const char *says;
        int sources;
    };
    const std::vector<Case> cases = {
        {"print-server.lpa",
         {TextLink(QStringLiteral("Text"), WriteCsv(QStringLiteral("p.csv"), 1)),
          ServerLink(QStringLiteral("Stock \"A\""), QStringLiteral("stock"))},
         "does not connect",
         1},
        {"print-missing.lpa", {TextLink(QStringLiteral("Stock \"A\""), Path(QStringLiteral("gone.csv")))}, "could not be read",
         1},
    };
    for (const Case &c : cases) {
        sourcesMade_ = 0;
        const QString job = WriteLinkedJob(QString::fromUtf8(c.job), c.links);
        QString err;
        QTextStream stream(&err);
        const int status = RunPrintMode(job, stream, [&](PrintModeJob &job) {
            job.Control()->PrintSettings()->SetDeviceName(PdfPrinterName());
            job.Control()->PrintSettings()->SetPdfFileName(Path(QStringLiteral("printed.pdf")));
        });
        EXPECT_NE(status, 0) << c.job;
        const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << err.toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("\"Stock \"A\"\""))) << err.toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromUtf8(c.says))) << err.toStdString();
        // The reader's own text ends with a full stop: the line has one.
        EXPECT_TRUE(lines[0].endsWith(QLatin1Char('.')) && !lines[0].endsWith(QStringLiteral(".."))) << err.toStdString();
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("printed.pdf")))) << c.job;
        EXPECT_TRUE(messages_->shown.empty()) << c.job;
        EXPECT_TRUE(promptsShown_.isEmpty()) << c.job;
        EXPECT_EQ(sourcesMade_, c.sources) << c.job;
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

// A picture of the progress window over the main window halfway through a
// refresh. Written only when QM_SHOT_DIR names a folder (run under Xvfb with
// the xcb platform to see the real window frames).
TEST_F(DataRefreshTest, PictureOfTheProgressWindow)
{
    const QString folder = qEnvironmentVariable("QM_SHOT_DIR");
    const auto window = OpenTextJob(QStringLiteral("picture"), 400);
    window->resize(900, 620);
    window->move(0, 0);
    window->show();
    QTest::qWait(folder.isEmpty() ? 0 : 1200);
    std::vector<platform::Connection> handlers;
    QImage shot;
    QString shownText;
    sourceSetup_ = [&](cDataSource &source) {
        handlers.push_back(source.AddRecord.Connect([&](int32_t recNum, int32_t, bool &) {
            if (recNum != 200)
                return;
            DataUpdateWindow *progress = dynamic_cast<DataUpdateWindow *>(window->Refresh().Progress());
            ASSERT_NE(progress, nullptr);
            shownText = progress->ProgressLabel()->text();
            if (folder.isEmpty())
                return;
            QTest::qWait(800);
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            if (shot.isNull() || shot.size().width() < 10 || shot.pixel(0, 0) == 0)
                shot = progress->grab().toImage();
        }));
    };
    QString errorText;
    EXPECT_TRUE(window->Refresh().UpdateDataSource(Group(*window, 1), false, errorText)) << errorText.toStdString();
    EXPECT_EQ(shownText, QStringLiteral("50%"));
    if (!folder.isEmpty()) {
        ASSERT_FALSE(shot.isNull());
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("data-update-progress.png"))));
    }
}

} // namespace KV_UNITY_ID
