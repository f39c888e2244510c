// The page-box editor's values without its window: filling from a page
// box, the list checks, Apply and the snapshot written back by Cancel.
#include "app/editors/pagebox/PageBoxForm.h"

#include "app/editors/pagebox/PageBoxEditorSupport.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PageBox.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::FilledPageBox;
using QuillmarkTest::MeasureScope;

namespace {

// Every member the editor shows, in a form that compares.
struct BoxState {
    QStringList content;
    bool wrap;
    QString font;
    int32_t backStyle, alignment, fit, visibility, position, borderStyle, shape;
    float borderSize, ratio;
    int32_t pictureAlign, imageType, interpolation;
    QByteArray picture;
    float alpha, gamma, red, green, blue;
    QString fills;
    float rotation, left, top, width, height;
    bool mouseAware;
    QString name;
    float textRotation;

    bool operator==(const BoxState &) const = default;
};

QString FillText(const std::shared_ptr<ColorPlus> &c)
{
    return QStringLiteral("%1/%2/%3/%4/%5").arg(c->Color1()).arg(c->Color2()).arg(c->Blend1()).arg(c->Blend2()).arg(
        c->Angle());
}

BoxState StateOf(const PageBox &box)
{
    BoxState s{};
    for (const auto &item : *box.RtfExs())
        s.content << QStringLiteral("%1|%2|%3|%4").arg(item->ExStringType()).arg(item->PlainText()).arg(
                         item->Reference()).arg(item->Format());
    s.wrap = box.WrapText();
    s.font = box.font()->toString();
    s.backStyle = box.BackStyle();
    s.alignment = box.TextAlignment();
    s.fit = box.TextFit();
    s.visibility = box.PageVisibility();
    s.position = box.Position();
    s.borderStyle = box.BorderStyle();
    s.shape = box.Shape();
    s.borderSize = box.BorderSize();
    s.ratio = box.ShapeRoundRectRatio();
    const auto image = box.ImagePlus();
    s.pictureAlign = image->PictureAlign();
    s.imageType = image->ImageType();
    s.interpolation = image->InterpolationMode();
    s.picture = image->ImageType() == kvIP_Gdiplus ? image->GdipSourceStream() : image->ImageData();
    s.alpha = image->Alpha();
    s.gamma = image->Gamma();
    s.red = image->Red();
    s.green = image->Green();
    s.blue = image->Blue();
    s.fills = FillText(box.ForeColors()) + u' ' + FillText(box.BackColors()) + u' ' + FillText(box.BorderColors());
    const auto g = box.Geometrics();
    s.rotation = g->Rotation();
    s.left = g->PhysicalL();
    s.top = g->PhysicalT();
    s.width = g->PhysicalW();
    s.height = g->PhysicalH();
    s.mouseAware = box.MouseAware();
    s.name = box.Name();
    s.textRotation = box.TextRotation();
    return s;
}

class PageBoxFormTest : public ::testing::Test {
protected:
    // Snapshot and values of a box, as the editor takes them at hand-in.
    PageBoxFormValues Filled(const PageBox &box)
    {
        snapshot.Take(box);
        PageBoxFormValues values;
        FillControls(box, snapshot, values);
        return values;
    }

    MeasureScope measures;
    // A message nobody expects fails the test instead of waiting.
    QuillmarkTest::MessageSeamScope messages;
    PageBoxSnapshot snapshot;
};

} // namespace

