// Jobs of many elements: N small texts on one label, N rectangles on one
// label, or N label groups of one label and one text each, added through the
// engine's collections, written to a label file, loaded from that file into
// a new control and printed to a PDF file. Every step's time must grow with
// N, not with its square: the run prints each step's seconds and peak memory
// and, from the second size on, their ratios to those of the size before.
//
// bench_label_elements [texts|graphics|groups|all] [add] [N...]
//   (default: all, 10000 100000 1000000; "add": the adding alone)
//
// Each kind and size runs in three child processes, one after the other, so
// that no step holds the memory of an earlier one:
//   - the first adds the elements, then writes the job to a label file;
//   - the second loads that file into a new control;
//   - the third adds the elements again (untimed) and prints the job.
// The peak of a step is the process's resident high-water mark, set back to
// what is resident when the step starts (the kernel's clear_refs), so the
// writing's peak holds the job it writes and the printing's the job it
// prints, as they must, but neither holds what an earlier step set aside and
// gave back. "start MB" is what was resident when the step began.
//
// A load refuses a file whose bytes would make more than the memory budget
// allows (a quarter of the machine's memory unless set otherwise); the load
// child sets the budget to the memory free when it starts, so that the
// largest jobs are timed where the machine can hold them. The label file
// itself holds its image's length in 32 bits: a job whose image passes
// 4 GiB is not written, whatever the memory.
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

#include "platform/ComError.h"
#include "platform/MemoryBudget.h"

#include "SelfInChild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>

using namespace kvLabelPrinter5;

namespace {

enum Step { Add, Save, Load, Print, StepCount };

const char *const kStepNames[StepCount] = {"add", "save", "load", "print"};

struct StepResult {
    double seconds = 0;
    double cpuSeconds = 0; // user and system: what other programs' load disturbs less
    long startKb = 0;
    long peakKb = 0;
    int ran = 0;
    int ok = 0;
};

struct Result {
    StepResult steps[StepCount];
    long long fileBytes = 0;
    int loadError = 0; // the error the load raised, if any
    int peakReset = 0; // whether the high-water mark could be set back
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

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    return 0;
}

// A field of /proc/meminfo in kB ("MemAvailable").
long MeminfoKb(const char *field)
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(meminfo, line))
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    return 0;
}

// Keeps a child within the memory the machine has free when it starts: an
// allocation beyond it fails in this process (which then ends, and its step
// is reported as failed) instead of waking the kernel's out-of-memory killer,
// which may pick another program. The address space is capped, not the
// resident size, so the cap is what the process has mapped so far plus what
// is free.
void CapMemoryToWhatIsFree()
{
    const long availableKb = MeminfoKb("MemAvailable");
    if (availableKb <= 0 || qEnvironmentVariableIsSet("KV_BENCH_NO_MEMORY_CAP"))
        return;
    const rlim_t cap = rlim_t(StatusKb("VmSize") + availableKb) * 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && (limit.rlim_max == RLIM_INFINITY || cap < limit.rlim_max)) {
        limit.rlim_cur = cap;
        setrlimit(RLIMIT_AS, &limit);
    }
}

// Sets the resident high-water mark back to what is resident now.
bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

// The processor seconds this process has used, user and system.
double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Times one step and takes its peak memory.
class StepClock {
public:
    StepClock(StepResult &result, bool &resetOk) : result_(result)
    {
        resetOk = ResetPeak() && resetOk;
        result_.startKb = StatusKb("VmRSS");
        cpuStart_ = CpuSeconds();
        timer_.start();
    }
    void Stop(bool ok)
    {
        result_.seconds = timer_.nsecsElapsed() / 1e9;
        result_.cpuSeconds = CpuSeconds() - cpuStart_;
        result_.peakKb = StatusKb("VmHWM");
        result_.ran = 1;
        result_.ok = ok ? 1 : 0;
    }

private:
    StepResult &result_;
    QElapsedTimer timer_;
    double cpuStart_ = 0;
};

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

