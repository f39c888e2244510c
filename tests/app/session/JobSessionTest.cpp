// The job session on its own: an engine control and the seams, no window.
// Opening and saving with the dirty flag and the recent list, the save
// question answered through the message seam, undo and redo with the
// selection handed back, and dropped files.
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/mainwindow/MainWindowOptions.h"
#include "app/session/JobSession.h"
#include "app/session/RecentFiles.h"
#include "app/session/Templates.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/RecordSet.h"
#include "support/FileSizeLimit.h"
#include "support/WithoutHome.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DialogKind;

class JobSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
        ASSERT_TRUE(folder_.isValid());
        control_ = NewControl();
        session_ = std::make_unique<JobSession>(control_, Hooks());
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages_.seam->answers.empty());
        EXPECT_TRUE(dialogs_.seam->answers.empty());
    }

    static std::shared_ptr<LabelPrinter> NewControl()
    {
        auto control = CreateLabelPrinter();
        control->InitProperties();
        control->SetScreenUpdate(false);
        return control;
    }
    // Every notification and request of the session, in order.
    JobSession::Host Hooks()
    {
        JobSession::Host host;
        host.mergeChoice = [] { return int32_t(kMergeReplace); };
        host.fileChanged = [this] { events_.push_back("file"); };
        host.jobReplaced = [this] { events_.push_back("job"); };
        host.historyChanged = [this] { ++historyChanges_; };
        host.addFirstGroup = [this] {
            events_.push_back("first group");
            control_->LabelGroups()->Add(1);
        };
        host.selectionRestored = [this](const std::shared_ptr<IMoveable> &object,
                                        const std::shared_ptr<LabelGroup> &group) {
            restored_ = std::make_pair(object, group);
        };
        host.showStatus = [this](const QString &text) { status_ = text; };
        host.dataFileDropped = [this](const std::shared_ptr<LabelGroup> &group, const QString &file, int32_t type) {
            dropped_ = DroppedData{group, file, type};
        };
        return host;
    }

    QString Path(const QString &name) const { return folder_.filePath(name); }
    int32_t Groups() const { return control_->LabelGroups()->Count(); }
    std::shared_ptr<LabelGroup> AddGroup(const QString &text)
    {
        auto group = control_->LabelGroups()->Add(1);
        group->Texts()->Add(text);
        return group;
    }
    // A job file of `groups` groups written by a control of its own.
    static QString WriteJob(const QString &path, int groups)
    {
        auto control = NewControl();
        for (int i = 0; i < groups; ++i)
            control->LabelGroups()->Add(1)->Texts()->Add(QStringLiteral("text %1").arg(i));
        QVariant target(path);
        EXPECT_GT(control->Save(target, kvFT_Layout | kvFT_Labels | kvFT_PrintSettings), 0);
        return path;
    }
    static std::unique_ptr<QMimeData> Dragged(const QString &file)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(file)});
        return data;
    }
    static std::shared_ptr<platform::RecordSet> Records(int count)
    {
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
        rs->Open();
        for (int i = 1; i <= count; ++i)
            rs->AddNew({QStringLiteral("r%1").arg(i)});
        return rs;
    }

    struct DroppedData {
        std::shared_ptr<LabelGroup> group;
        QString file;
        int32_t type = 0;
    };

    QuillmarkTest::SettingsSandbox sandbox_;
    QuillmarkTest::MessageSeamScope messages_;
    QuillmarkTest::DialogSeamScope dialogs_;
    QTemporaryDir folder_;
    std::shared_ptr<LabelPrinter> control_;
    std::unique_ptr<JobSession> session_;
    std::vector<std::string> events_;
    int historyChanges_ = 0;
    std::optional<std::pair<std::shared_ptr<IMoveable>, std::shared_ptr<LabelGroup>>> restored_;
    QString status_;
    std::optional<DroppedData> dropped_;
};

