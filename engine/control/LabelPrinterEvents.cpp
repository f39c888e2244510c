// The raisers of the host events (declared on LabelPrinter).
#include "engine/control/LabelPrinter.h"

namespace kvLabelPrinter5 {

void LabelPrinter::RaiseRenderBarcode(const std::shared_ptr<Barcode> &element, int32_t page, int16_t column,
                                      int16_t row, int32_t positionCount, LabelPrinterRenderingProcess process,
                                      bool before, QString &code, bool &cancel)
{
    if (before)
        RenderBeforeBarcode.Raise(element, page, column, row, positionCount, process, code, cancel);
    else
        RenderAfterBarcode.Raise(element, page, column, row, positionCount, process);
}

void LabelPrinter::RaiseRenderText(const std::shared_ptr<Text> &element, int32_t page, int16_t column, int16_t row,
                                   int32_t positionCount, LabelPrinterRenderingProcess process, bool before,
                                   QString &text, bool &cancel)
{
    if (before)
        RenderBeforeText.Raise(element, page, column, row, positionCount, process, text, cancel);
    else
        RenderAfterText.Raise(element, page, column, row, positionCount, process);
}

void LabelPrinter::RaiseRenderGraphic(const std::shared_ptr<Graphic> &element, int32_t page, int16_t column,
                                      int16_t row, int32_t positionCount, LabelPrinterRenderingProcess process,
                                      bool before, bool &cancel)
{
    if (before)
        RenderBeforeGraphic.Raise(element, page, column, row, positionCount, process, cancel);
    else
        RenderAfterGraphic.Raise(element, page, column, row, positionCount, process);
}

void LabelPrinter::RaiseRenderLabel(const std::shared_ptr<LabelGroup> &group, int32_t page, int16_t column, int16_t row,
                                    int32_t positionCount, LabelPrinterRenderingProcess process, bool before,
                                    bool &cancel)
{
    if (before)
        RenderBeforeLabel.Raise(group, page, column, row, positionCount, process, cancel);
    else
        RenderAfterLabel.Raise(group, page, column, row, positionCount, process);
}

void LabelPrinter::RaiseRenderPageBox(const std::shared_ptr<PageBox> &pageBox, int32_t page, int32_t firstLabel,
                                      int32_t lastLabel, LabelPrinterRenderingProcess process, bool before,
                                      QString &text, bool &cancel)
{
    if (before)
        RenderBeforePageBox.Raise(pageBox, page, firstLabel, lastLabel, process, text, cancel);
    else
        RenderAfterPageBox.Raise(pageBox, page, firstLabel, lastLabel, process);
}

void LabelPrinter::RaiseRenderProcessPosition(const std::shared_ptr<LabelGroup> &group, bool visible, int32_t page,
                                              int16_t column, int16_t row, int32_t positionCount,
                                              LabelPrinterRenderingProcess process)
{
    RenderProcessPosition.Raise(group, visible, page, column, row, positionCount, process);
}

void LabelPrinter::RaiseRenderPreviewReplica(const std::shared_ptr<LabelGroup> &group, int32_t page, int16_t column,
                                             int16_t row, int32_t positionCount)
{
    RenderPreviewReplica.Raise(group, page, column, row, positionCount);
}

void LabelPrinter::RaisePrintPage(int32_t page, int32_t totalPages, int32_t sheet, int32_t totalSheets, int16_t copy,
                                  int16_t totalCopies, bool &cancel, bool before)
{
    if (before)
        PrintBeforePage.Raise(page, totalPages, sheet, totalSheets, copy, totalCopies, cancel);
    else
        PrintAfterPage.Raise(page, totalPages, sheet, totalSheets, copy, totalCopies, cancel);
}

void LabelPrinter::RaisePrintInit(int32_t totalPages, int16_t totalCopies, bool &cancel)
{
    PrintInit.Raise(totalPages, totalCopies, cancel);
}

void LabelPrinter::RaisePrintStart(int32_t totalPages, int16_t totalCopies, bool &cancel)
{
    PrintStart.Raise(totalPages, totalCopies, cancel);
}

void LabelPrinter::RaisePrintEnd(int32_t totalPages, int16_t totalCopies, bool &cancel)
{
    PrintEnd.Raise(totalPages, totalCopies, cancel);
}

void LabelPrinter::RaisePrintAbort(int32_t totalPages, int16_t totalCopies)
{
    PrintAbort.Raise(totalPages, totalCopies);
}

void LabelPrinter::RaisePrintSuccess(int32_t totalPages, int16_t totalCopies)
{
    PrintSuccess.Raise(totalPages, totalCopies);
}

void LabelPrinter::RaisePrintTerminate(int32_t totalPages, int16_t totalCopies, int32_t printedLabels)
{
    PrintTerminate.Raise(totalPages, totalCopies, printedLabels);
}

void LabelPrinter::RaisePreviewRender(QPainter *backBuffer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                      bool before)
{
    if (before)
        PreviewBeforeRender.Raise(backBuffer, left, top, right, bottom);
    else
        PreviewAfterRender.Raise(backBuffer, left, top, right, bottom);
}

void LabelPrinter::RaisePreviewDraw(QPainter *backBuffer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    bool before)
{
    if (before)
        PreviewBeforeDraw.Raise(backBuffer, left, top, right, bottom);
    else
        PreviewAfterDraw.Raise(backBuffer, left, top, right, bottom);
}

void LabelPrinter::RaisePreviewElementSelection(const std::shared_ptr<IMoveable> &moveable, int32_t left, int32_t top,
                                                int32_t right, int32_t bottom)
{
    PreviewRenderElementSelection.Raise(moveable, left, top, right, bottom);
}

void LabelPrinter::RaisePreviewRenderComplete(int32_t firstGroup, int32_t lastGroup, int32_t selectedGroup)
{
    PreviewRenderComplete.Raise(firstGroup, lastGroup, selectedGroup);
}

} // namespace kvLabelPrinter5
