// The record set against an in-memory SQLite database, on the same records
// in the same run: open/load, a LIKE filter, a two-key sort and a copy of the
// filtered records. Prints the times, the ratios (SQLite time / record set
// time: above 1 means the record set is faster) and the record set's memory
// against the raw size of the data.
//
// SQLite is timed twice for the first step: loading the records into an
// empty database, and copying a database file that SQLite saved itself into
// memory (its nearest match of opening a saved record set). "First run" is
// each step's first run; for the first step it runs in a fresh process, on
// memory that nothing has touched before. "Best" is the best of 3 runs.
//
// With --beyond-latin1 P, P per cent of the last names and of the cities
// carry a letter beyond Latin-1 (Polish), as address lists from Central
// Europe do; the rest are ASCII.
//
// Usage: bench_recordset [records] [--beyond-latin1 P]
//        (default 1,000,000 records, KV_BENCH_RECORDS too; P 0)
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include "SelfInChild.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTime>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using platform::RecordSet;

namespace {

constexpr int kReps = 3;
const char *const kFilter = "[LastName] LIKE '*ann*'";
const char *const kSqlFilter = "LastName LIKE '%ann%'";
const char *const kSort = "[City] ASC, [Qty] DESC";
const char *const kSqlSort = "City COLLATE NOCASE ASC, Qty DESC";

struct Data {
    std::vector<int32_t> id, qty;
    std::vector<QString> first, last, street, city, zip;
    std::vector<double> price;
    std::vector<QDateTime> ordered;
    std::vector<double> orderedSerial;
    std::vector<bool> flag;
    size_t rawUtf16 = 0; // values at their natural width, texts in UTF-16
    size_t rawUtf8 = 0;  // the same with texts in UTF-8
};

uint64_t g_seed = 0x2545F4914F6CDD1DULL;
uint32_t Rand()
{
    g_seed ^= g_seed << 13;
    g_seed ^= g_seed >> 7;
    g_seed ^= g_seed << 17;
    return uint32_t(g_seed >> 11);
}

QString Syllables(int count)
{
    static const char *const syl[] = {"ann", "ber", "cor", "dal", "eck", "fel", "gun", "hal", "ing", "jas",
                                      "kel", "lin", "mar", "nor", "ost", "per", "rud", "sel", "tan", "vol"};
    QString s;
    for (int i = 0; i < count; ++i)
        s += QLatin1String(syl[Rand() % 20]);
    s[0] = s[0].toUpper();
    return s;
}

int g_beyondLatin1Percent = 0;

Data Generate(size_t n)
{
    static const char *const firstNames[] = {"Anna", "Ben",   "Clara", "David", "Eva", "Felix", "Greta", "Hans",
                                             "Ida",  "Jonas", "Karla", "Lukas", "Mia", "Noah",  "Olga",  "Paul"};
    std::vector<QString> cities;
    for (int i = 0; i < 400; ++i)
        cities.push_back((i % 100 < g_beyondLatin1Percent ? QStringLiteral("\u0141") : QString()) +
                         Syllables(2 + i % 2) + (i % 3 == 0 ? QStringLiteral(" am See") : QString()));
    Data d;
    const QDate base(2015, 1, 1);
    for (size_t i = 0; i < n; ++i) {
        d.id.push_back(int32_t(i + 1));
        d.first.push_back(QLatin1String(firstNames[Rand() % 16]));
        d.last.push_back(Syllables(2 + int(Rand() % 2)));
        if (int(Rand() % 100) < g_beyondLatin1Percent)
            d.last.back() += QStringLiteral("\u0144ski");
        d.street.push_back(Syllables(2) + QStringLiteral("strasse ") + QString::number(1 + Rand() % 200));
        d.city.push_back(cities[Rand() % cities.size()]);
        d.zip.push_back(QString::number(10000 + Rand() % 90000));
        d.qty.push_back(int32_t(Rand() % 1000));
        d.price.push_back(double(Rand() % 100000) / 100.0);
        const QDateTime when(base.addDays(Rand() % 3000), QTime(int(Rand() % 24), int(Rand() % 60)));
        d.ordered.push_back(when);
        d.orderedSerial.push_back(double(when.date().toJulianDay() - 2415019) +
                                  when.time().msecsSinceStartOfDay() / 86400000.0);
        d.flag.push_back(Rand() % 10 != 0);
        size_t units = size_t(d.first.back().size() + d.last.back().size() + d.street.back().size() +
                              d.city.back().size() + d.zip.back().size());
        d.rawUtf16 += 4 + 4 + 8 + 8 + 1 + 2 * units;
        size_t bytes = units;
        if (g_beyondLatin1Percent > 0) {
            bytes = 0;
            for (const QString *t : {&d.first.back(), &d.last.back(), &d.street.back(), &d.city.back(), &d.zip.back()})
                bytes += size_t(t->toUtf8().size());
        }
        d.rawUtf8 += 4 + 4 + 8 + 8 + 1 + bytes;
    }
    return d;
}

std::shared_ptr<RecordSet> BuildRecordSet(const Data &d)
{
    auto rs = RecordSet::Create();
    auto &f = rs->Fields();
    f.Append("ID", platform::adInteger);
    f.Append("FirstName", platform::adVarWChar, 30);
    f.Append("LastName", platform::adVarWChar, 30);
    f.Append("Street", platform::adVarWChar, 60);
    f.Append("City", platform::adVarWChar, 30);
    f.Append("Zip", platform::adVarWChar, 10);
    f.Append("Qty", platform::adInteger);
    f.Append("Price", platform::adDouble);
    f.Append("Ordered", platform::adDate);
    f.Append("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g", platform::adBoolean, 1);
    rs->Open();
    for (size_t i = 0; i < d.id.size(); ++i)
        rs->AddNew({d.id[i], d.first[i], d.last[i], d.street[i], d.city[i], d.zip[i], d.qty[i], d.price[i],
                    d.ordered[i], bool(d.flag[i])});
    return rs;
}

double Seconds(const std::function<void()> &f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Timing {
    double first = 0; // the first run, on memory the process has not used yet
    double best = 0;  // the best run
};

Timing Best(const std::function<void()> &setup, const std::function<void()> &f)
{
    Timing t;
    t.best = 1e100;
    for (int r = 0; r < kReps; ++r) {
        setup();
        const double s = Seconds(f);
        if (r == 0)
            t.first = s;
        t.best = std::min(t.best, s);
    }
    return t;
}

size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

void Check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQLite failed at %s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

void Exec(sqlite3 *db, const char *sql)
{
    Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql);
}

sqlite3 *OpenSqlite()
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open SQLite\n");
        std::exit(1);
    }
    Exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-1000000;");
    return db;
}

