// The preview of an A4 sheet of 65 labels (5 x 13, 38.1 x 21.2 mm), each
// with two lines of text and a framed box, in a 1024 x 768 window: a full
// redraw (layout, labels, grid, rulers, copy to the window) and one scroll
// step, at 100 % and at 400 % zoom. Each result names how many labels were
// on screen (at 400 % only a few of the sheet's labels are in the window). The yardstick is the frame of a 60 Hz display (16.7 ms): the
// ratio printed is frame time / our time, above 1 when a redraw fits in a
// frame.
#include "engine/control/LabelPrinter.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "engine/preview/cPreview.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace kvLabelPrinter5;

namespace {

constexpr double kFrameNs = 1e9 / 60.0;

struct SampleJob {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    platform::Connection text;

    explicit SampleJob(int16_t zoom)
    {
        control->SetBorderStyle(kvFTNone);
        control->SetLayout(13, 5, 210, 297, 9, 1, 4.65f, 10.7f, 4.65f, 10.7f, 2.5f, 0, 0, 0.1f, 1);
        control->SetStarPosition(1, 1);
        auto group = control->LabelGroups()->Add(65);
        group->Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0,
                            QStringLiteral("Arial"), 9, true, 2, 2, 34, 6);
        group->Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0,
                            QStringLiteral("Arial"), 8, false, 2, 9, 34, 5);
        group->Graphics()->Add(kvOTRectangle, 0xF0F0F0, kvBS_Opaque, 0, kvBS_Transparent, 0x404040, 0.3f, nullptr,
                               kvPA_Stretch, 2, 15, 20, 4);
        text = control->RenderBeforeText.Connect([](const std::shared_ptr<Text> &, int32_t, int16_t, int16_t, int32_t n,
                                                    LabelPrinterRenderingProcess, QString &t,
                                                    bool &) { t = QStringLiteral("Sample label %1").arg(n); });
        control->View()->resize(1024, 768);
        control->View()->show();
        QApplication::processEvents();
        control->SetZoom(zoom);
        QApplication::processEvents();
    }
};

// What a redraw draws: the labels of the sheet that are (at least partly)
// in the window, out of all the positions of the page.
std::string OnScreen(const cPreview &preview)
{
    int shown = 0;
    for (const auto &p : preview.Positions())
        shown += p.OnScreen ? 1 : 0;
    return std::to_string(shown) + " of " + std::to_string(preview.Positions().size()) + " labels on screen";
}

void BM_FullRedraw(benchmark::State &state)
{
    SampleJob job(static_cast<int16_t>(state.range(0)));
    for (auto _ : state)
        job.control->RedrawPreview(true);
    state.SetLabel(OnScreen(*job.control->Preview()));
}

void BM_ScrollStep(benchmark::State &state)
{
    SampleJob job(static_cast<int16_t>(state.range(0)));
    cScrollbars &bars = job.control->Preview()->Scrollbars();
    bool down = true;
    for (auto _ : state) {
        // One line down, then back up: each a scroll request and its redraw.
        bars.ScrollRequest(false, down ? cScrollbars::kLineDown : cScrollbars::kLineUp);
        down = !down;
    }
    state.SetLabel(OnScreen(*job.control->Preview()));
}

BENCHMARK(BM_FullRedraw)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ScrollStep)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

class FrameReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &r : runs)
            if (!r.error_occurred && r.aggregate_name == "median") {
                medians_[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e6; // ms -> ns
                labels_[r.benchmark_name()] = r.report_label;
            }
    }
    void PrintRatios() const
    {
        for (const auto &[name, ns] : medians_)
            std::printf("%s (%s): %.2f ms, 60 Hz frame / ours = %.1f\n", name.c_str(),
                        labels_.at(name).c_str(), ns / 1e6, kFrameNs / ns);
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, std::string> labels_;
};

} // namespace

// The sample job in a host window; the screen's picture of it into `file`.
int Screenshot(const QString &file)
{
    QWidget host;
    host.setWindowTitle(QStringLiteral("Label preview"));
    host.resize(900, 700);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    SampleJob job(100);
    job.control->SetBorderStyle(kvFTTheme);
    job.control->View()->setParent(&host);
    layout->addWidget(job.control->View());
    host.show();
    host.activateWindow();
    bool saved = false;
    QTimer::singleShot(1500, [&] {
        job.control->Preview()->Scrollbars().SetPositionV(40);
        job.control->Preview()->Scrollbars().SetPositionH(0);
        job.control->Refresh();
        QApplication::processEvents();
        QTimer::singleShot(500, [&] {
            const QPixmap shot = host.screen()->grabWindow(host.winId());
            saved = shot.save(file);
            job.control->View()->setParent(nullptr);
            QApplication::quit();
        });
    });
    QApplication::exec();
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(file));
    return saved ? 0 : 1;
}

int main(int argc, char **argv)
{
    QString screenshot;
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--screenshot=", 13) == 0)
            screenshot = QString::fromLocal8Bit(argv[i] + 13);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && screenshot.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!screenshot.isEmpty())
        return Screenshot(screenshot);
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
