#include "app/shell/AppIcon.h"
#include "app/shell/ProgramResources.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(AppIcon, AppIconOnWindowAndApplication)
{
    QWidget window;
    SetAppIcon(&window);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    const QImage expected = IconFromResource(QStringLiteral("AAA")).pixmap(32).toImage();
    EXPECT_EQ(window.windowIcon().pixmap(32).toImage(), expected);
    SetAppIcon(&window, QStringLiteral("NOSUCHICON")); // keeps the icon, raises nothing
    EXPECT_EQ(window.windowIcon().pixmap(32).toImage(), expected);
    QApplication::setWindowIcon(QIcon());
}

} // namespace KV_UNITY_ID
