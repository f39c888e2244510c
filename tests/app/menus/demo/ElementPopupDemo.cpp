// Opens the element popup over the main window, as a right click on a
// selected text does, and saves a picture of the screen: the editor item,
// the clipboard, font and colour commands, the order commands and the four
// submenus of the operations on several elements. Run it under Xvfb with a
// window manager and a scratch HOME:
//   HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1280x1024x24" sh -c
//     'openbox & sleep 1; element_popup_demo docs/element-popup.png'
#include "app/mainwindow/MainWindow.h"
#include "app/menus/PopupDispatcher.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QTimer>

using namespace Quillmark5;
using namespace kvLabelPrinter5;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("element-popup.png");
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    MainWindow window;
    window.resize(900, 640);
    window.move(0, 0);
    auto group = window.lbpMain()->LabelGroups()->Count() > 0 ? window.lbpMain()->LabelGroups()->Item(1)
                                                               : window.lbpMain()->LabelGroups()->Add(1);
    auto text = group->Texts()->Add(QStringLiteral("Quillmark labels"));
    text->SetSelected(true);
    window.State().LastSelMov = text;
    window.State().LastSelGroup.reset();
    window.show();
    QTimer::singleShot(500, &window, [&] {
        QCursor::setPos(window.mapToGlobal(QPoint(240, 150)));
        window.Menus().ShowXPPopup(kPopupElement, group->Index(), kvET_Text);
    });
    QTimer::singleShot(1000, &window, [&] {
        // Open the align submenu too, as the pointer resting on it would.
        if (QMenu *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : popup->actions())
                if (action->menu() && action->isEnabled()) {
                    popup->setActiveAction(action);
                    break;
                }
        }
    });
    QTimer::singleShot(2000, &window, [&] {
        window.screen()->grabWindow(0).copy(0, 0, 900, 720).save(out);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        app.quit();
    });
    return app.exec();
}
