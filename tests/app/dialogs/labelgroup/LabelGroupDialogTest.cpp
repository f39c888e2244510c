// The label-group dialog as a window: where it opens, its boxes, the kinds
// it lists, and its road from the main window's commands and drops to an
// undo step that never holds a password.
#include "app/dialogs/labelgroup/LabelGroupDialog.h"

#include "app/mainwindow/MainWindowFixture.h"

#include "app/datasource/PasswordCache.h"
#include "app/dialogs/labelgroup/RecordsTab.h"
#include "app/editors/common/ColorTab.h"
#include "app/shell/DialogPlacement.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/support/ScriptedDialogSeam.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"
#include "support/HangBound.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

// Runs script on the label-group dialog once its modal run has started
// (loads before it run local event loops, so the dialog is waited for);
// closes it with the close box when the script left it open.
void WhenModal(const std::function<void(LabelGroupDialog &)> &script)
{
    auto *poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, script] {
        auto *dialog = dynamic_cast<LabelGroupDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (clock->elapsed() > testsupport::kHangMs) {
                poll->deleteLater();
                ADD_FAILURE() << "no label-group dialog is shown";
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        script(*dialog);
        if (dialog->isVisible())
            dialog->close();
    });
    poll->start(5);
}

bool BytesHold(const QByteArray &bytes, const QString &text)
{
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes.contains(text.toUtf8()) || bytes.contains(utf16) || bytes.contains(text.toLatin1());
}

class LabelGroupDialogTest : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        LabelGroupDialog::Placement() = DialogPlacement{};
        control = CreateLabelPrinter();
        control->InitProperties();
        group = control->LabelGroups()->Add(2);
    }
    std::unique_ptr<MainWindow> StartedWindow()
    {
        auto window = std::make_unique<MainWindow>();
        window->LoadWindow();
        window->Dialogs().Editors().labelGroupDialog = [] { return std::make_unique<LabelGroupDialog>(); };
        window->resize(900, 700);
        window->show();
        return window;
    }
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        QuillmarkTest::SettingsSandbox::WriteBytes(dir.filePath(name), bytes);
        return dir.filePath(name);
    }

    QTemporaryDir dir;
    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> group;
};

} // namespace

TEST_F(LabelGroupDialogTest, OpensOnTabOneCentredThenWhereTheLastButtonLeftIt)
{
    QRect firstFrame;
    {
        LabelGroupDialog dialog;
        dialog.SetGroup(group);
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
        EXPECT_FALSE(dialog.Button(1)->isEnabled());
        WhenModal([&](LabelGroupDialog &d) {
            firstFrame = d.frameGeometry();
            d.Tabs()->setCurrentIndex(2);
            d.move(40, 50);
            d.PressButton(0);
        });
        dialog.ShowModal(nullptr);
    }
    const QWidget *over = MainWindowWidget();
    const QRect area = over ? over->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((firstFrame.center() - area.center()).manhattanLength(), 8);
    EXPECT_EQ(LabelGroupDialog::Placement().LastTab, 2);

    // The next opening: the data tab at the place of Cancel. The close box
    // then remembers nothing.
    {
        LabelGroupDialog dialog;
        dialog.SetGroup(group);
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 2);
        WhenModal([&](LabelGroupDialog &d) {
            EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(40, 50));
            d.Tabs()->setCurrentIndex(3);
            d.move(300, 300);
            d.close();
        });
        dialog.ShowModal(nullptr);
        EXPECT_FALSE(dialog.Success());
    }
    LabelGroupDialog third;
    third.SetGroup(group);
    EXPECT_EQ(third.Tabs()->currentIndex(), 2);
    EXPECT_EQ(LabelGroupDialog::Placement().Left, 40);
}

TEST_F(LabelGroupDialogTest, HelpTopicFollowsTheTab)
{
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    const int32_t topics[] = {1800, 1800, 1840, 1920};
    for (int tab = 0; tab < 4; ++tab) {
        dialog.Tabs()->setCurrentIndex(tab);
        EXPECT_EQ(dialog.HelpTopic(), topics[tab]) << tab;
    }
}

