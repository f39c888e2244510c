// The wizard window: its first page, the failure page of a damaged step
// table, the keys, the pages plugged in by step name with their checks and
// loads, the progress bar and its Cancel during a real load, closing while
// a source loads, and the record list with its own tick column.
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"

#include "app/datasource/DataSource.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/UrlOpenerScope.h"
#include "app/help/HelpLinks.h"
#include "app/widgets/OptionItem.h"
#include "app/widgets/RecordListView.h"
#include "platform/ComError.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace platform;

namespace {

// Installs page hooks for one test and takes them away after it.
class PageHooksScope {
public:
    PageHooksScope(const QString &step, DataWizardPageHooks hooks) : step_(step)
    {
        EXPECT_TRUE(RegisterDataWizardPage(step, std::move(hooks)));
    }
    ~PageHooksScope() { RegisterDataWizardPage(step_, {}); }
    PageHooksScope(const PageHooksScope &) = delete;
    PageHooksScope &operator=(const PageHooksScope &) = delete;

private:
    QString step_;
};

QString CurrentStep(DataWizardWindow &window)
{
    return WizardStepName(window.State().CurrentStepIndex());
}

// Walks a delimited-text link forward by Next until the step is reached.
void WalkTo(DataWizardWindow &window, const char *step)
{
    DataWizardState &state = window.State();
    for (int guard = 0; guard < 20 && CurrentStep(window) != QLatin1String(step); ++guard) {
        if (state.CurrentStepIndex() == kPageDbFamily)
            state.ChooseFamily(kFamilyFiles);
        else if (state.CurrentStepIndex() == kPageFileType)
            state.ChooseKind(SourceKind::DelimitedText);
        window.NextButton()->click();
    }
    ASSERT_EQ(CurrentStep(window), QLatin1String(step));
}

// Records with a Boolean first field, a name and the print mark.
std::shared_ptr<RecordSet> Members()
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("Active", adBoolean, 1);
    rs->Fields().Append("Name", adVarWChar, 40);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    rs->AddNew({false, "Anna", true});
    rs->AddNew({true, "Bert", true});
    rs->AddNew({true, "Anton", false});
    rs->AddNew({false, "Carla", true});
    return rs;
}

} // namespace

class DataWizardWindowTest : public ::testing::Test {
protected:
    void SetUp() override { QuillmarkTest::UseEnglishTexts(); }
    QuillmarkTest::MessageSeamScope messages;
};

TEST_F(DataWizardWindowTest, TheFirstPageOpensWithOnlyNextAndCancel)
{
    DataWizardWindow window;
    window.LoadWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Data wizard"));
    EXPECT_EQ(window.windowTitle(), GetText(110367)) << "the caption is the wizard's own text";
    EXPECT_EQ(window.PageTitle()->text(), GetText(110387));
    EXPECT_EQ(window.State().Step(), 1);
    EXPECT_EQ(window.State().HelpTopic(), 2505);
    EXPECT_FALSE(window.BackButton()->isEnabled());
    EXPECT_TRUE(window.NextButton()->isEnabled());
    EXPECT_FALSE(window.OkButton()->isEnabled());
    EXPECT_TRUE(window.EscapeButton()->isEnabled());
    EXPECT_TRUE(window.CountLine()->text().isEmpty()) << "no records yet";
    EXPECT_EQ(window.State().RecordCount(), -1);
    EXPECT_TRUE(window.LoadProgress()->isHidden());
    EXPECT_TRUE(window.LoadCancelButton()->isHidden());
    EXPECT_TRUE(window.State().Loaded());
}

