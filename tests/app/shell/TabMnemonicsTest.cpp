#include "app/shell/TabMnemonics.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(TabMnemonicsTest, TabMnemonicsAreAddedOnceAndAvoidTheWindowsOtherKeys)
{
    // A dialog whose button and other tab already use "g" and "d".
    QWidget dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget;
    layout->addWidget(tabs);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new QPushButton(QStringLiteral("&Data wizard...")));
    tabs->addTab(page, QStringLiteral("General"));
    tabs->addTab(new QWidget, QStringLiteral("Pa&ge"));
    tabs->addTab(new QWidget, QStringLiteral("Data"));
    tabs->addTab(new QWidget, QStringLiteral("Data source"));
    tabs->addTab(new QWidget, QStringLiteral("Dd"));
    tabs->addTab(new QWidget, QString());
    AddTabMnemonics(tabs);
    AddTabMnemonics(tabs);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("G&eneral")); // "g" is the Page tab's
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Pa&ge"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("D&ata"));    // "d" is the button's
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Data &source"));
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("Dd"));      // no free letter: none
    EXPECT_EQ(tabs->tabText(5), QString());
}

} // namespace KV_UNITY_ID
