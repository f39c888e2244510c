// The contact and bulk-mail kinds: their stores do not exist on this
// system, so each load fails with its own text, silent or not, and says why
// in the interface language.
#include "DataSourceTestSupport.h"

#include "app/shell/TextTable.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

TEST(ContactSources, FailWithTheirTextsAndLeaveSuccessAlone)
{
    using Loader = std::function<std::shared_ptr<platform::RecordSet>(cDataSource &, bool &, bool, QString &)>;
    struct Case {
        const char *kind;
        int32_t textId;
        Loader load;
    };
    const Case cases[] = {
        {"Outlook contacts", 110201,
         [](cDataSource &s, bool &ok, bool silent, QString &err) { return s.RsOutlook(ok, silent, err); }},
        {"address book", 110202,
         [](cDataSource &s, bool &ok, bool silent, QString &err) { return s.RsExpress(ok, silent, err); }},
        {"bulk-mail list", 110207,
         [](cDataSource &s, bool &ok, bool silent, QString &err) {
             return s.RsMailvane(QStringLiteral("secret"), ok, silent, QStringLiteral("Qty"), false, err);
         }},
    };
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    const int32_t previousLanguage = LanguageIndex();
    // English, then German, whose texts differ from the English ones.
    const int32_t german = LanguageOfLocale(QLocale(QLocale::German));
    ASSERT_NE(german, kEnglish);
    for (const int32_t language : {kEnglish, german}) {
        SetLanguageIndex(language);
        const QString why = GetText(110666);
        ASSERT_FALSE(why.isEmpty()) << "the reason has a text";
        for (const auto &c : cases) {
            for (bool silent : {false, true}) {
                cDataSource source;
                AddRecordLog log(source);
                for (bool before : {false, true}) {
                    bool ok = before;
                    QString err = QStringLiteral("old");
                    log.errors.clear();
                    EXPECT_FALSE(c.load(source, ok, silent, err)) << c.kind;
                    EXPECT_EQ(ok, before) << c.kind << ": the success flag is never set";
                    EXPECT_EQ(err, GetText(c.textId) + QStringLiteral("\r\n\r\n") + why)
                        << c.kind << " in " << LanguageName(language).toStdString();
                    EXPECT_EQ(log.errors, silent ? QStringList() : QStringList{err}) << c.kind;
                    EXPECT_TRUE(log.recNums.empty());
                }
            }
        }
    }
    SetLanguageIndex(previousLanguage);
}

} // namespace KV_UNITY_ID
