// The graphic editor's snapshot, restore and write-back, without the window.
#include "app/editors/graphic/GraphicEditing.h"
#include "app/editors/graphic/GraphicSnapshot.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "PictureFiles.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;

namespace {

// Every property the editor edits, read from an element.
struct Properties {
    int32_t shape, backStyle, borderStyle, hatchStyle, hatchPattern, lineStyle, lineMode, startCap, endCap, dashCap,
        orientation, dataMode, imageType, align, interpolation;
    float ratio, borderSize, lineSize, l, t, w, h, rotation, alpha, gamma, red, green, blue;
    bool hatchReverse, mouseAware;
    QString dataField, name;
    platform::OleColor fore1, fore2, back1, border1;
    QByteArray imageData, source;

    static Properties Of(const Graphic &g)
    {
        const auto geo = g.Geometrics();
        const auto img = g.ImagePlus();
        return {g.Shape(),         g.BackStyle(),       g.BorderStyle(),   g.HatchStyle(),
                g.HatchPattern(),  g.LineStyle(),       g.LineMode(),      g.LineStartCap(),
                g.LineEndCap(),    g.LineDashCap(),     g.LineOrientation(), g.DataMode(),
                img->ImageType(),  img->PictureAlign(), img->InterpolationMode(),
                g.ShapeRoundRectRatio(), g.BorderSize(), g.LineSize(), geo->PhysicalL(), geo->PhysicalT(),
                geo->PhysicalW(),  geo->PhysicalH(),    geo->Rotation(),   img->Alpha(),
                img->Gamma(),      img->Red(),          img->Green(),      img->Blue(),
                g.HatchReverse(),  g.MouseAware(),      g.DataField(),     g.Name(),
                g.ForeColors()->Color1(), g.ForeColors()->Color2(), g.BackColors()->Color1(),
                g.BorderColors()->Color1(), img->ImageData(), img->GdipSourceStream()};
    }
};

void ExpectSame(const Properties &a, const Properties &b)
{
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.backStyle, b.backStyle);
    EXPECT_EQ(a.borderStyle, b.borderStyle);
    EXPECT_EQ(a.hatchStyle, b.hatchStyle);
    EXPECT_EQ(a.hatchPattern, b.hatchPattern);
    EXPECT_EQ(a.lineStyle, b.lineStyle);
    EXPECT_EQ(a.lineMode, b.lineMode);
    EXPECT_EQ(a.startCap, b.startCap);
    EXPECT_EQ(a.endCap, b.endCap);
    EXPECT_EQ(a.dashCap, b.dashCap);
    EXPECT_EQ(a.orientation, b.orientation);
    EXPECT_EQ(a.dataMode, b.dataMode);
    EXPECT_EQ(a.imageType, b.imageType);
    EXPECT_EQ(a.align, b.align);
    EXPECT_EQ(a.interpolation, b.interpolation);
    EXPECT_FLOAT_EQ(a.ratio, b.ratio);
    EXPECT_FLOAT_EQ(a.borderSize, b.borderSize);
    EXPECT_FLOAT_EQ(a.lineSize, b.lineSize);
    EXPECT_FLOAT_EQ(a.l, b.l);
    EXPECT_FLOAT_EQ(a.t, b.t);
    EXPECT_FLOAT_EQ(a.w, b.w);
    EXPECT_FLOAT_EQ(a.h, b.h);
    EXPECT_FLOAT_EQ(a.rotation, b.rotation);
    EXPECT_FLOAT_EQ(a.alpha, b.alpha);
    EXPECT_FLOAT_EQ(a.gamma, b.gamma);
    EXPECT_FLOAT_EQ(a.red, b.red);
    EXPECT_FLOAT_EQ(a.green, b.green);
    EXPECT_FLOAT_EQ(a.blue, b.blue);
    EXPECT_EQ(a.hatchReverse, b.hatchReverse);
    EXPECT_EQ(a.mouseAware, b.mouseAware);
    EXPECT_EQ(a.dataField, b.dataField);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.fore1, b.fore1);
    EXPECT_EQ(a.fore2, b.fore2);
    EXPECT_EQ(a.back1, b.back1);
    EXPECT_EQ(a.border1, b.border1);
    EXPECT_EQ(a.imageData, b.imageData);
    EXPECT_EQ(a.source, b.source);
}

