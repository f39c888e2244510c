// The main program's side of the update program: the weekly check at start,
// a waiting new copy of the updater put in place, and the per-user channel
// on which the updater asks whether the main program runs and asks it to
// close (the messages are in updater/UpdaterChannel.h).
#pragma once

namespace Quillmark5 {

class MainWindow;

// At every start outside print mode: starts the update program silently at
// most about once a week.
void WeeklyUpdateCheck();
// At start: a waiting "OrvoUpdate.ex_" replaces the update program while no
// update program runs.
void ReplaceUpdaterExe();
// Answers the update program for as long as window lives.
void ListenForUpdater(MainWindow &window);

} // namespace Quillmark5
