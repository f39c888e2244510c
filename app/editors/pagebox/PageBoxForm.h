// What the page-box editor's controls hold, without the controls: the
// values of its lists, boxes, sliders and pickers, how they are filled
// from a page box, checked and written back. The window binds its widgets
// to a PageBoxFormValues; tests drive these functions directly.
#pragma once

#include "app/editors/pagebox/PageBoxSnapshot.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace kvLabelPrinter5 {
class ColorPlus;
class LabelPrinter;
class PageBox;
class RtfStringExs;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The editor's tabs, numbered from 1 as the tab strip holds them.
enum PageBoxTab : int32_t {
    kPageBoxTabPicture = 1,
    kPageBoxTabText = 2,
    kPageBoxTabFont = 3,
    kPageBoxTabTextColor = 4,
    kPageBoxTabBackground = 5,
    kPageBoxTabBorder = 6,
    kPageBoxTabShape = 7,
    kPageBoxTabPages = 8,
    kPageBoxTabPosition = 9,
};

// The lists the editor checks before it writes.
enum PageBoxList : int32_t {
    kPageBoxListPages,
    kPageBoxListPictureSize,
    kPageBoxListPictureAlign,
    kPageBoxListHorizontal,
    kPageBoxListVertical,
};

// A list row of -1 is a list without a selection.
struct PageBoxFormValues {
    // Picture tab.
    int32_t pictureSizeRow = -1;  // 0 none, 1 zoom, 2 stretch
    int32_t pictureAlignRow = -1; // 0..8: left/centre/right by top/middle/bottom
    int32_t alphaSlider = 0;      // 0..255, 255 = fully transparent
    int32_t gammaSlider = 0;      // 0..254
    std::array<int32_t, 3> rgbSliders{255, 255, 255};
    int32_t interpolationRow = -1; // row + 1 = interpolation mode
    QByteArray picture;       // current picture bytes
    QByteArray pictureSource; // current source bytes (decoded pictures)
    // The working picture holds the source bytes (ImageType 1): they are
    // what Apply writes.
    bool pictureHeldAsSource = false;
    // Text tab: the box's content (null or empty: no content).
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> content;
    // Font tab.
    QFont font;
    bool wrapText = false;
    int32_t horizontalRow = -1; // left, centre, right
    int32_t verticalRow = -1;   // top, middle, bottom
    int32_t textFitRow = -1;
    QString textRotation;
    // Colour tabs.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> foreColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> backColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> borderColors;
    bool opaqueBackground = false;
    bool border = false;
    QString borderWidth;
    // Shape tab.
    int32_t shape = 0;
    int32_t cornerSlider = 0; // 0..50, the corner ratio in hundredths
    // Pages tab.
    int32_t pageRow = -1; // all, odd, even, first only, last only
    bool excludeFirst = false;
    bool excludeLast = false;
    int32_t positionRow = -1; // above, below the labels
    // Position tab.
    std::array<QString, 4> coordinates; // left, top, width, height
    QString rotation;
    bool mouseAware = false;
    QString name;
};

// --- The lists' values --------------------------------------------------------

// The page-list row of a visibility: odd and even 0, odd 1, even 2, first
// page 3, last page 4; none of these: current stays.
int32_t PageRowFromVisibility(int32_t visibility, int32_t current);
// The visibility of a row (12, 4, 8, 1, 2), with the exclusion flags 16
// and 32 for rows 0 to 2 only; 0 for a row outside the list.
int32_t VisibilityFromPageRow(int32_t row, bool excludeFirst, bool excludeLast);
// True for the rows whose exclusion boxes apply (0 to 2).
bool PageRowTakesExclusions(int32_t row);
// The alignment rows: the first of left/centre/right (top/middle/bottom)
// that is set; none: current stays.
int32_t HorizontalRowFromAlignment(int32_t alignment, int32_t current);
int32_t VerticalRowFromAlignment(int32_t alignment, int32_t current);
// The flags of the two rows together (0 for a row without a selection).
int32_t TextAlignmentFromRows(int32_t horizontalRow, int32_t verticalRow);
// The picture lists: zoom row 1, stretch row 2, else 0; the alignment row
// of the first full pair in the list's order, Centre+Middle otherwise.
int32_t PictureSizeRowFromAlign(int32_t pictureAlign);
int32_t PictureAlignRowFromAlign(int32_t pictureAlign);
// The item values of the two picture lists (0 for no selection), Or-ed.
int32_t PictureAlignmentFromRows(int32_t sizeRow, int32_t alignRow);
int32_t PictureSizeItemValue(int32_t row);
int32_t PictureAlignItemValue(int32_t row);

// --- The entry boxes ---------------------------------------------------------------

// What a length box shows once the user leaves it: its value in the
// display unit with 2 (centimetres) or 4 (inches) decimals; an empty text
// or one that is no number shows 0.
QString MeasureBoxText(const QString &text);
// The millimetres a length box stands for (the value it shows).
float MeasureBoxValue(const QString &text);

// --- The three steps ------------------------------------------------------------------

// Fills the values from box, and the picture bytes from the snapshot taken
// of it. Lists whose value the box does not name keep their row.
void FillControls(const kvLabelPrinter5::PageBox &box, const PageBoxSnapshot &snapshot, PageBoxFormValues &values);

struct SelectionFault {
    PageBoxList list;
    PageBoxTab tab;
    int32_t textId;
};
// The first list without a selection, in the order pages, picture size,
// picture alignment, horizontal, vertical; nothing when all have one.
std::optional<SelectionFault> ValidateSelections(const PageBoxFormValues &values);

// Writes values into box with screen's ScreenUpdate off meanwhile. The
// lists must have been checked. A value the engine refuses ends the write
// with a critical message over owner (ScreenUpdate back on) and false.
bool ApplyToPageBox(const PageBoxFormValues &values, kvLabelPrinter5::PageBox &box,
                    kvLabelPrinter5::LabelPrinter *screen, QWidget *owner);

} // namespace Quillmark5
