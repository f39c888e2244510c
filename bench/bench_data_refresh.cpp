// The refresh of a label group linked to a delimited text file, as the user
// starts it: MainWindow::UpdateDataSource with its progress window (one
// AddRecord event per record into the window), the reconciliation with the
// group, the new quantity and the undo step. Measured in the same run
// against
//
//   load:   the bare cDataSource::RsText of the same file (no window, no
//           handler): what the refresh adds on top of reading
//   sqlite: sqlite3 :memory: ".import --csv <file> t" (the command-line
//           shell, a child process), what a user would otherwise use to
//           read the table again
//
// and prints the ratios of the medians, other / refresh (above 1: the
// refresh is faster). The window runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise; settings and templates go to a temporary
// folder.
//
// Usage: bench_data_refresh [lines]   (default 200,000)
#include "app/datasource/DataSource.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRefreshReps = 5;

std::map<std::string, std::vector<double>> g_refreshSeconds;

// Article lines: an id, a name, a price, a quantity and six text columns,
// every seventh note quoted with a delimiter inside.
void WriteArticleCsv(const std::string &path, long lines)
{
    std::ofstream out(path, std::ios::binary);
    out << "Sku,Article,Price,Stock,Shelf,Colour,Size,Supplier,Origin,Note\n";
    static const char *colours[] = {"red", "green", "blue", "black", "white"};
    for (long i = 1; i <= lines; ++i) {
        out << "SKU-" << (100000 + i) << ",Article " << i << ',' << (i % 997) << '.' << (i % 100) << ','
            << (i % 50) << ",Shelf " << (i % 40) << ',' << colours[i % 5] << ",M,Supplier " << (i % 300)
            << ",DE," << (i % 7 == 0 ? "\"fragile, keep dry\"" : "none") << '\n';
    }
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double SqliteImportSeconds(const std::string &csv)
{
    const std::string import = ".import --csv " + csv + " t";
    const char *argv[] = {"sqlite3", ":memory:", import.c_str(), "select count(*) from t;", nullptr};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0)
            dup2(devnull, STDOUT_FILENO);
        execvp(argv[0], const_cast<char *const *>(argv));
        _exit(127);
    }
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    long lines = 200000;
    if (argc > 1 && argv[1][0] != '-')
        lines = std::max(1L, std::atol(argv[1]));
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!Quillmark5::LoadLanguageFile(error)) {
        std::fprintf(stderr, "bench_data_refresh: %s\n", qPrintable(error));
        return 2;
    }
    const std::string csv = home.filePath(QStringLiteral("articles.csv")).toStdString();
    WriteArticleCsv(csv, lines);

    Quillmark5::MainWindow window;
    window.LoadWindow();
    auto groups = window.lbpMain()->LabelGroups();
    if (groups->Count() == 0)
        groups->Add(1);
    const auto group = groups->Item(1);
    const auto holder = group->DataHolder();
    auto stored = platform::RecordSet::Create();
    stored->Fields().Append(QStringLiteral("Sku"), platform::adVarWChar, 20);
    stored->Fields().Append(platform::PrintMarkFieldName(), platform::adBoolean, 1);
    stored->Open();
    stored->AddNew({QStringLiteral("SKU-0"), true});
    holder->SetConnectionType(6);
    holder->SetFile(QString::fromStdString(csv));
    holder->SetUseHeader(true);
    holder->SetFieldDelimiter(QStringLiteral(","));
    holder->SetSupportsUpdate(true);
    holder->SetRepetitions(1);
    holder->SetRecordset(stored);

    benchmark::RegisterBenchmark("DataRefresh_Window", [&](benchmark::State &state) {
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            QString errorText;
            if (!window.Refresh().UpdateDataSource(group, true, errorText)) {
                state.SkipWithError("the refresh failed");
                return;
            }
            const double s = double(timer.nsecsElapsed()) / 1e9;
            state.SetIterationTime(s);
            g_refreshSeconds["refresh"].push_back(s);
        }
        state.counters["records"] = double(holder->Count());
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kRefreshReps);

    benchmark::RegisterBenchmark("DataRefresh_BareLoad", [&](benchmark::State &state) {
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            Quillmark5::cDataSource source;
            bool ok = false;
            QString errorText;
            const auto rs = source.RsText(QString::fromStdString(csv), true, QStringLiteral(","), ok, true, QString(),
                                          false, errorText);
            if (!rs) {
                state.SkipWithError("the load failed");
                return;
            }
            const double s = double(timer.nsecsElapsed()) / 1e9;
            state.SetIterationTime(s);
            g_refreshSeconds["load"].push_back(s);
        }
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kRefreshReps);

    benchmark::RegisterBenchmark("DataRefresh_Sqlite", [&](benchmark::State &state) {
        for (auto _ : state) {
            const double s = SqliteImportSeconds(csv);
            if (s < 0) {
                state.SkipWithError("sqlite3 failed (is it installed?)");
                return;
            }
            state.SetIterationTime(s);
            g_refreshSeconds["sqlite"].push_back(s);
        }
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kRefreshReps);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double refresh = Median(g_refreshSeconds["refresh"]);
    if (refresh > 0) {
        std::printf("%ld lines: refresh %.3f s, bare load %.3f s, sqlite3 .import %.3f s (medians of %d)\n", lines,
                    refresh, Median(g_refreshSeconds["load"]), Median(g_refreshSeconds["sqlite"]), kRefreshReps);
        std::printf("ratio bare load / refresh = %.2f, sqlite3 / refresh = %.2f\n",
                    Median(g_refreshSeconds["load"]) / refresh, Median(g_refreshSeconds["sqlite"]) / refresh);
    }
    return 0;
}
