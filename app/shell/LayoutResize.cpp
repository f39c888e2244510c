#include "app/shell/LayoutResize.h"

#include "app/shell/SettingsStore.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "engine/model/IMoveable.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QFont>
#include <cmath>
#include <exception>
#include <limits>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// a x b / c with a 64-bit product, rounded to the nearest (halves away from
// zero). c is not 0. Raises 6 when the quotient does not fit 32 bits (where
// the platform's MulDiv answers -1, which is a length too).
int32_t MulDivChecked(int32_t a, int32_t b, int32_t c)
{
    const double exact = static_cast<double>(static_cast<int64_t>(a) * b) / c;
    if (!(std::fabs(exact) < static_cast<double>(std::numeric_limits<int32_t>::max())))
        platform::RaiseRuntimeError(platform::kErrOverflow);
    return platform::MulDiv(a, b, c);
}

std::shared_ptr<QFont> FontOf(const IMoveable &object)
{
    if (object.MoveableType() == kvET_Text) {
        if (const auto *text = dynamic_cast<const Text *>(&object))
            return text->font();
    } else if (object.MoveableType() == kvET_PageBox) {
        if (const auto *box = dynamic_cast<const PageBox *>(&object))
            return box->font();
    }
    return nullptr;
}

// A new font object of the size (the old object may be shared).
void SetFontSize(IMoveable &object, double size)
{
    const std::shared_ptr<QFont> font = FontOf(object);
    if (!font || size <= 0 || font->pointSizeF() == size)
        return;
    auto sized = std::make_shared<QFont>(*font);
    sized->setPointSizeF(size);
    if (object.MoveableType() == kvET_Text)
        dynamic_cast<Text &>(object).SetFont(sized);
    else
        dynamic_cast<PageBox &>(object).SetFont(sized);
}

} // namespace

int32_t Hundredths(float x)
{
    const float scaled = x * 100.0f;
    return platform::CLng(static_cast<double>(scaled));
}

float ScaleOnGrid(float value, float newSize, float oldSize)
{
    const int32_t oldH = Hundredths(oldSize);
    if (oldH == 0)
        return value;
    return static_cast<float>(MulDivChecked(Hundredths(newSize), Hundredths(value), oldH) / 100.0);
}

double ScaleFontSize(float size, float newMean, float oldMean)
{
    const int32_t oldH = Hundredths(oldMean);
    if (oldH == 0)
        return size;
    return MulDivChecked(Hundredths(newMean), Hundredths(size), oldH) / 100.0;
}

MoveableGeometry RecordGeometry(const IMoveable &object)
{
    MoveableGeometry g;
    const std::shared_ptr<Geometrics> box = object.Geometrics();
    g.left = box->PhysicalL();
    g.top = box->PhysicalT();
    g.width = box->PhysicalW();
    g.height = box->PhysicalH();
    if (const std::shared_ptr<QFont> font = FontOf(object))
        g.fontSize = static_cast<float>(font->pointSizeF());
    return g;
}

void RestoreGeometry(IMoveable &object, const MoveableGeometry &geometry)
{
    const std::shared_ptr<Geometrics> box = object.Geometrics();
    box->SetPhysicalL(geometry.left);
    box->SetPhysicalT(geometry.top);
    box->SetPhysicalW(geometry.width);
    box->SetPhysicalH(geometry.height);
    if (geometry.fontSize > 0)
        SetFontSize(object, geometry.fontSize);
}

void ScaleMoveable(IMoveable &object, const MoveableGeometry &from, float newWidth, float newHeight,
                   float oldWidth, float oldHeight, bool fonts)
{
    const std::shared_ptr<Geometrics> box = object.Geometrics();
    box->SetPhysicalL(ScaleOnGrid(from.left, newWidth, oldWidth));
    box->SetPhysicalT(ScaleOnGrid(from.top, newHeight, oldHeight));
    box->SetPhysicalW(ScaleOnGrid(from.width, newWidth, oldWidth));
    box->SetPhysicalH(ScaleOnGrid(from.height, newHeight, oldHeight));
    if (fonts && from.fontSize > 0) {
        const float newMean = (newWidth + newHeight) / 2.0f;
        const float oldMean = (oldWidth + oldHeight) / 2.0f;
        SetFontSize(object, ScaleFontSize(from.fontSize, newMean, oldMean));
    }
}

std::vector<std::shared_ptr<IMoveable>> LabelElementWalk(const LabelPrinter &control)
{
    std::vector<std::shared_ptr<IMoveable>> walk;
    for (const std::shared_ptr<LabelGroup> &group : control.LabelGroups()->List())
        for (const auto &element : group->LabelElements()->List())
            walk.push_back(element);
    return walk;
}

