// Toolbar icon sizes, a picture placed in its frame, the picture file the
// user picks and loads (bad files included), and the dialog pictures.
#include "app/shell/PictureServices.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/TextTable.h"
#include "app/support/ChildOnScreens.h"
#include "app/support/ScriptedDialogSeam.h"
#include "engine/model/ImagePlus.h"
#include "support/PictureSamples.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtEndian>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::kvPA_Stretch;
using kvLabelPrinter5::kvPA_Zoom;

namespace {

void LoadEnglish()
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    SetLanguageIndex(kEnglish);
}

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

// The child processes of the screen-size tests run on one named screen.
bool OnConfiguredScreen()
{
    return QGuiApplication::primaryScreen()->name() == QLatin1String("IconSizeScreen");
}

} // namespace

TEST(ToolbarIconPixels, FixedIndexesAndOutOfRange)
{
    QToolBar toolbar;
    const int32_t expected[] = {16, 24, 32, 40, 48};
    for (int32_t index = 0; index < 5; ++index)
        EXPECT_EQ(ToolbarIconPixels(&toolbar, index), expected[index]);
    EXPECT_EQ(ToolbarIconPixels(&toolbar, 6), 0);
    EXPECT_EQ(ToolbarIconPixels(&toolbar, -1), 0);
    EXPECT_EQ(ToolbarIconPixels(nullptr, 5), 0);
}

TEST(ToolbarIconPixels, FittingSizeArithmetic)
{
    struct Case {
        int32_t width, separators, plain, menus, scrollBar, expected;
    } cases[] = {
        {700, 2, 10, 2, 17, 48},  // f = 48.3
        {600, 2, 10, 2, 17, 40},  // f = 40.0
        {1024, 6, 10, 8, 17, 40}, // f = 42.8
        {591, 2, 10, 2, 17, 32},  // f = 39.25
        {310, 0, 10, 0, 17, 24},  // f = 24.0
        {300, 0, 10, 0, 17, 16},  // f = 23.0
        {100, 1, 5, 0, 17, 16},
        {500, 0, 0, 0, 17, 16},   // no buttons: the smallest size
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AutoIconPixels(c.width, c.separators, c.plain, c.menus, c.scrollBar), c.expected)
            << c.width << " px";
    }
    // Halves round to even: f = 47.5 gives 48, f = 46.5 gives 46 (40 px).
    EXPECT_EQ(AutoIconPixels(2 * 47 + 1 + 14, 0, 2, 0, 17), 48);
    EXPECT_EQ(AutoIconPixels(2 * 46 + 1 + 14, 0, 2, 0, 17), 40);
}

TEST(ToolbarIconPixels, FittingSizeOnARealToolbar)
{
    QToolBar toolbar;
    QMenu menu;
    for (int i = 0; i < 10; ++i)
        toolbar.addAction(QStringLiteral("plain %1").arg(i));
    toolbar.addSeparator();
    toolbar.addAction(QStringLiteral("menu"))->setMenu(&menu);
    toolbar.addSeparator();
    toolbar.addAction(QStringLiteral("tagged"))->setProperty("Tag", QStringLiteral("1"));
    const int scrollBar = toolbar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &toolbar);
    for (int width : {700, 600, 520, 420, 300}) {
        toolbar.resize(width, 40);
        ASSERT_EQ(toolbar.width(), width);
        const double f = double(width - 2 * 8 - 10 * 7 - 2 * scrollBar) / 12;
        const int32_t expected = f >= 48 ? 48 : f >= 40 ? 40 : f >= 32 ? 32 : f >= 24 ? 24 : 16;
        EXPECT_EQ(ToolbarIconPixels(&toolbar, kIconSizeAuto), expected) << width;
    }
}

TEST(DefaultIconSize, ByScreenSize)
{
    EXPECT_EQ(DefaultIconSize(false, QSize(800, 600)), 0);
    EXPECT_EQ(DefaultIconSize(true, QSize(800, 600)), 0);
    EXPECT_EQ(DefaultIconSize(false, QSize(1024, 768)), 2);
    EXPECT_EQ(DefaultIconSize(true, QSize(1024, 768)), 1);
    EXPECT_EQ(DefaultIconSize(false, QSize(801, 600)), 2);
    EXPECT_EQ(DefaultIconSize(true, QSize(800, 601)), 1);
    EXPECT_EQ(DefaultIconSize(false, QSize()), 1);
    EXPECT_EQ(DefaultIconSize(true, QSize()), 1);
}

TEST(DefaultIconSize, OnSmallAndLargeScreens)
{
    if (OnConfiguredScreen())
        GTEST_SKIP() << "this is the child";
    QuillmarkTest::RunOnScreens(
        QStringLiteral("DefaultIconSizeOnScreen.*"),
        R"({"screens": [{"name": "IconSizeScreen", "x": 0, "y": 0, "width": 800, "height": 600}]})", 1);
    QuillmarkTest::RunOnScreens(
        QStringLiteral("DefaultIconSizeOnScreen.*"),
        R"({"screens": [{"name": "IconSizeScreen", "x": 0, "y": 0, "width": 1024, "height": 768}]})", 1);
}

