// The graphic editor window: its protocol (snapshot, OK, Apply, Cancel,
// Success), the picture page's toolbar on the element, the sample lists,
// the colour defaults, the text boxes' rules and the registration.
#include "app/editors/common/ColorTab.h"
#include "app/editors/common/PicturePanel.h"
#include "app/editors/graphic/GraphicEditing.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/Measures.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/PickerBox.h"
#include "app/widgets/SelectionCombo.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/Texts.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/OleColor.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "PictureFiles.h"
#include "app/support/PositionControls.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/ScriptedMessageSeam.h"
#include "support/BoundedChild.h"
#include "support/PeakInChild.h"
#include "support/Sanitizers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QLocale>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;

namespace {

std::shared_ptr<ColorPlus> Solid(platform::OleColor color)
{
    auto fill = ColorPlus::Create();
    fill->SetSolid(color);
    return fill;
}

// A machine whose budget gives pictures 1,048,576 pixels.
struct SixteenMegabyteBudget {
    SixteenMegabyteBudget() { platform::SetMemoryBudget(int64_t(16) << 20); }
    ~SixteenMegabyteBudget() { platform::SetMemoryBudget(0); }
};

QByteArray SquarePng(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return EncodedImage(image, "PNG");
}

class GraphicEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = CreateLabelPrinter();
        group = control->LabelGroups()->Add(1);
        graphic = group->Graphics()->Add();
        graphic->SetName(QStringLiteral("Box"));
    }
    void TearDown() override { CopiedColorSettings().clear(); }

    void Open() { editor.SetObject(graphic); }
    void LoadFile(const QString &path)
    {
        dialogs.seam->AnswerFile({path});
        editor.Picture()->RunButton(QStringLiteral("LOADIMAGE"));
    }
    bool ApplyEnabled() const { return editor.Button(1)->isEnabled(); }
    // Whether the job, saved as it is, opens again under the budget; the
    // edited graphic's picture is cleared afterwards.
    bool JobOpensAgain()
    {
        QVariant image{QByteArray()};
        const bool saved =
            control->Save(image, kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings) != 0;
        EXPECT_TRUE(saved);
        graphic->ImagePlus()->ClearPicture();
        try {
            return saved && LabelPrinter::Create()->Load(image) != 0;
        } catch (const platform::ComError &) {
            return false;
        }
    }
    // The editor shown and active, so that clicks and Tab move the focus.
    void ShowActive()
    {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }
    void ClickTab(int tab)
    {
        QTabBar *bar = editor.Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
        ASSERT_EQ(editor.CurrentTab(), tab);
    }
    // A click into a box; the box selects its text once the click is done.
    static void ClickInto(QLineEdit *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
    }

    EnglishTexts texts;
    DialogSeamScope dialogs;
    MessageSeamScope messages;
    PictureFiles files;
    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<Graphic> graphic;
    GraphicEditor editor;
};

TEST_F(GraphicEditorTest, OkWithoutChangeWritesNothingAndSucceeds)
{
    // 12.25 degrees would be written back as 12.2.
    graphic->Geometrics()->SetRotation(12.25f);
    Open();
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(QuillmarkTest::PositionBox(&editor, "positionRotation")->text(), RotationText(12.2));
    editor.ClickButton(2);
    EXPECT_TRUE(editor.Success());
    EXPECT_FLOAT_EQ(graphic->Geometrics()->Rotation(), 12.25f);
}

TEST_F(GraphicEditorTest, SuccessFollowsTheButtonsOfEachEdit)
{
    const bool aware = graphic->MouseAware();
    Open();
    editor.ClickButton(0);
    EXPECT_FALSE(editor.Success());

    editor.SetObject(graphic);
    QuillmarkTest::MouseAwareBox(&editor)->click();
    ASSERT_TRUE(ApplyEnabled());
    editor.ClickButton(1);
    EXPECT_EQ(graphic->MouseAware(), !aware);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(editor.Success()) << "an Apply that wrote changed the element";

    // A new hand-in starts again; Apply then Cancel restores.
    editor.SetObject(graphic);
    EXPECT_FALSE(editor.Success());
    QuillmarkTest::MouseAwareBox(&editor)->click();
    editor.ClickButton(1);
    EXPECT_EQ(graphic->MouseAware(), aware);
    editor.ClickButton(0);
    EXPECT_FALSE(editor.Success());
    EXPECT_EQ(graphic->MouseAware(), !aware) << "restored to the state of this hand-in";
}

