#include "platform/JpegScans.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;

namespace {

QByteArray JpegOf(int width, int height, bool progressive)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// The file with its last scan (header and coded data) written `times`
// times more before the end: what a hostile file of many scans is made of.
QByteArray WithLastScanRepeated(const QByteArray &jpeg, int times)
{
    const qsizetype sos = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype eoi = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    const QByteArray scan = jpeg.mid(sos, eoi - sos);
    return jpeg.left(eoi) + scan.repeated(times) + jpeg.mid(eoi);
}

} // namespace

TEST(JpegScans, AreCountedFromTheMarkersOfRealAndHostileFiles)
{
    const QByteArray baseline = JpegOf(64, 48, false);
    const QByteArray progressive = JpegOf(64, 48, true);
    const JpegScans plain = CountJpegScans(baseline, 1000);
    EXPECT_TRUE(plain.jpeg);
    EXPECT_EQ(plain.scans, 1);
    EXPECT_EQ(plain.pixels, 64 * 48);
    const JpegScans real = CountJpegScans(progressive, 1000);
    EXPECT_TRUE(real.jpeg);
    EXPECT_GT(real.scans, 1);
    EXPECT_LE(real.scans, 64) << "a real progressive file has ten or a few dozen scans";
    EXPECT_EQ(real.pixels, 64 * 48);

    const QByteArray hostile = WithLastScanRepeated(progressive, 100000);
    EXPECT_EQ(CountJpegScans(hostile, 1000000).scans, real.scans + 100000);
    // The count stops past the bound: no need to read the rest.
    EXPECT_EQ(CountJpegScans(hostile, 500).scans, 501);

    // Cut anywhere, or no JPEG at all: counted as far as it goes.
    for (const qsizetype cut : {qsizetype(3), qsizetype(20), progressive.size() / 2, progressive.size() - 1})
        EXPECT_LE(CountJpegScans(progressive.left(cut), 1000).scans, real.scans) << cut;
    EXPECT_FALSE(CountJpegScans(QByteArray("\x89PNG\r\n\x1a\n", 8), 1000).jpeg);
    EXPECT_FALSE(CountJpegScans(QByteArray(), 1000).jpeg);
}

TEST(JpegScans, TheBoundLetsEveryRealFileThrough)
{
    // From a thumbnail to a 100 megapixel photo, at least the scans any
    // encoder writes; a large picture's bound keeps its decoding short.
    for (const int64_t pixels : {int64_t(0), int64_t(1), int64_t(64 * 48), int64_t(2048) * 4096,
                                 int64_t(6000) * 4000, int64_t(12000) * 8000})
        EXPECT_GE(MaxJpegScans(pixels), 256) << pixels;
    EXPECT_LT(MaxJpegScans(int64_t(2048) * 4096) * int64_t(2048) * 4096, int64_t(5) << 30);
}

} // namespace KV_UNITY_ID
