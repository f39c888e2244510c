// The job-file commands of the main window with real files in temporary
// folders: Save and Save As of the three kinds, failed saves, the user's
// template, new jobs, opening with the merge rule, damaged files, and the
// question before a changed job is replaced.
#include "JobFilesFixture.h"

#include "app/session/JobFiles.h"
#include "app/shell/Startup.h"
#include "platform/MemoryBudget.h"
#include "app/shell/TextTable.h"
#include "support/FileSizeLimit.h"
#include "support/LockedFolder.h"
#include "support/SmallDisk.h"
#include "app/session/RecentFiles.h"
#include "app/shell/ModifierKeys.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Texts.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QTextStream>
#include <functional>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWindow>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

namespace {

// The file-type flags stored in a label file.
int32_t StoredType(const QString &path)
{
    auto control = LabelPrinter::Create();
    return control->FileType(path);
}

int32_t StoredGroups(const QString &path)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    control->Load(QVariant(path));
    return control->LabelGroups()->Count();
}

} // namespace

// Every file-dialog filter text, with and without shown extensions, is a
// list of description|pattern pairs in every language, and the two save
// filters name the three saved kinds in the order of the filter entries that
// write them (1 .lpa, 2 .lpe, 3 .lpl).
TEST_F(JobFilesTest, FilterTextsAreDescriptionPatternPairsInEveryLanguage)
{
    struct Case {
        int32_t id;
        QStringList patterns; // empty: any patterns
    };
    const QStringList saved = {QStringLiteral("*.lpa"), QStringLiteral("*.lpe"), QStringLiteral("*.lpl")};
    const Case cases[] = {
        {110252, {QStringLiteral("*.lpe;*.lpa;*.lpl")}}, {110253, {QStringLiteral("*.lpe;*.lpa;*.lpl")}},
        {110254, saved}, {110255, saved}, {110319, {}}, {110320, {}}, {110321, {}}, {110322, {}},
    };
    const int32_t before = LanguageIndex();
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        SetLanguageIndex(language);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", text " << c.id << ": " << GetText(c.id).toStdString());
            const QStringList parts = GetText(c.id).split(QLatin1Char('|'));
            ASSERT_EQ(parts.size() % 2, 0) << GetText(c.id).toStdString();
            QStringList patterns;
            for (qsizetype i = 0; i < parts.size(); i += 2) {
                EXPECT_FALSE(parts[i].trimmed().isEmpty());
                EXPECT_TRUE(parts[i + 1].startsWith(QStringLiteral("*."))) << parts[i + 1].toStdString();
                patterns << parts[i + 1];
            }
            if (!c.patterns.isEmpty()) {
                EXPECT_EQ(patterns, c.patterns);
            }
        }
    }
    SetLanguageIndex(before);
}

TEST_F(JobFilesTest, SaveAsWritesTheKindOfTheFilterEntryAndReloads)
{
    struct Case {
        int32_t filter;
        const char *file;
        int32_t type;
        int32_t groupsInFile;
    };
    const Case cases[] = {
        {1, "job.lpa", kvFT_Layout | kvFT_Labels | kvFT_PrintSettings, 3},
        {2, "job.lpe", kvFT_Labels, 3},
        {3, "job.lpl", kvFT_Layout | kvFT_PrintSettings, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        auto window = StartedWindow();
        window->lbpMain()->LabelGroups()->Add(1);
        window->lbpMain()->LabelGroups()->Add(1);
        window->Session().SetIsDirty(true);
        dialogs_.seam->AnswerFile({Path(QStringLiteral("job"))}, c.filter);
        ASSERT_TRUE(window->Session().FileSave(2));
        const QString saved = Path(QString::fromLatin1(c.file));
        EXPECT_EQ(window->Session().JobFile(), saved);
        EXPECT_EQ(window->Session().State().JobFileType, c.type);
        EXPECT_FALSE(window->Session().IsDirty());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmark - ") + QString::fromLatin1(c.file));
        EXPECT_EQ(ReadRecentFiles().value(0), saved);
        EXPECT_EQ(StoredType(saved), c.type);
        EXPECT_EQ(StoredGroups(saved), c.groupsInFile);

        // The Save As dialog got the job's file types in filter order and
        // its title.
        const FileDialogRequest &request = dialogs_.seam->fileRequests.back();
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.title, GetText(110287));
        ASSERT_EQ(request.filters.size(), 3u);
        EXPECT_EQ(request.filters[0].pattern, QStringLiteral("*.lpa"));
        EXPECT_EQ(request.filters[1].pattern, QStringLiteral("*.lpe"));
        EXPECT_EQ(request.filters[2].pattern, QStringLiteral("*.lpl"));

        // Opened in a new window: the file becomes the job's.
        auto other = StartedWindow();
        EXPECT_EQ(other->Session().LoadFile(saved, false, true), c.type);
        EXPECT_EQ(other->Session().JobFile(), saved);
        EXPECT_EQ(other->Session().State().JobFileType, c.type);
        EXPECT_EQ(other->windowTitle(), QStringLiteral("Quillmark - ") + QString::fromLatin1(c.file));
        if (c.groupsInFile > 0)
            EXPECT_EQ(GroupCount(*other), c.groupsInFile) << "the template's group is replaced";
        else
            EXPECT_EQ(GroupCount(*other), 1) << "a layout file removes no group";
        QFile::remove(saved);
    }
}

