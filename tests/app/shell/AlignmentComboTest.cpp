#include "app/shell/AlignmentCombo.h"
#include "app/support/EnglishTexts.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(AlignmentComboTest, AlignmentChoicesFollowWhatTheComboHolds)
{
    QuillmarkTest::UseEnglishTexts();
    QComboBox combo;
    combo.addItem(QStringLiteral("kept"));
    FillAlignmentCombo(&combo, true);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentIndex(), 0);
    const char *texts[] = {"kept", "Left", "Centre", "Right"};
    const int flags[] = {0, 1, 2, 4};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(combo.itemText(i), QLatin1String(texts[i]));
        EXPECT_EQ(combo.itemData(i).toInt(), flags[i]);
    }
    QComboBox vertical;
    FillAlignmentCombo(&vertical, false);
    ASSERT_EQ(vertical.count(), 3);
    EXPECT_EQ(vertical.currentIndex(), -1);
    EXPECT_EQ(vertical.itemText(1), QStringLiteral("Middle"));
    EXPECT_EQ(vertical.itemData(0).toInt(), 8);
    EXPECT_EQ(vertical.itemData(2).toInt(), 32);
}

} // namespace KV_UNITY_ID