std::shared_ptr<ColorPlus> Solid(platform::OleColor color)
{
    auto fill = ColorPlus::Create();
    fill->SetSolid(color);
    return fill;
}

// A graphic with a value other than the default in every property.
std::shared_ptr<Graphic> DressedGraphic()
{
    auto g = Graphic::Create();
    g->SetShape(kvOTRoundRectangle);
    g->SetShapeRoundRectRatio(0.25f);
    g->SetBackStyle(kvBS_Opaque);
    g->SetBorderStyle(kvBS_Transparent);
    g->SetBorderSize(1.5f);
    g->SetHatchStyle(kvBS_Opaque);
    g->SetHatchPattern(17);
    g->SetHatchReverse(true);
    g->SetLineStyle(kvBS_Opaque);
    g->SetLineMode(kvLS_LineStyleDashDot);
    g->SetLineStartCap(kvLC_LineCapArrowAnchor);
    g->SetLineEndCap(kvLC_LineCapRound);
    g->SetLineDashCap(kvDC_DashCapTriangle);
    g->SetLineOrientation(kvLO_Vertical);
    g->SetLineSize(0.7f);
    g->Geometrics()->PhysicalMove(12.0f, 8.0f, 40.0f, 25.0f);
    g->Geometrics()->SetRotation(30.0f);
    g->SetMouseAware(true);
    g->SetName(QStringLiteral("Box"));
    auto fade = ColorPlus::Create();
    fade->SetColors(platform::RGBColor(255, 0, 0), platform::RGBColor(0, 0, 255), 0, 0, 45.0f);
    g->SetForeColors(fade);
    g->SetBackColors(Solid(platform::RGBColor(10, 200, 30)));
    g->SetBorderColors(Solid(platform::RGBColor(90, 90, 90)));
    const auto img = g->ImagePlus();
    img->SetPicture(QVariant(EncodedImage(FourColourImage(), "PNG")));
    img->SetPictureAlign(kvPA_Zoom | kvPA_Right | kvPA_Bottom);
    img->SetAlpha(0.5f);
    img->SetGamma(0.8f);
    img->SetRed(0.3f);
    img->SetInterpolationMode(kvIM_Bicubic);
    return g;
}

// An edit that changes everything and is accepted.
GraphicEdit ChangingEdit()
{
    GraphicEdit e;
    e.Shape = kvOTElliptical;
    e.RoundRect = 40;
    e.Back = false;
    e.Frame = true;
    e.FrameWidth = FormatMeasure(2.0f);
    e.Hatch = true;
    e.HatchIndex = 3;
    e.HatchReverse = false;
    e.Line = false;
    e.LineIndex = {1, 2, 0, 1, 0};
    e.LineWidth = FormatMeasure(0.3f);
    e.Coordinates = {FormatMeasure(1.0f), FormatMeasure(2.0f), FormatMeasure(30.0f), FormatMeasure(10.0f)};
    e.Rotation = QStringLiteral("90");
    e.Name = QStringLiteral("Other");
    e.MouseAware = false;
    e.ForeColors = Solid(0);
    e.BackColors = Solid(0x00FFFF);
    e.BorderColors = Solid(0xFF0000);
    e.Picture.pictureBytes = RedPixelGif();
    e.Picture.sourceBytes = RedPixelGif();
    e.Picture.heldAsSource = true;
    e.Picture.align = kvPA_Stretch | kvPA_Left | kvPA_Top;
    e.Picture.alpha = 0.2f;
    e.Picture.interpolation = kvIM_HighQuality;
    return e;
}

