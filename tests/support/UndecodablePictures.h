// Picture bytes that a user's files can hold and that do not decode here,
// each a few bytes made by the test: pictures whose headers announce more
// than is decoded, pictures cut short, and files that are no picture in a
// format the program reads.
#pragma once

#include "support/PictureSamples.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QtEndian>
#include <cstdint>
#include <vector>

namespace kvtest {

inline QByteArray LittleEndian16(uint16_t v)
{
    QByteArray out;
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
    return out;
}

inline QByteArray LittleEndian32(uint32_t v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A run-length BMP of 64 bytes whose header says width x height: 8 bits a
// pixel, two colours, and runs that end the picture at once.
inline QByteArray RunLengthBmpAnnouncing(int32_t width, int32_t height)
{
    QByteArray info = LittleEndian32(40) + LittleEndian32(uint32_t(width)) + LittleEndian32(uint32_t(height)) +
                      LittleEndian16(1) + LittleEndian16(8) + LittleEndian32(1) + LittleEndian32(2) +
                      LittleEndian32(2835) + LittleEndian32(2835) + LittleEndian32(2) + LittleEndian32(0);
    const QByteArray palette("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    const QByteArray runs("\x00\x01", 2); // end of picture
    const uint32_t offBits = 14 + 40 + 8;
    QByteArray bmp = "BM" + LittleEndian32(offBits + 2) + LittleEndian32(0) + LittleEndian32(offBits);
    return bmp + info + palette + runs;
}

// A PNG whose header says width x height with a valid CRC, one row of data
// and its end.
inline QByteArray PngHeaderSaying(uint32_t width, uint32_t height)
{
    QByteArray ihdr = BigEndian32(width) + BigEndian32(height);
    ihdr.append("\x08\x00\x00\x00\x00", 5); // 8-bit grey
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += PngChunk("IHDR", ihdr);
    png += PngChunk("IDAT", qCompress(QByteArray(2, '\0')).mid(4));
    png += PngChunk("IEND", QByteArray());
    return png;
}

// A GIF of one pixel on a logical screen of width x height.
inline QByteArray GifOnScreen(uint16_t width, uint16_t height)
{
    QByteArray gif("GIF89a", 6);
    gif += LittleEndian16(width) + LittleEndian16(height);
    gif.append("\x80\x00\x00", 3);                 // a colour table of two entries
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6);      // black, white
    gif.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // a 1 x 1 image at (0, 0)
    gif.append("\x02\x02\x44\x01\x00", 5);          // code size 2: clear, 0, end
    gif.append(char(0x3B));
    return gif;
}

// An icon whose one image is the PNG given (its directory says 256 x 256).
inline QByteArray IconHolding(const QByteArray &png)
{
    QByteArray ico("\x00\x00\x01\x00\x01\x00", 6);
    ico.append("\x00\x00\x00\x00", 4); // 256 x 256, no palette
    ico += LittleEndian16(1) + LittleEndian16(32) + LittleEndian32(uint32_t(png.size())) + LittleEndian32(22);
    return ico + png;
}

// A picture file cut off after `keep` of its bytes (a fraction).
inline QByteArray CutShort(const QByteArray &bytes, double keep)
{
    return bytes.left(qsizetype(double(bytes.size()) * keep));
}

inline QByteArray BrokenSvg()
{
    return QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                      "<rect width=\"100\" height=\"");
}

// A progressive JPEG of 2,048 x 4,096 with its last scan written again
// `repeats` times: a file of a couple of megabytes that a decoder goes
// over scan by scan, minutes long.
inline QByteArray JpegOfManyScans(int repeats)
{
    QImage image(2048, 4096, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    const qsizetype sos = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype eoi = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    return jpeg.left(eoi) + jpeg.mid(sos, eoi - sos).repeated(repeats) + jpeg.mid(eoi);
}

// Why a picture does not decode, as the tests expect it.
enum class Undecodable { NotAPicture, Damaged, TooLarge, TooManyScans };

struct UndecodablePicture {
    const char *what;
    QByteArray bytes;
    Undecodable why;
    bool needsSmallBudget; // decodes on a large machine; not within 256 MB
};

// The table of hostile and damaged pictures.
inline std::vector<UndecodablePicture> UndecodablePictures()
{
    const QImage image = QuadrantImage(64, 48);
    return {
        {"a run-length BMP announcing 20,000 x 20,000", RunLengthBmpAnnouncing(20000, 20000), Undecodable::TooLarge,
         true},
        {"a PNG saying 2^31 x 1", PngHeaderSaying(0x80000000u, 1), Undecodable::Damaged, false},
        {"a GIF on a 65,535 x 65,535 screen", GifOnScreen(65535, 65535), Undecodable::TooLarge, false},
        {"a truncated BMP", CutShort(Encode(image, "bmp"), 0.5), Undecodable::Damaged, false},
        {"a truncated TIFF", CutShort(Encode(image, "tiff"), 0.5), Undecodable::Damaged, false},
        {"an icon holding a 6,000 x 6,000 PNG", IconHolding(MonoPngs(6000, 6000, {"icon"}).front()),
         Undecodable::TooLarge, true},
        {"a broken SVG", BrokenSvg(), Undecodable::NotAPicture, false},
        {"a text file", QByteArray("Name;Street\nA;B\n"), Undecodable::NotAPicture, false},
        {"a progressive JPEG of 30,000 scans", JpegOfManyScans(30000), Undecodable::TooManyScans, false},
    };
}

} // namespace kvtest
