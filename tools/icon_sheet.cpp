// Draws every picture resource of the main program into one sheet, icons at
// 16, 24, 32, 40 and 48 pixels and the other pictures at their own size, on
// a light and a dark strip, so that the whole set can be looked at in one
// picture. Usage: icon_sheet <output.png>
#include "app/shell/ProgramResources.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <map>

using namespace Quillmark5;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: icon_sheet <output.png>\n");
        return 2;
    }
    // One row per drawing: icons that name the same drawing at other sizes
    // ("TLBNEW16" ... "TLBNEW48") share a row under their base name.
    std::map<QString, QString> icons; // base name -> a resource name
    for (const QString &name : ResourceNames(QStringLiteral("ICONS"))) {
        QString base = name;
        for (const char *px : {"16", "24", "32", "40", "48"}) {
            if (base.endsWith(QLatin1String(px)) && (base.startsWith(QLatin1String("TLB")) || base.startsWith(QLatin1String("TBX")))) {
                base.chop(2);
                break;
            }
        }
        icons.emplace(base, name);
    }
    const int sizes[] = {16, 24, 32, 40, 48};
    const int labelWidth = 150;
    const int cellWidth = 56;
    const int rowHeight = 54;
    const int columns = 3;
    const int blockWidth = labelWidth + 5 * cellWidth + 2 * cellWidth; // light and dark 32 px
    const int iconRows = (int(icons.size()) + columns - 1) / columns;

    QStringList others;
    for (const char *type : {"GIF", "PNG", "CURSOR", "BITMAP", "JPG"}) {
        for (const QString &name : ResourceNames(QLatin1String(type)))
            others.append(QLatin1String(type) + QLatin1Char('/') + name);
    }
    const int otherCellWidth = 130;
    const int otherColumns = columns * blockWidth / otherCellWidth;
    const int otherRowHeight = 124;
    const int otherRows = (int(others.size()) + otherColumns - 1) / otherColumns;

    QImage sheet(columns * blockWidth + 20, iconRows * rowHeight + otherRows * otherRowHeight + 60, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    int i = 0;
    for (const auto &[base, name] : icons) {
        const int x0 = 10 + (i % columns) * blockWidth;
        const int y0 = 10 + (i / columns) * rowHeight;
        p.setPen(QColor(0x30, 0x30, 0x30));
        p.drawText(QRect(x0, y0, labelWidth - 4, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, base);
        const bool family = name != base;
        for (int k = 0; k < 5; ++k) {
            const int px = sizes[k];
            const QString n = family ? base + QString::number(px) : name;
            if (!ResourceExists(n, QStringLiteral("ICONS")))
                continue;
            const QImage img = ResourceImage(n, QStringLiteral("ICONS"), family ? QSize() : QSize(px, px));
            p.drawImage(x0 + labelWidth + k * cellWidth + (cellWidth - px) / 2, y0 + (rowHeight - px) / 2, img);
        }
        const QImage img32 = ResourceImage(name, QStringLiteral("ICONS"), QSize(32, 32));
        const QRect dark(x0 + labelWidth + 5 * cellWidth, y0 + 3, 2 * cellWidth - 8, rowHeight - 6);
        p.fillRect(dark, QColor(0x3c, 0x3f, 0x44));
        p.drawImage(dark.center().x() - 16, dark.center().y() - 16, img32);
        ++i;
    }
    const int top = 20 + iconRows * rowHeight;
    p.drawLine(0, top - 5, sheet.width(), top - 5);
    i = 0;
    for (const QString &entry : others) {
        const QString type = entry.section(QLatin1Char('/'), 0, 0);
        const QString name = entry.section(QLatin1Char('/'), 1);
        const int x0 = 10 + (i % otherColumns) * otherCellWidth;
        const int y0 = top + (i / otherColumns) * otherRowHeight;
        QImage img = ResourceImage(name, type);
        if (img.width() > otherCellWidth - 10 || img.height() > otherRowHeight - 30)
            img = img.scaled(otherCellWidth - 10, otherRowHeight - 30, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawText(QRect(x0, y0, otherCellWidth, 18), Qt::AlignCenter, name);
        p.drawImage(x0 + (otherCellWidth - img.width()) / 2, y0 + 20, img);
        ++i;
    }
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
