// Writing the database of exported records against the sqlite3 shell's
// ".import" of the same records into a database file, in the same run: a
// generated CSV of 200,000 lines and 10 columns, read once into the record
// set the program keeps (not timed). Each side writes a new database file
// on the same disk:
//
//   ours:   the export's SQLite database: create the file and its table
//           from the record set's fields, then one row per record with its
//           image name, committed at the end (as a varying export does,
//           without the images)
//   sqlite: sqlite3 <file> ".import --csv <csv> t" (the command-line shell,
//           the way a user would put the same records into a database)
//
// Prints seconds and rows per second for each, and the ratio sqlite / ours
// (above 1: ours is faster), best of 3 runs.
//
// Usage: bench_export_records [lines]   (default 200,000)
#include "app/datasource/DataSource.h"
#include "app/export/ExportDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kReps = 3;

uint64_t g_seed = 0x9E3779B97F4A7C15ULL;
uint32_t NextRandom()
{
    g_seed ^= g_seed << 13;
    g_seed ^= g_seed >> 7;
    g_seed ^= g_seed << 17;
    return uint32_t(g_seed);
}

void WriteCsv(const std::string &path, long lines)
{
    static const char *first[] = {"Anna", "Ben", "Clara", "David", "Eva", "Felix", "Greta", "Hugo"};
    static const char *city[] = {"Berlin", "Hamburg", "Munich", "Cologne", "Frankfurt", "Stuttgart"};
    std::ofstream out(path, std::ios::binary);
    out << "Part.No#,Name,Street,Zip,City,Country,Phone,Note,Qty,Image\n";
    for (long i = 1; i <= lines; ++i) {
        const uint32_t r = NextRandom();
        out << "P-" << i << ',' << first[r % 8] << ",Main Street " << r % 999 << ',' << 10000 + r % 89999 << ','
            << city[(r >> 7) % 6] << ",Germany,+49 30 " << r % 9999999 << ",none," << 1 + r % 9 << ",tag_" << i
            << ".png\n";
    }
}

double Best(const std::vector<double> &runs)
{
    return runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end());
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const long lines = argc > 1 ? std::atol(argv[1]) : 200000;
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("records.csv"));
    WriteCsv(csv.toStdString(), lines);

    Quillmark5::cDataSource source;
    bool ok = false;
    QString error;
    const auto records = source.RsText(csv, true, QStringLiteral(","), ok, true, QString(), false, error);
    if (!ok || !records || records->RecordCount() != lines) {
        std::fprintf(stderr, "the records did not load: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<double> ours, sqlite;
    for (int rep = 0; rep < kReps; ++rep) {
        const QString ourFile = dir.filePath(QStringLiteral("ours%1.sqlite").arg(rep));
        QElapsedTimer timer;
        timer.start();
        auto db = Quillmark5::CreateSqliteExportDatabase();
        const QString column = QStringLiteral("Picture");
        if (!db->CreateExportDatabase(records, ourFile, QStringLiteral("Parts"), column, error)) {
            std::fprintf(stderr, "ours failed: %s\n", qPrintable(error));
            return 2;
        }
        db->OpenExportTable(ourFile, column, QStringLiteral("Parts"));
        long n = 0;
        for (records->MoveFirst(); !records->IsEOF(); records->MoveNext())
            if (!db->AppendExportRow(records, QStringLiteral("tag_%1.png").arg(++n), error)) {
                std::fprintf(stderr, "a row failed: %s\n", qPrintable(error));
                return 3;
            }
        db->CloseExportDatabase();
        ours.push_back(timer.nsecsElapsed() / 1e9);

        const QString theirFile = dir.filePath(QStringLiteral("sqlite%1.db").arg(rep));
        QProcess shell;
        timer.restart();
        shell.start(QStringLiteral("sqlite3"), {theirFile, QStringLiteral(".import --csv %1 t").arg(csv)});
        if (!shell.waitForFinished(600000) || shell.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 failed: %s\n", shell.readAllStandardError().constData());
            return 4;
        }
        sqlite.push_back(timer.nsecsElapsed() / 1e9);
        QFile::remove(ourFile);
        QFile::remove(theirFile);
    }
    const double o = Best(ours), s = Best(sqlite);
    std::printf("exported-records database, %ld rows x 10 fields (best of %d)\n", lines, kReps);
    std::printf("  ours   %.3f s  %.0f rows/s\n", o, lines / o);
    std::printf("  sqlite3 .import  %.3f s  %.0f rows/s\n", s, lines / s);
    std::printf("speed ratio sqlite3/ours = %.2f\n", s / o);
    return 0;
}
