// The update program's help: one HTML page of our own for each of its two
// windows, opened in the desktop's browser (QDesktopServices). A help file
// named on the command line or in a restore-point file is never opened.
//
// The pages are installed under share/quillmark/help/orvoupdate/; a program
// run from its build folder finds them in the source tree.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace OrvoUpdate {

enum class UpdaterHelpPage { UpdateWindow, RestoreWindow };

// The folder of the pages; "" when none is there.
QString UpdaterHelpFolder();
// Tests point it elsewhere ("" for the standard places).
void SetUpdaterHelpFolder(const QString &folder);

// The page of a window; "" when it is not installed.
QString UpdaterHelpPagePath(UpdaterHelpPage page);

// Opens a URL; the desktop's browser unless a test installed another.
using HelpPageOpener = std::function<bool(const QUrl &)>;
void SetHelpPageOpener(HelpPageOpener opener);

// Opens the window's page. When it is missing: text 13 in a box with the
// stop icon over owner, the log line, and false.
bool ShowUpdaterHelp(UpdaterHelpPage page, QWidget *owner, const QString &missingLogLine);

} // namespace OrvoUpdate
