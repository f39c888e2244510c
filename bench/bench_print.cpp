// Printing a merged job to a PDF file: N labels, 3 x 7 on A4, three lines of
// text on each from RenderBeforeText, through PrintLabels to the PDF printer.
// Each size runs in a child process of its own, so that its peak memory
// (maximum resident set) is its own; the run prints seconds, labels per
// second and peak memory for every size, and the memory of the largest job
// against the 10,000-label one (it must stay within 1.2 x: the job streams
// its pages and holds no per-label state).
//
// The same job goes through glabels-3-batch (a 3 x 7 A4 template with three
// merged text lines from a CSV file of N rows) when it is installed, up to
// 5,000 labels, and the speed ratio is printed.
//
// bench_print [labels...]   (default: 1000 5000 10000 20000)
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include "SelfInChild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kvLabelPrinter5;

namespace {

struct Result {
    double seconds = 0;
    long peakKb = 0;
    long pdfBytes = 0;
    int documents = 0;
    int pages = 0;
    int ok = 0;
};

int PdfPages(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(-1);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

Result RunOurs(int argc, char **argv, int labels, const QString &file)
{
    QApplication app(argc, argv);
    auto control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    control->SetLayout(7, 3, 210, 297, kvPSA4, kvPOPortrait, 7.2f, 15.15f, 7.2f, 15.15f, 2.5f, 0, kvOTRectangle, 0,
                       kvRO_ColThenRow);
    control->SetStarPosition(1, 1);
    control->SetPropertiesRead(true);
    auto group = control->LabelGroups()->Add(labels);
    for (int line = 0; line < 3; ++line)
        group->Texts()
            ->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0,
                  QStringLiteral("Arial"), 10, false, 3, 4 + line * 9, 55, 8)
            ->SetTag(line);
    control->UpdatePageCount();
    auto lines =
        control->RenderBeforeText.Connect([](const std::shared_ptr<Text> &text, int32_t, int16_t, int16_t, int32_t n,
                                             LabelPrinterRenderingProcess, QString &renderText, bool &) {
            switch (text->Tag().toInt()) {
            case 0: renderText = QStringLiteral("Customer %1").arg(n); break;
            case 1: renderText = QStringLiteral("%1 Market Street").arg(n % 997 + 1); break;
            default: renderText = QStringLiteral("Springfield %1").arg(10000 + n % 89999); break;
            }
        });
    auto s = control->PrintSettings();
    s->SetDeviceName(PdfPrinterName());
    s->SetPdfFileName(file);
    s->SetDocumentName(QStringLiteral("bench"));
    QElapsedTimer t;
    t.start();
    Result r;
    r.ok = control->PrintLabels() ? 1 : 0;
    r.seconds = t.nsecsElapsed() / 1e9;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    r.peakKb = u.ru_maxrss;
    // Outside the timing: every document the job wrote (one per
    // MaxPagesForPrintJob pages).
    for (const QString &doc : s->PrintedFiles()) {
        r.pdfBytes += QFileInfo(doc).size();
        r.pages += PdfPages(doc);
        ++r.documents;
    }
    return r;
}

QString GlabelsDocument(const QString &csv)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n"
               "<Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">\n"
               " <Template brand=\"Bench\" part=\"3x7\" size=\"A4\" description=\"3 x 7\">\n"
               "  <Meta category=\"label\"/>\n"
               "  <Label-rectangle id=\"0\" width=\"65.5mm\" height=\"38.1mm\" round=\"0mm\" x_waste=\"0mm\" "
               "y_waste=\"0mm\">\n"
               "   <Markup-margin size=\"1mm\"/>\n"
               "   <Layout nx=\"3\" ny=\"7\" x0=\"7.2mm\" y0=\"15.15mm\" dx=\"68mm\" dy=\"38.1mm\"/>\n"
               "  </Label-rectangle>\n"
               " </Template>\n"
               " <Objects id=\"0\" rotate=\"False\">\n"
               "  <Object-text x=\"3mm\" y=\"4mm\" w=\"55mm\" h=\"27mm\" justify=\"Left\" valign=\"Top\" "
               "auto_shrink=\"False\" lock_aspect_ratio=\"False\" "
               "a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\">\n"
               "   <Span font_family=\"Arial\" font_size=\"10\" font_weight=\"Regular\" font_italic=\"False\" "
               "color=\"0x000000ff\" line_spacing=\"1\"><Field name=\"name\"/><NL/><Field name=\"street\"/><NL/>"
               "<Field name=\"city\"/></Span>\n"
               "  </Object-text>\n"
               " </Objects>\n"
               " <Merge type=\"Text/Comma/Line1Keys\" src=\"%1\"/>\n"
               "</Glabels-document>\n")
        .arg(csv);
}