TEST(GraphicEditingTest, ApplyThenRestoreBringsEveryPropertyBack)
{
    const auto g = DressedGraphic();
    const Properties before = Properties::Of(*g);
    const GraphicSnapshot snapshot = GraphicSnapshot::Take(*g);
    EXPECT_EQ(snapshot.Alpha, 128);

    const GraphicApplyResult result = ApplyGraphic(*g, ChangingEdit());
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(g->Shape(), kvOTElliptical);
    EXPECT_EQ(g->ImagePlus()->GdipSourceStream(), RedPixelGif());
    EXPECT_FLOAT_EQ(g->Geometrics()->Rotation(), 90.0f);
    EXPECT_EQ(g->LineStartCap(), kvLC_LineCapRound);
    EXPECT_EQ(g->LineEndCap(), kvLC_LineCapTriangle);
    EXPECT_EQ(g->LineDashCap(), kvDC_DashCapRound);

    snapshot.Restore(*g);
    Properties after = Properties::Of(*g);
    // The scales come back in steps of 1/255: 0.5 as 128/255.
    EXPECT_FLOAT_EQ(after.alpha, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(after.gamma, 204.0f / 255.0f);
    EXPECT_FLOAT_EQ(after.red, 77.0f / 255.0f);
    after.alpha = before.alpha;
    after.gamma = before.gamma;
    after.red = before.red;
    ExpectSame(before, after);
}

TEST(GraphicEditingTest, ABoundGraphicKeepsItsFieldAfterRestore)
{
    auto g = Graphic::Create();
    g->SetDataMode(2);
    g->SetDataField(QStringLiteral("Photo"));
    const GraphicSnapshot snapshot = GraphicSnapshot::Take(*g);
    EXPECT_TRUE(snapshot.PictureStream.isEmpty());

    GraphicEdit edit = ChangingEdit();
    ASSERT_TRUE(ApplyGraphic(*g, edit).Written);
    EXPECT_EQ(g->DataMode(), 1);
    EXPECT_EQ(g->DataField(), QString());
    EXPECT_TRUE(g->ImagePlus()->HasPicture());

    snapshot.Restore(*g);
    EXPECT_EQ(g->DataMode(), 2);
    EXPECT_EQ(g->DataField(), QStringLiteral("Photo"));
    EXPECT_FALSE(g->ImagePlus()->HasPicture());
}

TEST(GraphicEditingTest, ABoundPictureIsWrittenWithoutBytes)
{
    auto g = DressedGraphic();
    GraphicEdit edit = ChangingEdit();
    edit.Field = QStringLiteral("Photo");
    ASSERT_TRUE(ApplyGraphic(*g, edit).Written);
    EXPECT_EQ(g->DataMode(), 2);
    EXPECT_EQ(g->DataField(), QStringLiteral("Photo"));
    EXPECT_FALSE(g->ImagePlus()->HasPicture());
    EXPECT_FALSE(g->ImagePlus()->PersistGdiPlus());
    // The picture's settings are written all the same.
    EXPECT_FLOAT_EQ(g->ImagePlus()->Alpha(), 0.2f);
}

TEST(GraphicEditingTest, AnErasedPictureIsStoredAsNone)
{
    auto g = DressedGraphic();
    GraphicEdit edit = ChangingEdit();
    edit.Picture.pictureBytes.clear();
    edit.Picture.heldAsSource = false;
    ASSERT_TRUE(ApplyGraphic(*g, edit).Written);
    EXPECT_EQ(g->DataMode(), 1);
    EXPECT_FALSE(g->ImagePlus()->HasPicture());
}

TEST(GraphicEditingTest, TheReverseHatchNeedsTheHatch)
{
    auto g = Graphic::Create();
    GraphicEdit edit = ChangingEdit();
    edit.HatchReverse = true;
    for (bool hatch : {false, true}) {
        edit.Hatch = hatch;
        ASSERT_TRUE(ApplyGraphic(*g, edit).Written);
        EXPECT_EQ(g->HatchReverse(), hatch);
        EXPECT_EQ(g->HatchStyle(), hatch ? kvBS_Opaque : kvBS_Transparent);
    }
}

TEST(GraphicEditingTest, AListWithoutSelectionIsRefusedBeforeAnyWrite)
{
    struct Case {
        const char *what;
        std::function<void(GraphicEdit &)> spoil;
        int32_t tab, text, style, focus;
    };
    const Case cases[] = {
        {"size", [](GraphicEdit &e) { e.Picture.sizeChosen = false; }, kTabPicture, 110930, MbIconStop,
         kFocusSizeList},
        {"alignment", [](GraphicEdit &e) { e.Picture.alignmentChosen = false; }, kTabPicture, 110931, MbIconStop,
         kFocusAlignList},
        {"hatch", [](GraphicEdit &e) { e.HatchIndex = -1; }, kTabHatch, 110601, MbIconStop, kFocusHatchList},
        {"end cap", [](GraphicEdit &e) { e.LineIndex[1] = -1; }, kTabLine, 110604, MbIconExclamation,
         kFocusLineList + 1},
        {"two lines", [](GraphicEdit &e) { e.LineIndex[4] = e.LineIndex[2] = -1; }, kTabLine, 110604,
         MbIconExclamation, kFocusLineList + 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto g = DressedGraphic();
        const Properties before = Properties::Of(*g);
        GraphicEdit edit = ChangingEdit();
        c.spoil(edit);
        const GraphicApplyResult r = ApplyGraphic(*g, edit);
        EXPECT_FALSE(r.Written);
        EXPECT_EQ(r.Tab, c.tab);
        EXPECT_EQ(r.TextId, c.text);
        EXPECT_EQ(r.Style, c.style);
        EXPECT_EQ(r.Focus, c.focus);
        ExpectSame(before, Properties::Of(*g));
    }
}

TEST(GraphicEditingTest, ARefusedValueStopsTheWriteWhereItIs)
{
    auto g = DressedGraphic();
    GraphicEdit edit = ChangingEdit();
    edit.FrameWidth = FormatMeasure(31.0f);
    const GraphicApplyResult r = ApplyGraphic(*g, edit);
    EXPECT_FALSE(r.Written);
    EXPECT_EQ(r.TextId, 110605);
    EXPECT_EQ(r.Style, MbIconStop);
    EXPECT_EQ(r.Tab, 0);
    // Written before the border width:
    EXPECT_EQ(g->Shape(), kvOTElliptical);
    EXPECT_FLOAT_EQ(g->ShapeRoundRectRatio(), 0.4f);
    EXPECT_EQ(g->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(g->BorderStyle(), kvBS_Opaque);
    // Not reached:
    EXPECT_FLOAT_EQ(g->BorderSize(), 1.5f);
    EXPECT_EQ(g->HatchPattern(), 17);

    for (const QString &rotation : {QStringLiteral("abc"), QStringLiteral("360")}) {
        edit = ChangingEdit();
        edit.Rotation = rotation;
        EXPECT_EQ(ApplyGraphic(*g, edit).TextId, 110605) << rotation.toStdString();
    }
}

TEST(GraphicEditingTest, CapListsMapTheirValues)
{
    const int32_t caps[7] = {0, 2, 3, 17, 18, 19, 20};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ListIndexToLineCap(i), caps[i]);
        EXPECT_EQ(LineCapToListIndex(caps[i]), i);
    }
    for (int32_t other : {1, 4, 16, 21, -1})
        EXPECT_EQ(LineCapToListIndex(other), 0) << other;
    EXPECT_EQ(ListIndexToLineCap(7), 0);
    EXPECT_EQ(ListIndexToLineCap(-1), 0);
    const int32_t dashCaps[3] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ListIndexToDashCap(i), dashCaps[i]);
        EXPECT_EQ(DashCapToListIndex(dashCaps[i]), i);
    }
    EXPECT_EQ(DashCapToListIndex(1), 0);
    EXPECT_EQ(ListIndexToDashCap(3), 0);
}

