// Printing from the command line inside this process: the job is loaded,
// merged and printed by components that make no widget and no window, and
// whatever message the run raises becomes a line for the caller.
#include "MainWindowFixture.h"

#include "app/printing/PrintModeJob.h"
#include "app/printing/PrintModeProgress.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "engine/print/PrintSettings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>
#include <QWindow>

#include <map>
#include <string>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;

namespace {

QStringList LinesOf(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class PrintModeJobTest : public MainWindowTest {
protected:
    // A job of one group of `quantity` labels with a text and a barcode.
    QString WriteLabelJob(const QString &name, int32_t quantity)
    {
        const QString path = sandbox_.Root() + QLatin1Char('/') + name;
        auto control = LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        const auto group = control->LabelGroups()->Add(quantity);
        group->Texts()->Add(QStringLiteral("Shelf"));
        group->Barcodes()->Add(kvCode128, QStringLiteral("A1"), 0xFFFFFF, 0, QStringLiteral("Arial"), 2, 10, 20, 8);
        QVariant target(path);
        EXPECT_EQ(control->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);
        return path;
    }
    QString OutPdf() const { return sandbox_.Root() + QStringLiteral("/out/job.pdf"); }
    void PrintTo(PrintModeJob &job) const
    {
        QDir().mkpath(QFileInfo(OutPdf()).absolutePath());
        job.Control()->PrintSettings()->SetPdfFileName(OutPdf());
    }
};

} // namespace

TEST_F(PrintModeJobTest, PrintsWithoutAWidgetOrAWindow)
{
    const QString file = WriteLabelJob(QStringLiteral("shelf.lpa"), 30);
    ASSERT_TRUE(QApplication::allWidgets().isEmpty());
    ASSERT_TRUE(QGuiApplication::allWindows().isEmpty());
    QString err;
    QTextStream stream(&err);
    bool sawJob = false;
    const int status = RunPrintMode(file, stream, [&](PrintModeJob &job) {
        sawJob = true;
        PrintTo(job);
        // The job is there to print, with its caption as the document name.
        EXPECT_EQ(job.Session().JobFile(), QFileInfo(file).absoluteFilePath());
        EXPECT_EQ(job.DocumentName(), QStringLiteral("Quillmark - shelf.lpa"));
        EXPECT_EQ(job.Control()->LabelGroups()->Count(), 1);
        EXPECT_EQ(job.Control()->ExistingView(), nullptr);
    });
    stream.flush();
    EXPECT_EQ(status, 0) << err.toStdString();
    EXPECT_TRUE(sawJob);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_TRUE(QFileInfo(OutPdf()).size() > 0);
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), OutPdf()});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());
    EXPECT_TRUE(QGuiApplication::allWindows().isEmpty());
    EXPECT_TRUE(messages_->shown.empty());
}

// Abort on the job's progress stops it like the progress box's Abort: no
// PDF, one line, a failure status.
TEST_F(PrintModeJobTest, AbortOnTheProgressStopsTheJob)
{
    const QString file = WriteLabelJob(QStringLiteral("abort.lpa"), 60);
    QString err;
    QTextStream stream(&err);
    int pages = 0;
    platform::Connection page;
    const int status = RunPrintMode(file, stream, [&](PrintModeJob &job) {
        PrintTo(job);
        page = job.Control()->PrintBeforePage.Connect(
            [&](int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) {
                ++pages;
                auto *progress = dynamic_cast<PrintModeProgress *>(job.Printing().Progress());
                ASSERT_NE(progress, nullptr);
                progress->Abort();
            });
    });
    stream.flush();
    EXPECT_EQ(status, 4);
    EXPECT_GE(pages, 1);
    EXPECT_LT(pages, 3);
    EXPECT_EQ(LinesOf(err).size(), 1) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(OutPdf()));
    EXPECT_TRUE(QDir(QFileInfo(OutPdf()).absolutePath()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// A message raised while printing is a line on the caller's stream, never
// a box: the standard seam is replaced for the run and put back after it;
// a seam someone else installed is kept.
TEST_F(PrintModeJobTest, MessagesOfTheRunAreLines)
{
    const QString file = WriteLabelJob(QStringLiteral("told.lpa"), 1);
    QString err;
    QTextStream stream(&err);
    {
        const std::shared_ptr<MessageSeam> scripted = SetMessageSeam(nullptr);
        int32_t answer = -1;
        int32_t check = 1;
        const int status = RunPrintMode(file, stream, [&](PrintModeJob &job) {
            PrintTo(job);
            answer = ShowMessage(QStringLiteral("first\r\nsecond"), MbYesNo | MbIconQuestion);
            EXPECT_EQ(ShowMessageWithCheck(QStringLiteral("third"), MbOk, QStringLiteral("again"), check), MrNone);
        });
        EXPECT_EQ(&CurrentMessageSeam(), StandardMessageSeam().get());
        SetMessageSeam(scripted);
        stream.flush();
        EXPECT_EQ(status, 0);
        // Nobody answered: as a box that could not be shown.
        EXPECT_EQ(answer, MrNone);
        EXPECT_EQ(check, 1);
        EXPECT_EQ(LinesOf(err), (QStringList{QStringLiteral("Quillmark5: first second"),
                                             QStringLiteral("Quillmark5: third")}));
    }
    err.clear();
    MessageSeam *seen = nullptr;
    EXPECT_EQ(RunPrintMode(file, stream, [&](PrintModeJob &job) {
                  PrintTo(job);
                  seen = &CurrentMessageSeam();
              }),
              0);
    EXPECT_EQ(seen, messages_.get());
}

// main makes its application object before anything else: print mode must
// be known from the raw arguments.
// The job printed from the command line takes the interface language as the
// window would: the engine's error texts, the names of references and
// counters, and the names of new objects.
TEST_F(PrintModeJobTest, TheEngineTakesTheInterfaceLanguage)
{
    SetLanguageName(QStringLiteral("German"));
    ASSERT_NE(LanguageIndex(), kEnglish);
    PrintModeJob job;
    ASSERT_TRUE(job.Load(WriteLabelJob(QStringLiteral("de.lpa"), 1)));
    LabelPrinter &c = *job.Control();
    EXPECT_EQ(c.ErrorLanguage(), LanguageIndex());
    EXPECT_EQ(c.NewPageBoxName(), GetText(104044).trimmed().left(16));
    EXPECT_EQ(c.NewTextName(), GetText(110877).trimmed().left(16));
}

TEST(PrintModeRequestedTest, DecidedFromTheRawArguments)
{
    const struct {
        std::vector<const char *> arguments;
        bool print;
    } cases[] = {
        {{"Quillmark5", "/P", "job.lpa"}, true},
        {{"Quillmark5", "/p", "a b.lpa"}, true},
        {{"Quillmark5", "/P", "\"job.lpa\""}, true},
        {{"Quillmark5"}, false},
        {{"Quillmark5", "job.lpa"}, false},
        // The switch alone: print mode says that the file name is missing.
        {{"Quillmark5", "/P"}, true},
        {{"Quillmark5", "-P", "job.lpa"}, false},
        {{"Quillmark5", "/Pjob.lpa"}, false},
    };
    for (const auto &c : cases) {
        std::vector<char *> argv;
        for (const char *argument : c.arguments)
            argv.push_back(const_cast<char *>(argument));
        EXPECT_EQ(PrintModeRequested(int(argv.size()), argv.data()), c.print) << c.arguments.back();
    }
}

// The platform print mode asks Qt for: only where nothing chose one and
// there is no display (or none that answers) does it add the switch for
// the platform without a screen, right after the program's name.
TEST(PrintModeArgumentsTest, AScreenlessPlatformOnlyWhereNothingElseCan)
{
    const std::vector<const char *> job = {"Quillmark5", "/P", "a.lpa"};
    const std::vector<const char *> screenless = {"Quillmark5", "-platform", "offscreen", "/P", "a.lpa"};
    const struct {
        std::map<std::string, QByteArray> environment;
        std::vector<const char *> arguments;
        std::vector<const char *> expected;
    } cases[] = {
        {{}, job, screenless},
        // Set but empty is no choice and no display.
        {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, job, screenless},
        // A display that does not answer is none (one that answers is
        // ProgramStart's test).
        {{{"DISPLAY", ":987"}}, job, screenless},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, job, job},
        {{{"QT_QPA_PLATFORM", "minimal"}}, job, job},
        {{}, {"Quillmark5", "-platform", "vnc", "/P", "a.lpa"}, {"Quillmark5", "-platform", "vnc", "/P", "a.lpa"}},
        {{}, {"Quillmark5", "/P", "a.lpa", "--platform", "vnc"}, {"Quillmark5", "/P", "a.lpa", "--platform", "vnc"}},
        {{}, {"Quillmark5"}, {"Quillmark5", "-platform", "offscreen"}},
    };
    for (const auto &c : cases) {
        std::vector<char *> argv;
        for (const char *argument : c.arguments)
            argv.push_back(const_cast<char *>(argument));
        PrintModeArguments made(int(argv.size()), argv.data(), [&](const char *name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QByteArray() : found->second;
        });
        const std::vector<std::string> got(made.Values(), made.Values() + made.Count());
        EXPECT_EQ(got, std::vector<std::string>(c.expected.begin(), c.expected.end()))
            << c.environment.size() << " variables, " << c.arguments.size() << " arguments";
        EXPECT_EQ(made.Values()[made.Count()], nullptr);
    }
}

} // namespace KV_UNITY_ID
