// Barcode enumerations of the object model.
#pragma once

namespace kvLabelPrinter5 {

enum LabelPrinterBarcodeType {
    kvEAN13 = 0,
    kvEAN8 = 1,
    kvEAN128 = 2,
    kvITF14 = 3,
    kvUPCA = 4,
    kvUPCE = 5,
    kvCode39 = 6,
    kvCode39Extended = 7,
    kvInterleave2of5 = 8,
    kvCodabar = 9,
    kvDataMatrix = 10,
    kvQRCode = 11,
    kvPostnet = 12,
    kvIndustrial2of5 = 13,
    kvCode93 = 14,
    kvCode93Extended = 15,
    kvCode11 = 16,
    kvPlanet = 17,
    kvCode128 = 18,
    kvGS1128 = 19,
    kvCodePDF417 = 20,
};

enum LabelPrinterBarcodeTextPosition {
    kvBT_Hidden = 0,
    kvBT_Bottom = 1,
    kvBT_Top = 2,
};

enum LabelPrinterUPCANumberStyle {
    kvUNS_NoDividers = 0,
    kvUNS_4_5_1 = 1,
    kvUNS_4_4_2 = 2,
};

enum LabelPrinterCode128Encoding {
    kvCode128_Auto = 0,
    kvCode128_A = 1,
    kvCode128_B = 2,
    kvCode128_C = 3,
};

enum LabelPrinterBarcodeFrame {
    kvIBTE_None = 0,
    kvIBTE_Horizontal = 1,
    kvIBTE_Frame = 2,
};

enum LabelPrinterOptionalChecksumView {
    kvOC_None = 0,
    kvOC_BarcodeAndText = 1,
    kvOC_BarcodeOnly = 2,
};

enum LabelPrinterCode11CheckDigits {
    kv11_Default = 0,
    kv11_1CheckDigit = 1,
    kv11_2CheckDigits = 2,
};

} // namespace kvLabelPrinter5
