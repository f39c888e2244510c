// The PDF export of sheet pages at 300 dpi (ExportPages: every sheet
// rendered into a JPEG page image, embedded unchanged by the export's PDF
// writer), for 500 and 1,000 sheets of the merge benchmarks' job (A4, 3 x 7
// labels, a text and a Code 128 symbol on each, a counter making every label
// differ, filled in by the main window's merge). Time and peak memory of
// each run are printed; the yardstick is
// glabels-3-batch making a PDF of the same sheets from the same job
// (bench/merge_print/make_job.py), run in the same program under GNU time
// for the page counts up to EXPORT_GLABELS_PAGES (default 100: glabels'
// time grows faster than its page count, 500 sheets take it many minutes).
// The export's memory must not grow with the page count: 1,000 pages may
// use at most 1.2 times the peak of 500.
//
//   bench_export_pdf [PAGES ...]      (default 100 500 1000; EXPORT_DPI, default 300)
//
// EXPORT_KEEP=FOLDER keeps our PDFs there (export<PAGES>.pdf) to look at.
//
// Exit status 1 when a PDF is incomplete or the memory rule is broken.
#include "MergeJob.h"

#include "app/export/ExportEngines.h"
#include "app/export/ExportProgress.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/ProgramDialogSeam.h"
#include "engine/model/RtfStringExs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

// Answers the save dialog with one file; the rest of the seam is unused.
class BenchFileSeam final : public DialogSeam {
public:
    explicit BenchFileSeam(QString file) : file_(std::move(file)) {}
    bool ChooseColor(const ColorDialogRequest &, CustomColors &, platform::OleColor &) override { return false; }
    bool GetFileName(const FileDialogRequest &, FileDialogResult &result) override
    {
        result.files = QStringList{file_};
        result.filterIndex = 1;
        return true;
    }
    bool ChooseFont(const FontDialogRequest &, FontDialogResult &) override { return false; }
    bool PrintDialog(const PrintDialogRequest &, PrintDialogResult &) override { return false; }
    QString BrowseFolder(const FolderDialogRequest &) override { return QString(); }

private:
    QString file_;
};

class QuietProgress final : public Quillmark5::IProgress {
public:
    QWidget *Parent() override { return nullptr; }
    void Init(int32_t) override {}
    void Increment(bool &cancel, QString &) override { cancel = false; }
    void CleanUp() override {}
    void Freeze() override {}
};

// The process's peak resident memory in kB since the last reset.
long PeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts a new peak: the kernel sets the high-water mark to the current size.
void ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

int PdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(600000);
    for (const QByteArray &line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

struct Measured {
    double seconds = -1;
    long peakKb = -1;
    int pages = -1;
    qint64 bytes = -1;
};

Measured ExportOurs(int pages, float dpi, const QString &pdf)
{
    Measured m;
    // The main window hosts the job: its render-time merge fills in the
    // counters of the text and the symbol on every label.
    Quillmark5::MainWindow window;
    LabelPrinter *control = window.lbpMain();
    benchmerge::SetUpSheet(*control);
    control->LabelGroups()->Clear();
    const auto label = benchmerge::AddLabel(*control, pages * 21, kvCode128, "bench_export_pdf");
    if (!label.text || !label.barcode)
        return m;
    label.text->RtfExs()->Clear();
    label.text->RtfExs()->Add(kvest_PlainText, QStringLiteral("Anna Becker\n12 Main St\nLabel "));
    label.text->RtfExs()->Add(kvest_Counter, {}, {}, 0, 1, 1, 1, kvct_Base10Characters);
    label.barcode->RtfExs()->Clear();
    label.barcode->RtfExs()->Add(kvest_PlainText, QStringLiteral("SKU-"));
    label.barcode->RtfExs()->Add(kvest_Counter, {}, {}, 0, 1, 1, 1, kvct_Base10Characters);
    control->UpdatePageCount();

    auto previous = Quillmark5::SetProgramDialogSeam(std::make_shared<BenchFileSeam>(pdf));
    const Quillmark5::ExportHost host = Quillmark5::ExportHostOf(window);
    QuietProgress progress;
    ResetPeakResident();
    QElapsedTimer timer;
    timer.start();
    try {
        if (Quillmark5::ExportPages(host, 1, pages, &progress, QStringLiteral("pdf"), dpi)) {
            m.seconds = timer.elapsed() / 1000.0;
            m.peakKb = PeakResidentKb();
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_export_pdf: the export failed: %s\n", e.what());
    }
    Quillmark5::SetProgramDialogSeam(previous);
    m.pages = PdfPages(pdf);
    m.bytes = QFileInfo(pdf).size();
    return m;
}

Measured GlabelsYardstick(int pages, const QString &folder)
{
    Measured m;
    const QString job = QDir(folder).filePath(QStringLiteral("glabels"));
    QProcess make;
    make.start(QStringLiteral("python3"), {QStringLiteral(KV_SOURCE_DIR "/bench/merge_print/make_job.py"),
                                           QString::number(pages * 21), job, QStringLiteral("Code128")});
    if (!make.waitForFinished(600000) || make.exitCode() != 0)
        return m;
    const QString pdf = QDir(job).filePath(QStringLiteral("glabels.pdf"));
    const QString timeLog = QDir(job).filePath(QStringLiteral("time.log"));
    QProcess run;
    run.setWorkingDirectory(job);
    run.start(QStringLiteral("/usr/bin/time"), {QStringLiteral("-f"), QStringLiteral("%e %M"), QStringLiteral("-o"),
                                                timeLog, QStringLiteral("glabels-3-batch"), QStringLiteral("-o"), pdf,
                                                QDir(job).filePath(QStringLiteral("job.glabels"))});
    if (!run.waitForFinished(3600000) || run.exitCode() != 0)
        return m;
    QFile log(timeLog);
    if (log.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> f = log.readAll().trimmed().split('\n').last().split(' ');
        m.seconds = f.value(0).toDouble();
        m.peakKb = f.value(1).toLong();
    }
    m.pages = PdfPages(pdf);
    m.bytes = QFileInfo(pdf).size();
    QFile::remove(pdf);
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    benchmerge::UseOffscreenByDefault();
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {100, 500, 1000};
    const float dpi = qEnvironmentVariableIsSet("EXPORT_DPI") ? qEnvironmentVariable("EXPORT_DPI").toFloat() : 300;
    const bool yardstick = QFile::exists(QStringLiteral("/usr/bin/glabels-3-batch")) &&
                           QFile::exists(QStringLiteral("/usr/bin/time"));
    const int yardstickPages =
        qEnvironmentVariableIsSet("EXPORT_GLABELS_PAGES") ? qEnvironmentVariableIntValue("EXPORT_GLABELS_PAGES") : 100;

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/bench_export_pdfXXXXXX"));
    std::map<int, Measured> ours;
    int status = 0;
    std::printf("%6s | %10s %12s %10s | %10s %12s | %s\n", "pages", "ours s", "ours peak MB", "PDF MB", "glabels s",
                "glabels MB", "time ratio glabels/ours");
    for (int pages : counts) {
        const QString pdf = work.filePath(QStringLiteral("export%1.pdf").arg(pages));
        const Measured m = ExportOurs(pages, dpi, pdf);
        ours[pages] = m;
        const QString keep = qEnvironmentVariable("EXPORT_KEEP");
        if (!keep.isEmpty())
            QFile::rename(pdf, QDir(keep).filePath(QFileInfo(pdf).fileName()));
        QFile::remove(pdf);
        Measured g;
        if (yardstick && pages <= yardstickPages)
            g = GlabelsYardstick(pages, work.path());
        if (g.seconds >= 0)
            std::printf("%6d | %10.1f %12.1f %10.1f | %10.1f %12.1f | %.2f\n", pages, m.seconds, m.peakKb / 1024.0,
                        m.bytes / 1048576.0, g.seconds, g.peakKb / 1024.0, m.seconds > 0 ? g.seconds / m.seconds : 0.0);
        else
            std::printf("%6d | %10.1f %12.1f %10.1f | %10s %12s | -\n", pages, m.seconds, m.peakKb / 1024.0,
                        m.bytes / 1048576.0, "-", "-");
        std::fflush(stdout);
        if (m.pages != pages) {
            std::printf("bench_export_pdf: our PDF of %d pages has %d\n", pages, m.pages);
            status = 1;
        }
        if (g.seconds >= 0 && g.pages != pages)
            std::printf("bench_export_pdf: glabels made %d pages for %d\n", g.pages, pages);
    }
    if (ours.count(500) && ours.count(1000) && ours[500].peakKb > 0) {
        const double ratio = double(ours[1000].peakKb) / double(ours[500].peakKb);
        std::printf("peak memory 1000 / 500 pages = %.3f (at most 1.2): %s\n", ratio, ratio <= 1.2 ? "ok" : "TOO HIGH");
        if (ratio > 1.2)
            status = 1;
    }
    std::printf("at %.0f dpi; glabels-3-batch writes the same sheets as vector PDF\n", dpi);
    return status;
}
