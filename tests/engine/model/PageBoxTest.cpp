#include "ModelTestFixture.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"

#include "support/PictureSamples.h"

#include <gtest/gtest.h>

#include <limits>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

class PageBoxTest : public ::testing::Test {
protected:
    Job job;
    std::shared_ptr<PageBox> box = job.AddPageBox(QStringLiteral("PageBox 1"));
};

TEST_F(PageBoxTest, StartsWithItsInitialValues)
{
    EXPECT_EQ(static_cast<IMoveable &>(*box).MoveableType(), kvET_PageBox);
    EXPECT_EQ(box->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(box->BorderStyle(), kvBS_Opaque);
    EXPECT_FLOAT_EQ(box->BorderSize(), 0.5f);
    EXPECT_EQ(box->PageVisibility(), kvPT_Odd + kvPT_Even);
    EXPECT_EQ(box->Position(), kvPBR_AboveLabels);
    EXPECT_EQ(box->TextAlignment(), kvTA_Left + kvTA_Middle);
    EXPECT_EQ(box->TextFit(), kvTF_None);
    EXPECT_TRUE(box->WrapText());
    EXPECT_EQ(box->Index(), 1);
    EXPECT_EQ(box->RenderOrder(), 1);
    EXPECT_EQ(box->GetParent(), job.control->PageBoxes());
    EXPECT_EQ(box->LabelsBeforeOwnerGroup(), std::nullopt);
    EXPECT_EQ(box->BackColors()->Color1(), 0xFFFFFFu);
    EXPECT_EQ(box->ForeColors()->Color1(), 0u);
    EXPECT_EQ(box->BorderColors()->Color1(), 0u);
}

TEST_F(PageBoxTest, NumericPropertiesCheckTheirRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<NumberCase<PageBox>> cases = {
        {"Position",
         [](PageBox &b, double v) { b.SetPosition(int32_t(v)); },
         [](const PageBox &b) { return double(b.Position()); },
         {{2, 2}, {1, 1}},
         {0, 3}},
        {"Shape",
         [](PageBox &b, double v) { b.SetShape(int32_t(v)); },
         [](const PageBox &b) { return double(b.Shape()); },
         {{2, 2}, {0, 0}},
         {3, -1}},
        {"TextFit",
         [](PageBox &b, double v) { b.SetTextFit(int32_t(v)); },
         [](const PageBox &b) { return double(b.TextFit()); },
         {{1, 1}, {2, 2}},
         {3, -1}},
        {"BorderStyle",
         [](PageBox &b, double v) { b.SetBorderStyle(int32_t(v)); },
         [](const PageBox &b) { return double(b.BorderStyle()); },
         {{1, 1}, {2, 2}},
         {0, 3}},
        {"ShapeRoundRectRatio",
         [](PageBox &b, double v) { b.SetShapeRoundRectRatio(float(v)); },
         [](const PageBox &b) { return double(b.ShapeRoundRectRatio()); },
         {{0.5, 0.5}, {0, 0}},
         {0.51, -0.01, nan}},
        {"TextRotation",
         [](PageBox &b, double v) { b.SetTextRotation(float(v)); },
         [](const PageBox &b) { return double(b.TextRotation()); },
         {{-45, 45}, {359.5, 359.5}},
         {360, -360, nan}},
        // Any value is taken.
        {"PageVisibility",
         [](PageBox &b, double v) { b.SetPageVisibility(int32_t(v)); },
         [](const PageBox &b) { return double(b.PageVisibility()); },
         {{1, 1}, {28, 28}, {-7, -7}},
         {}},
        {"TextAlignment",
         [](PageBox &b, double v) { b.SetTextAlignment(int32_t(v)); },
         [](const PageBox &b) { return double(b.TextAlignment()); },
         {{36, 36}, {1000, 1000}},
         {}},
        {"BorderSize",
         [](PageBox &b, double v) { b.SetBorderSize(float(v)); },
         [](const PageBox &b) { return double(b.BorderSize()); },
         {{-2, -2}, {45, 45}},
         {}},
    };
    CheckNumberCases(job, *box, cases);
    CheckSwitch<PageBox>(
        job, *box, "WrapText", [](PageBox &b, bool v) { b.SetWrapText(v); },
        [](const PageBox &b) { return b.WrapText(); });
}

TEST_F(PageBoxTest, CaptionKeepsTheChunksWhenItIsTheSame)
{
    auto list = box->RtfExs();
    list->Add(kvest_PlainText, QStringLiteral("Page "));
    list->Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
    int before = job.Redraws();
    box->SetCaption(box->Caption());
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(job.Redraws(), before);
    box->SetCaption(QStringLiteral("Draft"));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->PlainText(), QStringLiteral("Draft"));
    EXPECT_EQ(job.Redraws(), before + 1);
}

