#include "ModelTestFixture.h"

#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"

#include <gtest/gtest.h>

#include <limits>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

class TextTest : public ::testing::Test {
protected:
    Job job;
    std::shared_ptr<Text> text = job.AddText(QStringLiteral("Text 1"));
};

TEST_F(TextTest, StartsWithItsInitialValues)
{
    EXPECT_EQ(text->BackStyle(), kvBS_Opaque);
    EXPECT_EQ(text->OutlineFillStyle(), kvBS_Opaque);
    EXPECT_EQ(text->BorderStyle(), kvBS_Transparent);
    EXPECT_FLOAT_EQ(text->BorderSize(), 0.5f);
    EXPECT_EQ(text->TextAlignment(), kvTA_Left + kvTA_Middle);
    EXPECT_EQ(text->TextFit(), kvTF_None);
    EXPECT_EQ(text->Shape(), kvOTRectangle);
    EXPECT_FLOAT_EQ(text->ShapeRoundRectRatio(), 0.1f);
    EXPECT_TRUE(text->WrapText());
    EXPECT_FALSE(text->DrawAsCircle());
    EXPECT_EQ(text->CircleStartAngle(), 0);
    EXPECT_FLOAT_EQ(text->CircleLength(), 1.0f);
    EXPECT_FLOAT_EQ(text->OutlineSize(), 0.1f);
    EXPECT_FLOAT_EQ(text->TextRotation(), 0.0f);
    EXPECT_EQ(text->BackColors()->Color1(), 0xFFFFFFu);
    for (const auto &fill : {text->ForeColors(), text->OutlineColors(), text->BorderColors()}) {
        EXPECT_EQ(fill->Color1(), 0u);
        EXPECT_TRUE(fill->IsSolid());
    }
    EXPECT_NE(text->font(), nullptr);
    EXPECT_EQ(text->RtfExs()->Count(), 0);
    EXPECT_EQ(text->RtfExs()->OwnerPtr().lock().get(), static_cast<IRtfExOwner *>(text.get()));
    EXPECT_EQ(MoveableFromPtr(text->RtfExs()->OwnerPtr()).get(), static_cast<IMoveable *>(text.get()));
}

TEST_F(TextTest, NumericPropertiesCheckTheirRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<NumberCase<Text>> cases = {
        {"OutlineFillStyle",
         [](Text &t, double v) { t.SetOutlineFillStyle(int32_t(v)); },
         [](const Text &t) { return double(t.OutlineFillStyle()); },
         {{1, 1}, {2, 2}},
         {0, 3}},
        {"BorderStyle",
         [](Text &t, double v) { t.SetBorderStyle(int32_t(v)); },
         [](const Text &t) { return double(t.BorderStyle()); },
         {{2, 2}, {1, 1}},
         {0, 3}},
        {"BackStyle",
         [](Text &t, double v) { t.SetBackStyle(int32_t(v)); },
         [](const Text &t) { return double(t.BackStyle()); },
         {{1, 1}, {2, 2}},
         {0, 3}},
        // -0.5 is the stored value with a minus sign: refused, not "equal".
        {"BorderSize",
         [](Text &t, double v) { t.SetBorderSize(float(v)); },
         [](const Text &t) { return double(t.BorderSize()); },
         {{0, 0}, {0.5, 0.5}, {100, 100}},
         {-0.5, -0.01, nan}},
        {"TextFit",
         [](Text &t, double v) { t.SetTextFit(int32_t(v)); },
         [](const Text &t) { return double(t.TextFit()); },
         {{1, 1}, {2, 2}, {0, 0}},
         {-1, 3}},
        {"Shape",
         [](Text &t, double v) { t.SetShape(int32_t(v)); },
         [](const Text &t) { return double(t.Shape()); },
         {{2, 2}, {1, 1}, {0, 0}},
         {-1, 3}},
        {"ShapeRoundRectRatio",
         [](Text &t, double v) { t.SetShapeRoundRectRatio(float(v)); },
         [](const Text &t) { return double(t.ShapeRoundRectRatio()); },
         {{0.5, 0.5}, {0, 0}},
         {0.51, -0.01, nan}},
        {"TextAlignment",
         [](Text &t, double v) { t.SetTextAlignment(int32_t(v)); },
         [](const Text &t) { return double(t.TextAlignment()); },
         {{kvTA_Right + kvTA_Bottom, 36}, {999, 999}, {-3, -3}},
         {}},
        {"CircleStartAngle",
         [](Text &t, double v) { t.SetCircleStartAngle(float(v)); },
         [](const Text &t) { return double(t.CircleStartAngle()); },
         {{45.4, 45}, {44.5, 44}, {45.5, 46}, {360, 360}, {0, 0}},
         {360.5, -1, nan}},
        {"CircleLength",
         [](Text &t, double v) { t.SetCircleLength(float(v)); },
         [](const Text &t) { return double(t.CircleLength()); },
         {{0, 0}, {0.25, 0.25}, {1, 1}},
         {1.01, -0.1, nan}},
        {"OutlineSize",
         [](Text &t, double v) { t.SetOutlineSize(float(v)); },
         [](const Text &t) { return double(t.OutlineSize()); },
         {{-4, -4}, {12, 12}},
         {}},
        {"TextRotation",
         [](Text &t, double v) { t.SetTextRotation(float(v)); },
         [](const Text &t) { return double(t.TextRotation()); },
         {{-90, 90}, {359.5, 359.5}, {0, 0}},
         {360, -360, nan}},
    };
    CheckNumberCases(job, *text, cases);
}