TEST(GraphicEditingTest, ScalesAreKeptInStepsOf255)
{
    EXPECT_EQ(ScaleToByte(0.5f), 128);
    EXPECT_EQ(ScaleToByte(0.0f), 0);
    EXPECT_EQ(ScaleToByte(1.0f), 255);
    EXPECT_EQ(ScaleToByte(1.0f / 255.0f), 1);
}

} // namespace

TEST(GraphicEditingTest, LineSamplesTurnAGradientForAVerticalLine)
{
    auto fade = ColorPlus::Create();
    fade->SetColors(platform::RGBColor(255, 0, 0), platform::RGBColor(0, 0, 255), 255, 255, 300.0f);
    EXPECT_FLOAT_EQ(LineSampleColor(true, true, fade)->Angle(), 30.0f);
    EXPECT_FLOAT_EQ(LineSampleColor(true, false, fade)->Angle(), 300.0f);
    EXPECT_FLOAT_EQ(fade->Angle(), 300.0f) << "the picker's fill is left alone";
    fade->SetAngle(10.0f);
    EXPECT_FLOAT_EQ(LineSampleColor(true, true, fade)->Angle(), 100.0f);

    const auto solid = Solid(platform::RGBColor(0, 128, 0));
    EXPECT_EQ(LineSampleColor(true, true, solid)->Color1(), platform::RGBColor(0, 128, 0));
    const auto gray = LineSampleColor(false, true, fade);
    EXPECT_FALSE(gray->IsFade());
    EXPECT_EQ(gray->Color1(), 0x80000011u);
}

} // namespace KV_UNITY_ID
