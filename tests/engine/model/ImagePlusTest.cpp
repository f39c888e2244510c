// ImagePlus: loading from bytes, files and picture objects, the stored byte
// forms, the failure rules, the settings and their events.
#include "engine/model/ImagePlus.h"
#include "engine/render/GraphicRenderer.h"
#include "engine/render/RenderCaches.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "support/PictureSamples.h"

namespace KV_UNITY_ID {

using kvLabelPrinter5::ImageDrawRecord;
using kvLabelPrinter5::ImagePlus;

namespace {

class ImagePlusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection_ = image_.Change.Connect([this] { ++changes_; });
    }

    int TakeChanges()
    {
        const int n = changes_;
        changes_ = 0;
        return n;
    }

    // Runs f, which must raise error `number`.
    template <typename F> static void ExpectError(int32_t number, F f)
    {
        try {
            f();
            ADD_FAILURE() << "no error raised";
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), number);
            EXPECT_FALSE(e.Description().isEmpty());
        }
    }

    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    ImagePlus image_;
    int changes_ = 0;
    platform::Connection connection_;
    QTemporaryDir dir_;
};

// 40 x 30 pixels at 96 dpi are 1058 x 794 HIMETRIC.
constexpr float kQuadrantWidthMm = 10.58f;
constexpr float kQuadrantHeightMm = 7.94f;

QByteArray QuadrantPng(bool transparentCorner = false)
{
    return kvtest::Encode(kvtest::QuadrantImage(40, 30, transparentCorner), "png");
}

// The colour adjustment by hand: scale and round, then gamma and round.
int Adjusted(int c, float factor, float gamma)
{
    const double scaled = std::nearbyint(c * double(factor));
    if (gamma == 1.0f)
        return int(scaled);
    return int(std::nearbyint(255.0 * std::pow(scaled / 255.0, double(gamma))));
}

} // namespace

TEST_F(ImagePlusTest, NewObjectHasNoPictureAndDefaultSettings)
{
    EXPECT_FALSE(image_.Picture());
    EXPECT_FALSE(image_.HasPicture());
    EXPECT_EQ(image_.Width(), 0.0f);
    EXPECT_EQ(image_.Height(), 0.0f);
    EXPECT_EQ(image_.ImageType(), kvLabelPrinter5::kvIP_LegacyGdi);
    EXPECT_TRUE(image_.ImageData().isEmpty());
    EXPECT_TRUE(image_.GdipSourceStream().isEmpty());
    EXPECT_EQ(image_.PictureAlign(), kvLabelPrinter5::kvPA_Stretch);
    EXPECT_EQ(image_.InterpolationMode(), kvLabelPrinter5::kvIM_NearestNeighbor);
    EXPECT_FALSE(image_.PersistGdiPlus());
    EXPECT_TRUE(image_.IsUnadjusted());
    for (float v : {image_.Red(), image_.Green(), image_.Blue(), image_.Alpha(), image_.Gamma()})
        EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(image_.GetDrawImage().HasImage());
}