TEST_F(TextTest, SwitchesRedrawOnAChange)
{
    CheckSwitch<Text>(
        job, *text, "WrapText", [](Text &t, bool v) { t.SetWrapText(v); }, [](const Text &t) { return t.WrapText(); });
    CheckSwitch<Text>(
        job, *text, "DrawAsCircle", [](Text &t, bool v) { t.SetDrawAsCircle(v); },
        [](const Text &t) { return t.DrawAsCircle(); });
    CheckSwitch<Text>(
        job, *text, "CircleReverse", [](Text &t, bool v) { t.SetCircleReverse(v); },
        [](const Text &t) { return t.CircleReverse(); });
    CheckSwitch<Text>(
        job, *text, "DrawOutlined", [](Text &t, bool v) { t.SetDrawOutlined(v); },
        [](const Text &t) { return t.DrawOutlined(); });
    CheckSwitch<Text>(
        job, *text, "Visible", [](Text &t, bool v) { t.SetVisible(v); }, [](const Text &t) { return t.Visible(); });
}

TEST_F(TextTest, CaptionKeepsTheChunksWhenItIsTheSame)
{
    auto list = text->RtfExs();
    list->Add(kvest_PlainText, QStringLiteral("No. "));
    list->Add(kvest_Counter);
    list->Add(kvest_Field, QString(), QStringLiteral("Name"));
    const QString shown = text->Caption();
    ASSERT_EQ(shown, JoinRtfCaptions(list));

    int before = job.Redraws();
    text->SetCaption(shown);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(job.Redraws(), before);

    text->SetCaption(QStringLiteral("Plain"));
    ASSERT_EQ(list->Count(), 1);
    const auto chunk = list->Item(1);
    EXPECT_EQ(chunk->ExStringType(), kvest_PlainText);
    EXPECT_EQ(chunk->PlainText(), QStringLiteral("Plain"));
    EXPECT_EQ(chunk->CounterType(), kvct_Base36CharactersUpperCase);
    EXPECT_EQ(chunk->Key(), QString());
    EXPECT_EQ(text->Caption(), QStringLiteral("Plain"));
    EXPECT_EQ(job.Redraws(), before + 1);

    before = job.Redraws();
    text->SetCaption(QStringLiteral("plain")); // letter case counts
    EXPECT_EQ(job.Redraws(), before + 1);
}

