#include "app/menus/PopupSeam.h"

#include <QMenu>

namespace Quillmark5 {

namespace {

class StandardSeam final : public PopupSeam {
public:
    QAction *ShowPopupMenu(QMenu *menu, const QPoint &globalPos) override
    {
        return menu ? menu->exec(globalPos) : nullptr;
    }
};

std::shared_ptr<PopupSeam> &InstalledSeam()
{
    static std::shared_ptr<PopupSeam> seam;
    return seam;
}

} // namespace

std::shared_ptr<PopupSeam> StandardPopupSeam() { return std::make_shared<StandardSeam>(); }

PopupSeam &CurrentPopupSeam()
{
    auto &seam = InstalledSeam();
    if (!seam)
        seam = StandardPopupSeam();
    return *seam;
}

std::shared_ptr<PopupSeam> SetPopupSeam(std::shared_ptr<PopupSeam> seam)
{
    auto old = std::move(InstalledSeam());
    InstalledSeam() = std::move(seam);
    return old;
}

QAction *ExecPopupMenu(QMenu *menu, const QPoint &globalPos)
{
    // The seam may be replaced while its menu is open; keep this one alive.
    CurrentPopupSeam();
    std::shared_ptr<PopupSeam> seam = InstalledSeam();
    return seam->ShowPopupMenu(menu, globalPos);
}

} // namespace Quillmark5
