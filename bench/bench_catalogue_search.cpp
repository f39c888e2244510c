// The layout catalogue's search against find(1), the tool a user would
// otherwise reach for, on the same generated tree in the same run:
//
//   ours:  FindLayoutFiles(ROOT, TEXT)   (the search the catalogue tab runs)
//   find:  find ROOT -iname '*TEXT*.lpl' (a process, its output read)
//
// The tree holds 20,000 names by default (KV_BENCH_NAMES or the first
// argument): 40 paper folders of 10 sub-folders each, with layout files and
// a few other files, named like the shipped catalogue. Both sides must list
// the same files; each is run once to warm the file system's caches, then
// timed over several runs (best and median). Ratio = find time / our time:
// above 1 means ours is faster.
//
// Usage: bench_catalogue_search [names] [text]
#include "app/dialogs/layout/CatalogueSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 9;

struct CatalogueBenchTree {
    int files = 0;
    int folders = 0;
};

// Folders and files with names like the catalogue's; every tenth name is
// no layout file.
CatalogueBenchTree MakeCatalogueBenchTree(const QString &root, int names)
{
    static const char *const papers[] = {"A4 sheets", "Letter sheets", "Rolls", "A5 sheets", "Legal sheets"};
    static const int sizes[][2] = {{70, 37}, {70, 36}, {105, 57}, {99, 38}, {48, 25}, {52, 24}, {63, 38}, {38, 21}};
    CatalogueBenchTree tree;
    const int topFolders = 40;
    const int subFolders = 10;
    const int perFolder = std::max(1, (names + topFolders * (subFolders + 1) - 1) / (topFolders * (subFolders + 1)));
    int serial = 0;
    for (int t = 0; t < topFolders && serial < names; ++t) {
        const QString top = root + QStringLiteral("/%1 %2").arg(QString::fromLatin1(papers[t % 5])).arg(t);
        for (int s = 0; s <= subFolders && serial < names; ++s) {
            const QString folder = s == 0 ? top : top + QStringLiteral("/Series %1").arg(s);
            QDir().mkpath(folder);
            ++tree.folders;
            for (int f = 0; f < perFolder && serial < names; ++f, ++serial) {
                const int *size = sizes[serial % 8];
                const QString name = QStringLiteral("%1 x %2 - %3 x %4 mm %5%6")
                                         .arg(2 + serial % 3)
                                         .arg(4 + serial % 9)
                                         .arg(size[0])
                                         .arg(size[1])
                                         .arg(serial, 5, 10, QLatin1Char('0'))
                                         .arg(serial % 10 == 9 ? QStringLiteral(".txt") : QStringLiteral(".lpl"));
                QFile file(folder + u'/' + name);
                if (!file.open(QIODevice::WriteOnly)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                    std::exit(1);
                }
                ++tree.files;
            }
        }
    }
    return tree;
}

QStringList RunFind(const QString &root, const QString &text)
{
    QProcess find;
    find.start(QStringLiteral("find"), {root, QStringLiteral("-iname"), u'*' + text + QStringLiteral("*.lpl")});
    if (!find.waitForFinished(-1) || find.exitCode() != 0) {
        std::fprintf(stderr, "find failed: %s\n", find.readAllStandardError().constData());
        std::exit(1);
    }
    return QString::fromLocal8Bit(find.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

struct CatalogueBenchTimes {
    double best = 0;
    double median = 0;
};

CatalogueBenchTimes TimeRuns(const std::function<void()> &run)
{
    run(); // warm
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int names = qEnvironmentVariableIntValue("KV_BENCH_NAMES");
    if (argc > 1)
        names = std::atoi(argv[1]);
    if (names <= 0)
        names = 20000;
    const QString text = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("70 x 37");

    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/layouts");
    const CatalogueBenchTree tree = MakeCatalogueBenchTree(root, names);

    std::atomic<bool> stop{false};
    QStringList ours;
    QStringList theirs;
    const CatalogueBenchTimes oursTime = TimeRuns([&] { ours = Quillmark5::FindLayoutFiles(root, text, stop); });
    const CatalogueBenchTimes findTime = TimeRuns([&] { theirs = RunFind(root, text); });

    // What of find's time is the start of a process: find over an empty
    // folder.
    const QString empty = dir.path() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    const CatalogueBenchTimes startTime = TimeRuns([&] { RunFind(empty, text); });

    const QSet<QString> a(ours.begin(), ours.end());
    const QSet<QString> b(theirs.begin(), theirs.end());
    if (a != b || ours.size() != theirs.size()) {
        std::fprintf(stderr, "the two searches differ: ours %lld files, find %lld files\n",
                     static_cast<long long>(ours.size()), static_cast<long long>(theirs.size()));
        return 1;
    }
    std::printf("Catalogue search: %d files in %d folders, text \"%s\", %lld matches, %d timed runs each\n",
                tree.files, tree.folders, qPrintable(text), static_cast<long long>(ours.size()), kRuns);
    std::printf("  ours (FindLayoutFiles):        best %8.2f ms, median %8.2f ms\n", oursTime.best, oursTime.median);
    std::printf("  find -iname '*TEXT*.lpl':      best %8.2f ms, median %8.2f ms\n", findTime.best, findTime.median);
    std::printf("  find over an empty folder:     best %8.2f ms, median %8.2f ms (its start-up)\n", startTime.best,
                startTime.median);
    std::printf("  speed ratio find/ours: best %.2f, median %.2f (above 1: ours is faster)\n",
                findTime.best / oursTime.best, findTime.median / oursTime.median);
    return 0;
}