void SqliteLoad(sqlite3 *db, const Data &d, const std::vector<std::string> &utf8)
{
    Exec(db, "DROP TABLE IF EXISTS t; CREATE TABLE t(ID INTEGER, FirstName TEXT, LastName TEXT, Street TEXT, "
             "City TEXT, Zip TEXT, Qty INTEGER, Price REAL, Ordered REAL, Flag INTEGER)");
    Exec(db, "BEGIN");
    sqlite3_stmt *st = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &st, nullptr), db, "prepare");
    const size_t n = d.id.size();
    for (size_t i = 0; i < n; ++i) {
        sqlite3_bind_int(st, 1, d.id[i]);
        for (int k = 0; k < 5; ++k) {
            const std::string &s = utf8[i * 5 + size_t(k)];
            sqlite3_bind_text(st, 2 + k, s.data(), int(s.size()), SQLITE_STATIC);
        }
        sqlite3_bind_int(st, 7, d.qty[i]);
        sqlite3_bind_double(st, 8, d.price[i]);
        sqlite3_bind_double(st, 9, d.orderedSerial[i]);
        sqlite3_bind_int(st, 10, d.flag[i] ? -1 : 0);
        Check(sqlite3_step(st), db, "insert");
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Exec(db, "COMMIT");
}

size_t SqliteRowids(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *st = nullptr;
    Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), db, sql.c_str());
    std::vector<int64_t> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        rows.push_back(sqlite3_column_int64(st, 0));
    Check(rc, db, sql.c_str());
    sqlite3_finalize(st);
    return rows.size();
}

void Ratio(const char *what, const Timing &ours, const Timing &theirs)
{
    std::printf("%-32s %9.1f ms %9.1f ms %7.2fx %9.1f ms %9.1f ms %7.2fx%s\n", what, ours.best * 1e3, theirs.best * 1e3,
                theirs.best / ours.best, ours.first * 1e3, theirs.first * 1e3, theirs.first / ours.first,
                (theirs.best >= ours.best && theirs.first >= ours.first) ? "" : "  (record set slower)");
}

// SQLite's nearest match of opening a saved record set: the database file
// SQLite saved itself, copied into the in-memory database db.
void CopyDatabaseFile(sqlite3 *db, const std::string &dbPath)
{
    sqlite3 *file = nullptr;
    Check(sqlite3_open_v2(dbPath.c_str(), &file, SQLITE_OPEN_READONLY, nullptr), file, "open file");
    sqlite3_backup *b = sqlite3_backup_init(db, "main", file, "main");
    sqlite3_backup_step(b, -1);
    Check(sqlite3_backup_finish(b), db, "backup");
    sqlite3_close(file);
}

