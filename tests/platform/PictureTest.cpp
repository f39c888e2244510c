// The picture object: its stream form, which file formats its loader takes,
// and the checks on untrusted bytes in the shared decoder.
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "support/PictureSamples.h"
#include "support/TestSupport.h"

namespace KV_UNITY_ID {

using platform::Picture;
using platform::PictureStream::Read;
using platform::PictureStream::Write;

namespace {

QByteArray Le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
QByteArray Le32(uint32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

} // namespace

TEST(PictureTest, StreamFormRoundTripKeepsTheFileBytes)
{
    const QByteArray bmp = kvtest::Encode(kvtest::QuadrantImage(), "bmp");
    const platform::PicturePtr picture = Picture::Load(bmp);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PictureType(), Picture::kPicTypeBitmap);
    EXPECT_EQ(picture->Data(), bmp);

    const QByteArray stream = picture->Save();
    // The documented layout: magic, version 1, type 1, length, bytes.
    EXPECT_EQ(stream.left(12), QByteArray("KVPI") + Le16(1) + Le16(1) + Le32(uint32_t(bmp.size())));
    EXPECT_EQ(stream.mid(12), bmp);

    const platform::PicturePtr again = Picture::Load(stream);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Data(), bmp);
    EXPECT_EQ(again->Save(), stream);
    EXPECT_EQ(again->Image(), picture->Image());
    // 40 x 30 pixels at 96 dpi: 1058.33 and 793.75 HIMETRIC, rounded.
    EXPECT_EQ(again->Width(), 1058);
    EXPECT_EQ(again->Height(), 794);
}

TEST(PictureTest, DamagedStreamsAreRefused)
{
    const QByteArray bmp = kvtest::Encode(kvtest::QuadrantImage(), "bmp");
    const QByteArray good = Write(Picture::kPicTypeBitmap, bmp);
    ASSERT_TRUE(Picture::Load(good));

    struct Case {
        const char *name;
        QByteArray bytes;
        bool frameIntact; // only the bytes inside are bad
    };
    const std::vector<Case> cases = {
        {"header cut short", good.left(10), false},
        {"payload cut short", good.left(good.size() - 1), false},
        {"trailing bytes", good + "x", false},
        {"newer version", QByteArray("KVPI") + Le16(2) + Le16(1) + Le32(uint32_t(bmp.size())) + bmp, false},
        {"unknown type", QByteArray("KVPI") + Le16(1) + Le16(7) + Le32(uint32_t(bmp.size())) + bmp, false},
        {"length beyond 2 GiB", QByteArray("KVPI") + Le16(1) + Le16(1) + Le32(0xFFFFFFF0u) + bmp, false},
        {"payload not an image", Write(Picture::kPicTypeBitmap, QByteArray(200, 'z')), true},
        {"empty payload", Write(Picture::kPicTypeBitmap, QByteArray()), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Picture::Load(c.bytes));
        EXPECT_EQ(Read(c.bytes, nullptr, nullptr), c.frameIntact);
    }
}

TEST(PictureTest, LoaderTakesOnlyItsOwnFileFormats)
{
    const QImage img = kvtest::QuadrantImage();
    struct Case {
        const char *format;
        QByteArray bytes;
        bool taken;
        Picture::Type type;
    };
    const std::vector<Case> cases = {
        {"bmp", kvtest::Encode(img, "bmp"), true, Picture::kPicTypeBitmap},
        {"jpeg", kvtest::Encode(img, "jpeg", 95), true, Picture::kPicTypeBitmap},
        {"gif", kvtest::EncodeGif(img), true, Picture::kPicTypeBitmap},
        {"ico", kvtest::Encode(img.scaled(32, 32), "ico"), true, Picture::kPicTypeIcon},
        {"png", kvtest::Encode(img, "png"), false, Picture::kPicTypeNone},
        {"tiff", kvtest::Encode(img, "tiff"), false, Picture::kPicTypeNone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_FALSE(c.bytes.isEmpty());
        const platform::PicturePtr p = Picture::Load(c.bytes);
        ASSERT_EQ(bool(p), c.taken);
        if (p) {
            EXPECT_EQ(p->PictureType(), c.type);
            EXPECT_EQ(p->Format(), QByteArray(c.format));
            EXPECT_EQ(p->Data(), c.bytes);
        }
        // Inside the stream form every readable format is taken.
        EXPECT_TRUE(Picture::Load(Write(Picture::kPicTypeBitmap, c.bytes)));
    }
}

TEST(PictureTest, FromImageFlattensOntoWhite)
{
    const QImage img = kvtest::QuadrantImage(40, 30, true);
    const platform::PicturePtr p = Picture::FromImage(img);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PictureType(), Picture::kPicTypeBitmap);
    EXPECT_FALSE(p->Image().hasAlphaChannel());
    EXPECT_EQ(p->Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(p->Image().pixel(39, 29), qRgb(250, 250, 10));
    // The stream holds PNG bytes that decode to the same pixels.
    const platform::PicturePtr back = Picture::Load(p->Save());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Image(), p->Image());
    EXPECT_FALSE(Picture::FromImage(QImage()));
}

