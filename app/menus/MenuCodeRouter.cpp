#include "app/menus/MenuCodeRouter.h"

#include "app/mainwindow/MainWindowState.h"
#include "app/menus/MenuCommands.h"
#include "app/menus/MultiSelectionItems.h"
#include "app/session/JobSession.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/IMoveable.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"

#include <utility>

namespace Quillmark5 {

namespace {

using Command = void (MenuCommands::*)();
struct CodeCommand {
    int32_t code;
    Command run;
};

// The codes that run one command without arguments.
constexpr CodeCommand kEditCommands[] = {
    {1, &MenuCommands::SetMoveable},
    {2, &MenuCommands::SetMoveable},
    {3, &MenuCommands::SetMoveable},
    {4, &MenuCommands::SetMoveable},
    {5, &MenuCommands::CutMoveable},
    {8, &MenuCommands::DeleteMoveble},
    {11, &MenuCommands::MultiElementSetFont},
    {12, &MenuCommands::MultiElementSetForecolor},
    {13, &MenuCommands::MultiElementSetBackcolor},
    {14, &MenuCommands::Undo},
    {15, &MenuCommands::Redo},
    {60, &MenuCommands::CopyMoveable},
    {70, &MenuCommands::PasteMoveble},
};

constexpr CodeCommand kManageCommands[] = {
    {7, &MenuCommands::DeleteLabel},
    {8, &MenuCommands::CopyLabelToClipboard},
    {11, &MenuCommands::ShowDataWizard},
    {13, &MenuCommands::SetSheet},
    {60, &MenuCommands::CopyMoveable},
    {70, &MenuCommands::PasteMoveble},
    {80, &MenuCommands::CopyGroup},
    {90, &MenuCommands::PasteGroup},
};

template <size_t N> bool RunListed(const CodeCommand (&table)[N], int32_t code, MenuCommands &commands)
{
    for (const CodeCommand &entry : table) {
        if (entry.code == code) {
            (commands.*entry.run)();
            return true;
        }
    }
    return false;
}

} // namespace

MenuCodeRouter::MenuCodeRouter(MainWindowState &state, JobSession &session,
                               std::function<MenuCommands &()> commands)
    : state_(state), session_(session), commands_(std::move(commands))
{
}

void MenuCodeRouter::RunEditCode(int32_t code, const QString &caption)
{
    MenuCommands &commands = commands_();
    if (RunMultiOperationCode(code, commands) || RunListed(kEditCommands, code, commands))
        return;
    if (code == 9 || code == 10)
        ChangeOrder(code == 9, caption);
}

void MenuCodeRouter::ChangeOrder(bool toFront, const QString &caption)
{
    if (!state_.LastSelMov)
        return;
    state_.LastSelMov->zOrder(toFront);
    session_.SetIsDirty(true);
    // Its own undo step, so that Undo takes back this change and not an
    // older one.
    QString description = caption;
    session_.SaveState(description.remove(QLatin1Char('&')));
}

void MenuCodeRouter::RunManageCode(int32_t code, const Group &group)
{
    MenuCommands &commands = commands_();
    if (RunListed(kManageCommands, code, commands))
        return;
    switch (code) {
    case 1:
        commands.SetLabelGroup(group, QString(), 0);
        break;
    case 2:
    case 3:
    case 4:
        commands.AddElement(code - 1);
        break;
    case 6:
        commands.AddLabel(commands.AutoStartEditor());
        break;
    case 9: {
        QString errorText;
        commands.UpdateDataSource(group, false, errorText);
        break;
    }
    case 12:
        commands.AddElement(4);
        break;
    default:
        break;
    }
}

MenuCodeRouter::Group MenuCodeRouter::ManageTargetGroup() const
{
    if (state_.LastSelGroup)
        return state_.LastSelGroup;
    const auto groups = session_.Control().LabelGroups();
    return groups->Count() == 1 ? groups->Item(1) : nullptr;
}

MenuCodeRouter::ManageItemStates MenuCodeRouter::ManageStatesOf(const Group &target) const
{
    ManageItemStates states;
    states.hasTarget = target != nullptr;
    states.hasRecords = states.hasTarget && target->DataHolder() && target->DataHolder()->HasRecordset();
    // The label-cell picture is of the target group's label.
    states.cellClicked = states.hasTarget && state_.LastSelRow > 0 && state_.LastSelCol > 0;
    states.canCopyGroup = states.hasTarget ||
                          (state_.LastSelMov && state_.LastSelMov->MoveableType() != kvLabelPrinter5::kvET_PageBox);
    states.canPasteGroup = commands_().CanPasteGroup();
    return states;
}

} // namespace Quillmark5