// Every group without a key gets a key of its own, distinct from every
// other without letter case, in time that grows with the groups: a job of
// many groups made elsewhere is saved or edited without a wait that grows
// with their square. Processor time, the least of a few runs, and the pair
// measured again where a busy moment got in.
TEST_F(JobSessionTest, GroupsWithoutKeysGetKeysOfTheirOwnInTimeThatGrowsWithThem)
{
    const auto processSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    };
    const auto leastTime = [&](int n) {
        double least = 1e9;
        for (int run = 0; run < 3; ++run) {
            auto control = NewControl();
            control->LabelGroups()->Add(1, QStringLiteral("Kept"));
            for (int i = 0; i < n; ++i)
                control->LabelGroups()->Add(1);
            JobSession session(control, Hooks());
            const double start = processSeconds();
            session.AssignGroupKeys();
            least = std::min(least, processSeconds() - start);
            QSet<QString> keys;
            for (const auto &group : *control->LabelGroups())
                keys.insert(group->Key().toCaseFolded());
            EXPECT_EQ(keys.size(), n + 1);
            EXPECT_FALSE(keys.contains(QString()));
            EXPECT_EQ(control->LabelGroups()->Item(1)->Key(), QStringLiteral("Kept"));
        }
        return least;
    };
    double once = 0;
    double twice = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        once = leastTime(10000);
        twice = leastTime(20000);
        if (twice < 3 * once)
            break;
    }
    EXPECT_LT(twice, 3 * once) << once << " s for 10,000 groups, " << twice << " s for 20,000";
}

TEST_F(JobSessionTest, SaveAsAndOpenCarryTheFileTheFlagAndTheRecentListWithoutAWindow)
{
    AddGroup(QStringLiteral("a"));
    AddGroup(QStringLiteral("b"));
    session_->SaveState(QStringLiteral("add"));
    session_->SetIsDirty(true);

    // A new job has no file: Save goes through Save As, which appends the
    // extension of the chosen kind.
    const QString chosen = Path(QStringLiteral("shop"));
    dialogs_.seam->AnswerFile({chosen}, 1);
    ASSERT_TRUE(session_->FileSave(1));
    const QString written = chosen + QStringLiteral(".lpa");
    EXPECT_TRUE(QFileInfo(written).isFile());
    EXPECT_EQ(session_->JobFile(), written);
    EXPECT_NE(session_->JobFileType() & kvFT_Labels, 0);
    EXPECT_FALSE(session_->IsDirty());
    EXPECT_EQ(ReadRecentFiles().value(0), written);
    EXPECT_EQ(events_, std::vector<std::string>{"file"});

    // A second session opens it: the file, clean, its groups, a fresh history.
    events_.clear();
    auto otherControl = NewControl();
    JobSession other(otherControl, Hooks());
    const int32_t flags = other.LoadFile(written, false, true);
    EXPECT_NE(flags & kvFT_Labels, 0);
    EXPECT_EQ(other.JobFile(), QFileInfo(written).absoluteFilePath());
    EXPECT_EQ(other.JobFileType(), flags);
    EXPECT_FALSE(other.IsDirty());
    EXPECT_EQ(otherControl->LabelGroups()->Count(), 2);
    EXPECT_EQ(otherControl->UndoRedo()->UndoCount(), 0);
    EXPECT_EQ(events_, (std::vector<std::string>{"file", "job"}));

    // A file that cannot be read changes nothing and is told.
    const QString broken = Path(QStringLiteral("broken.lpa"));
    QuillmarkTest::SettingsSandbox::WriteBytes(broken, "not a label file");
    messages_.seam->Answer(MrOk);
    EXPECT_EQ(other.LoadFile(broken, false, true), 0);
    EXPECT_EQ(other.JobFile(), QFileInfo(written).absoluteFilePath());
    EXPECT_EQ(ReadRecentFiles().value(0), written);

    // No widget was built: neither engine control needed its view.
    for (QWidget *widget : QApplication::allWidgets())
        ADD_FAILURE() << widget->metaObject()->className();
}

