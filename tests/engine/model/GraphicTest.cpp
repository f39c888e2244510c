#include "ModelTestFixture.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"

#include "support/PictureSamples.h"

#include <gtest/gtest.h>

#include <limits>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

class GraphicTest : public ::testing::Test {
protected:
    Job job;
    std::shared_ptr<Graphic> graphic = job.AddGraphic(QStringLiteral("Graphics 1"));
};

TEST_F(GraphicTest, StartsWithItsInitialValues)
{
    EXPECT_EQ(graphic->MoveableType(), kvET_Graphic);
    EXPECT_EQ(graphic->BorderStyle(), kvBS_Opaque);
    EXPECT_FLOAT_EQ(graphic->BorderSize(), 0.5f);
    EXPECT_EQ(graphic->HatchPattern(), kvHS_HatchStyleHorizontal);
    EXPECT_FALSE(graphic->HatchReverse());
    EXPECT_EQ(graphic->LineStyle(), kvBS_Transparent);
    EXPECT_EQ(graphic->LineMode(), kvLS_LineStyleSolid);
    EXPECT_EQ(graphic->LineStartCap(), kvLC_LineCapFlat);
    EXPECT_EQ(graphic->LineEndCap(), kvLC_LineCapFlat);
    EXPECT_EQ(graphic->LineDashCap(), kvDC_DashCapFlat);
    EXPECT_EQ(graphic->LineOrientation(), kvLO_Horizontal);
    EXPECT_FLOAT_EQ(graphic->LineSize(), 0.0f);
    EXPECT_EQ(graphic->BackColors()->Color1(), 0xFFFFFFu);
    EXPECT_EQ(graphic->ForeColors()->Color1(), 0u);
    EXPECT_EQ(graphic->BorderColors()->Color1(), 0u);
}

TEST_F(GraphicTest, NumericPropertiesCheckTheirRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto capCase = [](const char *name, void (Graphic::*set)(int32_t),
                      LabelPrinterLineCapStyle (Graphic::*get)() const) {
        return NumberCase<Graphic>{name,
                                   [set](Graphic &g, double v) { (g.*set)(int32_t(v)); },
                                   [get](const Graphic &g) { return double((g.*get)()); },
                                   {{2, 2}, {3, 3}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {0, 0}},
                                   {1, 4, 16, 21, -1}};
    };
    std::vector<NumberCase<Graphic>> cases = {
        {"BorderStyle",
         [](Graphic &g, double v) { g.SetBorderStyle(int32_t(v)); },
         [](const Graphic &g) { return double(g.BorderStyle()); },
         {{1, 1}, {2, 2}},
         {0, 3}},
        {"HatchStyle",
         [](Graphic &g, double v) { g.SetHatchStyle(int32_t(v)); },
         [](const Graphic &g) { return double(g.HatchStyle()); },
         {{2, 2}, {1, 1}},
         {0, 3}},
        {"BorderSize",
         [](Graphic &g, double v) { g.SetBorderSize(float(v)); },
         [](const Graphic &g) { return double(g.BorderSize()); },
         {{30, 30}, {0, 0}},
         {30.01, -0.1, nan}},
        {"HatchPattern",
         [](Graphic &g, double v) { g.SetHatchPattern(int32_t(v)); },
         [](const Graphic &g) { return double(g.HatchPattern()); },
         {{52, 52}, {0, 0}},
         {53, -1}},
        {"Shape",
         [](Graphic &g, double v) { g.SetShape(int32_t(v)); },
         [](const Graphic &g) { return double(g.Shape()); },
         {{1, 1}, {2, 2}},
         {3, -1}},
        {"ShapeRoundRectRatio",
         [](Graphic &g, double v) { g.SetShapeRoundRectRatio(float(v)); },
         [](const Graphic &g) { return double(g.ShapeRoundRectRatio()); },
         {{0.5, 0.5}},
         {0.51, -0.01}},
        {"LineStyle",
         [](Graphic &g, double v) { g.SetLineStyle(int32_t(v)); },
         [](const Graphic &g) { return double(g.LineStyle()); },
         {{2, 2}, {7, 7}, {-3, -3}},
         {}},
        {"LineMode",
         [](Graphic &g, double v) { g.SetLineMode(int32_t(v)); },
         [](const Graphic &g) { return double(g.LineMode()); },
         {{4, 4}, {1, 1}},
         {5, -1}},
        capCase("LineStartCap", &Graphic::SetLineStartCap, &Graphic::LineStartCap),
        capCase("LineEndCap", &Graphic::SetLineEndCap, &Graphic::LineEndCap),
        {"LineDashCap",
         [](Graphic &g, double v) { g.SetLineDashCap(int32_t(v)); },
         [](const Graphic &g) { return double(g.LineDashCap()); },
         {{2, 2}, {3, 3}, {0, 0}},
         {1, 4}},
        {"LineOrientation",
         [](Graphic &g, double v) { g.SetLineOrientation(int32_t(v)); },
         [](const Graphic &g) { return double(g.LineOrientation()); },
         {{1, 1}, {0, 0}},
         {2, -1}},
        {"LineSize",
         [](Graphic &g, double v) { g.SetLineSize(float(v)); },
         [](const Graphic &g) { return double(g.LineSize()); },
         {{0.3, 0.3}, {1000, 1000}},
         {-0.01, nan}},
    };
    CheckNumberCases(job, *graphic, cases);
}

