// Every popup menu of the main program is shown through one seam: the
// standard seam runs QMenu::exec at the given position and waits for the
// user; tests install a seam of their own that answers with an item or a
// dismissal without a menu loop.
#pragma once

#include <QPoint>
#include <memory>

class QAction;
class QMenu;

namespace Quillmark5 {

class PopupSeam {
public:
    virtual ~PopupSeam() = default;
    // Shows menu at globalPos and waits until it closes. Returns the chosen
    // action (of menu or one of its submenus), nullptr when it was dismissed.
    virtual QAction *ShowPopupMenu(QMenu *menu, const QPoint &globalPos) = 0;
};

// The seam in use; the standard one until a test installs another.
PopupSeam &CurrentPopupSeam();
// Installs seam (nullptr: the standard one again). Returns the one it replaces.
std::shared_ptr<PopupSeam> SetPopupSeam(std::shared_ptr<PopupSeam> seam);
// The seam that shows real menus.
std::shared_ptr<PopupSeam> StandardPopupSeam();

QAction *ExecPopupMenu(QMenu *menu, const QPoint &globalPos);

} // namespace Quillmark5
