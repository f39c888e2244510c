// Opens the record list's tick menu with Shift+F10, the pointer parked in
// the screen's corner, and saves a picture of the screen: the menu hangs
// just below the list's current row. Run it under Xvfb with a window
// manager and a scratch HOME:
//   HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1280x1024x24" sh -c
//     'openbox & sleep 1; keyboard_popup_demo keyboard-popup.png'
#include "app/mainwindow/MainWindow.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/PopupRequest.h"
#include "app/shell/TextTable.h"
#include "app/widgets/RecordListView.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Quillmark5;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("keyboard-popup.png");
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    MainWindow window;
    window.resize(500, 400);
    window.move(0, 0);
    window.show();

    QWidget panel;
    auto *layout = new QVBoxLayout(&panel);
    auto *list = new RecordListView(&panel);
    layout->addWidget(list);
    list->AddColumn(QStringLiteral("Print"));
    list->AddColumn(QStringLiteral("Name"));
    list->SetItemCount(8);
    list->Refresh();
    PopupRequest request;
    auto clicks = list->ItemClick.Connect([&](int32_t button, int32_t, int32_t, int32_t, int32_t, int32_t) {
        if (button == 2)
            request.Request(kPopupSheet);
    });
    panel.setGeometry(560, 200, 400, 320);
    panel.show();

    QTimer::singleShot(500, &panel, [&] {
        panel.activateWindow();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(4, 1));
        QCursor::setPos(5, 5);
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    });
    QTimer::singleShot(1500, &panel, [&] {
        panel.screen()->grabWindow(0).copy(0, 0, 1100, 720).save(out);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        app.quit();
    });
    return app.exec();
}