TEST_F(JobSessionTest, SaveQuestionAnswersDecideWhetherTheJobIsReplaced)
{
    struct Case {
        const char *what;
        bool dirty;
        bool hasFile;
        std::optional<int32_t> answer; // none: nothing is asked
        bool saveAsCancelled;
        bool replaced;
        bool ownFileWritten;
    };
    const Case cases[] = {
        {"unchanged: nothing asked", false, true, std::nullopt, false, true, false},
        {"No", true, true, MrNo, false, true, false},
        {"Cancel", true, true, MrCancel, false, false, false},
        {"Yes saves to the job's file first", true, true, MrYes, false, true, true},
        {"Yes on a new job, Save As cancelled", true, false, MrYes, true, false, false},
    };
    const QString incoming = WriteJob(Path(QStringLiteral("incoming.lpa")), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        control_->LabelGroups()->Clear();
        for (int i = 0; i < 3; ++i)
            AddGroup(QStringLiteral("own"));
        const QString own = Path(QStringLiteral("own.lpa"));
        QFile::remove(own);
        session_->MakeUntitled();
        if (c.hasFile) {
            session_->State().JobFile = own;
            session_->State().JobFileType = kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;
        }
        session_->SetIsDirty(c.dirty);
        messages_.seam->shown.clear();
        if (c.answer)
            messages_.seam->Answer(*c.answer);
        if (c.saveAsCancelled)
            dialogs_.seam->Cancel(DialogKind::File);

        const int32_t flags = session_->ReplaceJobWithFile(incoming, false);

        EXPECT_EQ(messages_.seam->shown.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(messages_.seam->shown[0].text, GetText(110283));
        }
        EXPECT_EQ(flags != 0, c.replaced);
        EXPECT_EQ(Groups(), c.replaced ? 1 : 3);
        EXPECT_EQ(session_->JobFile(),
                  c.replaced ? QFileInfo(incoming).absoluteFilePath() : (c.hasFile ? own : QString()));
        EXPECT_EQ(session_->IsDirty(), !c.replaced && c.dirty);
        EXPECT_EQ(QFileInfo(own).isFile(), c.ownFileWritten);
    }
    // A file that is gone asks nothing and changes nothing.
    messages_.seam->shown.clear();
    session_->SetIsDirty(true);
    EXPECT_EQ(session_->ReplaceJobWithFile(Path(QStringLiteral("gone.lpa")), false), 0);
    EXPECT_TRUE(messages_.seam->shown.empty());
}

TEST_F(JobSessionTest, NewJobStartsFromTheUsersTemplateUntitledAndClean)
{
    AddGroup(QStringLiteral("t1"));
    AddGroup(QStringLiteral("t2"));
    ASSERT_TRUE(session_->FileSave(3));
    ASSERT_TRUE(QFileInfo(UserTemplatePath(QStringLiteral("Default.lpa"))).isFile());
    AddGroup(QStringLiteral("later"));
    session_->State().JobFile = Path(QStringLiteral("old.lpa"));
    session_->SetIsDirty(true);
    events_.clear();

    messages_.seam->Answer(MrNo);
    ASSERT_TRUE(session_->NewJob());
    EXPECT_EQ(Groups(), 2);
    EXPECT_TRUE(session_->JobFile().isEmpty());
    EXPECT_EQ(session_->JobFileType(), 0);
    EXPECT_FALSE(session_->IsDirty());
    EXPECT_EQ(control_->UndoRedo()->UndoCount(), 0);
    // The template brought groups: no first group of the session's own.
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "first group"), 0);
    ASSERT_GE(events_.size(), 2u);
    EXPECT_EQ(events_.back(), "job");

    // Without a template the job starts with one group of its own.
    ASSERT_TRUE(QFile::remove(UserTemplatePath(QStringLiteral("Default.lpa"))));
    if (!FindTemplate(QStringLiteral("Default.lpa")).isEmpty())
        return;
    events_.clear();
    ASSERT_TRUE(session_->NewJob());
    EXPECT_EQ(Groups(), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "first group"), 1);
}

// Without HOME there is no folder for the user's template: its save fails
// saying why, in the interface language.
TEST_F(JobSessionTest, WithoutAHomeSavingTheTemplateSaysWhy)
{
    constexpr int32_t kGerman = 3;
    AddGroup(QStringLiteral("t1"));
    for (const int32_t language : {kEnglish, kGerman}) {
        SetLanguageIndex(language);
        messages_.seam->shown.clear();
        messages_.seam->Answer(MrOk);
        {
            const kvtest::WithoutHome noHome;
            EXPECT_FALSE(session_->FileSave(3));
        }
        ASSERT_EQ(messages_.seam->shown.size(), 1u) << language;
        EXPECT_EQ(messages_.seam->shown[0].text, GetText(110275) + QStringLiteral("\n\n") + GetText(120921))
            << language;
    }
    SetLanguageIndex(kEnglish);
}

