// The program's texts for a fuzz target whose code words its refusals from
// the text table: the program loads the table before any reader runs, and a
// refusal must never come out empty.
#pragma once

#include "app/shell/TextTable.h"

#include <QString>

inline void LoadProgramTexts()
{
    static const bool loaded = [] {
        QString error;
        return Quillmark5::LoadLanguageFile(error);
    }();
    if (!loaded)
        __builtin_trap();
}
