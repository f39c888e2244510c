#include "updater/UpdaterArguments.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

// The main program's 11 fields with mode and the optional fields replaced.
QString ArgumentLine(const QString &mode, const QString &topic = QString(), int fieldCount = 11,
                     const QString &language = QStringLiteral("it"), const QString &noRestore = QStringLiteral("1"))
{
    QStringList fields = {QStringLiteral(" https://elsewhere.example/u.txt"), QStringLiteral("Quillmark 5"),
                          QStringLiteral("/opt/evil"), QStringLiteral("Quillmark 5*"), QStringLiteral("ThunderRT6Form"),
                          QString(), topic, QString(), mode, language, noRestore};
    while (fields.size() > fieldCount)
        fields.removeLast();
    while (fields.size() < fieldCount)
        fields << QStringLiteral("extra");
    return fields.join(QLatin1Char('|'));
}

} // namespace

TEST(UpdaterArguments, KindByFieldCountAndRestorePath)
{
    struct Case {
        QString line;
        CommandLineKind kind;
    } cases[] = {
        {QString(), CommandLineKind::Empty},
        {QStringLiteral("   "), CommandLineKind::Empty},
        {ArgumentLine("2", {}, 8), CommandLineKind::WrongFieldCount},
        {ArgumentLine("2", {}, 9), CommandLineKind::Arguments},
        {ArgumentLine("2", {}, 10), CommandLineKind::Arguments},
        {ArgumentLine("2", {}, 11), CommandLineKind::Arguments},
        {ArgumentLine("2", {}, 12), CommandLineKind::WrongFieldCount},
        {QStringLiteral("\"/home/ann/My Restore Points/2026-12-01.kvr\""), CommandLineKind::RestorePoint},
        {QStringLiteral("/home/ann/My Restore Points/2026-12-01.KVR"), CommandLineKind::RestorePoint},
        // A ".kvr" inside an argument string is a field, not a restore point.
        {QStringLiteral("a|b|c|d|e|f|g|h|2|en|x.kvr"), CommandLineKind::Arguments},
        {QStringLiteral("/home/ann/notes.txt"), CommandLineKind::WrongFieldCount},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseCommandLine(c.line).kind, c.kind) << c.line.toStdString();
}

TEST(UpdaterArguments, RestorePathLosesItsQuotesAndKeepsBlanks)
{
    const UpdaterArguments args = ParseCommandLine(QStringLiteral("  \"/home/ann/My Restore.kvr\"  "));
    EXPECT_EQ(args.RestorePointPath, QStringLiteral("/home/ann/My Restore.kvr"));
}

TEST(UpdaterArguments, ModeIsRoundedAndKeptOnlyFromZeroToThree)
{
    struct Case {
        const char *field;
        int32_t mode;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 0}, {"-1", 0},
                 {"x", 0}, {"2.6", 3}, {"2.5", 2}, {"", 0}, {"1e400", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(ParseCommandLine(ArgumentLine(QString::fromLatin1(c.field))).UpdateMode, c.mode) << c.field;
}

TEST(UpdaterArguments, HelpTopicOnlyFromANumber)
{
    struct Case {
        const char *field;
        int32_t topic;
    } cases[] = {{"1200", 1200}, {" 1200 ", 1200}, {"12.5", 12}, {"13.5", 14}, {"12a", 0}, {"help", 0}, {"", 0},
                 {"99999999999", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(ParseCommandLine(ArgumentLine(QStringLiteral("2"), QString::fromLatin1(c.field))).HelpTopic, c.topic)
            << c.field;
}

TEST(UpdaterArguments, LanguageAndRestorePointFlagByFieldCount)
{
    struct Case {
        int fields;
        const char *noRestore;
        bool hasLanguage;
        bool noRestorePoint;
    } cases[] = {{9, "1", false, false}, {10, "1", true, false}, {11, "0", true, false},
                 {11, "1", true, true},  {11, "2", true, true},   {11, "", true, false}};
    for (const Case &c : cases) {
        const UpdaterArguments args = ParseCommandLine(
            ArgumentLine(QStringLiteral("2"), QString(), c.fields, QStringLiteral("gr"), QString::fromLatin1(c.noRestore)));
        EXPECT_EQ(args.HasLanguageCode, c.hasLanguage) << c.fields;
        EXPECT_EQ(args.NoRestorePoint, c.noRestorePoint) << c.fields << c.noRestore;
        if (c.hasLanguage) {
            EXPECT_EQ(args.LanguageCode, QStringLiteral("gr"));
        }
    }
}

TEST(UpdaterArguments, FieldsAreNotTrimmedButTheLineIs)
{
    const UpdaterArguments args =
        ParseCommandLine(QStringLiteral("  addr| Title |path|cap|cls| help.chm |1|2|0|en|0  "));
    EXPECT_EQ(args.fields.first(), QStringLiteral("addr"));
    EXPECT_EQ(args.MainProgramTitle, QStringLiteral(" Title "));
    EXPECT_EQ(args.HelpFile, QStringLiteral(" help.chm "));
    EXPECT_EQ(args.RestoreHelpTopic, 2);
    EXPECT_EQ(args.fields.last(), QStringLiteral("0"));
}

} // namespace KV_UNITY_ID
