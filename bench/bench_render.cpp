// A sheet of 65 labels (5 x 13 on A4, 38.1 x 21.2 mm): each with three lines
// of text, a rounded frame with a gradient fill and a picture. Drawn into a
// preview back buffer at 100 % zoom (96 dpi) and into a page image at
// 300 dpi, through the engine's renderer with its render events (the host
// hands back the text of every line).
//
// The yardstick is the same sheet drawn directly with QPainter, in the same
// process. Like for like ("Direct"): the same shapes, texts and picture, the
// picture decoded once (as any program keeps a picture it draws again) and
// scaled by QPainter as it is drawn, every text drawn with QPainter::drawText
// (wrapped, aligned and cut at its box as ours).
// The 300 dpi page is a sheet of a print run: each drawing has new texts
// (the next 65 labels), on both sides, so no cache of laid-out texts helps
// either side. The preview redraws the same screen, as a preview does.
// "Naive" is the direct drawing with nothing kept at all (the picture
// decoded and scaled for every label), the earlier yardstick.
//
// Before timing, one page is drawn both ways and the share of pixels that
// differ is printed, to show both sides draw the same sheet.
#include "BenchRatio.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/render/LabelRenderer.h"
#include "engine/render/SheetRenderer.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace kvLabelPrinter5;

namespace {

constexpr int kRows = 13;
constexpr int kCols = 5;
constexpr int kLabels = kRows * kCols;

QByteArray PictureBytes()
{
    QImage img(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 3) & 255, (y * 5) & 255, ((x + y) * 2) & 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

struct Sheet {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    std::shared_ptr<LabelGroup> group;
    std::vector<platform::Connection> connections;

    Sheet()
    {
        control->SetLayout(kRows, kCols, 210, 297, 9, 1, 4.75f, 10.7f, 4.75f, 10.7f, 2.5f, 0, 1, 0.1f, kvRO_ColThenRow);
        control->SetStarPosition(1, 1);
        group = control->LabelGroups()->Add(kLabels);
        control->UpdatePageCount();
        auto frame = group->Graphics()->Add(kvOTRoundRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0x202020,
                                            0.3f, nullptr, kvPA_Stretch, 0.5f, 0.5f, 37.1f, 20.2f, 0);
        frame->SetBorderStyle(kvBS_Opaque);
        frame->SetShapeRoundRectRatio(0.15f);
        frame->BackColors()->SetColors(0xF0E0C0, 0xFFFFFF, 255, 255, 90);
        auto picture = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0, 0,
                                              nullptr, kvPA_Zoom | kvPA_Center | kvPA_Middle, 28, 2, 8, 8, 0);
        picture->ImagePlus()->SetPicture(QVariant(PictureBytes()));
        for (int i = 0; i < 3; ++i)
            group->Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0,
                                QStringLiteral("Arial"), i == 0 ? 9 : 7, i == 0, 2, 2.5f + i * 5.5f, 25, 5, 0);
        connections.push_back(
            control->RenderBeforeText.Connect([this](const std::shared_ptr<Text> &t, int32_t, int16_t, int16_t,
                                                     int32_t n, LabelPrinterRenderingProcess, QString &text, bool &) {
                text = LineText((t->ElementIndex() - 3) % 3, n - 1 + run * kLabels);
            }));
    }
    // The print run's sheet being drawn: its labels get the next numbers.
    int run = 0;

    // Line i of the label with index n (from 0) of the whole run.
    static QString LineText(int i, int n)
    {
        static const char *lines[] = {"Article %1", "Batch 2026-12 / %1", "Best before 31.12.2027 (%1)"};
        return QString::fromLatin1(lines[i]).arg(n + 1);
    }
};

Sheet &TheSheet()
{
    static Sheet sheet;
    return sheet;
}

