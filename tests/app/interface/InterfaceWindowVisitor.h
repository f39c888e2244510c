// The visitor type of the window walks: it is handed each shown state of a
// window under a file-name-like name ("options-2").
#pragma once

#include "app/support/InterfaceAudit.h"

#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <functional>

namespace Quillmark5 {
class MainWindow;
}

namespace QuillmarkTest {

using WindowVisitor = std::function<void(const QString &name, QWidget &shown)>;

// Each page of a tab widget in turn.
inline void VisitTabs(QWidget &window, QTabWidget &tabs, const QString &name, const WindowVisitor &visit)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs.isTabVisible(i) || !tabs.isTabEnabled(i))
            continue;
        tabs.setCurrentIndex(i);
        SettleEvents();
        visit(name + QStringLiteral("-%1").arg(i), window);
    }
}

} // namespace QuillmarkTest