TEST_F(LabelGroupDialogTest, PasswordIsMaskedAndThePortTakesOneTo65535)
{
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    dialog.show();
    dialog.SourceBox()->setCurrentIndex(6);
    dialog.SourceBox()->activated(6);
    EXPECT_EQ(dialog.PasswordBox()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog.PortBox()->isHidden());
    EXPECT_EQ(dialog.PortBox()->text(), QStringLiteral("3306"));
    dialog.PortBox()->clear();
    QTest::keyClicks(dialog.PortBox(), QStringLiteral("8a0-"));
    EXPECT_EQ(dialog.PortBox()->text(), QStringLiteral("80"));

    for (const char *port : {"0", "65536", "99999"}) {
        dialog.PortBox()->clear();
        QTest::keyClicks(dialog.PortBox(), QString::fromLatin1(port));
        dialog.Tabs()->setCurrentIndex(0);
        messages_->shown.clear();
        messages_->Answer(MrOk);
        dialog.PressButton(1);
        ASSERT_EQ(messages_->shown.size(), 1u) << port;
        EXPECT_EQ(messages_->shown[0].text, GetText(110351)) << port;
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 2) << port;
        EXPECT_TRUE(dialog.Button(1)->isEnabled()) << port;
        EXPECT_FALSE(group->DataHolder()->HasRecordset());
    }
}

TEST_F(LabelGroupDialogTest, KindsWithoutAReaderAreListedDisabledAndFailWithTheLoadersText)
{
    LabelGroupDialog dialog;
    auto *model = qobject_cast<QStandardItemModel *>(dialog.SourceBox()->model());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->rowCount(), 13);
    for (int row = 0; row < 13; ++row) {
        const bool readable = row < 9 || row == 12;
        EXPECT_EQ(model->item(row)->isEnabled(), readable) << row;
        EXPECT_EQ(model->item(row)->toolTip().isEmpty(), readable) << row;
    }

    // A group bound to Outlook contacts (from a label file) opens on its
    // kind; Apply with a changed setting ends in the loader's text.
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 20);
    rs->Fields().Append(platform::PrintMarkFieldName(), platform::adBoolean, 1);
    rs->Open();
    rs->AddNew({QStringLiteral("x"), true});
    group->DataHolder()->SetRecordset(rs);
    group->DataHolder()->SetConnectionType(18);
    group->DataHolder()->SetRepetitions(1);
    dialog.SetGroup(group);
    EXPECT_EQ(dialog.SourceBox()->currentIndex(), 10);
    EXPECT_TRUE(dialog.State().View().noSettings);
    EXPECT_FALSE(dialog.Button(1)->isEnabled());
    dialog.State().ChooseQuantity(0); // marks the data changed
    messages_->Answer(MrOk);
    dialog.PressButton(1);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_TRUE(messages_->shown[0].text.startsWith(GetText(110201)));
    EXPECT_EQ(messages_->shown[0].style, MbIconStop);
    EXPECT_EQ(group->DataHolder()->Recordset(), rs);
}

// The source list chooses by typing as the program's other selection lists
// do: the letters typed form one pattern ("?" any letter, "*" any run)
// until 2.5 s after the last one, and a kind listed greyed is not chosen.
TEST_F(LabelGroupDialogTest, TheSourceListChoosesByAPatternTypedWithPauses)
{
    struct Case {
        const char *first;
        int pauseMs;
        const char *then;
        int row;
    };
    const Case cases[] = {
        {"?y", 0, "", 6},     // MySQL server
        {"*serv", 0, "", 6},  // the first with "serv" in it
        {"t", 800, "e", 3},   // "te": Text file, not Excel
        {"ad", 0, "", 2},     // Access stays: Address book is not available here
    };
    for (const Case &c : cases) {
        LabelGroupDialog dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QComboBox *list = dialog.SourceBox();
        ASSERT_EQ(list->currentIndex(), 0);
        QTest::keyClicks(list, QString::fromLatin1(c.first));
        if (c.pauseMs > 0) {
            QTest::qWait(c.pauseMs);
            QTest::keyClicks(list, QString::fromLatin1(c.then));
        }
        EXPECT_EQ(list->currentIndex(), c.row) << c.first << " " << c.then;
        dialog.close();
    }
}