TEST_F(PageBoxFormTest, PageVisibilityReopensOnItsRowAndAppliesBack)
{
    struct Case {
        int32_t visibility;
        int32_t row;
        bool excludeFirst, excludeLast;
        int32_t written; // after Apply with the boxes as filled
    };
    const Case cases[] = {
        {kvPT_Odd | kvPT_Even, 0, false, false, 12},
        {kvPT_Odd, 1, false, false, 4},
        {kvPT_Even, 2, false, false, 8},
        {kvPT_FirstOnly, 3, false, false, 1},
        {kvPT_LastOnly, 4, false, false, 2},
        {kvPT_Odd | kvPT_Even | kvPT_ExcludeFirst | kvPT_ExcludeLast, 0, true, true, 60},
        {kvPT_Even | kvPT_ExcludeLast, 2, false, true, 40},
        // First page only: the exclusion boxes are ticked but not written.
        {kvPT_FirstOnly | kvPT_ExcludeFirst | kvPT_ExcludeLast, 3, true, true, 1},
        {kvPT_LastOnly | kvPT_ExcludeLast, 4, false, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.visibility);
        auto box = PageBox::Create();
        box->SetPageVisibility(c.visibility);
        PageBoxFormValues values = Filled(*box);
        EXPECT_EQ(values.pageRow, c.row);
        EXPECT_EQ(values.excludeFirst, c.excludeFirst);
        EXPECT_EQ(values.excludeLast, c.excludeLast);
        ASSERT_FALSE(ValidateSelections(values).has_value());
        ASSERT_TRUE(ApplyToPageBox(values, *box, nullptr, nullptr));
        EXPECT_EQ(box->PageVisibility(), c.written);
    }
}

TEST_F(PageBoxFormTest, AllPagesWithoutFirstAndLastWrites60)
{
    auto box = PageBox::Create();
    PageBoxFormValues values = Filled(*box);
    values.pageRow = 0;
    values.excludeFirst = values.excludeLast = true;
    ASSERT_TRUE(ApplyToPageBox(values, *box, nullptr, nullptr));
    EXPECT_EQ(box->PageVisibility(), 60);
    EXPECT_EQ(VisibilityFromPageRow(3, true, true), 1);
    EXPECT_FALSE(PageRowTakesExclusions(3));
    EXPECT_TRUE(PageRowTakesExclusions(2));
}

TEST_F(PageBoxFormTest, VisibilityWithoutPageFlagsKeepsTheRow)
{
    auto box = PageBox::Create();
    box->SetPageVisibility(kvPT_ExcludeFirst);
    PageBoxFormValues values;
    snapshot.Take(*box);
    FillControls(*box, snapshot, values);
    // A new window has no row: the check names the pages list first.
    const auto fault = ValidateSelections(values);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->list, kPageBoxListPages);
    EXPECT_EQ(fault->tab, kPageBoxTabPages);
    EXPECT_EQ(fault->textId, 110805);
    // A window used before keeps the row it had.
    values.pageRow = 2;
    FillControls(*box, snapshot, values);
    EXPECT_EQ(values.pageRow, 2);
}

TEST_F(PageBoxFormTest, ListChecksInTheirOrder)
{
    auto box = FilledPageBox();
    const PageBoxFormValues good = Filled(*box);
    ASSERT_FALSE(ValidateSelections(good).has_value());
    struct Case {
        int32_t PageBoxFormValues::*row;
        PageBoxTab tab;
        int32_t textId;
    };
    const Case cases[] = {
        {&PageBoxFormValues::pictureSizeRow, kPageBoxTabPicture, 110930},
        {&PageBoxFormValues::pictureAlignRow, kPageBoxTabPicture, 110931},
        {&PageBoxFormValues::horizontalRow, kPageBoxTabFont, 110807},
        {&PageBoxFormValues::verticalRow, kPageBoxTabFont, 110808},
    };
    for (const Case &c : cases) {
        PageBoxFormValues values = good;
        values.*c.row = -1;
        const auto fault = ValidateSelections(values);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->tab, c.tab);
        EXPECT_EQ(fault->textId, c.textId);
    }
    // Two lists without a row: the pages list is named first.
    PageBoxFormValues both = good;
    both.verticalRow = -1;
    both.pageRow = -1;
    EXPECT_EQ(ValidateSelections(both)->textId, 110805);
}

