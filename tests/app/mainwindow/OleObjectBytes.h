// Field values as desktop databases store pictures in OLE-object columns:
// the database's own header (its object name and class), then an OLE 1.0
// embedded object of class "PBrush" (a BMP) or "Package" (a packaged file).
// tests/fuzz/make_ole_seeds.py writes the same layout for the fuzz seeds.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace QuillmarkTest {

inline void PutUInt16(QByteArray &b, uint16_t v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
inline void PutUInt32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The database's header: signature, sizes, object name and class name.
inline QByteArray DatabaseHeader(const QByteArray &name, const QByteArray &className)
{
    QByteArray h;
    PutUInt16(h, 0x1C15);
    PutUInt16(h, uint16_t(20 + name.size() + 1 + className.size() + 1));
    PutUInt32(h, 2);
    PutUInt16(h, uint16_t(name.size() + 1));
    PutUInt16(h, uint16_t(className.size() + 1));
    PutUInt16(h, 20);
    PutUInt16(h, uint16_t(20 + name.size() + 1));
    PutUInt32(h, 0xFFFFFFFFu);
    h.append(name).append('\0').append(className).append('\0');
    return h;
}

// The OLE 1.0 header of an embedded object of the class, with the native
// data's length as given (normally native.size()).
inline QByteArray OleObject(const QByteArray &className, const QByteArray &native, uint32_t nativeLength)
{
    QByteArray o;
    PutUInt32(o, 0x0501);
    PutUInt32(o, 2);
    PutUInt32(o, uint32_t(className.size() + 1));
    o.append(className).append('\0');
    PutUInt32(o, 0);
    PutUInt32(o, 0);
    PutUInt32(o, nativeLength);
    o.append(native);
    return o;
}

inline QByteArray PBrushField(const QByteArray &bmp, uint32_t length)
{
    return DatabaseHeader("Bitmap Image", "Paint.Picture") + OleObject("PBrush", bmp, length);
}
inline QByteArray PBrushField(const QByteArray &bmp)
{
    return PBrushField(bmp, uint32_t(bmp.size()));
}

// A packaged file: signature, label, source path, 8 bytes (flags and the
// temporary path's length), the temporary path, the file's length, the file.
inline QByteArray PackageNative(const QByteArray &file, uint32_t length, const QByteArray &label = "logo.png")
{
    QByteArray n;
    PutUInt16(n, 2);
    n.append(label).append('\0');
    n.append("C:\\pictures\\logo.png").append('\0');
    PutUInt16(n, 0);
    PutUInt16(n, 3);
    const QByteArray temp = "C:\\temp\\logo.png";
    PutUInt32(n, uint32_t(temp.size() + 1));
    n.append(temp).append('\0');
    PutUInt32(n, length);
    n.append(file);
    return n;
}
inline QByteArray PackageField(const QByteArray &file, uint32_t length)
{
    const QByteArray native = PackageNative(file, length);
    return DatabaseHeader("Package", "Package") + OleObject("Package", native, uint32_t(native.size()));
}
inline QByteArray PackageField(const QByteArray &file)
{
    return PackageField(file, uint32_t(file.size()));
}

// A small picture of one colour, as the bytes of an image file.
inline QByteArray PictureFile(const QColor &colour, const char *format, int size = 8)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace QuillmarkTest
