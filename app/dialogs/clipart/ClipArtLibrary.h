// The clip-art library: a record set with the fields category, cat_langid,
// image, width and height. Per category (grouped by cat_langid) it holds the
// picture records, whose image is a picture file handed to the caller
// unchanged, and one thumbnail sheet (category "thumbnails") on which the
// category's pictures are drawn in record order, five to a row, each in its
// 96-pixel box of a 104-pixel cell.
//
// The container is outside input: the loader checks the fields and their
// types (error 321 otherwise), and what it takes from the records is checked
// where it is used: a sheet that is no picture, too tall or not there at
// all leaves its category empty, and a picture record whose bytes are no
// picture gives error 321 when it is chosen.
//
// The library ships compiled in (":/clipart/clipart.dat", written by
// tools/gen_clipart.cpp at build time); its category names are the
// text-ids: 120001-120006
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class RecordSet;
}

namespace Quillmark5 {

// Sheet geometry in pixels.
constexpr int32_t kClipArtColumns = 5;
constexpr int32_t kClipArtCellPitch = 104;
constexpr int32_t kClipArtBoxInset = 4;
constexpr int32_t kClipArtBoxSize = 96;
constexpr int32_t kClipArtSheetWidth = kClipArtColumns * kClipArtCellPitch;
// Width of the selection frame around the chosen box.
constexpr int32_t kClipArtFrameWidth = 4;
// The tallest sheet that is shown: the tallest widget there can be
// (QWIDGETSIZE_MAX; 161,319 rows, 806,595 pictures); a taller one leaves
// its category empty. Its picture must also fit the memory budget.
constexpr int32_t kClipArtMaxSheetHeight = (1 << 24) - 1;

// The category key of sheet records and the field names.
inline constexpr char kClipArtSheetKey[] = "thumbnails";
inline constexpr char kClipArtFieldCategory[] = "category";
inline constexpr char kClipArtFieldLangId[] = "cat_langid";
inline constexpr char kClipArtFieldImage[] = "image";
inline constexpr char kClipArtFieldWidth[] = "width";
inline constexpr char kClipArtFieldHeight[] = "height";

// The resource the program reads its library from.
inline constexpr char kClipArtResource[] = ":/clipart/clipart.dat";

struct ClipArtItem {
    QByteArray image;
    // "w x h pix"; empty when the record's size is missing or out of range.
    QString toolTip;
};

struct ClipArtCategory {
    int32_t id = 0;
    QString key;  // the category field of its first picture record
    QString name; // its text in the interface language
    std::vector<ClipArtItem> items;
    // The sheet record's picture and height; sheetCount counts the sheet
    // records (only exactly one is shown).
    QByteArray sheet;
    int32_t sheetHeight = 0;
    int32_t sheetCount = 0;
};

class ClipArtLibrary {
public:
    // Reads every record of table. Each cat_langid that has a picture record
    // is one category, listed once wherever its records lie; its items are
    // its picture records in table order (the sheet record is never an
    // item). Categories are sorted by name (nameOf(id); the category key
    // when that is empty). Throws platform::ComError 321 when a field is
    // missing or of a type the library cannot hold.
    static ClipArtLibrary Read(platform::RecordSet &table, const std::function<QString(int32_t)> &nameOf);
    // The same from the bytes of a saved record set (321 also when they are
    // no record set).
    static ClipArtLibrary ReadBytes(const QByteArray &bytes, const std::function<QString(int32_t)> &nameOf);

    const std::vector<ClipArtCategory> &Categories() const { return categories_; }

private:
    std::vector<ClipArtCategory> categories_;
};

// The sheet of a category, or a null image when it has none that can be
// shown (no sheet record or more than one, a height outside 1 to
// kClipArtMaxSheetHeight, bytes that are no picture, or a picture of more
// pixels than ClipArtSheetPixels).
QImage ClipArtSheetImage(const ClipArtCategory &category);
// The most pixels a sheet's picture may have: a sheet as tall as the record
// says, one cell wider and taller, within the memory budget.
int64_t ClipArtSheetPixels(const ClipArtCategory &category);

// The box of item n (1-based) on the sheet.
inline QRect ClipArtBox(int32_t item)
{
    const int32_t n = (item < 1 ? 1 : item) - 1;
    return {(n % kClipArtColumns) * kClipArtCellPitch + kClipArtBoxInset,
            (n / kClipArtColumns) * kClipArtCellPitch + kClipArtBoxInset, kClipArtBoxSize, kClipArtBoxSize};
}
// The item whose box holds pos, 0 for none: a gap, right of the fifth
// column, left of or above the sheet, or past the last of itemCount items.
int32_t ClipArtHitTest(const QPointF &pos, int32_t itemCount);
// Whether pos lies in a box of the five columns at all (counted or not).
bool ClipArtInAnyBox(const QPointF &pos);

// The bytes of item n of category, checked to be a picture; throws
// platform::ComError 321 when they are not. n must be an item.
QByteArray ClipArtPictureBytes(const ClipArtCategory &category, int32_t item);

} // namespace Quillmark5