TEST_F(GraphicEditorTest, TransparencyAndGammaReachTheElement)
{
    Open();
    editor.Picture()->AlphaSlider()->setValue(255);
    editor.Picture()->GammaSlider()->setValue(254);
    EXPECT_TRUE(ApplyEnabled());
    editor.ClickButton(2);
    EXPECT_FLOAT_EQ(graphic->ImagePlus()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(graphic->ImagePlus()->Gamma(), 1.0f / 255.0f);
}

TEST_F(GraphicEditorTest, StretchDisablesTheAlignmentList)
{
    Open();
    QComboBox *zoom = editor.Picture()->ZoomList();
    zoom->setCurrentIndex(2);
    Q_EMIT zoom->activated(2);
    EXPECT_FALSE(editor.Picture()->AlignList()->isEnabled());
    zoom->setCurrentIndex(1);
    Q_EMIT zoom->activated(1);
    EXPECT_TRUE(editor.Picture()->AlignList()->isEnabled());
}

TEST_F(GraphicEditorTest, EraseThenOkLeavesNoPicture)
{
    graphic->ImagePlus()->SetPicture(QVariant(EncodedImage(FourColourImage(), "PNG")));
    Open();
    editor.Picture()->RunButton(QStringLiteral("ERASE"));
    editor.ClickButton(2);
    EXPECT_FALSE(graphic->ImagePlus()->HasPicture());
    EXPECT_EQ(graphic->DataMode(), 1);
}

TEST_F(GraphicEditorTest, AFileThatIsNoPictureLeavesTheElementAsItWas)
{
    const QByteArray png = EncodedImage(FourColourImage(), "PNG");
    graphic->ImagePlus()->SetPicture(QVariant(png));
    Open();
    for (const QString &path : {files.truncatedJpeg, files.textAsPng}) {
        messages.seam->Answer(MrOk);
        LoadFile(path);
    }
    ASSERT_EQ(messages.seam->shown.size(), 2u);
    EXPECT_TRUE(messages.seam->shown[0].text.startsWith(GetText(110874)));
    // Something else changed, so OK writes: the picture is the old one.
    QuillmarkTest::MouseAwareBox(&editor)->click();
    editor.ClickButton(2);
    EXPECT_EQ(graphic->ImagePlus()->GdipSourceStream(), png);
}

TEST_F(GraphicEditorTest, ALoadedGifIsStoredAsItsFile)
{
    Open();
    LoadFile(files.gif);
    editor.ClickButton(2);
    EXPECT_EQ(graphic->ImagePlus()->ImageType(), kvIP_Gdiplus);
    EXPECT_EQ(graphic->ImagePlus()->GdipSourceStream(), PictureFiles::Bytes(files.gif));
}

TEST_F(GraphicEditorTest, ABoundGraphicKeepsItsFieldAfterCancel)
{
    graphic->SetDataMode(2);
    graphic->SetDataField(QStringLiteral("Photo"));
    Open();
    EXPECT_EQ(editor.CurrentField(), QStringLiteral("Photo"));
    EXPECT_FALSE(ApplyEnabled());
    LoadFile(files.png);
    EXPECT_EQ(editor.CurrentField(), QString());
    editor.ClickButton(1);
    EXPECT_EQ(graphic->DataMode(), 1);
    editor.ClickButton(0);
    EXPECT_EQ(graphic->DataMode(), 2);
    EXPECT_EQ(graphic->DataField(), QStringLiteral("Photo"));
}

TEST_F(GraphicEditorTest, AStoredPictureAfterABoundOneOpensWithoutField)
{
    graphic->SetDataMode(2);
    graphic->SetDataField(QStringLiteral("Photo"));
    Open();
    editor.ClickButton(0);
    auto other = group->Graphics()->Add();
    other->ImagePlus()->SetPicture(QVariant(EncodedImage(FourColourImage(), "PNG")));
    editor.SetObject(other);
    EXPECT_EQ(editor.CurrentField(), QString());
    QuillmarkTest::MouseAwareBox(&editor)->click();
    editor.ClickButton(2);
    EXPECT_EQ(other->DataMode(), 1);
    EXPECT_TRUE(other->ImagePlus()->HasPicture());
}

TEST_F(GraphicEditorTest, AFieldFromThePopupBindsThePicture)
{
    Open();
    editor.AddField(QStringLiteral("Logo"));
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(editor.IsGraphic());
    editor.ClickButton(2);
    EXPECT_EQ(graphic->DataMode(), 2);
    EXPECT_EQ(graphic->DataField(), QStringLiteral("Logo"));
    EXPECT_FALSE(graphic->ImagePlus()->HasPicture());
}

TEST_F(GraphicEditorTest, FieldWithoutDataSourceOffersTheWizard)
{
    Open();
    ASSERT_FALSE(group->DataHolder()->HasRecordset());
    messages.seam->Answer(MrNo);
    editor.Picture()->RunButton(QStringLiteral("FIELD"));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110973));
    EXPECT_EQ(messages.seam->shown[0].style, MbYesNo | MbIconQuestion);
    EXPECT_FALSE(editor.TakeDataWizardRequest());

    editor.show();
    messages.seam->Answer(MrYes);
    editor.Picture()->RunButton(QStringLiteral("FIELD"));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(editor.TakeDataWizardRequest());
    EXPECT_FALSE(editor.TakeDataWizardRequest()) << "the request is taken once";
}

