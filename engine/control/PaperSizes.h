// The standard paper sizes the control knows by code, in portrait
// millimetres. Any other code, the user size included, is A4 (210 x 297).
#pragma once

#include <cstdint>

namespace kvLabelPrinter5 {

enum LabelPrinterPaperSize {
    kvPSLetter = 1,
    kvPSLetterSmall = 2,
    kvPSTabloid = 3,
    kvPSLedger = 4,
    kvPSLegal = 5,
    kvPSStatement = 6,
    kvPSExecutive = 7,
    kvPSA3 = 8,
    kvPSA4 = 9,
    kvPSA4Small = 10,
    kvPSA5 = 11,
    kvPSB4 = 12,
    kvPSB5 = 13,
    kvPSFolio = 14,
    kvPSQuarto = 15,
    kvPS10x14 = 16,
    kvPS11x17 = 17,
    kvPSNote = 18,
    kvPSEnv9 = 19,
    kvPSEnv10 = 20,
    kvPSEnv11 = 21,
    kvPSEnv12 = 22,
    kvPSEnv14 = 23,
    kvPSCSheet = 24,
    kvPSDSheet = 25,
    kvPSESheet = 26,
    kvPSEnvDL = 27,
    kvPSEnvC5 = 28,
    kvPSEnvC3 = 29,
    kvPSEnvC4 = 30,
    kvPSEnvC6 = 31,
    kvPSEnvC65 = 32,
    kvPSEnvB4 = 33,
    kvPSEnvB5 = 34,
    kvPSEnvB6 = 35,
    kvPSEnvItaly = 36,
    kvPSEnvMonarch = 37,
    kvPSEnvPersonal = 38,
    kvPSFanfoldUS = 39,
    kvPSFanfoldStdGerman = 40,
    kvPSFanfoldLglGerman = 41,
    kvPSUser = 256,
};

enum LabelPrinterPaperOrientation {
    kvPOPortrait = 1,
    kvPOLandscape = 2,
};

constexpr int32_t kFirstPaperSize = kvPSLetter;
constexpr int32_t kLastPaperSize = kvPSFanfoldLglGerman;

// True for the codes of the table (1..41); 256 and the rest are not.
bool IsTablePaperSize(int32_t code);

// Portrait width and height of the code in millimetres.
float PaperWidthOfSize(int32_t code);
float PaperHeightOfSize(int32_t code);

struct PaperDimensions {
    float width;
    float height;
};

// The paper as laid out: landscape exchanges width and height; any
// orientation other than landscape is portrait.
PaperDimensions PaperSizeFor(int32_t code, int32_t orientation);

} // namespace kvLabelPrinter5
