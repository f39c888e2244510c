// Every text id the program asks for has an English text, every English
// text is asked for, and every language file holds the same ids as the
// English one. Ids are found as literals of the id ranges anywhere in the
// program's sources (GetText calls, tables of ids, constants) and in
// "text-ids:" notes where the code computes them (single ids and ranges
// "a-b"); the help pages' {t:id} references count as asked for too.
#include "app/shell/TextTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace KV_UNITY_ID {

namespace {

QString SourceDir()
{
#ifdef KV_SOURCE_DIR
    return QStringLiteral(KV_SOURCE_DIR);
#else
    return qEnvironmentVariable("KV_SOURCE_DIR");
#endif
}

// Where each id is used: id -> first file that uses it.
std::map<int, QString> IdsUsedByTheProgram()
{
    // A number of six digits from 100001 to 129999 or 300000 to 309999 is a
    // text id wherever it stands in the program's sources.
    static const QRegularExpression literal(QStringLiteral(R"(\b(1[0-2]\d{4}|30\d{4})\b)"));
    static const QRegularExpression note(QStringLiteral(R"(text-ids:([\d\s\-]+))"));
    static const QRegularExpression item(QStringLiteral(R"((\d+)(?:\s*-\s*(\d+))?)"));
    std::map<int, QString> ids;
    QDirIterator it(SourceDir() + QStringLiteral("/app"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            const int id = m.next().captured(1).toInt();
            if (id != 100000)
                ids.emplace(id, path);
        }
        for (auto m = note.globalMatch(text); m.hasNext();) {
            for (auto i = item.globalMatch(m.next().captured(1)); i.hasNext();) {
                const auto match = i.next();
                const int first = match.captured(1).toInt();
                const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
                for (int id = first; id <= last; ++id)
                    ids.emplace(id, path);
            }
        }
    }
    return ids;
}

// id -> translation of one .ts file.
std::map<int, QString> ReadTable(const QString &path, QString *error)
{
    std::map<int, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open");
        return texts;
    }
    QXmlStreamReader xml(&file);
    int id = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toInt();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation") && id != 0)
            texts[id] = xml.readElementText();
    }
    if (xml.hasError())
        *error = xml.errorString();
    return texts;
}

QString TranslationsDir() { return SourceDir() + QStringLiteral("/resources/translations"); }

// The ids the help pages name ({t:id} in the topic sources).
std::set<int> IdsOfTheHelpPages()
{
    static const QRegularExpression reference(QStringLiteral(R"(\{t:(\d+)\})"));
    std::set<int> ids;
    QFile file(SourceDir() + QStringLiteral("/tools/help_topics.py"));
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto m = reference.globalMatch(text); m.hasNext();)
        ids.insert(m.next().captured(1).toInt());
    return ids;
}

// Texts the table keeps for parts of the program that this system does not
// have: the file-type registration of the desktop (110087 to 110091, 110220,
// 110221), the desktop mail program's contact fields (110222 to 110251) and
// the bulk-mail program's database (110203), and the notice that only an
// administrator may install updates (300118). A translator keeps them so
// that the table stays whole.
bool KeptForFeaturesThisSystemLacks(int id)
{
    return (id >= 110087 && id <= 110091) || id == 110203 || (id >= 110220 && id <= 110251) || id == 300118;
}

} // namespace

TEST(TextIds, EveryIdTheProgramUsesHasEnglishText)
{
    ASSERT_FALSE(SourceDir().isEmpty());
    const std::map<int, QString> used = IdsUsedByTheProgram();
    ASSERT_GE(used.size(), 9u); // the scan itself works: the shell alone uses more
    QString error;
    const std::map<int, QString> english = ReadTable(TranslationsDir() + QStringLiteral("/quillmark_en.ts"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    QString loadError;
    ASSERT_TRUE(Quillmark5::LoadLanguageFile(loadError));
    Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
    for (const auto &[id, file] : used) {
        const auto found = english.find(id);
        EXPECT_TRUE(found != english.end() && !found->second.trimmed().isEmpty())
            << "text " << id << " used in " << file.toStdString() << " has no English text";
        // And the compiled-in table answers with it.
        EXPECT_FALSE(Quillmark5::GetText(id).isEmpty()) << id;
    }
}

TEST(TextIds, EveryEnglishTextIsAskedFor)
{
    ASSERT_FALSE(SourceDir().isEmpty());
    const std::map<int, QString> used = IdsUsedByTheProgram();
    const std::set<int> help = IdsOfTheHelpPages();
    ASSERT_FALSE(help.empty());
    QString error;
    const std::map<int, QString> english = ReadTable(TranslationsDir() + QStringLiteral("/quillmark_en.ts"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const auto &[id, text] : english) {
        if (KeptForFeaturesThisSystemLacks(id))
            continue;
        // A text left behind by a change of the code, or an id the code
        // computes without a "text-ids:" note beside it.
        EXPECT_TRUE(used.count(id) || help.count(id))
            << "text " << id << " (\"" << text.toStdString() << "\") is shown nowhere";
    }
}

TEST(TextIds, EveryLanguageFileHoldsTheEnglishIds)
{
    QString error;
    const std::map<int, QString> english = ReadTable(TranslationsDir() + QStringLiteral("/quillmark_en.ts"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::set<int> englishIds;
    for (const auto &entry : english)
        englishIds.insert(entry.first);

    const QStringList files = QDir(TranslationsDir()).entryList({QStringLiteral("quillmark_*.ts")}, QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral("quillmark_en.ts")));
    for (const QString &name : files) {
        const std::map<int, QString> texts = ReadTable(TranslationsDir() + u'/' + name, &error);
        EXPECT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
        std::set<int> ids;
        for (const auto &entry : texts)
            ids.insert(entry.first);
        EXPECT_EQ(ids, englishIds) << name.toStdString() << " holds other ids than quillmark_en.ts";
    }
}

} // namespace KV_UNITY_ID
