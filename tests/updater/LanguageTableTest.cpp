#include "updater/LanguageTable.h"

#include "UpdaterSandbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

// Compiles a small table of two languages into folder: English with ids 1,
// 2 and 32, Greek with a text for 1, an empty (finished) text for 2.
bool WriteFixtureTables(const QString &folder, bool withEnglish = true)
{
    const auto compile = [&folder](const QString &code, const QString &body) {
        const QString ts = folder + QStringLiteral("/orvoupdate_") + code + QStringLiteral(".ts");
        QFile file(ts);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\"><context><name></name>%1</context></TS>\n")
                       .arg(body)
                       .toUtf8());
        file.close();
        return QProcess::execute(QStringLiteral(KV_UPDATER_LRELEASE),
                                 {QStringLiteral("-idbased"), QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                                  folder + QStringLiteral("/orvoupdate_") + code + QStringLiteral(".qm")})
            == 0;
    };
    const QString message = QStringLiteral("<message id=\"%1\"><source>x</source><translation>%2</translation></message>");
    if (withEnglish
        && !compile(QStringLiteral("en"), message.arg(1).arg(QStringLiteral("Version "))
                                              + message.arg(2).arg(QStringLiteral("Auto update"))
                                              + message.arg(32).arg(QStringLiteral("A new update for |! is available."))))
        return false;
    return compile(QStringLiteral("gr"), message.arg(1).arg(QStringLiteral("Έκδοση "))
                                             + message.arg(2).arg(QString()));
}

std::set<int> IdsOfTsFile(const QString &path)
{
    QFile file(path);
    std::set<int> ids;
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    static const QRegularExpression id(QStringLiteral("<message id=\"(\\d+)\">"));
    auto it = id.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        ids.insert(it.next().captured(1).toInt());
    return ids;
}

} // namespace

TEST(UpdaterLanguageTable, BeforeLoadingNothingAndEnglishCode)
{
    UpdaterSandbox sandbox;
    EXPECT_EQ(GetLangText(2), QString());
    EXPECT_EQ(CurrentLanguage(), 0);
    EXPECT_EQ(CurrentLanguageCode(), QStringLiteral("en"));
}

