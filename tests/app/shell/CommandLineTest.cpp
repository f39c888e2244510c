// The command line, the version line and the engine check.
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "engine/control/LibraryInfo.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(CommandLine, ModesAndJobFiles)
{
    struct Case {
        const char *text;
        bool print;
        bool skipUpdateCheck;
        const char *jobFile;
    };
    const Case cases[] = {
        {"", false, false, ""},
        {"   ", false, false, ""},
        {"\"/home/ann/My labels.lpa\"", false, false, "/home/ann/My labels.lpa"},
        // The shell's print command: lower case, the path in quotes; the
        // update check still runs.
        {"/p \"/home/ann/a b.lpa\"", true, false, "/home/ann/a b.lpa"},
        {"/P /tmp/job.lpa", true, true, "/tmp/job.lpa"},
        {"  /P /tmp/job.lpa  ", true, true, "/tmp/job.lpa"},
        // One blank more: the job file begins with it.
        {"/P  /tmp/job.lpa", true, true, " /tmp/job.lpa"},
        // Quotes are removed before the mode test, but the update check
        // looks at the text as it came.
        {"\"/P /tmp/job.lpa\"", true, false, "/tmp/job.lpa"},
        // The switch alone asks for a print and names no file: print mode
        // says that the file name is missing.
        {"/P", true, true, ""},
        {"  /p  ", true, false, ""},
        {"\"/P\"", true, false, ""},
        {"/Px.lpa", false, false, "/Px.lpa"},
        {"/tmp/a\"b.lpa", false, false, "/tmp/ab.lpa"},
    };
    for (const Case &c : cases) {
        const CommandLine line = ParseCommandLine(QString::fromUtf8(c.text));
        EXPECT_EQ(line.print, c.print) << c.text;
        EXPECT_EQ(line.skipUpdateCheck, c.skipUpdateCheck) << c.text;
        EXPECT_EQ(line.jobFile, QString::fromUtf8(c.jobFile)) << c.text;
    }
}

TEST(CommandLine, ArgumentsAfterTheProgramJoinedByOneBlank)
{
    EXPECT_EQ(JoinArguments({"Quillmark5"}), QString());
    EXPECT_EQ(JoinArguments({"Quillmark5", "/p", "a b.lpa"}), QStringLiteral("/p a b.lpa"));
    const CommandLine line = ParseCommandLine(JoinArguments({"Quillmark5", "/p", "a  b.lpa"}));
    EXPECT_TRUE(line.print);
    EXPECT_EQ(line.jobFile, QStringLiteral("a  b.lpa"));
}

// Trimming the joined line must not eat the blanks at the ends of a file's
// own name; the capital "/P" still skips the update check.
TEST(CommandLine, AFileNameKeepsTheBlanksAtItsEnds)
{
    struct Case {
        QStringList arguments;
        bool print;
        bool skipUpdateCheck;
        const char *jobFile;
    };
    const Case cases[] = {
        {{"Quillmark5", "/tmp/a.lpa "}, false, false, "/tmp/a.lpa "},
        {{"Quillmark5", " a.lpa"}, false, false, " a.lpa"},
        {{"Quillmark5", "/p", "/tmp/a.lpa "}, true, false, "/tmp/a.lpa "},
        {{"Quillmark5", "/P", "/tmp/a.lpa\t"}, true, true, "/tmp/a.lpa\t"},
        // The extra blank before the path stays the job file's own.
        {{"Quillmark5", "/P", " /tmp/job.lpa"}, true, true, " /tmp/job.lpa"},
        {{"Quillmark5", "/P", "/tmp/job.lpa"}, true, true, "/tmp/job.lpa"},
        {{"Quillmark5", "/P"}, true, true, ""},
    };
    for (const Case &c : cases) {
        const QString joined = JoinArguments(c.arguments);
        const CommandLine line = ParseCommandLine(joined);
        EXPECT_EQ(line.print, c.print) << joined.toStdString();
        EXPECT_EQ(line.skipUpdateCheck, c.skipUpdateCheck) << joined.toStdString();
        EXPECT_EQ(line.jobFile, QString::fromUtf8(c.jobFile)) << joined.toStdString();
    }
}

TEST(CommandLine, EngineCheckComparesTheLinkedVersion)
{
    EXPECT_TRUE(LabelEngineAvailable());
    EXPECT_EQ(kvLabelPrinter5::LibraryVersionText(), ProgramVersionText());
    EXPECT_FALSE(LabelEngineAvailable(QStringLiteral("4.9.0")));
}

TEST(CommandLine, VersionLine)
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error));
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(VersionLine(), GetText(111018) + QStringLiteral(" %1.%2.0 Build %3")
                                                   .arg(ProgramMajor())
                                                   .arg(ProgramMinor())
                                                   .arg(ProgramRevision()));
    EXPECT_TRUE(VersionLine().endsWith(QStringLiteral(".0 Build ") + QString::number(ProgramRevision())));
}

} // namespace KV_UNITY_ID