// Ours: the preview pass over every position of the page into a back
// buffer at 100 % (the preview's own part, paper and grid, is left out).
void DrawPreviewSheet(Sheet &sheet, QImage &buffer)
{
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    const RenderSurface s = RenderSurface::Pixels(painter, 96, 96);
    PreviewLook look;
    const LongRect page{0, 0, buffer.width(), buffer.height()};
    const double k = 96 / 25.4;
    const auto &c = *sheet.control;
    for (const SheetLabel &l : LabelsOfPage(c, 1)) {
        const double x = c.MarginLeft() + (l.column - 1) * (c.LabelWidth() + c.LabelSpaceX());
        const double y = c.MarginTop() + (l.row - 1) * (c.LabelHeight() + c.LabelSpaceY());
        const LongRect r{int(x * k + 0.5), int(y * k + 0.5), int((x + c.LabelWidth()) * k + 0.5),
                         int((y + c.LabelHeight()) * k + 0.5)};
        bool shown = false;
        sheet.group->RenderForPreview(s, nullptr, r, page, page, 1, l.column, l.row, l.labelNumber, *sheet.control,
                                      look, shown);
    }
}

// The direct drawing of the same sheet: the frame's gradient fills its
// outline and its border lies inside it, as ours; the picture is zoomed
// into its box. `picture` is the decoded picture, or null to decode (and
// scale) it for every label.
void DrawDirectSheet(QImage &buffer, double dpi, const QByteArray &pictureBytes, const QImage *picture, int run)
{
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double k = dpi / 25.4;
    const double pen = 0.3 * dpi / 25.4;
    for (int n = 0; n < kLabels; ++n) {
        const int row = n / kCols, col = n % kCols;
        const double x = (4.75 + col * (38.1 + 2.5)) * k;
        const double y = (10.7 + row * 21.2) * k;
        const QRectF frame(x + 0.5 * k, y + 0.5 * k, 37.1 * k, 20.2 * k);
        const double radius = 0.15 * 20.2 * k;
        QPainterPath path;
        path.addRoundedRect(frame, radius, radius);
        QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
        gradient.setColorAt(0, QColor(0xC0, 0xE0, 0xF0));
        gradient.setColorAt(1, Qt::white);
        painter.fillPath(path, gradient);
        QPainterPath border;
        border.addRoundedRect(frame.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), radius - pen / 2,
                              radius - pen / 2);
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(border);
        const QRectF target(x + 28 * k, y + 2 * k + 1 * k, 8 * k, 6 * k);
        if (picture) {
            painter.drawImage(target, *picture);
        } else {
            const QImage decoded = QImage::fromData(pictureBytes);
            painter.drawImage(target, decoded.scaled(target.size().toSize(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation));
        }
        painter.setPen(Qt::black);
        for (int i = 0; i < 3; ++i) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(i == 0 ? 9 : 7);
            font.setBold(i == 0);
            painter.setFont(font);
            painter.drawText(QRectF(x + 2 * k, y + (2.5 + i * 5.5) * k, 25 * k, 5 * k),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Sheet::LineText(i, n + run * kLabels));
        }
    }
}

