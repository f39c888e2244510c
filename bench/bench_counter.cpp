// Counter texts at near and far label numbers: the cost must not grow with
// the label number (a counter at label 2,000,000,000 costs what one at label
// 1 costs). The "Table" variant is the plain alternative, a cached table of
// values built by iteration up to the requested position plus 1000, shown
// for comparison at the positions where it is still affordable.
#include "engine/model/CounterValues.h"
#include "engine/model/RtfStringEx.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kvLabelPrinter5;

namespace {

std::shared_ptr<RtfStringEx> MakeCounter()
{
    auto c = RtfStringEx::Create();
    c->SetExStringType(kvest_Counter);
    c->SetCounterStart(1);
    c->SetCounterStep(3);
    c->SetCounterWrapValue(1000000000);
    c->SetCounterNumDigits(10);
    return c;
}

void BM_GetCounter(benchmark::State &state)
{
    auto c = MakeCounter();
    const int32_t first = static_cast<int32_t>(state.range(0));
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c->GetCounter(first + i));
        i = (i + 1) % 10000;
    }
}
BENCHMARK(BM_GetCounter)->Arg(1)->Arg(1000000)->Arg(2000000000);

// One print run of 10,000 labels from the given label number with a fresh
// table, as a table-caching implementation would do it.
void BM_TableRun(benchmark::State &state)
{
    const int64_t first = state.range(0);
    for (auto _ : state) {
        std::vector<double> table;
        const CounterSequence seq{1, 3, 1000000000};
        for (int64_t n = first - 1; n < first - 1 + 10000; ++n) {
            if (static_cast<int64_t>(table.size()) <= n + 1) {
                const int64_t size = n + 1001;
                table.resize(static_cast<size_t>(size));
                double v = seq.start - seq.step;
                for (int64_t k = 0; k < size; ++k) {
                    v += seq.step;
                    if (v > 1000000000.0)
                        v = seq.start;
                    table[static_cast<size_t>(k)] = v;
                }
            }
            benchmark::DoNotOptimize(CounterDigits(table[static_cast<size_t>(n)], CounterAlphabet(0), 10));
        }
    }
}
BENCHMARK(BM_TableRun)->Arg(1)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ClosedFormRun(benchmark::State &state)
{
    const int32_t first = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        auto c = MakeCounter();
        for (int32_t i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(c->GetCounter(first + i));
    }
}
BENCHMARK(BM_ClosedFormRun)->Arg(1)->Arg(1000000)->Arg(2000000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
