#include "engine/render/PageBoxRenderer.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/render/DrawingResources.h"
#include "engine/render/GraphicRenderer.h"
#include "engine/render/LabelRenderer.h"
#include "engine/render/RenderEvents.h"
#include "engine/render/TextRenderer.h"
#include "platform/VbMath.h"

#include <vector>

namespace kvLabelPrinter5 {

bool IsShownOnPage(int32_t pageVisibility, int32_t page, int32_t pageCount)
{
    return PageBoxShownOnPage(pageVisibility, page, pageCount);
}

void RenderPageBoxElement(PageBox &box, const QRectF &rectOrOffset, bool selectionsShown, const RenderSurface &s,
                          float scale, const LongRect &sheetRect, LabelPrinter &control, const QString &renderText,
                          const PreviewLook *look, const std::shared_ptr<PageBox> &self)
{
    box.SetIsRendered(true);
    const auto g = box.Geometrics();
    QPainter &painter = *s.painter;
    painter.save();
    DrawBox d;
    if (s.mode == kRenderPixels) {
        d.box = rectOrOffset;
    } else {
        d.box = QRectF((g->PhysicalL() - rectOrOffset.x()) * scale, (g->PhysicalT() - rectOrOffset.y()) * scale,
                       double(g->PhysicalW()) * scale, double(g->PhysicalH()) * scale);
    }
    d.rotation = g->Rotation();
    ApplyRotation(s, d, false, 0);
    QRectF rect = d.box;
    const QPainterPath shape = ClipToShape(s, rect, box.Shape(), box.ShapeRoundRectRatio());
    FillElementBackground(box, rect, s);
    if (const auto picture = box.ImagePlus(); picture && picture->HasPicture())
        DrawImagePlus(s, *picture, d, scale);
    // The border is drawn last, over the text: the text keeps inside it.
    const auto border = box.BorderColors();
    rect = InsideElementBorder(s, rect, box.BorderStyle(), box.BorderSize() * scale, border.get());
    if (!renderText.isEmpty() && !rect.isEmpty()) {
        const float textRotation = box.TextRotation();
        if (textRotation != 0.0f) {
            ApplyRotation(s, d, false, textRotation);
            FitRectToTextRotation(rect, textRotation);
        }
        const auto font = box.font();
        const auto fore = box.ForeColors();
        if (font)
            DrawTextString(s, *font, renderText, fore.get(), box.TextAlignment(), box.TextFit(), rect, scale,
                           box.WrapText(),
                           TextDesignBox(*g, box.BorderStyle(), box.BorderSize(), border.get(), textRotation));
        if (textRotation != 0.0f) {
            if (d.rotation != 0)
                ApplyRotation(s, d, false, 0);
            else
                s.ResetTransform();
        }
    }
    DrawElementBorder(s, d.box, shape, box.BorderStyle(), box.BorderSize() * scale, border.get(), box.Shape(),
                      box.ShapeRoundRectRatio());
    painter.restore();

    if (selectionsShown && box.Selected() && look) {
        LongRect r;
        r.left = platform::RoundToInt(g->SelectionL() * scale * s.MmToPixelsX(1) + sheetRect.left);
        r.top = platform::RoundToInt(g->SelectionT() * scale * s.MmToPixelsY(1) + sheetRect.top);
        r.right = platform::RoundToInt(s.MmToPixelsX(1) * g->SelectionW() * scale + r.left);
        r.bottom = platform::RoundToInt(s.MmToPixelsY(1) * g->SelectionH() * scale + r.top);
        DrawSelectionFrame(s, r, self, control, SelectionPen(*look), SelectionBrush(*look));
    }
}

void RenderPageBoxes(LabelPrinter &control, const RenderSurface &s, const PageBoxPass &pass)
{
    control.SetIndexOfFirstLabel(pass.firstLabel);
    control.SetIndexOfLastLabel(pass.lastLabel);
    const int32_t pageCount = control.PageCount();
    const auto boxes = control.PageBoxes();
    if (!boxes)
        return;
    const bool pixels = s.mode == kRenderPixels;
    const bool selectionsShown = pixels && pass.look && pass.look->selectionShown;
    QPainter &painter = *s.painter;
    painter.save();
    if (pixels && pass.clip)
        painter.setClipRegion(*pass.clip, Qt::ReplaceClip);
    // A copy: a handler may change the collection meanwhile.
    std::vector<std::shared_ptr<PageBox>> list;
    for (const auto &entry : *boxes)
        list.push_back(entry.item);
    const int32_t count = static_cast<int32_t>(list.size());
    const int32_t process = pixels ? kvRP_Preview : kvRP_Print;
    for (int32_t i = 1; i <= count; ++i) {
        std::shared_ptr<PageBox> box;
        for (const auto &candidate : list) {
            if (candidate && candidate->RenderOrder() == i) {
                box = candidate;
                break;
            }
        }
        if (!box || box->Released() || !box->Visible() || !(box->Scope() & process) || box->Position() != pass.position)
            continue;
        const auto g = box->Geometrics();
        QRectF rectOrOffset;
        float scale = pass.scale;
        if (pixels) {
            const LongRect &sheet = pass.sheetRect;
            const int32_t sw = sheet.right - sheet.left;
            const int32_t sh = sheet.bottom - sheet.top;
            const int32_t pw = platform::RoundToInt(control.PaperWidth() * 10);
            const int32_t ph = platform::RoundToInt(control.PaperHeight() * 10);
            if (pw <= 0 || ph <= 0)
                continue;
            LongRect r;
            r.left = sheet.left + platform::MulDiv(platform::RoundToInt(g->PhysicalL() * 10), sw, pw);
            r.right =
                sheet.left + platform::MulDiv(platform::RoundToInt((g->PhysicalL() + g->PhysicalW()) * 10), sw, pw);
            r.top = sheet.top + platform::MulDiv(platform::RoundToInt(g->PhysicalT() * 10), sh, ph);
            r.bottom =
                sheet.top + platform::MulDiv(platform::RoundToInt((g->PhysicalT() + g->PhysicalH()) * 10), sh, ph);
            if (r.right <= r.left || r.bottom <= r.top || !RectsOverlap(r, pass.windowRect))
                continue;
            rectOrOffset = QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
            scale = pass.look ? pass.look->zoom / 100.0f : 1.0f;
        } else {
            // The labels' own offset, unrounded, so that boxes and labels
            // line up on the printed sheet.
            rectOrOffset = QRectF(pass.offsetX * pass.scale, -pass.offsetY * pass.scale, 0, 0);
        }
        if (!IsShownOnPage(box->PageVisibility(), pass.page, pageCount))
            continue;
        box->SetRendering(true);
        try {
            QString text;
            if (!RaiseRenderBeforePageBox(control, box, pass.page, pass.firstLabel, pass.lastLabel, process, text)) {
                RenderPageBoxElement(*box, rectOrOffset, selectionsShown, s, scale, pass.sheetRect, control, text,
                                     pass.look, box);
                RaiseRenderAfterPageBox(control, box, pass.page, pass.firstLabel, pass.lastLabel, process);
            }
        } catch (...) {
            box->SetRendering(false);
            painter.restore();
            throw;
        }
        box->SetRendering(false);
    }
    painter.restore();
}

} // namespace kvLabelPrinter5