TEST_F(TextTest, FontIsHeldNotCopied)
{
    auto font = std::make_shared<QFont>(QStringLiteral("Arial"), 8);
    int before = job.Redraws();
    text->SetFont(font);
    EXPECT_EQ(text->font(), font);
    EXPECT_EQ(job.Redraws(), before + 1);

    before = job.Redraws();
    text->SetFont(font);    // the same object: nothing
    text->SetFont(nullptr); // no object: the text keeps its font
    font->setPointSize(20); // the host changes the object: no redraw
    EXPECT_EQ(job.Redraws(), before);
    EXPECT_EQ(text->font()->pointSize(), 20);
}

TEST_F(TextTest, DataFieldAlwaysRedrawsDataFormatNever)
{
    int before = job.Redraws();
    text->SetDataField(QStringLiteral("City"));
    text->SetDataField(QStringLiteral("City"));
    EXPECT_EQ(job.Redraws(), before + 2);
    EXPECT_EQ(text->DataField(), QStringLiteral("City"));

    before = job.Redraws();
    static_cast<ILabelElement &>(*text).SetDataFormat(QStringLiteral("0.00"));
    EXPECT_EQ(text->DataFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(job.Redraws(), before);
}

TEST_F(TextTest, EveryFillRedrawsAndCanBeReplaced)
{
    using Getter = std::shared_ptr<ColorPlus> (Text::*)() const;
    using Setter = void (Text::*)(const std::shared_ptr<ColorPlus> &);
    const std::pair<Getter, Setter> fills[] = {
        {&Text::ForeColors, &Text::SetForeColors},
        {&Text::OutlineColors, &Text::SetOutlineColors},
        {&Text::BorderColors, &Text::SetBorderColors},
    };
    for (const auto &[get, set] : fills) {
        auto old = (text.get()->*get)();
        int before = job.Redraws();
        old->SetColor1(0x00FF00);
        EXPECT_EQ(job.Redraws(), before + 1);
        auto fresh = ColorPlus::Create();
        (text.get()->*set)(fresh);
        EXPECT_EQ((text.get()->*get)(), fresh);
        before = job.Redraws();
        old->SetColor1(0x0000FF);
        EXPECT_EQ(job.Redraws(), before);
        fresh->SetColor1(0x0000FF);
        EXPECT_EQ(job.Redraws(), before + 1);
    }
}

TEST_F(TextTest, ReleaseDropsFontFillsAndContent)
{
    std::weak_ptr<QFont> font = text->font();
    std::weak_ptr<RtfStringExs> content = text->RtfExs();
    std::weak_ptr<ColorPlus> fore = text->ForeColors();
    std::weak_ptr<Geometrics> geometry = text->Geometrics();
    text->ReleaseReferences();
    EXPECT_TRUE(font.expired());
    EXPECT_TRUE(content.expired());
    EXPECT_TRUE(fore.expired());
    EXPECT_TRUE(geometry.expired());
    EXPECT_EQ(text->Parent(), nullptr);
    EXPECT_EQ(ErrorOf([&] { text->Caption(); }), 91);
    EXPECT_EQ(ErrorOf([&] { text->SetCaption(QStringLiteral("x")); }), 91);
    EXPECT_EQ(ErrorOf([&] { text->font(); }), 91);
    EXPECT_EQ(ErrorOf([&] { text->OutlineColors(); }), 91);
    EXPECT_EQ(ErrorOf([&] { text->RtfExs(); }), 91);
}

TEST_F(TextTest, CountersKnowTheLabelsOfTheGroupsBefore)
{
    auto first = job.group;
    first->SetQuantity(7);
    auto second = job.AddGroup(3);
    auto later = job.AddText(QString(), QString(), second);
    EXPECT_EQ(text->LabelsBeforeOwnerGroup(), std::optional<int64_t>(0));
    EXPECT_EQ(later->LabelsBeforeOwnerGroup(), std::optional<int64_t>(7));
    job.control.reset();
    EXPECT_EQ(later->LabelsBeforeOwnerGroup(), std::nullopt);
}

} // namespace

} // namespace KV_UNITY_ID
