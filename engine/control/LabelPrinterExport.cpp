// Page images of the label control (its about window: LabelPrinterAbout.cpp).
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/render/LabelRenderer.h"
#include "engine/render/SheetRenderer.h"
#include "platform/ComError.h"
#include "platform/ImageFile.h"

namespace kvLabelPrinter5 {

namespace {

constexpr int32_t kErrImage = 1009;

} // namespace

QVariant LabelPrinter::SaveImage(const QString &fileName, int32_t format, int32_t page, float resolution)
{
    if (!(resolution >= 72.0f && resolution <= 2400.0f))
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    // A format the writer cannot make is refused before anything is drawn,
    // not reported as success without a file.
    if (!platform::IsImageFileFormat(format) || fileName.isEmpty())
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    if (page < 1 || page > EffectivePageCount(*this))
        RaiseLibraryError(kErrImage);
    const QImage image = RenderPageImage(*this, page, resolution);
    if (image.isNull())
        RaiseLibraryError(kErrImage);
    // An unwritable file raises 1009; an existing file stays as it was.
    SaveGdipImage(image, fileName, format);
    return QVariant();
}

} // namespace kvLabelPrinter5