// The first run of a first step, in a fresh process (this program started
// again: `--child <step> <records> <per cent beyond Latin-1> <record set
// file> <database file>`): the seconds it took, or -1 when it failed.
double FirstRunInChild(const char *step, size_t n, const QString &path, const std::string &dbPath)
{
    double seconds = -1;
    if (!benchsupport::RunSelfInChild(
            {step, std::to_string(n), std::to_string(g_beyondLatin1Percent), path.toStdString(), dbPath}, seconds)) {
        std::fprintf(stderr, "a timing child process failed\n");
        std::exit(1);
    }
    return seconds;
}

// What such a child runs, on the records made again the same way.
[[noreturn]] void RunChildStep(const std::vector<std::string> &arguments)
{
    const std::string &step = arguments[0];
    g_beyondLatin1Percent = std::clamp(std::atoi(arguments[2].c_str()), 0, 100);
    const Data data = Generate(size_t(std::strtoull(arguments[1].c_str(), nullptr, 10)));
    std::vector<std::string> utf8;
    utf8.reserve(data.id.size() * 5);
    for (size_t i = 0; i < data.id.size(); ++i)
        for (const QString *s : {&data.first[i], &data.last[i], &data.street[i], &data.city[i], &data.zip[i]})
            utf8.push_back(s->toStdString());
    const QString path = QString::fromStdString(arguments[3]);
    const std::string &dbPath = arguments[4];
    double seconds = -1;
    if (step == "write-database") {
        // SQLite's own saved form of the records.
        sqlite3 *db = OpenSqlite();
        SqliteLoad(db, data, utf8);
        Exec(db, ("VACUUM INTO '" + dbPath + "'").c_str());
        sqlite3_close(db);
        seconds = 0;
    } else if (step == "open-record-set") {
        seconds = Seconds([&] { RecordSet::Create()->Open(path); });
    } else if (step == "load-sqlite") {
        seconds = Seconds([&] {
            sqlite3 *db = OpenSqlite();
            SqliteLoad(db, data, utf8);
        });
    } else if (step == "open-sqlite-file") {
        seconds = Seconds([&] { CopyDatabaseFile(OpenSqlite(), dbPath); });
    }
    benchsupport::ReplyToParent(seconds);
}

} // namespace