void AddElements(LabelPrinter &control, Kind kind, int n)
{
    if (kind == Kind::Groups) {
        for (int i = 0; i < n; ++i) {
            const auto group = control.LabelGroups()->Add(1);
            AddText(*group, i);
        }
    } else {
        const auto group = control.LabelGroups()->Add(1);
        for (int i = 0; i < n; ++i) {
            if (kind == Kind::Texts)
                AddText(*group, i);
            else
                group->Graphics()->Add(kvOTRectangle, 0x808080, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.1f, nullptr,
                                       kvPA_Stretch, CellX(i), CellY(i), 1.5f, 1.5f);
        }
    }
}

// The first child: adds the elements and, unless `file` is empty, writes the
// job to that label file.
Result RunAddAndSave(int argc, char **argv, Kind kind, int n, const QString &file)
{
    QApplication app(argc, argv);
    Result r;
    bool resetOk = true;
    auto control = NewControl();
    {
        StepClock clock(r.steps[Add], resetOk);
        AddElements(*control, kind, n);
        clock.Stop(true);
    }
    if (!file.isEmpty()) {
        QVariant name = file;
        StepClock clock(r.steps[Save], resetOk);
        const bool saved = control->Save(name, kvFT_Layout | kvFT_Labels) != 0;
        clock.Stop(saved);
        r.fileBytes = QFileInfo(file).size();
    }
    r.peakReset = resetOk ? 1 : 0;
    return r;
}

// The second child: loads the label file into a new control.
Result RunLoad(int argc, char **argv, const QString &file)
{
    QApplication app(argc, argv);
    Result r;
    bool resetOk = true;
    if (const long availableKb = MeminfoKb("MemAvailable"); availableKb > 0)
        platform::SetMemoryBudget(int64_t(availableKb) * 1024);
    auto loaded = NewControl();
    StepClock clock(r.steps[Load], resetOk);
    bool read = false;
    try {
        read = loaded->Load(QVariant(file)) != 0;
    } catch (const platform::ComError &e) {
        r.loadError = e.Number();
    }
    clock.Stop(read);
    r.peakReset = resetOk ? 1 : 0;
    return r;
}

// The third child: adds the elements (untimed) and prints the job to a PDF
// file.
Result RunPrint(int argc, char **argv, Kind kind, int n, const QString &pdf)
{
    QApplication app(argc, argv);
    Result r;
    bool resetOk = true;
    auto control = NewControl();
    AddElements(*control, kind, n);
    control->UpdatePageCount();
    control->SetPage(1);
    auto s = control->PrintSettings();
    s->SetDeviceName(PdfPrinterName());
    s->SetPdfFileName(pdf);
    s->SetDocumentName(QStringLiteral("bench"));
    // The digit each text prints, as a merge hands it over.
    auto digits = control->RenderBeforeText.Connect([](const std::shared_ptr<Text> &text, int32_t, int16_t, int16_t,
                                                      int32_t, LabelPrinterRenderingProcess, QString &renderText,
                                                      bool &) { renderText = QString::number(text->Index() % 10); });
    {
        StepClock clock(r.steps[Print], resetOk);
        const bool printed = control->PrintLabels();
        clock.Stop(printed);
    }
    for (const QString &doc : s->PrintedFiles())
        if (qEnvironmentVariableIsSet("KV_BENCH_KEEP_PDF"))
            std::fprintf(stderr, "%s\n", qPrintable(doc));
        else
            QFile::remove(doc);
    r.peakReset = resetOk ? 1 : 0;
    return r;
}

