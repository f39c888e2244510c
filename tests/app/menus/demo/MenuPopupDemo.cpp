// Shows a popup of the menu control on the screen and saves a picture of
// it: an icon, the default item in bold, a check mark, a disabled item, a
// submenu and the shortcut column. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" menu_popup_demo docs/menu-popup.png
#include "app/menus/MenuControl.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>

using Quillmark5::MenuControl;

namespace {

// A theme icon, or a drawn one where the theme has none.
QIcon IconFor(const QString &name, QColor fallback)
{
    QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        return icon;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(fallback);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    return QIcon(pixmap);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("menu-popup.png");
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));

    MenuControl menu;
    const int32_t root = menu.AddItem(QString(), QString(), QString(), 0, 0, false, true, false);
    const int32_t save = menu.AddItem(QStringLiteral("&Save\tCTRL+S"), QString(), QString(), -1, root);
    menu.AddItem(QStringLiteral("Save &as..."), QString(), QString(), -2, root);
    const int32_t exportItem = menu.AddItem(QStringLiteral("&Export"), QString(), QString(), -20, root);
    menu.AddItem(QStringLiteral("Labels..."), QString(), QString(), -10, exportItem);
    menu.AddItem(QStringLiteral("Pages..."), QString(), QString(), -11, exportItem);
    menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, root);
    menu.AddItem(QStringLiteral("Show &grid"), QString(), QString(), 2, root, true);
    menu.AddItem(QStringLiteral("&Paste group\tCTRL+V"), QString(), QString(), -70, root, false, false);
    menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, root);
    const int32_t print = menu.AddItem(QStringLiteral("&Print...\tCTRL+P"), QString(), QString(), -100, root);
    menu.SetMenuDefault(save, true);

    auto icons = menu.DrawItem.Connect([&](int32_t item, bool, bool, bool, bool, bool, QIcon &icon) {
        switch (menu.ItemData(item)) {
        case -1:
            icon = IconFor(QStringLiteral("document-save"), QColor(70, 110, 200));
            break;
        case -2:
            icon = IconFor(QStringLiteral("document-save-as"), QColor(70, 110, 200));
            break;
        case -70:
            icon = IconFor(QStringLiteral("edit-paste"), QColor(200, 150, 60));
            break;
        case -100:
            icon = IconFor(QStringLiteral("document-print"), QColor(90, 90, 90));
            break;
        default:
            break;
        }
    });

    QMenu *popup = menu.SubMenuOf(root);
    popup->popup(QPoint(24, 24));
    popup->setActiveAction(menu.ActionOf(print));
    QTimer::singleShot(600, &app, [&] {
        const QRect area = popup->geometry();
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const bool saved = shot.save(output);
        popup->close();
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
