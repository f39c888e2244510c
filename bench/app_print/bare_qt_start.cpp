// The floor under any Qt program's print: a bare QGuiApplication that writes
// one line of text into a PDF file, and ends. bench/app_print/run times it
// beside our one-label /P, so that the fixed start reads against what Qt
// itself costs on the machine of the run.
//
//   bare_qt_start <file.pdf>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    QPainter painter(&pdf);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    painter.drawText(100, 100, QStringLiteral("One line of text 0123456789"));
    return painter.end() ? 0 : 1;
}
