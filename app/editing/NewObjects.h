// Where the main window puts the objects it creates: the sample text and
// barcode of a new label group, and the text ids of the undo steps that
// add an element.
#pragma once

#include "platform/OleColor.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace Quillmark5 {

// The colours of new and pasted objects.
constexpr platform::OleColor kNewWhite = 0xFFFFFF;
constexpr platform::OleColor kNewBlack = 0;
constexpr platform::OleColor kNewYellow = 0x00FFFF;

// In millimetres inside the label; the text's font size in points.
struct SampleLayout {
    float left = 0;
    float width = 0;
    float textTop = 0;
    float barcodeTop = 0;
    float height = 0; // of the text and of the barcode
    int32_t fontPoints = 1;
};
// The sample elements for a label of that width and height (mm).
SampleLayout SampleLayoutFor(float width, float height);

// The undo description of adding an element of kind 1 barcode, 2 text,
// 3 graphic, 4 page box.
int32_t AddElementTextId(int32_t kind);

} // namespace Quillmark5
