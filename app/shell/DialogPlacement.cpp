#include "app/shell/DialogPlacement.h"

#include "app/shell/MainWindowRef.h"
#include "app/shell/ScreenAreas.h"
#include "platform/VbMath.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Quillmark5 {

namespace {

int Half(int value) { return int(platform::RoundHalfEven(value / 2.0)); }

} // namespace

void SaveFormPosition(QWidget *dialog, DialogPlacement &placement, int16_t tab)
{
    const QPoint corner = dialog->frameGeometry().topLeft();
    placement.Left = corner.x();
    placement.Top = corner.y();
    placement.Saved = true;
    placement.LastTab = tab;
}

void PlaceForm(QWidget *dialog, const DialogPlacement &placement)
{
    const QRect frame = dialog->frameGeometry();
    QPoint corner(placement.Left, placement.Top);
    if (!placement.Saved) {
        QRect over;
        if (QWidget *main = MainWindowWidget())
            over = main->frameGeometry();
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        corner = QPoint(Half(over.width() - frame.width()) + over.left(),
                        Half(over.height() - frame.height()) + over.top());
    }
    dialog->move(KeepOnScreen(QRect(corner, frame.size()), ScreenAreas()));
}

} // namespace Quillmark5
