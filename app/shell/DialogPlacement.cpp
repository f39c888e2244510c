#include "app/shell/DialogPlacement.h"

#include "app/shell/MainWindowRef.h"
#include "app/shell/FramePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Quillmark5 {

void SaveFormPosition(QWidget *dialog, DialogPlacement &placement, int16_t tab)
{
    const QPoint corner = WindowFrame(dialog).topLeft();
    placement.Left = corner.x();
    placement.Top = corner.y();
    placement.Saved = true;
    placement.LastTab = tab;
}

void PlaceForm(QWidget *dialog, const DialogPlacement &placement)
{
    if (placement.Saved) {
        // The size it will show at, to fit it into the screen by.
        if (!dialog->isVisible() && !dialog->testAttribute(Qt::WA_Resized))
            dialog->adjustSize();
        PlaceFrame(dialog, QRect(QPoint(placement.Left, placement.Top), WindowFrame(dialog).size()), false);
        return;
    }
    QRect over;
    if (QWidget *main = MainWindowWidget())
        // As the user sees it, maximized or not; the window system's record
        // of the frame (the widget's own may lack the title bar).
        over = main->isVisible() && main->windowHandle() ? main->windowHandle()->frameGeometry() : WindowFrame(main);
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    CentreFrame(dialog, over);
}

} // namespace Quillmark5