TEST_F(JobSessionTest, UndoAndRedoGiveBackTheJobAndItsSelection)
{
    const auto first = AddGroup(QStringLiteral("kept"));
    session_->ResetUndo();
    const int changesAtReset = historyChanges_;
    first->LabelElements()->Item(1)->SetSelected(true);
    AddGroup(QStringLiteral("added"));
    session_->SaveState(QStringLiteral("add group"));
    EXPECT_EQ(historyChanges_, changesAtReset + 1);
    EXPECT_EQ(control_->UndoRedo()->DescriptionPrev(), QStringLiteral("add group"));

    session_->Undo();
    EXPECT_EQ(Groups(), 1);
    ASSERT_TRUE(restored_);
    EXPECT_EQ(restored_->first, nullptr) << "nothing was selected before the step";

    restored_.reset();
    session_->Redo();
    EXPECT_EQ(Groups(), 2);
    ASSERT_TRUE(restored_);
    ASSERT_NE(restored_->first, nullptr);
    EXPECT_TRUE(restored_->first->Selected());
    EXPECT_EQ(restored_->second, control_->LabelGroups()->Item(1));
    EXPECT_EQ(historyChanges_, changesAtReset + 3);

    // A step with more than 2000 records to keep starts the history again
    // and says so.
    control_->LabelGroups()->Item(1)->DataHolder()->SetRecordset(Records(2001));
    session_->SaveState(QStringLiteral("wizard"), true);
    EXPECT_EQ(control_->UndoRedo()->UndoCount(), 0);
    EXPECT_EQ(control_->UndoRedo()->RedoCount(), 0);
    EXPECT_EQ(status_, GetText(110282));
}

TEST_F(JobSessionTest, DroppedFilesGoToTheGroupOrReplaceTheJob)
{
    const QString data = Path(QStringLiteral("people.csv"));
    QuillmarkTest::SettingsSandbox::WriteBytes(data, "Name\nAda\n");
    const QString job = WriteJob(Path(QStringLiteral("dropped.lpa")), 2);

    // No group: a data file has nowhere to go; a job file is always taken.
    EXPECT_EQ(session_->DragEffect(Dragged(data).get(), 0, 0), 0);
    EXPECT_EQ(session_->DragEffect(Dragged(job).get(), 0, 0), 1);

    const auto group = AddGroup(QStringLiteral("only"));
    EXPECT_EQ(session_->DragEffect(Dragged(data).get(), 0, 0), 1);
    session_->Drop(Dragged(data).get(), 0, 0);
    ASSERT_TRUE(dropped_);
    EXPECT_EQ(dropped_->group, group);
    EXPECT_EQ(dropped_->file, data);
    EXPECT_GT(dropped_->type, 0);

    // A job file dropped on a changed job asks first; Cancel keeps the job.
    session_->SetIsDirty(true);
    messages_.seam->Answer(MrCancel);
    session_->Drop(Dragged(job).get(), 0, 0);
    EXPECT_EQ(Groups(), 1);
    messages_.seam->Answer(MrNo);
    session_->Drop(Dragged(job).get(), 0, 0);
    EXPECT_EQ(Groups(), 2);
    EXPECT_EQ(session_->JobFile(), QFileInfo(job).absoluteFilePath());
    EXPECT_EQ(ReadRecentFiles().value(0), QFileInfo(job).absoluteFilePath());
}