TEST_F(JobFilesTest, LabelsFileKeepsItsKindOnLaterSaves)
{
    auto window = StartedWindow();
    dialogs_.seam->AnswerFile({Path(QStringLiteral("labels"))}, 2);
    ASSERT_TRUE(window->Session().FileSave(1)) << "a new job is saved through Save As";
    const QString saved = Path(QStringLiteral("labels.lpe"));
    ASSERT_EQ(window->Session().JobFile(), saved);
    EXPECT_EQ(window->Session().State().JobFileType, kvFT_Labels);

    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SetIsDirty(true);
    ASSERT_TRUE(window->Session().FileSave(1));
    EXPECT_FALSE(window->Session().IsDirty());
    EXPECT_EQ(StoredType(saved), kvFT_Labels);
    EXPECT_EQ(StoredGroups(saved), 2);
    EXPECT_EQ(dialogs_.seam->asked.size(), 1u) << "a plain save asks for no name";
}

TEST_F(JobFilesTest, SaveAsExtensionRule)
{
    EXPECT_EQ(WithSaveExtension(QStringLiteral("/a/b.LPA"), QStringLiteral(".lpa")), QStringLiteral("/a/b.LPA"));
    EXPECT_EQ(WithSaveExtension(QStringLiteral("/a/b"), QStringLiteral(".lpa")), QStringLiteral("/a/b.lpa"));
    EXPECT_EQ(WithSaveExtension(QStringLiteral("/a/b.lpe"), QStringLiteral(".lpa")),
              QStringLiteral("/a/b.lpe.lpa"));
    EXPECT_EQ(WithSaveExtension(QStringLiteral("/a.lpl/b"), QStringLiteral(".lpl")), QStringLiteral("/a.lpl/b.lpl"));
    EXPECT_EQ(SaveKindOfFilter(0).fileType, 14) << "no entry chosen: the first";
    EXPECT_EQ(SaveKindOfFilter(2).extension, QStringLiteral(".lpe"));
    EXPECT_EQ(SaveKindOfFilter(3).fileType, 10);
}

TEST_F(JobFilesTest, SaveAsOverAnExistingFileAsks)
{
    const QString taken = WriteJob(Path(QStringLiteral("taken.lpa")), 5, kvFT_Layout | kvFT_Labels);
    const QByteArray before = Bytes(taken);
    auto window = StartedWindow();

    // No: the dialog again; the second name is free.
    dialogs_.seam->AnswerFile({taken}, 1);
    messages_->Answer(MrNo);
    dialogs_.seam->AnswerFile({Path(QStringLiteral("free.lpa"))}, 1);
    ASSERT_TRUE(window->Session().FileSave(2));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110288));
    EXPECT_EQ(messages_->shown[0].style, MbYesNoCancel | MbIconInformation);
    EXPECT_EQ(Bytes(taken), before);
    EXPECT_EQ(window->Session().JobFile(), Path(QStringLiteral("free.lpa")));
    EXPECT_FALSE(dialogs_.seam->fileRequests[1].fileName.endsWith(QStringLiteral("taken.lpa")))
        << "the dialog starts again from the job's own name";

    // Cancel: nothing written, the job keeps its file.
    dialogs_.seam->AnswerFile({taken}, 1);
    messages_->Answer(MrCancel);
    EXPECT_FALSE(window->Session().FileSave(2));
    EXPECT_EQ(Bytes(taken), before);
    EXPECT_EQ(window->Session().JobFile(), Path(QStringLiteral("free.lpa")));

    // Yes: replaced.
    dialogs_.seam->AnswerFile({taken}, 1);
    messages_->Answer(MrYes);
    ASSERT_TRUE(window->Session().FileSave(2));
    EXPECT_NE(Bytes(taken), before);
    EXPECT_EQ(StoredGroups(taken), 1);
    EXPECT_EQ(window->Session().JobFile(), taken);
}

