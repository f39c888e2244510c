// The drawing members of LabelGroup: label pictures and files, and one
// position of the preview or of a printed sheet.
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/render/LabelRenderer.h"
#include "engine/render/RenderEvents.h"
#include "platform/ComError.h"

#include <cmath>

namespace kvLabelPrinter5 {

namespace {

constexpr int32_t kErrImage = 1009;

void CheckResolution(float resolution)
{
    if (!(resolution >= 72.0f && resolution <= 2400.0f))
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
}

// Clears the group's being-rendered flag on every path.
class GroupRendering {
public:
    explicit GroupRendering(LabelGroup &group) : group_(group) { group_.SetRendering(true); }
    ~GroupRendering() { group_.SetRendering(false); }
    GroupRendering(const GroupRendering &) = delete;
    GroupRendering &operator=(const GroupRendering &) = delete;

private:
    LabelGroup &group_;
};

} // namespace

platform::PicturePtr LabelGroup::GetPicture(int32_t page, int16_t column, int16_t row, float resolution)
{
    const auto control = GetLabelPrinterPtr();
    if (!control)
        return nullptr;
    CheckResolution(resolution);
    platform::PicturePtr picture;
    if (!RenderLabelToBitmap(shared_from_this(), QString(), 0, page, column, row, control.get(), resolution, &picture))
        return nullptr;
    return picture;
}

void LabelGroup::SaveImage(const QString &fileName, int32_t format, int32_t page, int16_t column, int16_t row,
                           float resolution)
{
    CheckResolution(resolution);
    const auto control = GetLabelPrinterPtr();
    if (fileName.isEmpty())
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    if (!RenderLabelToBitmap(shared_from_this(), fileName, format, page, column, row, control.get(), resolution,
                             nullptr))
        RaiseLibraryError(kErrImage);
}

void LabelGroup::RenderForPreview(const RenderSurface &surface, const QRegion *clip, const LongRect &positionRect,
                                  const LongRect &pageRect, const LongRect &clientRect, int32_t page, int16_t column,
                                  int16_t row, int32_t positionCount, LabelPrinter &control, const PreviewLook &look,
                                  bool &selectionShown)
{
    const auto self = shared_from_this();
    const LabelPosition pos{page, column, row, positionCount};
    if (RaiseRenderBeforeLabel(control, self, pos, kvRP_Preview))
        return;
    RenderLabelPreview(surface, clip, positionRect, self, control, look, pos, pageRect, clientRect, selectionShown);
    RaiseRenderAfterLabel(control, self, pos, kvRP_Preview);
}

void LabelGroup::RenderForPrint(const RenderSurface &surface, const QRectF &labelRect, int32_t page, int16_t column,
                                int16_t row, int32_t positionCount, LabelPrinter &control)
{
    const auto self = shared_from_this();
    GroupRendering rendering(*this);
    const LabelPosition pos{page, column, row, positionCount};
    if (RaiseRenderBeforeLabel(control, self, pos, kvRP_Print))
        return;
    RenderLabelPrint(surface, labelRect, self, control, pos);
    RaiseRenderAfterLabel(control, self, pos, kvRP_Print);
}

} // namespace kvLabelPrinter5
