// Enumerations of the label document model, with the constant names hosts
// use. Plain enums inside the engine namespace.
#pragma once

#include <cstdint>

namespace kvLabelPrinter5 {

// Kind of one content chunk.
enum LabelPrinterExtendedStringType : int32_t {
    kvest_PlainText = 0,
    kvest_Reference = 1,
    kvest_Counter = 2,
    kvest_Field = 3,
};

// The values a reference chunk stands for; the host computes them.
enum LabelPrinterReferenceType : int32_t {
    kvmt_CurrentPage = 0,
    kvmt_TotalPages = 1,
    kvmt_FirstLabelOnPage = 2,
    kvmt_LastLabelOnPage = 3,
    kvmt_TotalLabels = 4,
    kvmt_FileName = 5,
    kvmt_FileTitle = 6,
    kvmt_LayoutBrand = 7,
    kvmt_LayoutInfo = 8,
    kvmt_LayoutName = 9,
    kvmt_CurrentDateTime = 10,
    kvmt_MachineName = 11,
    kvmt_UserName = 12,
    kvmt_Column = 13,
    kvmt_Row = 14,
    kvmt_LabelNumber = 15,
    kvmt_GroupName = 16,
    kvmt_Modulo10Checksum = 17,
};
constexpr int32_t kReferenceTypeCount = 18;

// Digit alphabet of a counter.
enum LabelPrinterCounterType : int32_t {
    kvct_Base10Characters = 0,
    kvct_Base36CharactersUpperCase = 1,
    kvct_Base36CharactersLowerCase = 2,
    kvct_Base26CharactersUpperCase = 3,
    kvct_Base26CharactersLowerCase = 4,
    kvct_Base16Characters = 5,
};

// On/off drawing properties (background, border, hatch, line, outline fill).
enum LabelPrinterDrawStyle : int32_t {
    kvBS_Transparent = 1,
    kvBS_Opaque = 2,
};

// Outline of texts, graphics and page boxes.
enum LabelPrinterShapeType : int32_t {
    kvOTRectangle = 0,
    kvOTRoundRectangle = 1,
    kvOTElliptical = 2,
};

// Class behind an IMoveable.
enum LabelPrinterMoveableType : int32_t {
    kvET_Barcode = 1,
    kvET_Text = 2,
    kvET_Graphic = 3,
    kvET_PageBox = 4,
};

// Rendering processes; as an element's scope the bits combine (3 = both).
enum LabelPrinterRenderingProcess : int32_t {
    kvRP_Preview = 1,
    kvRP_Print = 2,
};

// Placement of text in its box: one horizontal plus one vertical flag.
enum LabelPrinterTextAlignment : int32_t {
    kvTA_Left = 1,
    kvTA_Center = 2,
    kvTA_Right = 4,
    kvTA_Top = 8,
    kvTA_Middle = 16,
    kvTA_Bottom = 32,
};

// How a text is fitted into its box.
enum LabelPrinterTextFit : int32_t {
    kvTF_None = 0,
    kvTF_Zoom = 1,
    kvTF_ShrinkToFit = 2,
};

} // namespace kvLabelPrinter5
