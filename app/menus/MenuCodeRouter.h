// What the codes of the Edit and Manage menus run, wherever the item was
// chosen (the menu bar or a context menu of the label view): a command of
// the MenuCommands, or the front/back order of the selected object with its
// own undo step. Also the target of the Manage items and which of them can
// run. Needs no window: the job session, the window's shared state and the
// commands are all it reads.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace kvLabelPrinter5 {
class LabelGroup;
}

namespace Quillmark5 {

class JobSession;
class MenuCommands;
struct MainWindowState;

class MenuCodeRouter {
public:
    using Group = std::shared_ptr<kvLabelPrinter5::LabelGroup>;
    // Which Manage items have a target: the group itself, its records, a
    // clicked label cell, a group to copy, a group in the buffer.
    struct ManageItemStates {
        bool hasTarget = false;
        bool hasRecords = false;
        bool cellClicked = false;
        bool canCopyGroup = false;
        bool canPasteGroup = false;
    };

    // commands answers the target in effect at each call (a test may put a
    // stand-in in place of the window's own meanwhile).
    MenuCodeRouter(MainWindowState &state, JobSession &session, std::function<MenuCommands &()> commands);

    // An Edit code (the absolute value of the item's data); caption names
    // the undo step of a front/back change.
    void RunEditCode(int32_t code, const QString &caption);
    void RunManageCode(int32_t code, const Group &group);
    // The group the Manage items act on: the selected one, else the only
    // one; null for none.
    Group ManageTargetGroup() const;
    ManageItemStates ManageStatesOf(const Group &target) const;

private:
    void ChangeOrder(bool toFront, const QString &caption);

    MainWindowState &state_;
    JobSession &session_;
    std::function<MenuCommands &()> commands_;
};

} // namespace Quillmark5
