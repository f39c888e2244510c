#include "engine/model/ColorPlus.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace KV_UNITY_ID {

using kvLabelPrinter5::ColorPlus;

namespace {

int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

} // namespace

TEST(ColorPlus, NewObjectIsOpaqueSolidBlack)
{
    auto c = ColorPlus::Create();
    EXPECT_EQ(c->Color1(), 0u);
    EXPECT_EQ(c->Color2(), 0u);
    EXPECT_EQ(c->Angle(), 0.0f);
    EXPECT_EQ(c->Blend1(), 255);
    EXPECT_EQ(c->Blend2(), 255);
    EXPECT_TRUE(c->IsSolid());
    EXPECT_FALSE(c->IsFade());
    EXPECT_FALSE(c->Tag().isValid());
}

// Every let raises Change once for a new value and nothing for the stored
// one; a handler already sees the new value.
TEST(ColorPlus, LetsRaiseChangeOnlyForNewValues)
{
    struct Case {
        const char *what;
        std::function<void(ColorPlus &)> setNew;
        std::function<void(ColorPlus &)> setSame;
        std::function<double(const ColorPlus &)> read;
        double expected;
    } cases[] = {
        {"Color1", [](ColorPlus &c) { c.SetColor1(0xFF); }, [](ColorPlus &c) { c.SetColor1(0xFF); },
         [](const ColorPlus &c) { return c.Color1(); }, 0xFF},
        {"Color2", [](ColorPlus &c) { c.SetColor2(0x80000005u); }, [](ColorPlus &c) { c.SetColor2(0x80000005u); },
         [](const ColorPlus &c) { return c.Color2(); }, 0x80000005u},
        {"Angle", [](ColorPlus &c) { c.SetAngle(90); }, [](ColorPlus &c) { c.SetAngle(90); },
         [](const ColorPlus &c) { return c.Angle(); }, 90},
        {"Blend1", [](ColorPlus &c) { c.SetBlend1(10); }, [](ColorPlus &c) { c.SetBlend1(10); },
         [](const ColorPlus &c) { return c.Blend1(); }, 10},
        {"Blend2", [](ColorPlus &c) { c.SetBlend2(0); }, [](ColorPlus &c) { c.SetBlend2(0); },
         [](const ColorPlus &c) { return c.Blend2(); }, 0},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        auto c = ColorPlus::Create();
        std::vector<double> seen;
        auto conn = c->Change.Connect([&] { seen.push_back(tc.read(*c)); });
        tc.setNew(*c);
        tc.setSame(*c);
        EXPECT_EQ(seen, (std::vector<double>{tc.expected}));
    }
}

TEST(ColorPlus, AngleRangeIsZeroTo360)
{
    auto c = ColorPlus::Create();
    c->SetAngle(360);
    EXPECT_EQ(c->Angle(), 360.0f);
    int changes = 0;
    auto conn = c->Change.Connect([&] { ++changes; });
    for (float bad : {360.5f, -0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ErrorOf([&] { c->SetAngle(bad); }), 380);
        EXPECT_EQ(c->Angle(), 360.0f);
    }
    EXPECT_EQ(changes, 0);
    // SetColors takes any angle.
    c->SetColors(1, 2, 3, 4, 400);
    EXPECT_EQ(c->Angle(), 400.0f);
    EXPECT_EQ(changes, 1);
}

TEST(ColorPlus, SetSolidAlwaysRaisesAndKeepsTheAngle)
{
    auto c = ColorPlus::Create();
    c->SetColors(0xFF, 0xFF00, 100, 200, 33);
    EXPECT_TRUE(c->IsFade());
    int changes = 0;
    auto conn = c->Change.Connect([&] { ++changes; });
    c->SetSolid(0x123456);
    c->SetSolid(0x123456);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(c->Color1(), 0x123456u);
    EXPECT_EQ(c->Color2(), 0x123456u);
    EXPECT_EQ(c->Blend1(), 255);
    EXPECT_EQ(c->Blend2(), 255);
    EXPECT_EQ(c->Angle(), 33.0f);
    EXPECT_FALSE(c->IsFade());
    EXPECT_TRUE(c->IsSolid());
}

TEST(ColorPlus, SolidRuleComparesResolvedColoursAndOpacities)
{
    const platform::OleColor window = 0x80000005u;
    const platform::OleColor windowRgb = platform::OleColorToRgb(window);
    struct Case {
        const char *what;
        platform::OleColor c1, c2;
        uint8_t b1, b2;
        float angle;
        bool solid;
    } cases[] = {
        {"same colour", 0x00FF00, 0x00FF00, 255, 255, 0, true},
        {"same colour, angle", 0x00FF00, 0x00FF00, 255, 255, 45, true},
        {"different colours", 0x00FF00, 0x0000FF, 255, 255, 45, false},
        {"first not opaque", 0x00FF00, 0x00FF00, 254, 255, 0, false},
        {"second not opaque", 0x00FF00, 0x00FF00, 255, 0, 0, false},
        {"system colour and its RGB", window, windowRgb, 255, 255, 0, true},
        {"untranslatable counts as black", 0x80000063u, 0, 255, 255, 0, true},
        {"untranslatable high byte", 0x45000000u, 0, 255, 255, 0, true},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        // Through SetColors and through the single lets alike.
        auto a = ColorPlus::Create();
        a->SetColors(tc.c1, tc.c2, tc.b1, tc.b2, tc.angle);
        EXPECT_EQ(a->IsSolid(), tc.solid);
        EXPECT_EQ(a->IsFade(), !tc.solid);
        auto b = ColorPlus::Create();
        b->SetColor1(tc.c1);
        b->SetColor2(tc.c2);
        b->SetBlend1(tc.b1);
        b->SetBlend2(tc.b2);
        b->SetAngle(tc.angle);
        EXPECT_EQ(b->IsSolid(), tc.solid);
        EXPECT_EQ(b->IsFade(), !tc.solid);
        // Colours are stored as given, system colours unresolved.
        EXPECT_EQ(b->Color1(), tc.c1);
    }
}

TEST(ColorPlus, TagNeverRaisesChange)
{
    auto c = ColorPlus::Create();
    int changes = 0;
    auto conn = c->Change.Connect([&] { ++changes; });
    c->SetTag(QStringLiteral("x"));
    auto object = std::make_shared<int>(1);
    c->SetTag(QVariant::fromValue(object));
    EXPECT_EQ(c->Tag().value<std::shared_ptr<int>>(), object);
    EXPECT_EQ(changes, 0);
}

} // namespace KV_UNITY_ID