// The program's own words, each as it has always read, slips included: a
// text is known by its words as well as by its number.
TEST(UpdaterLanguageTable, BuiltInEnglishTexts)
{
    UpdaterSandbox sandbox;
    ASSERT_TRUE(LoadLanguageTable());
    EXPECT_EQ(CurrentLanguage(), kUpdaterEnglish);
    struct Case {
        int32_t id;
        const char *text;
    } cases[] = {
        {1, "Version "},
        {2, "Auto update"},
        {52, " is already running.\nWait for the operation to finish."},
        {32, "A new update for |! is available.\nDownload the update?\n\nNo personal information will be sent\n"
             "during the update process."},
        {14, "|1 is still running.\nTo proceed with the update the program must be closed.\n\nClose |1 and update it?"},
        {15, "Unable to close |1.\n\nManually close the program e click on \"Install\" again."},
        {18, "The updated process did not successfully complete."},
        {21, "The update operation in not complete.\nComplete the update?\n\n- Choose \"No\" to close the update "
             "utility.\n- Choose \"Yes\" "},
        {68, "Unable to perfomr update."},
        {87, "The update requires administrative privileges to be performed.\n\nRe-launch the update with "
             "administrative privileges."},
        {65, ""},
        {0, ""},
        {88, ""},
        {-1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetLangText(c.id), QString::fromUtf8(c.text)) << c.id;
}

TEST(UpdaterLanguageTable, SelectionByCodeAndIndex)
{
    UpdaterSandbox sandbox;
    ASSERT_TRUE(LoadLanguageTable());
    struct Case {
        const char *code;
        bool accepted;
        int32_t language;  // after the call, starting from English
    } cases[] = {{"GR", true, 11}, {"gr", true, 11}, {"se", true, 13}, {"el", false, 1}, {"sv", false, 1},
                 {"en-US", false, 1}, {" it", false, 1}, {"", false, 1}, {"fi", true, 18}, {"EN", true, 1}};
    for (const Case &c : cases) {
        SetLanguageByIndex(kUpdaterEnglish);
        EXPECT_EQ(SetLanguageByCode(QString::fromLatin1(c.code)), c.accepted) << c.code;
        EXPECT_EQ(CurrentLanguage(), c.language) << c.code;
    }
    SetLanguageByCode(QStringLiteral("gr"));
    EXPECT_EQ(CurrentLanguageCode(), QStringLiteral("gr"));
    EXPECT_FALSE(SetLanguageByIndex(0));
    EXPECT_FALSE(SetLanguageByIndex(19));
    EXPECT_EQ(CurrentLanguage(), 11);
    // The shipped Greek table answers in Greek.
    EXPECT_EQ(GetLangText(2), QStringLiteral("Αυτόματη ενημέρωση"));
}

TEST(UpdaterLanguageTable, SelectionBySystemLocale)
{
    UpdaterSandbox sandbox;
    ASSERT_TRUE(LoadLanguageTable());
    struct Case {
        const char *locale;
        bool accepted;
        const char *code;
    } cases[] = {{"es_ES", true, "es"}, {"es_MX", true, "es"}, {"pt_BR", true, "pt"}, {"pt_PT", true, "pt"},
                 {"nn_NO", true, "no"}, {"nb_NO", true, "no"}, {"sv_FI", true, "se"}, {"el_GR", true, "gr"},
                 {"de_LI", true, "de"}, {"en_PH", true, "en"}, {"cs_CZ", false, "fr"}, {"de_BE", false, "fr"},
                 {"es_US", false, "fr"}, {"C", false, "fr"}};
    for (const Case &c : cases) {
        SetLanguageByCode(QStringLiteral("fr"));
        EXPECT_EQ(SetLanguageByLocale(QLocale(QString::fromLatin1(c.locale))), c.accepted) << c.locale;
        EXPECT_EQ(CurrentLanguageCode(), QString::fromLatin1(c.code)) << c.locale;
    }
}

TEST(UpdaterLanguageTable, EmptyTextOfALanguageFallsBackToEnglish)
{
    UpdaterSandbox sandbox;
    QTemporaryDir folder;
    ASSERT_TRUE(WriteFixtureTables(folder.path()));
    ASSERT_TRUE(LoadLanguageTable(folder.path()));
    // Right after loading the texts are English whatever the locale.
    EXPECT_EQ(GetLangText(1), QStringLiteral("Version "));
    ASSERT_TRUE(SetLanguageByCode(QStringLiteral("GR")));
    EXPECT_EQ(GetLangText(1), QStringLiteral("Έκδοση "));
    EXPECT_EQ(GetLangText(2), QStringLiteral("Auto update"));
    EXPECT_EQ(GetLangText(32), QStringLiteral("A new update for |! is available."));
    // A language without a table answers in English too.
    ASSERT_TRUE(SetLanguageByCode(QStringLiteral("tr")));
    EXPECT_EQ(GetLangText(1), QStringLiteral("Version "));
}

TEST(UpdaterLanguageTable, MissingOrDamagedEnglishFailsAndKeepsTheTablesInUse)
{
    UpdaterSandbox sandbox;
    ASSERT_TRUE(LoadLanguageTable());
    SetLanguageByCode(QStringLiteral("de"));
    const QString inUse = GetLangText(2);

    QTemporaryDir noEnglish;
    ASSERT_TRUE(WriteFixtureTables(noEnglish.path(), false));
    EXPECT_FALSE(LoadLanguageTable(noEnglish.path()));

    QTemporaryDir damaged;
    QFile junk(damaged.path() + QStringLiteral("/orvoupdate_en.qm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a table");
    junk.close();
    EXPECT_FALSE(LoadLanguageTable(damaged.path()));

    // A text whose length claims more than the file holds would make a
    // lookup read past the table: refused at loading.
    QTemporaryDir overlong;
    ASSERT_TRUE(WriteFixtureTables(overlong.path()));
    QFile english(overlong.path() + QStringLiteral("/orvoupdate_en.qm"));
    ASSERT_TRUE(english.open(QIODevice::ReadWrite));
    QByteArray bytes = english.readAll();
    const qsizetype text = bytes.indexOf(QByteArray("\0V\0e\0r\0s\0i\0o\0n\0 ", 16));
    ASSERT_GE(text, 4); // the text follows its 4-byte length, high byte first
    bytes[text - 4] = char(0x91);
    english.seek(0);
    english.write(bytes);
    english.close();
    EXPECT_FALSE(LoadLanguageTable(overlong.path()));

    EXPECT_FALSE(LoadLanguageTable(QStringLiteral("/nonexistent/folder")));
    EXPECT_EQ(CurrentLanguageCode(), QStringLiteral("de"));
    EXPECT_EQ(GetLangText(2), inUse);
}

TEST(UpdaterLanguageTable, EveryLanguageFileHoldsTheSameIds)
{
    const QDir folder(QStringLiteral(KV_SOURCE_DIR "/updater/translations"));
    const std::set<int> english = IdsOfTsFile(folder.filePath(QStringLiteral("orvoupdate_en.ts")));
    // 1 to 87 without 65, 100, the box buttons 101 to 105, the update
    // address texts 106 and 107, and the runtime folder's text 108.
    ASSERT_EQ(english.size(), 95u);
    EXPECT_EQ(english.count(65), 0u);
    const QStringList files = folder.entryList({QStringLiteral("orvoupdate_*.ts")}, QDir::Files);
    EXPECT_EQ(files.size(), kUpdaterLanguageCount);
    for (int32_t index = 1; index <= kUpdaterLanguageCount; ++index) {
        const QString name = QStringLiteral("orvoupdate_") + LanguageCodeOf(index) + QStringLiteral(".ts");
        EXPECT_TRUE(files.contains(name)) << name.toStdString();
        EXPECT_EQ(IdsOfTsFile(folder.filePath(name)), english) << name.toStdString();
    }
}

} // namespace KV_UNITY_ID
