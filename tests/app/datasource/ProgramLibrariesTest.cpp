// The program itself printing a job linked to a file ("/P job"): the
// window's libraries and those of the other source kinds and of the scanner
// are not even mapped, and the one a linked workbook needs is loaded when
// it is read.
// The dynamic loader's own log (LD_DEBUG=files) tells what was mapped.
#include "DataSourceTestSupport.h"

#include "app/support/ProgramProcess.h"

#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using QuillmarkTest::MakeRecordSet;

namespace {

// The window's libraries: the program opens them for its window only, and
// the engine opens its widgets side when a print system is asked. Qt's
// network module (the window answers the update program with it) and its
// SVG module (the window's pictures, drawn through a plugin) come with the
// window too.
const char *const kWindowLibraries[] = {"libQuillmarkApp.so",     "libkvLabelPrinter5Widgets.so.5",
                                        "libQt6Widgets.so.6",     "libQt6PrintSupport.so.6",
                                        "libQt6Network.so.6",     "libQt6Svg.so.6"};

// Every library that is opened on first use.
const char *const kLazyLibraries[] = {KV_SONAME_ZIP,     KV_SONAME_FREEXL, KV_SONAME_SHP,  KV_SONAME_MDB, KV_SONAME_MDBSQL,
                                      KV_SONAME_MARIADB, KV_SONAME_ODBC,   KV_SONAME_SANE, KV_SONAME_GIF};

// A job of one label per record of the linked file, printed to the PDF
// printer; the job keeps one record until the program reads the file.
void WriteLinkedJob(const QString &job, int16_t connectionType, const QString &file, const QString &table)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    auto group = control->LabelGroups()->Add(1);
    group->Texts()->Add(QStringLiteral("Shelf"));
    auto holder = group->DataHolder();
    holder->SetConnectionType(connectionType);
    holder->SetFile(file);
    holder->SetTable(table);
    holder->SetUseHeader(true);
    holder->SetFieldDelimiter(QStringLiteral(","));
    holder->SetAutoUpdate(true);
    holder->SetSupportsUpdate(true);
    holder->SetRepetitions(1);
    holder->SetRecordset(MakeRecordSet({{QStringLiteral("Name")}}, {{QStringLiteral("first")}}));
    holder->SetCount(1);
    control->PrintSettings()->SetDeviceName(PdfPrinterName());
    QVariant target(job);
    const int32_t parts = kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;
    ASSERT_EQ(control->Save(target, parts), parts);
}

struct ProgramRun {
    int exitCode = -1;
    QString loaderLog;
    QStringList pdfs;
};

ProgramRun PrintWithLoaderLog(const QTemporaryDir &root, const QString &job)
{
    QProcessEnvironment env = QuillmarkTest::ProgramEnvironment(root.path());
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const QuillmarkTest::ProgramExit exit =
        QuillmarkTest::RunProgram(QStringLiteral(QUILLMARK5_PROGRAM), {QStringLiteral("/P"), job}, env);
    ProgramRun run;
    run.exitCode = exit.exitCode;
    run.loaderLog = QString::fromLocal8Bit(exit.standardError);
    QDirIterator it(root.filePath(QStringLiteral("home")), {QStringLiteral("*.pdf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        run.pdfs << it.next();
    return run;
}

// Whether the loader mapped the library ("file=libx.so.1 [0];  needed by
// ..." or "...;  dynamically loaded by ...").
bool Mapped(const QString &loaderLog, const char *soname)
{
    return loaderLog.contains(QStringLiteral("file=") + QLatin1String(soname) + QLatin1Char(' '));
}

} // namespace

TEST(ProgramLibraries, APrintMapsOnlyTheLibraryOfItsSourceKind)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString csv = root.filePath(QStringLiteral("records.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name\n");
        for (int i = 0; i < 30; ++i)
            file.write("name " + QByteArray::number(i) + '\n');
    }
    const QString workbook = QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/people.xlsx");
    const struct {
        const char *what;
        int16_t type;
        QString file;
        const char *table;
        const char *needed; // the one library the read maps, or none
    } cases[] = {
        {"delimited text", 6, csv, "", nullptr},
        {"workbook", 1, workbook, "Sheet1$", KV_SONAME_ZIP},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir run;
        const QString job = run.filePath(QStringLiteral("job.lpa"));
        WriteLinkedJob(job, c.type, c.file, QString::fromLatin1(c.table));
        const ProgramRun printed = PrintWithLoaderLog(run, job);
        EXPECT_EQ(printed.exitCode, 0) << printed.loaderLog.right(2000).toStdString();
        EXPECT_EQ(printed.pdfs.size(), 1);
        // The log is the loader's: the program's own libraries are in it.
        ASSERT_TRUE(Mapped(printed.loaderLog, "libQt6Core.so.6"));
        for (const char *soname : kLazyLibraries)
            EXPECT_EQ(Mapped(printed.loaderLog, soname), c.needed && qstrcmp(soname, c.needed) == 0) << soname;
        for (const char *soname : kWindowLibraries)
            EXPECT_FALSE(Mapped(printed.loaderLog, soname)) << soname;
    }
}

namespace {

// readelf's report on a library (-W: one line per entry).
QString Readelf(const QString &library, const QStringList &what)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), QStringList{QStringLiteral("-W")} + what + QStringList{library});
    const bool ran = readelf.waitForFinished(60000) && readelf.exitStatus() == QProcess::NormalExit
                     && readelf.exitCode() == 0;
    EXPECT_TRUE(ran) << "readelf (binutils) could not read " << library.toStdString();
    return ran ? QString::fromLocal8Bit(readelf.readAllStandardOutput()) : QString();
}

// The functions a library defines and exports ("FUNC" in its dynamic symbol
// table with a section index).
QSet<QString> DefinedFunctions(const QString &library)
{
    QSet<QString> functions;
    for (const QString &line : Readelf(library, {QStringLiteral("--dyn-syms")}).split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // Num: Value Size Type Bind Vis Ndx Name
        if (f.size() >= 8 && f[3] == QLatin1String("FUNC") && f[6] != QLatin1String("UND"))
            functions.insert(f[7].section(QLatin1Char('@'), 0, 0));
    }
    return functions;
}

} // namespace

// Each of our shared libraries binds the calls, function pointers and
// virtual-table slots of its own functions when it is linked: the loader
// looks none of them up as a program starts (a print-mode start looked up
// some 1,500 of them), and nothing outside can stand in for one.
TEST(ProgramLibraries, OurLibrariesBindTheirOwnFunctionsWhenLinked)
{
    const QStringList libraries = QStringLiteral(KV_OWN_SHARED_LIBRARIES).split(QLatin1Char('|'));
    ASSERT_EQ(libraries.size(), 5);
    for (const QString &library : libraries) {
        SCOPED_TRACE(library.toStdString());
        const QSet<QString> own = DefinedFunctions(library);
        ASSERT_GT(own.size(), 100);
        QStringList boundAtStart;
        for (const QString &line : Readelf(library, {QStringLiteral("--relocs")}).split(QLatin1Char('\n'))) {
            // Offset Info Type Symbol's-value Symbol's-name + addend
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            if (f.size() >= 5 && f[0].startsWith(QLatin1String("0000"))) {
                const QString symbol = f[4].section(QLatin1Char('@'), 0, 0);
                if (own.contains(symbol))
                    boundAtStart << f[2] + QLatin1Char(' ') + symbol;
            }
        }
        EXPECT_TRUE(boundAtStart.isEmpty()) << boundAtStart.size() << " relocations, the first: "
                                            << boundAtStart.mid(0, 5).join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace KV_UNITY_ID