TEST_F(GraphicEditorTest, ATooWideBorderIsRefusedAndTheWindowStays)
{
    Open();
    editor.show();
    editor.ShapeOption(2)->click();
    editor.FrameBox()->setChecked(true);
    editor.FrameWidth()->setText(FormatMeasure(31.0f));
    Q_EMIT editor.FrameWidth()->textEdited(editor.FrameWidth()->text());
    messages.seam->Answer(MrOk);
    editor.ClickButton(2);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110605));
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(editor.Success());
    EXPECT_EQ(graphic->Shape(), kvOTElliptical);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(GraphicEditorTest, AListWithoutSelectionShowsItsTab)
{
    const bool aware = graphic->MouseAware();
    Open();
    editor.LineList(3)->setCurrentIndex(-1);
    QuillmarkTest::MouseAwareBox(&editor)->click();
    messages.seam->Answer(MrOk);
    editor.ClickButton(2);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110604));
    EXPECT_EQ(editor.CurrentTab(), kTabLine);
    EXPECT_EQ(graphic->MouseAware(), aware) << "nothing written";
}

TEST_F(GraphicEditorTest, HatchOffWritesNoReverse)
{
    graphic->SetHatchStyle(kvBS_Opaque);
    graphic->SetHatchReverse(true);
    Open();
    EXPECT_TRUE(editor.HatchReverseBox()->isChecked());
    editor.HatchBox()->click();
    EXPECT_FALSE(editor.HatchList()->isEnabled());
    EXPECT_FALSE(editor.HatchReverseBox()->isEnabled());
    editor.ClickButton(2);
    EXPECT_EQ(graphic->HatchStyle(), kvBS_Transparent);
    EXPECT_FALSE(graphic->HatchReverse());
}

TEST_F(GraphicEditorTest, AForegroundChangeRebuildsTheSamplesOnceOnTheirTab)
{
    graphic->SetHatchStyle(kvBS_Opaque);
    graphic->SetHatchPattern(kvHS_HatchStyleCross);
    graphic->SetLineStyle(kvBS_Opaque);
    Open();
    const int hatch = editor.HatchBuilds();
    const int line = editor.LineBuilds();

    CopiedColorSettings() = CpsSettingsFromColor(platform::RGBColor(255, 0, 0));
    editor.ShowTab(kTabForeground);
    editor.Colors(0)->Paste();
    EXPECT_TRUE(ApplyEnabled());
    editor.ShowTab(kTabBackground);
    EXPECT_EQ(editor.HatchBuilds(), hatch) << "only marked stale";

    editor.ShowTab(kTabHatch);
    EXPECT_EQ(editor.HatchBuilds(), hatch + 1);
    EXPECT_EQ(editor.LineBuilds(), line + 1);
    EXPECT_EQ(editor.HatchList()->currentIndex(), int(kvHS_HatchStyleCross));
    // The samples are drawn in the new colour.
    const QImage sample = editor.HatchList()->itemIcon(0).pixmap(48, 24).toImage();
    bool red = false;
    for (int y = 0; y < sample.height() && !red; ++y)
        for (int x = 0; x < sample.width() && !red; ++x)
            red = sample.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);

    editor.ShowTab(kTabForeground);
    editor.ShowTab(kTabHatch);
    editor.ShowTab(kTabLine);
    EXPECT_EQ(editor.HatchBuilds(), hatch + 1) << "built once per change";
}

TEST_F(GraphicEditorTest, DefaultColoursOfThePickers)
{
    Open();
    for (int i = 0; i < 3; ++i)
        editor.Colors(i)->Default();
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(editor.Colors(0)->Fill()->Color1(), 0x000000u);
    EXPECT_EQ(editor.Colors(1)->Fill()->Color1(), 0x00FFFFu) << "yellow for the background";
    EXPECT_EQ(editor.Colors(2)->Fill()->Color1(), 0x000000u);
    editor.ClickButton(2);
    EXPECT_EQ(graphic->BackColors()->Color1(), 0x00FFFFu);
}

TEST_F(GraphicEditorTest, CopyOnTheBorderPastesIntoTheBackground)
{
    graphic->SetBorderColors(Solid(platform::RGBColor(30, 60, 150)));
    Open();
    editor.Colors(2)->Copy();
    EXPECT_FALSE(ApplyEnabled());
    editor.Colors(1)->Paste();
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(editor.Colors(1)->Fill()->Color1(), platform::RGBColor(30, 60, 150));
}

