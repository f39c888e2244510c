#pragma once
// The keys the sheet takes to turn pages and zoom, and the command each one
// runs. The sheet dispatches through this table, and the help's list of
// these keys is written from it (tools/gen_help_pages.py reads the rows
// below), so the help says what the keys do. A row names its command by the
// toolbar or menu text of the same command where there is one.
#include <Qt>

#include <cstdint>

namespace Quillmark5 {

enum class SheetKeyCommand { FirstPage, PreviousPage, NextPage, LastPage, ZoomIn, ZoomOut };

struct SheetKey {
    int key;
    bool keypad; // only the keypad's key counts
    const char *name; // as the help names the key
    SheetKeyCommand command;
    int32_t text; // the toolbar's text of the same command; 0 for none
};

// clang-format off
inline constexpr SheetKey kSheetKeys[] = {
    {Qt::Key_PageUp, false, "Page Up", SheetKeyCommand::NextPage, 110770},
    {Qt::Key_PageDown, false, "Page Down", SheetKeyCommand::PreviousPage, 110768},
    {Qt::Key_Home, false, "Home", SheetKeyCommand::FirstPage, 110766},
    {Qt::Key_End, false, "End", SheetKeyCommand::LastPage, 110772},
    {Qt::Key_Plus, true, "+ on the keypad", SheetKeyCommand::ZoomIn, 0},
    {Qt::Key_Minus, true, "- on the keypad", SheetKeyCommand::ZoomOut, 0},
};
// clang-format on

// The row of a key with these modifiers, or null.
inline const SheetKey *FindSheetKey(int key, Qt::KeyboardModifiers modifiers)
{
    for (const SheetKey &row : kSheetKeys)
        if (row.key == key && (!row.keypad || (modifiers & Qt::KeypadModifier)))
            return &row;
    return nullptr;
}

} // namespace Quillmark5