// Readers that would return a partly filled image for a file cut short are
// checked before they run; the others fail on their own.
TEST(PictureTest, TruncatedFilesDoNotDecode)
{
    const QImage img = kvtest::QuadrantImage(64, 48);
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"png", kvtest::Encode(img, "png")}, {"jpeg", kvtest::Encode(img, "jpeg", 90)},
        {"bmp", kvtest::Encode(img, "bmp")}, {"tiff", kvtest::Encode(img, "tiff")},
        {"gif", kvtest::EncodeGif(img)},
    };
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(platform::DecodeImageBytes(bytes).isNull());
        for (double frac : {0.95, 0.6, 0.2}) {
            SCOPED_TRACE(frac);
            EXPECT_TRUE(platform::DecodeImageBytes(bytes.left(qsizetype(bytes.size() * frac))).isNull());
        }
    }
}

// Found by fuzzing: a bitmap header whose width, depth and height multiply
// past 64 bits (a signed overflow before the size check).
TEST(PictureTest, BitmapHeaderWithHugeDimensionsIsRefused)
{
    const QByteArray bmp = QByteArray::fromBase64(
        "Qk1OAAAA+AAAADYAAAAoAAAAAwAAQQABAAEAAAAYAAAAAAAYAHoAABMLAAATCwCg/wAA/wBm/wAAAAAA/wBQ/wCg/wAAAA==");
    EXPECT_TRUE(platform::DecodeImageBytes(bmp).isNull());
    EXPECT_FALSE(Picture::Load(bmp));
    // A header that says the pixels start past the end of the file (the
    // reader filled the image from memory it never wrote).
    const QByteArray outside =
        QByteArray::fromBase64("Qk1OAAAAKAAAADkALwADAAAIQgCMAAEAGAAAAAAAABgAEwsAAAAAAAAAAAAA/wAAAACgAAAA");
    EXPECT_TRUE(platform::DecodeImageBytes(outside).isNull());
}

