// Stand-in until the data-source refresh arrives.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

bool MainWindow::UpdateDataSource(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &, bool, QString &errorText)
{
    errorText.clear();
    return false;
}

} // namespace Quillmark5
