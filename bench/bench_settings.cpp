// The settings store on a large settings file: a valid file of 5 MB (some
// 120,000 keys, as a user's file grows with lists of layouts and fields)
// read and written as a start and a quit of the main program do: 300
// settings read one after the other (the window's start reads about that
// many), then the settings of the way out written in one batch. Each size is
// measured against the same session on a file of the program's own keys
// only, and at a quarter and half of the keys, so that the time per key
// shows whether reading and writing grow with the file's size alone (linear)
// or with the size times the number of settings read or written.
//
// Prints the best and median of the runs for each size; the goal is a start
// and a quit of the 5 MB file within 2 s on an idle machine.
//
// Usage: bench_settings [keys]   (default 120,000)
#include "app/shell/SettingsNotices.h"
#include "app/shell/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kReadsAtStart = 300;

// The program's settings key with a few values of its own, then keys lines
// of some 40 bytes each in the same key.
QByteArray SettingsFile(int keys)
{
    QByteArray text = "[Settings]\nLanguage=English\nShowStartUp=0\nWindowState=0\n";
    text.reserve(qsizetype(keys) * 44 + 64);
    for (int i = 0; i < keys; ++i)
        text += "Layout" + QByteArray::number(i).rightJustified(6, '0') + "=Avery L7160 63.5 x 38.1 mm, 21\n";
    return text;
}

struct Times {
    double start = 0;
    double quit = 0;
};

// One start and quit on a file of keys keys: the reads (the first parses the
// file), then the writes of the way out in one batch.
Times Session(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "bench_settings: %s cannot be written\n", qPrintable(file));
        std::exit(1);
    }
    out.close();
    Quillmark5::ForgetSettingsSession();
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    int found = 0;
    for (int i = 0; i < kReadsAtStart; ++i)
        found += Quillmark5::ReadSetting(QStringLiteral("Setting%1").arg(i), i).toInt() == i;
    found += Quillmark5::ReadSetting(QStringLiteral("Language"), QString()).toString() == QLatin1String("English");
    const auto t1 = Clock::now();
    {
        const Quillmark5::SettingsNoticeBatch batch;
        Quillmark5::WriteSetting(QStringLiteral("WindowState"), 2);
        Quillmark5::WriteSetting(QStringLiteral("WindowCoordinates"), QStringLiteral("10|10|800|600"));
        for (const char *folder : {"glb_sDirPicture", "DirData", "glb_sDirOpenJob", "DirSaveJob"})
            Quillmark5::WriteSetting(QString::fromLatin1(folder), QStringLiteral("/home/user/labels"));
        Quillmark5::WriteSetting(QStringLiteral("LastPrinterUsed"), QStringLiteral("Office"));
        Quillmark5::WriteSetting(QStringLiteral("ShowToolBox"), true);
        for (int i = 0; i < 6; ++i)
            Quillmark5::WriteSetting(QStringLiteral("ToolBox%1").arg(i), i * 10);
    }
    const auto t2 = Clock::now();
    if (found != kReadsAtStart + 1) {
        std::fprintf(stderr, "bench_settings: the reads gave the wrong values (%d)\n", found);
        std::exit(1);
    }
    return {std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(t2 - t1).count()};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int keys = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120000;
    QTemporaryDir root;
    qputenv("XDG_CONFIG_HOME", root.path().toUtf8());
    QDir().mkpath(root.path() + QStringLiteral("/Quillmark"));
    const QString file = Quillmark5::SettingsFileFor(Quillmark5::kHKeyCurrentUser);
    std::printf("%d settings read at start, 14 written on the way out; best and median of %d runs\n",
                kReadsAtStart, kRuns);
    std::printf("%9s %9s %12s %12s %12s %12s %14s\n", "keys", "bytes", "start best", "start med", "quit best",
                "quit med", "us/key (s+q)");
    for (const int n : {0, keys / 4, keys / 2, keys}) {
        const QByteArray bytes = SettingsFile(n);
        std::vector<double> starts, quits;
        for (int run = 0; run < kRuns; ++run) {
            const Times t = Session(file, bytes);
            starts.push_back(t.start);
            quits.push_back(t.quit);
        }
        const double start = Median(starts), quit = Median(quits);
        std::printf("%9d %9lld %10.3f s %10.3f s %10.3f s %10.3f s %14.2f\n", n, static_cast<long long>(bytes.size()),
                    *std::min_element(starts.begin(), starts.end()), start,
                    *std::min_element(quits.begin(), quits.end()), quit, n ? (start + quit) / n * 1e6 : 0.0);
    }
    return 0;
}
