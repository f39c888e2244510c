#include "app/shell/MoveableGeometry.h"

#include "engine/model/Geometrics.h"
#include "engine/model/IMoveable.h"
#include "engine/model/PageBox.h"
#include "engine/model/Text.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QFont>
#include <cmath>
#include <limits>
#include <memory>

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

} // namespace Quillmark5