TEST_F(DataWizardWindowTest, ADamagedStepTableShowsTheFailurePage)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    QFile shipped(QStringLiteral(KV_SOURCE_DIR "/resources/datawizard/steps.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray good = shipped.readAll();
    const Case cases[] = {{"empty", QByteArray()}, {"truncated", good.left(good.size() / 2)}};
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        DataWizardWindow window;
        window.SetStepTableBytes(test.bytes);
        window.LoadWindow();
        QLabel *failure = window.Page().Label(3);
        ASSERT_NE(failure, nullptr);
        const QString text = failure->text();
        EXPECT_TRUE(text.startsWith(GetText(110369) + "\n\n"));
        // Nothing to go back to: the last line asks to close the wizard.
        EXPECT_TRUE(text.endsWith("\n\n" + GetText(110370) + "\n" + GetText(110371))) << text.toStdString();
        EXPECT_GT(text.size(), (GetText(110369) + GetText(110370) + GetText(110371)).size() + 5)
            << "the reason is in the message";
        EXPECT_EQ(failure->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_TRUE(failure->font().bold());
        EXPECT_EQ(window.PageTitle()->text(), GetText(110372));
        EXPECT_FALSE(window.BackButton()->isEnabled());
        EXPECT_FALSE(window.NextButton()->isEnabled());
        EXPECT_FALSE(window.OkButton()->isEnabled());
        EXPECT_TRUE(window.EscapeButton()->isEnabled());
        window.show();
        QTest::keyClick(window.EscapeButton(), Qt::Key_Return);
        EXPECT_EQ(window.State().Step(), 1) << "Enter does nothing without a table";
        window.EscapeButton()->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.Success());
    }
}

TEST_F(DataWizardWindowTest, EnterIsNextExceptInTheSqlBoxAndOnTheSummary)
{
    PageHooksScope query(QStringLiteral("query"), {[](DataWizardWindow &w) {
                                                        w.Page().ShowSingleControl(w.Page().SqlBox(), 1);
                                                        w.Page().SqlBox()->setFocus();
                                                    },
                                                    nullptr, nullptr, false});
    DataWizardWindow window;
    window.LoadWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.State().ChooseFamily(kFamilyServers);
    QTest::keyClick(window.NextButton(), Qt::Key_Return);
    EXPECT_EQ(CurrentStep(window), "dbtype");
    window.State().ChooseKind(SourceKind::MySql);
    window.State().ChooseTableOrQuery(true);
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(window.BackButton(), Qt::Key_Enter);
    ASSERT_EQ(CurrentStep(window), "query") << "Enter is Next wherever the focus is";
    QPlainTextEdit *sql = window.Page().SqlBox();
    ASSERT_TRUE(sql->isVisible());
    QTest::keyClicks(sql, "SELECT 1");
    QTest::keyClick(sql, Qt::Key_Return);
    QTest::keyClicks(sql, "FROM t");
    EXPECT_EQ(CurrentStep(window), "query");
    EXPECT_EQ(sql->toPlainText(), "SELECT 1\nFROM t");
    EXPECT_EQ(window.State().Choices().Table, "SELECT 1\nFROM t") << "the SQL box is the query's text";

    window.NextButton()->click();
    EXPECT_FALSE(sql->isVisible()) << "the next page hides the SQL box";
    WalkTo(window, "summary");
    EXPECT_TRUE(window.OkButton()->isEnabled());
    EXPECT_EQ(window.focusWidget(), window.OkButton());
    QTest::keyClick(window.OkButton(), Qt::Key_Return);
    EXPECT_TRUE(window.Success());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DataWizardWindowTest, ARegisteredPageIsBuiltChecksAndLoadsWhenLeft)
{
    std::vector<QString> calls;
    bool passes = false;
    PageHooksScope header(QStringLiteral("header"),
                          {[&](DataWizardWindow &w) {
                               calls.push_back("build");
                               w.Page().AddPageLabel(0, QStringLiteral("Does the first row hold names?"));
                               w.Page().AddPageOptionItem(31, QStringLiteral("Yes"), QString())->SetChecked(true);
                               w.Page().AddPageOptionItem(32, QString(), QStringLiteral("No"));
                           },
                           [&](DataWizardWindow &) {
                               calls.push_back("check");
                               return passes;
                           },
                           [&](DataWizardWindow &w, cDataSource &) {
                               calls.push_back(w.State().Busy() ? "load while busy" : "load");
                               return true;
                           },
                           false});
    DataWizardWindow window;
    window.LoadWindow();
    WalkTo(window, "header");
    EXPECT_EQ(calls, std::vector<QString>{"build"});
    EXPECT_EQ(window.PageTitle()->text(), GetText(110434));
    EXPECT_EQ(window.State().Choices().Header, 1) << "the preset while building records nothing";
    ASSERT_NE(window.Page().OptionItemAt(32), nullptr);
    EXPECT_TRUE(window.Page().OptionItemAt(32)->toolTip().isEmpty()) << "no title, no tool tip";
    window.Page().OptionItemAt(32)->SetChecked(true);
    EXPECT_EQ(window.State().Choices().Header, 0);

    window.NextButton()->click();
    EXPECT_EQ(CurrentStep(window), "header") << "a failed check keeps the page";
    passes = true;
    window.NextButton()->click();
    EXPECT_EQ(CurrentStep(window), "separator");
    EXPECT_EQ(calls, (std::vector<QString>{"build", "check", "check", "load while busy"}));
    EXPECT_EQ(window.Page().Label(0), nullptr) << "the next page starts empty";
    EXPECT_EQ(window.Page().OptionItemAt(31), nullptr);
}