TEST_F(PageBoxFormTest, FillShowsEveryMember)
{
    auto box = FilledPageBox();
    const PageBoxFormValues v = Filled(*box);
    EXPECT_EQ(v.shape, kvOTRoundRectangle);
    EXPECT_EQ(v.cornerSlider, 30);
    EXPECT_TRUE(v.opaqueBackground);
    EXPECT_FALSE(v.border);
    EXPECT_EQ(v.borderWidth, QStringLiteral("0.15")); // 1.5 mm in centimetres
    EXPECT_EQ(v.pageRow, 1);
    EXPECT_TRUE(v.excludeFirst);
    EXPECT_EQ(v.positionRow, 1);
    ASSERT_EQ(v.content->Count(), 3);
    EXPECT_EQ(v.content->Item(3)->Format(), QStringLiteral("yyyy-mm-dd"));
    EXPECT_FALSE(v.wrapText);
    EXPECT_TRUE(v.font.bold());
    EXPECT_EQ(v.horizontalRow, 2);
    EXPECT_EQ(v.verticalRow, 2);
    EXPECT_EQ(v.textFitRow, 2);
    EXPECT_EQ(v.pictureSizeRow, 0);
    EXPECT_EQ(v.pictureAlignRow, 2);
    EXPECT_EQ(v.alphaSlider, 51);  // 255 - 0.8 x 255
    EXPECT_EQ(v.gammaSlider, 128); // 255 - 127.5, halves to even
    EXPECT_EQ(v.rgbSliders, (std::array<int32_t, 3>{51, 102, 153}));
    EXPECT_EQ(v.interpolationRow, kvIM_Bicubic - 1);
    EXPECT_EQ(v.coordinates, (std::array<QString, 4>{"1.00", "2.00", "8.00", "1.55"}));
    EXPECT_EQ(v.rotation, QStringLiteral("30"));
    EXPECT_EQ(v.textRotation, QStringLiteral("90"));
    EXPECT_EQ(v.name, QStringLiteral("Footer"));
    EXPECT_FALSE(v.mouseAware);
    // The picture decoded from its file bytes is worked on as such.
    EXPECT_TRUE(v.pictureHeldAsSource);
    EXPECT_EQ(v.pictureSource, box->ImagePlus()->GdipSourceStream());
    EXPECT_EQ(v.picture, box->ImagePlus()->ImageData());
}

TEST_F(PageBoxFormTest, PictureListsMapBothWays)
{
    // The alignment list's rows, in its order, and the pairs tested first.
    const int32_t values[] = {9, 10, 12, 17, 18, 20, 33, 34, 36};
    for (int32_t row = 0; row < 9; ++row) {
        EXPECT_EQ(PictureAlignItemValue(row), values[row]);
        EXPECT_EQ(PictureAlignRowFromAlign(values[row] | kvPA_Zoom), row);
    }
    EXPECT_EQ(PictureAlignRowFromAlign(0), 4);
    EXPECT_EQ(PictureAlignRowFromAlign(kvPA_Left), 4);
    EXPECT_EQ(PictureSizeRowFromAlign(kvPA_Zoom | kvPA_Stretch), 1);
    EXPECT_EQ(PictureSizeRowFromAlign(kvPA_Stretch | kvPA_Left), 2);
    EXPECT_EQ(PictureSizeRowFromAlign(kvPA_Left | kvPA_Top), 0);
    // No size row: the alignment alone; neither: 0.
    EXPECT_EQ(PictureAlignmentFromRows(-1, 0), 9);
    EXPECT_EQ(PictureAlignmentFromRows(-1, -1), 0);
    EXPECT_EQ(PictureAlignmentFromRows(2, 8), kvPA_Stretch | 36);
    EXPECT_EQ(TextAlignmentFromRows(1, 0), kvTA_Center | kvTA_Top);
    EXPECT_EQ(HorizontalRowFromAlignment(kvTA_Top, 2), 2);
    EXPECT_EQ(VerticalRowFromAlignment(kvTA_Left | kvTA_Middle | kvTA_Bottom, -1), 1);
}