Kind KindNamed(const std::string &name)
{
    return name == "texts" ? Kind::Texts : name == "graphics" ? Kind::Graphics : Kind::Groups;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Children: `--child write <kind> <N> [<file>]`, `--child load <file>` and
    // `--child print <kind> <N> <pdf>`.
    const std::vector<std::string> child = benchsupport::ChildArguments(argc, argv);
    if (!child.empty()) {
        CapMemoryToWhatIsFree();
        if (child[0] == "write" && child.size() >= 3)
            benchsupport::ReplyToParent(RunAddAndSave(argc, argv, KindNamed(child[1]), std::atoi(child[2].c_str()),
                                                      child.size() > 3 ? QString::fromStdString(child[3])
                                                                       : QString()));
        if (child[0] == "load" && child.size() >= 2)
            benchsupport::ReplyToParent(RunLoad(argc, argv, QString::fromStdString(child[1])));
        if (child[0] == "print" && child.size() >= 4)
            benchsupport::ReplyToParent(RunPrint(argc, argv, KindNamed(child[1]), std::atoi(child[2].c_str()),
                                                 QString::fromStdString(child[3])));
        return 2;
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

    // The label files (some GB at a million elements) go in the working folder,
    // not in a /tmp that may be held in memory.
    QTemporaryDir dir(QStringLiteral("bench_label_elements-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no folder for the label files\n");
        return 1;
    }

    std::printf("%-9s %9s %-6s %9s %9s %9s %9s %13s  (ratio to the size before: time, cpu, peak)\n", "kind", "N",
                "step", "seconds", "cpu s", "peak MB", "start MB", "file bytes");
    bool allReset = true;
    for (const Kind kind : kinds) {
        Result before;
        int sizeBefore = 0;
        for (const int n : sizes) {
            const QString file = dir.filePath(QStringLiteral("%1-%2.lbl").arg(KindName(kind)).arg(n));
            Result r;
            // A child that fails hands back nothing whole: its steps count
            // as not run.
            const auto runChild = [&allReset](const std::vector<std::string> &arguments, Result &into) {
                Result got;
                if (!benchsupport::RunSelfInChild(arguments, got))
                    return false;
                allReset = allReset && got.peakReset;
                for (int step = 0; step < StepCount; ++step)
                    if (got.steps[step].ran)
                        into.steps[step] = got.steps[step];
                into.fileBytes = std::max(into.fileBytes, got.fileBytes);
                into.loadError = std::max(into.loadError, got.loadError);
                return true;
            };
            bool ok = runChild(
                {"write", KindName(kind), std::to_string(n), addOnly ? std::string() : file.toStdString()}, r);
            if (ok && !addOnly)
                ok = runChild({"load", file.toStdString()}, r);
            QFile::remove(file);
            if (!addOnly)
                ok = runChild({"print", KindName(kind), std::to_string(n), (file + QStringLiteral(".pdf")).toStdString()},
                              r) &&
                     ok;
            for (int step = 0; step < StepCount; ++step) {
                const StepResult &s = r.steps[step];
                if (addOnly && step != Add)
                    continue;
                if (!s.ran) {
                    std::printf("%-9s %9d %-6s  not run\n", KindName(kind), n, kStepNames[step]);
                    continue;
                }
                std::printf("%-9s %9d %-6s %9.3f %9.3f %9.1f %9.1f", KindName(kind), n, kStepNames[step], s.seconds,
                            s.cpuSeconds, s.peakKb / 1024.0, s.startKb / 1024.0);
                if (step == Save && s.ok)
                    std::printf(" %13lld", r.fileBytes);
                else
                    std::printf(" %13s", "");
                if (!s.ok) {
                    std::printf("  failed");
                    if (step == Load && r.loadError)
                        std::printf(" (error %d, label file of %lld bytes)", r.loadError, r.fileBytes);
                    std::printf("\n");
                    continue;
                }
                const StepResult &b = before.steps[step];
                if (sizeBefore > 0 && b.ran && b.ok && b.seconds > 0 && b.peakKb > 0)
                    std::printf("  (x%.1f: %.1f, %.1f, %.1f)", double(n) / sizeBefore, s.seconds / b.seconds,
                                s.cpuSeconds / std::max(b.cpuSeconds, 1e-3), double(s.peakKb) / b.peakKb);
                std::printf("\n");
            }
            if (!ok)
                std::printf("%-9s %9d  a child process failed (out of memory?)\n", KindName(kind), n);
            std::fflush(stdout);
            before = r;
            sizeBefore = n;
        }
    }
    if (!allReset)
        std::printf("(the peak could not be set back between steps: a step's peak may hold an earlier one's)\n");
    return 0;
}