// The back buffer, kept from one run to the next like the preview's: its
// memory is touched once before the timing starts (a first touch of a
// 35 MB page buffer costs more than drawing the whole sheet).
QImage Buffer(double dpi)
{
    QImage image(int(210 / 25.4 * dpi + 0.5), int(297 / 25.4 * dpi + 0.5), QImage::Format_RGB32);
    const int dpm = int(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    return image;
}

void Report(benchmark::State &state)
{
    state.counters["labels"] = benchmark::Counter(double(kLabels) * state.iterations(), benchmark::Counter::kIsRate);
}

// Ours at 300 dpi: the page of the print run's sheet `run`.
void DrawOurPage(Sheet &sheet, QImage &buffer)
{
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    painter.setRenderHint(QPainter::Antialiasing);
    const RenderSurface s = RenderSurface::Millimetres(painter, 300, 300);
    RenderSheetPage(*sheet.control, s, 1, 0, 0);
}

void BM_Sheet100Percent_Ours(benchmark::State &state)
{
    Sheet &sheet = TheSheet();
    sheet.run = 0;
    QImage buffer = Buffer(96);
    for (auto _ : state) {
        DrawPreviewSheet(sheet, buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    }
    Report(state);
}

void BM_Sheet100Percent_Direct(benchmark::State &state)
{
    QImage buffer = Buffer(96);
    const QByteArray bytes = PictureBytes();
    const QImage picture = QImage::fromData(bytes);
    for (auto _ : state) {
        DrawDirectSheet(buffer, 96, bytes, &picture, 0);
        benchmark::DoNotOptimize(buffer.constBits());
    }
    Report(state);
}

void BM_Sheet100Percent_Naive(benchmark::State &state)
{
    QImage buffer = Buffer(96);
    const QByteArray bytes = PictureBytes();
    for (auto _ : state) {
        DrawDirectSheet(buffer, 96, bytes, nullptr, 0);
        benchmark::DoNotOptimize(buffer.constBits());
    }
    Report(state);
}

// The print run's sheets from 1 on, a new one for every drawing.
void BM_Sheet300Dpi_Ours(benchmark::State &state)
{
    Sheet &sheet = TheSheet();
    QImage buffer = Buffer(300);
    int run = 1;
    for (auto _ : state) {
        sheet.run = run++;
        DrawOurPage(sheet, buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    }
    Report(state);
}

void BM_Sheet300Dpi_Direct(benchmark::State &state)
{
    QImage buffer = Buffer(300);
    const QByteArray bytes = PictureBytes();
    const QImage picture = QImage::fromData(bytes);
    int run = 1;
    for (auto _ : state) {
        DrawDirectSheet(buffer, 300, bytes, &picture, run++);
        benchmark::DoNotOptimize(buffer.constBits());
    }
    Report(state);
}

void BM_Sheet300Dpi_Naive(benchmark::State &state)
{
    QImage buffer = Buffer(300);
    const QByteArray bytes = PictureBytes();
    int run = 1;
    for (auto _ : state) {
        DrawDirectSheet(buffer, 300, bytes, nullptr, run++);
        benchmark::DoNotOptimize(buffer.constBits());
    }
    Report(state);
}

BENCHMARK(BM_Sheet100Percent_Ours)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sheet100Percent_Direct)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sheet100Percent_Naive)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sheet300Dpi_Ours)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sheet300Dpi_Direct)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sheet300Dpi_Naive)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The share of pixels of one 300 dpi page that differ between ours and the
// direct drawing by more than a quarter of the range in some channel.
double DifferingPixels()
{
    Sheet &sheet = TheSheet();
    sheet.run = 0;
    QImage ours = Buffer(300);
    DrawOurPage(sheet, ours);
    QImage direct = Buffer(300);
    const QByteArray bytes = PictureBytes();
    const QImage picture = QImage::fromData(bytes);
    DrawDirectSheet(direct, 300, bytes, &picture, 0);
    int64_t differing = 0;
    for (int y = 0; y < ours.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(direct.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x)
            if (std::abs(qRed(a[x]) - qRed(b[x])) > 64 || std::abs(qGreen(a[x]) - qGreen(b[x])) > 64 ||
                std::abs(qBlue(a[x]) - qBlue(b[x])) > 64)
                ++differing;
    }
    return 100.0 * double(differing) / (double(ours.width()) * ours.height());
}

class SheetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &r : runs)
            if (!r.error_occurred && r.aggregate_name == "median")
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Print() const
    {
        for (const char *name : {"BM_Sheet100Percent", "BM_Sheet300Dpi"}) {
            const auto ours = medians_.find(std::string(name) + "_Ours");
            const auto direct = medians_.find(std::string(name) + "_Direct");
            const auto naive = medians_.find(std::string(name) + "_Naive");
            if (ours == medians_.end() || direct == medians_.end())
                continue;
            std::printf("%s: ours %.2f ms per sheet, %.3f ms per label; direct QPainter (like for like) %.2f ms; "
                        "speed ratio ours/direct = %.2f",
                        name + 3, ours->second, ours->second / kLabels, direct->second, direct->second / ours->second);
            if (naive != medians_.end())
                std::printf("; naive QPainter %.2f ms, ratio ours/naive = %.2f", naive->second,
                            naive->second / ours->second);
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The repetitions of ours and of the direct drawing take turns, so that
    // a load that comes and goes on a shared machine falls on both sides.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    std::printf("same sheet check: %.3f %% of the 300 dpi page's pixels differ between ours and direct\n",
                DifferingPixels());
    SheetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print();
    benchmark::Shutdown();
    return 0;
}
