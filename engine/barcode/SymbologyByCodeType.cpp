#include "engine/barcode/SymbologyByCodeType.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "engine/barcode/cBarcodeEAN13.h"
#include "engine/barcode/cBarcodeEAN8.h"
#include "engine/barcode/cBarCodeITF14.h"
#include "engine/barcode/cBarcodeCodabar.h"
#include "engine/barcode/cBarcodeCode11.h"
#include "engine/barcode/cBarcodeCode39.h"
#include "engine/barcode/cBarcodeCode39Ex.h"
#include "engine/barcode/cBarcodeCode93.h"
#include "engine/barcode/cBarcodeCode93Ex.h"
#include "engine/barcode/cBarcodeGS1128.h"
#include "engine/barcode/cBarcodeIndustrial2Of5.h"
#include "engine/barcode/cBarcodeInterleaved2of5.h"
#include "engine/barcode/cBarcodePlanet.h"
#include "engine/barcode/cBarcodePostnet.h"
#include "engine/barcode/cBarcodeStandIn.h"
#include "engine/barcode/cBarcodeUPCA.h"
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"
#include "engine/pdf417_datamatrix/cBarcodePDF417.h"
#include "engine/qrcode/cBarcodeQRCode.h"

#include <array>

namespace kvLabelPrinter5 {

namespace {

template <class T> std::unique_ptr<IBarcode> Make()
{
    return std::make_unique<T>();
}

// For a type whose own class is not in the engine yet.
template <int32_t CodeType> std::unique_ptr<IBarcode> MakeStandIn()
{
    return std::make_unique<cBarcodeStandIn>(CodeType);
}

// The class of every type, in type order (UPC-A and UPC-E share a class, as
// do EAN-128 and Code 128).
constexpr std::array<SymbologyCreator, kLastCodeType + 1> kSymbologies = {
    &Make<cBarcodeEAN13>,           // 0  kvEAN13
    &Make<cBarcodeEAN8>,            // 1  kvEAN8
    &Make<cBarcodeEAN128>,          // 2  kvEAN128
    &Make<cBarCodeITF14>,           // 3 kvITF14
    &Make<cBarcodeUPCA>,            // 4  kvUPCA
    &Make<cBarcodeUPCA>,            // 5  kvUPCE
    &Make<cBarcodeCode39>,          // 6 kvCode39
    &Make<cBarcodeCode39Ex>,        // 7 kvCode39Extended
    &Make<cBarcodeInterleaved2of5>, // 8 kvInterleave2of5
    &Make<cBarcodeCodabar>,         // 9 kvCodabar
    &Make<cBarcodeDataMatrix>,      // 10 kvDataMatrix
    &Make<cBarcodeQRCode>,          // 11 kvQRCode
    &Make<cBarcodePostnet>,         // 12 kvPostnet
    &Make<cBarcodeIndustrial2Of5>,  // 13 kvIndustrial2of5
    &Make<cBarcodeCode93>,          // 14 kvCode93
    &Make<cBarcodeCode93Ex>,        // 15 kvCode93Extended
    &Make<cBarcodeCode11>,          // 16 kvCode11
    &Make<cBarcodePlanet>,          // 17 kvPlanet
    &Make<cBarcodeEAN128>,          // 18 kvCode128
    &Make<cBarcodeGS1128>,          // 19 kvGS1128
    &Make<cBarcodePDF417>,          // 20 kvCodePDF417
};

std::array<SymbologyCreator, kLastCodeType + 1> g_replaced{};

} // namespace

std::unique_ptr<IBarcode> SymbologyByCodeType(int32_t codeType)
{
    if (!IsCodeType(codeType))
        return nullptr;
    const SymbologyCreator creator = g_replaced[codeType] ? g_replaced[codeType] : kSymbologies[codeType];
    std::unique_ptr<IBarcode> symbology = creator();
    if (symbology && (codeType == kvEAN128 || codeType == kvCode128))
        symbology->SetIsCode128(codeType == kvCode128);
    return symbology;
}

SymbologyCreator ReplaceSymbologyCreator(int32_t codeType, SymbologyCreator creator)
{
    if (!IsCodeType(codeType))
        return nullptr;
    const SymbologyCreator previous = g_replaced[codeType] ? g_replaced[codeType] : kSymbologies[codeType];
    g_replaced[codeType] = creator;
    return previous;
}

} // namespace kvLabelPrinter5
