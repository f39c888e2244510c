// Qt's own texts follow the update program's language in all 18 languages:
// its real message boxes show their standard buttons, and text boxes their
// context menus, in the language the main program passes.
#include "tests/app/shell/QtTextsExpected.h"
#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;
using namespace QuillmarkTest;

namespace {

class UpdaterQtTexts : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override { ASSERT_TRUE(LoadLanguageTable()); }
    void TearDown() override { SetLanguageByIndex(kUpdaterEnglish); }
};

// Shows a question of the update program's own message seam and answers No,
// returning the button texts of the box as it was shown.
QStringList ShownYesNoButtons(int32_t &answer)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts = ButtonTexts(*box);
        box->button(QMessageBox::No)->click();
    });
    answer = StandardUpdaterMessageSeam()->ShowBox(QStringLiteral("Install now?"), kMbYesNo,
                                                   QStringLiteral("OrvoUpdate"), nullptr);
    return texts;
}

TEST_P(UpdaterQtTexts, MessageBoxButtonsAndTheLineEditMenuSpeakTheLanguage)
{
    const QtTextsOfLanguage &expected = kQtTexts[GetParam()];
    ASSERT_TRUE(SetLanguageByCode(QString::fromLatin1(expected.code)));

    int32_t answer = 0;
    EXPECT_EQ(ShownYesNoButtons(answer), Expected(expected.yes, expected.no, ""));
    EXPECT_EQ(answer, kMrNo);

    QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Question?"),
                    QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(expected.cancel));

    const QStringList menu = LineEditMenuTexts();
    EXPECT_TRUE(menu.contains(QString::fromUtf8(expected.copy))) << menu.join(u'|').toStdString();
    EXPECT_TRUE(menu.contains(QString::fromUtf8(expected.selectAll))) << menu.join(u'|').toStdString();
    if (GetParam() != 0) {
        EXPECT_FALSE(menu.contains(QStringLiteral("&Copy"))) << menu.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, UpdaterQtTexts, ::testing::Range(size_t(0), kQtTexts.size()),
                         [](const ::testing::TestParamInfo<size_t> &info) { return QtTextsRowName(info.param); });

TEST(UpdaterQtTextsSwitch, EachLanguageReplacesTheLastAndEnglishOrUnloadingRemovesThem)
{
    ASSERT_TRUE(LoadLanguageTable());
    ASSERT_TRUE(SetLanguageByCode(QStringLiteral("gr")));
    ASSERT_TRUE(SetLanguageByCode(QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // A text the German file leaves out comes in English, not in Greek.
    EXPECT_EQ(QCoreApplication::translate("QPPDOptionsModel", "Value"), QStringLiteral("Value"));
    ASSERT_TRUE(SetLanguageByIndex(kUpdaterEnglish));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // An unknown code changes nothing.
    ASSERT_TRUE(SetLanguageByCode(QStringLiteral("se")));
    EXPECT_FALSE(SetLanguageByCode(QStringLiteral("sv")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Avbryt"));
    UnloadLanguageTable();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    ASSERT_TRUE(LoadLanguageTable());
}

} // namespace

} // namespace KV_UNITY_ID