TEST_F(GraphicEditorTest, SamplesAreGreyWhileTheirBoxIsOff)
{
    graphic->SetForeColors(Solid(platform::RGBColor(255, 0, 0)));
    auto has = [](const QIcon &icon, const QColor &color) {
        const QImage image = icon.pixmap(48, 24).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    };
    const QColor gray = platform::ToQColor(0x80000011);
    for (bool on : {false, true}) {
        graphic->SetHatchStyle(on ? kvBS_Opaque : kvBS_Transparent);
        graphic->SetLineStyle(on ? kvBS_Opaque : kvBS_Transparent);
        editor.SetObject(graphic);
        EXPECT_EQ(has(editor.HatchList()->itemIcon(4), QColor(255, 0, 0)), on);
        EXPECT_EQ(has(editor.HatchList()->itemIcon(4), gray), !on);
        EXPECT_EQ(has(editor.LineList(0)->itemIcon(0), QColor(255, 0, 0)), on);
    }
}

TEST_F(GraphicEditorTest, TheNextOpeningShowsTheTabOfTheLastButton)
{
    Open();
    editor.ShowTab(kTabLine);
    editor.ClickButton(2);
    editor.SetObject(graphic);
    editor.ShowTab(kTabPicture);
    int shown = 0;
    QTimer::singleShot(0, &editor, [&] {
        shown = editor.CurrentTab();
        editor.ClickButton(0);
    });
    editor.ShowModal(nullptr);
    EXPECT_EQ(shown, kTabLine);
}

TEST_F(GraphicEditorTest, BoxesAreNormalisedOnLeaving)
{
    Open();
    struct Case {
        const char *typed;
        QString shown;
    };
    const Case rotations[] = {{"400", "0"}, {"12.25", RotationText(12.2)}, {"", "0"}, {"abc", "0"},
                              {"-15", "0"}, {"45", "45"}};
    for (const Case &c : rotations) {
        QuillmarkTest::PositionBox(&editor, "positionRotation")->setText(QString::fromLatin1(c.typed));
        Q_EMIT QuillmarkTest::PositionBox(&editor, "positionRotation")->editingFinished();
        EXPECT_EQ(QuillmarkTest::PositionBox(&editor, "positionRotation")->text(), c.shown) << c.typed;
    }
    const Case coordinates[] = {{"", FormatMeasure(0)}, {"abc", FormatMeasure(0)}, {"1.25", FormatMeasure(12.5f)}};
    for (const Case &c : coordinates) {
        QuillmarkTest::PositionCoordinate(&editor, 0)->setText(QString::fromLatin1(c.typed));
        Q_EMIT QuillmarkTest::PositionCoordinate(&editor, 0)->editingFinished();
        EXPECT_EQ(QuillmarkTest::PositionCoordinate(&editor, 0)->text(), c.shown) << c.typed;
    }
}

TEST_F(GraphicEditorTest, ARotationJustBelow360IsNotRefused)
{
    graphic->Geometrics()->SetRotation(359.96f);
    Open();
    EXPECT_EQ(QuillmarkTest::PositionBox(&editor, "positionRotation")->text(), QStringLiteral("0"));
    QuillmarkTest::MouseAwareBox(&editor)->click();
    editor.ClickButton(2);
    EXPECT_TRUE(editor.Success());
    EXPECT_FLOAT_EQ(graphic->Geometrics()->Rotation(), 0.0f);
}