// Bitmap headers the reader would decode into pixels it never writes, or
// read with another layout than they say: each is refused, or decodes to the
// same image every time. The first one was found by fuzzing: a header of an
// unknown size, which the reader took for the oldest layout (a 67 x 58
// picture of 24 bits with no pixel data), while the check read it as a
// run-length one and left it to the reader.
TEST(PictureTest, ForgedBitmapHeadersAreRefusedOrDecodeTheSameEveryTime)
{
    // A file header, then an info header of 40 bytes (or `size`) with these
    // fields, then `data`.
    const auto bmp = [](uint32_t infoSize, int32_t width, int32_t height, int planes, int depth,
                        uint32_t compression, const QByteArray &data, int colours = 0) {
        QByteArray info = Le32(infoSize) + Le32(uint32_t(width)) + Le32(uint32_t(height)) + Le16(planes) +
                          Le16(depth) + Le32(compression) + Le32(uint32_t(data.size())) + Le32(2835) + Le32(2835) +
                          Le32(uint32_t(colours)) + Le32(0);
        info.append(QByteArray(int(std::max<qsizetype>(0, qsizetype(infoSize) - info.size())), '\0'));
        info = info.left(qsizetype(infoSize));
        const QByteArray palette = QByteArray(colours * 4, '\x40');
        const uint32_t offBits = 14 + uint32_t(info.size() + palette.size());
        return QByteArray("BM") + Le32(offBits + uint32_t(data.size())) + Le32(0) + Le32(offBits) + info + palette + data;
    };
    const QByteArray row24(12, '\x7f');              // 4 pixels of 24 bits
    const QByteArray rle8 = QByteArray::fromHex("0401 0000 0001"); // 4 pixels, end of line, end of picture
    struct Case {
        const char *name;
        QByteArray bytes;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"found by fuzzing",
         QByteArray::fromBase64("Qk1OAAAAAAAAADYAAAA4AAAAQwA6AAEAGAAAAAJEAQAAABgnAAQAE10AAAAAAAD/AP9Q/6AAAE1OAAAAAAAAAAD/"
                                "AFD/AKD/IQAA"),
         false},
        {"sound 24 bits", bmp(40, 4, 2, 1, 24, 0, row24 + row24), true},
        {"header of 56 bytes", bmp(56, 4, 2, 1, 24, 0, row24 + row24), false},
        {"header of 52 bytes", bmp(52, 4, 2, 1, 24, 0, row24 + row24), false},
        {"no planes", bmp(40, 4, 2, 0, 24, 0, row24 + row24), false},
        {"two planes", bmp(40, 4, 2, 2, 24, 0, row24 + row24), false},
        {"depth 17410", bmp(40, 4, 2, 1, 17410, 0, QByteArray(64, '\0')), false},
        {"depth 12", bmp(40, 4, 2, 1, 12, 0, row24 + row24), false},
        {"run-length 8 at depth 24", bmp(40, 4, 2, 1, 24, 1, rle8 + row24), false},
        {"run-length 4 at depth 8", bmp(40, 4, 2, 1, 8, 2, rle8 + row24, 2), false},
        {"bit fields at depth 24", bmp(40, 4, 2, 1, 24, 3, row24 + row24), false},
        {"embedded picture", bmp(40, 4, 2, 1, 24, 4, row24 + row24), false},
        {"unknown compression", bmp(40, 4, 2, 1, 8, 0x144, row24 + row24, 2), false},
        {"no height", bmp(40, 4, 0, 1, 24, 0, row24 + row24), false},
        {"pixels cut short", bmp(40, 4, 3, 1, 24, 0, row24 + row24), false},
        // Run-length pictures describe skipped pixels in a few bytes; the
        // reader clears them first.
        {"run-length 8 ending early", bmp(40, 64, 32, 1, 8, 1, rle8, 2), true},
        {"run-length 8 with no runs", bmp(40, 64, 32, 1, 8, 1, QByteArray::fromHex("0001"), 2), true},
        // Run-length pictures are stored bottom-up only: a top-down one is
        // no picture of the format, and the reader fills it from memory.
        {"run-length 8 stored top-down", bmp(40, 64, -32, 1, 8, 1, rle8, 2), false},
        {"run-length 4 stored top-down", bmp(40, 64, -32, 1, 4, 2, QByteArray::fromHex("0001"), 2), false},
        {"found by fuzzing, top-down run-length", QByteArray::fromBase64("Qk25/////////zAAAAAoAAAAKAAAAAP///8BAAgAAQAAABgAAAALAAAAKAAAAAMAAAD+//7/AQAIAACgMS7/KQB+AAA="), false},
    };
    // The heap holds pixels of other colours before every decode.
    const auto dirtyHeap = [] {
        for (int i = 0; i < 8; ++i) {
            QImage dirt(64, 32, QImage::Format_Indexed8);
            dirt.fill(0xAB);
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dirtyHeap();
        const QImage first = platform::DecodeImageBytes(c.bytes);
        EXPECT_EQ(!first.isNull(), c.loads);
        // No pixel takes a colour the file does not hold.
        int foreign = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                foreign += first.pixel(x, y) != 0xFF404040u && first.pixel(x, y) != 0xFF7F7F7Fu;
        EXPECT_EQ(foreign, 0);
        dirtyHeap();
        const platform::PicturePtr picture = Picture::Load(c.bytes);
        EXPECT_EQ(bool(picture), c.loads);
        if (!picture)
            continue;
        const platform::PicturePtr again = Picture::Load(picture->Save());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Image(), picture->Image());
        dirtyHeap();
        EXPECT_EQ(platform::DecodeImageBytes(c.bytes), first);
    }
}

TEST(PictureTest, JpegWithDataAfterTheEndStillDecodes)
{
    const QByteArray jpeg = kvtest::Encode(kvtest::QuadrantImage(), "jpeg", 90);
    EXPECT_FALSE(platform::DecodeImageBytes(jpeg + QByteArray(100, '\xFF') + "\xFF\xDA").isNull());
}

