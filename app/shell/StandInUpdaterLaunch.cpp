// Stand-ins until the update program's launch arrives.
#include "app/shell/UpdaterLaunch.h"

namespace Quillmark5 {

void WeeklyUpdateCheck() {}
void ReplaceUpdaterExe() {}
void ListenForUpdater(MainWindow &) {}

} // namespace Quillmark5
