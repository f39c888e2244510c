// What the label view draws for each text and barcode: the engine draws
// exactly the content its host hands back while it renders. Until data
// fields, counters and references are merged in, an element shows its stored
// content as it stands.
#include "app/mainwindow/MainWindow.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

void MainWindow::ConnectRenderHandlers()
{
    renderHandlers_.push_back(lbpMain_->RenderBeforeText.Connect(
        [](const std::shared_ptr<Text> &text, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
           QString &renderText, bool &) { renderText = JoinRtfCaptions(text->RtfExs()); }));
    renderHandlers_.push_back(lbpMain_->RenderBeforeBarcode.Connect(
        [](const std::shared_ptr<Barcode> &barcode, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
           QString &renderCode, bool &) { renderCode = barcode->code(); }));
}

} // namespace Quillmark5