TEST_F(DataWizardWindowTest, AFullLoadShowsItsProgressAndItsCancelStopsTheRealLoader)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("people.csv");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Name;City\n");
        for (int i = 0; i < 400; ++i)
            out.write(QStringLiteral("Name %1;City %1\n").arg(i).toUtf8());
    }
    std::vector<DataWizardProgress> seen;
    bool cancelAt = false;
    bool closedDuringLoad = false;
    // Another window of the program (the main window under the wizard).
    QWidget other;
    other.show();
    bool otherClosed = false;
    DataWizardWindow *shown = nullptr;
    QString error;
    PageHooksScope quantity(
        QStringLiteral("quantity"),
        {nullptr, nullptr,
         [&](DataWizardWindow &w, cDataSource &source) {
             EXPECT_TRUE(w.LoadProgress()->isVisible());
             EXPECT_TRUE(w.LoadCancelButton()->isVisible());
             bool ok = false;
             error.clear();
             w.State().Choices().Data = source.RsText(file, true, ";", ok, true, QString(), false, error);
             return w.State().Choices().Data != nullptr;
         },
         true});
    DataWizardWindow window;
    shown = &window;
    window.LoadWindow();
    // Modal as the main window shows it: input reaches it during a load.
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const platform::Connection progress = window.State().ProgressChanged.Connect([&](const DataWizardProgress &p) {
        seen.push_back(p);
        if (cancelAt && seen.size() == 10) {
            shown->close();
            closedDuringLoad = !shown->isVisible();
            other.close();
            otherClosed = !other.isVisible();
            shown->LoadCancelButton()->click();
        }
    });
    WalkTo(window, "quantity");

    cancelAt = true;
    window.NextButton()->click();
    EXPECT_EQ(CurrentStep(window), "quantity") << "a cancelled load keeps the page";
    EXPECT_EQ(window.State().Choices().Data, nullptr);
    EXPECT_FALSE(closedDuringLoad) << "the window cannot close while a source loads";
    EXPECT_FALSE(otherClosed) << "nor can the windows under it";
    EXPECT_TRUE(window.isVisible());
    EXPECT_GE(seen.size(), 10u);
    EXPECT_LE(seen.size(), 11u) << "the loader stops at the next record";
    EXPECT_TRUE(window.LoadProgress()->isHidden());
    EXPECT_FALSE(window.State().Busy());

    seen.clear();
    cancelAt = false;
    window.NextButton()->click();
    ASSERT_NE(window.State().Choices().Data, nullptr) << error.toStdString();
    EXPECT_EQ(window.State().Choices().Data->RecordCount(), 400);
    EXPECT_EQ(CurrentStep(window), "sorting");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().value, 100);
    EXPECT_EQ(seen.back().toolTip, "100%");
    EXPECT_EQ(window.State().RecordCount(), 400);
    EXPECT_FALSE(window.CountLine()->text().isEmpty());
    EXPECT_TRUE(window.CountLine()->text().contains("400")) << window.CountLine()->text().toStdString();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Success());
}

TEST_F(DataWizardWindowTest, ABarWithoutATotalRunsAsABusyIndicator)
{
    DataWizardWindow window;
    window.LoadWindow();
    window.State().RunLoad(true, [&](cDataSource &source) {
        bool cancel = false;
        source.AddRecord.Raise(1, 0, cancel);
        EXPECT_EQ(window.LoadProgress()->maximum(), 0) << "no division by a total of 0";
        source.AddRecord.Raise(2, 4, cancel);
        EXPECT_EQ(window.LoadProgress()->maximum(), 100);
        EXPECT_EQ(window.LoadProgress()->value(), 50);
        EXPECT_EQ(window.LoadProgress()->toolTip(), "50%");
        EXPECT_FALSE(cancel);
        window.LoadCancelButton()->click();
        source.AddRecord.Raise(3, 4, cancel);
        EXPECT_TRUE(cancel);
        return false;
    });
}