std::vector<std::shared_ptr<IMoveable>> PageBoxWalk(const LabelPrinter &control)
{
    std::vector<std::shared_ptr<IMoveable>> walk;
    const std::shared_ptr<PageBoxes> boxes = control.PageBoxes();
    for (int32_t i = 1; i <= boxes->Count(); ++i)
        walk.push_back(boxes->Item(i));
    return walk;
}

ResizeOptions ReadResizeOptions()
{
    ResizeOptions o;
    o.elements = ReadSetting(QStringLiteral("LayoutResizeElements"), false).toBool();
    o.fonts = ReadSetting(QStringLiteral("LayoutResizeFonts"), false).toBool();
    o.pageBoxes = ReadSetting(QStringLiteral("LayoutResizePageBox"), false).toBool();
    return o;
}

void WriteResizeOptions(const ResizeOptions &options)
{
    WriteSetting(QStringLiteral("LayoutResizeElements"), options.elements);
    WriteSetting(QStringLiteral("LayoutResizeFonts"), options.fonts);
    WriteSetting(QStringLiteral("LayoutResizePageBox"), options.pageBoxes);
}

void GeometrySnapshot::Record(const LabelPrinter &control)
{
    entries_.clear();
    for (const auto &element : LabelElementWalk(control))
        entries_.push_back({element, RecordGeometry(*element), false});
    for (const auto &box : PageBoxWalk(control))
        entries_.push_back({box, RecordGeometry(*box), true});
}

void GeometrySnapshot::Scale(float newLabelWidth, float newLabelHeight, float oldLabelWidth, float oldLabelHeight,
                             float newPaperWidth, float newPaperHeight, float oldPaperWidth, float oldPaperHeight,
                             bool elements, bool pageBoxes, bool fonts) const
{
    for (const Entry &entry : entries_) {
        if (entry.pageBox ? !pageBoxes : !elements)
            continue;
        const std::shared_ptr<IMoveable> object = entry.object.lock();
        if (!object)
            continue;
        if (entry.pageBox)
            ScaleMoveable(*object, entry.geometry, newPaperWidth, newPaperHeight, oldPaperWidth, oldPaperHeight,
                          fonts);
        else
            ScaleMoveable(*object, entry.geometry, newLabelWidth, newLabelHeight, oldLabelWidth, oldLabelHeight,
                          fonts);
    }
}

void GeometrySnapshot::Restore() const
{
    std::exception_ptr first;
    for (const Entry &entry : entries_) {
        const std::shared_ptr<IMoveable> object = entry.object.lock();
        if (!object)
            continue;
        try {
            RestoreGeometry(*object, entry.geometry);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void ResizeElementsAfterLayout(LabelPrinter &control, float newLabelWidth, float newLabelHeight, float oldLabelWidth,
                               float oldLabelHeight, float newPaperWidth, float newPaperHeight, float oldPaperWidth,
                               float oldPaperHeight)
{
    const ResizeOptions options = ReadResizeOptions();
    if (!options.elements)
        return;
    const bool labelChanged = newLabelWidth != oldLabelWidth || newLabelHeight != oldLabelHeight;
    const bool paperChanged = newPaperWidth != oldPaperWidth || newPaperHeight != oldPaperHeight;
    const bool pageBoxes = paperChanged && options.pageBoxes;

    GeometrySnapshot before;
    before.Record(control);
    const bool screenUpdate = control.ScreenUpdate();
    control.SetScreenUpdate(false);
    try {
        before.Scale(newLabelWidth, newLabelHeight, oldLabelWidth, oldLabelHeight, newPaperWidth, newPaperHeight,
                     oldPaperWidth, oldPaperHeight, labelChanged, pageBoxes, options.fonts);
    } catch (...) {
        try {
            before.Restore();
        } catch (...) {
        }
        control.SetScreenUpdate(screenUpdate);
        throw;
    }
    control.SetScreenUpdate(screenUpdate);
}

std::function<void(float, float, float, float, float, float, float, float)>
LayoutResizeHook(const std::weak_ptr<LabelPrinter> &control)
{
    return [control](float newLabelWidth, float newLabelHeight, float oldLabelWidth, float oldLabelHeight,
                     float newPaperWidth, float newPaperHeight, float oldPaperWidth, float oldPaperHeight) {
        if (const std::shared_ptr<LabelPrinter> c = control.lock())
            ResizeElementsAfterLayout(*c, newLabelWidth, newLabelHeight, oldLabelWidth, oldLabelHeight,
                                      newPaperWidth, newPaperHeight, oldPaperWidth, oldPaperHeight);
    };
}

} // namespace Quillmark5
