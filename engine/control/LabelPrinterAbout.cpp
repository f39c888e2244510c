// The about window of the label control (the engine's widgets library).
#include "engine/control/LabelPrinter.h"
#include "engine/control/LibraryInfo.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace kvLabelPrinter5 {

namespace {

// Twips to pixels at the screen's 96 dots per inch.
int Tw(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

// The library's mark for the about window: its title in a band.
QPixmap AboutPicture(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x20, 0x4a, 0x87));
    QPainter p(&pixmap);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(8, size.height() / 2));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, LibraryTitle());
    return pixmap;
}

} // namespace

QWidget *LabelPrinter::CreateAboutWindow(QWidget *parent) const
{
    auto *dialog = new QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog->setObjectName(QStringLiteral("AboutWindow"));
    dialog->setWindowTitle(QStringLiteral("%1 label engine").arg(LibraryTitle()));
    dialog->setFixedSize(Tw(6000), Tw(1425));
    auto *picture = new QLabel(dialog);
    picture->setGeometry(Tw(84), Tw(108), Tw(1704), Tw(384));
    picture->setScaledContents(true);
    picture->setPixmap(AboutPicture(QSize(Tw(1704), Tw(384))));
    auto *text = new QLabel(dialog);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setGeometry(Tw(144), Tw(588), Tw(5676), Tw(744));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(7.5);
    text->setFont(font);
    text->setText(LibraryTitle() + QLatin1Char('\n') + QStringLiteral("Version ") + Version());
    auto *ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setObjectName(QStringLiteral("AboutOk"));
    ok->setGeometry(Tw(4728), Tw(972), Tw(1212), Tw(360));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog->move(screen->geometry().center() - dialog->rect().center());
    return dialog;
}

void LabelPrinter::AboutBox()
{
    auto *dialog = static_cast<QDialog *>(CreateAboutWindow(nullptr));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->exec();
}

} // namespace kvLabelPrinter5
