// The text editor and the active-item dialog join the program's windows.
#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/editors/text/TextEditor.h"
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

void RegisterTextEditor()
{
    RegisterActiveItemDialog();
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The other element editors register in any order: keep theirs.
    auto previous = RegisteredEditorWindows().elementEditor;
    RegisteredEditorWindows().elementEditor = [previous](int32_t kind) -> std::unique_ptr<IElementEditor> {
        if (kind == kEditText)
            return std::make_unique<TextEditor>();
        return previous ? previous(kind) : nullptr;
    };
}

} // namespace Quillmark5