TEST(PictureTest, DecodeLimitsRefuseHugeImages)
{
    // Limits of a small machine, where sides and pixels can be crossed.
    struct Limits {
        Limits() { platform::SetDecodeLimits({20000, int64_t(20000) * 20000 - 1}); }
        ~Limits() { platform::SetDecodeLimits({}); }
    } limits;
    // Real images one pixel past the side limit and at it.
    for (const char *format : {"png", "bmp"}) {
        SCOPED_TRACE(format);
        const QByteArray wide = kvtest::Encode(kvtest::QuadrantImage(20001, 1), format);
        const QByteArray tall = kvtest::Encode(kvtest::QuadrantImage(1, 20001), format);
        const QByteArray atLimit = kvtest::Encode(kvtest::QuadrantImage(20000, 1), format);
        QByteArray detected = "x";
        EXPECT_TRUE(platform::DecodeImageBytes(wide, &detected).isNull());
        EXPECT_TRUE(detected.isEmpty());
        EXPECT_TRUE(platform::DecodeImageBytes(tall).isNull());
        EXPECT_EQ(platform::DecodeImageBytes(atLimit).width(), 20000);
    }
    // A header announcing 20,000 x 20,000 (1.6 GB of pixels, one pixel over
    // the limit) over a few bytes of data is refused as well.
    EXPECT_TRUE(platform::DecodeImageBytes(kvtest::PngAnnouncingSize(20000, 20000)).isNull());

    // C-source bitmaps are not read at all: this one would decode, with
    // every pixel made up, to 1.6 GB.
    EXPECT_TRUE(
        platform::DecodeImageBytes("#define x_width 19999\n#define x_height 19999\nstatic char x_bits[] = {0x00};\n")
            .isNull());

    const platform::PictureDecodeLimits saved = platform::DecodeLimits();
    platform::SetDecodeLimits({100, 50 * 50});
    const QByteArray png = kvtest::Encode(kvtest::QuadrantImage(60, 60), "png");
    EXPECT_TRUE(platform::DecodeImageBytes(png).isNull()); // 3600 pixels > 2500
    EXPECT_FALSE(platform::DecodeImageBytes(kvtest::Encode(kvtest::QuadrantImage(50, 50), "png")).isNull());
    platform::SetDecodeLimits(saved);
    EXPECT_FALSE(platform::DecodeImageBytes(png).isNull());
}

// The bytes inside the stream form are ordinary image files that other
// programs open: ImageMagick reads the flattened PNG of a picture made from
// an image, and the GIFs the tests make.
TEST(PictureTest, StoredImageBytesOpenInImageMagick)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("identify")));
    QTemporaryDir dir;
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const platform::PicturePtr flat = Picture::FromImage(kvtest::QuadrantImage(40, 30, true));
    QByteArray inner;
    ASSERT_TRUE(platform::PictureStream::Read(flat->Save(), nullptr, &inner));
    const QString png = write(QStringLiteral("flat.png"), inner);
    const QString gif = write(QStringLiteral("t.gif"), kvtest::EncodeGif(kvtest::QuadrantImage(40, 30, true)));

    const testsupport::ToolResult r = testsupport::RunTool(
        QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h|"), png, gif});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("PNG 40 30|GIF 40 30|"));

    // Corner pixels: white where the source was transparent in the PNG,
    // transparent in the GIF; the bottom right quadrant keeps its colour.
    const testsupport::ToolResult px = testsupport::RunTool(
        QStringLiteral("convert"),
        {png, gif, QStringLiteral("-format"),
         QStringLiteral("%[fx:int(255*p{0,0}.r)],%[fx:int(255*p{0,0}.a)],%[fx:int(255*p{39,29}.g)];"),
         QStringLiteral("info:")});
    ASSERT_EQ(px.exitCode, 0) << px.err.toStdString();
    EXPECT_EQ(px.out.trimmed(), QStringLiteral("255,255,250;0,0,250;"));
}

