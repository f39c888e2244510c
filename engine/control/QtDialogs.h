// Qt's modal dialogs behind the dialog seam (the engine's widgets library):
// what QtDialogSeam shows.
#pragma once

#include "engine/control/DialogSeam.h"

namespace kvLabelPrinter5 {

class QtDialogs final : public DialogSeam {
public:
    bool ChooseColor(const ColorDialogRequest &request, CustomColors &customColors,
                     platform::OleColor &chosenRgb) override;
    bool GetFileName(const FileDialogRequest &request, FileDialogResult &result) override;
    bool ChooseFont(const FontDialogRequest &request, FontDialogResult &result) override;
    bool PrintDialog(const PrintDialogRequest &request, PrintDialogResult &result) override;
    QString BrowseFolder(const FolderDialogRequest &request) override;
};

} // namespace kvLabelPrinter5
