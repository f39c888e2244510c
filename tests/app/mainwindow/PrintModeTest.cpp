// "/P file": the program prints without a window and tells by its exit
// status whether it printed. The program itself runs as a child process with
// its own home folder; a cancelled job is driven inside this process.
#include "MainWindowFixture.h"

#include "app/support/ProgramProcess.h"

#include "app/printing/PrintModeJob.h"
#include "app/shell/Startup.h"
#include "engine/print/PrintSettings.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QStringList errLines;
    QStringList outLines;
    QStringList pdfs;
};

// Every PDF below folder.
QStringList PdfsBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

QStringList Lines(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class PrintModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        environment_ = QuillmarkTest::ProgramEnvironment(root_.path());
    }
    QString Home() const { return root_.filePath(QStringLiteral("home")); }
    QString Jobs() const { return root_.filePath(QStringLiteral("jobs")); }

    // The program with a home folder of its own and no printer queues.
    ProgramRun Start(const QStringList &arguments, const QString &platform = QStringLiteral("offscreen"),
                     int timeoutMs = 60000)
    {
        QProcessEnvironment env = environment_;
        // An empty platform leaves the choice to the program.
        if (platform.isEmpty())
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        const QuillmarkTest::ProgramExit exit =
            QuillmarkTest::RunProgram(QStringLiteral(QUILLMARK5_PROGRAM), arguments, env, Jobs(), timeoutMs);
        ProgramRun run;
        run.exitCode = exit.exitCode;
        run.errLines = Lines(exit.standardError);
        run.outLines = Lines(exit.standardOutput);
        run.pdfs = PdfsBelow(Home());
        return run;
    }
    QString Settings() const
    {
        QFile file(Home() + QStringLiteral("/.config/Quillmark/Quillmark.ini"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir root_;
    QProcessEnvironment environment_;
};

int PdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000))
        return -1;
    for (const QString &line : Lines(info.readAllStandardOutput()))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

bool QpdfAccepts(const QString &pdf)
{
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    return check.waitForFinished(30000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

// A job of one group of `quantity` labels on A4 sheets of 24.
QString WriteLabels(const QString &path, int32_t quantity)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    control->LabelGroups()->Add(quantity)->Texts()->Add(QStringLiteral("Shelf"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVariant target(path);
    EXPECT_EQ(control->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);
    return path;
}

// Texts and barcodes in two groups (20 and 10 labels).
void WriteStock(const QString &job)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    for (int32_t quantity : {20, 10}) {
        const auto group = control->LabelGroups()->Add(quantity);
        group->Texts()->Add(QStringLiteral("Bin %1").arg(quantity));
        group->Barcodes()->Add(kvCode128, QStringLiteral("BIN%1").arg(quantity), 0xFFFFFF, 0,
                               QStringLiteral("Arial"), 2, 10, 20, 8);
    }
    QDir().mkpath(QFileInfo(job).absolutePath());
    QVariant target(job);
    EXPECT_EQ(control->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);
}

} // namespace

TEST_F(PrintModeTest, GoodJobPrintsAndExitsZero)
{
    const QString job = WriteLabels(Jobs() + QStringLiteral("/three sheets.lpa"), 50);
    const ProgramRun run = Start({QStringLiteral("/P"), job});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errLines.isEmpty()) << run.errLines.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(run.pdfs.size(), 1);
    EXPECT_EQ(QFileInfo(run.pdfs[0]).fileName(), QStringLiteral("Quillmark - three sheets.lpa 1.pdf"));
    EXPECT_EQ(PdfPages(run.pdfs[0]), 3);
    EXPECT_TRUE(QpdfAccepts(run.pdfs[0]));
    // Where the PDF printer wrote is said on standard output.
    EXPECT_EQ(run.outLines, QStringList{QStringLiteral("Quillmark5: printed \"%1\" to \"%2\".").arg(job, run.pdfs[0])});
    // Print mode stores none of the window's values (one screen: not even
    // the monitor) and no engine settings.
    EXPECT_TRUE(Settings().isEmpty()) << Settings().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/.local/share/Quillmark/templates/Default.lpi")));
}