TEST_F(GraphicEditorTest, TheCaptionCarriesTheName)
{
    Open();
    EXPECT_EQ(editor.Caption(), GetText(110606) + QStringLiteral(" - Box"));
    QuillmarkTest::PositionBox(&editor, "positionName")->setText(QString());
    Q_EMIT QuillmarkTest::PositionBox(&editor, "positionName")->textEdited(QString());
    EXPECT_EQ(editor.Caption(), GetText(110606));
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(GraphicEditorTest, ShapeAndLineRulesEnableTheirControls)
{
    Open();
    editor.ShapeOption(1)->click();
    EXPECT_TRUE(editor.RoundRect()->isEnabled());
    editor.ShapeOption(0)->click();
    EXPECT_FALSE(editor.RoundRect()->isEnabled());

    editor.LineBox()->setChecked(false);
    editor.LineBox()->click();
    ASSERT_TRUE(editor.LineBox()->isChecked());
    EXPECT_TRUE(editor.LineList(0)->isEnabled());
    EXPECT_FALSE(editor.LineList(3)->isEnabled()) << "a solid line has no dash caps";
    editor.LineList(2)->setCurrentIndex(1);
    Q_EMIT editor.LineList(2)->activated(1);
    EXPECT_TRUE(editor.LineList(3)->isEnabled());
}

TEST(GraphicEditorRegistration, GraphicsGetTheEditorOtherKindsThePreviousFactory)
{
    EditorWindows saved = RegisteredEditorWindows();
    int previousCalls = 0;
    RegisteredEditorWindows().elementEditor = [&previousCalls](int32_t) -> std::unique_ptr<IElementEditor> {
        ++previousCalls;
        return nullptr;
    };
    RegisterGraphicEditor();
    RegisterGraphicEditor();
    auto editor = RegisteredEditorWindows().elementEditor(kEditGraphic);
    EXPECT_NE(dynamic_cast<GraphicEditor *>(editor.get()), nullptr);
    EXPECT_EQ(RegisteredEditorWindows().elementEditor(kEditText), nullptr);
    EXPECT_EQ(previousCalls, 1) << "registered once";
    RegisteredEditorWindows() = saved;
}

// A large picture picked under a small budget is taken holding no more than
// its decode is counted for, whatever its depth and format: the image the
// reader gives and its copy in 32 bits, half of what a picture is counted
// for (the other half is for drawing it at its full size, and the editor
// draws only a small preview). A reader's image of 16 bits a channel is not
// held beside its 32-bit copy, and a picture replaced leaves only its own
// image beside the decode of the next one (its copy for the preview goes).
TEST_F(GraphicEditorTest, ALargePictureIsTakenWithinTheBudget)
{
    if (testsupport::kUnderSanitizer)
        GTEST_SKIP() << "the peak says nothing about the work under a sanitizer";
    constexpr int64_t budget = int64_t(256) << 20;
    struct Case {
        const char *name;
        const char *file;
        const char *format;
        QImage::Format depth;
        int side; // a TIFF's file is larger, and its bytes are counted too
        const char *before = nullptr; // a picture of the cases above loaded first
    };
    const Case cases[] = {
        {"16-bit PNG with alpha", "deep.png", "png", QImage::Format_RGBA64, 4000},
        {"16-bit TIFF", "deep.tif", "tiff", QImage::Format_RGBX64, 3500},
        {"progressive JPEG", "wide.jpg", "jpeg", QImage::Format_RGB32, 4000},
        {"8-bit PNG", "flat.png", "png", QImage::Format_RGB32, 4000},
        {"16-bit PNG replacing an 8-bit one", "deep.png", "png", QImage::Format_RGBA64, 4000, "flat.png"},
    };
    QTemporaryDir dir;
    const std::string folder = testsupport::SameInChild("folder", dir.path().toStdString());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int side = c.side;
        const QString path = QString::fromStdString(folder) + u'/' + QLatin1String(c.file);
        if (!testsupport::InBoundedChild() && !c.before) {
            // Squares of 16-bit colours: a picture file of some kilobytes.
            QImage image(side, side, c.depth);
            for (int y = 0; y < side; y += 500)
                for (int x = 0; x < side; x += 500) {
                    const QColor colour = QColor::fromRgba64(quint16(x * 8 + 257), quint16(y * 8 + 3), 40000,
                                                             quint16(65535 - x * 4));
                    for (int row = y; row < y + 500; ++row)
                        for (int column = x; column < x + 500; ++column)
                            image.setPixelColor(column, row, colour);
                }
            QImageWriter writer(path, c.format);
            const QByteArray format(c.format);
            if (format == "jpeg") {
                writer.setQuality(95); // 4:4:4
                writer.setProgressiveScanWrite(true);
            } else if (format == "tiff") {
                writer.setCompression(1); // LZW
            }
            ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        }
        const testsupport::ChildOutcome child = testsupport::RunUnderBudgetInChild(budget, [&] {
            Open();
            if (c.before)
                LoadFile(QString::fromStdString(folder) + u'/' + QLatin1String(c.before));
            LoadFile(path);
            QApplication::processEvents();
            return QString::number(editor.Picture()->WorkingImage()->HasPicture()) + u'\n' +
                   (messages.seam->shown.empty() ? QString() : messages.seam->shown[0].text);
        });
        if (child.earlier)
            continue;
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text.toStdString(), "1\n");
        // 16 MB for what the editor makes besides.
        const int64_t decode = int64_t(side) * side * platform::kPictureBytesPerPixel / 2;
        const int64_t kept = c.before ? int64_t(4000) * 4000 * 4 : 0;
        EXPECT_LE(child.growthKb, (kept + decode + (int64_t(16) << 20)) / 1024)
            << "peak growth " << child.growthKb / 1024 << " MB";
    }
}

} // namespace

