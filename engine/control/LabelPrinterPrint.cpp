// The control's print entry: PrintLabels runs a print job on the control's
// PrintSettings and draws each sheet with the sheet renderer, relaying the
// job's progress to the host through the print events.
#include "engine/control/LabelPrinter.h"

#include "engine/model/LabelGroup.h"
#include "engine/model/PageBoxes.h"
#include "engine/print/PrintJob.h"
#include "engine/print/PrintSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SheetRenderer.h"

namespace kvLabelPrinter5 {

namespace {

// The job's events as the control's host events.
class ControlPrintEvents : public PrintJobEvents {
public:
    explicit ControlPrintEvents(LabelPrinter &control) : c_(control) {}
    void PrintInit(int32_t pages, int16_t copies, bool &cancel) override { c_.RaisePrintInit(pages, copies, cancel); }
    void PrintStart(int32_t pages, int16_t copies, bool &cancel) override { c_.RaisePrintStart(pages, copies, cancel); }
    void PrintBeforePage(int32_t page, int32_t pages, int32_t sheet, int32_t sheets, int16_t copy, int16_t copies,
                         bool &cancel) override
    {
        c_.RaisePrintPage(page, pages, sheet, sheets, copy, copies, cancel, true);
    }
    void PrintAfterPage(int32_t page, int32_t pages, int32_t sheet, int32_t sheets, int16_t copy, int16_t copies,
                        bool &cancel) override
    {
        c_.RaisePrintPage(page, pages, sheet, sheets, copy, copies, cancel, false);
    }
    void PrintEnd(int32_t pages, int16_t copies, bool &cancel) override { c_.RaisePrintEnd(pages, copies, cancel); }
    void PrintAbort(int32_t pages, int16_t copies) override { c_.RaisePrintAbort(pages, copies); }
    void PrintSuccess(int32_t pages, int16_t copies) override { c_.RaisePrintSuccess(pages, copies); }
    void PrintTerminate(int32_t pages, int16_t copies, int32_t labels) override
    {
        c_.RaisePrintTerminate(pages, copies, labels);
    }

private:
    LabelPrinter &c_;
};

} // namespace

std::shared_ptr<kvLabelPrinter5::PrintSettings> LabelPrinter::CreatePrintSettings()
{
    return std::make_shared<kvLabelPrinter5::PrintSettings>();
}

bool LabelPrinter::PrintLabels()
{
    if (LabelGroupList().empty() && (!PageBoxes() || PageBoxes()->Count() == 0))
        return false;
    // The job holds the settings for its whole run, whatever the host does.
    const std::shared_ptr<kvLabelPrinter5::PrintSettings> settings = printSettings_;
    if (settings->DocumentName().isEmpty())
        settings->SetDocumentName(LayoutName());

    int32_t first = 1;
    int32_t last = PageCount();
    switch (settings->PageSelection()) {
    case kvSL_PageNumbers:
        first = settings->PageFrom();
        last = settings->PageTo();
        break;
    case kvSL_Selection: first = last = Page(); break;
    default: break;
    }

    ControlPrintEvents events(*this);
    PrintJob job(*settings, events, [this](QPainter &painter, double dpi, int32_t page, int32_t &printedLabels) {
        const RenderSurface surface = RenderSurface::Millimetres(painter, dpi, dpi);
        const std::vector<QRectF> boxes = RenderSheetPage(*this, surface, page, 0, 0);
        printedLabels += static_cast<int32_t>(boxes.size());
        DrawCropMarks(*this, surface, boxes, 0, 0);
        return true;
    });
    return job.Run(PageCount(), first, last, MaxPagesForPrintJob());
}

} // namespace kvLabelPrinter5