Result RunGlabels(int labels, const QString &dir)
{
    const QString csv = dir + QStringLiteral("/data.csv");
    QFile f(csv);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QTextStream out(&f);
    out << "name,street,city\n";
    for (int n = 1; n <= labels; ++n)
        out << "Customer " << n << "," << (n % 997 + 1) << " Market Street,Springfield " << (10000 + n % 89999) << "\n";
    f.close();
    const QString doc = dir + QStringLiteral("/bench.glabels");
    QFile d(doc);
    if (!d.open(QIODevice::WriteOnly))
        return {};
    d.write(GlabelsDocument(csv).toUtf8());
    d.close();
    const QString pdf = dir + QStringLiteral("/glabels.pdf");
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("glabels-3-batch"), {QStringLiteral("-o"), pdf, doc});
    p.waitForFinished(-1);
    Result r;
    r.seconds = t.nsecsElapsed() / 1e9;
    r.ok = p.exitCode() == 0 && QFileInfo(pdf).size() > 0;
    r.pdfBytes = QFileInfo(pdf).size();
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    r.peakKb = u.ru_maxrss;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A child: `ours|glabels <labels> <PDF file|folder>`.
    if (const auto child = benchsupport::ChildArguments(argc, argv); child.size() == 3) {
        const int labels = std::atoi(child[1].c_str());
        const QString where = QString::fromStdString(child[2]);
        benchsupport::ReplyToParent(child[0] == "glabels" ? RunGlabels(labels, where)
                                                          : RunOurs(argc, argv, labels, where));
    }
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        if (const int n = std::atoi(argv[i]); n > 0)
            sizes.push_back(n);
    if (sizes.empty())
        sizes = {1000, 5000, 10000, 20000};
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    const bool haveGlabels = !QStandardPaths::findExecutable(QStringLiteral("glabels-3-batch")).isEmpty();
    std::printf("bench_print: labels 3 x 7 on A4, three text lines each, to a PDF file\n");
    long peak10k = 0, peakMax = 0;
    int maxSize = 0;
    int failures = 0;
    for (const int n : sizes) {
        const QString file = dir.filePath(QStringLiteral("ours-%1.pdf").arg(n));
        Result ours;
        if (!benchsupport::RunSelfInChild({"ours", std::to_string(n), file.toStdString()}, ours))
            ours = {};
        const int sheets = (n + 20) / 21;
        std::printf("ours    %6d labels (%4d sheets): %7.2f s, %8.0f labels/s, peak memory %6.1f MB, PDF %.1f MB "
                    "in %d files, %d pages%s\n",
                    n, sheets, ours.seconds, ours.seconds > 0 ? n / ours.seconds : 0, ours.peakKb / 1024.0,
                    ours.pdfBytes / 1048576.0, ours.documents, ours.pages,
                    ours.ok && ours.pages == sheets ? "" : "  FAILED");
        failures += ours.ok && ours.pages == sheets ? 0 : 1;
        if (n == 10000)
            peak10k = ours.peakKb;
        if (n > maxSize) {
            maxSize = n;
            peakMax = ours.peakKb;
        }
        // glabels-3-batch holds the whole job in memory and slows down as it
        // grows (10,000 labels: past 1.9 GB and unfinished after 4 minutes).
        if (haveGlabels && n <= 5000) {
            QTemporaryDir gdir;
            Result g;
            if (!benchsupport::RunSelfInChild({"glabels", std::to_string(n), gdir.path().toStdString()}, g))
                g = {};
            std::printf(
                "glabels %6d labels              : %7.2f s, %8.0f labels/s, peak memory %6.1f MB, PDF %.1f MB%s\n", n,
                g.seconds, g.seconds > 0 ? n / g.seconds : 0, g.peakKb / 1024.0, g.pdfBytes / 1048576.0,
                g.ok ? "" : "  FAILED");
            if (g.ok && ours.ok && ours.seconds > 0)
                std::printf("        speed ratio ours/glabels-3-batch = %.2f\n", g.seconds / ours.seconds);
        }
    }
    if (peak10k > 0 && maxSize > 10000) {
        const double ratio = double(peakMax) / double(peak10k);
        std::printf("peak memory %d labels / 10000 labels = %.2f (limit 1.20)%s\n", maxSize, ratio,
                    ratio <= 1.2 ? "" : "  OVER THE LIMIT");
        failures += ratio <= 1.2 ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
