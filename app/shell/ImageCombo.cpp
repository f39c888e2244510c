#include "app/shell/ImageCombo.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>

namespace Quillmark5 {

void ClearImageCombo(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemIcon(i, QIcon());
        return;
    }
    if (control) {
        for (QAction *action : control->actions())
            action->setIcon(QIcon());
    }
}

} // namespace Quillmark5