TEST_F(DataWizardWindowTest, TheRecordListHasATickColumnOfItsOwnAndItsPopup)
{
    PageHooksScope list(QStringLiteral("recordlist"), {[](DataWizardWindow &w) {
                                                           w.State().BindRecordList();
                                                           w.Page().ShowSingleControl(w.Page().RecordList(), 1);
                                                       },
                                                       nullptr, nullptr, false});
    DataWizardWindow window;
    window.LoadWindow();
    window.State().Choices().Data = Members();
    WalkTo(window, "filtering");
    // One condition: names like "An".
    window.State().Choices().FilterMode = 1;
    window.State().Choices().FilterField1 = QStringLiteral("Name");
    window.State().Choices().FilterOp1 = 1;
    window.State().Choices().FilterValue1 = QStringLiteral("An");
    WalkTo(window, "recordlist");
    RecordListView *view = window.Page().RecordList();
    ASSERT_EQ(view->ListCount(), 2) << "Anna and Anton, ticked or not";
    ASSERT_EQ(view->ColumnCount(), 3) << "the tick, Active, Name";
    EXPECT_EQ(window.State().RecordCount(), 1) << "Anton is unticked";

    struct Cell {
        int row, column;
        const char *text;
        int image;
    };
    const Cell cells[] = {
        {0, 0, "", 1}, {0, 1, "", 2}, {0, 2, "Anna", -1},
        {1, 0, "", 0}, {1, 1, "", 3}, {1, 2, "Anton", -1},
    };
    for (const Cell &cell : cells) {
        QString text;
        int32_t image = 0;
        view->Model()->Cell(cell.row, cell.column, text, image);
        EXPECT_EQ(text, QLatin1String(cell.text)) << cell.row << "," << cell.column;
        EXPECT_EQ(image, cell.image) << cell.row << "," << cell.column;
    }

    view->ItemClick.Raise(1, 5, 5, 1, 1, RecordListView::kHitOnItemIcon);
    EXPECT_EQ(window.State().RecordCount(), 1) << "the Boolean field's box is read-only";
    view->ItemClick.Raise(1, 5, 5, 1, 0, RecordListView::kHitOnItemLabel);
    EXPECT_EQ(window.State().RecordCount(), 1) << "a click on the text does nothing";
    view->ItemClick.Raise(1, 5, 5, 1, 0, RecordListView::kHitOnItemIcon);
    EXPECT_EQ(window.State().RecordCount(), 2) << "Anton ticked";
    EXPECT_EQ(window.CountLine()->text(), window.State().RecordCountText());
    // Space flips the current record, as a click on its tick.
    view->setCurrentIndex(view->Model()->index(1, 2));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(window.State().RecordCount(), 1) << "Anton unticked with Space";
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(window.State().RecordCount(), 2) << "and ticked again";

    view->ItemClick.Raise(2, 5, 5, 0, 0, RecordListView::kHitOnItemIcon);
    EXPECT_TRUE(window.Popups().Pending());
    EXPECT_EQ(window.Popups().Number(), kPopupHiddenItems);
    EXPECT_EQ(ToggleInvisibleTarget(), &window);
    SetToggleInvisibleTarget(nullptr);

    window.ToggleInvisible(2);
    EXPECT_EQ(window.State().RecordCount(), 0);
    EXPECT_FALSE(window.CountLine()->text().isEmpty());
    auto data = window.State().Choices().Data;
    data->SetFilter(QVariant(0));
    int ticked = 0;
    const int32_t mark = data->Fields().IndexOf(PrintMarkFieldName());
    for (data->MoveFirst(); !data->IsEOF(); data->MoveNext())
        ticked += data->Value(mark).toBool() ? 1 : 0;
    EXPECT_EQ(ticked, 2) << "records outside the filter keep their ticks";
}