// Formats the picture loader reads keep their bytes in the picture stream
// (type 0); the rest keep them as the source stream (type 1), whatever way
// they arrive.
TEST_F(ImagePlusTest, LoadsEveryFormatFromBytesAndFromFiles)
{
    const QImage quadrants = kvtest::QuadrantImage();
    struct Case {
        const char *name;
        QByteArray bytes;
        int32_t type;
        bool lossless;
    };
    std::vector<Case> cases = {
        {"bmp", kvtest::Encode(quadrants, "bmp"), 0, true}, {"jpeg", kvtest::Encode(quadrants, "jpeg", 95), 0, false},
        {"ico", kvtest::Encode(quadrants, "ico"), 0, true}, {"png", kvtest::Encode(quadrants, "png"), 1, true},
        {"gif", kvtest::EncodeGif(quadrants), 1, true},     {"tiff", kvtest::Encode(quadrants, "tiff"), 1, true},
    };

    for (const Case &c : cases) {
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromFile ? " from a file" : " from bytes"));
            ASSERT_FALSE(c.bytes.isEmpty());
            image_.ClearPicture();
            TakeChanges();
            if (fromFile)
                image_.SetPicture(QVariant(WriteFile(QStringLiteral("pic.") + c.name, c.bytes)));
            else
                image_.SetPicture(QVariant(c.bytes));
            EXPECT_EQ(TakeChanges(), 1);
            ASSERT_TRUE(image_.HasPicture());
            EXPECT_EQ(image_.ImageType(), c.type);
            EXPECT_EQ(image_.Width(), kQuadrantWidthMm);
            EXPECT_EQ(image_.Height(), kQuadrantHeightMm);
            const platform::PicturePtr picture = image_.Picture();
            ASSERT_TRUE(picture);
            if (c.type == 0) {
                EXPECT_TRUE(image_.GdipSourceStream().isEmpty());
                EXPECT_EQ(picture->Data(), c.bytes); // the file bytes, unchanged
            } else {
                EXPECT_EQ(image_.GdipSourceStream(), c.bytes);
            }
            const QImage drawn = image_.GetDrawImage().image;
            ASSERT_EQ(drawn.size(), QSize(40, 30));
            if (c.lossless) {
                EXPECT_EQ(drawn.pixel(0, 0), qRgb(200, 40, 60));
                EXPECT_EQ(drawn.pixel(39, 29), qRgb(250, 250, 10));
                EXPECT_EQ(picture->Image().pixel(39, 0), qRgb(20, 180, 90));
            } else {
                const QRgb p = drawn.pixel(5, 5);
                EXPECT_NEAR(qRed(p), 200, 12);
                EXPECT_NEAR(qGreen(p), 40, 12);
                EXPECT_NEAR(qBlue(p), 60, 12);
            }
        }
    }
}

