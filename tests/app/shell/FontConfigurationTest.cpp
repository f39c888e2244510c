// The font configuration read on a thread of its own at the start of print
// mode.
#include "app/shell/Startup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

// A second start while the first read runs, and a wait with nothing
// running (as at the end of a start that waited already), are no-ops: a
// thread started over a running one would end the process.
TEST(FontConfiguration, StartsOnceAndWaitsAnyNumberOfTimes)
{
    AwaitFontConfiguration();
    StartFontConfiguration();
    StartFontConfiguration();
    AwaitFontConfiguration();
    EXPECT_NE(FcConfigGetCurrent(), nullptr);
    AwaitFontConfiguration();
    // Read again after a wait: a new thread, waited for as well.
    StartFontConfiguration();
    AwaitFontConfiguration();
    EXPECT_NE(FcConfigGetCurrent(), nullptr);
}

} // namespace KV_UNITY_ID
