// The steps of a label-file load as a host sees them through its hook: a
// hook that stops the load at any step leaves the control's job as it was,
// the hook never runs while the job is half taken over, and loads outside a
// hook's scope run as before.
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/LoadProgress.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Texts.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kAll = kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;

QByteArray PictureBytes(int shade)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(qRgb(shade, 255 - shade, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A job of two groups with texts and pictures and a page box, as a file's
// bytes: each group texts texts and pictures graphics with pictures of
// their own.
QByteArray JobBytes(int texts, int pictures)
{
    const std::shared_ptr<LabelPrinter> source = LabelPrinter::Create();
    source->SetScreenUpdate(false);
    source->LabelGroups()->Clear();
    int shade = 0;
    for (int g = 0; g < 2; ++g) {
        const auto group = source->LabelGroups()->Add(1);
        for (int i = 0; i < texts; ++i)
            group->Texts()->Add(QStringLiteral("text %1").arg(i));
        for (int i = 0; i < pictures; ++i) {
            const auto graphic = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0,
                                                        0.5f, nullptr, kvPA_Stretch, 1, 1, 5, 5);
            graphic->ImagePlus()->LoadFromBytes(PictureBytes(++shade % 256));
        }
    }
    source->PageBoxes()->Add(QStringLiteral("page"));
    QVariant target = QByteArray();
    EXPECT_EQ(source->Save(target, kAll), kAll);
    return target.toByteArray();
}

// The control's job as a file holds it.
QByteArray Saved(LabelPrinter &control)
{
    QVariant target = QByteArray();
    control.Save(target, kAll);
    return target.toByteArray();
}

// A control holding a job of its own, unchanged since it was read.
std::shared_ptr<LabelPrinter> ControlWithJob()
{
    const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    control->Load(QVariant(JobBytes(3, 1)));
    return control;
}

// Counts the steps of a load of bytes into a control of its own.
int StepsOf(const QByteArray &bytes)
{
    int steps = 0;
    LoadProgressScope scope([&steps] { ++steps; });
    const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    EXPECT_EQ(control->Load(QVariant(bytes)), kAll);
    return steps;
}

} // namespace

// The load takes a step at least per element and picture, and a file of
// many entries takes more while it is checked.
TEST(LoadProgressTest, ALoadTakesAStepPerElementAndPicture)
{
    const int few = StepsOf(JobBytes(10, 0));
    const int many = StepsOf(JobBytes(3000, 0));
    // Two groups of texts, read once into the staging control.
    EXPECT_GE(many, 2 * 3000);
    EXPECT_GT(many, few + 2 * 2990);
    // Each picture is decoded once, besides its element's step.
    const int pictures = StepsOf(JobBytes(0, 20));
    EXPECT_GE(pictures, 2 * 20 * 2);
}

// Reading a large file takes steps of its own, so a host's Cancel is heard
// while the file is read, before any entry of it is checked: a job whose
// file holds 40 MB in one entry (a tag) takes steps from its file that its
// bytes in memory do not, and a stop at the first of them leaves the job.
TEST(LoadProgressTest, ReadingALargeFileTakesStepsThatCanStopIt)
{
    QByteArray bytes;
    {
        const std::shared_ptr<LabelPrinter> source = LabelPrinter::Create();
        source->SetScreenUpdate(false);
        source->SetTag(QString(40 << 20, u't'));
        QVariant target = QByteArray();
        ASSERT_EQ(source->Save(target, kAll), kAll);
        bytes = target.toByteArray();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tagged.lbl"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LabelFileBytes(bytes));
    }
    int fromFile = 0;
    {
        LoadProgressScope scope([&fromFile] { ++fromFile; });
        const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
        control->SetScreenUpdate(false);
        ASSERT_EQ(control->Load(QVariant(path)), kAll);
        EXPECT_EQ(control->Tag().toString().size(), 40 << 20);
    }
    EXPECT_GE(fromFile - StepsOf(bytes), 4);

    const std::shared_ptr<LabelPrinter> control = ControlWithJob();
    const QByteArray before = Saved(*control);
    bool stopped = false;
    try {
        LoadProgressScope scope([] { throw LoadCancelled(); });
        control->Load(QVariant(path));
    } catch (const LoadCancelled &) {
        stopped = true;
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Saved(*control), before);
}