// A save that cannot be written keeps the old file byte for byte, says so
// and leaves the job changed.
class FailedSaveTest : public JobFilesTest {
protected:
    // The message names the file and says why: reason is the English
    // sentence. between runs after the job is loaded and before it is saved.
    void ExpectFailedSaveKeepsTheOldFile(const QString &file, const QString &reason,
                                         const std::function<void()> &between = {})
    {
        const QByteArray before = Bytes(file);
        ASSERT_FALSE(before.isEmpty());
        auto window = StartedWindow();
        ASSERT_NE(window->Session().LoadFile(file, false, false), 0);
        window->lbpMain()->LabelGroups()->Add(1);
        window->Session().SetIsDirty(true);
        if (between)
            between();
        messages_->Answer(MrOk);
        EXPECT_FALSE(window->Session().FileSave(1));
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].text,
                  GetText(110275) + QStringLiteral("\n\n") + QDir::toNativeSeparators(file) + u'\n' + reason);
        EXPECT_EQ(messages_->shown[0].style, MbIconStop);
        EXPECT_TRUE(window->Session().IsDirty());
        EXPECT_EQ(window->Session().JobFile(), file);
        if (QFileInfo::exists(file)) {
            EXPECT_EQ(Bytes(file), before);
        }
    }
};

TEST_F(FailedSaveTest, FolderThatCannotBeWritten)
{
    // Root passes over permission bits, so the folder is made immutable:
    // no file in it can be created, renamed or removed, for root too.
    const QString sub = Path(QStringLiteral("locked"));
    const QString file = WriteJob(sub + QStringLiteral("/job.lpa"), 2, kvFT_Layout | kvFT_Labels);
    const kvtest::LockedFolder lock(sub);
    const bool locked = lock.Ok();
    if (!locked)
        GTEST_SKIP() << "this file system cannot make a folder immutable; the disk-full case covers the failed save";
    // The folder really refuses new files.
    QFile probe(sub + QStringLiteral("/probe"));
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
    ExpectFailedSaveKeepsTheOldFile(file, QStringLiteral("You have no permission to write there."));
}

TEST_F(FailedSaveTest, DiskFullWhileWriting)
{
    // A file-size limit stops the write after a few bytes, for root too, as
    // a full disk would.
    const QString file = WriteJob(Path(QStringLiteral("full/job.lpa")), 2, kvFT_Layout | kvFT_Labels);
    const kvtest::FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Ok());
    ExpectFailedSaveKeepsTheOldFile(file, QStringLiteral("The disk is full."));
}

TEST_F(FailedSaveTest, ReadOnlyDisk)
{
    const kvtest::SmallDisk disk(Path(QStringLiteral("disk")), 256);
    if (!disk.Ok())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Error().toStdString();
    const QString file = WriteJob(Path(QStringLiteral("disk/job.lpa")), 2, kvFT_Layout | kvFT_Labels);
    ExpectFailedSaveKeepsTheOldFile(file, QStringLiteral("The disk is read-only."),
                                    [&disk] { ASSERT_TRUE(disk.MakeReadOnly()); });
}

TEST_F(FailedSaveTest, FolderGoneSinceTheJobWasOpened)
{
    const QString file = WriteJob(Path(QStringLiteral("gone/job.lpa")), 2, kvFT_Layout | kvFT_Labels);
    ExpectFailedSaveKeepsTheOldFile(file, QStringLiteral("The folder does not exist."),
                                    [this] { QDir(Path(QStringLiteral("gone"))).removeRecursively(); });
}

TEST_F(JobFilesTest, TemplateSaveLeavesTheJobAlone)
{
    const QString job = WriteJob(Path(QStringLiteral("shelf.lpa")), 4, kvFT_Layout | kvFT_Labels);
    auto window = StartedWindow();
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    window->Session().SetIsDirty(true);
    const QString title = window->windowTitle();
    ASSERT_TRUE(window->Session().FileSave(3));
    const QString templ = UserTemplate(QStringLiteral("Default.lpa"));
    EXPECT_EQ(StoredType(templ), kvFT_Layout | kvFT_Labels | kvFT_PrintSettings);
    EXPECT_EQ(StoredGroups(templ), 4);
    EXPECT_EQ(window->Session().JobFile(), job);
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_EQ(window->windowTitle(), title);

    // The next new job starts from it.
    window->Session().SetIsDirty(false);
    ASSERT_TRUE(window->Session().NewJob());
    EXPECT_EQ(GroupCount(*window), 4);
    EXPECT_TRUE(window->Session().JobFile().isEmpty());
}

