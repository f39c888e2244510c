// The label view while the mouse works on it, for two screenshots: a drag
// of three selected elements with the preview frozen (the option to move
// the contents off), where only their frames follow the pointer, and a band
// being drawn across a label. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" mouse_demo docs/drag-frames.png docs/band-select.png
#include "app/mainwindow/MainWindow.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/preview/PreviewTypes.h"
#include "engine/preview/cPreview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>

using namespace kvLabelPrinter5;

namespace {

void Send(QWidget *to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMouseEvent event(type, at, to->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(to, &event);
    QApplication::processEvents();
}

std::shared_ptr<Text> AddText(const std::shared_ptr<LabelGroup> &group, const QString &text, float left, float top,
                              float width, float height, float size, bool bold)
{
    auto t = group->Texts()->Add(text, kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0x202020,
                                 0, QStringLiteral("Arial"), size, bold, left, top, width, height);
    t->RtfExs()->Clear();
    t->RtfExs()->Add(kvest_PlainText, text);
    return t;
}

bool Save(QWidget &window, const QString &file)
{
    QApplication::processEvents();
    return window.grab().save(file);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString frames = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("drag-frames.png");
    const QString band = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("band-select.png");
    QString error;
    Quillmark5::LoadLanguageFile(error);

    Quillmark5::MainWindow window;
    auto *c = window.lbpMain();
    window.resize(900, 640);
    window.show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    c->SetBorderStyle(kvFTNone);
    c->SetLayout(4, 2, 210, 297, kvPSA4, kvPOPortrait, 8, 12, 8, 12, 4, 4, kvOTRoundRectangle, 0.08f,
                 kvRO_RowThenCol);
    c->SetStarPosition(1, 1);
    c->SetZoom(110);
    auto group = c->LabelGroups()->Add(8);
    AddText(group, QStringLiteral("Northwind Traders"), 6, 5, 60, 9, 12, true);
    AddText(group, QStringLiteral("Aisle 4 - Shelf B"), 6, 15, 50, 7, 9, false);
    auto logo = group->Graphics()->Add(kvOTElliptical, 0xE68C3C, kvBS_Opaque, 0, kvBS_Transparent, 0x8C4B1E, 0.5f,
                                       nullptr, kvPA_Stretch, 72, 5, 18, 18);
    auto stripe = group->Graphics()->Add(kvOTRectangle, 0x50B4F0, kvBS_Opaque, 0, kvBS_Transparent, 0x50B4F0, 0.2f,
                                         nullptr, kvPA_Stretch, 6, 26, 84, 3);
    AddText(group, QStringLiteral("EUR 12.90"), 6, 38, 40, 12, 18, true);
    c->UpdatePageCount();
    window.Options().SetMoveContents(false);
    c->RedrawPreview(true);
    QApplication::processEvents();

    QWidget *vp = c->Preview()->viewport();
    const double s = double(c->Preview()->PageWidth()) / c->PaperWidth();
    const auto &cell = c->Preview()->Positions().front().LabelRect;
    const auto at = [&](double mmX, double mmY) {
        return QPoint(int(cell.left + mmX * s), int(cell.top + mmY * s));
    };

    // Select the two texts at the top and the logo, then drag them.
    Send(vp, QEvent::MouseMove, at(20, 9), Qt::NoButton, Qt::NoButton);
    Send(vp, QEvent::MouseButtonPress, at(20, 9), Qt::LeftButton, Qt::LeftButton);
    Send(vp, QEvent::MouseButtonRelease, at(20, 9), Qt::LeftButton, Qt::NoButton);
    for (QPoint p : {at(20, 18), at(81, 14)}) {
        Send(vp, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
        Send(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
        Send(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    }
    c->RedrawPreview(false);
    QApplication::processEvents();
    const QPoint from = at(20, 9);
    Send(vp, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Send(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 6; ++i)
        Send(vp, QEvent::MouseMove, from + QPoint(9 * i, 7 * i), Qt::NoButton, Qt::LeftButton);
    const bool framesSaved = Save(window, frames);
    Send(vp, QEvent::MouseButtonRelease, from + QPoint(54, 42), Qt::LeftButton, Qt::NoButton);

    // A band from below the price up across it and the stripe.
    const QPoint start = at(2, 58);
    const QPoint end = at(70, 33);
    Send(vp, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    Send(vp, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 5; ++i)
        Send(vp, QEvent::MouseMove, start + (end - start) * i / 5, Qt::NoButton, Qt::LeftButton);
    const bool bandSaved = Save(window, band);
    Send(vp, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    (void)logo;
    (void)stripe;
    return framesSaved && bandSaved ? 0 : 1;
}
