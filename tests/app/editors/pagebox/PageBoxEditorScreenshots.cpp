// Writes a picture of each of the editor's nine tabs, for the docs. Run
// under xvfb-run with --gtest_also_run_disabled_tests and
// PAGEBOX_SHOTS=<folder>; the files are pagebox-editor-<tab>.png.
#include "app/editors/pagebox/PageBoxEditorFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPixmap>
#include <QTextCursor>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

TEST_F(PageBoxEditorTest, DISABLED_WriteScreenshots)
{
    const QString folder = qEnvironmentVariable("PAGEBOX_SHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "PAGEBOX_SHOTS names the folder for the pictures";
    QDir().mkpath(folder);
    // A picture worth seeing, centred and zoomed.
    QImage picture(160, 100, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + x, 90 + y, 200 - x / 2));
    box->ImagePlus()->SetPicture(QVariant(PngBytes(1, 1)));
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        box->ImagePlus()->SetPicture(QVariant(bytes));
    }
    box->ImagePlus()->SetPictureAlign(kvLabelPrinter5::kvPA_Zoom | kvLabelPrinter5::kvPA_Center |
                                      kvLabelPrinter5::kvPA_Middle);
    box->ImagePlus()->SetGamma(1.0f);
    box->ImagePlus()->SetAlpha(1.0f);
    box->ImagePlus()->SetRed(1.0f);
    box->ImagePlus()->SetGreen(1.0f);
    box->ImagePlus()->SetBlue(1.0f);
    editor->SetObject(box);
    const char *names[] = {"picture", "text", "font", "text-colour", "background",
                           "border",  "shape", "pages", "position"};
    editor->show();
    for (int tab = 1; tab <= 9; ++tab) {
        editor->SelectTab(tab);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QPixmap shot = editor->grab();
        const QString path = folder + QStringLiteral("/pagebox-editor-%1.png").arg(QLatin1String(names[tab - 1]));
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }
    editor->CommandDo(0);
}

} // namespace KV_UNITY_ID
