#include "app/shell/DesktopColors.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using platform::RGBColor;

TEST(DesktopColors, DesktopColoursFollowThePalette)
{
    const QPalette old = QApplication::palette();
    QPalette palette = old;
    palette.setColor(QPalette::Mid, QColor(10, 20, 30));
    palette.setColor(QPalette::Dark, QColor(40, 50, 60));
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    QApplication::setPalette(palette);
    EXPECT_EQ(ExplorerBarGradientColor1(), RGBColor(10, 20, 30));
    EXPECT_EQ(ExplorerBarGradientColor2(), RGBColor(40, 50, 60));
    EXPECT_EQ(BrowserLinkColor(0), int32_t(RGBColor(1, 2, 3)));
    EXPECT_EQ(BrowserLinkColor(1), 0xFF0000); // blue as an RGB value
    EXPECT_EQ(BrowserLinkColor(2), int32_t(RGBColor(128, 0, 128)));
    EXPECT_EQ(BrowserLinkColor(3), 0xFF0000);
    EXPECT_EQ(BrowserLinkColor(4), 0);
    EXPECT_EQ(BrowserLinkColor(5), 0);
    EXPECT_EQ(BrowserLinkUnderline(), 2);
    QApplication::setPalette(old);
}

} // namespace KV_UNITY_ID
