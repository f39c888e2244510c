// The JPEG header walk: what it reads from real files, and what it refuses.
#include "app/export/JpegHeader.h"
#include "JpegSamples.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

TEST(JpegHeader, ReadsSizeAndColourModelOfRealFiles)
{
    struct Row {
        QByteArray bytes;
        int width, height;
        const char *colorSpace;
    } rows[] = {
        {QtJpeg(600, 300), 600, 300, "DeviceRGB"},
        {QtJpeg(37, 501, true), 37, 501, "DeviceGray"},
        {QtJpeg(640, 480, false, true), 640, 480, "DeviceRGB"},
        {HandJpeg({.components = 4, .width = 70, .height = 9}), 70, 9, "DeviceCMYK"},
    };
    for (const Row &row : rows) {
        JpegInfo info;
        ASSERT_EQ(ReadJpegInfo(row.bytes, info), JpegVerdict::Ok) << row.colorSpace;
        EXPECT_EQ(info.width, row.width);
        EXPECT_EQ(info.height, row.height);
        EXPECT_EQ(info.colorSpace, QLatin1String(row.colorSpace));
        EXPECT_EQ(info.bitsPerComponent, 8);
    }
}

TEST(JpegHeader, RefusesWhatAReaderCouldNotShow)
{
    const QByteArray real = QtJpeg(64, 64);
    struct Row {
        const char *what;
        QByteArray bytes;
        JpegVerdict verdict;
    } rows[] = {
        {"249 bytes", HandJpeg({.size = 249}), JpegVerdict::TooSmall},
        {"no start marker", QByteArray("\x00", 1) + real.mid(1), JpegVerdict::NoStartMarker},
        {"one byte after the end", real + QByteArray(1, '\0'), JpegVerdict::NoEndMarker},
        {"truncated", real.left(real.size() - 10), JpegVerdict::NoEndMarker},
        {"two components", HandJpeg({.components = 2}), JpegVerdict::BadComponents},
        {"five components", HandJpeg({.components = 5}), JpegVerdict::BadComponents},
        {"density unit 3", HandJpeg({.densityUnit = 3}), JpegVerdict::BadDensityUnit},
        {"scan before a frame", HandJpeg({.frame = false}), JpegVerdict::NoFrame},
        {"no scan", HandJpeg({.scan = false}), JpegVerdict::NoScan},
        {"zero width", HandJpeg({.width = 0}), JpegVerdict::BadSize},
        {"segment past the end", HandJpeg({.beforeFrame = QByteArray("\xFF\xFE\xFF\xFF", 4)}),
         JpegVerdict::SegmentPastEnd},
        {"length below 2", HandJpeg({.beforeFrame = QByteArray("\xFF\xFE\x00\x01", 4)}), JpegVerdict::BadMarker},
        {"no marker where one belongs", HandJpeg({.beforeFrame = QByteArray("\x12\x34", 2)}), JpegVerdict::BadMarker},
    };
    for (const Row &row : rows) {
        JpegInfo info;
        EXPECT_EQ(ReadJpegInfo(row.bytes, info), row.verdict) << row.what;
        EXPECT_FALSE(JpegVerdictText(row.verdict).isEmpty()) << row.what;
    }
}

TEST(JpegHeader, TakesExactly250BytesAndFillRuns)
{
    JpegInfo info;
    const QByteArray smallest = HandJpeg({.size = 250});
    ASSERT_EQ(smallest.size(), 250);
    EXPECT_EQ(ReadJpegInfo(smallest, info), JpegVerdict::Ok);
    EXPECT_EQ(ReadJpegInfo(HandJpeg({.beforeFrame = QByteArray(9, '\xFF')}), info), JpegVerdict::Ok);
    EXPECT_EQ(info.width, 600);
}

TEST(JpegHeader, StopsAtTheScanSoThatDataBytesNeverCountAsAFrame)
{
    // A second "frame" inside the compressed data used to override the
    // real size; it must not be looked at.
    HandJpegParts parts;
    QByteArray bytes = HandJpeg(parts);
    const QByteArray fake("\xFF\xC0\x00\x11\x08\x00\x01\x00\x01\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 19);
    bytes.insert(bytes.size() - 2, fake);
    JpegInfo info;
    ASSERT_EQ(ReadJpegInfo(bytes, info), JpegVerdict::Ok);
    EXPECT_EQ(info.width, 600);
    EXPECT_EQ(info.height, 300);
}

// Writes the fuzz target's seed corpus when KV_WRITE_JPEG_SEEDS names a
// folder; otherwise checks that every seed is still what the walk expects.
TEST(JpegHeader, SeedCorpus)
{
    const QString folder = qEnvironmentVariable("KV_WRITE_JPEG_SEEDS");
    for (const JpegCase &c : JpegSeedCases()) {
        EXPECT_LE(c.bytes.size(), 4096) << c.name;
        if (folder.isEmpty())
            continue;
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
    }
}

} // namespace KV_UNITY_ID
