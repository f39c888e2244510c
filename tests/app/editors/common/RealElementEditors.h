// The main window's element editors made as the program makes them, whatever
// other tests registered.
#pragma once

#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/editors/text/TextEditor.h"
#include "app/mainwindow/MainWindow.h"

#include <memory>

namespace QuillmarkTest {

inline void UseRealElementEditors(Quillmark5::MainWindow &window)
{
    using namespace Quillmark5;
    window.Dialogs().Editors().elementEditor = [](int32_t kind) -> std::unique_ptr<IElementEditor> {
        switch (kind) {
        case kEditBarcode: return std::make_unique<BarcodeEditor>();
        case kEditText: return std::make_unique<TextEditor>();
        case kEditGraphic: return std::make_unique<GraphicEditor>();
        case kEditPageBox: return std::make_unique<PageBoxEditor>();
        default: return nullptr;
        }
    };
}

} // namespace QuillmarkTest
