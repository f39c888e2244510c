// Every fuzz target stands for a machine whose memory budget fits well
// within libFuzzer's own memory limit (2 GB by default, which the address
// sanitizer's shadow and quarantine share): an input the budget lets
// through must then also run within that limit, and one that goes past the
// limit is a peak the budget failed to count. On the machine's own budget
// (a quarter of its memory) a target would stop at libFuzzer's limit on
// work the program rightly accepts, such as a clipboard whose quantity
// column asks for millions of copies.
#include "platform/MemoryBudget.h"

#include <cstdint>

namespace {

const bool g_budgetSet = [] {
    platform::SetMemoryBudget(int64_t(256) << 20);
    return true;
}();

} // namespace
