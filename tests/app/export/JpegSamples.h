// JPEG files for the export's tests and the header walk's fuzz seeds: real
// images written by Qt's JPEG writer, and hand-made header sequences that
// show one fault each.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <vector>

namespace QuillmarkTest {

// A real JPEG of the given size: a coloured pattern, gray when asked,
// progressive when asked.
inline QByteArray QtJpeg(int width, int height, bool gray = false, bool progressive = false)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.fillRect(0, 0, width / 2, height / 2, QColor(200, 30, 30));
        p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(30, 30, 200));
    }
    if (gray)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

inline void PutWord(QByteArray &out, int value)
{
    out += char((value >> 8) & 0xFF);
    out += char(value & 0xFF);
}

struct HandJpegParts {
    int components = 3;
    int width = 600;
    int height = 300;
    int densityUnit = 1;
    int size = 400;            // total bytes (a comment segment pads to it)
    QByteArray beforeFrame {}; // raw bytes put after the JFIF header
    bool frame = true;
    bool scan = true;
    QByteArray trailing {}; // after the end marker
};

// A JPEG made of headers only: SOI, JFIF, padding comment, frame, scan
// header, a few bytes of "data", EOI. Enough for the header walk; no reader
// can decode it.
inline QByteArray HandJpeg(const HandJpegParts &parts)
{
    QByteArray head("\xFF\xD8", 2);
    head += QByteArray("\xFF\xE0\x00\x10JFIF\x00\x01\x01", 11);
    head += char(parts.densityUnit);
    head += QByteArray("\x00\x48\x00\x48\x00\x00", 6);
    head += parts.beforeFrame;
    QByteArray tail;
    if (parts.frame) {
        tail += QByteArray("\xFF\xC0", 2);
        PutWord(tail, 8 + 3 * parts.components);
        tail += char(8);
        PutWord(tail, parts.height);
        PutWord(tail, parts.width);
        tail += char(parts.components);
        for (int c = 0; c < parts.components; ++c)
            tail += QByteArray::fromRawData("\x01\x11\x00", 3);
    }
    if (parts.scan) {
        tail += QByteArray("\xFF\xDA", 2);
        PutWord(tail, 6 + 2 * parts.components);
        tail += char(parts.components);
        for (int c = 0; c < parts.components; ++c)
            tail += QByteArray::fromRawData("\x01\x00", 2);
        tail += QByteArray("\x00\x3F\x00", 3);
        tail += QByteArray(16, '\x55');
    }
    tail += QByteArray("\xFF\xD9", 2);
    tail += parts.trailing;
    // The comment segment takes 4 bytes plus its text.
    const int pad = parts.size - int(head.size() + tail.size()) - 4;
    QByteArray out = head;
    if (pad >= 0) {
        out += QByteArray("\xFF\xFE", 2);
        PutWord(out, pad + 2);
        out += QByteArray(pad, 'c');
    }
    out += tail;
    return out;
}

struct JpegCase {
    const char *name;
    QByteArray bytes;
};

// The hand-made cases (each shows one rule) and Qt's real files.
inline std::vector<JpegCase> JpegSeedCases()
{
    std::vector<JpegCase> cases;
    cases.push_back({"qt_rgb", QtJpeg(40, 20)});
    cases.push_back({"qt_gray", QtJpeg(40, 20, true)});
    cases.push_back({"qt_progressive", QtJpeg(40, 20, false, true)});
    cases.push_back({"hand_rgb", HandJpeg({})});
    cases.push_back({"hand_cmyk", HandJpeg({.components = 4})});
    cases.push_back({"hand_two_components", HandJpeg({.components = 2})});
    cases.push_back({"hand_density_unit_3", HandJpeg({.densityUnit = 3})});
    cases.push_back({"hand_trailing_byte", HandJpeg({.trailing = QByteArray(1, '\0')})});
    cases.push_back({"hand_sos_only", HandJpeg({.frame = false})});
    cases.push_back({"hand_no_scan", HandJpeg({.scan = false})});
    cases.push_back({"hand_fill_run", HandJpeg({.beforeFrame = QByteArray(7, '\xFF')})});
    // A comment that claims 65535 bytes in a 400-byte file.
    cases.push_back({"hand_huge_segment", HandJpeg({.beforeFrame = QByteArray("\xFF\xFE\xFF\xFF", 4)})});
    const QByteArray full = QtJpeg(40, 20);
    cases.push_back({"qt_truncated", full.left(full.size() / 2)});
    return cases;
}

} // namespace QuillmarkTest