TEST_F(JobFilesTest, ExportModesAndUnknownModesDoNothing)
{
    auto window = StartedWindow();
    for (int32_t mode : {0, 4, 9, 10, 11, 12})
        EXPECT_FALSE(window->Session().FileSave(mode)) << mode;
    EXPECT_TRUE(dialogs_.seam->asked.empty());
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(JobFilesTest, NewJobFromUserTemplateShippedTemplateAndWithCtrl)
{
    {
        SCOPED_TRACE("shipped template");
        auto window = StartedWindow();
        window->lbpMain()->LabelGroups()->Add(1);
        window->Session().SaveState(QStringLiteral("add"));
        ElementKindVisible()[1] = false;
        ASSERT_TRUE(window->Session().NewJob());
        ASSERT_EQ(GroupCount(*window), 1);
        EXPECT_EQ(Group(*window, 1)->Texts()->Count(), 1);
        EXPECT_EQ(Group(*window, 1)->Barcodes()->Count(), 1);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmark ") + GetText(110281));
        EXPECT_EQ(window->lbpMain()->UndoRedo()->Count(), 1);
        EXPECT_FALSE(window->UndoAction()->isEnabled());
        EXPECT_TRUE(ElementKindVisible()[1]);
        EXPECT_TRUE(ReadRecentFiles().join(QString()).isEmpty()) << "the template is no recent file";
    }
    WriteJob(UserTemplate(QStringLiteral("Default.lpa")), 3, kvFT_Layout | kvFT_Labels);
    {
        SCOPED_TRACE("user template");
        auto window = StartedWindow();
        ASSERT_TRUE(window->Session().NewJob());
        EXPECT_EQ(GroupCount(*window), 3);
        EXPECT_TRUE(window->Session().JobFile().isEmpty());
        EXPECT_EQ(window->Session().State().JobFileType, 0);
        EXPECT_FALSE(window->Session().IsDirty());
    }
    {
        SCOPED_TRACE("Ctrl held");
        auto window = StartedWindow();
        const auto ctrl = HoldCtrl();
        ASSERT_TRUE(IsCtrlDown());
        ASSERT_TRUE(window->Session().NewJob());
        ASSERT_EQ(GroupCount(*window), 1);
        EXPECT_EQ(Group(*window, 1)->LabelElements()->Count(), 2)
            << "one new group with its sample text and barcode, not the template's";
        EXPECT_FALSE(Group(*window, 1)->Key().isEmpty());
    }
}

TEST_F(JobFilesTest, ChangedJobAsksBeforeItIsReplaced)
{
    auto window = StartedWindow();
    // Unchanged: nothing asked.
    ASSERT_TRUE(window->Session().NewJob());
    EXPECT_TRUE(messages_->shown.empty());

    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SetIsDirty(true);
    // Cancel stops the new job.
    messages_->Answer(MrCancel);
    EXPECT_FALSE(window->Session().NewJob());
    EXPECT_EQ(GroupCount(*window), 2);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110283));
    EXPECT_EQ(messages_->shown[0].style, MbYesNoCancel | MbIconExclamation);
    EXPECT_EQ(messages_->shown[0].owner, window.get());

    // Yes on a job without a file opens Save As; cancelling it cancels the
    // open.
    messages_->Answer(MrYes);
    dialogs_.seam->Cancel(QuillmarkTest::DialogKind::File);
    EXPECT_FALSE(window->Session().LoadJob(window.get(), QString(), true));
    EXPECT_EQ(dialogs_.seam->asked.size(), 1u) << "no open dialog after the cancelled save";
    EXPECT_TRUE(window->Session().IsDirty());

    // Yes and a name: saved, then the new job.
    messages_->Answer(MrYes);
    dialogs_.seam->AnswerFile({Path(QStringLiteral("kept"))}, 1);
    ASSERT_TRUE(window->Session().NewJob());
    EXPECT_EQ(StoredGroups(Path(QStringLiteral("kept.lpa"))), 2);
    EXPECT_EQ(GroupCount(*window), 1);

    // No: replaced without saving.
    window->Session().SetIsDirty(true);
    messages_->Answer(MrNo);
    EXPECT_TRUE(window->Session().NewJob());
    EXPECT_FALSE(window->Session().IsDirty());
}

