// Pictures that the tests make themselves: a small image with known pixels,
// encoded in every format the tests need (Qt's writers, plus a GIF encoder of
// our own because Qt writes no GIF).
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRgb>
#include <cstdint>
#include <map>
#include <vector>

namespace kvtest {

// A w x h image of four coloured quadrants; with transparentCorner the top
// left 4 x 4 pixels are fully transparent.
inline QImage QuadrantImage(int w = 40, int h = 30, bool transparentCorner = false)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c;
            if (y < h / 2)
                c = x < w / 2 ? qRgb(200, 40, 60) : qRgb(20, 180, 90);
            else
                c = x < w / 2 ? qRgb(30, 60, 220) : qRgb(250, 250, 10);
            img.setPixel(x, y, c);
        }
    if (transparentCorner)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return img;
}

// The image through one of Qt's writers ("png", "bmp", "jpeg", "tiff", "ico", ...).
inline QByteArray Encode(const QImage &img, const char *format, int quality = -1)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(img))
        return {};
    return out;
}

// A GIF89a of the image (at most 256 distinct colours). Pixels with alpha 0
// become the transparent colour index. The LZW stream sends a clear code
// every 100 pixels, so the code width stays at 9 bits.
inline QByteArray EncodeGif(const QImage &source)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> palette;
    std::map<QRgb, int> index;
    int transparent = -1;
    std::vector<int> pixels;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb p = img.pixel(x, y);
            p = qAlpha(p) == 0 ? 0u : (p | 0xFF000000u);
            auto it = index.find(p);
            if (it == index.end()) {
                it = index.emplace(p, int(palette.size())).first;
                palette.push_back(p);
                if (p == 0)
                    transparent = it->second;
            }
            pixels.push_back(it->second);
        }
    palette.resize(256, qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    auto u16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    u16(img.width());
    u16(img.height());
    out.append(char(0xF7)); // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (transparent >= 0) {
        out.append("\x21\xF9\x04\x01\x00\x00", 6);
        out.append(char(transparent));
        out.append(char(0));
    }
    out.append(char(0x2C));
    u16(0);
    u16(0);
    u16(img.width());
    u16(img.height());
    out.append(char(0));
    out.append(char(8)); // minimum code size

    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    auto put = [&](int code) {
        acc |= uint32_t(code) << bits;
        bits += 9;
        while (bits >= 8) {
            data.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % 100 == 0)
            put(256);
        put(pixels[i]);
    }
    put(257);
    if (bits > 0)
        data.append(char(acc & 0xFF));
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - i);
        out.append(char(n));
        out.append(data.mid(i, n));
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

// CRC-32 as PNG chunks use it.
inline uint32_t PngCrc(const QByteArray &bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header announces width x height (the pixel data stays that of
// a small image); the header's CRC is made valid again.
inline QByteArray PngAnnouncingSize(int width, int height)
{
    QByteArray png = Encode(QuadrantImage(8, 8), "png");
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ...
    auto put32 = [&png](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put32(16, uint32_t(width));
    put32(20, uint32_t(height));
    put32(29, PngCrc(png.mid(12, 17)));
    return png;
}

// A PNG-style chunk: length, type, data, CRC over type and data.
inline QByteArray PngChunk(const char type[4], const QByteArray &data)
{
    QByteArray out;
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (24 - 8 * i)) & 0xFF));
    };
    put32(uint32_t(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    put32(PngCrc(body));
    return out;
}

inline QByteArray BigEndian32(uint32_t v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (24 - 8 * i)) & 0xFF));
    return out;
}

// Real 1-bit greyscale PNGs of width x height black pixels, one for each
// note (it goes into a text chunk, so that the files differ): every row is
// there, so they decode, yet zlib packs them into a few bytes a row.
inline std::vector<QByteArray> MonoPngs(int width, int height, const std::vector<QByteArray> &notes)
{
    const qsizetype row = 1 + (width + 7) / 8; // filter byte, then the bits
    const QByteArray zlib = qCompress(QByteArray(row * height, '\0'), 9).mid(4); // without the length prefix
    QByteArray ihdr = BigEndian32(uint32_t(width)) + BigEndian32(uint32_t(height));
    ihdr.append("\x01\x00\x00\x00\x00", 5); // depth 1, grey, deflate, no filter, no interlace
    std::vector<QByteArray> pngs;
    for (const QByteArray &note : notes) {
        QByteArray png("\x89PNG\r\n\x1a\n", 8);
        png += PngChunk("IHDR", ihdr);
        png += PngChunk("tEXt", QByteArray("Comment") + '\0' + note);
        png += PngChunk("IDAT", zlib);
        png += PngChunk("IEND", QByteArray());
        pngs.push_back(png);
    }
    return pngs;
}

// A small MNG whose header announces a frame of width x height (the one
// image in it is a single pixel). The MNG reader sizes its canvas from
// the header.
inline QByteArray MngAnnouncingFrame(uint32_t width, uint32_t height)
{
    QByteArray mhdr = BigEndian32(width) + BigEndian32(height) + BigEndian32(1);
    mhdr += BigEndian32(0) + BigEndian32(0) + BigEndian32(0) + BigEndian32(1);
    QByteArray ihdr = BigEndian32(1) + BigEndian32(1);
    ihdr.append("\x08\x00\x00\x00\x00", 5);
    QByteArray mng("\x8aMNG\r\n\x1a\n", 8);
    mng += PngChunk("MHDR", mhdr);
    mng += PngChunk("IHDR", ihdr);
    mng += PngChunk("IDAT", qCompress(QByteArray(2, '\0')).mid(4));
    mng += PngChunk("IEND", QByteArray());
    mng += PngChunk("MEND", QByteArray());
    return mng;
}

} // namespace kvtest