TEST_F(LabelGroupDialogTest, WhileASourceLoadsOnlyCancelActsAndTheBarShowsTheShare)
{
    QByteArrayList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QByteArray::number(i);
    const QString csv = WriteFile(QStringLiteral("numbers.csv"), lines.join('\n'));
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    dialog.show();
    dialog.ForceDataMode(csv, 6);
    struct Seen {
        bool okHidden = true, applyHidden = true, tabsDisabled = true, barShown = true, cancelShown = true;
        QString tip;
    } seen;
    int calls = 0;
    auto c = dialog.State().ProgressChanged.Connect([&](const LoadPercent &) {
        ++calls;
        seen.okHidden &= dialog.Button(2)->isHidden();
        seen.applyHidden &= dialog.Button(1)->isHidden();
        seen.tabsDisabled &= !dialog.Tabs()->tabBar()->isEnabled() && !dialog.Tabs()->currentWidget()->isEnabled();
        seen.barShown &= !dialog.Progress()->isHidden();
        seen.cancelShown &= !dialog.Button(0)->isHidden() && dialog.Button(0)->isEnabled();
        seen.tip = dialog.Progress()->toolTip();
    });
    dialog.PressButton(1);
    ASSERT_GT(calls, 2);
    EXPECT_TRUE(seen.okHidden);
    EXPECT_TRUE(seen.applyHidden);
    EXPECT_TRUE(seen.tabsDisabled);
    EXPECT_TRUE(seen.barShown);
    EXPECT_TRUE(seen.cancelShown);
    EXPECT_EQ(seen.tip, QStringLiteral("100%"));
    EXPECT_FALSE(dialog.Button(2)->isHidden());
    EXPECT_TRUE(dialog.Progress()->isHidden());
    EXPECT_TRUE(dialog.Tabs()->tabBar()->isEnabled());
    EXPECT_EQ(group->DataHolder()->Count(), 3000);
}

TEST_F(LabelGroupDialogTest, ADroppedCsvOpensTheDataTabAndOkRecordsAnUndoStep)
{
    const QString csv = WriteFile(QStringLiteral("people.csv"), "Name;City\nAnna;Bern\nBernd;Basel\n");
    auto window = StartedWindow();
    const auto target = window->lbpMain()->LabelGroups()->Item(1);
    const int32_t undoBefore = window->lbpMain()->UndoRedo()->Count();
    QString caption;
    WhenModal([&](LabelGroupDialog &d) {
        EXPECT_EQ(d.Tabs()->currentIndex(), 2);
        EXPECT_EQ(d.SourceBox()->currentIndex(), 3);
        EXPECT_EQ(d.FileBox()->toolTip(), csv);
        EXPECT_TRUE(d.Button(1)->isEnabled());
        EXPECT_EQ(d.SeparatorBox()->currentIndex(), 1);
        EXPECT_TRUE(d.HeaderBox()->isChecked()) << "the first line names the columns";
        caption = d.windowTitle();
        d.PressButton(2);
    });
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(csv)});
    int32_t effect = 1;
    int16_t button = 1, shift = 0;
    float x = 0, y = 0;
    window->lbpMain()->OLEDragDrop.Raise(data.get(), effect, button, shift, x, y);

    const auto holder = target->DataHolder();
    ASSERT_TRUE(holder->HasRecordset());
    EXPECT_EQ(holder->Count(), 2);
    EXPECT_EQ(holder->ConnectionType(), 6);
    EXPECT_EQ(target->Quantity(), 2);
    const auto history = window->lbpMain()->UndoRedo();
    EXPECT_EQ(history->Count(), undoBefore + 1);
    EXPECT_EQ(history->DescriptionPrev(), caption);
}