TEST(DefaultIconSizeOnScreen, MatchesTheScreen)
{
    if (!OnConfiguredScreen())
        GTEST_SKIP() << "needs the configured screen";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (screen == QSize(800, 600)) {
        EXPECT_EQ(DefaultIconSize(false), 0);
        EXPECT_EQ(DefaultIconSize(true), 0);
    } else if (screen == QSize(1024, 768)) {
        EXPECT_EQ(DefaultIconSize(false), 2);
        EXPECT_EQ(DefaultIconSize(true), 1);
    } else {
        ADD_FAILURE() << "unexpected screen " << screen.width() << " x " << screen.height();
    }
}

TEST(FitPictureInFrame, Placements)
{
    const QRect frame(100, 200, 1000, 1000);
    const QRect image(0, 0, 300, 100);
    struct Case {
        int32_t flags;
        QSize picture;
        QRect expected;
    } cases[] = {
        {kvPA_Zoom, QSize(200, 100), QRect(100, 450, 1000, 500)},  // twice as wide as high
        {kvPA_Zoom, QSize(100, 200), QRect(350, 200, 500, 1000)},  // twice as high
        {kvPA_Zoom, QSize(50, 50), QRect(100, 200, 1000, 1000)},   // square
        {kvPA_Zoom | kvPA_Stretch, QSize(200, 100), QRect(100, 450, 1000, 500)}, // zoom wins
        {kvPA_Zoom, QSize(), QRect(0, 0, 0, 100)},                 // no picture: width 0, position kept
        {kvPA_Stretch, QSize(200, 100), frame},
        {0, QSize(200, 100), QRect(450, 650, 300, 100)},          // centred at its own size
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitPictureInFrame(c.flags, image, c.picture, frame), c.expected) << c.flags;
    // A frame wider than the picture's ratio: the height decides.
    EXPECT_EQ(FitPictureInFrame(kvPA_Zoom, image, QSize(200, 100), QRect(0, 0, 1000, 300)), QRect(200, 0, 600, 300));
}

TEST(FitPictureInFrame, OnWidgets)
{
    QWidget container;
    QLabel frame(&container);
    frame.setGeometry(10, 10, 100, 100);
    QLabel image(&container);
    image.setGeometry(0, 0, 20, 20);
    QPixmap pixmap(40, 20);
    pixmap.fill(Qt::red);
    image.setPixmap(pixmap);
    FitPictureInFrame(kvPA_Zoom, &image, &frame);
    EXPECT_EQ(image.geometry(), QRect(10, 35, 100, 50));
    QLabel empty(&container);
    empty.setGeometry(5, 6, 20, 20);
    FitPictureInFrame(kvPA_Zoom, &empty, &frame);
    EXPECT_EQ(empty.geometry().topLeft(), QPoint(5, 6));
    EXPECT_EQ(empty.width(), 0);
}

TEST(ChoosePictureFile, KeepsFolderAndFilterBetweenCalls)
{
    LoadEnglish();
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

TEST(DialogPictures, ColorPreviewShowsTheCheckerboard)
{
    QLabel preview;
    preview.resize(40, 30);
    ClearColorPreview(&preview);
    const QImage image = preview.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(40, 30));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & RGB_MASK);
    EXPECT_EQ(colours.size(), 2); // white and the silver squares, nothing over them
    EXPECT_TRUE(colours.contains(0xFFFFFF));
}

TEST(DialogPictures, ChannelIconsAndTooltips)
{
    LoadEnglish();
    QLabel labels[5];
    for (QLabel &label : labels)
        label.resize(24, 24);
    SetColorChannelIcons({&labels[0], &labels[1], &labels[2], &labels[3], &labels[4]});
    const int32_t tips[5] = {110095, 110096, 110097, 109007, 110042};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(labels[i].pixmap().isNull()) << i;
        EXPECT_EQ(labels[i].toolTip(), GetText(tips[i])) << i;
    }
    // The red channel's icon is red in its middle.
    const QColor middle = labels[0].pixmap().toImage().pixelColor(12, 12);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 100);
}

TEST(DialogPictures, ClearImageComboRemovesTheIcons)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QComboBox combo;
    combo.addItem(QIcon(red), QStringLiteral("a"));
    combo.addItem(QIcon(red), QStringLiteral("b"));
    QToolBar toolbar;
    toolbar.addAction(QIcon(red), QStringLiteral("load"));
    ClearImageCombo(&combo);
    ClearImageCombo(&toolbar);
    EXPECT_TRUE(combo.itemIcon(0).isNull());
    EXPECT_TRUE(combo.itemIcon(1).isNull());
    EXPECT_EQ(combo.count(), 2);
    EXPECT_TRUE(toolbar.actions().first()->icon().isNull());
    ClearImageCombo(nullptr);
}

} // namespace KV_UNITY_ID
