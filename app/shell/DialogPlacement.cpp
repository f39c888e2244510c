#include "app/shell/DialogPlacement.h"

#include "app/shell/MainWindowRef.h"
#include "app/shell/FramePlacement.h"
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
    const QPoint corner = WindowFrame(dialog).topLeft();
    placement.Left = corner.x();
    placement.Top = corner.y();
    placement.Saved = true;
    placement.LastTab = tab;
}

void PlaceForm(QWidget *dialog, const DialogPlacement &placement)
{
    // The size it will show at, to centre it by.
    if (!dialog->isVisible() && !dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    const QRect frame = WindowFrame(dialog);
    QPoint corner(placement.Left, placement.Top);
    if (!placement.Saved) {
        QRect over;
        if (QWidget *main = MainWindowWidget())
            over = main->isVisible() ? main->frameGeometry() : WindowFrame(main); // as the user sees it
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        corner = QPoint(Half(over.width() - frame.width()) + over.left(),
                        Half(over.height() - frame.height()) + over.top());
    }
    PlaceFrame(dialog, QRect(corner, frame.size()), false);
}

} // namespace Quillmark5
