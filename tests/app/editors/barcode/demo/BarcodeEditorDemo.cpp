// The barcode editor on the screen, for its screenshots:
// barcode_editor_demo <folder> under xvfb-run writes barcode-editor-<page>.png
// for the five pages (the first page for an EAN-13 and a QR Code element).
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Geometrics.h"
#include "engine/model/RtfStringExs.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

void Settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

void Shoot(BarcodeEditor &editor, int tab, const QString &path)
{
    editor.ShowTab(tab);
    Settle();
    editor.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    QString error;
    if (!LoadLanguageFile(error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    auto ean = Barcode::Create();
    ean->SetCodeType(kvEAN13);
    ean->RtfExs()->Add(kvest_PlainText, QStringLiteral("400638133393"));
    ean->SetName(QStringLiteral("Article number"));
    ean->SetColorFore(0x803000);
    ean->Geometrics()->PhysicalMove(10, 8, 37.3f, 25.9f);

    auto qr = Barcode::Create();
    qr->SetCodeType(kvQRCode);
    qr->RtfExs()->Add(kvest_PlainText, QStringLiteral("Quillmark 5"));
    qr->Geometrics()->PhysicalMove(10, 8, 25, 25);

    BarcodeEditor editor;
    editor.resize(editor.sizeHint().expandedTo(QSize(640, 470)));
    editor.SetObject(ean);
    editor.show();
    Settle();
    const char *pages[] = {"barcode", "colours", "background", "font", "position"};
    Shoot(editor, 1, folder + QStringLiteral("/barcode-editor-barcode-ean13.png"));
    for (int tab = 2; tab <= 5; ++tab)
        Shoot(editor, tab, folder + QStringLiteral("/barcode-editor-%1.png").arg(QString::fromLatin1(pages[tab - 1])));
    editor.PreviewAction()->trigger();
    Shoot(editor, 1, folder + QStringLiteral("/barcode-editor-barcode-ean13-preview.png"));
    editor.PreviewAction()->trigger();
    editor.SetObject(qr);
    Shoot(editor, 1, folder + QStringLiteral("/barcode-editor-barcode-qrcode.png"));
    return 0;
}