TEST_F(JobFilesTest, ClosingAChangedJobSavesOnYes)
{
    const QString job = WriteJob(Path(QStringLiteral("close.lpa")), 1, kvFT_Layout | kvFT_Labels);
    auto window = StartedWindow();
    window->show();
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SetIsDirty(true);
    messages_->Answer(MrYes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(StoredGroups(job), 2);
}

// A layout or settings file, or a job whose groups join the ones there,
// loaded over a changed job: the changes stay in the job, so it stays
// changed, and a layout file does not become the file its labels are saved
// into.
TEST_F(JobFilesTest, ChangesKeptBesideALoadedFileStayChanged)
{
    const QString job = WriteJob(Path(QStringLiteral("mine.lpa")), 1, kvFT_Layout | kvFT_Labels);
    const QString layout = WriteJob(Path(QStringLiteral("sheet.lpl")), 0, kvFT_Layout, 2);
    const QString more = WriteJob(Path(QStringLiteral("more.lpe")), 1, kvFT_Labels);
    struct Case {
        const char *what;
        bool changed;
        const QString *file;
        int32_t merge;
        bool staysChanged;
        const QString *jobFileAfter;
    } cases[] = {
        {"layout over a changed job", true, &layout, kMergeReplace, true, &job},
        {"layout over an unchanged job", false, &layout, kMergeReplace, false, &layout},
        {"groups kept beside a changed job's", true, &more, 1, true, &more},
        {"groups replacing a changed job's", true, &more, kMergeReplace, false, &more},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto window = StartedWindow();
        window->Options().SetWarningMerge(kMergeReplace);
        ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
        if (c.changed) {
            window->lbpMain()->LabelGroups()->Add(1);
            window->Session().SetIsDirty(true);
        }
        window->Options().SetWarningMerge(c.merge);
        ASSERT_NE(window->Session().LoadFile(*c.file, false, false), 0);
        EXPECT_EQ(window->Session().IsDirty(), c.staysChanged);
        EXPECT_EQ(window->Session().State().JobFile, QFileInfo(*c.jobFileAfter).absoluteFilePath());
    }
    // Saved after the layout came in, the changed job's file holds its labels.
    auto window = StartedWindow();
    window->Options().SetWarningMerge(kMergeReplace);
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SetIsDirty(true);
    ASSERT_NE(window->Session().LoadFile(layout, false, false), 0);
    ASSERT_TRUE(window->Session().FileSave(1));
    EXPECT_EQ(StoredGroups(job), 2);
}

TEST_F(JobFilesTest, OpenDialogAndItsFolder)
{
    const QString job = WriteJob(Path(QStringLiteral("open/me.lpa")), 2, kvFT_Layout | kvFT_Labels);
    auto window = StartedWindow();
    Folders().DirOpenJob = folder_.path();
    // Cancel leaves job and folder alone.
    dialogs_.seam->Cancel(QuillmarkTest::DialogKind::File);
    EXPECT_FALSE(window->Session().LoadJob(window.get(), QString(), true));
    EXPECT_EQ(Folders().DirOpenJob, folder_.path());
    EXPECT_EQ(GroupCount(*window), 1);

    dialogs_.seam->AnswerFile({job}, 1);
    EXPECT_TRUE(window->Session().LoadJob(window.get(), QString(), true));
    const FileDialogRequest &request = dialogs_.seam->fileRequests.back();
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, GetText(110284));
    EXPECT_EQ(request.initialDir, folder_.path());
    ASSERT_FALSE(request.filters.empty());
    EXPECT_EQ(request.filters[0].pattern, QStringLiteral("*.lpe;*.lpa;*.lpl"));
    EXPECT_EQ(GroupCount(*window), 2);
    EXPECT_EQ(QDir::cleanPath(Folders().DirOpenJob), QFileInfo(job).absolutePath());
    EXPECT_EQ(ReadRecentFiles().value(0), job);

    // A folder of the caller's own is used and not remembered.
    const QString own = Path(QStringLiteral("open"));
    Folders().DirOpenJob = folder_.path();
    dialogs_.seam->AnswerFile({job}, 1);
    EXPECT_TRUE(window->Session().LoadJob(window.get(), own, false));
    EXPECT_EQ(dialogs_.seam->fileRequests.back().initialDir, own);
    EXPECT_EQ(Folders().DirOpenJob, folder_.path());
}