TEST_F(DataWizardWindowTest, PageBlocksKeepIdentitiesAndFillListsWithoutALimit)
{
    DataWizardPage page;
    auto rs = RecordSet::Create();
    rs->Fields().Append("RealName", adVarWChar, 20);
    rs->Fields().Append("Code", adInteger);
    rs->Open();
    for (int i = 0; i < 40000; ++i)
        rs->AddNew({QStringLiteral("t%1").arg(i), i * 2});
    struct Case {
        const char *name;
        std::shared_ptr<RecordSet> records;
        QString dataField;
        int16_t wanted;
        int count, current, lastData;
    };
    const Case cases[] = {
        {"40,000 records", rs, "Code", 5, 40000, 5, 79998},
        {"nothing wanted", rs, "", -1, 40000, -1, 0},
        {"wanted far down the list", rs, "", 32767, 40000, 32767, 0},
        {"absent records", nullptr, "", 0, 0, -1, 0},
        {"empty records", RecordSet::Create(), "", 0, 0, -1, 0},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        if (test.records && test.records->State() != adStateOpen) {
            test.records->Fields().Append("RealName", adVarWChar, 20);
            test.records->Open();
        }
        page.ClearPage();
        QComboBox *box = page.AddPageComboBox(2, test.records.get(), "RealName", test.dataField, test.wanted);
        EXPECT_EQ(page.ComboBox(2), box);
        EXPECT_EQ(box->count(), test.count);
        EXPECT_EQ(box->currentIndex(), test.current);
        if (test.count > 0) {
            EXPECT_EQ(box->itemData(test.count - 1).toInt(), test.lastData);
        }
        if (test.records && test.records->RecordCount() > 0) {
            EXPECT_EQ(test.records->AbsolutePosition(), 1) << "the records are left on their first one";
        }
    }

    // A small list whose wanted position is past its end keeps item 0.
    auto three = RecordSet::Create();
    three->Fields().Append("RealName", adVarWChar, 20);
    three->Open();
    for (const char *name : {"a", "b", "c"})
        three->AddNew({name});
    page.ClearPage();
    EXPECT_EQ(page.AddPageComboBox(0, three.get(), "RealName", "", 3)->currentIndex(), 0);

    QLineEdit *port = page.AddPageTextBox(6, QStringLiteral("3306"));
    page.LimitTextBoxToNumbers(6, 1);
    EXPECT_EQ(page.NumbersOnlyMarker(6), 1);
    QTest::keyClicks(port, "x7");
    EXPECT_EQ(port->text(), "33067") << "only digits go in";
    page.ClearPage();
    EXPECT_EQ(page.TextBox(6), nullptr);
    EXPECT_EQ(page.NumbersOnlyMarker(6), 0);
    QLineEdit *again = page.AddPageTextBox(6, QString());
    QTest::keyClicks(again, "x7");
    EXPECT_EQ(again->text(), "x7") << "the next page's box is plain";
    EXPECT_EQ(page.TabChain().size(), 1u);
}