// A text file picked with the file button, or dropped, comes with the
// separator its first line uses; OK reads its fields with it.
TEST_F(LabelGroupDialogTest, APickedTextFileComesWithTheSeparatorOfItsFirstLine)
{
    QuillmarkTest::DialogSeamScope dialogs;
    const struct {
        const char *name;
        QByteArray text;
        int separator;
        bool header; // the first line reads as the columns' names
    } cases[] = {
        {"semicolon.csv", "id;name\n1;Anna\n", 1, true},
        {"blank.txt", "id name\n", 3, true},
        {"single.csv", "id\n1\n", 0, true},
        {"quoted.csv", "\"Name; first\"\tCity\n", 0, true},
        {"numbers.csv", "1;Anna\n2;Ben\n", 1, false},
        {"dates.csv", "2024-05-01;Anna\n", 1, false},
        {"gap.csv", "Name;;City\nAnna;x;Bern\n", 1, false},
        {"twice.csv", "Name;name\nAnna;Ann\n", 1, false},
        {"empty line.csv", "\nName;City\n", 0, false},
        {"comma.csv", "id,name,city\n1,Anna,Bern\n2,Ben,Basel\n", 2, true},
    };
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    dialog.show();
    dialog.SourceBox()->setCurrentIndex(3);
    dialog.SourceBox()->activated(3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.seam->AnswerFile({WriteFile(QString::fromLatin1(c.name), c.text)}, 1);
        dialog.FileButton()->click();
        EXPECT_EQ(dialog.SeparatorBox()->currentIndex(), c.separator);
        EXPECT_EQ(dialog.State().SeparatorIndex(), c.separator);
        EXPECT_EQ(dialog.HeaderBox()->isChecked(), c.header);
        EXPECT_EQ(dialog.State().UseHeader(), c.header);
        ASSERT_FALSE(dialogs.seam->fileRequests.empty());
        EXPECT_EQ(dialogs.seam->fileRequests.back().title, GetText(110084));
    }
    dialog.PressButton(2);
    const auto holder = group->DataHolder();
    ASSERT_TRUE(holder->HasRecordset());
    EXPECT_EQ(holder->FieldDelimiter(), QStringLiteral(","));
    EXPECT_EQ(holder->Count(), 2);
    const auto records = holder->Recordset();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->Fields().Count(), 4); // id, name, city and the print mark
}

// The data tab's captions and texts, each with the words of its own role.
TEST_F(LabelGroupDialogTest, TheDataTabShowsTheTextOfEachRole)
{
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    dialog.Tabs()->setCurrentIndex(2);
    dialog.show();
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
    const auto caption = [&](QWidget *buddy) {
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->buddy() == buddy && label->isVisibleTo(&dialog))
                return plain(label->text());
        return QString();
    };
    const auto choose = [&](QComboBox *box, int item) {
        box->setCurrentIndex(item);
        box->activated(item);
    };
    choose(dialog.SourceBox(), 6); // MySQL
    EXPECT_EQ(caption(dialog.ServerBox()), GetText(110613) + ":");
    EXPECT_EQ(caption(dialog.VersionBox()), GetText(110614) + ":");
    EXPECT_EQ(caption(dialog.PortBox()), GetText(110617) + ":");
    choose(dialog.SourceBox(), 8); // SQL Server
    EXPECT_EQ(plain(dialog.TrustedBox()->text()), GetText(300139));
    choose(dialog.SourceBox(), 3); // a text file
    const std::pair<int, int32_t> separators[] = {{0, 110626}, {3, 110625}};
    for (const auto &[item, text] : separators) {
        choose(dialog.SeparatorBox(), item);
        EXPECT_EQ(dialog.SeparatorText()->text(), GetText(text)) << item;
    }
    choose(dialog.SourceBox(), 0);
    EXPECT_EQ(plain(dialog.WizardButton()->text()), GetText(110308));
}

// The box beside the separator list shows the whole word for the tab and the
// space in every language; only what the user types for a separator of his
// own is held to ten characters.
TEST_F(LabelGroupDialogTest, TheSeparatorBoxShowsTheWholeWordInEveryLanguage)
{
    struct LanguageBack {
        int32_t before = LanguageIndex();
        ~LanguageBack() { SetLanguageIndex(before); }
    } back;
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    dialog.Tabs()->setCurrentIndex(2);
    dialog.show();
    const auto choose = [&](QComboBox *box, int item) {
        box->setCurrentIndex(item);
        box->activated(item);
    };
    choose(dialog.SourceBox(), 3); // a text file
    const std::pair<int, int32_t> words[] = {{3, 110625}, {0, 110626}};
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        SetLanguageIndex(language);
        for (const auto &[item, text] : words) {
            choose(dialog.SeparatorBox(), item);
            EXPECT_EQ(dialog.SeparatorText()->text().toStdString(), GetText(text).toStdString())
                << "language " << language << ", item " << item;
        }
    }
    choose(dialog.SeparatorBox(), 4);
    QLineEdit *own = dialog.SeparatorText();
    own->selectAll();
    QTest::keyClicks(own, QStringLiteral("0123456789ABC"));
    EXPECT_EQ(own->text(), QStringLiteral("0123456789"));
}