// The recent list is kept as well as the settings allow: settings that
// refuse every write neither fail a save that was written nor an open that
// was read; the user is told once that the settings could not be kept.
TEST_F(JobSessionTest, SettingsThatCannotBeWrittenFailNeitherSaveNorOpen)
{
    // A folder where the settings file belongs: every settings write fails.
    ASSERT_TRUE(QDir().mkpath(sandbox_.UserFile()));
    messages_.seam->Answer(MrOk);
    AddGroup(QStringLiteral("a"));
    session_->SetIsDirty(true);

    const QString chosen = Path(QStringLiteral("kept.lpa"));
    dialogs_.seam->AnswerFile({chosen}, 1);
    EXPECT_TRUE(session_->FileSave(1));
    EXPECT_TRUE(QFileInfo(chosen).isFile());
    EXPECT_EQ(session_->JobFile(), chosen);
    EXPECT_FALSE(session_->IsDirty());

    auto otherControl = NewControl();
    JobSession other(otherControl, Hooks());
    events_.clear();
    EXPECT_NE(other.LoadFile(chosen, false, true), 0);
    EXPECT_EQ(other.JobFile(), chosen);
    EXPECT_EQ(otherControl->LabelGroups()->Count(), 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"file", "job"}));
    ASSERT_EQ(messages_.seam->shown.size(), 1u);
    EXPECT_TRUE(messages_.seam->shown[0].text.contains(sandbox_.UserFile()));
    // The list holds for the session.
    EXPECT_EQ(ReadRecentFiles().value(0), chosen);
}

// A settings write cut short, as by a full disk, leaves the recent list in
// the file as it was: no entry is lost to a shift done in part. The new list
// holds in memory for the session.
TEST_F(JobSessionTest, RecentListIsWrittenWholeOrNotAtAll)
{
    // The first entry long, the others short: a new name shorter than the
    // first and longer than the last grows the file only once the entries
    // below the top have moved.
    QStringList before{Path(QString(60, u'a'))};
    for (int i = 2; i <= kRecentFileCount; ++i)
        before << Path(QStringLiteral("e%1").arg(i));
    for (auto it = before.crbegin(); it != before.crend(); ++it)
        ASSERT_TRUE(PushRecentFile(*it));
    ASSERT_EQ(ReadRecentFiles(), before);
    const qint64 size = QFileInfo(sandbox_.UserFile()).size();
    ASSERT_GT(size, 0);
    messages_.seam->Answer(MrOk);
    {
        const kvtest::FileSizeLimit full(static_cast<rlim_t>(size));
        ASSERT_TRUE(full.Ok());
        EXPECT_FALSE(PushRecentFile(Path(QString(30, u'n'))));
    }
    EXPECT_EQ(ReadRecentFiles().value(0), Path(QString(30, u'n')));
    EXPECT_EQ(QFileInfo(sandbox_.UserFile()).size(), size);
    EXPECT_EQ(messages_.seam->shown.size(), 1u);
    ForgetSettingsSession();
    EXPECT_EQ(ReadRecentFiles(), before);
}

// A request to replace the job that comes while the save question is open
// (from the box's event loop) asks nothing and replaces nothing; the first
// question's answer decides alone.
TEST_F(JobSessionTest, ASecondRequestWhileTheQuestionIsOpenIsRefused)
{
    // Shows the boxes through the scripted seam, running whileOpen inside the
    // first one.
    class ReenteringSeam final : public MessageSeam {
    public:
        explicit ReenteringSeam(QuillmarkTest::ScriptedMessageSeam &inner) : inner_(inner) {}
        std::function<void()> whileOpen;
        int32_t ShowMessage(const QString &text, int32_t style, QWidget *owner) override
        {
            if (auto action = std::exchange(whileOpen, nullptr))
                action();
            return inner_.ShowMessage(text, style, owner);
        }
        int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                                     int32_t &checkValue, QWidget *parent) override
        {
            return inner_.ShowMessageWithCheck(prompt, style, checkPrompt, checkValue, parent);
        }

    private:
        QuillmarkTest::ScriptedMessageSeam &inner_;
    };
    const QString incoming = WriteJob(Path(QStringLiteral("incoming.lpa")), 4);
    struct Case {
        const char *what;
        int32_t firstAnswer;
        int expectedGroups; // after both requests
    };
    const Case cases[] = {
        {"Cancel keeps the job", MrCancel, 2},
        {"No lets the first request go on", MrNo, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        control_->LabelGroups()->Clear();
        AddGroup(QStringLiteral("own"));
        AddGroup(QStringLiteral("own"));
        session_->MakeUntitled();
        session_->SetIsDirty(true);
        messages_.seam->shown.clear();
        auto seam = std::make_shared<ReenteringSeam>(*messages_.seam);
        const auto previous = SetMessageSeam(seam);
        int32_t inner = -1;
        seam->whileOpen = [&] { inner = session_->ReplaceJobWithFile(incoming, false); };
        messages_.seam->Answer(c.firstAnswer);
        const bool started = session_->NewJob();
        SetMessageSeam(previous);

        EXPECT_EQ(inner, 0) << "the second request replaced nothing";
        EXPECT_EQ(messages_.seam->shown.size(), 1u) << "one question";
        EXPECT_EQ(started, c.firstAnswer == MrNo);
        EXPECT_EQ(Groups(), c.expectedGroups);
        EXPECT_EQ(session_->IsDirty(), c.firstAnswer == MrCancel);
        EXPECT_TRUE(session_->JobFile().isEmpty());
    }
}