TEST_F(DataWizardWindowTest, HandlersEnableTheControlsTheirChoiceConcerns)
{
    PageHooksScope separator(QStringLiteral("separator"), {[](DataWizardWindow &w) {
                                                               for (int16_t i = 37; i <= 41; ++i)
                                                                   w.Page().AddPageOptionItem(i, QString(), "sep");
                                                               w.Page().AddPageTextBox(4, QString());
                                                           },
                                                           nullptr, nullptr, false});
    PageHooksScope filtering(QStringLiteral("filtering"), {[](DataWizardWindow &w) {
                                                               auto *modes = w.Page().AddPageComboBox(1, nullptr, "", "", -1);
                                                               modes->addItems({"none", "one", "two"});
                                                               for (int16_t i : {3, 4, 5, 6})
                                                                   w.Page().AddPageComboBox(i, nullptr, "", "", -1);
                                                               w.Page().AddPageTextBox(2, QString());
                                                               w.Page().AddPageTextBox(3, QString());
                                                               w.Page().AddPageOptionButton(0, "and");
                                                               w.Page().AddPageOptionButton(1, "or");
                                                           },
                                                           nullptr, nullptr, false});
    DataWizardWindow window;
    window.LoadWindow();
    window.State().Choices().SeparatorText = QStringLiteral("|");
    WalkTo(window, "separator");
    DataWizardPage &page = window.Page();
    page.OptionItemAt(41)->SetChecked(true);
    EXPECT_TRUE(page.TextBox(4)->isEnabled());
    EXPECT_EQ(page.TextBox(4)->text(), "|");
    EXPECT_EQ(window.State().Choices().Separator, 4);
    page.OptionItemAt(38)->SetChecked(true);
    EXPECT_FALSE(page.TextBox(4)->isEnabled());
    EXPECT_TRUE(page.TextBox(4)->text().isEmpty());
    EXPECT_EQ(window.State().Choices().Separator, 1);
    EXPECT_TRUE(window.State().Choices().SeparatorText.isEmpty());

    WalkTo(window, "filtering");
    window.State().Choices().FilterMode = 2;
    struct Case {
        int position;
        bool first, second;
        int mode;
    };
    for (const Case &test : {Case{1, true, false, 2}, Case{0, false, false, 0}, Case{2, true, true, 0}}) {
        SCOPED_TRACE(test.position);
        page.ComboBox(1)->setCurrentIndex(test.position);
        Q_EMIT page.ComboBox(1)->activated(test.position);
        EXPECT_EQ(page.ComboBox(3)->isEnabled(), test.first);
        EXPECT_EQ(page.TextBox(2)->isEnabled(), test.first);
        EXPECT_EQ(page.ComboBox(5)->isEnabled(), test.second);
        EXPECT_EQ(page.OptionButton(1)->isEnabled(), test.second);
        EXPECT_EQ(window.State().Choices().FilterMode, test.mode) << "one or two conditions wait for Next";
    }
    page.OptionButton(1)->click();
    EXPECT_EQ(window.State().Choices().FilterJoin, 2);
    page.OptionButton(0)->click();
    EXPECT_EQ(window.State().Choices().FilterJoin, 1);
}

TEST_F(DataWizardWindowTest, HelpOpensTheTopicOfThePageShown)
{
    QuillmarkTest::UrlOpenerScope browser;
    DataWizardWindow window;
    window.LoadWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyRelease(&window, Qt::Key_F1);
    window.State().ChooseFamily(kFamilyFiles);
    window.NextButton()->click();
    window.HelpIcon()->click();
    QTest::keyRelease(&window, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(browser.opened.size(), 2u) << "Shift+F1 opens nothing";
    EXPECT_EQ(browser.opened[0], QUrl::fromLocalFile(HelpTopicUrl(2505) + "index.html"));
    EXPECT_EQ(browser.opened[1], QUrl::fromLocalFile(HelpTopicUrl(2510) + "index.html"));
}

TEST_F(DataWizardWindowTest, APageThatFailsToBuildOrCheckIsReportedAndKeepsTheWizardWorking)
{
    auto fail = [](const char *why) { throw platform::ComError(3021, QStringLiteral("test"), QLatin1String(why)); };
    PageHooksScope fileType(QStringLiteral("file_type"),
                            {[&](DataWizardWindow &w) {
                                 w.Page().AddPageLabel(0, QStringLiteral("before"));
                                 fail("No current record.");
                             },
                             [&](DataWizardWindow &) -> bool {
                                 fail("The check broke.");
                                 return true;
                             },
                             nullptr, false});
    DataWizardWindow window;
    window.LoadWindow();
    messages.seam->Answer(MrOk);
    messages.seam->Answer(MrOk);
    window.State().ChooseFamily(kFamilyFiles);
    window.NextButton()->click();
    EXPECT_EQ(CurrentStep(window), "file_type");
    ASSERT_NE(window.Page().Label(0), nullptr) << "what was built stays";
    EXPECT_TRUE(window.BackButton()->isEnabled());
    EXPECT_TRUE(window.NextButton()->isEnabled());
    EXPECT_FALSE(window.State().Building());
    window.NextButton()->click();
    EXPECT_EQ(CurrentStep(window), "file_type");
    ASSERT_EQ(messages.seam->shown.size(), 2u);
    EXPECT_EQ(messages.seam->shown[0].text, "No current record.");
    EXPECT_EQ(messages.seam->shown[1].text, "The check broke.");
    EXPECT_EQ(messages.seam->shown[1].style & 0xF0, MbIconStop);
    window.BackButton()->click();
    EXPECT_EQ(CurrentStep(window), "db_family");
}

} // namespace KV_UNITY_ID