// Every tab drawn; with KV_SCREENSHOT_DIR set the pictures are kept there
// as graphic-editor-<tab>.png.
TEST_F(GraphicEditorTest, EveryTabDraws)
{
    graphic->SetHatchStyle(kvBS_Opaque);
    graphic->SetHatchPattern(kvHS_HatchStyleDiagonalCross);
    graphic->SetLineStyle(kvBS_Opaque);
    graphic->SetLineMode(kvLS_LineStyleDash);
    graphic->SetShape(kvOTRoundRectangle);
    graphic->SetBackStyle(kvBS_Opaque);
    auto fill = ColorPlus::Create();
    fill->SetColors(platform::RGBColor(255, 230, 120), platform::RGBColor(120, 180, 255), 255, 255, 45.0f);
    graphic->SetBackColors(fill);
    graphic->SetBorderStyle(kvBS_Opaque);
    graphic->SetBorderSize(0.5f);
    graphic->SetBorderColors(Solid(platform::RGBColor(30, 60, 150)));
    graphic->SetLineSize(0.5f);
    graphic->ImagePlus()->SetPicture(QVariant(EncodedImage(FourColourImage(120), "PNG")));
    graphic->ImagePlus()->SetPictureAlign(kvPA_Zoom | kvPA_Center | kvPA_Middle);
    graphic->Geometrics()->PhysicalMove(10.0f, 5.0f, 40.0f, 20.0f);
    Open();
    editor.show();
    const char *names[8] = {"picture", "foreground", "background", "border", "hatch", "line", "shape", "position"};
    const QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    for (int tab = 1; tab <= 8; ++tab) {
        editor.ShowTab(tab);
        QApplication::processEvents();
        const QImage shot = editor.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        if (!folder.isEmpty())
            shot.save(folder + QStringLiteral("/graphic-editor-%1.png").arg(QLatin1String(names[tab - 1])));
    }
}

// Ctrl+V, Ctrl+A and Ctrl+D in a red, green or blue box of a colour page
// do one thing each: Ctrl+V pastes the colour copied with Ctrl+C (not the
// clipboard's digits after it), Ctrl+A selects the box's text, Ctrl+D gives
// the page's default colour; OK writes the colour the boxes show.
TEST_F(GraphicEditorTest, ColourKeysInAChannelBoxDoOneThingEach)
{
    const platform::OleColor copied = platform::RGBColor(30, 60, 150);
    const platform::OleColor start = platform::RGBColor(10, 20, 40);
    const platform::OleColor yellow = platform::RGBColor(255, 255, 0);
    struct Case {
        Qt::Key key;
        platform::OleColor shown;
        bool selectsAll;
    };
    const Case keys[] = {{Qt::Key_V, copied, false}, {Qt::Key_A, start, true}, {Qt::Key_D, yellow, false}};
    const auto channels = [](const ColorPicker *picker) {
        return QStringList{picker->RedBox(2)->text(), picker->GreenBox(2)->text(), picker->BlueBox(2)->text()};
    };
    const auto texts = [](platform::OleColor c) {
        return QStringList{QString::number(c & 0xFF), QString::number((c >> 8) & 0xFF),
                           QString::number((c >> 16) & 0xFF)};
    };
    for (int channel = 0; channel < 3; ++channel) {
        for (const Case &c : keys) {
            const std::string name = std::to_string(channel) + " Ctrl+" + QKeySequence(c.key).toString().toStdString();
            graphic->SetBackStyle(kvBS_Opaque);
            graphic->SetBackColors(Solid(start));
            graphic->SetBorderStyle(kvBS_Opaque);
            graphic->SetBorderColors(Solid(copied));
            CopiedColorSettings().clear();
            Open();
            ShowActive();
            QApplication::clipboard()->setText(QStringLiteral("5"));

            // Ctrl+C in a box of the border page copies the border colour.
            ClickTab(kTabBorder);
            ColorPicker *border = editor.Colors(2)->Picker();
            PickerBox *from[3] = {border->RedBox(2), border->GreenBox(2), border->BlueBox(2)};
            ClickInto(from[channel]);
            QTest::keyClick(from[channel], Qt::Key_C, Qt::ControlModifier);
            EXPECT_FALSE(CopiedColorSettings().isEmpty()) << name;
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5")) << name << ": the clipboard is left";

            ClickTab(kTabBackground);
            ColorPicker *back = editor.Colors(1)->Picker();
            PickerBox *boxes[3] = {back->RedBox(2), back->GreenBox(2), back->BlueBox(2)};
            PickerBox *box = boxes[channel];
            ClickInto(box);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, c.key, Qt::ControlModifier);
            EXPECT_EQ(channels(back), texts(c.shown)) << name;
            if (c.selectsAll) {
                EXPECT_EQ(box->selectedText(), box->text()) << name;
            }
            // Leaving the box keeps what it shows.
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_FALSE(box->hasFocus()) << name;
            EXPECT_EQ(channels(back), texts(c.shown)) << name << ": after leaving the box";
            QTest::mouseClick(editor.Button(2), Qt::LeftButton);
            EXPECT_FALSE(editor.isVisible()) << name;
            EXPECT_EQ(graphic->BackColors()->Color1(), c.shown) << name;
        }
    }
}

