// The undo history on jobs of 10, 100 and 1,000 elements (texts, graphics
// and barcodes in label groups, a few page boxes, no record sets).
//
// SaveState_Ours records one state; the yardstick is what a host would do
// without a history: save the whole job into a byte array each time
// (Save_Bytes, the label-file writer with layout and labels). Undo_Ours
// steps back and forth between two states (one Undo or Redo per
// iteration); its yardstick is loading the same job's byte array into a
// control and removing the old objects (Load_Bytes).
//
// Printed after the table: time per snapshot and per restore, the cost per
// element (flat when the cost grows linearly), the ratios against the
// yardsticks (above 1: the history is faster) and the snapshot size.
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace kvLabelPrinter5;

namespace {

// A job of n elements: groups of up to 50 elements, every fifth element a
// graphic, every tenth a barcode, the rest texts; three page boxes.
std::shared_ptr<LabelPrinter> MakeJob(int n)
{
    auto control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    std::shared_ptr<LabelGroup> group;
    for (int i = 0; i < n; ++i) {
        if (i % 50 == 0)
            group = control->LabelGroups()->Add(3, QStringLiteral("group%1").arg(i / 50));
        const float x = float(i % 7), y = float(i % 11);
        if (i % 10 == 9)
            group->Barcodes()->Add(kvEAN13, QStringLiteral("400638133393"), 0xFFFFFF, 0, QStringLiteral("Arial"), x, y);
        else if (i % 5 == 4)
            group->Graphics()->Add(kvOTRectangle, 0xFF0000, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                   kvPA_Stretch, x, y, 20, 5);
        else
            group->Texts()->Add(QStringLiteral("Article %1, net weight 250 g").arg(i), kvTA_Left | kvTA_Middle,
                                kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 8, false,
                                x, y, 30, 6);
    }
    for (int i = 0; i < 3; ++i)
        control->PageBoxes()->Add(QStringLiteral("Page box %1").arg(i));
    return control;
}

void SaveState_Ours(benchmark::State &state)
{
    const auto control = MakeJob(int(state.range(0)));
    const auto history = control->UndoRedo();
    history->SetMaxLevels(255);
    history->Reset();
    int step = 0;
    for (auto _ : state) {
        // A real step changes the job; here every snapshot is written
        // afresh, and the unchanged bytes are then shared.
        history->SaveState(QStringLiteral("step"));
        ++step;
    }
    state.counters["snapshot_bytes"] = double(history->State(history->Current()).size());
    state.counters["history_bytes"] = double(history->MemoryBytes());
    PropertyBag bag;
    bag.SetContents(history->State(history->Current()));
    state.counters["entries"] = double(bag.EntryCount());
}

// The same with a change before every snapshot, as in real use: each
// snapshot is new bytes the history has to keep (ten levels here, filled
// before the timing, so the oldest state drops out at every step).
void SaveState_Changed(benchmark::State &state)
{
    const auto control = MakeJob(int(state.range(0)));
    const auto history = control->UndoRedo();
    history->SetMaxLevels(10);
    history->Reset();
    const auto text = control->LabelGroups()->Item(1)->Texts()->Item(1);
    int step = 0;
    for (int i = 0; i < 10; ++i) {
        text->SetCaption(QStringLiteral("Article, step %1").arg(++step));
        history->SaveState(QStringLiteral("step"));
    }
    for (auto _ : state) {
        text->SetCaption(QStringLiteral("Article, step %1").arg(++step));
        history->SaveState(QStringLiteral("step"));
    }
    state.counters["history_bytes"] = double(history->MemoryBytes());
}

void Save_Bytes(benchmark::State &state)
{
    const auto control = MakeJob(int(state.range(0)));
    for (auto _ : state) {
        QVariant target = QByteArray();
        benchmark::DoNotOptimize(control->Save(target, kvFT_Layout | kvFT_Labels));
    }
}

void Undo_Ours(benchmark::State &state)
{
    const auto control = MakeJob(int(state.range(0)));
    const auto history = control->UndoRedo();
    history->Reset();
    control->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("one more"));
    history->SaveState(QStringLiteral("add"));
    bool back = true;
    for (auto _ : state) {
        if (back)
            history->Undo();
        else
            history->Redo();
        back = !back;
    }
}

void Load_Bytes(benchmark::State &state)
{
    const auto control = MakeJob(int(state.range(0)));
    QVariant bytes = QByteArray();
    control->Save(bytes, kvFT_Layout | kvFT_Labels);
    for (auto _ : state) {
        const int32_t m = control->PageBoxes()->Count();
        const int32_t n = control->LabelGroups()->Count();
        control->Load(bytes);
        for (int32_t i = 0; i < m; ++i)
            control->PageBoxes()->Remove(1);
        for (int32_t i = 0; i < n; ++i)
            control->LabelGroups()->Remove(1);
    }
}

BENCHMARK(SaveState_Ours)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveState_Changed)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save_Bytes)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Undo_Ours)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Load_Bytes)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &r : runs) {
            if (r.error_occurred)
                continue;
            times_[r.benchmark_name()] = r.GetAdjustedRealTime(); // microseconds
            const auto bytes = r.counters.find("snapshot_bytes");
            if (bytes != r.counters.end())
                bytes_[r.benchmark_name()] = bytes->second.value;
        }
    }
    void Print() const
    {
        for (const char *n : {"10", "100", "1000"}) {
            const auto get = [&](const char *name) {
                const auto it = times_.find(std::string(name) + "/" + n);
                return it == times_.end() ? 0.0 : it->second;
            };
            const double save = get("SaveState_Ours"), file = get("Save_Bytes");
            const double undo = get("Undo_Ours"), load = get("Load_Bytes");
            const double changed = get("SaveState_Changed");
            const double elements = std::stod(n);
            const auto size = bytes_.find(std::string("SaveState_Ours/") + n);
            const double snapshot = size == bytes_.end() ? 0.0 : size->second;
            std::printf(
                "%5s elements: SaveState %.3f ms (%.2f us/element), Save to bytes %.3f ms, ratio %.2f; "
                "SaveState after a change %.3f ms; Undo %.3f ms (%.2f us/element), Load + remove %.3f ms, ratio %.2f; "
                "snapshot %.0f bytes (%.0f per element)\n",
                n, save / 1000, save / elements, file / 1000, save > 0 ? file / save : 0.0, changed / 1000, undo / 1000,
                undo / elements, load / 1000, undo > 0 ? load / undo : 0.0, snapshot, snapshot / elements);
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> bytes_;
};

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print();
    benchmark::Shutdown();
    return 0;
}
