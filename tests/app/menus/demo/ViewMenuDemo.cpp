// Opens the main window's View menu on the screen for a job of two label
// groups and a page box, with the first group's submenu open, and saves a
// picture of the screen. Run it under Xvfb with a window manager:
//   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; view_menu_demo docs/view-menu.png'
#include "app/mainwindow/MainWindow.h"
#include "app/menus/MenuControl.h"
#include "app/menus/TopMenus.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Quillmark5;
using namespace kvLabelPrinter5;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("view-menu.png");
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    MainWindow window;
    LabelPrinter &control = *window.lbpMain();
    auto address = control.LabelGroups()->Add(1);
    address->SetName(QStringLiteral("Address"));
    for (const char *name : {"Street", "City", "name"})
        address->Texts()->Add(QLatin1String(name))->SetName(QLatin1String(name));
    address->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("12345"))->SetName(QStringLiteral("Zip code"));
    auto price = control.LabelGroups()->Add(1);
    price->SetName(QStringLiteral("Price tag"));
    price->Texts()->Add(QStringLiteral("9.90"))->SetName(QStringLiteral("Price"));
    control.PageBoxes()->Add(QStringLiteral("Page header"))->SetName(QStringLiteral("Header"));
    // The group is shown selected (the check mark) and texts are hidden.
    address->SetSelected(true);
    ElementKindVisible()[1] = false;
    for (const auto &group : {address, price})
        for (const auto &text : *group->Texts())
            text.item->SetVisible(false);

    window.resize(900, 640);
    window.show();
    QTimer::singleShot(500, &window, [&] {
        window.menuBar()->setActiveAction(window.Menus().XPMenu().ActionOf(kTopMenuView));
    });
    QTimer::singleShot(900, &window, [&] {
        // Into the first group's submenu, as the keys would.
        QMenu *view = window.Menus().XPMenu().SubMenuOf(kTopMenuView);
        for (QAction *action : view->actions())
            if (action->menu() && action->text() == QLatin1String("Address"))
                view->setActiveAction(action);
        QTest::keyClick(view, Qt::Key_Right);
    });
    QTimer::singleShot(1300, &window, [&] {
        QMenu *view = window.Menus().XPMenu().SubMenuOf(kTopMenuView);
        QMenu *group = view->activeAction() ? view->activeAction()->menu() : nullptr;
        if (group)
            for (QAction *action : group->actions())
                if (action->menu()) {
                    group->setActiveAction(action);
                    QTest::keyClick(group, Qt::Key_Right);
                    break;
                }
    });
    QTimer::singleShot(2000, &window, [&] {
        const QRect frame = window.frameGeometry();
        window.screen()->grabWindow(0).copy(frame.left(), frame.top(), 720, 420).save(out);
        app.quit();
    });
    return app.exec();
}