// A job with texts and barcodes in two groups, printed by the program to
// the PDF printer. The program runs print mode on a QGuiApplication: a
// widget made on the way would end it (Qt refuses widgets without a
// QApplication), and the widgets' start-up (which checks the style asked
// for in QT_STYLE_OVERRIDE) never runs.
TEST_F(PrintModeTest, RealJobPrintsWithoutTheWidgets)
{
    WriteStock(Jobs() + QStringLiteral("/stock.lpa"));
    environment_.insert(QStringLiteral("QT_STYLE_OVERRIDE"), QStringLiteral("no-such-style"));
    const ProgramRun run = Start({QStringLiteral("/P"), QStringLiteral("stock.lpa")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errLines.isEmpty()) << run.errLines.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(run.pdfs.size(), 1);
    EXPECT_EQ(QFileInfo(run.pdfs[0]).fileName(), QStringLiteral("Quillmark - stock.lpa 1.pdf"));
    EXPECT_GE(PdfPages(run.pdfs[0]), 1);
    EXPECT_TRUE(QpdfAccepts(run.pdfs[0]));
}

// A platform that finds no fonts (Qt's minimal one, as on a server) gives
// the texts stand-in boxes without font tables: they are drawn as their
// outlines, and the job still prints.
TEST_F(PrintModeTest, APlatformWithoutFontsStillPrints)
{
    WriteStock(Jobs() + QStringLiteral("/stock.lpa"));
    const ProgramRun run = Start({QStringLiteral("/P"), QStringLiteral("stock.lpa")}, QStringLiteral("minimal"));
    EXPECT_EQ(run.exitCode, 0) << run.errLines.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(run.pdfs.size(), 1);
    EXPECT_GE(PdfPages(run.pdfs[0]), 1);
    EXPECT_TRUE(QpdfAccepts(run.pdfs[0]));
}

// Printed from a script or a service: no display, no platform chosen.
// Qt's own choice would have ended the program at the missing display.
TEST_F(PrintModeTest, WithoutADisplayItStillPrints)
{
    WriteStock(Jobs() + QStringLiteral("/stock.lpa"));
    ASSERT_FALSE(environment_.contains(QStringLiteral("DISPLAY")));
    ASSERT_FALSE(environment_.contains(QStringLiteral("WAYLAND_DISPLAY")));
    for (const char *command : {"/P", "/p"}) {
        QDir(Home()).removeRecursively();
        environment_ = QuillmarkTest::ProgramEnvironment(root_.path());
        const ProgramRun run = Start({QString::fromLatin1(command), QStringLiteral("stock.lpa")}, QString());
        EXPECT_EQ(run.exitCode, 0) << command << ": " << run.errLines.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(run.pdfs.size(), 1) << command;
        EXPECT_EQ(QFileInfo(run.pdfs[0]).fileName(), QStringLiteral("Quillmark - stock.lpa 1.pdf"));
        EXPECT_TRUE(QpdfAccepts(run.pdfs[0]));
    }
}

// The window's start without a display ends with a line that says so and a
// failure status, where Qt would abort the program; so does a start on a
// display that does not answer, which a print takes as no display. With a
// platform chosen it is Qt's to decide.
TEST_F(PrintModeTest, TheWindowWithoutADisplayEndsWithALine)
{
    WriteStock(Jobs() + QStringLiteral("/stock.lpa"));
    const struct {
        const char *name;
        const char *display;  // nullptr: none
        const char *platform; // "": Qt's choice
        const char *said;
    } cases[] = {
        {"no display", nullptr, "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"unreachable display", ":987", "", "\":987\" that DISPLAY names cannot be reached"},
        {"unreachable display, X11 named", ":987", "xcb", "\":987\" that DISPLAY names cannot be reached"},
    };
    for (const auto &c : cases) {
        if (c.display)
            environment_.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        else
            environment_.remove(QStringLiteral("DISPLAY"));
        const QString platform = QString::fromLatin1(c.platform);
        for (const QStringList &arguments : {QStringList(), QStringList{QStringLiteral("stock.lpa")}}) {
            const ProgramRun run = Start(arguments, platform);
            const std::string said = std::string(c.name) + ": " + run.errLines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(run.exitCode, 1) << said;
            ASSERT_EQ(run.errLines.size(), 1) << said;
            EXPECT_TRUE(run.errLines[0].contains(QStringLiteral("no display"))) << said;
            EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8(c.said))) << said;
            EXPECT_TRUE(run.pdfs.isEmpty()) << c.name;
        }
        // A print needs no display.
        if (c.platform[0] == 0) {
            const ProgramRun printed = Start({QStringLiteral("/P"), QStringLiteral("stock.lpa")}, platform);
            EXPECT_EQ(printed.exitCode, 0) << c.name << ": " << printed.errLines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(printed.pdfs.size(), 1) << c.name;
            QDir(Home()).removeRecursively();
            environment_ = QuillmarkTest::ProgramEnvironment(root_.path());
        }
    }
    EXPECT_TRUE(Settings().isEmpty()) << "nothing stored";
}

