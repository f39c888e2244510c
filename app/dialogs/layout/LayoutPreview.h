// The sheet layout dialog's own preview: a second label control that shows
// the sheet being edited (paper, margins, label positions in their shape,
// the screen image) and holds no groups or page boxes. The row cut turns
// the pointed row and every row below it into bottom margin.
#pragma once

#include "app/dialogs/layout/LayoutForm.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The preview's look, its colours from the main control, one label and no
// margins until the first update.
void SetUpLayoutPreview(kvLabelPrinter5::LabelPrinter &preview, const kvLabelPrinter5::LabelPrinter &main);

// Lays the preview out from the dialog's values with the screen image's
// bytes and interpolation mode. A tolerance outside 0 to 5 keeps the last
// layout. False when the values make no layout (the engine refused it, or a
// columns or rows box holds no number): the preview is to hide.
bool UpdateLayoutPreview(kvLabelPrinter5::LabelPrinter &preview, const LayoutForm &form,
                         const QByteArray &screenImageBytes, int32_t interpolationMode);

struct RowCut {
    int16_t rows;
    float marginBottom;
};
// The rows left and the bottom margin after cutting the preview's start row
// and every row below it; nothing when the start row is the first.
std::optional<RowCut> CutRows(const kvLabelPrinter5::LabelPrinter &preview);

} // namespace Quillmark5
