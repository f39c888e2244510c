// Loads the text table and chooses English, so that tests compare real
// texts rather than empty ones.
#pragma once

#include "app/shell/TextTable.h"

#include <gtest/gtest.h>

namespace QuillmarkTest {

inline void UseEnglishTexts()
{
    QString error;
    ASSERT_TRUE(Quillmark5::LoadLanguageFile(error)) << error.toStdString();
    Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
    ASSERT_FALSE(Quillmark5::GetText(110605).isEmpty());
}

} // namespace QuillmarkTest
