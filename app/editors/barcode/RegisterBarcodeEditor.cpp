// The barcode editor joins the element editors: it answers for barcodes
// and leaves the other kinds to whatever was registered before it.
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

namespace {

struct BarcodeEditorFactory {
    std::function<std::unique_ptr<IElementEditor>(int32_t)> previous;
    std::unique_ptr<IElementEditor> operator()(int32_t kind) const
    {
        if (kind == kEditBarcode)
            return std::make_unique<BarcodeEditor>();
        return previous ? previous(kind) : nullptr;
    }
};

} // namespace

void RegisterBarcodeEditor()
{
    auto &factory = RegisteredEditorWindows().elementEditor;
    if (factory.target<BarcodeEditorFactory>())
        return; // registered last, by an earlier call
    factory = BarcodeEditorFactory{factory};
}

} // namespace Quillmark5
