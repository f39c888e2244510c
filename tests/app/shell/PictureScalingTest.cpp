#include "app/shell/PictureScaling.h"
#include "app/shell/ProgramResources.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(PictureScaling, IconsAndBitmapsAtOtherSizes)
{
    const QIcon icon = IconFromResource(QStringLiteral("TLBPRINT16"));
    EXPECT_EQ(&IconAtSize(icon, 48), &icon);
    EXPECT_EQ(StretchIcon(icon, 32, 32).size(), QSize(32, 32));
    EXPECT_EQ(StretchIcon(icon, -40, 20).size(), QSize(40, 20));
    EXPECT_TRUE(StretchIcon(QIcon(), 32, 32).isNull());

    QPixmap bitmap(10, 6);
    bitmap.fill(Qt::blue);
    EXPECT_EQ(StretchBitmap(bitmap, 20, -12, 24).size(), QSize(20, 12));
    EXPECT_EQ(StretchBitmap(bitmap, 0, 0, 0).size(), QSize(10, 6));
    EXPECT_EQ(StretchBitmap(bitmap, 0, 3, 32).size(), QSize(10, 3));
    EXPECT_TRUE(StretchBitmap(bitmap, 20, 12, 2).isNull()); // no such bit depth
    EXPECT_TRUE(StretchBitmap(QPixmap(), 20, 12, 0).isNull());
}

} // namespace KV_UNITY_ID
