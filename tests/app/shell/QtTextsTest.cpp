// Qt's own texts (standard buttons, context menus) follow the main program's
// interface language in all 18 languages.
#include "app/shell/TextTable.h"
#include "tests/app/shell/QtTextsExpected.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

int32_t LanguageOfCode(const char *code)
{
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        if (LanguageCode(language) == QLatin1String(code))
            return language;
    }
    return 0;
}

class QtTextsInEveryLanguage : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    }
    void TearDown() override { SetLanguageIndex(kEnglish); }
};

TEST_P(QtTextsInEveryLanguage, MessageBoxButtonsAndTheLineEditMenuSpeakTheLanguage)
{
    const QtTextsOfLanguage &expected = kQtTexts[GetParam()];
    const int32_t language = LanguageOfCode(expected.code);
    ASSERT_NE(language, 0) << expected.code;
    SetLanguageIndex(language);

    QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Question?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(ButtonTexts(box), Expected(expected.yes, expected.no, expected.cancel));

    const QStringList menu = LineEditMenuTexts();
    EXPECT_TRUE(menu.contains(QString::fromUtf8(expected.copy))) << menu.join(u'|').toStdString();
    EXPECT_TRUE(menu.contains(QString::fromUtf8(expected.selectAll))) << menu.join(u'|').toStdString();
    if (language != kEnglish) {
        EXPECT_FALSE(menu.contains(QStringLiteral("&Copy"))) << menu.join(u'|').toStdString();
        EXPECT_FALSE(menu.contains(QStringLiteral("Select All"))) << menu.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QtTextsInEveryLanguage, ::testing::Range(size_t(0), kQtTexts.size()),
                         [](const ::testing::TestParamInfo<size_t> &info) { return QtTextsRowName(info.param); });

TEST(QtTexts, ChangingTheLanguageReplacesQtsTextsInsteadOfStackingThem)
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    // German from the system, then Greek from the supplement, then back.
    SetLanguageIndex(LanguageOfCode("de"));
    SetLanguageIndex(LanguageOfCode("gr"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Άκυρο"));
    SetLanguageIndex(LanguageOfCode("de"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // A text the German file leaves out comes in English, not in Greek.
    EXPECT_EQ(QCoreApplication::translate("QPPDOptionsModel", "Value"), QStringLiteral("Value"));
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Reloading the tables returns to English with them.
    SetLanguageIndex(LanguageOfCode("se"));
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

} // namespace

} // namespace KV_UNITY_ID
