#include "app/dialogs/layout/LayoutPreview.h"

#include "app/dialogs/layout/LayoutPageRules.h"
#include "app/shell/Measures.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ImagePlus.h"

#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

void SetUpLayoutPreview(LabelPrinter &preview, const LabelPrinter &main)
{
    preview.InitProperties();
    preview.SetScreenUpdate(false);
    preview.SetColorBack(0x8000000Fu);
    preview.SetEmptySpace(8);
    preview.SetShadowSize(0);
    preview.SetRulerView(kvRVNone);
    preview.SetSelectionFrameMode(2);
    preview.SetMarginMode(kvPS_Invisible);
    preview.SetCropMarksMode(kvCM_None);
    preview.SetInterceptTabs(false);
    preview.SetHostAppVersion(QStringLiteral("%1.%2.%3")
                                  .arg(KV_VERSION_MAJOR)
                                  .arg(KV_VERSION_MINOR)
                                  .arg(KV_VERSION_REVISION));
    ImagePlus &image = *preview.LayoutScreenImage();
    image.SetPictureAlign(kvPA_Stretch);
    image.SetInterpolationMode(kvIM_HighQuality);
    preview.SetColorEmpty(main.ColorPaper());
    preview.SetColorMargins(main.ColorPaper());
    preview.SetColorOutline(main.ColorOutline());
    preview.SetColorPaper(main.ColorPaper());
    preview.SetColorEdge(main.ColorPaper());
    preview.SetLayout(1, 1, main.PaperWidth(), main.PaperHeight(), main.PaperSize(), main.PaperOrientation(), 0, 0, 0,
                      0, 0, 0, main.LabelShape(), main.LabelShapeRoundRectRatio(), main.RenderingOrder());
    preview.SetScreenUpdate(true);
}

bool UpdateLayoutPreview(LabelPrinter &preview, const LayoutForm &form, const QByteArray &screenImageBytes,
                         int32_t interpolationMode)
{
    bool ok = true;
    try {
        const float tolerance = ParseMeasure(form.tolerance);
        if (tolerance >= 0 && tolerance <= 5) {
            preview.SetScreenUpdate(false);
            ok = SetLayoutFromForm(preview, form);
            if (ok) {
                preview.SetTollerance(tolerance);
                preview.SetLayoutContinousForm(form.paperType != 0);
                ImagePlus &image = *preview.LayoutScreenImage();
                image.SetPicture(QVariant(screenImageBytes));
                image.SetPictureAlign(ScreenImageAlignFlags(form.sizing, form.alignment));
                image.SetInterpolationMode(interpolationMode);
                image.SetAlpha(OpacityOf(form.transparency));
            }
        }
    } catch (const std::exception &) {
        ok = false;
    }
    try {
        preview.SetScreenUpdate(true);
    } catch (const std::exception &) {
        ok = false;
    }
    return ok;
}

std::optional<RowCut> CutRows(const LabelPrinter &preview)
{
    const int16_t start = preview.StartRow();
    if (start <= 1 || start > preview.LabelRows())
        return std::nullopt;
    const int16_t n = static_cast<int16_t>(preview.LabelRows() - start + 1);
    return RowCut{static_cast<int16_t>(preview.LabelRows() - n),
                  preview.MarginBottom() + n * (preview.LabelHeight() + preview.LabelSpaceY())};
}

} // namespace Quillmark5
