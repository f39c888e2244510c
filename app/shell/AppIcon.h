// The program's icon on its windows.
#pragma once

#include <QString>

class QWidget;

namespace Quillmark5 {

// The program's icon (an "ICONS" resource) on window and as the
// application's icon, so that the title bar and the task bar show it.
void SetAppIcon(QWidget *window, const QString &resourceName = QStringLiteral("AAA"));

} // namespace Quillmark5
