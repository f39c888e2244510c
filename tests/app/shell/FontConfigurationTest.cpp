// The font configuration read on a thread of its own at the start of print
// mode.
#include "app/shell/Startup.h"

#include <QFont>
#include <QFontMetricsF>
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
    FinishFontConfiguration();
}

// Print mode's order: the fill of Qt's font database is allowed once the
// application object exists and goes on after the wait for the
// configuration; a font measured meanwhile is measured as usual; the end
// waits for the thread, so that a start after it reads again. Allowing or
// ending with nothing started does nothing.
TEST(FontConfiguration, TheDatabaseFillGoesOnBesideTheJobUntilTheEnd)
{
    AllowFontDatabaseFill();
    FinishFontConfiguration();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StartFontConfiguration();
        AllowFontDatabaseFill();
        AwaitFontConfiguration();
        EXPECT_NE(FcConfigGetCurrent(), nullptr);
        EXPECT_GT(QFontMetricsF(QFont(QStringLiteral("DejaVu Sans"))).height(), 0);
        FinishFontConfiguration();
        FinishFontConfiguration();
    }
}

} // namespace KV_UNITY_ID
