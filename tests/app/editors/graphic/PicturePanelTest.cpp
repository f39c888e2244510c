// The shared picture page: loading from a picture's settings, the value
// controls, the toolbar and the refusal of files that are no picture.
#include "app/shell/EZTwain.h"
#include "app/editors/common/PicturePanel.h"
#include "app/shell/TextTable.h"
#include "engine/model/ImagePlus.h"
#include "platform/MemoryBudget.h"
#include "PictureFiles.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/ScriptedMessageSeam.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;

namespace {

class PicturePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.Load(settings, {}, {});
        changes = panel.Changed.Connect([this] { ++changed; });
        replaced = panel.PictureReplaced.Connect([this] { ++replacedCount; });
    }
    void TearDown() override { PicturePanel::SetClipArtSource(nullptr); }

    // Chooses path in the picture dialog and clicks LOADIMAGE.
    void LoadFile(const QString &path)
    {
        dialogs.seam->AnswerFile({path});
        panel.RunButton(QStringLiteral("LOADIMAGE"));
    }
    QImage PreviewImage() const { return panel.Preview()->pixmap().toImage(); }

    EnglishTexts texts;
    DialogSeamScope dialogs;
    MessageSeamScope messages;
    PictureFiles files;
    ImagePlus settings;
    PicturePanel panel;
    int changed = 0;
    int replacedCount = 0;
    platform::Connection changes;
    platform::Connection replaced;
};