// A width or height of 0, an emptied one (which reads as 0) and a negative
// one are refused when OK is pressed: the position tab shows the message
// with the focus in that box, and nothing is written.
TEST_F(GraphicEditorTest, AWidthOrHeightNotAboveZeroIsRefusedOnItsBox)
{
    struct Case {
        int box; // 2 width, 3 height
        const char *typed;
    };
    const Case cases[] = {{2, "0"}, {2, ""}, {2, "-2"}, {3, "0"}, {3, ""}, {3, "-2"}};
    for (const Case &c : cases) {
        const std::string name = std::to_string(c.box) + " '" + c.typed + "'";
        graphic->Geometrics()->PhysicalMove(10.0f, 5.0f, 40.0f, 20.0f);
        Open();
        ShowActive();
        ClickTab(kTabPosition);
        QLineEdit *box = QuillmarkTest::PositionCoordinate(&editor, c.box);
        ClickInto(box);
        if (*c.typed)
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
        else
            QTest::keyClick(box, Qt::Key_Delete);
        messages.seam->shown.clear();
        messages.seam->Answer(MrOk);
        QTest::mouseClick(editor.Button(2), Qt::LeftButton);
        ASSERT_EQ(messages.seam->shown.size(), 1u) << name;
        EXPECT_EQ(messages.seam->shown[0].text, GetText(kSizeNotAboveZeroText)) << name;
        EXPECT_EQ(messages.seam->shown[0].style, MbIconExclamation) << name;
        EXPECT_TRUE(editor.isVisible()) << name;
        EXPECT_EQ(editor.CurrentTab(), kTabPosition) << name;
        EXPECT_TRUE(box->hasFocus()) << name;
        EXPECT_FLOAT_EQ(graphic->Geometrics()->PhysicalW(), 40.0f) << name;
        EXPECT_FLOAT_EQ(graphic->Geometrics()->PhysicalH(), 20.0f) << name;
        QTest::mouseClick(editor.Button(0), Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible()) << name;
    }
    EXPECT_FALSE(GetText(kSizeNotAboveZeroText).isEmpty());
}

// A picture that cannot be loaded is named, and why is said in the
// interface language: bytes that are no picture, a damaged one, or a file
// that is gone.
TEST_F(GraphicEditorTest, APictureThatCannotBeLoadedIsNamedWithItsReasonInTheInterfaceLanguage)
{
    struct EnglishAfter {
        ~EnglishAfter() { SetLanguageIndex(kEnglish); }
    } english;
    SetLanguageIndex(LanguageOfLocale(QLocale(QLocale::French)));
    ASSERT_NE(GetText(110875), QStringLiteral("The data is not a picture in a format this program can read."));
    Open();
    const QString gone = QDir(QFileInfo(files.png).path()).filePath(QStringLiteral("gone.png"));
    // The reason on a line of its own begins as a sentence.
    const auto sentence = [](int32_t id) { return GetText(id).left(1).toUpper() + GetText(id).mid(1); };
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {files.textAsPng, GetText(110875)}, {files.truncatedJpeg, sentence(300622)}, {gone, GetText(110914)}};
    for (const Case &c : cases) {
        messages.seam->shown.clear();
        messages.seam->Answer(MrOk);
        LoadFile(c.path);
        ASSERT_EQ(messages.seam->shown.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(messages.seam->shown[0].text, GetText(110874) + QStringLiteral("\r\n") +
                                                    QDir::toNativeSeparators(c.path) + QStringLiteral("\r\n") +
                                                    c.reason)
            << c.path.toStdString();
        EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    }
}