int main(int argc, char **argv)
{
    size_t n = 1000000;
    if (const char *env = std::getenv("KV_BENCH_RECORDS"))
        n = size_t(std::strtoull(env, nullptr, 10));
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--beyond-latin1") == 0 && i + 1 < argc)
            g_beyondLatin1Percent = std::clamp(std::atoi(argv[++i]), 0, 100);
        else
            n = size_t(std::strtoull(argv[i], nullptr, 10));
    }
    // Freed memory stays with the process, so that repeated runs of either
    // side reuse it alike (SQLite keeps its pages anyway); the first run of
    // each shows the cost on fresh memory.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    try {
        if (const auto child = benchsupport::ChildArguments(argc, argv); child.size() == 5)
            RunChildStep(child);
        std::printf("Record set vs SQLite (in-memory), %zu records x 10 fields, best of %d; %d %% of the last names "
                    "and cities beyond Latin-1\n",
                    n, kReps, g_beyondLatin1Percent);
        const Data data = Generate(n);
        std::vector<std::string> utf8;
        utf8.reserve(n * 5);
        for (size_t i = 0; i < n; ++i)
            for (const QString *s : {&data.first[i], &data.last[i], &data.street[i], &data.city[i], &data.zip[i]})
                utf8.push_back(s->toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath("records.rst");
        double buildSeconds = 0;
        {
            std::shared_ptr<RecordSet> built;
            buildSeconds = Seconds([&] { built = BuildRecordSet(data); });
            built->Save(path);
        }

        // SQLite's own saved form, a database file, written by a child process
        // so that this process's memory stays fresh for the first runs.
        const std::string dbPath = dir.filePath("records.db").toStdString();
        FirstRunInChild("write-database", n, path, dbPath);
        sqlite3 *mem = nullptr;
        Timing sqOpenFile = Best(
            [&] {
                if (mem)
                    sqlite3_close(mem);
                mem = OpenSqlite();
            },
            [&] { CopyDatabaseFile(mem, dbPath); });
        sqlite3_close(mem);
        // (its first run is taken in a fresh process below)

        // First runs of the first step, each in a fresh process.
        const double rsOpenCold = FirstRunInChild("open-record-set", n, path, dbPath);
        const double sqLoadCold = FirstRunInChild("load-sqlite", n, path, dbPath);
        const double sqOpenFileCold = FirstRunInChild("open-sqlite-file", n, path, dbPath);

        // Record set: open the saved file, filter, sort, copy.
        std::shared_ptr<RecordSet> rs;
        const size_t rssBefore = ResidentBytes();
        sqOpenFile.first = sqOpenFileCold;
        Timing rsOpen = Best([&] { rs.reset(); },
                             [&] {
                                 rs = RecordSet::Create();
                                 rs->Open(path);
                             });
        rsOpen.first = rsOpenCold;
        const size_t rssAfter = ResidentBytes();
        const size_t held = rs->MemoryUsage();
        int32_t matches = 0;
        const Timing rsFilter = Best([&] { rs->SetFilter(0); },
                                     [&] {
                                         rs->SetFilter(kFilter);
                                         matches = rs->RecordCount();
                                     });
        const Timing rsSort = Best(
            [&] {
                rs->SetFilter(0);
                rs->SetSort("");
            },
            [&] { rs->SetSort(kSort); });
        std::shared_ptr<RecordSet> copy;
        const Timing rsCopy = Best(
            [&] {
                rs->SetSort("");
                rs->SetFilter(0);
                copy.reset();
            },
            [&] {
                rs->SetFilter(kFilter);
                copy = rs->Clone();
            });
        const int32_t copied = copy->RecordCount();

        // SQLite: load, WHERE ... LIKE, ORDER BY, CREATE TABLE AS SELECT.
        sqlite3 *db = OpenSqlite();
        Timing sqLoad = Best([] {}, [&] { SqliteLoad(db, data, utf8); });
        sqLoad.first = sqLoadCold;
        size_t sqMatches = 0, sqSorted = 0;
        const Timing sqFilter =
            Best([] {}, [&] { sqMatches = SqliteRowids(db, std::string("SELECT rowid FROM t WHERE ") + kSqlFilter); });
        const Timing sqSort =
            Best([] {}, [&] { sqSorted = SqliteRowids(db, std::string("SELECT rowid FROM t ORDER BY ") + kSqlSort); });
        const Timing sqCopy =
            Best([&] { Exec(db, "DROP TABLE IF EXISTS c"); },
                 [&] { Exec(db, (std::string("CREATE TABLE c AS SELECT * FROM t WHERE ") + kSqlFilter).c_str()); });
        sqlite3_close(db);

        if (size_t(matches) != sqMatches || size_t(copied) != sqMatches || sqSorted != n) {
            std::fprintf(stderr, "result mismatch: record set %d/%d, SQLite %zu/%zu\n", matches, copied, sqMatches,
                         sqSorted);
            return 1;
        }
        std::printf("filter %s: %d records\n\n", kFilter, matches);
        std::printf("ratio = SQLite time / record set time (above 1: the record set is faster)\n");
        std::printf("%-32s %12s %12s %8s %12s %12s %8s\n", "operation", "best: rs", "SQLite", "ratio", "first run: rs",
                    "SQLite", "ratio");
        Ratio("open saved file / load", rsOpen, sqLoad);
        Ratio("open saved file / open .db file", rsOpen, sqOpenFile);
        Ratio("LIKE filter", rsFilter, sqFilter);
        Ratio("two-key sort (all records)", rsSort, sqSort);
        Ratio("copy of the filtered records", rsCopy, sqCopy);
        std::printf("\nfor information: building the record set with AddNew, record by record as the data-source "
                    "loaders do, %.1f ms; SQLite's INSERT of the same records, first run, %.1f ms (%.2fx)\n",
                    buildSeconds * 1e3, sqLoad.first * 1e3, sqLoad.first / buildSeconds);
        std::printf("memory: record set holds %.1f MB (resident growth %.1f MB); raw data %.1f MB with UTF-16 "
                    "texts (%.2fx), %.1f MB with UTF-8 texts (%.2fx); limit 3x\n",
                    held / 1e6, (double(rssAfter) - double(rssBefore)) / 1e6, data.rawUtf16 / 1e6,
                    double(held) / double(data.rawUtf16), data.rawUtf8 / 1e6, double(held) / double(data.rawUtf8));
        const double values = double(n) * double(rs->Fields().Count());
        std::printf("memory per value: record set %.1f bytes; the data itself %.1f bytes with UTF-16 texts, %.1f "
                    "with UTF-8 texts\n",
                    double(held) / values, double(data.rawUtf16) / values, double(data.rawUtf8) / values);
    } catch (const platform::ComError &e) {
        std::fprintf(stderr, "error %d: %s\n", e.Number(), qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
