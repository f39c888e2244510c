// The rulers' sizes: they follow the ruler font and the height of a new
// layout (its widest number) whenever they are read, however many changes
// came between two reads.
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/ModelTypes.h"

#include <QFont>

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct Rulers {
    int32_t height;
    int32_t width;
    int32_t textOffset;
    bool operator==(const Rulers &) const = default;
};

Rulers Read(const LabelPrinter &control)
{
    return {control.RulerHeightPx(), control.RulerWidthPx(), control.RulerTextOffsetPx()};
}

void SetPaperHeight(LabelPrinter &control, float paperHeightMm)
{
    control.SetLayout(1, 1, 210, paperHeightMm, kvPSUser, kvPOPortrait, 0, 0, 0, 0, 0, 0, kvOTRectangle, 0.1f,
                      kvRO_ColThenRow);
}

std::shared_ptr<LabelPrinter> Control(int points, float paperHeightMm)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    SetPaperHeight(*control, paperHeightMm);
    control->SetFontRuler(QFont(QStringLiteral("DejaVu Sans"), points));
    return control;
}

} // namespace

TEST(RulerMeasures, FollowTheFontAndThePaperHeight)
{
    auto control = Control(8, 297);
    const Rulers small = Read(*control);
    EXPECT_GT(small.height, 0);
    EXPECT_GT(small.width, 0);

    control->SetFontRuler(QFont(QStringLiteral("DejaVu Sans"), 24));
    const Rulers big = Read(*control);
    EXPECT_GT(big.height, small.height);
    EXPECT_GT(big.width, small.width);

    // 29 cm to 150 cm: a third digit.
    SetPaperHeight(*control, 1500);
    const Rulers tall = Read(*control);
    EXPECT_EQ(tall.height, big.height);
    EXPECT_GT(tall.width, big.width);
}

TEST(RulerMeasures, ChangesNobodyReadGiveWhatAFreshControlReads)
{
    auto control = Control(8, 297);
    (void)Read(*control);
    control->SetFontRuler(QFont(QStringLiteral("DejaVu Sans"), 30));
    SetPaperHeight(*control, 1500);
    control->SetFontRuler(QFont(QStringLiteral("DejaVu Sans"), 14));
    EXPECT_EQ(Read(*control), Read(*Control(14, 1500)));
}

} // namespace KV_UNITY_ID
