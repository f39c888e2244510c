#include "app/shell/PictureFile.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedDialogSeam.h"
#include "support/PictureSamples.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

QImage Noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(ChoosePictureFile, KeepsFolderAndFilterBetweenCalls)
{
    QuillmarkTest::UseEnglishTexts();
    QuillmarkTest::DialogSeamScope seam;
    const QString oldFolder = PictureFolder();
    const int32_t oldIndex = PictureFilterIndex();
    PictureFolder() = QStringLiteral("/srv/start");
    PictureFilterIndex() = 0;
    seam.seam->AnswerFile({QStringLiteral("/home/u/pictures/logo.png")}, 3);
    EXPECT_EQ(ChoosePictureFile(nullptr), QStringLiteral("/home/u/pictures/logo.png"));
    seam.seam->AnswerFile({QStringLiteral("/home/u/pictures/other.png")}, 3);
    EXPECT_EQ(ChoosePictureFile(nullptr), QStringLiteral("/home/u/pictures/other.png"));
    seam.seam->answers.push_back(QuillmarkTest::DialogAnswer::Make(QuillmarkTest::DialogKind::File, false));
    EXPECT_EQ(ChoosePictureFile(nullptr), QString());
    ASSERT_EQ(seam.seam->fileRequests.size(), 3u);
    const auto &first = seam.seam->fileRequests[0];
    EXPECT_EQ(first.initialDir, QStringLiteral("/srv/start"));
    EXPECT_EQ(first.title, GetText(110085));
    EXPECT_TRUE(first.flags & 4096);  // the file must exist
    EXPECT_FALSE(first.flags & 512); // one file
    EXPECT_TRUE(first.flags & 4);    // no read-only box
    const auto &second = seam.seam->fileRequests[1];
    EXPECT_EQ(QDir::cleanPath(second.initialDir), QStringLiteral("/home/u/pictures"));
    EXPECT_EQ(second.filterIndex, 3);
    // Cancel keeps what the last pick stored.
    EXPECT_EQ(QDir::cleanPath(PictureFolder()), QStringLiteral("/home/u/pictures"));
    EXPECT_EQ(PictureFilterIndex(), 3);
    EXPECT_EQ(seam.seam->fileRequests[2].filterIndex, 3);
    EXPECT_FALSE(first.filters.empty());
    PictureFolder() = oldFolder;
    PictureFilterIndex() = oldIndex;
}

TEST(LoadPictureFile, ReadsPictures)
{
    QTemporaryDir dir;
    const QImage image = Noise(30, 20);
    for (const char *format : {"PNG", "BMP", "JPEG", "TIFF"}) {
        const platform::PicturePtr picture =
            LoadPictureFile(Write(dir, QStringLiteral("p.") + QString::fromLatin1(format).toLower(), kvtest::Encode(image, format)));
        ASSERT_TRUE(picture) << format;
        EXPECT_EQ(picture->Image().size(), QSize(30, 20)) << format;
    }
    const platform::PicturePtr png = LoadPictureFile(Write(dir, QStringLiteral("exact.png"), kvtest::Encode(image, "PNG")));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Image().convertToFormat(QImage::Format_RGB32), image);
}

TEST(LoadPictureFile, BadFilesGiveNothing)
{
    QTemporaryDir dir;
    const QByteArray png = kvtest::Encode(Noise(200, 200), "PNG");
    const QByteArray jpeg = kvtest::Encode(Noise(200, 200), "JPEG");
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"truncated.png", png.left(png.size() / 2)},
        {"header-only.png", png.left(40)},
        {"truncated.jpg", jpeg.left(jpeg.size() / 3)},
        {"huge.png", kvtest::PngAnnouncingSize(100000, 100000)},
        {"wide.png", kvtest::PngAnnouncingSize(0x7FFFFFFF, 1)},
        {"text.png", QByteArray("This is a text file, not a picture.\n")},
        {"empty.png", QByteArray()},
        {"picture.svg", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>")},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(LoadPictureFile(Write(dir, QLatin1String(c.name), c.bytes))) << c.name;
    EXPECT_FALSE(LoadPictureFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_FALSE(LoadPictureFile(dir.path()));
}

} // namespace KV_UNITY_ID