TEST_F(ImagePlusTest, StoredBytesLoadBackToTheSamePicture)
{
    const QByteArray jpeg = kvtest::Encode(kvtest::QuadrantImage(), "jpeg", 90);
    const QByteArray png = QuadrantPng(true);

    // Type 0: the picture stream given back as bytes is the same picture.
    image_.SetPicture(QVariant(jpeg));
    const QByteArray stream = image_.ImageData();
    ImagePlus copy;
    copy.SetPicture(QVariant(stream));
    EXPECT_EQ(copy.ImageType(), kvLabelPrinter5::kvIP_LegacyGdi);
    EXPECT_EQ(copy.ImageData(), stream);
    EXPECT_EQ(copy.Picture()->Data(), jpeg);

    // Type 1, as a label file stores it: the type, then the source bytes.
    image_.SetPicture(QVariant(png));
    ImagePlus restored;
    restored.SetImageType(image_.ImageType());
    EXPECT_TRUE(restored.LoadFromBytes(image_.GdipSourceStream()));
    EXPECT_EQ(restored.ImageType(), kvLabelPrinter5::kvIP_Gdiplus);
    EXPECT_EQ(restored.GdipSourceStream(), png);
    EXPECT_EQ(restored.ImageData(), image_.ImageData());
    // Its picture stream holds the same file bytes, not an image encoded again.
    EXPECT_EQ(image_.ImageData(), platform::PictureStream::Write(platform::Picture::kPicTypeBitmap, png));

    // The type stored only chooses the bytes: the picture stream of a type 1
    // picture loads as a type 0 picture without transparency.
    ImagePlus flattened;
    flattened.SetImageType(1);
    flattened.LoadFromBytes(image_.ImageData());
    EXPECT_EQ(flattened.ImageType(), kvLabelPrinter5::kvIP_LegacyGdi);
    EXPECT_EQ(flattened.GetDrawImage().image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(ImagePlusTest, TransparentPngIsWhiteAsPictureAndTransparentWhenDrawn)
{
    image_.SetPicture(QVariant(QuadrantPng(true)));
    EXPECT_EQ(image_.Picture()->Image().pixel(1, 1), qRgb(255, 255, 255));
    for (bool persist : {false, true}) {
        SCOPED_TRACE(persist);
        image_.SetPersistGdiPlus(persist);
        const QImage drawn = image_.GetDrawImage().image;
        EXPECT_EQ(qAlpha(drawn.pixel(1, 1)), 0);
        EXPECT_EQ(drawn.pixel(10, 10), qRgb(200, 40, 60));
    }
}

TEST_F(ImagePlusTest, LoadsFromAPictureObject)
{
    const platform::PicturePtr picture = platform::Picture::Load(kvtest::Encode(kvtest::QuadrantImage(), "bmp"));
    ASSERT_TRUE(picture);
    image_.SetPicture(QVariant(QuadrantPng())); // type 1 before
    TakeChanges();

    image_.SetPicture(picture);
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_EQ(image_.ImageType(), kvLabelPrinter5::kvIP_LegacyGdi);
    EXPECT_TRUE(image_.GdipSourceStream().isEmpty());
    EXPECT_EQ(image_.ImageData(), picture->Save());
    EXPECT_EQ(image_.Width(), kQuadrantWidthMm);

    // Every read makes a new picture object from the stored bytes.
    const platform::PicturePtr out = image_.Picture();
    EXPECT_NE(out, picture);
    EXPECT_EQ(out->Data(), picture->Data());

    image_.SetPicture(nullptr);
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_FALSE(image_.HasPicture());
    EXPECT_TRUE(image_.ImageData().isEmpty());
}

// Nothing to load is no failure: the picture is cleared, with one Change.
TEST_F(ImagePlusTest, MissingFileAndEmptyBytesClearThePicture)
{
    const QString emptyFile = WriteFile(QStringLiteral("empty.png"), QByteArray());
    const std::vector<std::pair<const char *, QVariant>> values = {
        {"missing file", QVariant(dir_.filePath(QStringLiteral("nope.png")))},
        {"empty file", QVariant(emptyFile)},
        {"directory", QVariant(dir_.path())},
        {"empty path", QVariant(QString())},
        {"wildcard", QVariant(dir_.filePath(QStringLiteral("*.png")))},
        {"no bytes", QVariant(QByteArray())},
        {"one byte", QVariant(QByteArray(1, 'B'))},
    };
    for (const auto &[name, value] : values) {
        SCOPED_TRACE(name);
        image_.SetPicture(QVariant(QuadrantPng()));
        TakeChanges();
        image_.SetPicture(value);
        EXPECT_EQ(TakeChanges(), 1);
        EXPECT_FALSE(image_.HasPicture());
        EXPECT_EQ(image_.ImageType(), kvLabelPrinter5::kvIP_LegacyGdi);
        EXPECT_TRUE(image_.ImageData().isEmpty());
        EXPECT_TRUE(image_.GdipSourceStream().isEmpty());
        EXPECT_EQ(image_.Width(), 0.0f);
    }
    image_.SetPicture(QVariant(QuadrantPng()));
    EXPECT_TRUE(image_.LoadFromBytes(QByteArray(1, 'x')));
    EXPECT_FALSE(image_.HasPicture());
}

// Bytes that no decoder accepts raise 321 after the one Change of the load,
// and the picture that was there stays.
TEST_F(ImagePlusTest, UnreadablePictureRaises321AndKeepsThePreviousPicture)
{
    const QByteArray png = QuadrantPng();
    const QByteArray jpeg = kvtest::Encode(kvtest::QuadrantImage(), "jpeg", 90);
    const QByteArray bmp = kvtest::Encode(kvtest::QuadrantImage(), "bmp");
    const QByteArray gif = kvtest::EncodeGif(kvtest::QuadrantImage());
    QByteArray stream = platform::Picture::Load(bmp)->Save();
    stream[4] = 9; // a version we do not know
    const std::vector<std::pair<const char *, QByteArray>> bad = {
        {"text", QByteArray("this is not a picture")},
        {"zeros", QByteArray(4096, '\0')},
        {"truncated png", png.left(png.size() / 2)},
        {"truncated jpeg", jpeg.left(jpeg.size() * 3 / 4)},
        {"truncated bmp", bmp.left(bmp.size() - 100)},
        {"truncated gif", gif.left(gif.size() / 2)},
        {"gif header only", gif.left(13)},
        {"unknown stream version", stream},
        {"png announcing 20001 pixels", kvtest::PngAnnouncingSize(20001, 5)},
        // Formats the image readers of the machine know but pictures never come in.
        {"webp", kvtest::Encode(kvtest::QuadrantImage(), "webp", 100)},
        {"portable pixmap", kvtest::Encode(kvtest::QuadrantImage(), "ppm")},
        {"mng", kvtest::MngAnnouncingFrame(40, 30)},
        {"webp in the stream form", platform::PictureStream::Write(platform::Picture::kPicTypeBitmap,
                                                                    kvtest::Encode(kvtest::QuadrantImage(), "webp"))},
    };
    for (bool fromFile : {false, true}) {
        for (const auto &entry : bad) {
            const char *name = entry.first;
            const QByteArray &bytes = entry.second; // a plain reference, so lambdas may capture it
            SCOPED_TRACE(std::string(name) + (fromFile ? " from a file" : " from bytes"));
            image_.SetPicture(QVariant(jpeg));
            const QByteArray before = image_.ImageData();
            TakeChanges();
            ExpectError(platform::kErrInvalidFileFormat, [&] {
                if (fromFile)
                    image_.SetPicture(QVariant(WriteFile(QStringLiteral("bad.bin"), bytes)));
                else
                    image_.LoadFromBytes(bytes);
            });
            EXPECT_EQ(TakeChanges(), 1);
            EXPECT_TRUE(image_.HasPicture());
            EXPECT_EQ(image_.ImageData(), before);
            EXPECT_EQ(image_.Width(), kQuadrantWidthMm);
            EXPECT_TRUE(image_.GetDrawImage().HasImage());
        }
    }
}

// A picture file larger than any picture is refused before it is read
// (the file is sparse: it takes no room on disk).
TEST_F(ImagePlusTest, OversizedFileRaises321WithoutReadingIt)
{
    const QString path = WriteFile(QStringLiteral("huge.png"), QuadrantPng());
    QFile f(path);
    ASSERT_TRUE(f.resize(ImagePlus::MaxPictureFileBytes() + 1));
    image_.SetPicture(QVariant(QuadrantPng()));
    TakeChanges();
    ExpectError(platform::kErrInvalidFileFormat, [&] { image_.SetPicture(QVariant(path)); });
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_TRUE(image_.HasPicture());
    ExpectError(platform::kErrInvalidFileFormat, [&] { image_.GetPictureFormFile(path); });
}

// The buffer of a picture file follows the file, not the bound: with a
// budget no machine could give at once, a small picture still loads.
TEST_F(ImagePlusTest, APictureFileCostsItsOwnSizeWhateverTheBound)
{
    const QString path = WriteFile(QStringLiteral("small.png"), QuadrantPng());
    struct Budget {
        explicit Budget(int64_t bytes) { platform::SetMemoryBudget(bytes); }
        ~Budget() { platform::SetMemoryBudget(0); }
    } huge(int64_t(1) << 50);
    ASSERT_EQ(ImagePlus::MaxPictureFileBytes(), (int64_t(1) << 50) / ImagePlus::kMemoryPerFileByte);
    EXPECT_NO_THROW(image_.SetPicture(QVariant(path)));
    EXPECT_TRUE(image_.HasPicture());
}

TEST_F(ImagePlusTest, PictureOfAnotherTypeRaises380AndKeepsThePicture)
{
    image_.SetPicture(QVariant(QuadrantPng()));
    const QByteArray before = image_.ImageData();
    TakeChanges();
    for (const QVariant &v : {QVariant(42), QVariant(3.5), QVariant(), QVariant(true)}) {
        SCOPED_TRACE(v.typeName() ? v.typeName() : "empty");
        ExpectError(platform::kErrInvalidPropertyValue, [&] { image_.SetPicture(v); });
        EXPECT_EQ(TakeChanges(), 0);
        EXPECT_EQ(image_.ImageData(), before);
    }
}

TEST_F(ImagePlusTest, ColourSettingsCheckTheirRangeAndRaiseChange)
{
    using Getter = float (ImagePlus::*)() const;
    using Setter = void (ImagePlus::*)(float);
    struct Member {
        const char *name;
        Getter get;
        Setter set;
        bool matrix;
    };
    const Member members[] = {
        {"Red", &ImagePlus::Red, &ImagePlus::SetRed, true},
        {"Green", &ImagePlus::Green, &ImagePlus::SetGreen, true},
        {"Blue", &ImagePlus::Blue, &ImagePlus::SetBlue, true},
        {"Alpha", &ImagePlus::Alpha, &ImagePlus::SetAlpha, true},
        {"Gamma", &ImagePlus::Gamma, &ImagePlus::SetGamma, false},
    };
    image_.SetPicture(QVariant(QuadrantPng()));
    for (const Member &m : members) {
        SCOPED_TRACE(m.name);
        TakeChanges();
        for (float bad : {1.5f, -0.01f, std::numeric_limits<float>::quiet_NaN(), 1.0001f}) {
            ExpectError(platform::kErrInvalidPropertyValue, [&] { (image_.*m.set)(bad); });
            EXPECT_EQ((image_.*m.get)(), 1.0f);
        }
        (image_.*m.set)(1.0f); // equal: nothing
        EXPECT_EQ(TakeChanges(), 0);

        (image_.*m.set)(0.5f);
        EXPECT_EQ(TakeChanges(), 1);
        EXPECT_EQ((image_.*m.get)(), 0.5f);
        EXPECT_FALSE(image_.IsUnadjusted());
        const ImageDrawRecord r = image_.GetDrawImage();
        ASSERT_TRUE(r.attributes);
        EXPECT_EQ(r.attributes->HasColorMatrix(), m.matrix);
        EXPECT_EQ(r.attributes->HasGamma(), !m.matrix);

        (image_.*m.set)(0.5f);
        EXPECT_EQ(TakeChanges(), 0);
        (image_.*m.set)(1.0f);
        EXPECT_EQ(TakeChanges(), 1);
        EXPECT_TRUE(image_.IsUnadjusted());
        EXPECT_FALSE(image_.GetDrawImage().attributes);
    }
    // The ends of the range are values like any other.
    image_.SetRed(0.0f);
    image_.SetGamma(0.0f);
    EXPECT_EQ(image_.Red(), 0.0f);
    EXPECT_EQ(image_.Gamma(), 0.0f);
}

TEST_F(ImagePlusTest, AlignmentAndInterpolation)
{
    for (int32_t align : {kvLabelPrinter5::kvPA_Center | kvLabelPrinter5::kvPA_Middle, 0, -1, 0x7FFFFFFF, 0x100}) {
        SCOPED_TRACE(align);
        image_.SetPictureAlign(align);
        EXPECT_EQ(image_.PictureAlign(), align);
        EXPECT_EQ(TakeChanges(), 1);
        image_.SetPictureAlign(align);
        EXPECT_EQ(TakeChanges(), 0);
    }
    for (int32_t bad : {0, 8, -1}) {
        ExpectError(platform::kErrInvalidPropertyValue, [&] { image_.SetInterpolationMode(bad); });
        EXPECT_EQ(image_.InterpolationMode(), kvLabelPrinter5::kvIM_NearestNeighbor);
    }
    EXPECT_EQ(TakeChanges(), 0);
    for (int32_t mode = 1; mode <= 7; ++mode)
        image_.SetInterpolationMode(mode);
    EXPECT_EQ(image_.InterpolationMode(), kvLabelPrinter5::kvIM_HighQualityBicubic);
    EXPECT_EQ(TakeChanges(), 7);
    image_.SetInterpolationMode(kvLabelPrinter5::kvIM_HighQualityBicubic);
    EXPECT_EQ(TakeChanges(), 0);
}

TEST_F(ImagePlusTest, ResetRaisesChangeAlwaysAndDropsTheAdjustment)
{
    image_.SetPersistGdiPlus(true);
    image_.SetPicture(QVariant(QuadrantPng()));
    image_.Reset();
    EXPECT_EQ(TakeChanges(), 2);
    image_.SetRed(0.25f);
    image_.SetGamma(0.5f);
    ASSERT_TRUE(image_.GetDrawImage().attributes);
    TakeChanges();
    image_.Reset();
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_TRUE(image_.IsUnadjusted());
    const ImageDrawRecord r = image_.GetDrawImage();
    EXPECT_FALSE(r.attributes);
    EXPECT_TRUE(r.adjustedImage.isNull());
    EXPECT_EQ(r.ImageToDraw().pixel(0, 0), qRgb(200, 40, 60));
}

// The draw record's adjusted image follows the formula pixel by pixel:
// each channel scaled and rounded, then the colour channels gamma-corrected.
TEST_F(ImagePlusTest, DrawRecordAppliesColourMatrixAndGamma)
{
    QImage img(4, 1, QImage::Format_ARGB32);
    const QRgb pixels[4] = {qRgba(200, 100, 50, 255), qRgba(255, 255, 255, 255), qRgba(3, 7, 129, 200),
                            qRgba(0, 0, 0, 0)};
    for (int x = 0; x < 4; ++x)
        img.setPixel(x, 0, pixels[x]);
    const QByteArray png = kvtest::Encode(img, "png");

    struct Setting {
        float r, g, b, a, gamma;
    };
    const Setting settings[] = {
        {0.5f, 0.25f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.5f, 1.0f},  {1.0f, 1.0f, 1.0f, 1.0f, 0.5f},
        {0.8f, 0.6f, 0.3f, 0.9f, 0.7f},  {0.0f, 1.0f, 0.1f, 0.0f, 0.25f},
    };
    for (bool persist : {false, true}) {
        image_.SetPersistGdiPlus(persist);
        image_.SetPicture(QVariant(png));
        for (const Setting &s : settings) {
            SCOPED_TRACE(testing::Message() << "persist " << persist << " r " << s.r << " g " << s.g << " b " << s.b
                                            << " a " << s.a << " gamma " << s.gamma);
            image_.Reset();
            image_.SetRed(s.r);
            image_.SetGreen(s.g);
            image_.SetBlue(s.b);
            image_.SetAlpha(s.a);
            image_.SetGamma(s.gamma);
            const ImageDrawRecord rec = image_.GetDrawImage();
            ASSERT_TRUE(rec.attributes);
            ASSERT_EQ(rec.adjustedImage.format(), QImage::Format_ARGB32);
            EXPECT_EQ(rec.image.pixel(0, 0), pixels[0]); // the decoded image stays as it was
            for (int x = 0; x < 4; ++x) {
                SCOPED_TRACE(x);
                const QRgb in = pixels[x];
                const QRgb out = rec.adjustedImage.pixel(x, 0);
                EXPECT_EQ(qRed(out), Adjusted(qRed(in), s.r, s.gamma));
                EXPECT_EQ(qGreen(out), Adjusted(qGreen(in), s.g, s.gamma));
                EXPECT_EQ(qBlue(out), Adjusted(qBlue(in), s.b, s.gamma));
                EXPECT_EQ(qAlpha(out), Adjusted(qAlpha(in), s.a, 1.0f));
                EXPECT_EQ(out, rec.attributes->ApplyToPixel(in));
            }
        }
    }
}

TEST(ImageAttributesTest, FormulaOnSinglePixels)
{
    // Red 0.5 of 201 = 100.5 rounds to 100 (halves to even); gamma 0.5 of
    // 64/255 gives 127.75, so 128.
    const kvLabelPrinter5::ImageAttributes halfRed(0.5f, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(halfRed.ApplyToPixel(qRgba(201, 64, 3, 255)), qRgba(100, 64, 3, 255));
    const kvLabelPrinter5::ImageAttributes gamma(1.0f, 1.0f, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(gamma.ApplyToPixel(qRgba(64, 0, 255, 77)), qRgba(128, 0, 255, 77));
    // A gamma of 0 is not applied; the matrix still is.
    const kvLabelPrinter5::ImageAttributes zeroGamma(1.0f, 1.0f, 1.0f, 0.5f, 0.0f);
    EXPECT_FALSE(zeroGamma.HasGamma());
    EXPECT_EQ(zeroGamma.ApplyToPixel(qRgba(10, 20, 30, 255)), qRgba(10, 20, 30, 128));
    EXPECT_TRUE(kvLabelPrinter5::ImageAttributes().IsIdentity());
}

TEST_F(ImagePlusTest, PersistGdiPlusKeepsOneDecodedAndOneAdjustedImage)
{
    image_.SetPicture(QVariant(QuadrantPng()));
    image_.SetRed(0.5f);
    TakeChanges();

    // Without it, a draw decodes again once no record of the picture is
    // held.
    qint64 drawn = 0;
    qint64 adjusted = 0;
    {
        const ImageDrawRecord a = image_.GetDrawImage();
        drawn = a.image.cacheKey();
        adjusted = a.adjustedImage.cacheKey();
    }
    {
        const ImageDrawRecord b = image_.GetDrawImage();
        EXPECT_NE(b.image.cacheKey(), drawn);
        EXPECT_NE(b.adjustedImage.cacheKey(), adjusted);
    }

    image_.SetPersistGdiPlus(true);
    EXPECT_EQ(TakeChanges(), 0);
    const ImageDrawRecord c = image_.GetDrawImage();
    for (int i = 0; i < 1000; ++i) {
        const ImageDrawRecord d = image_.GetDrawImage();
        ASSERT_EQ(d.image.cacheKey(), c.image.cacheKey());
        ASSERT_EQ(d.adjustedImage.cacheKey(), c.adjustedImage.cacheKey());
        ASSERT_EQ(d.attributes, c.attributes);
    }
    EXPECT_EQ(c.widthPx, 40);
    EXPECT_EQ(c.heightPx, 30);
    EXPECT_EQ(c.widthMm, kQuadrantWidthMm);
    EXPECT_EQ(c.heightMm, kQuadrantHeightMm);

    // A colour change makes a new adjusted image from the same decoded one.
    image_.SetGreen(0.5f);
    const ImageDrawRecord e = image_.GetDrawImage();
    EXPECT_EQ(e.image.cacheKey(), c.image.cacheKey());
    EXPECT_NE(e.adjustedImage.cacheKey(), c.adjustedImage.cacheKey());
    EXPECT_EQ(qGreen(e.adjustedImage.pixel(0, 0)), 20);
    // A record handed out stays as it was.
    EXPECT_EQ(qGreen(c.adjustedImage.pixel(0, 0)), 40);

    // A new load decodes once more.
    image_.SetPicture(QVariant(QuadrantPng(true)));
    EXPECT_NE(image_.GetDrawImage().image.cacheKey(), c.image.cacheKey());

    // Switched off again, nothing stays cached.
    image_.SetPersistGdiPlus(false);
    drawn = image_.GetDrawImage().image.cacheKey();
    EXPECT_NE(image_.GetDrawImage().image.cacheKey(), drawn);
}

// The same picture on many elements: pictures of equal bytes draw from one
// decoded image, and those of equal bytes and colours from one adjusted
// image, whether they keep their images between draws or not; a colour or
// a picture given to one of them changes none of the others.
TEST(ImagePlusSharingTest, PicturesOfEqualBytesShareOneImageAndChangeAlone)
{
    const struct {
        const char *what;
        QByteArray bytes;
        bool keep;
    } cases[] = {
        {"a PNG kept decoded", QuadrantPng(true), true},
        {"a PNG decoded at each draw", QuadrantPng(true), false},
        {"a BMP kept decoded", kvtest::Encode(kvtest::QuadrantImage(), "bmp"), true},
        {"a BMP decoded at each draw", kvtest::Encode(kvtest::QuadrantImage(), "bmp"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ImagePlus a;
        ImagePlus b;
        a.SetPersistGdiPlus(c.keep);
        b.SetPersistGdiPlus(c.keep);
        // Equal bytes, each its own copy of them.
        a.LoadFromBytes(QByteArray(c.bytes.constData(), c.bytes.size()));
        b.LoadFromBytes(QByteArray(c.bytes.constData(), c.bytes.size()));
        const ImageDrawRecord ra = a.GetDrawImage();
        const ImageDrawRecord rb = b.GetDrawImage();
        ASSERT_TRUE(ra.HasImage());
        EXPECT_EQ(ra.image.constBits(), rb.image.constBits());
        EXPECT_EQ(a.ContentKey(), b.ContentKey());
        // Drawn from one converted copy.
        const auto converted = kvLabelPrinter5::ConvertPicture(a);
        ASSERT_TRUE(converted);
        EXPECT_EQ(kvLabelPrinter5::ConvertPicture(b), converted);
        const QRgb corner = rb.image.pixel(39, 29);

        // A colour of its own: the other stays unadjusted.
        a.SetRed(0.5f);
        const ImageDrawRecord redA = a.GetDrawImage();
        ASSERT_FALSE(redA.adjustedImage.isNull());
        EXPECT_EQ(qRed(redA.adjustedImage.pixel(39, 29)), Adjusted(qRed(corner), 0.5f, 1.0f));
        EXPECT_EQ(redA.image.constBits(), rb.image.constBits());
        const ImageDrawRecord stillB = b.GetDrawImage();
        EXPECT_TRUE(stillB.adjustedImage.isNull());
        EXPECT_EQ(stillB.image.pixel(39, 29), corner);
        EXPECT_NE(kvLabelPrinter5::ConvertPicture(a), kvLabelPrinter5::ConvertPicture(b));
        // The same colour again shares the adjusted image; another colour
        // of the second leaves the first's as it was.
        b.SetRed(0.5f);
        const ImageDrawRecord redB = b.GetDrawImage();
        EXPECT_EQ(redB.adjustedImage.constBits(), redA.adjustedImage.constBits());
        EXPECT_EQ(kvLabelPrinter5::ConvertPicture(a), kvLabelPrinter5::ConvertPicture(b));
        b.SetGreen(0.5f);
        EXPECT_NE(b.GetDrawImage().adjustedImage.constBits(), redA.adjustedImage.constBits());
        EXPECT_EQ(qGreen(a.GetDrawImage().adjustedImage.pixel(39, 29)), qGreen(corner));

        // Another picture for the first: the second keeps its own.
        a.Reset();
        b.Reset();
        a.LoadFromBytes(kvtest::Encode(kvtest::QuadrantImage(20, 10), "png"));
        EXPECT_EQ(a.GetDrawImage().image.size(), QSize(20, 10));
        const ImageDrawRecord afterB = b.GetDrawImage();
        EXPECT_EQ(afterB.image.size(), QSize(40, 30));
        EXPECT_EQ(afterB.image.pixel(39, 29), corner);
        EXPECT_NE(a.ContentKey(), b.ContentKey());
    }
}

TEST_F(ImagePlusTest, DrawRecordKeepsThePictureOnlyWhenDrawnFromIt)
{
    image_.SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(), "bmp")));
    ImageDrawRecord r = image_.GetDrawImage();
    ASSERT_TRUE(r.HasImage());
    ASSERT_TRUE(r.picture);
    EXPECT_EQ(r.widthMm, kQuadrantWidthMm);
    EXPECT_EQ(r.widthPx, 40);
    EXPECT_FALSE(r.attributes);
    EXPECT_TRUE(r.adjustedImage.isNull());

    image_.SetPicture(QVariant(QuadrantPng()));
    r = image_.GetDrawImage();
    EXPECT_FALSE(r.picture);
    EXPECT_EQ(r.heightMm, kQuadrantHeightMm);
    EXPECT_EQ(r.heightPx, 30);

    image_.SetPersistGdiPlus(true);
    EXPECT_FALSE(image_.GetDrawImage().picture);
}

TEST_F(ImagePlusTest, ClearAndReleaseDropTheCachedImage)
{
    image_.SetPersistGdiPlus(true);
    image_.SetPicture(QVariant(QuadrantPng()));
    TakeChanges();
    image_.ClearPicture();
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_FALSE(image_.GetDrawImage().HasImage());
    EXPECT_EQ(image_.Width(), 0.0f);

    image_.SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(), "bmp")));
    TakeChanges();
    image_.ReleaseImage();
    EXPECT_EQ(TakeChanges(), 0);
    EXPECT_TRUE(image_.ImageData().isEmpty());
    EXPECT_FALSE(image_.GetDrawImage().HasImage());
    image_.SetPersistGdiPlus(false);
    EXPECT_FALSE(image_.GetDrawImage().HasImage());

    // The quiet release drops all of the picture, bytes and image, as Clear
    // does, without a Change.
    image_.SetPersistGdiPlus(true);
    image_.SetPicture(QVariant(QuadrantPng()));
    TakeChanges();
    image_.ReleasePicture();
    EXPECT_EQ(TakeChanges(), 0);
    EXPECT_FALSE(image_.HasPicture());
    EXPECT_TRUE(image_.ImageData().isEmpty());
    EXPECT_TRUE(image_.GdipSourceStream().isEmpty());
    EXPECT_EQ(image_.Width(), 0.0f);
    EXPECT_FALSE(image_.GetDrawImage().HasImage());
}

TEST_F(ImagePlusTest, GetPictureFormFileLeavesTheObjectAlone)
{
    const QString png = WriteFile(QStringLiteral("t.png"), QuadrantPng(true));
    const platform::PicturePtr picture = image_.GetPictureFormFile(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PictureType(), platform::Picture::kPicTypeBitmap);
    EXPECT_EQ(picture->Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture->Image().pixel(39, 29), qRgb(250, 250, 10));
    EXPECT_FALSE(image_.HasPicture());
    EXPECT_EQ(TakeChanges(), 0);

    const QString garbage = WriteFile(QStringLiteral("g.png"), QByteArray("not an image at all"));
    for (const QString &path : {garbage, dir_.filePath(QStringLiteral("missing.png"))}) {
        ExpectError(platform::kErrInvalidFileFormat, [&] { image_.GetPictureFormFile(path); });
    }
}

} // namespace KV_UNITY_ID
