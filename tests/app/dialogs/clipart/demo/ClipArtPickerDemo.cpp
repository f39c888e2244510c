// The clip-art picker with a category open and a picture selected, for its
// screenshot: clipart_picker_demo <png> [category] under xvfb-run.
#include "app/dialogs/clipart/ClipArtPicker.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: clipart_picker_demo <png> [category]\n");
        return 2;
    }
    QString error;
    if (!Quillmark5::LoadLanguageFile(error))
        return 1;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString category = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Food");

    Quillmark5::ClipArtPicker picker;
    if (!picker.Load())
        return 1;
    picker.show();
    QTimer::singleShot(300, [&] {
        picker.CategoryBox()->setCurrentIndex(picker.CategoryBox()->findText(category));
        // A press on the seventh picture selects it.
        const QPointF at = Quillmark5::ClipArtBox(7).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, picker.Sheet()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picker.Sheet(), &press);
        picker.activateWindow();
        picker.Sheet()->setFocus();
    });
    QTimer::singleShot(900, [&] {
        const QRect frame = picker.frameGeometry();
        QPixmap shot = picker.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (shot.isNull() || shot.toImage().allGray())
            shot = picker.grab();
        const bool saved = shot.save(path);
        QApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