// Pictures come in six formats only, told apart by their first bytes. No
// decoder runs for any other format, however the image readers of the
// machine would take it (Qt writes and reads back every refused one here).
TEST(PictureTest, OnlySixFormatsAreDecodedChosenByContent)
{
    const QImage img = kvtest::QuadrantImage(32, 32);
    QByteArray cursor = kvtest::Encode(img, "ico");
    cursor[2] = 2; // the icon directory of a cursor
    const std::vector<std::pair<QByteArray, QByteArray>> accepted = {
        {"bmp", kvtest::Encode(img, "bmp")},   {"gif", kvtest::EncodeGif(img)},
        {"jpeg", kvtest::Encode(img, "jpeg", 90)}, {"png", kvtest::Encode(img, "png")},
        {"tiff", kvtest::Encode(img, "tiff")}, {"ico", kvtest::Encode(img, "ico")},
        {"cur", cursor},
    };
    for (const auto &[format, bytes] : accepted) {
        SCOPED_TRACE(format.constData());
        EXPECT_EQ(platform::DetectImageFormat(bytes), format);
        QByteArray decodedAs;
        EXPECT_EQ(platform::DecodeImageBytes(bytes, &decodedAs).size(), QSize(32, 32));
        EXPECT_EQ(decodedAs, format);
    }

    std::vector<std::pair<QByteArray, QByteArray>> refused = {{"mng", kvtest::MngAnnouncingFrame(1, 1)}};
    for (const QByteArray &format : QImageWriter::supportedImageFormats()) {
        static const QList<QByteArray> taken = {"bmp", "gif", "jpeg", "jpg", "png", "tiff", "tif", "ico", "cur"};
        const QByteArray bytes = taken.contains(format) ? QByteArray() : kvtest::Encode(img, format.constData());
        if (!bytes.isEmpty() && !QImage::fromData(bytes, format.constData()).isNull())
            refused.emplace_back(format, bytes);
    }
    QList<QByteArray> names;
    for (const auto &[format, bytes] : refused)
        names.append(format);
    for (const char *expected : {"webp", "wbmp", "ppm", "pbm", "xpm"})
        EXPECT_TRUE(names.contains(expected)) << expected << " not written by this machine's readers";
    for (const auto &[format, bytes] : refused) {
        SCOPED_TRACE(format.constData());
        EXPECT_TRUE(platform::DetectImageFormat(bytes).isEmpty());
        EXPECT_TRUE(platform::DecodeImageBytes(bytes).isNull());
        EXPECT_FALSE(Picture::Load(bytes));
        EXPECT_FALSE(Picture::Load(Write(Picture::kPicTypeBitmap, bytes)));
    }
}

// One budget bounds the pixels of every decode while it lives; a decode
// that would pass it is not run. Budgets nest.
TEST(PictureTest, DecodeBudgetBoundsThePixelsOfAllDecodes)
{
    const QByteArray png = kvtest::Encode(kvtest::QuadrantImage(60, 60), "png"); // 3,600 pixels
    EXPECT_EQ(platform::PictureDecodeBudget::Current(), nullptr);
    {
        platform::PictureDecodeBudget budget(8000);
        EXPECT_EQ(platform::PictureDecodeBudget::Current(), &budget);
        EXPECT_FALSE(platform::DecodeImageBytes(png).isNull());
        EXPECT_FALSE(platform::DecodeImageBytes(png).isNull());
        EXPECT_EQ(budget.Left(), 800);
        EXPECT_THROW(platform::DecodeImageBytes(png), platform::PictureBudgetExceeded);
        EXPECT_EQ(budget.Left(), 800);
        {
            // The header's size counts before any pixel is decoded.
            platform::PictureDecodeBudget inner(1000000);
            EXPECT_THROW(platform::DecodeImageBytes(kvtest::PngAnnouncingSize(2000, 2000)),
                         platform::PictureBudgetExceeded);
            EXPECT_EQ(inner.Left(), 1000000);
            EXPECT_EQ(platform::PictureDecodeBudget::Current(), &inner);
        }
        EXPECT_EQ(platform::PictureDecodeBudget::Current(), &budget);
    }
    EXPECT_EQ(platform::PictureDecodeBudget::Current(), nullptr);
    EXPECT_FALSE(platform::DecodeImageBytes(png).isNull());
}

