// The status panels' texts, made without a window.
#include "app/mainwindow/StatusTexts.h"
#include "app/shell/TextTable.h"
#include "engine/preview/PreviewTypes.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace Quillmark5 {
namespace {

TEST(StatusTextsTest, LayoutJoinsBrandAndNameAndCutsLongOnes)
{
    const QString n64(64, QLatin1Char('n'));
    const struct {
        const char *name;
        QString brand;
        QString layoutName;
        QString expected;
    } cases[] = {
        {"both", QStringLiteral("Brand"), QStringLiteral("Name"), QStringLiteral("Brand - Name")},
        {"name alone", QString(), QStringLiteral("Name"), QStringLiteral("Name")},
        {"brand alone", QStringLiteral("Brand"), QString(), QStringLiteral("Brand")},
        {"neither", QString(), QString(), QString()},
        {"exactly the longest shown", QString(), n64, n64},
        {"one longer is cut", QString(), n64 + QLatin1Char('x'), n64 + QStringLiteral("...")},
        {"the joint counts", QString(30, QLatin1Char('b')), QString(40, QLatin1Char('n')),
         QString(30, QLatin1Char('b')) + QStringLiteral(" - ") + QString(31, QLatin1Char('n')) +
             QStringLiteral("...")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusTexts::Layout(c.brand, c.layoutName), c.expected);
    }
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());
}

TEST(StatusTextsTest, ZoomToolTipByMode)
{
    using namespace kvLabelPrinter5;
    // A percentage clears the tooltip; the fitted modes name themselves.
    const auto percentage = StatusTexts::ZoomToolTip(kvZMPercentage);
    ASSERT_TRUE(percentage.has_value());
    EXPECT_TRUE(percentage->isEmpty());
    EXPECT_EQ(StatusTexts::ZoomToolTip(kvZMLabel), GetText(110270));
    EXPECT_EQ(StatusTexts::ZoomToolTip(kvZMWholePage), GetText(110271));
    EXPECT_EQ(StatusTexts::ZoomToolTip(kvZMPageWidth), GetText(110272));
    // An unknown mode leaves the panel's tooltip as it is.
    EXPECT_FALSE(StatusTexts::ZoomToolTip(kvZMPageWidth + 1).has_value());
    EXPECT_FALSE(StatusTexts::ZoomToolTip(-1).has_value());
}

TEST(StatusTextsTest, FiguresCarryThousandsSeparators)
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(StatusTexts::Page(12345, 1234567), QStringLiteral("Page 12,345/1,234,567"));
    EXPECT_EQ(StatusTexts::Labels(1, 24, 1000), QStringLiteral("Labels 1-24/1,000"));
    EXPECT_EQ(StatusTexts::Groups(0), QStringLiteral("Groups: 0"));
    EXPECT_EQ(StatusTexts::Zoom(150), QStringLiteral("Zoom 150%"));
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());
}

} // namespace
} // namespace Quillmark5
