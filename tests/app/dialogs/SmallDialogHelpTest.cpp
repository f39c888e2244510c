// The help icon of the rotation and colour dialogs: a click opens the
// dialog's own help topic, as F1 does, and the icon is dressed like every
// other dialog's (picture and tool tip) without taking the keyboard focus.
#include "app/dialogs/ColorDialog.h"
#include "app/dialogs/RotationDialog.h"
#include "app/help/HelpLinks.h"
#include "app/shell/TextTable.h"
#include "app/support/UrlOpenerScope.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

struct HelpCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> make;
    int32_t topic;
};

class SmallDialogHelpTest : public ::testing::TestWithParam<HelpCase> {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
    }
};

TEST_P(SmallDialogHelpTest, TheHelpIconAndF1OpenTheDialogsTopic)
{
    QuillmarkTest::UrlOpenerScope browser;
    const std::unique_ptr<QDialog> dialog = GetParam().make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    auto *icon = dialog->findChild<QToolButton *>(QStringLiteral("imgHelp"));
    ASSERT_NE(icon, nullptr) << "the dialog has a help icon";
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->icon().isNull());
    EXPECT_EQ(icon->toolTip(), GetText(103001).trimmed());
    EXPECT_EQ(icon->focusPolicy(), Qt::NoFocus) << "Tab walks the dialog's own controls only";

    icon->click();
    QTest::keyRelease(dialog.get(), Qt::Key_F1);
    const QUrl page = QUrl::fromLocalFile(HelpTopicUrl(GetParam().topic) + QStringLiteral("index.html"));
    ASSERT_EQ(browser.opened.size(), 2u);
    EXPECT_EQ(browser.opened[0], page);
    EXPECT_EQ(browser.opened[1], page);
    EXPECT_TRUE(dialog->isVisible()) << "help leaves the dialog open";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SmallDialogHelpTest,
    ::testing::Values(HelpCase{"Rotation", [] { return std::unique_ptr<QDialog>(new RotationDialog()); }, 2240},
                      HelpCase{"Colour", [] { return std::unique_ptr<QDialog>(new ColorDialog()); }, 2300}),
    [](const ::testing::TestParamInfo<HelpCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace KV_UNITY_ID
