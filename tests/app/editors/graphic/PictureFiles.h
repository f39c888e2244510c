// Picture files for the picture page's tests, written into a temporary
// folder: a PNG, a GIF, a JPEG cut short and a text file named .png. Also
// the English text table the tests compare with.
#pragma once

#include "app/shell/TextTable.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace QuillmarkTest {

inline void LoadEnglishTexts()
{
    QString error;
    ASSERT_TRUE(Quillmark5::LoadLanguageFile(error)) << error.toStdString();
    Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
    ASSERT_FALSE(Quillmark5::GetText(110874).isEmpty());
}

// A fixture member placed first: windows take their texts when made.
class EnglishTexts {
public:
    EnglishTexts() { LoadEnglishTexts(); }
};

inline QByteArray EncodedImage(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A square picture in four coloured quarters.
inline QImage FourColourImage(int side = 40)
{
    QImage image(side, side, QImage::Format_RGB32);
    const int h = side / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, y < h ? (x < h ? 0xFFFF0000 : 0xFF00FF00) : (x < h ? 0xFF0000FF : 0xFF000000));
    }
    return image;
}

// A GIF of one red pixel (Qt writes no GIF).
inline QByteArray RedPixelGif()
{
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                        0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                                        0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return QByteArray(reinterpret_cast<const char *>(gif), int(sizeof gif));
}

class PictureFiles {
public:
    PictureFiles()
    {
        png = Write("picture.png", EncodedImage(FourColourImage(), "PNG"));
        gif = Write("picture.gif", RedPixelGif());
        const QByteArray jpeg = EncodedImage(FourColourImage(200), "JPEG");
        truncatedJpeg = Write("cut.jpg", jpeg.left(jpeg.size() / 2));
        textAsPng = Write("notes.png", QByteArray("These are notes, not a picture.\n"));
    }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QString png;
    QString gif;
    QString truncatedJpeg;
    QString textAsPng;

private:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

} // namespace QuillmarkTest