TEST_F(PrintModeTest, ShellPrintCommandWithARelativePath)
{
    WriteLabels(Jobs() + QStringLiteral("/a b.lpa"), 1);
    const ProgramRun run = Start({QStringLiteral("/p"), QStringLiteral("a b.lpa")});
    // What the program said, should it fail: this run has failed once under
    // a full parallel test run and passed every time since.
    const std::string said = run.errLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.exitCode, 0) << said;
    ASSERT_EQ(run.pdfs.size(), 1) << said;
    EXPECT_EQ(PdfPages(run.pdfs[0]), 1);
}

TEST_F(PrintModeTest, FilesThatCannotBePrintedFailWithOneLine)
{
    QuillmarkTest::SettingsSandbox::WriteBytes(Jobs() + QStringLiteral("/notes.lpa"), "shopping list\n");
    QuillmarkTest::SettingsSandbox::WriteBytes(Jobs() + QStringLiteral("/empty.lpa"), QByteArray());
    QDir().mkpath(Jobs() + QStringLiteral("/folder.lpa"));
    for (const char *file : {"missing.lpa", "notes.lpa", "empty.lpa", "folder.lpa"}) {
        const ProgramRun run = Start({QStringLiteral("/P"), QString::fromUtf8(file)});
        EXPECT_NE(run.exitCode, 0) << file;
        ASSERT_EQ(run.errLines.size(), 1) << file << ": " << run.errLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8(file))) << run.errLines[0].toStdString();
        EXPECT_TRUE(run.pdfs.isEmpty()) << file;
    }
}

// A command line that names no existing file opens no window in either
// mode: one line naming the file on stderr and a failure status. "-P file"
// is a file name, not the print command ("/P" alone: below).
TEST_F(PrintModeTest, NoSuchFileEndsWithoutAWindow)
{
    WriteLabels(Jobs() + QStringLiteral("/job.lpa"), 1);
    const struct {
        QStringList arguments;
        QString file; // as the line names it
    } cases[] = {
        {{QStringLiteral("missing.lpa")}, QStringLiteral("missing.lpa")},
        {{QStringLiteral("\"missing.lpa\"")}, QStringLiteral("missing.lpa")},
        {{QStringLiteral("-P"), QStringLiteral("job.lpa")}, QStringLiteral("-P job.lpa")},
        {{QStringLiteral("/P"), QStringLiteral("missing.lpa")}, QStringLiteral("missing.lpa")},
    };
    for (const auto &c : cases) {
        const QString name = c.arguments.join(QLatin1Char(' '));
        // A window would wait for its user: the program is ended then.
        const ProgramRun run = Start(c.arguments, QStringLiteral("offscreen"), 20000);
        EXPECT_GT(run.exitCode, 0) << name.toStdString();
        ASSERT_EQ(run.errLines.size(), 1) << name.toStdString() << ": " << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.errLines[0].contains(QLatin1Char('"') + c.file + QLatin1Char('"')))
            << run.errLines[0].toStdString();
        EXPECT_TRUE(run.pdfs.isEmpty()) << name.toStdString();
    }
}