TEST_F(PageBoxFormTest, ApplyThenRestoreGivesEverythingBack)
{
    auto control = LabelPrinter::Create();
    auto box = FilledPageBox();
    const BoxState before = StateOf(*box);
    PageBoxFormValues v = Filled(*box);

    // Every tab changed, then applied.
    v.shape = kvOTElliptical;
    v.cornerSlider = 5;
    v.opaqueBackground = false;
    v.border = true;
    v.borderWidth = QStringLiteral("0.5");
    v.pageRow = 4;
    v.positionRow = 0;
    v.content = RtfStringExs::Create();
    v.content->Add(kvest_PlainText, QStringLiteral("Other"));
    v.wrapText = true;
    v.font = QFont(QStringLiteral("Liberation Serif"), 9);
    v.horizontalRow = 0;
    v.verticalRow = 0;
    v.textFitRow = 1;
    v.pictureSizeRow = 2;
    v.alphaSlider = 0;
    v.gammaSlider = 0;
    v.rgbSliders = {255, 255, 255};
    v.interpolationRow = 0;
    v.picture.clear();
    v.pictureHeldAsSource = false; // erased
    v.foreColors->SetSolid(0x00FF00);
    v.backColors->SetSolid(0x0000FF);
    v.borderColors->SetSolid(0xFF0000);
    v.coordinates = {"3", "4", "5", "6"};
    v.rotation = QStringLiteral("45");
    v.mouseAware = true;
    v.name = QStringLiteral("Header");
    v.textRotation = QStringLiteral("180");
    ASSERT_TRUE(ApplyToPageBox(v, *box, control.get(), nullptr));
    const BoxState applied = StateOf(*box);
    EXPECT_NE(applied.content, before.content);
    EXPECT_EQ(applied.name, QStringLiteral("Header"));
    EXPECT_EQ(applied.visibility, kvPT_LastOnly);
    EXPECT_EQ(applied.imageType, kvIP_LegacyGdi);
    EXPECT_TRUE(applied.picture.isEmpty());
    EXPECT_FLOAT_EQ(applied.width, 50.0f);
    EXPECT_TRUE(control->ScreenUpdate());

    EXPECT_EQ(snapshot.Restore(*box, control.get()), 0);
    BoxState restored = StateOf(*box);
    // The picture settings come back as multiples of 1/255.
    EXPECT_FLOAT_EQ(restored.gamma, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(restored.alpha, 204.0f / 255.0f);
    EXPECT_FLOAT_EQ(restored.red, 51.0f / 255.0f);
    restored.gamma = before.gamma;
    restored.alpha = before.alpha;
    restored.red = before.red;
    restored.green = before.green;
    restored.blue = before.blue;
    EXPECT_EQ(restored, before);
    EXPECT_TRUE(control->ScreenUpdate());
}

TEST_F(PageBoxFormTest, RestorePastARefusedMember)
{
    auto box = FilledPageBox();
    const BoxState before = StateOf(*box);
    PageBoxFormValues v = Filled(*box);
    v.shape = kvOTElliptical;
    v.cornerSlider = 1;
    v.name = QStringLiteral("Edited");
    v.textRotation = QStringLiteral("12");
    v.coordinates = {"9", "9", "9", "9"};
    v.border = true;
    v.pageRow = 2;
    ASSERT_TRUE(ApplyToPageBox(v, *box, nullptr, nullptr));
    // The engine refuses the snapshot's shape and its picture bytes.
    snapshot.MutableValues().shape = 7;
    snapshot.MutableValues().pictureSource = QByteArray("\x89PNG broken", 11);

    auto control = LabelPrinter::Create();
    EXPECT_EQ(snapshot.Restore(*box, control.get()), 2);
    const BoxState restored = StateOf(*box);
    // The refused members keep their edited values ...
    EXPECT_EQ(restored.shape, kvOTElliptical);
    // ... and every member after them is back.
    EXPECT_FLOAT_EQ(restored.ratio, before.ratio);
    EXPECT_EQ(restored.name, before.name);
    EXPECT_FLOAT_EQ(restored.textRotation, before.textRotation);
    EXPECT_FLOAT_EQ(restored.left, before.left);
    EXPECT_FLOAT_EQ(restored.height, before.height);
    EXPECT_EQ(restored.borderStyle, before.borderStyle);
    EXPECT_EQ(restored.visibility, before.visibility);
    EXPECT_EQ(restored.fills, before.fills);
    EXPECT_EQ(restored.interpolation, before.interpolation);
    EXPECT_EQ(restored.content, before.content);
    EXPECT_TRUE(control->ScreenUpdate());
}

TEST_F(PageBoxFormTest, LengthBoxesShowAndStoreTheSameValue)
{
    EXPECT_EQ(MeasureBoxText(QStringLiteral("12.3456")), QStringLiteral("12.35"));
    EXPECT_EQ(MeasureBoxText(QString()), QStringLiteral("0.00"));
    EXPECT_EQ(MeasureBoxText(QStringLiteral("-")), QStringLiteral("0.00"));
    EXPECT_EQ(MeasureBoxText(QStringLiteral(".")), QStringLiteral("0.00"));
    EXPECT_EQ(MeasureBoxText(QStringLiteral("abc")), QStringLiteral("0.00"));
    EXPECT_EQ(MeasureBoxText(QStringLiteral("-1.5")), QStringLiteral("-1.50"));

    auto box = PageBox::Create();
    PageBoxFormValues v = Filled(*box);
    v.pageRow = 0;
    v.coordinates = {"12.3456", "", "-2", "3"};
    v.borderWidth = QStringLiteral("0.0449");
    ASSERT_TRUE(ApplyToPageBox(v, *box, nullptr, nullptr));
    EXPECT_FLOAT_EQ(box->Geometrics()->PhysicalL(), 123.5f);
    EXPECT_FLOAT_EQ(box->Geometrics()->PhysicalT(), 0.0f);
    EXPECT_FLOAT_EQ(box->BorderSize(), 0.4f);
}

TEST(PageBoxFormInches, EmptyLengthShowsFourDecimals)
{
    MeasureScope inches(true);
    EXPECT_EQ(MeasureBoxText(QString()), QStringLiteral("0.0000"));
    EXPECT_EQ(MeasureBoxText(QStringLiteral("1.23456")), QStringLiteral("1.2346"));
    EXPECT_FLOAT_EQ(MeasureBoxValue(QStringLiteral("1")), 25.4f);
}

TEST_F(PageBoxFormTest, RotationsRoundBeforeTheyWrap)
{
    struct Case {
        const char *typed;
        float stored;
    };
    const Case cases[] = {{"12.25", 12.2f}, {"12.75", 12.8f}, {"725", 0.0f},
                          {"359.96", 0.0f}, {"360", 0.0f},    {"", 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        auto box = PageBox::Create();
        box->Geometrics()->SetRotation(10.0f);
        box->SetTextRotation(10.0f);
        PageBoxFormValues v = Filled(*box);
        v.pageRow = 0;
        v.rotation = QString::fromLatin1(c.typed);
        v.textRotation = QString::fromLatin1(c.typed);
        ASSERT_TRUE(ApplyToPageBox(v, *box, nullptr, nullptr));
        EXPECT_FLOAT_EQ(box->Geometrics()->Rotation(), c.stored);
        EXPECT_FLOAT_EQ(box->TextRotation(), c.stored);
    }
}

TEST_F(PageBoxFormTest, RefusedValueDuringApplyIsReported)
{
    messages.seam->Answer(MrOk);
    auto control = LabelPrinter::Create();
    auto box = PageBox::Create();
    PageBoxFormValues v = Filled(*box);
    v.pageRow = 0;
    v.textFitRow = 7;
    EXPECT_FALSE(ApplyToPageBox(v, *box, control.get(), nullptr));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    EXPECT_FALSE(messages.seam->shown[0].text.isEmpty());
    EXPECT_TRUE(control->ScreenUpdate());
}

TEST_F(PageBoxFormTest, ApplyKeepsTheContentChunks)
{
    auto box = FilledPageBox();
    PageBoxFormValues v = Filled(*box);
    box->RtfExs()->Clear();
    ASSERT_TRUE(ApplyToPageBox(v, *box, nullptr, nullptr));
    ASSERT_EQ(box->RtfExs()->Count(), 3);
    EXPECT_EQ(box->RtfExs()->Item(2)->ExStringType(), kvest_Reference);
    EXPECT_EQ(box->RtfExs()->Item(3)->Reference(), kvmt_CurrentDateTime);
    EXPECT_EQ(box->RtfExs()->Item(3)->Format(), QStringLiteral("yyyy-mm-dd"));
    // The page box gets its own chunks, not the editor's.
    EXPECT_NE(box->RtfExs()->Item(1), v.content->Item(1));
}

TEST_F(PageBoxFormTest, PictureSettingsAsBytes)
{
    EXPECT_EQ(PictureSettingByte(0.5f), 128);
    EXPECT_EQ(PictureSettingByte(1.0f), 255);
    EXPECT_EQ(PictureSettingByte(0.0f), 0);
    EXPECT_EQ(PictureSettingByte(1.0f / 255.0f), 1);
}

} // namespace KV_UNITY_ID