TEST_F(JobFilesTest, OpeningKeepsOrReplacesTheGroupsByTheMergeOption)
{
    const QString two = WriteJob(Path(QStringLiteral("two.lpa")), 2, kvFT_Layout | kvFT_Labels);
    const QString one = WriteJob(Path(QStringLiteral("one.lpe")), 1, kvFT_Labels);
    const QString layout = WriteJob(Path(QStringLiteral("sheet.lpl")), 0, kvFT_Layout, 2);
    struct Case {
        int32_t merge;
        int32_t answer; // 0: no question
        const QString *file;
        int32_t groups;
    };
    const Case cases[] = {
        {kMergeReplace, 0, &one, 1}, {1, 0, &one, 3}, {5, 0, &one, 3},
        {kMergeAsk, MrNo, &one, 1},  {kMergeAsk, MrYes, &one, 3}, {kMergeAsk, MrNo, &layout, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "merge " << c.merge << " answer " << c.answer << " " << c.file->toStdString());
        messages_->shown.clear();
        auto window = StartedWindow();
        window->Options().SetWarningMerge(kMergeReplace);
        ASSERT_NE(window->Session().LoadFile(two, false, false), 0);
        const QString firstKey = Group(*window, 1)->Key();
        window->Options().SetWarningMerge(c.merge);
        if (c.answer)
            messages_->Answer(c.answer);
        EXPECT_NE(window->Session().LoadFile(*c.file, false, false), 0);
        EXPECT_EQ(GroupCount(*window), c.groups);
        if (c.answer) {
            ASSERT_EQ(messages_->shown.size(), 1u);
            EXPECT_EQ(messages_->shown[0].text, GetText(110285));
            EXPECT_EQ(messages_->shown[0].style, MbYesNo | MbIconQuestion | MbDefaultButton2);
        } else {
            EXPECT_TRUE(messages_->shown.empty());
        }
        if (c.groups >= 2) {
            EXPECT_EQ(Group(*window, 1)->Key(), firstKey) << "the old groups come first";
        }
        // Every group has a key of its own.
        QStringList keys;
        for (const auto &group : *window->lbpMain()->LabelGroups())
            keys.push_back(group->Key().toLower());
        EXPECT_EQ(keys.removeDuplicates(), 0);
        EXPECT_FALSE(keys.contains(QString()));
    }
    // Into a job without groups nothing is asked.
    auto window = StartedWindow();
    window->lbpMain()->LabelGroups()->Clear();
    window->Options().SetWarningMerge(kMergeAsk);
    messages_->shown.clear();
    EXPECT_NE(window->Session().LoadFile(one, false, false), 0);
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(JobFilesTest, OpeningResetsSelectionVisibilityAndHistory)
{
    const QString job = WriteJob(Path(QStringLiteral("view.lpa")), 2, kvFT_Layout | kvFT_Labels);
    auto window = StartedWindow();
    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SaveState(QStringLiteral("add"));
    ASSERT_TRUE(window->UndoAction()->isEnabled());
    ElementKindVisible()[1] = false; // texts hidden
    window->State().IsMulti = true;
    window->State().LastGroupClicked = 2;
    window->Options().SetWarningMerge(1);
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    ShowAllElementKinds();
    EXPECT_FALSE(window->State().IsMulti);
    EXPECT_EQ(window->State().LastGroupClicked, 0);
    EXPECT_FALSE(window->State().LastSelMov);
    for (const auto &group : *window->lbpMain()->LabelGroups()) {
        EXPECT_FALSE(group->Selected());
        const auto elements = group->LabelElements();
        for (int32_t i = 1; i <= elements->Count(); ++i)
            EXPECT_EQ(elements->Item(i)->Visible(), elements->Item(i)->MoveableType() != kvET_Text);
    }
    EXPECT_EQ(window->lbpMain()->UndoRedo()->Count(), 1);
    EXPECT_FALSE(window->UndoAction()->isEnabled());
}

TEST_F(JobFilesTest, DamagedFilesChangeNothing)
{
    const QString good = WriteJob(Path(QStringLiteral("good.lpa")), 2, kvFT_Layout | kvFT_Labels);
    const QString damaged = Path(QStringLiteral("damaged"));
    MakeDamagedFiles(good, damaged);
    const QString recent = Path(QStringLiteral("recent.lpa"));
    PushRecentFile(recent);
    for (const char *name : {"truncated.lpa", "foreign.lpa", "empty.lpa"}) {
        SCOPED_TRACE(name);
        const QString file = damaged + QLatin1Char('/') + QString::fromLatin1(name);
        ASSERT_TRUE(QFileInfo::exists(file));
        auto window = StartedWindow();
        ASSERT_NE(window->Session().LoadFile(good, false, false), 0);
        window->lbpMain()->LabelGroups()->Add(1);
        window->Session().SaveState(QStringLiteral("add"));
        window->Session().SetIsDirty(true);
        const QString title = window->windowTitle();
        messages_->shown.clear();
        messages_->Answer(MrOk);
        EXPECT_EQ(window->Session().LoadFile(file, false, true), 0);
        ASSERT_EQ(messages_->shown.size(), 1u);
        // The refusal names the file.
        EXPECT_EQ(messages_->shown[0].text, GetText(110286) + QStringLiteral("\n\n") + QDir::toNativeSeparators(file));
        EXPECT_EQ(messages_->shown[0].style, MbIconStop);
        EXPECT_EQ(GroupCount(*window), 3) << "the old groups stay";
        EXPECT_EQ(window->Session().JobFile(), good);
        EXPECT_TRUE(window->Session().IsDirty());
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 1) << "the history is kept";
        EXPECT_EQ(ReadRecentFiles().value(0), recent);
    }
    // A missing file or an empty name: nothing, not even a message.
    auto window = StartedWindow();
    messages_->shown.clear();
    EXPECT_EQ(window->Session().LoadFile(Path(QStringLiteral("missing.lpa")), false, true), 0);
    EXPECT_EQ(window->Session().LoadFile(QString(), false, true), 0);
    EXPECT_TRUE(messages_->shown.empty());
}

