// The notice after an upgrade: at the main window's first activation, once
// for each new major or minor version, the help page of the new features
// (topic 1025) opens in the desktop's browser. The version it last opened
// for is kept in the setting "last_run_version" as "MMM.mmm" ("005.003" for
// 5.3). Not in Italian.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace Quillmark5 {

constexpr int32_t kNewFeaturesTopic = 1025;

// "005.003" for major 5 and minor 3.
QString UpgradeVersionText(int32_t major, int32_t minor);
// Opens the page when the version sorts after the stored one (a stored text
// longer than 7 characters is first cut to 7 and written back) and stores
// the version; true when it asked the desktop to open the page. Never
// throws.
bool ShowUpgradeNotice(int32_t major, int32_t minor);

// What new main windows call at their first activation: empty until the
// program's windows are registered (RegisterStartupWindows), then the
// notice for the program's own version.
std::function<void()> &RegisteredUpgradeNotice();

} // namespace Quillmark5