TEST_F(GraphicTest, HatchReverseIsAStoredSwitch)
{
    ASSERT_EQ(graphic->HatchStyle(), kvBS_Transparent);
    CheckSwitch<Graphic>(
        job, *graphic, "HatchReverse", [](Graphic &g, bool v) { g.SetHatchReverse(v); },
        [](const Graphic &g) { return g.HatchReverse(); });
    graphic->SetHatchStyle(kvBS_Opaque);
    EXPECT_EQ(graphic->HatchPattern(), kvHS_HatchStyleHorizontal); // the pattern is its own property
}

TEST_F(GraphicTest, DataFieldAndDataFormatRedrawOnlyOnAChange)
{
    ILabelElement &element = *graphic;
    int before = job.Redraws();
    element.SetDataField(QStringLiteral("Logo"));
    element.SetDataField(QStringLiteral("Logo"));
    EXPECT_EQ(job.Redraws(), before + 1);
    element.SetDataField(QStringLiteral("logo")); // compared exactly
    EXPECT_EQ(job.Redraws(), before + 2);
    before = job.Redraws();
    element.SetDataFormat(QStringLiteral("jpg"));
    element.SetDataFormat(QStringLiteral("jpg"));
    EXPECT_EQ(element.DataFormat(), QStringLiteral("jpg"));
    EXPECT_EQ(job.Redraws(), before + 1);
}

TEST_F(GraphicTest, ReleaseDropsTheFills)
{
    std::weak_ptr<ColorPlus> fore = graphic->ForeColors();
    std::weak_ptr<ColorPlus> border = graphic->BorderColors();
    graphic->ReleaseReferences();
    EXPECT_TRUE(fore.expired());
    EXPECT_TRUE(border.expired());
    EXPECT_EQ(ErrorOf([&] { graphic->ForeColors(); }), 91);
    EXPECT_EQ(ErrorOf([&] { graphic->SetBorderColors(ColorPlus::Create()); }), 91);
}

TEST_F(GraphicTest, LoadingAPictureRedrawsAndReleaseFreesIt)
{
    auto picture = graphic->ImagePlus();
    ASSERT_FALSE(picture->HasPicture());
    int before = job.Redraws();
    picture->SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(), "png")));
    EXPECT_TRUE(picture->HasPicture());
    EXPECT_GE(job.Redraws(), before + 1);
    before = job.Redraws();
    picture->SetPictureAlign(kvPA_Center + kvPA_Middle);
    EXPECT_EQ(job.Redraws(), before + 1);

    std::weak_ptr<ImagePlus> held = picture;
    picture.reset();
    graphic->ReleaseReferences();
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(ErrorOf([&] { graphic->ImagePlus(); }), 91);
}

} // namespace

} // namespace KV_UNITY_ID
