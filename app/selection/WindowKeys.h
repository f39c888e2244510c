#pragma once
// The main window's command keys: the keys of its actions (Ctrl+N, Ctrl+Z,
// F1...) and the sheet's keys for the selection (Delete, A, W, E, Esc, Tab),
// each with the command it runs. The window binds its actions' keys from
// this table, the sheet dispatches its keys by it, the menus show the keys
// from it, and the help names the keys from it (tools/gen_help_pages.py
// reads the rows below: a {k:Command} in a help text is the row's name), so
// menus, help and keys say the same. The page and zoom keys are in
// SheetKeys.h.
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <cstdint>

namespace Quillmark5 {

enum class WindowKeyCommand {
    New, Open, Save, Print, Quit, Undo, Redo, Cut, Copy, Paste, Delete,
    Font, ForeColor, BackColor, EditSelection, LeaveInsertTool, SelectNext, SelectPrevious, Help
};

enum class WindowKeyScope {
    // An action of the window: works whatever control of the window has the
    // focus, matches its modifiers exactly and runs once per stroke.
    Window,
    // A key of the sheet and the tool palette, with any modifiers, so that
    // a letter or Delete typed into a box of the window stays in that box.
    Sheet,
};

struct WindowKey {
    WindowKeyCommand command;
    WindowKeyScope scope;
    const char *action; // the object name of the window's action; "" for a sheet key
    QKeyCombination keys[2]; // the second one Qt::Key_unknown ({}) when there is one key
    const char *name; // as the help names the key
    const char *menu; // the menu's key column: this, then the text menuKey when not 0
    int32_t menuKey;
    int32_t text; // the menu item that runs the same command; 0 for none
};

// clang-format off
inline constexpr WindowKey kWindowKeys[] = {
    {WindowKeyCommand::New, WindowKeyScope::Window, "actNew", {Qt::CTRL | Qt::Key_N, {}}, "Ctrl+N", "CTRL+N", 0, 104103},
    {WindowKeyCommand::Open, WindowKeyScope::Window, "actOpen", {Qt::CTRL | Qt::Key_O, {}}, "Ctrl+O", "CTRL+O", 0, 104071},
    {WindowKeyCommand::Save, WindowKeyScope::Window, "actSave", {Qt::CTRL | Qt::Key_S, {}}, "Ctrl+S", "CTRL+S", 0, 104031},
    {WindowKeyCommand::Print, WindowKeyScope::Window, "actPrint", {Qt::CTRL | Qt::Key_P, {}}, "Ctrl+P", "CTRL+P", 0, 104023},
    {WindowKeyCommand::Quit, WindowKeyScope::Window, "actQuit", {Qt::CTRL | Qt::Key_Q, Qt::ALT | Qt::Key_F4}, "Ctrl+Q", "CTRL+Q", 0, 110884},
    {WindowKeyCommand::Undo, WindowKeyScope::Window, "actUndo", {Qt::CTRL | Qt::Key_Z, {}}, "Ctrl+Z", "CTRL+Z", 0, 104110},
    {WindowKeyCommand::Redo, WindowKeyScope::Window, "actRedo", {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, {}}, "Ctrl+Shift+Z", "CTRL+SHIFT+Z", 0, 104111},
    {WindowKeyCommand::Cut, WindowKeyScope::Window, "actCut", {Qt::CTRL | Qt::Key_X, {}}, "Ctrl+X", "CTRL+X", 0, 104046},
    {WindowKeyCommand::Copy, WindowKeyScope::Window, "actCopy", {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}, "Ctrl+C", "CTRL+C", 0, 104047},
    {WindowKeyCommand::Paste, WindowKeyScope::Window, "actPaste", {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}, "Ctrl+V", "CTRL+V", 0, 104048},
    {WindowKeyCommand::Delete, WindowKeyScope::Sheet, "", {QKeyCombination(Qt::Key_Delete), {}}, "Delete", "", 104050, 104049},
    {WindowKeyCommand::Font, WindowKeyScope::Sheet, "", {Qt::CTRL | Qt::Key_A, {}}, "Ctrl+A", "CTRL+A", 0, 104051},
    {WindowKeyCommand::ForeColor, WindowKeyScope::Sheet, "", {Qt::CTRL | Qt::Key_W, {}}, "Ctrl+W", "CTRL+W", 0, 104052},
    {WindowKeyCommand::BackColor, WindowKeyScope::Sheet, "", {Qt::CTRL | Qt::Key_E, {}}, "Ctrl+E", "CTRL+E", 0, 104053},
    {WindowKeyCommand::EditSelection, WindowKeyScope::Window, "actEditSelection", {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}, "Ctrl+Enter", "CTRL+", 104045, 104112},
    {WindowKeyCommand::LeaveInsertTool, WindowKeyScope::Sheet, "", {QKeyCombination(Qt::Key_Escape), {}}, "Esc", "", 0, 0},
    // Shift+Tab comes as Backtab.
    {WindowKeyCommand::SelectNext, WindowKeyScope::Sheet, "", {QKeyCombination(Qt::Key_Tab), {}}, "Tab", "", 0, 0},
    {WindowKeyCommand::SelectPrevious, WindowKeyScope::Sheet, "", {QKeyCombination(Qt::Key_Backtab), {}}, "Shift+Tab", "", 0, 0},
    {WindowKeyCommand::Help, WindowKeyScope::Window, "actHelp", {QKeyCombination(Qt::Key_F1), {}}, "F1", "F1", 0, 0},
};
// clang-format on

inline const WindowKey &WindowKeyOf(WindowKeyCommand command)
{
    for (const WindowKey &row : kWindowKeys)
        if (row.command == command)
            return row;
    return kWindowKeys[0]; // every command has a row (the tests hold it)
}

// The keys of a window action, for QAction::setShortcuts.
inline QList<QKeySequence> WindowKeySequences(WindowKeyCommand command)
{
    QList<QKeySequence> keys;
    for (const QKeyCombination &key : WindowKeyOf(command).keys)
        if (key.key() != Qt::Key_unknown)
            keys << QKeySequence(key);
    return keys;
}

// The sheet key a stroke of this key runs (its modifiers do not count), or
// null.
inline const WindowKey *FindSheetCommandKey(int key)
{
    for (const WindowKey &row : kWindowKeys)
        if (row.scope == WindowKeyScope::Sheet && row.keys[0].key() == key)
            return &row;
    return nullptr;
}

} // namespace Quillmark5