TEST_F(PicturePanelTest, PngAndGifAreKeptAsTheirFileBytes)
{
    for (const QString &path : {files.png, files.gif}) {
        SCOPED_TRACE(path.toStdString());
        LoadFile(path);
        const QByteArray bytes = PictureFiles::Bytes(path);
        EXPECT_EQ(panel.PictureBytes(), bytes);
        ASSERT_TRUE(panel.WorkingImage()->HasPicture());
        EXPECT_EQ(panel.WorkingImage()->ImageType(), kvIP_Gdiplus);
        EXPECT_EQ(panel.PictureSourceBytes(), bytes);

        ImagePlus target;
        panel.Values().WritePicture(target);
        EXPECT_EQ(target.GdipSourceStream(), bytes);
        EXPECT_TRUE(target.PersistGdiPlus());
    }
    EXPECT_EQ(replacedCount, 2);
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(PicturePanelTest, AFileThatIsNoPictureChangesNothing)
{
    LoadFile(files.png);
    const QByteArray before = panel.PictureBytes();
    const QImage preview = PreviewImage();
    ASSERT_FALSE(preview.isNull());
    replacedCount = changed = 0;

    // A file no picture format reads, and one of a format read here whose
    // data is damaged: the reason on its own line begins as a sentence.
    const QString damaged = GetText(300622);
    const std::pair<QString, QString> cases[] = {
        {files.truncatedJpeg, damaged.left(1).toUpper() + damaged.mid(1)},
        {files.textAsPng, GetText(110875)},
    };
    for (const auto &[path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        messages.seam->Answer(MrOk);
        LoadFile(path);
        ASSERT_EQ(messages.seam->shown.size(), 1u);
        EXPECT_EQ(messages.seam->shown[0].text,
                  GetText(110874) + "\r\n" + QDir::toNativeSeparators(path) + "\r\n" + reason);
        EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
        messages.seam->shown.clear();

        EXPECT_EQ(panel.PictureBytes(), before);
        EXPECT_EQ(panel.PictureSourceBytes(), before);
        EXPECT_EQ(panel.WorkingImage()->GdipSourceStream(), before);
        EXPECT_EQ(PreviewImage(), preview);
    }
    EXPECT_EQ(replacedCount, 0);
    EXPECT_EQ(changed, 0);

    // What a later write-back hands on is still the good picture.
    ImagePlus target;
    panel.Values().WritePicture(target);
    EXPECT_EQ(target.GdipSourceStream(), before);
}

// A picture the user picks is read and decoded within what the memory
// budget leaves beside the pictures held already (the job's other pictures);
// the picture it replaces is not counted, since it goes.
TEST_F(PicturePanelTest, APickedPictureFitsBesideThePicturesHeld)
{
    // 16 MB: picture files of at most 1.6 MB, and 1,048,576 pixels of
    // pictures together.
    const int64_t budget = int64_t(16) << 20;
    platform::SetMemoryBudget(budget);
    struct Restore {
        ~Restore() { platform::SetMemoryBudget(0); }
    } restore;

    QTemporaryDir dir;
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const auto solid = [](int w, int h, QRgb colour) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return EncodedImage(image, "PNG");
    };
    constexpr int64_t side = 750; // 562,500 pixels: one fits, two do not
    const QString first = write("first.png", solid(side, side, 0xFF336699));
    const QString second = write("second.png", solid(side, side, 0xFF993366));
    const QString tooMany = write("large.png", solid(1100, 1000, 0xFF669933));
    // Eight pixels and 2 MB after the picture's end: few pixels, many bytes.
    const QByteArray bloated = solid(8, 8, 0xFF000000) + QByteArray(2 << 20, 'x');
    const QString manyBytes = write("bloated.png", bloated);
    const QByteArray heldBytes = solid(side, side, 0xFF666666);

    struct Case {
        const char *name;
        bool jobHoldsAPicture;
        QString before; // loaded into the editor first, then replaced
        QString pick;
        int64_t needs;  // what the refusal says the picture needs; 0: taken
    };
    const Case cases[] = {
        {"one picture alone", false, {}, first, 0},
        {"a picture beside one the job holds", true, {}, first, 2 * side * side * platform::kPictureBytesPerPixel},
        {"a picture replacing the one the editor holds", false, first, second, 0},
        {"more pixels than the budget holds", false, {}, tooMany, 1100 * 1000 * platform::kPictureBytesPerPixel},
        {"a file of few pixels and many bytes", false, {}, manyBytes,
         bloated.size() * ImagePlus::kMemoryPerFileByte},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A graphic of the job, kept decoded as the graphics made here are.
        ImagePlus job;
        job.SetPersistGdiPlus(true);
        if (c.jobHoldsAPicture)
            job.SetPicture(QVariant(heldBytes));
        PicturePanel editor;
        ImagePlus settings;
        editor.Load(settings, {}, {});
        dialogs.seam->AnswerFile({c.before.isEmpty() ? files.gif : c.before});
        editor.RunButton(QStringLiteral("LOADIMAGE"));
        const QByteArray before = editor.PictureBytes();
        ASSERT_FALSE(before.isEmpty());
        messages.seam->shown.clear();

        messages.seam->Answer(MrOk);
        dialogs.seam->AnswerFile({c.pick});
        editor.RunButton(QStringLiteral("LOADIMAGE"));
        if (c.needs == 0) {
            EXPECT_TRUE(messages.seam->shown.empty());
            EXPECT_EQ(editor.PictureBytes(), PictureFiles::Bytes(c.pick));
            continue;
        }
        ASSERT_EQ(messages.seam->shown.size(), 1u);
        const platform::MemoryFigures figures = platform::MemoryFigureTexts(c.needs, budget, InterfaceLocale());
        EXPECT_EQ(messages.seam->shown[0].text, GetText(110874) + "\r\n" + QDir::toNativeSeparators(c.pick) +
                                                    "\r\n" + GetText(300628).arg(figures.needs, figures.budget));
        EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
        messages.seam->shown.clear();
        EXPECT_EQ(editor.PictureBytes(), before);
    }
}

TEST_F(PicturePanelTest, CancelledChoicesEndSilently)
{
    LoadFile(files.png);
    replacedCount = changed = 0;
    dialogs.seam->Cancel(DialogKind::File);
    panel.RunButton(QStringLiteral("LOADIMAGE"));
    PicturePanel::SetClipArtSource([](QWidget *) { return QByteArray(); });
    panel.UpdateButtonStates();
    panel.RunButton(QStringLiteral("CLIPART"));
    EXPECT_EQ(panel.PictureBytes(), PictureFiles::Bytes(files.png));
    EXPECT_EQ(replacedCount, 0);
    EXPECT_EQ(changed, 0);
}

TEST_F(PicturePanelTest, ClipArtAndEraseReplaceThePicture)
{
    const QByteArray clip = EncodedImage(FourColourImage(), "PNG");
    PicturePanel::SetClipArtSource([clip](QWidget *) { return clip; });
    panel.UpdateButtonStates();
    ASSERT_TRUE(panel.ToolbarAction(QStringLiteral("CLIPART"))->isEnabled());
    panel.RunButton(QStringLiteral("CLIPART"));
    EXPECT_EQ(panel.PictureBytes(), clip);
    EXPECT_TRUE(panel.WorkingImage()->HasPicture());

    panel.RunButton(QStringLiteral("ERASE"));
    EXPECT_TRUE(panel.PictureBytes().isEmpty());
    EXPECT_FALSE(panel.WorkingImage()->HasPicture());
    EXPECT_EQ(replacedCount, 2);

    ImagePlus target;
    target.SetPicture(QVariant(clip));
    panel.Values().WritePicture(target);
    EXPECT_FALSE(target.HasPicture());
}

TEST_F(PicturePanelTest, ScanAndClipArtNeedTheirServices)
{
    // TWAIN follows the scanner layer; CLIPART needs a registered picker,
    // which this program has not.
    PicturePanel plain;
    EXPECT_EQ(plain.ToolbarAction(QStringLiteral("TWAIN"))->isEnabled(), cEZTwain::Available());
    EXPECT_FALSE(plain.ToolbarAction(QStringLiteral("CLIPART"))->isEnabled());
    EXPECT_TRUE(plain.ToolbarAction(QStringLiteral("LOADIMAGE"))->isEnabled());
    EXPECT_EQ(plain.ToolbarAction(QStringLiteral("FIELD")), nullptr);

    PicturePanel::Options options;
    options.buttons = PicturePanel::FieldButton | PicturePanel::EraseButton;
    options.colorSliders = false;
    PicturePanel small(options);
    EXPECT_NE(small.ToolbarAction(QStringLiteral("FIELD")), nullptr);
    EXPECT_EQ(small.ToolbarAction(QStringLiteral("LOADIMAGE")), nullptr);
    EXPECT_EQ(small.GammaSlider(), nullptr);
    EXPECT_EQ(small.RgbSlider(0), nullptr);
    EXPECT_FLOAT_EQ(small.GammaValue(), 1.0f);
}

// Without a mouse the picture buttons are reached with Tab and pressed with
// Space: Load asks for a file.
TEST_F(PicturePanelTest, TabReachesTheButtonsAndSpacePressesThem)
{
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QAction *load = panel.ToolbarAction(QStringLiteral("LOADIMAGE"));
    QToolButton *button = nullptr;
    for (QToolButton *tool : panel.findChildren<QToolButton *>())
        if (tool->defaultAction() == load)
            button = tool;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    bool reached = false;
    for (QWidget *w = panel.nextInFocusChain(); w != &panel; w = w->nextInFocusChain())
        reached = reached || (w == button && w->isVisible());
    EXPECT_TRUE(reached);

    dialogs.seam->Cancel(DialogKind::File);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(dialogs.seam->fileRequests.size(), 1u);
}

TEST_F(PicturePanelTest, LoadShowsTheSettings)
{
    struct Case {
        int32_t align;
        int zoom;
        int alignment;
    };
    const Case cases[] = {
        {0, 0, 4},
        {kvPA_Stretch, 2, 4},
        {kvPA_Zoom | kvPA_Stretch | kvPA_Right | kvPA_Bottom, 1, 8},
        {kvPA_Left | kvPA_Center | kvPA_Top, 0, 0},
        {kvPA_Right | kvPA_Middle, 0, 5},
        {kvPA_Left, 0, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.align);
        ImagePlus s;
        s.SetPictureAlign(c.align);
        panel.Load(s, {}, {});
        EXPECT_EQ(panel.ZoomList()->currentIndex(), c.zoom);
        EXPECT_EQ(panel.AlignList()->currentIndex(), c.alignment);
        EXPECT_EQ(panel.AlignList()->isEnabled(), c.zoom < 2);
    }

    ImagePlus s;
    s.SetAlpha(0.5f);
    s.SetGamma(1.0f / 255.0f);
    s.SetRed(0.2f);
    s.SetInterpolationMode(kvIM_HighQualityBicubic);
    panel.Load(s, {}, {});
    EXPECT_EQ(panel.AlphaSlider()->value(), 127);
    EXPECT_EQ(panel.GammaSlider()->value(), 254);
    EXPECT_EQ(panel.RgbSlider(0)->value(), 51);
    EXPECT_EQ(panel.RgbSlider(1)->value(), 255);
    EXPECT_EQ(panel.InterpolationList()->currentIndex(), 6);
    EXPECT_EQ(changed, 0);
}

TEST_F(PicturePanelTest, LoadTakesTheSourceBytesOfASourcePicture)
{
    const QByteArray png = PictureFiles::Bytes(files.png);
    ImagePlus element;
    element.SetPicture(QVariant(png));
    ASSERT_EQ(element.ImageType(), kvIP_Gdiplus);
    panel.Load(element, element.ImageData(), element.GdipSourceStream());
    EXPECT_TRUE(panel.WorkingImage()->HasPicture());
    EXPECT_EQ(panel.WorkingImage()->GdipSourceStream(), png);
    EXPECT_EQ(panel.PictureSourceBytes(), png);
}

TEST_F(PicturePanelTest, StretchDisablesTheAlignmentList)
{
    QComboBox *zoom = panel.ZoomList();
    for (int index : {2, 1, 2, 0}) {
        zoom->setCurrentIndex(index);
        Q_EMIT zoom->activated(index);
        EXPECT_EQ(panel.AlignList()->isEnabled(), index < 2);
        EXPECT_EQ(panel.AlignLabel()->isEnabled(), index < 2);
    }
    // The alignment still counts while stretched.
    panel.AlignList()->setCurrentIndex(8);
    zoom->setCurrentIndex(2);
    Q_EMIT zoom->activated(2);
    EXPECT_EQ(panel.CurrentPictureAlign(), kvPA_Stretch | kvPA_Right | kvPA_Bottom);
    EXPECT_EQ(panel.WorkingImage()->PictureAlign(), kvPA_Stretch | kvPA_Right | kvPA_Bottom);
    EXPECT_EQ(changed, 5);
}

TEST_F(PicturePanelTest, SlidersSetTheWorkingPictureAndTheWriteBack)
{
    panel.AlphaSlider()->setValue(255);
    panel.GammaSlider()->setValue(254);
    panel.RgbSlider(2)->setValue(0);
    EXPECT_FLOAT_EQ(panel.WorkingImage()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel.WorkingImage()->Gamma(), 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(panel.WorkingImage()->Blue(), 0.0f);
    EXPECT_EQ(panel.GammaSlider()->maximum(), 254);

    ImagePlus target;
    panel.Values().WriteSettings(target);
    EXPECT_FLOAT_EQ(target.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(target.Gamma(), 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(target.Blue(), 0.0f);
    EXPECT_FLOAT_EQ(target.Red(), 1.0f);
    EXPECT_EQ(changed, 3);
}

TEST_F(PicturePanelTest, ThePreviewFollowsTheWorkingPicture)
{
    const QImage empty = PreviewImage();
    LoadFile(files.png);
    const QImage loaded = PreviewImage();
    EXPECT_NE(loaded, empty);
    panel.RgbSlider(0)->setValue(0);
    EXPECT_NE(PreviewImage(), loaded);
}

TEST_F(PicturePanelTest, APlaceholderLeavesTheSourceBytes)
{
    LoadFile(files.png);
    const QByteArray source = panel.PictureSourceBytes();
    const QByteArray gif = RedPixelGif();
    panel.ShowPlaceholder(gif);
    EXPECT_EQ(panel.PictureBytes(), gif);
    EXPECT_EQ(panel.PictureSourceBytes(), source);
    EXPECT_EQ(panel.WorkingImage()->GdipSourceStream(), gif);
}

TEST_F(PicturePanelTest, NothingHappensBeforeLoadOrAfterClear)
{
    panel.Clear();
    EXPECT_EQ(panel.WorkingImage(), nullptr);
    panel.AlphaSlider()->setValue(100);
    panel.RunButton(QStringLiteral("ERASE"));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(replacedCount, 0);
}

} // namespace

} // namespace KV_UNITY_ID
