// The graphic editor joins the program's element editors: the factory
// makes it for graphics and hands every other kind to the factory that was
// there before.
#include "app/editors/IEditor.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

namespace {

struct GraphicEditorFactory {
    std::function<std::unique_ptr<IElementEditor>(int32_t kind)> previous;

    std::unique_ptr<IElementEditor> operator()(int32_t kind) const
    {
        if (kind == kEditGraphic)
            return std::make_unique<GraphicEditor>();
        return previous ? previous(kind) : nullptr;
    }
};

} // namespace

void RegisterGraphicEditor()
{
    auto &factory = RegisteredEditorWindows().elementEditor;
    // Registered already (and nothing wrapped it since): nothing to do.
    if (factory.target<GraphicEditorFactory>())
        return;
    factory = GraphicEditorFactory{factory};
}

} // namespace Quillmark5
