// The rules of the sheet layout dialog's page and screen-image tabs that
// need no window: the paper list and its sizes, what a box holds once the
// user leaves it, the label size the boxes give, and the screen image's
// sizing, alignment and transparency values.
#pragma once

#include "app/dialogs/layout/LayoutForm.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

constexpr int32_t kUserPaperCode = 256;
// The online-help topic of the dialog.
constexpr int32_t kLayoutHelpTopic = 1780;

// One entry of a list: its text id and its value.
struct ListItem {
    int32_t textId;
    int32_t value;
};

// The 42 paper items: codes 1 to 41 in order with the C envelopes as C3,
// C4, C5 (29, 30, 28), then the user-defined size (256).
const std::vector<ListItem> &PaperSizeItems();
// Portrait millimetres of a paper code; 210 x 297 for any other code.
float PaperWidthMm(int32_t code);
float PaperHeightMm(int32_t code);
// The paper as laid: for the user size the two boxes' values, for any
// other code the table's, exchanged in landscape (orientation index 1).
void PaperAsLaid(const LayoutForm &form, float &width, float &height);

// Hands the boxes' grid, paper as laid, margins, gaps, shape, corner ratio
// and rendering order to control's SetLayout. False when the columns or
// rows box holds no number (nothing is set); the engine's refusal of the
// values is raised.
bool SetLayoutFromForm(kvLabelPrinter5::LabelPrinter &control, const LayoutForm &form);

// What a box shows once the user leaves it: columns and rows "1" when
// empty, else as typed; a margin or gap the formatted value (0 when empty);
// the tolerance the formatted value, 0 when empty and 4.5 above 5.
QString LeftCountText(const QString &text);
QString LeftMeasureText(const QString &text);
QString LeftToleranceText(const QString &text);
// The whole number of a columns or rows box; ok false when it is none.
int32_t CountOf(const QString &text, bool *ok = nullptr);

// The label width and height the boxes give, solved by the control's
// FindWidth and FindHeight; an output that cannot be had (no number of
// columns, an engine error) is 0.
void ComputeLabelSize(const kvLabelPrinter5::LabelPrinter &control, const LayoutForm &form, float &width,
                      float &height);
// The label-size line: 110757 when a size is not above 0, else 300492 with
// the width and the height (inch fractions allowed).
QString LabelSizeText(float width, float height);

// The screen image's lists.
const std::vector<ListItem> &SizingItems();
const std::vector<ListItem> &AlignmentItems();
// The interpolation list's text ids (index + 1 is the mode).
std::vector<int32_t> InterpolationTextIds();
// The chosen sizing's value OR the chosen alignment's value (an index of -1
// counts 0).
int32_t ScreenImageAlignFlags(int sizingIndex, int alignmentIndex);
// The list indexes that show stored flags.
int SizingIndexOf(int32_t flags);
int AlignmentIndexOf(int32_t flags);
// Opacity and the transparency slider: 0 opaque, 255 invisible.
float OpacityOf(int transparency);
int TransparencyOf(float opacity);

} // namespace Quillmark5