// A label file whose pictures need more memory than the program may use is
// refused with the reader's own words, which name the file and the memory,
// in the window and by /P, in the interface language; not as a damaged file.
TEST_F(JobFilesTest, AJobWhosePicturesPassTheBudgetIsRefusedForItsMemory)
{
    auto writer = LabelPrinter::Create();
    writer->InitProperties();
    writer->SetScreenUpdate(false);
    QImage picture(1200, 1200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    ASSERT_TRUE(writer->LabelGroups()->Add(1)->Graphics()->Add()->ImagePlus()->LoadFromBytes(png));
    const QString file = Path(QStringLiteral("large picture.lpa"));
    QVariant target(file);
    ASSERT_NE(writer->Save(target, kvFT_Layout | kvFT_Labels), 0);

    // 1200 x 1200 pixels held four times over pass 8 MB.
    struct BudgetGuard {
        BudgetGuard() { platform::SetMemoryBudget(int64_t(8) << 20); }
        ~BudgetGuard()
        {
            platform::SetMemoryBudget(0);
            SetLanguageIndex(kEnglish);
        }
    } budget;
    struct Language {
        int32_t index;
        const char16_t *memory;  // the word for memory
        const char16_t *picture; // and for the pictures
    };
    const Language languages[] = {
        {kEnglish, u"memory", u"pictures"}, {3, u"Speicher", u"Bilder"}, {6, u"mémoire", u"images"}};
    for (const Language &l : languages) {
        SCOPED_TRACE(testing::Message() << "language " << l.index);
        SetLanguageIndex(l.index);
        const auto saysWhy = [&](const QString &text) {
            return text.contains(file) && text.contains(QString::fromUtf16(l.memory))
                   && text.contains(QString::fromUtf16(l.picture)) && !text.contains(GetText(110286))
                   && (l.index == kEnglish || !text.contains(QStringLiteral("memory")));
        };
        auto window = StartedWindow();
        messages_->shown.clear();
        messages_->Answer(MrOk);
        EXPECT_EQ(window->Session().LoadFile(file, false, true), 0);
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_TRUE(saysWhy(messages_->shown[0].text)) << messages_->shown[0].text.toStdString();

        QString err;
        QTextStream stream(&err);
        EXPECT_EQ(RunPrintMode(file, stream), 3);
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(saysWhy(err)) << err.toStdString();
    }
}

TEST_F(JobFilesTest, FileVersionsCompareByNumber)
{
    struct Case {
        const char *file;
        const char *engine;
        bool older;
    };
    const Case cases[] = {
        {"5.0.9", "5.0.10", true},  {"5.0.10", "5.0.9", false}, {"5.0.9", "5.0.9", false},
        {"4.9.99", "5.0.0", true},  {"5.1", "5.0.7", false},    {"5.0", "5.0.1", true},
        {"Beta", "5.0.9", false},   {"", "5.0.9", false},       {"10.0.0", "9.9.9", false},
        {"5.0.x", "5.0.1", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsOlderFileVersion(QString::fromLatin1(c.file), QString::fromLatin1(c.engine)), c.older)
            << c.file << " against " << c.engine;
}

TEST_F(JobFilesTest, ActionsAndTheirKeys)
{
    auto window = StartedWindow();
    EXPECT_EQ(window->NewAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(window->OpenAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(window->SaveAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(window->UndoAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(window->RedoAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    for (QAction *action : {window->NewAction(), window->OpenAction(), window->SaveAction(), window->SaveAsAction(),
                            window->UndoAction(), window->RedoAction()})
        EXPECT_TRUE(window->actions().contains(action));

    // Ctrl+S on a job with a file writes it.
    const QString job = WriteJob(Path(QStringLiteral("keys.lpa")), 1, kvFT_Layout | kvFT_Labels);
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SetIsDirty(true);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // The click leaves the process's key state with Ctrl held.
    QTest::keyRelease(window->windowHandle(), Qt::Key_Control, Qt::NoModifier);
    ASSERT_FALSE(IsCtrlDown());
    EXPECT_FALSE(window->Session().IsDirty());
    EXPECT_EQ(StoredGroups(job), 2);
}

TEST_F(JobFilesTest, PicturesOfOlderFilesLoseTheirGamma)
{
    // A job written by this engine, then marked as written by an older one:
    // its version text is patched in place ("5.0.0" -> "4.9.9").
    auto writer = LabelPrinter::Create();
    writer->InitProperties();
    writer->SetScreenUpdate(false);
    writer->LabelGroups()->Add(1)->Graphics()->Add()->ImagePlus()->SetGamma(0.5f);
    writer->PageBoxes()->Add(QStringLiteral("box"))->ImagePlus()->SetGamma(0.5f);
    const QString current = Path(QStringLiteral("current.lpa"));
    QVariant target(current);
    ASSERT_NE(writer->Save(target, kvFT_Layout | kvFT_Labels), 0);
    QByteArray bytes = Bytes(current);
    const QString version = writer->Version();
    ASSERT_EQ(version, QStringLiteral("5.0.0"));
    for (const QByteArray &from : {version.toLatin1(), QByteArray(reinterpret_cast<const char *>(version.utf16()),
                                                                  version.size() * 2)}) {
        const QString older = QStringLiteral("4.9.9");
        const QByteArray to = from.size() == version.size()
                                  ? older.toLatin1()
                                  : QByteArray(reinterpret_cast<const char *>(older.utf16()), older.size() * 2);
        bytes.replace(from, to);
    }
    const QString old = Path(QStringLiteral("old.lpa"));
    QuillmarkTest::SettingsSandbox::WriteBytes(old, bytes);
    ASSERT_EQ(writer->FileVersion(old), QStringLiteral("4.9.9"));

    for (const QString &file : {current, old}) {
        SCOPED_TRACE(file.toStdString());
        auto window = StartedWindow();
        window->Options().SetWarningMerge(kMergeReplace);
        ASSERT_NE(window->Session().LoadFile(current, false, false), 0);
        window->Options().SetWarningMerge(1);
        ASSERT_NE(window->Session().LoadFile(file, false, false), 0);
        ASSERT_EQ(GroupCount(*window), 2);
        const float expected = file == old ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(Group(*window, 1)->Graphics()->Item(1)->ImagePlus()->Gamma(), 0.5f) << "kept from before";
        EXPECT_FLOAT_EQ(Group(*window, 2)->Graphics()->Item(1)->ImagePlus()->Gamma(), expected);
        EXPECT_FLOAT_EQ(window->lbpMain()->PageBoxes()->Item(1)->ImagePlus()->Gamma(), 0.5f);
        EXPECT_FLOAT_EQ(window->lbpMain()->PageBoxes()->Item(2)->ImagePlus()->Gamma(), expected);
    }
}

TEST_F(JobFilesTest, OpeningPutsBackSelectionSortAndPictureModes)
{
    auto writer = LabelPrinter::Create();
    writer->InitProperties();
    writer->SetScreenUpdate(false);
    // A group whose stored filter is off and whose sort is on, descending;
    // the second record is not marked for printing.
    auto bound = writer->LabelGroups()->Add(1);
    auto records = Records(QStringLiteral("n"), 3);
    records->MoveFirst();
    records->MoveNext();
    records->Fields().Item(QStringLiteral("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g")).SetValue(false);
    records->Update();
    bound->DataHolder()->SetRecordset(records);
    bound->DataHolder()->SetIsFiltered(false);
    bound->DataHolder()->SetIsSorted(true);
    bound->DataHolder()->SetSort(QStringLiteral("Name\t1"));
    // Pictures of an older file without a mode: bound to a field of the
    // group's source, or fixed.
    auto withField = bound->Graphics()->Add();
    withField->SetDataField(QStringLiteral("Name"));
    bound->Graphics()->Add();
    auto fixed = bound->Graphics()->Add();
    fixed->SetDataMode(1);
    auto unbound = writer->LabelGroups()->Add(1)->Graphics()->Add();
    unbound->SetDataField(QStringLiteral("Name"));
    for (const auto &group : *writer->LabelGroups())
        for (int32_t i = 1; i <= group->Graphics()->Count(); ++i)
            if (group->Graphics()->Item(i)->DataMode() != 1)
                group->Graphics()->Item(i)->SetDataMode(0);
    const QString job = Path(QStringLiteral("data.lpa"));
    QVariant target(job);
    ASSERT_NE(writer->Save(target, kvFT_Layout | kvFT_Labels), 0);

    auto window = StartedWindow();
    ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
    ASSERT_EQ(GroupCount(*window), 2);
    const auto loaded = Group(*window, 1)->DataHolder()->Recordset();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Names(*loaded), (QStringList{"n3", "n1"}));
    const auto graphics = Group(*window, 1)->Graphics();
    EXPECT_EQ(graphics->Item(1)->DataMode(), 2);
    EXPECT_EQ(graphics->Item(2)->DataMode(), 1);
    EXPECT_EQ(graphics->Item(3)->DataMode(), 1);
    EXPECT_EQ(Group(*window, 2)->Graphics()->Item(1)->DataMode(), 1) << "a group without a data source";
}

} // namespace KV_UNITY_ID
