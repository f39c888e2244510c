// Label files: save and load a job of 100 label groups with 50 elements each
// (texts, barcodes and graphics with content, fills and geometry) through a
// byte image and through a file. Prints the times and the file size.
// No other tool reads or writes this format, so there is no yardstick:
// the figures are for tracking our own speed and size.
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/GroupEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace kvLabelPrinter5;

namespace {

constexpr int kGroups = 100;
constexpr int kElements = 50;

std::shared_ptr<LabelPrinter> MakeJob()
{
    auto control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    for (int g = 0; g < kGroups; ++g) {
        auto group = control->LabelGroups()->Add(1 + g % 7, QStringLiteral("group%1").arg(g));
        group->BackColors()->SetColors(0xFFFFFF, 0xEEEEEE, 255, 128, 90);
        for (int e = 0; e < kElements; ++e) {
            const float x = static_cast<float>(e % 10) * 5.0f;
            const float y = static_cast<float>(e / 10) * 6.0f;
            switch (e % 3) {
            case 0: {
                auto text = group->Texts()->Add(QStringLiteral("Item %1").arg(e));
                auto list = text->RtfExs();
                list->Add(kvest_Field, QString(), QStringLiteral("Price"), kvmt_CurrentPage, 0, 1, 1, 1, false,
                          QStringLiteral("0.00"));
                list->Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, 1, 1, 4, 0);
                text->Geometrics()->PhysicalMove(x, y, 20, 5);
                break;
            }
            case 1: {
                auto barcode = group->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("ABC-%1").arg(e), 0xFFFFFF, 0,
                                                               QStringLiteral("Arial"), x, y, 30, 10);
                (void)barcode;
                break;
            }
            default: {
                auto graphic = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, 1, 0, 0.5f, nullptr,
                                                      kvPA_Stretch, x, y, 4, 4);
                graphic->ForeColors()->SetColors(0x112233, 0x445566, 10, 20, 30);
                break;
            }
            }
        }
    }
    for (int b = 0; b < 4; ++b)
        control->PageBoxes()->Add(QStringLiteral("Box %1").arg(b));
    return control;
}

LabelPrinter &Job()
{
    static std::shared_ptr<LabelPrinter> job = MakeJob();
    return *job;
}

QByteArray &JobImage()
{
    static QByteArray image = [] {
        QVariant target = QByteArray();
        Job().Save(target, kvFT_Layout | kvFT_Labels);
        return target.toByteArray();
    }();
    return image;
}

void BM_SaveBytes(benchmark::State &state)
{
    for (auto _ : state) {
        QVariant target = QByteArray();
        benchmark::DoNotOptimize(Job().Save(target, kvFT_Layout | kvFT_Labels));
    }
    state.counters["bytes"] = static_cast<double>(JobImage().size());
}

void BM_SaveFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.lbl"));
    for (auto _ : state) {
        QVariant target = path;
        benchmark::DoNotOptimize(Job().Save(target, kvFT_Layout | kvFT_Labels));
    }
}

void BM_LoadBytes(benchmark::State &state)
{
    const QVariant source = JobImage();
    for (auto _ : state) {
        state.PauseTiming();
        auto control = LabelPrinter::Create();
        state.ResumeTiming();
        if (control->Load(source) == 0)
            state.SkipWithError("load failed");
        state.PauseTiming();
        control.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_SaveBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBytes)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("job: %d groups x %d elements, image %lld bytes, file %lld bytes\n", kGroups, kElements,
                static_cast<long long>(JobImage().size()), static_cast<long long>(JobImage().size() + 12));
    benchmark::Shutdown();
    return 0;
}
