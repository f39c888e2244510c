#include "app/shell/TextTable.h"
#include "app/shell/UrlSeam.h"
#include "tests/app/support/ScriptedMessageSeam.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// Every test starts from the compiled-in tables in English.
class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    }
    void TearDown() override
    {
        QString error;
        LoadLanguageFile(error);
    }
};

QString LreleasePath()
{
    for (auto location : {QLibraryInfo::BinariesPath, QLibraryInfo::LibraryExecutablesPath}) {
        const QString path = QLibraryInfo::path(location) + QStringLiteral("/lrelease");
        if (QFile::exists(path))
            return path;
    }
    return QStringLiteral("lrelease");
}

// Writes a small id-based table for one language and compiles it as the
// build does.
void WriteTable(const QString &folder, const QString &code, const QList<QPair<int, QString>> &texts)
{
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" language=\"%1\"><context><name></name>\n")
                     .arg(code);
    for (const auto &[id, text] : texts)
        ts += QStringLiteral("<message id=\"%1\"><source>x</source><translation>%2</translation></message>\n")
                  .arg(id)
                  .arg(text.toHtmlEscaped());
    ts += QStringLiteral("</context></TS>\n");
    const QString tsPath = folder + QStringLiteral("/quillmark_") + code + QStringLiteral(".ts");
    QFile file(tsPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ts.toUtf8());
    file.close();
    QProcess lrelease;
    lrelease.start(LreleasePath(), {QStringLiteral("-idbased"), QStringLiteral("-silent"), tsPath,
                                    QStringLiteral("-qm"),
                                    folder + QStringLiteral("/quillmark_") + code + QStringLiteral(".qm")});
    ASSERT_TRUE(lrelease.waitForFinished(30000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
}

} // namespace

TEST_F(TextTableTest, CompiledEnglishTableAnswersWithItsTextsAsWritten)
{
    EXPECT_EQ(LanguageIndex(), kEnglish);
    EXPECT_EQ(GetText(110887), QStringLiteral("Don't ask me again"));
    // Texts that are joined to others keep their trailing blank.
    EXPECT_EQ(GetText(110090), QStringLiteral("Open with "));
    EXPECT_EQ(GetText(1), QString());
}

TEST_F(TextTableTest, CompiledTablesAnswerInEachLanguageChosenAndBack)
{
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"German", "Nicht mehr fragen"},
        {"French", "Ne plus me demander"},
        {"English", "Don't ask me again"},
        {"German", "Nicht mehr fragen"},
    };
    for (const auto &c : cases) {
        SetLanguageName(QString::fromLatin1(c.name));
        EXPECT_EQ(GetText(110887), QString::fromUtf8(c.text)) << c.name;
    }
    // Every compiled language has its own text (none falls back to English).
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        SetLanguageIndex(language);
        if (language != kEnglish) {
            EXPECT_NE(GetText(110887), QStringLiteral("Don't ask me again")) << LanguageName(language).toStdString();
        }
    }
    SetLanguageIndex(kEnglish);
}

TEST_F(TextTableTest, MissingTranslationFallsBackToEnglishThenToEmpty)
{
    QTemporaryDir dir;
    WriteTable(dir.path(), QStringLiteral("en"),
               {{500, QStringLiteral("Colour")}, {501, QStringLiteral("Width")}, {502, QString()}});
    WriteTable(dir.path(), QStringLiteral("de"), {{500, QStringLiteral("Farbe")}, {501, QString()}});
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error, dir.path())) << error.toStdString();
    SetLanguageName(QStringLiteral("German"));

    EXPECT_EQ(GetText(500), QStringLiteral("Farbe"));
    EXPECT_EQ(GetText(501), QStringLiteral("Width")); // empty in German
    EXPECT_EQ(GetText(502), QString());               // empty in both
    EXPECT_EQ(GetText(999), QString());               // no record at all
    EXPECT_EQ(GetText(500), QStringLiteral("Farbe")); // a miss leaves later lookups intact

    // A language with no table at all answers in English.
    SetLanguageIndex(5);
    EXPECT_EQ(GetText(500), QStringLiteral("Colour"));
}

