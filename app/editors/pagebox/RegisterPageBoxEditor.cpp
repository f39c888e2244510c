// The page-box editor joins the element editors: the factory answers the
// page-box kind and hands every other kind to the factory it wraps.
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

namespace {

struct PageBoxEditorFactory {
    std::function<std::unique_ptr<IElementEditor>(int32_t)> previous;

    std::unique_ptr<IElementEditor> operator()(int32_t kind) const
    {
        if (kind == kEditPageBox)
            return std::make_unique<PageBoxEditor>();
        return previous ? previous(kind) : nullptr;
    }
};

} // namespace

void RegisterPageBoxEditor()
{
    auto &factory = RegisteredEditorWindows().elementEditor;
    if (factory.target<PageBoxEditorFactory>())
        return; // already the outermost factory
    factory = PageBoxEditorFactory{factory};
}

} // namespace Quillmark5
