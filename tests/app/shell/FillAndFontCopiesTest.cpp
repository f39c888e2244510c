#include "app/shell/FillAndFontCopies.h"
#include "engine/model/ColorPlus.h"
#include "tests/app/shell/ColorSettingsSamples.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;
using platform::RGBColor;
using QuillmarkTest::GradientText;

TEST(FillAndFontCopies, CloneColorPlusIsIndependent)
{
    auto source = ColorPlus::Create();
    source->SetColors(RGBColor(1, 2, 3), RGBColor(4, 5, 6), 100, 200, 30.0f);
    source->SetTag(GradientText());
    const std::shared_ptr<ColorPlus> copy = CloneColorPlus(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy->Color1(), source->Color1());
    EXPECT_EQ(copy->Color2(), source->Color2());
    EXPECT_EQ(copy->Blend1(), 100);
    EXPECT_EQ(copy->Blend2(), 200);
    EXPECT_FLOAT_EQ(copy->Angle(), 30.0f);
    EXPECT_EQ(copy->Tag().toString(), GradientText());
    copy->SetSolid(RGBColor(9, 9, 9));
    EXPECT_EQ(source->Color1(), RGBColor(1, 2, 3));
}

TEST(FillAndFontCopies, CloneFontKeepsEveryAttribute)
{
    for (QFont::Weight weight : {QFont::DemiBold, QFont::Light, QFont::Medium, QFont::Black}) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(10.5);
        font.setWeight(weight);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        font.setLetterSpacing(QFont::PercentageSpacing, 120);
        const std::shared_ptr<QFont> copy = CloneFont(font);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->weight(), weight);
        EXPECT_EQ(*copy, font);
    }
}

} // namespace KV_UNITY_ID
