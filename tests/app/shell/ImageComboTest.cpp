#include "app/shell/ImageCombo.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(DialogPictures, ClearImageComboRemovesTheIcons)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QComboBox combo;
    combo.addItem(QIcon(red), QStringLiteral("a"));
    combo.addItem(QIcon(red), QStringLiteral("b"));
    QToolBar toolbar;
    toolbar.addAction(QIcon(red), QStringLiteral("load"));
    ClearImageCombo(&combo);
    ClearImageCombo(&toolbar);
    EXPECT_TRUE(combo.itemIcon(0).isNull());
    EXPECT_TRUE(combo.itemIcon(1).isNull());
    EXPECT_EQ(combo.count(), 2);
    EXPECT_TRUE(toolbar.actions().first()->icon().isNull());
    ClearImageCombo(nullptr);
}

} // namespace KV_UNITY_ID
