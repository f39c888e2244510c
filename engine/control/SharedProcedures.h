// Small procedures the engine's classes share: colour conversions, shape
// paths, image saving, rectangle overlap, label position numbers and a few
// value helpers.
#pragma once

#include "engine/model/LabelGroup.h"
#include "platform/KeyedCollection.h"
#include "platform/OleColor.h"

#include <QByteArray>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class IMoveable;
class IRtfExOwner;
class LabelPrinter;

enum LabelPrinterImageSaveFormat {
    kvIF_Bitmap = 1,
    kvIF_Jpeg = 2,
    kvIF_Gif = 3,
    kvIF_Tiff = 4,
    kvIF_Png = 5,
};

enum LabelPrinterRenderingOrder {
    kvRO_ColThenRow = 1,
    kvRO_RowThenCol = 2,
};

// Resolves the colour (written back to the caller) and subtracts n from each
// channel, clamped to 0..255; a negative n lightens.
platform::OleColor DarkenRgb(platform::OleColor &color, int32_t n);

// 0xAARRGGBB values.
uint32_t MakeArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
uint32_t ColorToArgb(platform::OleColor color, uint8_t alpha);

// New paths, filled with the winding rule. The rounded rectangle has four
// quarter arcs of radius r joined by the straight sides.
QPainterPath RoundRectPath(float x, float y, float width, float height, float radius);
QPainterPath EllipsePath(float x, float y, float width, float height);
QPainterPath RectanglePath(float x, float y, float width, float height);

// Writes the image in one of the five formats (JPEG at quality 100), at the
// image's own resolution. A format outside 1..5 raises 380 and writes
// nothing; a file that cannot be written raises 1009, and an existing file
// stays as it was.
void SaveGdipImage(const QImage &image, const QString &fileName, int32_t format);

struct LongRect {
    int32_t left, top, right, bottom;
};

// True when the rectangles overlap: a corner of A inside B (B's left and top
// edges inside, right and bottom outside), or one's extent lying within the
// other's on one axis while they meet on the other.
bool RectsOverlap(const LongRect &a, const LongRect &b);

// The sequential number of a label position (row, column 1-based) on a
// sheet of `rows` x `cols` labels in the given rendering order.
int32_t PositionNumber(int32_t renderingOrder, int32_t rows, int32_t cols, int32_t row, int32_t column);

// Copies of the greater and the lesser value.
QVariant VariantMax(const QVariant &a, const QVariant &b);
QVariant VariantMin(const QVariant &a, const QVariant &b);

// UTF-8 bytes of the text, without a terminating zero.
QByteArray Utf8Bytes(const QString &text);

// The host program's version text, kept for the life of the library.
void SetHostVersion(const QString &text);
QString HostVersion();

// Switches the control's ScreenUpdate off for its life and then gives it
// back its previous value (switching it on redraws), also when the work in
// between throws.
class ScreenUpdatePause {
public:
    explicit ScreenUpdatePause(LabelPrinter &control);
    ~ScreenUpdatePause();
    ScreenUpdatePause(const ScreenUpdatePause &) = delete;
    ScreenUpdatePause &operator=(const ScreenUpdatePause &) = delete;

private:
    LabelPrinter &control_;
    bool previous_;
};

// Removes the element at a position or key of one of the group's typed
// collections and from its drawing order; renumbers the Index of the
// collection and lowers the ElementIndex of the elements above it. The
// removed element keeps its group and its objects. ScreenUpdate is off
// meanwhile and gets its old value back, also when the position or key is
// refused (9 or 5, the keyed list's errors).
void RemoveElement(const platform::CollectionPosition &indexKey, LabelGroup &group, ElementCollection &collection,
                   LabelPrinter &control);
// Removes every element of one typed collection from it and from the
// group's drawing order; renumbers the ElementIndex of the rest 1..n.
void RemoveAllElements(LabelGroup &group, ElementCollection &collection, LabelPrinter &control);

// Kinds of UniqueDefaultName.
enum DefaultNameKind : int32_t {
    kDefaultNameGroup = 0,
    kDefaultNameBarcode = 1,
    kDefaultNameText = 2,
    kDefaultNameGraphic = 3,
    kDefaultNamePageBox = 4,
};
// The default name of a new object of a kind: the control's base name, a
// blank and the smallest n from (count of the collection concerned) + 1
// that no member carries in exactly that name (case-sensitive). The group
// is needed for kinds 1..3 (no group: numbering starts at 1 among none).
// Any other kind gives "0".
QString UniqueDefaultName(const LabelPrinter &control, const LabelGroup *group, int32_t kind);

// Sets the selection box of the object's geometry (SelectionMove, which
// raises Change) to the box around its rotated physical box: the physical
// box itself at 0 and 180 degrees, otherwise the centred bounding box with
// whole-millimetre sides. Error 91 for a released object.
void UpdateRotatedSelection(IMoveable &object);

// True when the platform lists a printer and has a default printer; any
// failure gives false.
bool IsPrinterAvailable();

// Back references: the control or the owning movable object, or null when
// it is gone.
std::shared_ptr<LabelPrinter> LabelPrinterFromPtr(const std::weak_ptr<LabelPrinter> &control);
std::shared_ptr<IMoveable> MoveableFromPtr(const std::weak_ptr<IRtfExOwner> &owner);

} // namespace kvLabelPrinter5