// A file saved with screen updating on (the control's default) is read
// without a redraw for each element: the load reads its labels with screen
// updating held off, whatever the file's settings say, and leaves it as the
// control had it.
TEST(LoadProgressTest, ALoadRedrawsNothingForEachElementWhateverTheFileSays)
{
    const std::shared_ptr<LabelPrinter> source = LabelPrinter::Create();
    ASSERT_TRUE(source->ScreenUpdate());
    const auto group = source->LabelGroups()->Add(1);
    for (int i = 0; i < 300; ++i)
        group->Texts()->Add(QStringLiteral("text %1").arg(i));
    QVariant target = QByteArray();
    ASSERT_EQ(source->Save(target, kAll), kAll);
    for (const bool on : {false, true}) {
        const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
        control->SetScreenUpdate(on);
        const int32_t before = control->RedrawCount();
        ASSERT_EQ(control->Load(target), kAll);
        EXPECT_LE(control->RedrawCount() - before, 3) << on;
        EXPECT_EQ(control->ScreenUpdate(), on);
        EXPECT_EQ(control->LabelGroups()->Count(), source->LabelGroups()->Count());
    }
}

// A hook that stops the load at any of its steps: the load reports the
// cancellation, the control's job, its properties and the page count are as
// they were, nothing of the file is left in it, and a later load without
// the stop reads the whole file.
TEST(LoadProgressTest, ACancelledLoadLeavesTheJobAsItWas)
{
    struct Case {
        const char *name;
        int texts;
        int pictures;
    };
    const Case cases[] = {{"texts", 400, 0}, {"pictures", 2, 30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = JobBytes(c.texts, c.pictures);
        const int steps = StepsOf(file);
        ASSERT_GT(steps, 10);
        for (const int stopAt : {1, 2, steps / 3, steps / 2, steps - 1, steps}) {
            SCOPED_TRACE(stopAt);
            const std::shared_ptr<LabelPrinter> control = ControlWithJob();
            const QByteArray before = Saved(*control);
            const int32_t groupsBefore = control->LabelGroups()->Count();
            const int32_t pagesBefore = control->PageCount();
            std::weak_ptr<LabelGroup> firstGroup = control->LabelGroups()->Item(1);
            int step = 0;
            bool cancelled = false;
            {
                LoadProgressScope scope([&] {
                    if (++step == stopAt)
                        throw LoadCancelled();
                });
                try {
                    control->Load(QVariant(file));
                } catch (const LoadCancelled &) {
                    cancelled = true;
                }
            }
            EXPECT_TRUE(cancelled);
            EXPECT_EQ(step, stopAt);
            EXPECT_EQ(control->LabelGroups()->Count(), groupsBefore);
            EXPECT_EQ(control->LabelGroups()->Item(1), firstGroup.lock());
            EXPECT_EQ(control->PageCount(), pagesBefore);
            EXPECT_EQ(Saved(*control), before);
            // The same control reads the whole file afterwards.
            EXPECT_EQ(control->Load(QVariant(file)), kAll);
            EXPECT_EQ(control->LabelGroups()->Count(), groupsBefore + 2);
        }
    }
}

// The hook has its turns only while the file is read into the staging
// control: the control's job never changes between two of them, so a host
// that lets its window run there never shows a job half taken over.
TEST(LoadProgressTest, TheHookNeverRunsWhileTheJobIsTakenOver)
{
    const std::shared_ptr<LabelPrinter> control = ControlWithJob();
    const int32_t groupsBefore = control->LabelGroups()->Count();
    const int32_t boxesBefore = control->PageBoxes()->Count();
    int steps = 0;
    int changed = 0;
    {
        LoadProgressScope scope([&] {
            ++steps;
            if (control->LabelGroups()->Count() != groupsBefore || control->PageBoxes()->Count() != boxesBefore)
                ++changed;
        });
        EXPECT_EQ(control->Load(QVariant(JobBytes(200, 5))), kAll);
    }
    EXPECT_GT(steps, 400);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(control->LabelGroups()->Count(), groupsBefore + 2);
}

// The host hears once, before the job is touched, that the load enters the
// stage it cannot stop: a stop asked there still leaves the job as it was,
// and one asked after it never stops the load, which reads the whole file.
TEST(LoadProgressTest, TheLastStageIsToldOnceBeforeTheJobIsTouched)
{
    const QByteArray file = JobBytes(150, 4);
    for (const bool stopAtLastStage : {false, true}) {
        SCOPED_TRACE(stopAtLastStage);
        const std::shared_ptr<LabelPrinter> control = ControlWithJob();
        const QByteArray before = Saved(*control);
        const int32_t groupsBefore = control->LabelGroups()->Count();
        int steps = 0;
        int lastStages = 0;
        int stepsAfterLastStage = 0;
        bool untouchedAtLastStage = false;
        bool cancelled = false;
        {
            LoadProgressScope scope(
                [&] {
                    ++steps;
                    // The user asks for a stop at every turn after it.
                    if (lastStages > 0) {
                        ++stepsAfterLastStage;
                        throw LoadCancelled();
                    }
                },
                [&] {
                    ++lastStages;
                    untouchedAtLastStage = Saved(*control) == before;
                    if (stopAtLastStage)
                        throw LoadCancelled();
                });
            try {
                control->Load(QVariant(file));
            } catch (const LoadCancelled &) {
                cancelled = true;
            }
            // Nothing more of this scope's load reaches the hooks.
            LoadStep();
            LoadLastStage();
        }
        EXPECT_GT(steps, 300);
        EXPECT_EQ(lastStages, 1);
        EXPECT_TRUE(untouchedAtLastStage);
        EXPECT_EQ(stepsAfterLastStage, 0);
        EXPECT_EQ(cancelled, stopAtLastStage);
        if (stopAtLastStage) {
            EXPECT_EQ(Saved(*control), before);
        } else {
            ASSERT_EQ(control->LabelGroups()->Count(), groupsBefore + 2);
            EXPECT_EQ(control->LabelGroups()->Item(groupsBefore + 2)->Texts()->Count(), 150);
        }
    }
    // A load outside any scope, and a new scope after one whose last stage
    // passed, have their steps again.
    int laterSteps = 0;
    int laterLastStages = 0;
    {
        LoadProgressScope scope([&] { ++laterSteps; }, [&] { ++laterLastStages; });
        const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
        control->SetScreenUpdate(false);
        EXPECT_EQ(control->Load(QVariant(file)), kAll);
    }
    EXPECT_GT(laterSteps, 300);
    EXPECT_EQ(laterLastStages, 1);
}

// Scopes nest and give the hook before them back; outside every scope, and
// for a load started from inside the hook, a load runs without one.
TEST(LoadProgressTest, ScopesNestAndALoadInsideTheHookRunsWithoutIt)
{
    const QByteArray file = JobBytes(20, 1);
    int outer = 0;
    int inner = 0;
    {
        LoadProgressScope outerScope([&outer] { ++outer; });
        {
            LoadProgressScope innerScope([&inner] { ++inner; });
            const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
            control->SetScreenUpdate(false);
            EXPECT_EQ(control->Load(QVariant(file)), kAll);
        }
        EXPECT_EQ(outer, 0);
        const int innerSteps = inner;
        EXPECT_GT(innerSteps, 0);
        int nestedLoads = 0;
        LoadProgressScope again([&] {
            ++outer;
            // A load from inside the hook (a window's event starting one).
            if (nestedLoads++ == 0) {
                const std::shared_ptr<LabelPrinter> other = LabelPrinter::Create();
                other->SetScreenUpdate(false);
                EXPECT_EQ(other->Load(QVariant(file)), kAll);
            }
        });
        const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
        control->SetScreenUpdate(false);
        EXPECT_EQ(control->Load(QVariant(file)), kAll);
        EXPECT_EQ(inner, innerSteps);
        EXPECT_EQ(outer, innerSteps);
    }
    // No scope: nothing is called.
    const std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    EXPECT_EQ(control->Load(QVariant(file)), kAll);
    LoadStep();
    EXPECT_EQ(inner, outer);
}

} // namespace KV_UNITY_ID
