// The paper table: every code's portrait size, the A4 fallback and the
// landscape exchange.
#include "engine/control/PaperSizes.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct PaperCase {
    int32_t code;
    float width;
    float height;
};

const PaperCase kTable[] = {
    {kvPSLetter, 215.9f, 279.4f},
    {kvPSLetterSmall, 215.9f, 279.4f},
    {kvPSTabloid, 279.4f, 431.8f},
    {kvPSLedger, 431.8f, 279.4f},
    {kvPSLegal, 215.9f, 355.6f},
    {kvPSStatement, 139.7f, 215.9f},
    {kvPSExecutive, 190.5f, 266.7f},
    {kvPSA3, 297, 420},
    {kvPSA4, 210, 297},
    {kvPSA4Small, 210, 297},
    {kvPSA5, 148, 210},
    {kvPSB4, 250, 354},
    {kvPSB5, 182, 257},
    {kvPSFolio, 215.9f, 330.2f},
    {kvPSQuarto, 215, 275},
    {kvPS10x14, 254, 355.6f},
    {kvPS11x17, 279.4f, 431.8f},
    {kvPSNote, 215.9f, 279.4f},
    {kvPSEnv9, 98.425f, 225.425f},
    {kvPSEnv10, 104.775f, 241.3f},
    {kvPSEnv11, 114.3f, 263.525f},
    {kvPSEnv12, 114.3f, 279.4f},
    {kvPSEnv14, 127, 292.1f},
    {kvPSCSheet, 431.8f, 558.8f},
    {kvPSDSheet, 558.8f, 863.6f},
    {kvPSESheet, 863.6f, 1117.6f},
    {kvPSEnvDL, 110, 220},
    {kvPSEnvC5, 162, 229},
    {kvPSEnvC3, 324, 458},
    {kvPSEnvC4, 229, 324},
    {kvPSEnvC6, 114, 162},
    {kvPSEnvC65, 114, 229},
    {kvPSEnvB4, 250, 353},
    {kvPSEnvB5, 176, 250},
    {kvPSEnvB6, 176, 125},
    {kvPSEnvItaly, 110, 230},
    {kvPSEnvMonarch, 98.425f, 190.5f},
    {kvPSEnvPersonal, 92.075f, 165.1f},
    {kvPSFanfoldUS, 377.825f, 279.4f},
    {kvPSFanfoldStdGerman, 215.9f, 304.8f},
    {kvPSFanfoldLglGerman, 215.9f, 330.2f},
};

TEST(PaperSizes, EveryTableCodeHasItsPortraitSize)
{
    ASSERT_EQ(std::size(kTable), 41u);
    for (int32_t i = 0; i < 41; ++i) {
        const PaperCase &c = kTable[i];
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.code, i + 1);
        EXPECT_TRUE(IsTablePaperSize(c.code));
        EXPECT_EQ(PaperWidthOfSize(c.code), c.width);
        EXPECT_EQ(PaperHeightOfSize(c.code), c.height);
    }
}

TEST(PaperSizes, UserSizeAndUnknownCodesAreA4)
{
    for (int32_t code : {int32_t(kvPSUser), 0, 42, 100, -1}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(IsTablePaperSize(code));
        EXPECT_EQ(PaperWidthOfSize(code), 210.0f);
        EXPECT_EQ(PaperHeightOfSize(code), 297.0f);
    }
}

TEST(PaperSizes, LandscapeExchangesWidthAndHeight)
{
    const PaperDimensions letter = PaperSizeFor(kvPSLetter, kvPOLandscape);
    EXPECT_EQ(letter.width, 279.4f);
    EXPECT_EQ(letter.height, 215.9f);
    const PaperDimensions b6 = PaperSizeFor(kvPSEnvB6, kvPOLandscape);
    EXPECT_EQ(b6.width, 125.0f);
    EXPECT_EQ(b6.height, 176.0f);
    // An orientation never set lays the paper out in portrait.
    const PaperDimensions unset = PaperSizeFor(kvPSUser, 0);
    EXPECT_EQ(unset.width, 210.0f);
    EXPECT_EQ(unset.height, 297.0f);
}

} // namespace

} // namespace KV_UNITY_ID