// A save reaches the disk whole: the job's file is flushed and renamed over
// the old one, and then its folder is flushed, so that the new name survives
// a crash. Seen from outside: the save runs in a child of this test program
// under strace.
TEST_F(JobSessionTest, SaveFlushesTheFolderAfterTheRename)
{
    const QByteArray childFile = qgetenv("QUILLMARK_TRACED_SAVE");
    if (!childFile.isEmpty()) {
        // The child: one plain Save over the file that is there.
        const QString file = QString::fromLocal8Bit(childFile);
        AddGroup(QStringLiteral("traced"));
        session_->State().JobFile = file;
        session_->State().JobFileType = kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;
        session_->SetIsDirty(true);
        ASSERT_TRUE(session_->FileSave(1));
        return;
    }
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "no strace";
    const QString folder = Path(QStringLiteral("traced"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = WriteJob(folder + QStringLiteral("/job.lpa"), 1);
    const QString log = Path(QStringLiteral("trace.log"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLMARK_TRACED_SAVE"), file);
    child.setProcessEnvironment(environment);
    child.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), log,
                         QStringLiteral("-e"), QStringLiteral("trace=openat,fsync,fdatasync,rename,renameat,renameat2,linkat"),
                         QCoreApplication::applicationFilePath(),
                         QStringLiteral("--gtest_filter=JobSessionTest.SaveFlushesTheFolderAfterTheRename")});
    ASSERT_TRUE(child.waitForFinished(60000));
    if (child.exitCode() != 0 && child.readAllStandardError().contains("ptrace"))
        GTEST_SKIP() << "strace cannot trace here";
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    // The calls after the one that put the file under its name: the folder
    // opened as a folder and flushed.
    const QStringList lines = QString::fromUtf8(QuillmarkTest::SettingsSandbox::ReadBytes(log)).split(u'\n');
    const QString quotedFile = u'"' + file + u'"';
    qsizetype placed = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if ((lines[i].contains(QStringLiteral("rename")) || lines[i].contains(QStringLiteral("linkat")))
            && lines[i].contains(quotedFile) && lines[i].trimmed().endsWith(QStringLiteral("= 0")))
            placed = i;
    ASSERT_GE(placed, 0) << "the file was not put in place by a rename";
    const QRegularExpression openedFolder(QStringLiteral("openat\\(.*\"%1\".*O_DIRECTORY.*\\) = (\\d+)")
                                              .arg(QRegularExpression::escape(folder)));
    bool flushed = false;
    for (qsizetype i = placed + 1; i < lines.size() && !flushed; ++i) {
        const QRegularExpressionMatch opened = openedFolder.match(lines[i]);
        if (!opened.hasMatch())
            continue;
        const QString fsync = QStringLiteral("fsync(%1)").arg(opened.captured(1));
        for (qsizetype j = i + 1; j < lines.size() && !flushed; ++j)
            flushed = lines[j].contains(fsync) && lines[j].trimmed().endsWith(QStringLiteral("= 0"));
    }
    EXPECT_TRUE(flushed) << "the folder was not flushed after the rename";
}

} // namespace