// Starts that cannot print say why in one line of their own, and Qt adds
// none: the switch without a file, a session without a runtime folder, a
// home without its documents folder, no home at all.
TEST_F(PrintModeTest, StartsThatCannotPrintSayWhyInOneLine)
{
    WriteStock(Jobs() + QStringLiteral("/stock.lpa"));
    const struct {
        const char *name;
        QStringList arguments;
        std::function<void(QProcessEnvironment &, const QString &home)> environment;
        int exitCode;
        const char *said; // empty: nothing is said
    } cases[] = {
        {"the switch alone", {QStringLiteral("/P")}, {}, 2, "/P needs the name of the job file"},
        {"the lower-case switch alone", {QStringLiteral("/p")}, {}, 2, "/P needs the name of the job file"},
        {"no runtime folder, a missing file", {QStringLiteral("/P"), QStringLiteral("missing.lpa")},
         [](QProcessEnvironment &env, const QString &) { env.remove(QStringLiteral("XDG_RUNTIME_DIR")); }, 2,
         "\"missing.lpa\": there is no such file"},
        {"no runtime folder, a good job", {QStringLiteral("/P"), QStringLiteral("stock.lpa")},
         [](QProcessEnvironment &env, const QString &) { env.remove(QStringLiteral("XDG_RUNTIME_DIR")); }, 0, ""},
        {"a file in the documents folder's place", {QStringLiteral("/P"), QStringLiteral("stock.lpa")},
         [](QProcessEnvironment &, const QString &home) {
             QuillmarkTest::SettingsSandbox::WriteBytes(home + QStringLiteral("/Documents"), "x");
         },
         4, "/Documents/Quillmark - stock.lpa 1.pdf\": A file stands where one of its folders should be."},
        {"no home", {QStringLiteral("/P"), QStringLiteral("stock.lpa")},
         [](QProcessEnvironment &env, const QString &) { env.remove(QStringLiteral("HOME")); }, 4,
         "There is no home folder (HOME is not set)."},
    };
    for (const auto &c : cases) {
        QDir(Home()).removeRecursively();
        environment_ = QuillmarkTest::ProgramEnvironment(root_.path());
        if (c.environment)
            c.environment(environment_, Home());
        const ProgramRun run = Start(c.arguments);
        const std::string said = run.errLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << said;
        if (*c.said == 0) {
            EXPECT_TRUE(run.errLines.isEmpty()) << c.name << ": " << said;
            continue;
        }
        ASSERT_EQ(run.errLines.size(), 1) << c.name << ": " << said;
        EXPECT_TRUE(run.errLines[0].startsWith(QStringLiteral("Quillmark5: "))) << c.name << ": " << said;
        EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8(c.said))) << c.name << ": " << said;
        EXPECT_TRUE(run.pdfs.isEmpty()) << c.name;
    }
}

