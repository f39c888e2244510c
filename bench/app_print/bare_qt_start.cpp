// Two floors under any Qt program's print, which bench/app_print/run times
// beside our one-label /P:
//
//   bare_qt_start <file.pdf>   a bare QGuiApplication that writes one line of
//                              text into a PDF file, and ends (Qt's PDF engine
//                              subsets and embeds the font: much of its time)
//   bare_qt_start --app-only   a bare QGuiApplication that ends at once: the
//                              loader and the platform plugin, nothing drawn
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cstring>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    if (std::strcmp(argv[1], "--app-only") == 0)
        return 0;
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    QPainter painter(&pdf);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    painter.drawText(100, 100, QStringLiteral("One line of text 0123456789"));
    return painter.end() ? 0 : 1;
}
