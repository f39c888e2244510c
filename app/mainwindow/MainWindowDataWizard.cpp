// The data wizard on the selected group (or the job's only one): the
// popup menus, the tool palette, the label-group dialog's wizard button,
// the start-up dialog and the element editors' field button open it here.
#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/MainWindow.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"

#include <exception>

namespace Quillmark5 {

void MainWindow::ShowDataWizard()
{
    BusyPointer busy;
    const std::shared_ptr<kvLabelPrinter5::LabelGroup> group = Menus().Codes().ManageTargetGroup();
    if (!group || !editorWindows_.dataWizard)
        return;
    QString failure;
    try {
        const std::unique_ptr<IDataWizard> wizard = editorWindows_.dataWizard();
        if (!wizard)
            return;
        wizard->SetGroup(group);
        busy.Release();
        wizard->ShowModal(this);
        if (wizard->Success()) {
            // The link was committed into the group: one undo step that
            // keeps the records.
            session_->SetIsDirty(true);
            session_->SaveState(GetText(110308), true);
        }
    } catch (const platform::ComError &e) {
        failure = e.Description().isEmpty() ? GetText(110204) : e.Description();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
        if (failure.isEmpty())
            failure = GetText(110204);
    }
    busy.Release();
    if (!failure.isEmpty())
        ShowMessage(failure, MbOk | MbIconStop, this);
    SafeSetFocus(this);
}

} // namespace Quillmark5