// SIGTERM or SIGINT during a print ends it cleanly: the document being
// written is dropped, one line says so, the status says which signal. A
// print killed outright leaves its temporary file, which the next print
// removes.
TEST_F(PrintModeTest, ASignalEndsThePrintAndTheNextPrintRemovesWhatAKillLeft)
{
    // About a hundred sheets, one document: long enough to be caught while
    // it writes.
    const QString job = WriteLabels(Jobs() + QStringLiteral("/long.lpa"), 24 * 100);
    const QString small = WriteLabels(Jobs() + QStringLiteral("/small.lpa"), 1);
    const struct {
        const char *name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGKILL", SIGKILL}};
    for (const auto &c : cases) {
        const QString documents = Home() + QStringLiteral("/Documents");
        QProcess program;
        // Caught while a document is being written. On a busy machine this
        // process may not get to look before the print is over: then the
        // print is started again.
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            QDir(Home()).removeRecursively();
            environment_ = QuillmarkTest::ProgramEnvironment(root_.path());
            program.setProcessEnvironment(environment_);
            program.start(QStringLiteral(QUILLMARK5_PROGRAM), {QStringLiteral("/P"), job});
            ASSERT_TRUE(program.waitForStarted()) << c.name;
            QElapsedTimer clock;
            clock.start();
            // waitForFinished(0) lets the process object see an end.
            while (!caught && !program.waitForFinished(0) && program.state() == QProcess::Running &&
                   clock.elapsed() < 300000) {
                caught = !QDir(documents).entryList({QStringLiteral("*.printing-*")}, QDir::Files).isEmpty();
                if (!caught)
                    QThread::msleep(2);
            }
            if (!caught) {
                program.kill();
                program.waitForFinished(60000);
            }
        }
        ASSERT_TRUE(caught) << c.name << ": the print ended before it was caught, five times";
        ::kill(pid_t(program.processId()), c.signal);
        ASSERT_TRUE(program.waitForFinished(60000)) << c.name;
        const QStringList left = QDir(documents).entryList(QDir::Files);
        const QStringList errLines = Lines(program.readAllStandardError());
        if (c.signal == SIGKILL) {
            EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
            ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
            EXPECT_TRUE(left[0].contains(QStringLiteral(".pdf.printing-"))) << left[0].toStdString();
            // The next print into the folder removes it.
            const ProgramRun next = Start({QStringLiteral("/P"), small});
            EXPECT_EQ(next.exitCode, 0);
            EXPECT_EQ(QDir(documents).entryList(QDir::Files),
                      QStringList{QStringLiteral("Quillmark - small.lpa 1.pdf")});
            continue;
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(program.exitCode(), 128 + c.signal) << c.name;
        ASSERT_EQ(errLines.size(), 1) << c.name << ": " << errLines.join('\n').toStdString();
        EXPECT_EQ(errLines[0], QStringLiteral("Quillmark5: cannot print \"%1\": stopped by %2.").arg(job, QString::fromLatin1(c.name)));
        EXPECT_TRUE(left.isEmpty()) << c.name << ": " << left.join(' ').toStdString();
    }
}

// Whether the process has a handler for signalNumber, or a second thread
// (the font configuration's reader, started before the application object).
bool CatchesOrHasStarted(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1)
            return true;
        if (line.startsWith("Threads:") && line.mid(8).trimmed().toInt() > 1)
            return true;
    }
    return false;
}