// A picture made from file bytes keeps them as they are, and its image has
// the transparent parts white, like one loaded back from its stream form.
TEST(PictureTest, FileImagePictureKeepsTheBytesAndFlattensOntoWhite)
{
    const QByteArray png = kvtest::Encode(kvtest::QuadrantImage(40, 30, true), "png");
    QByteArray format;
    const QImage decoded = platform::DecodeImageBytes(png, &format);
    ASSERT_TRUE(decoded.hasAlphaChannel());
    const platform::PicturePtr p = Picture::FromFileImage(png, format, decoded);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Data(), png);
    EXPECT_EQ(p->Format(), QByteArray("png"));
    EXPECT_EQ(p->Save(), Write(Picture::kPicTypeBitmap, png));
    EXPECT_EQ(p->Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(p->Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(p->Image().pixel(39, 29), qRgb(250, 250, 10));
    const platform::PicturePtr back = Picture::Load(p->Save());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Image(), p->Image());
}

// A picture of 16 bits a channel, or of floats of 16 or 32 bits a channel,
// decodes to the colours Qt's own conversion to 32 bits gives, with and
// without alpha, in every row and column.
TEST(PictureTest, DeepPicturesDecodeToTheirColours)
{
    struct Case {
        const char *format;
        QImage::Format depth;
        QImage::Format decoded;
    };
    const Case cases[] = {
        {"png", QImage::Format_RGBA64, QImage::Format_ARGB32},
        {"png", QImage::Format_RGBX64, QImage::Format_RGB32},
        {"tiff", QImage::Format_RGBA64, QImage::Format_ARGB32},
        {"tiff", QImage::Format_RGBA16FPx4, QImage::Format_ARGB32},
        {"tiff", QImage::Format_RGBA32FPx4, QImage::Format_ARGB32},
        {"tiff", QImage::Format_RGBA32FPx4_Premultiplied, QImage::Format_ARGB32},
        {"tiff", QImage::Format_RGBX32FPx4, QImage::Format_RGB32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(int(c.depth)));
        QImage image(37, 23, c.depth);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor::fromRgba64(quint16(x * 1771), quint16(y * 2843), quint16(x * y * 77),
                                                             quint16(65535 - x * 900)));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(image.save(&buffer, c.format));
        const QImage decoded = platform::DecodeImageBytes(bytes);
        ASSERT_EQ(decoded.format(), c.decoded);
        QImage read;
        ASSERT_TRUE(read.loadFromData(bytes, c.format));
        EXPECT_EQ(decoded, read.convertToFormat(c.decoded));
    }
}

// A picture read in floats of 32 bits a channel holds 16 bytes a pixel
// while it is decoded, against 8 for one of 16 bits a channel: it counts half
// as many pixels again against the limits and a budget, and is refused
// where its pixels alone would fit.
TEST(PictureTest, FloatPicturesCountTheMemoryTheirDecodeHolds)
{
    const auto tiff = [](QImage::Format depth) {
        QImage image(40, 40, depth);
        image.fill(QColor(200, 30, 30, 128));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
        EXPECT_TRUE(image.save(&buffer, "tiff"));
        return bytes;
    };
    struct Case {
        QImage::Format depth;
        int64_t counted; // of 1,600 pixels
    };
    const Case cases[] = {
        {QImage::Format_ARGB32, 1600},
        {QImage::Format_RGBA64, 1600},
        {QImage::Format_RGBA16FPx4, 1600},
        {QImage::Format_RGBA32FPx4, 2400},
        {QImage::Format_RGBX32FPx4, 2400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.depth));
        const QByteArray bytes = tiff(c.depth);
        {
            platform::PictureDecodeBudget budget(10000);
            EXPECT_FALSE(platform::DecodeImageBytes(bytes).isNull());
            EXPECT_EQ(budget.Left(), 10000 - c.counted);
        }
        {
            platform::PictureDecodeBudget budget(c.counted - 1);
            EXPECT_THROW(platform::DecodeImageBytes(bytes), platform::PictureBudgetExceeded);
            EXPECT_EQ(budget.Left(), c.counted - 1);
        }
        // Outside a budget the limits count the same pixels.
        platform::SetDecodeLimits({100, c.counted});
        EXPECT_FALSE(platform::DecodeImageBytes(bytes).isNull());
        platform::SetDecodeLimits({100, c.counted - 1});
        platform::PictureDecodeFailure failure = platform::PictureDecodeFailure::None;
        EXPECT_TRUE(platform::DecodeImageBytes(bytes, nullptr, &failure).isNull());
        EXPECT_EQ(failure, platform::PictureDecodeFailure::TooLarge);
        platform::SetDecodeLimits({});
    }
}

} // namespace KV_UNITY_ID
