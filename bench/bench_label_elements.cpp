// Jobs of many elements: N small texts on one label, N rectangles on one
// label, or N label groups of one label and one text each, added through the
// engine's collections, saved to a byte image, loaded into a new control and
// printed to a PDF file. Every step's time must grow with N, not with its
// square: the run prints the seconds of each step and, from the second size
// on, the ratio of each step's time to that of the size before.
//
// bench_label_elements [texts|graphics|groups|all] [add] [N...]
//   (default: all, 10000 100000 1000000; "add": the adding alone, for sizes
//   whose saved image would not fit in memory)
// Each kind and size runs in a child process of its own.
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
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
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>

using namespace kvLabelPrinter5;

namespace {

struct Result {
    double add = 0;
    double save = 0;
    double load = 0;
    double print = 0;
    long long bytes = 0;
    long peakKb = 0;
    int ok = 0;
};

enum class Kind { Texts, Graphics, Groups };

const char *KindName(Kind kind)
{
    switch (kind) {
    case Kind::Texts: return "texts";
    case Kind::Graphics: return "graphics";
    default: return "groups";
    }
}

std::shared_ptr<LabelPrinter> NewControl()
{
    auto control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    control->SetLayout(7, 3, 210, 297, kvPSA4, kvPOPortrait, 7.2f, 15.15f, 7.2f, 15.15f, 2.5f, 0, kvOTRectangle, 0,
                       kvRO_ColThenRow);
    control->SetStarPosition(1, 1);
    control->SetPropertiesRead(true);
    return control;
}

// A small element's place on a 60 x 35 mm label: a grid of 2 mm cells.
float CellX(int i)
{
    return static_cast<float>(i % 29) * 2.0f;
}
float CellY(int i)
{
    return static_cast<float>((i / 29) % 17) * 2.0f;
}

// One digit of 5 points in a 2 mm box.
void AddText(LabelGroup &group, int i)
{
    group.Texts()->Add(QStringLiteral("%1").arg(i % 10), kvTA_Left | kvTA_Top, kvBS_Transparent, kvBS_Transparent,
                       0xFFFFFF, 0, 0, QStringLiteral("Arial"), 5, false, CellX(i), CellY(i), 2, 2);
}

Result Run(int argc, char **argv, Kind kind, int n, bool addOnly, const QString &pdf)
{
    QApplication app(argc, argv);
    Result r;
    auto control = NewControl();
    QElapsedTimer t;
    t.start();
    if (kind == Kind::Groups) {
        for (int i = 0; i < n; ++i) {
            const auto group = control->LabelGroups()->Add(1);
            AddText(*group, i);
        }
    } else {
        const auto group = control->LabelGroups()->Add(1);
        for (int i = 0; i < n; ++i) {
            if (kind == Kind::Texts)
                AddText(*group, i);
            else
                group->Graphics()->Add(kvOTRectangle, 0x808080, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.1f, nullptr,
                                       kvPA_Stretch, CellX(i), CellY(i), 1.5f, 1.5f);
        }
    }
    r.add = t.nsecsElapsed() / 1e9;
    if (addOnly) {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        r.peakKb = u.ru_maxrss;
        r.ok = 1;
        return r;
    }

    QVariant image = QByteArray();
    t.restart();
    const bool saved = control->Save(image, kvFT_Layout | kvFT_Labels) != 0;
    r.save = t.nsecsElapsed() / 1e9;
    r.bytes = image.toByteArray().size();
    control.reset();

    auto loaded = NewControl();
    t.restart();
    const bool read = loaded->Load(image) != 0;
    r.load = t.nsecsElapsed() / 1e9;
    image = QVariant();

    loaded->UpdatePageCount();
    loaded->SetPage(1);
    auto s = loaded->PrintSettings();
    s->SetDeviceName(PdfPrinterName());
    s->SetPdfFileName(pdf);
    s->SetDocumentName(QStringLiteral("bench"));
    // The digit each text prints, as a merge hands it over.
    auto digits = loaded->RenderBeforeText.Connect([](const std::shared_ptr<Text> &text, int32_t, int16_t, int16_t,
                                                      int32_t, LabelPrinterRenderingProcess, QString &renderText,
                                                      bool &) { renderText = QString::number(text->Index() % 10); });
    t.restart();
    const bool printed = loaded->PrintLabels();
    r.print = t.nsecsElapsed() / 1e9;
    for (const QString &doc : s->PrintedFiles())
        if (qEnvironmentVariableIsSet("KV_BENCH_KEEP_PDF"))
            std::fprintf(stderr, "%s\n", qPrintable(doc));
        else
            QFile::remove(doc);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    r.peakKb = u.ru_maxrss;
    r.ok = saved && read && printed ? 1 : 0;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<std::string> child = benchsupport::ChildArguments(argc, argv);
    if (!child.empty()) {
        const Kind kind = child[0] == "texts" ? Kind::Texts : child[0] == "graphics" ? Kind::Graphics : Kind::Groups;
        QTemporaryDir dir;
        benchsupport::ReplyToParent(
            Run(argc, argv, kind, std::atoi(child[1].c_str()), child.size() > 2 && child[2] == "add",
                dir.filePath(QStringLiteral("job.pdf"))));
    }

    std::vector<Kind> kinds = {Kind::Texts, Kind::Graphics, Kind::Groups};
    std::vector<int> sizes;
    bool addOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "texts") == 0)
            kinds = {Kind::Texts};
        else if (std::strcmp(argv[i], "graphics") == 0)
            kinds = {Kind::Graphics};
        else if (std::strcmp(argv[i], "groups") == 0)
            kinds = {Kind::Groups};
        else if (std::strcmp(argv[i], "add") == 0)
            addOnly = true;
        else if (std::strcmp(argv[i], "all") != 0)
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};

    std::printf("%-9s %9s %9s %9s %9s %9s %12s %9s  (ratio to the size before: add save load print)\n", "kind",
                "N", "add s", "save s", "load s", "print s", "image bytes", "peak MB");
    for (const Kind kind : kinds) {
        Result before;
        int sizeBefore = 0;
        for (const int n : sizes) {
            Result r;
            if (!benchsupport::RunSelfInChild({KindName(kind), std::to_string(n), addOnly ? "add" : "all"}, r) ||
                !r.ok) {
                std::printf("%-9s %9d  failed\n", KindName(kind), n);
                std::fflush(stdout);
                continue;
            }
            std::printf("%-9s %9d %9.3f %9.3f %9.3f %9.3f %12lld %9.1f", KindName(kind), n, r.add, r.save, r.load,
                        r.print, r.bytes, r.peakKb / 1024.0);
            if (sizeBefore > 0)
                std::printf("  (x%.0f: %.1f %.1f %.1f %.1f)", double(n) / sizeBefore, r.add / before.add,
                            r.save / before.save, r.load / before.load, r.print / before.print);
            std::printf("\n");
            std::fflush(stdout);
            before = r;
            sizeBefore = n;
        }
    }
    return 0;
}