TEST_F(TextTableTest, PlaceholdersAreFilledInOnePassWhereTheTextPutsThem)
{
    QTemporaryDir dir;
    WriteTable(dir.path(), QStringLiteral("en"),
               {{600, QStringLiteral("|2 before |1")}, {601, QStringLiteral("a |1 b |2")},
                {602, QStringLiteral("|1 and |3")}, {603, QStringLiteral("1|0 | |1|")}});
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error, dir.path())) << error.toStdString();
    const struct {
        int32_t id;
        QStringList values;
        const char *filled;
    } cases[] = {
        {600, {QStringLiteral("x"), QStringLiteral("y")}, "y before x"},
        // A value is never searched for placeholders.
        {601, {QStringLiteral("|2"), QStringLiteral("z")}, "a |2 b z"},
        // A placeholder without a value, |0, and a lone bar stay as written.
        {602, {QStringLiteral("x")}, "x and |3"},
        {603, {QStringLiteral("x")}, "1|0 | x|"},
        {600, {}, "|2 before |1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetFilledText(c.id, c.values), QString::fromLatin1(c.filled)) << c.id;
}

TEST_F(TextTableTest, TableThatDoesNotLoadKeepsTheTablesInUseAndReportsInFixedEnglish)
{
    QTemporaryDir dir;
    WriteTable(dir.path(), QStringLiteral("en"), {{500, QStringLiteral("Colour")}});
    QFile damaged(dir.path() + QStringLiteral("/quillmark_de.qm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a translation file");
    damaged.close();

    QString error;
    EXPECT_FALSE(LoadLanguageFile(error, dir.path()));
    EXPECT_TRUE(error.contains(QStringLiteral("quillmark_de.qm"))) << error.toStdString();
    EXPECT_EQ(GetText(110887), QStringLiteral("Don't ask me again"));

    QTemporaryDir empty;
    EXPECT_FALSE(LoadLanguageFile(error, empty.path())); // no English table
    EXPECT_TRUE(error.contains(QStringLiteral("quillmark_en.qm")));

    QuillmarkTest::MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(LoadLanguageFileOrReport(empty.path()));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    EXPECT_TRUE(messages.seam->shown[0].text.startsWith(
        QStringLiteral("Unable to load language resources.\nError description: ")));
    EXPECT_TRUE(messages.seam->shown[0].text.endsWith(QStringLiteral("\n\nPlease re-install application.")));
}

TEST_F(TextTableTest, TableWhoseTextRunsPastItsEndIsRefusedAtLoading)
{
    // Found by the fuzzer: a table whose first text claimed more bytes than
    // the file holds loaded, and the first lookup read past its end.
    QTemporaryDir dir;
    WriteTable(dir.path(), QStringLiteral("en"), {{500, QStringLiteral("Colour")}});
    const QString path = dir.path() + QStringLiteral("/quillmark_en.qm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // After the 16-byte mark come sections of a tag and a 4-byte length;
    // the messages (tag 0x69) start with the text's tag and its length.
    qsizetype at = 16;
    while (at + 5 <= bytes.size() && uchar(bytes[at]) != 0x69)
        at += 5 + qsizetype(qFromBigEndian<quint32>(bytes.constData() + at + 1));
    ASSERT_LT(at + 6, bytes.size());
    ASSERT_EQ(bytes[at + 5], '\x03');
    bytes[at + 6] = char(0x91);
    file.seek(0);
    file.write(bytes);
    file.close();

    QString error;
    EXPECT_FALSE(LoadLanguageFile(error, dir.path()));
    EXPECT_TRUE(error.contains(QStringLiteral("quillmark_en.qm"))) << error.toStdString();
    EXPECT_EQ(GetText(110887), QStringLiteral("Don't ask me again"));
}

TEST_F(TextTableTest, LanguageNamesInAnyCaseAndUnknownNamesGiveEnglish)
{
    const struct {
        const char *name;
        int32_t language;
        const char *stored; // what CurrentLanguageName gives for the setting
    } cases[] = {{"GERMAN", 3, "German"},       {"german", 3, "German"},   {"norwegian", 11, "Norwegian"},
                 {"SWEDISH", 17, "Swedish"},    {"Russian", 15, "Russian"}, {"fInNiSh", 16, "Finnish"},
                 {"Klingon", 4, "English"},     {"", 4, "English"},        {"Deutsch", 4, "English"}};
    for (const auto &c : cases) {
        SetLanguageIndex(1);
        SetLanguageName(QString::fromLatin1(c.name));
        EXPECT_EQ(LanguageIndex(), c.language) << c.name;
        EXPECT_EQ(CurrentLanguageName(), QLatin1String(c.stored)) << c.name;
    }
}

TEST_F(TextTableTest, NumbersOutsideTheRangeKeepTheLanguageAndGiveItsCode)
{
    SetLanguageIndex(7);
    SetLanguageIndex(0);
    SetLanguageIndex(19);
    EXPECT_EQ(LanguageIndex(), 7);
    EXPECT_EQ(LanguageCode(0), QStringLiteral("gr"));
    EXPECT_EQ(LanguageCode(19), QStringLiteral("gr"));
    EXPECT_EQ(LanguageCode(17), QStringLiteral("se"));
    EXPECT_EQ(LanguageName(0), QStringLiteral("English"));
    EXPECT_EQ(LanguageField(), QStringLiteral("Ελληνικά"));

    const QStringList names = LanguageList();
    ASSERT_EQ(names.size(), 18);
    EXPECT_EQ(names[0], QStringLiteral("Български"));
    EXPECT_EQ(names[2], QStringLiteral("Deutsch"));
    EXPECT_EQ(names[3], QStringLiteral("English"));
    EXPECT_EQ(names[17], QStringLiteral("Türkçe"));
}

TEST_F(TextTableTest, EveryTerritoryOfAListedLanguageSelectsIt)
{
    const struct {
        QLocale locale;
        int32_t language;
    } cases[] = {
        {QLocale(QLocale::Spanish, QLocale::Mexico), 5},
        {QLocale(QLocale::English, QLocale::UnitedStates), 4},
        {QLocale(QLocale::Russian, QLocale::Russia), 15},
        {QLocale(QLocale::German, QLocale::Switzerland), 3},
        {QLocale(QLocale::French, QLocale::Canada), 6},
        {QLocale(QLocale::NorwegianNynorsk, QLocale::Norway), 11},
        {QLocale(QLocale::Swedish, QLocale::Finland), 17},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 13},
        {QLocale(QLocale::Japanese, QLocale::Japan), 4},
        {QLocale::c(), 4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale.name().toStdString();
}

TEST_F(TextTableTest, WebAddressFollowsTheLanguageAndOpensThroughTheSeam)
{
    const struct {
        int32_t language;
        const char *path;
    } cases[] = {{11, "/nb/"}, {16, "/en"}, {2, "/en"}, {1, "/en"}, {17, "/sv/"},
                 {7, "/gr/"},  {3, "/de/"}, {4, "/en"}};
    const QString site = [] {
        SetLanguageIndex(4);
        return WebSiteAddress().chopped(3);
    }();
    EXPECT_TRUE(site.startsWith(QStringLiteral("https://")));
    for (const auto &c : cases) {
        SetLanguageIndex(c.language);
        EXPECT_EQ(WebSiteAddress(), site + QLatin1String(c.path)) << c.language;
    }
    SetLanguageIndex(8);
    EXPECT_TRUE(WebSiteAddress().startsWith(QStringLiteral("https://")));
    EXPECT_FALSE(WebSiteAddress().startsWith(site + u'/'));

    QList<QUrl> opened;
    UrlOpener previous = SetUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    SetLanguageIndex(11);
    OpenWebSite();
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), site + QStringLiteral("/nb/"));
}

TEST_F(TextTableTest, LanguageCheckAtStartChangesNothing)
{
    SetLanguageIndex(15);
    CheckLanguageMisalignment();
    EXPECT_EQ(LanguageIndex(), 15);
    EXPECT_EQ(LanguageWasReset(), 0);
}

} // namespace KV_UNITY_ID