// A picture the editor takes leaves a job that opens again: it is counted
// beside the job's other pictures as a load of the job's file counts them,
// whether or not those are held decoded now. Each picture is tried in the
// editor, then set on the graphic directly, saved and loaded again.
TEST_F(GraphicEditorTest, APictureIsTakenOnlyWhereTheJobOpensAgainWithIt)
{
    SixteenMegabyteBudget budget;
    const auto png = SquarePng;
    // Another graphic of the job holds a picture of 550 x 550 (302,500 of
    // the 1,048,576 pixels the budget gives pictures), drawn from its bytes
    // at each draw, so that nothing keeps it decoded now.
    const auto other = group->Graphics()->Add();
    other->ImagePlus()->SetPicture(QVariant(png(550, 0xFF202080)));
    ASSERT_TRUE(other->ImagePlus()->HasPicture());
    // And the sheet a screen picture of 400 x 400 (160,000 pixels).
    control->LayoutScreenImage()->SetPicture(QVariant(png(400, 0xFF208020)));
    ASSERT_TRUE(control->LayoutScreenImage()->HasPicture());
    // And texts of some 400 KB: what their bytes make in a load is no
    // picture's, but it leaves less for the pictures.
    for (int i = 0; i < 400; ++i)
        group->Texts()->Add(QString(1000, QChar(u'a' + i % 26)), kvTA_Left | kvTA_Top, kvBS_Transparent,
                            kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 5, false, 1, 1, 2, 2);
    // And one text of 16,000 letters, whose drawing a load holds room for
    // beside the pictures (1,536,000 bytes, as much as 96,000 pixels).
    group->Texts()->Add(QString(16000, u'z'), kvTA_Left | kvTA_Top, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0,
                        0, QStringLiteral("Arial"), 5, false, 1, 1, 2, 2);
    QTemporaryDir dir;
    int opened = 0;
    // Sides on both sides of the line, 20 apart near it.
    std::vector<int> sides = {200, 1000};
    for (int side = 300; side <= 700; side += 20)
        sides.push_back(side);
    for (const int side : sides) {
        SCOPED_TRACE(side);
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(side));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(png(side, 0xFF802020));
        }
        // Would the job open again with the picture on this graphic?
        graphic->ImagePlus()->SetPicture(QVariant(PictureFiles::Bytes(path)));
        const bool opens = JobOpensAgain();

        opened += opens ? 1 : 0;

        Open();
        messages.seam->shown.clear();
        messages.seam->Answer(MrOk);
        LoadFile(path);
        EXPECT_EQ(messages.seam->shown.empty(), opens)
            << (messages.seam->shown.empty() ? std::string("taken") : messages.seam->shown[0].text.toStdString());
        EXPECT_EQ(editor.Picture()->PictureBytes() == PictureFiles::Bytes(path), opens);
        editor.ClickButton(0); // Cancel
    }
    EXPECT_GT(opened, 0);
    EXPECT_LT(opened, int(sides.size()));
}

// A load decodes a picture the job shows in several graphics once, and
// counts each further colour setting it is drawn with at copies of its own:
// the editor counts a picked picture the same way, so that it takes one
// exactly where the job saved with it opens again. Each row gives the job
// other graphics (the picture they show and their gamma) and the picture the
// edited graphic picks, at sides on both sides of the line.
TEST_F(GraphicEditorTest, APictureIsCountedOnceAndEachColourSettingAgainAsALoadCountsThem)
{
    SixteenMegabyteBudget budget;
    const auto png = SquarePng;
    QTemporaryDir dir;
    struct Case {
        const char *name;
        std::vector<float> gammas; // one other graphic each, showing `shown`
        bool pickShown;            // the edited graphic picks the picture they show
        float pickGamma;           // the edited graphic's own gamma
    };
    const Case cases[] = {
        {"the picture another graphic shows", {1.0f}, true, 1.0f},
        {"the picture two graphics show, drawn with a gamma of its own", {1.0f, 1.0f}, true, 0.5f},
        {"another picture beside one shown with three gammas", {1.0f, 0.5f, 0.25f}, false, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int opened = 0;
        int tried = 0;
        for (int side = 300; side <= 1100; side += 40) {
            SCOPED_TRACE(side);
            const QByteArray bytes = png(side, 0xFF802020);
            const QString path = dir.filePath(QStringLiteral("%1.png").arg(side));
            {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            }
            // The others show the picked picture itself, or one of 500 x 500.
            const QByteArray shown = c.pickShown ? bytes : png(500, 0xFF202080);
            std::vector<std::shared_ptr<Graphic>> others;
            const auto removeOthers = [&] {
                for (size_t k = 0; k < others.size(); ++k)
                    group->Graphics()->Remove(group->Graphics()->Count());
            };
            graphic->ImagePlus()->ClearPicture();
            graphic->ImagePlus()->SetGamma(c.pickGamma);
            try {
                for (const float gamma : c.gammas) {
                    others.push_back(group->Graphics()->Add());
                    others.back()->ImagePlus()->SetPicture(QVariant(shown));
                    others.back()->ImagePlus()->SetGamma(gamma);
                }
                // Would the job open again with the picture on this graphic?
                graphic->ImagePlus()->SetPicture(QVariant(bytes));
            } catch (const platform::ComError &) {
                // Beyond what this machine draws at all.
                removeOthers();
                ++tried;
                continue;
            }
            const bool opens = JobOpensAgain();
            opened += opens ? 1 : 0;
            ++tried;

            Open();
            messages.seam->shown.clear();
            messages.seam->Answer(MrOk);
            LoadFile(path);
            EXPECT_EQ(messages.seam->shown.empty(), opens)
                << (messages.seam->shown.empty() ? std::string("taken") : messages.seam->shown[0].text.toStdString());
            editor.ClickButton(0); // Cancel
            removeOthers();
        }
        EXPECT_GT(opened, 0);
        EXPECT_LT(opened, tried);
    }
}

} // namespace KV_UNITY_ID
