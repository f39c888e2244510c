// Jobs of many elements: adding texts, graphics or label groups through the
// collections, loading the saved job and printing it to the PDF printer
// must cost in proportion to the elements. Each step is timed at N and at 2N
// elements (processor time, the least of a few runs, so that a busy machine
// disturbs it little, and the pair measured again where a busy moment still
// got in); twice the elements must cost less than three times as much. A step whose cost per element grows with the job (a walk over
// every other element for each one) costs four times as much at 2N.
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

enum class Kind { Texts, Graphics, Groups, BareGroups, KeyedGroups, KeyedTexts };

std::shared_ptr<LabelPrinter> NewControl()
{
    auto control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    control->SetLayout(7, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0,
                       kvRO_ColThenRow);
    control->SetStarPosition(1, 1);
    control->SetPropertiesRead(true);
    return control;
}

// A digit of 5 points in a 2 mm box, on a grid over the label.
void AddText(LabelGroup &group, int i)
{
    group.Texts()->Add(QString::number(i % 10), kvTA_Left | kvTA_Top, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0,
                       0, QStringLiteral("Arial"), 5, false, float(i % 30) * 2, float((i / 30) % 18) * 2, 2, 2);
}

// N elements of the kind: on one label, or one group (one label) each,
// with a text or without.
void AddElements(LabelPrinter &control, Kind kind, int n)
{
    if (kind == Kind::Groups || kind == Kind::BareGroups || kind == Kind::KeyedGroups) {
        for (int i = 0; i < n; ++i) {
            // The program gives every group a key before it saves a job.
            const auto group =
                control.LabelGroups()->Add(1, kind == Kind::KeyedGroups ? QStringLiteral("G%1").arg(i) : QString());
            if (kind == Kind::Groups)
                AddText(*group, i);
        }
        return;
    }
    const auto group = control.LabelGroups()->Add(1);
    for (int i = 0; i < n; ++i) {
        if (kind == Kind::Texts) {
            AddText(*group, i);
        } else if (kind == Kind::KeyedTexts) {
            AddText(*group, i);
            group->Texts()->Item(group->Texts()->Count())->SetKey(QStringLiteral("T%1").arg(i));
        } else
            group->Graphics()->Add(kvOTRectangle, 0x808080, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.1f, nullptr,
                                   kvPA_Stretch, float(i % 30) * 2, float((i / 30) % 18) * 2, 1.5f, 1.5f);
    }
}

QByteArray SavedJob(Kind kind, int n)
{
    auto control = NewControl();
    AddElements(*control, kind, n);
    QVariant image = QByteArray();
    EXPECT_NE(control->Save(image, kvFT_Layout | kvFT_Labels), 0);
    return image.toByteArray();
}

enum class Step { Add, Load, Print };

double Elapsed(const std::function<void()> &work)
{
    const double start = ProcessSeconds();
    work();
    return ProcessSeconds() - start;
}

// The least processor time of `runs` runs of the step on a job of n
// elements; what the step needs is made beforehand, outside the time.
double LeastTime(Kind kind, Step step, int n, int runs)
{
    double least = 1e9;
    if (step == Step::Add) {
        for (int run = 0; run < runs; ++run) {
            auto control = NewControl();
            least = std::min(least, Elapsed([&] { AddElements(*control, kind, n); }));
        }
        return least;
    }
    const QByteArray image = SavedJob(kind, n);
    if (step == Step::Load) {
        for (int run = 0; run < runs; ++run) {
            auto control = NewControl();
            least = std::min(least, Elapsed([&] { EXPECT_NE(control->Load(image), 0); }));
        }
        return least;
    }
    QTemporaryDir dir;
    auto control = NewControl();
    EXPECT_NE(control->Load(image), 0);
    control->UpdatePageCount();
    control->SetPage(1);
    auto s = control->PrintSettings();
    s->SetDeviceName(PdfPrinterName());
    s->SetPdfFileName(dir.filePath(QStringLiteral("job.pdf")));
    for (int run = 0; run < runs; ++run)
        least = std::min(least, Elapsed([&] { EXPECT_TRUE(control->PrintLabels()); }));
    return least;
}

struct ScalingCase {
    const char *name;
    Kind kind;
    Step step;
    int n;
    int runs;
};

TEST(ElementCountScaling, TwiceTheElementsCostLessThanThreeTimesTheTime)
{
    // Sizes where a walk over the collection per element outweighs the
    // element's own work.
    const ScalingCase cases[] = {
        {"add texts", Kind::Texts, Step::Add, 2000, 3},
        {"add graphics", Kind::Graphics, Step::Add, 2000, 3},
        {"add label groups", Kind::Groups, Step::Add, 2500, 3},
        {"load label groups", Kind::BareGroups, Step::Load, 5000, 3},
        {"load label groups with keys", Kind::KeyedGroups, Step::Load, 2500, 3},
        {"load texts with keys", Kind::KeyedTexts, Step::Load, 5000, 3},
        {"print texts", Kind::Texts, Step::Print, 5000, 5},
        {"print label groups", Kind::Groups, Step::Print, 5000, 5},
    };
    // A machine busy with other work can slow one measure of a pair now
    // and then (caches, memory pressure, page faults); a step whose cost
    // per element grows with the job is four times as dear at every try.
    // So a pair is measured again, up to three times, until it holds.
    constexpr int kTries = 3;
    for (const ScalingCase &c : cases) {
        double once = 0;
        double twice = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            once = LeastTime(c.kind, c.step, c.n, c.runs);
            twice = LeastTime(c.kind, c.step, 2 * c.n, c.runs);
            std::printf("%-20s %6d: %8.4f s  %6d: %8.4f s  x%.2f\n", c.name, c.n, once, 2 * c.n, twice,
                        twice / once);
            if (twice < 3 * once)
                break;
        }
        EXPECT_LT(twice, 3 * once) << c.name << ": " << c.n << " elements " << once << " s, " << 2 * c.n
                                   << " elements " << twice << " s";
    }
}

} // namespace KV_UNITY_ID
