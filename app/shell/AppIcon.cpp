#include "app/shell/AppIcon.h"

#include "app/shell/ProgramResources.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace Quillmark5 {

void SetAppIcon(QWidget *window, const QString &resourceName)
{
    try {
        const QIcon icon = IconFromResource(resourceName);
        QApplication::setWindowIcon(icon);
        if (window)
            window->window()->setWindowIcon(icon);
    } catch (const platform::ComError &) {
        // Windows keep the icon they have.
    }
}

} // namespace Quillmark5