// A signal while the run is still starting (the application object, the
// text table, the font configuration) ends it as one while it prints does.
TEST_F(PrintModeTest, ASignalWhileTheRunStartsEndsItWithItsLine)
{
    const QString job = WriteLabels(Jobs() + QStringLiteral("/early.lpa"), 1);
    const struct {
        const char *name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (const auto &c : cases) {
        QDir(Home()).removeRecursively();
        environment_ = QuillmarkTest::ProgramEnvironment(root_.path());
        QProcess program;
        program.setProcessEnvironment(environment_);
        program.start(QStringLiteral(QUILLMARK5_PROGRAM), {QStringLiteral("/P"), job});
        ASSERT_TRUE(program.waitForStarted()) << c.name;
        QElapsedTimer clock;
        clock.start();
        while (!CatchesOrHasStarted(program.processId(), c.signal) && program.state() == QProcess::Running &&
               clock.elapsed() < 60000)
            QThread::usleep(200);
        ::kill(pid_t(program.processId()), c.signal);
        ASSERT_TRUE(program.waitForFinished(60000)) << c.name;
        const QStringList errLines = Lines(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(program.exitCode(), 128 + c.signal) << c.name;
        ASSERT_EQ(errLines.size(), 1) << c.name << ": " << errLines.join('\n').toStdString();
        EXPECT_EQ(errLines[0], QStringLiteral("Quillmark5: cannot print \"%1\": stopped by %2 before it printed.")
                                   .arg(job, QString::fromLatin1(c.name)));
        EXPECT_TRUE(PdfsBelow(Home()).isEmpty()) << c.name;
        EXPECT_TRUE(QDir(Home() + QStringLiteral("/Documents")).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

TEST_F(PrintModeTest, TwoScreensStoreOnlyTheMonitor)
{
    const QString config = root_.filePath(QStringLiteral("screens.json"));
    QuillmarkTest::SettingsSandbox::WriteBytes(config, R"({"screens": [
        {"name": "Left", "x": 0, "y": 0, "width": 1280, "height": 1024},
        {"name": "Right", "x": 1280, "y": 0, "width": 1920, "height": 1080}]})");
    const QString job = WriteLabels(Jobs() + QStringLiteral("/one.lpa"), 1);
    const ProgramRun run = Start({QStringLiteral("/P"), job}, QStringLiteral("offscreen:configfile=") + config);
    EXPECT_EQ(run.exitCode, 0);
    const QString settings = Settings();
    EXPECT_TRUE(settings.contains(QStringLiteral("Monitor=Left"))) << settings.toStdString();
    const QStringList values = settings.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("="));
    EXPECT_EQ(values.size(), 1) << settings.toStdString();
}

// A job cancelled at its first page, and an empty job: no PDF, one line,
// a failure status.
TEST_F(MainWindowTest, CancelledOrEmptyJobFails)
{
    const QString job = WriteLabels(sandbox_.Root() + QStringLiteral("/cancel.lpa"), 30);
    QString err;
    QTextStream stream(&err);
    int pages = 0;
    platform::Connection cancel;
    const int status = RunPrintMode(job, stream, [&](PrintModeJob &printJob) {
        printJob.Control()->PrintSettings()->SetPdfFileName(sandbox_.Root() + QStringLiteral("/out.pdf"));
        cancel = printJob.Control()->PrintBeforePage.Connect(
            [&](int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &c) {
                ++pages;
                c = true;
            });
    });
    EXPECT_NE(status, 0);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(Lines(err.toUtf8()).size(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("cancel"))) << err.toStdString();
    EXPECT_TRUE(PdfsBelow(sandbox_.Root()).isEmpty());

    err.clear();
    const QString empty = sandbox_.Root() + QStringLiteral("/nothing.lpa");
    {
        auto control = LabelPrinter::Create();
        control->InitProperties();
        QVariant target(empty);
        ASSERT_EQ(control->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);
    }
    EXPECT_NE(RunPrintMode(empty, stream), 0);
    EXPECT_EQ(Lines(err.toUtf8()).size(), 1) << err.toStdString();
    EXPECT_TRUE(PdfsBelow(sandbox_.Root()).isEmpty());
}

// A signal that comes while the last sheet is drawn, or while any sheet is
// drawn, stops the job before its document is finished: the job must not end
// as printed because no sheet was left to ask at.
TEST_F(MainWindowTest, ASignalDuringASheetStopsTheJobBeforeItsDocumentIsFinished)
{
    const struct {
        const char *name;
        int32_t labels;
        int signalNumber;
        int32_t atSheet; // the signal comes while this sheet is drawn
    } cases[] = {
        {"the only sheet", 1, SIGTERM, 1},
        {"the last of two sheets", 30, SIGINT, 2},
        {"the first of two sheets", 30, SIGTERM, 1},
    };
    for (const auto &c : cases) {
        const QString job = WriteLabels(sandbox_.Root() + QStringLiteral("/signal.lpa"), c.labels);
        const QString pdf = sandbox_.Root() + QStringLiteral("/signal.pdf");
        QString err;
        QTextStream stream(&err);
        platform::Connection raiser;
        const int status = RunPrintMode(job, stream, [&](PrintModeJob &printJob) {
            printJob.Control()->PrintSettings()->SetPdfFileName(pdf);
            raiser = printJob.Control()->PrintBeforePage.Connect(
                [&](int32_t, int32_t, int32_t sheet, int32_t, int16_t, int16_t, bool &) {
                    if (sheet == c.atSheet)
                        std::raise(c.signalNumber);
                });
        });
        EXPECT_EQ(status, 128 + c.signalNumber) << c.name << ": " << err.toStdString();
        EXPECT_EQ(Lines(err.toUtf8()).size(), 1) << c.name << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("stopped by"))) << c.name << ": " << err.toStdString();
        EXPECT_TRUE(PdfsBelow(sandbox_.Root()).isEmpty()) << c.name;
        EXPECT_TRUE(QDir(sandbox_.Root()).entryList({QStringLiteral("*.printing-*")}, QDir::Files).isEmpty())
            << c.name;
    }
}

} // namespace KV_UNITY_ID
