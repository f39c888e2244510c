#include "engine/control/SharedProcedures.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/WidgetsSide.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfExOwner.h"
#include "platform/ComError.h"
#include "platform/ImageFile.h"


#include <algorithm>

namespace kvLabelPrinter5 {

namespace {
QString g_hostVersion;

int Clamp255(int v)
{
    return std::clamp(v, 0, 255);
}
} // namespace

platform::OleColor DarkenRgb(platform::OleColor &color, int32_t n)
{
    color = platform::OleColorToRgb(color);
    const int r = Clamp255(static_cast<int>(color & 0xFF) - n);
    const int g = Clamp255(static_cast<int>((color >> 8) & 0xFF) - n);
    const int b = Clamp255(static_cast<int>((color >> 16) & 0xFF) - n);
    return platform::RGBColor(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

uint32_t MakeArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue)
{
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(red) << 16) |
           (static_cast<uint32_t>(green) << 8) | blue;
}

uint32_t ColorToArgb(platform::OleColor color, uint8_t alpha)
{
    const platform::OleColor c = platform::OleColorToRgb(color);
    return MakeArgb(alpha, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QPainterPath RoundRectPath(float x, float y, float w, float h, float r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double d = 2.0 * r;
    // Angles run clockwise from the x axis on a y-down surface; Qt's arcTo
    // takes counter-clockwise angles, hence the negated sweeps.
    path.arcMoveTo(QRectF(x + w - d, y, d, d), -270);
    path.arcTo(QRectF(x + w - d, y, d, d), -270, -90);
    path.arcTo(QRectF(x + w - d, y + h - d, d, d), 0, -90);
    path.arcTo(QRectF(x, y + h - d, d, d), -90, -90);
    path.arcTo(QRectF(x, y, d, d), -180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath EllipsePath(float x, float y, float w, float h)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath RectanglePath(float x, float y, float w, float h)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(x, y, w, h));
    return path;
}

void SaveGdipImage(const QImage &image, const QString &fileName, int32_t format)
{
    if (!platform::IsImageFileFormat(format))
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    if (!platform::SaveImageFile(image, fileName, format, 0.0))
        RaiseLibraryError(1009);
}

bool RectsOverlap(const LongRect &a, const LongRect &b)
{
    auto inside = [&b](int32_t x, int32_t y) { return x >= b.left && x < b.right && y >= b.top && y < b.bottom; };
    if (inside(a.left, a.top) || inside(a.right, a.top) || inside(a.left, a.bottom) || inside(a.right, a.bottom))
        return true;
    const bool hWithin = a.left <= b.left && b.right <= a.right;
    if (hWithin)
        return a.bottom >= b.top && a.top <= b.bottom;
    const bool vWithin = a.top <= b.top && b.bottom <= a.bottom;
    return vWithin && a.right >= b.left && a.left <= b.right;
}

int32_t PositionNumber(int32_t renderingOrder, int32_t rows, int32_t cols, int32_t row, int32_t column)
{
    // 32-bit: sheets may have up to 32,767 rows and columns.
    if (renderingOrder == kvRO_ColThenRow)
        return (row - 1) * cols + column;
    return (column - 1) * rows + row;
}

QVariant VariantMax(const QVariant &a, const QVariant &b)
{
    return QVariant::compare(a, b) == QPartialOrdering::Greater ? a : b;
}

QVariant VariantMin(const QVariant &a, const QVariant &b)
{
    return QVariant::compare(a, b) == QPartialOrdering::Less ? a : b;
}

QByteArray Utf8Bytes(const QString &text)
{
    return text.toUtf8();
}

void SetHostVersion(const QString &text)
{
    g_hostVersion = text;
}

QString HostVersion()
{
    return g_hostVersion;
}

} // namespace kvLabelPrinter5

namespace kvLabelPrinter5 {

// --- element lists, default names, selection boxes ----------------------

namespace {

// Takes the element out of the drawing order, found by identity; its
// 1-based position there, or 0 when it was not in it.
int32_t RemoveFromDrawingOrder(LabelGroup &group, const std::shared_ptr<LabelElementBase> &element)
{
    return group.ElementOrder().RemoveElement(*element);
}

} // namespace

ScreenUpdatePause::ScreenUpdatePause(LabelPrinter &control) : control_(control), previous_(control.ScreenUpdate())
{
    control_.SetScreenUpdate(false);
}

ScreenUpdatePause::~ScreenUpdatePause()
{
    control_.SetScreenUpdate(previous_);
}

void RemoveElement(const platform::CollectionPosition &indexKey, LabelGroup &group, ElementCollection &elements,
                   LabelPrinter &control)
{
    ScreenUpdatePause pause(control);
    ElementList &collection = elements.List();
    const std::shared_ptr<LabelElementBase> element = collection.ItemAt(indexKey);
    const int32_t removedIndex = RemoveFromDrawingOrder(group, element);
    collection.RemoveAt(indexKey);
    ElementCollection::Forget(*element);
    int32_t i = 0;
    for (const auto &entry : collection)
        entry.item->SetIndex(++i);
    for (const auto &other : group.LabelElementList())
        if (removedIndex > 0 && other->ElementIndex() > removedIndex)
            other->SetElementIndex(other->ElementIndex() - 1);
}

void RemoveAllElements(LabelGroup &group, ElementCollection &elements, LabelPrinter &control)
{
    ScreenUpdatePause pause(control);
    ElementList &collection = elements.List();
    for (int32_t k = collection.Count(); k >= 1; --k) {
        // Found by identity: the removals before this one have shifted the
        // drawing order under the stored ElementIndex values.
        RemoveFromDrawingOrder(group, collection.Item(k));
        ElementCollection::Forget(*collection.Item(k));
        collection.Remove(k);
    }
    group.ElementOrder().Renumber();
}

QString UniqueDefaultName(const LabelPrinter &control, const LabelGroup *group, int32_t kind)
{
    // The names in use are those of the collection's tally (page boxes,
    // few, are read one by one); the first free number from Count + 1 on.
    QString base;
    int64_t count = 0;
    const NameTally *tally = nullptr;
    std::vector<QString> names;
    auto tallyOf = [&](const ElementCollection *elements) {
        if (elements) {
            count = elements->Count();
            tally = &elements->Names();
        }
    };
    switch (kind) {
    case kDefaultNameGroup:
        base = control.NewGroupName();
        if (const auto groups = control.LabelGroups()) {
            count = groups->Count();
            tally = &groups->Names();
        }
        break;
    case kDefaultNameBarcode:
        base = control.NewBarcodeName();
        if (group)
            tallyOf(group->Barcodes().get());
        break;
    case kDefaultNameText:
        base = control.NewTextName();
        if (group)
            tallyOf(group->Texts().get());
        break;
    case kDefaultNameGraphic:
        base = control.NewGraphicsName();
        if (group)
            tallyOf(group->Graphics().get());
        break;
    case kDefaultNamePageBox:
        base = control.NewPageBoxName();
        if (const auto boxes = control.PageBoxes())
            for (const auto &entry : *boxes)
                names.push_back(entry.item->Name());
        count = static_cast<int64_t>(names.size());
        break;
    default: return QStringLiteral("0");
    }
    base += QLatin1Char(' ');
    for (int64_t n = count + 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (tally ? !tally->Contains(candidate) : std::find(names.begin(), names.end(), candidate) == names.end())
            return candidate;
    }
}

void UpdateRotatedSelection(IMoveable &object)
{
    const std::shared_ptr<Geometrics> g = object.Geometrics();
    if (!g)
        platform::RaiseRuntimeError(platform::kErrObjectVariableNotSet);
    // The same rule the geometry applies after every physical change.
    Geometrics probe;
    probe.SetRotation(g->Rotation());
    probe.PhysicalMove(g->PhysicalL(), g->PhysicalT(), g->PhysicalW(), g->PhysicalH());
    g->SelectionMove(probe.SelectionL(), probe.SelectionT(), probe.SelectionW(), probe.SelectionH());
}

bool IsPrinterAvailable()
{
    try {
        // Without the widgets library (Qt PrintSupport) there is no print
        // system to ask: no printer.
        WidgetsSide *side = FindWidgetsSide();
        return side && side->PrintersAvailable();
    } catch (...) {
        return false;
    }
}

std::shared_ptr<LabelPrinter> LabelPrinterFromPtr(const std::weak_ptr<LabelPrinter> &control)
{
    return control.lock();
}

std::shared_ptr<IMoveable> MoveableFromPtr(const std::weak_ptr<IRtfExOwner> &owner)
{
    return std::dynamic_pointer_cast<IMoveable>(owner.lock());
}

} // namespace kvLabelPrinter5