// The data tab counts the records to print as the records tab does, once
// there are records.
TEST_F(LabelGroupDialogTest, TheDataTabCountsTheRecordsToPrint)
{
    const QString csv = WriteFile(QStringLiteral("people.csv"), "Name;City\nAnna;Bern\nBernd;Basel\nChloe;Chur\n");
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    dialog.show();
    auto *counter = dialog.findChild<QLabel *>(QStringLiteral("lblRecords0"));
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->isVisibleTo(&dialog)) << "nothing to count without a source";
    dialog.ForceDataMode(csv, 6);
    dialog.PressButton(1);
    ASSERT_TRUE(group->DataHolder()->HasRecordset());
    EXPECT_TRUE(counter->isVisibleTo(&dialog));
    EXPECT_EQ(counter->text(), GetText(110646) + "3");
    dialog.Records()->State().ToggleMark(1);
    EXPECT_EQ(counter->text(), GetText(110646) + "2");
    EXPECT_EQ(counter->text(), dialog.Records()->CounterLabel()->text());
}

// More than six digits of copies are refused with a message, whether typed
// or pasted; the box keeps what it held.
TEST_F(LabelGroupDialogTest, CopiesBeyondSixDigitsAreRefusedWithAMessage)
{
    LabelGroupDialog dialog;
    dialog.SetGroup(group);
    dialog.show();
    QLineEdit *copies = dialog.CopiesBox();
    copies->selectAll();
    QTest::keyClicks(copies, QStringLiteral("999999"));
    ASSERT_EQ(copies->text(), QStringLiteral("999999"));
    EXPECT_TRUE(messages_->shown.empty());
    messages_->Answer(MrOk);
    messages_->Answer(MrOk);
    QTest::keyClicks(copies, QStringLiteral("9"));
    copies->selectAll();
    copies->insert(QStringLiteral("1000000")); // as a paste inserts
    EXPECT_EQ(copies->text(), QStringLiteral("999999"));
    EXPECT_EQ(dialog.State().CopiesText(), QStringLiteral("999999"));
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_EQ(messages_->shown[0].text, GetText(120911));
    dialog.PressButton(2);
    EXPECT_EQ(group->Quantity(), 999999);
}

TEST_F(LabelGroupDialogTest, TheTypedPasswordIsInNoFileSettingOrUndoStep)
{
    const QString secret = QStringLiteral("Zq9-unique-pw");
    // A table of its own: its memo field comes through empty, which the
    // first load of each table says once.
    const QString dbf = dir.filePath(QStringLiteral("people.dbf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/people.dbf"), dbf));
    auto window = StartedWindow();
    const auto target = window->lbpMain()->LabelGroups()->Item(1);
    WhenModal([&](LabelGroupDialog &d) {
        d.Tabs()->setCurrentIndex(2);
        d.SourceBox()->setCurrentIndex(4);
        d.SourceBox()->activated(4);
        d.State().SetDataFile(dbf);
        QTest::keyClicks(d.PasswordBox(), secret);
        EXPECT_EQ(d.State().Password(), secret);
        messages_->Answer(MrOk);
        d.PressButton(2);
    });
    window->Dialogs().SetLabelGroup(target, QString(), 0);
    ASSERT_TRUE(target->DataHolder()->HasRecordset());
    EXPECT_TRUE(target->DataHolder()->Password().isEmpty());

    const auto history = window->lbpMain()->UndoRedo();
    for (int32_t i = 1; i <= history->Count(); ++i)
        EXPECT_FALSE(BytesHold(history->State(i), secret)) << "undo step " << i;
    QVariant file(dir.filePath(QStringLiteral("job.lpa")));
    ASSERT_GT(window->lbpMain()->Save(file, kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings), 0);
    EXPECT_FALSE(BytesHold(QuillmarkTest::SettingsSandbox::ReadBytes(file.toString()), secret));
    messages_->Answer(MrNo); // no save of the job on closing
    window->close();
    const QByteArray settings = QuillmarkTest::SettingsSandbox::ReadBytes(sandbox_.UserFile());
    EXPECT_FALSE(settings.isEmpty());
    EXPECT_FALSE(BytesHold(settings, secret));
    PasswordCache::Instance().Clear();
}

} // namespace KV_UNITY_ID