TEST_F(PageBoxTest, FontIsHeldAndANullFontIsIgnored)
{
    auto font = std::make_shared<QFont>(QStringLiteral("Arial"), 8);
    int before = job.Redraws();
    box->SetFont(font);
    box->SetFont(font);
    box->SetFont(nullptr);
    EXPECT_EQ(box->font(), font);
    EXPECT_EQ(job.Redraws(), before + 1);
}

TEST_F(PageBoxTest, ZOrderChangesOnlyTheDrawingOrder)
{
    auto second = job.AddPageBox();
    auto third = job.AddPageBox();
    const int before = job.Redraws();
    box->zOrder();
    EXPECT_EQ(box->RenderOrder(), 3);
    EXPECT_EQ(second->RenderOrder(), 1);
    EXPECT_EQ(third->RenderOrder(), 2);
    EXPECT_EQ(box->Index(), 1); // the collection's own order stays
    EXPECT_EQ(job.Redraws(), before + 1);

    third->zOrder(false);
    EXPECT_EQ(third->RenderOrder(), 1);
    EXPECT_EQ(second->RenderOrder(), 2);
    EXPECT_EQ(box->RenderOrder(), 3);
}

TEST_F(PageBoxTest, ABoxOutsideItsCollectionIgnoresZOrderAndDoesNotRedraw)
{
    auto loose = PageBox::Create();
    const int before = job.Redraws();
    loose->zOrder();
    loose->SetVisible(false);
    EXPECT_EQ(loose->RenderOrder(), 0);
    EXPECT_EQ(job.Redraws(), before);
    EXPECT_EQ(box->RenderOrder(), 1);
}

TEST_F(PageBoxTest, RedrawsThroughItsCollectionWhileTheControlLives)
{
    std::weak_ptr<PageBoxes> collection = job.control->PageBoxes();
    int before = job.Redraws();
    box->SetPosition(kvPBR_BelowLabels);
    EXPECT_EQ(job.Redraws(), before + 1);
    job.control.reset();
    EXPECT_TRUE(collection.expired());
    box->SetPosition(kvPBR_AboveLabels); // nothing left to redraw: no error
    EXPECT_EQ(box->Position(), kvPBR_AboveLabels);
}

TEST_F(PageBoxTest, ReleaseDropsItsObjects)
{
    std::weak_ptr<QFont> font = box->font();
    std::weak_ptr<RtfStringExs> content = box->RtfExs();
    box->ReleaseReferences();
    EXPECT_TRUE(font.expired());
    EXPECT_TRUE(content.expired());
    EXPECT_EQ(box->GetParent(), nullptr);
    EXPECT_EQ(ErrorOf([&] { box->RtfExs(); }), 91);
    EXPECT_EQ(ErrorOf([&] { box->ForeColors(); }), 91);
    EXPECT_EQ(ErrorOf([&] { box->font(); }), 91);
}

struct VisibilityCase {
    int32_t flags;
    int32_t pageCount;
    std::vector<int32_t> shownOn;
};

TEST(PageBoxVisibility, FlagsChooseThePages)
{
    const VisibilityCase cases[] = {
        {12, 4, {1, 2, 3, 4}}, {13, 4, {1, 2, 3, 4}}, {1, 4, {1}},      {28, 4, {2, 3, 4}}, {2, 4, {4}},
        {4, 4, {1, 3}},        {8 + 32, 4, {2}},      {12 + 32, 1, {}}, {1 + 16, 3, {}},    {0, 3, {}},
    };
    for (const auto &c : cases) {
        std::vector<int32_t> shown;
        for (int32_t page = 1; page <= c.pageCount; ++page)
            if (PageBoxShownOnPage(c.flags, page, c.pageCount))
                shown.push_back(page);
        EXPECT_EQ(shown, c.shownOn) << c.flags << " of " << c.pageCount;
    }
}

TEST_F(PageBoxTest, LoadingAPictureRedrawsAndReleaseFreesIt)
{
    auto picture = box->ImagePlus();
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
    box->ReleaseReferences();
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(ErrorOf([&] { box->ImagePlus(); }), 91);
}

} // namespace

} // namespace KV_UNITY_ID
