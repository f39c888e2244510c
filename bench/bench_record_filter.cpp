// What the records tab does on every keystroke in a filter box, on 100,000
// records: change the list filter (a structured "contains" condition) under
// a sort, count the records to print (the same condition tied to the print
// mark), and serve the first screenful of the record list (30 rows, every
// column) through the list's cell function. Measured against an in-memory
// SQLite database doing the same in the same run: a WHERE ... LIKE query in
// the sort order with LIMIT 30 for the screenful, and a COUNT(*) with the
// print mark for the counter.
//
// Prints the best and median of the runs and the ratio (SQLite time / ours:
// above 1 means ours is faster); the goal for ours is under 50 ms.
//
// Usage: bench_record_filter [records]   (default 100,000)
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "engine/model/DataHolder.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kScreenRows = 30;
// What a user types, one keystroke after the other, and back.
const char *const kTyped[] = {"b", "be", "ber", "berg", "ber", "be", "b", "a", "an", "ann"};

uint64_t g_seed = 0x9E3779B97F4A7C15ULL;
uint32_t NextRandom()
{
    g_seed ^= g_seed << 13;
    g_seed ^= g_seed >> 7;
    g_seed ^= g_seed << 17;
    return uint32_t(g_seed >> 11);
}

struct Row {
    std::string name, street, city, zip;
    int qty;
    bool member, mark;
};

std::vector<Row> Generate(size_t n)
{
    const char *first[] = {"Anna", "Bernd", "Carla", "Dieter", "Emma", "Frank", "Greta", "Hans", "Ines", "Jan"};
    const char *last[] = {"Weber", "Berger", "Hansen", "Lindberg", "Schmidt", "Bauer", "Kranz", "Albers", "Roth"};
    const char *city[] = {"Berlin", "Bern", "Heidelberg", "Bremen", "Hamburg", "Oberhausen", "Köln", "Annaberg"};
    std::vector<Row> rows(n);
    for (size_t i = 0; i < n; ++i) {
        Row &r = rows[i];
        r.name = std::string(first[NextRandom() % 10]) + " " + last[NextRandom() % 9];
        r.street = std::to_string(1 + NextRandom() % 200) + " Main Street";
        r.city = city[NextRandom() % 8];
        r.zip = std::to_string(10000 + NextRandom() % 89999);
        r.qty = int(NextRandom() % 100);
        r.member = NextRandom() % 2;
        r.mark = NextRandom() % 10 != 0;
    }
    return rows;
}

std::shared_ptr<platform::RecordSet> BuildRecords(const std::vector<Row> &rows)
{
    using namespace platform;
    auto rs = RecordSet::Create();
    rs->Fields().Append("Name", adVarWChar, 60);
    rs->Fields().Append("Street", adVarWChar, 60);
    rs->Fields().Append("City", adVarWChar, 40);
    rs->Fields().Append("Zip", adVarWChar, 10);
    rs->Fields().Append("Qty", adInteger);
    rs->Fields().Append("Member", adBoolean, 1);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    for (const Row &r : rows)
        rs->AddNew({QString::fromStdString(r.name), QString::fromStdString(r.street), QString::fromStdString(r.city),
                    QString::fromStdString(r.zip), r.qty, r.member, r.mark});
    return rs;
}

void Check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQLite failed at %s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

sqlite3 *BuildSqlite(const std::vector<Row> &rows)
{
    sqlite3 *db = nullptr;
    Check(sqlite3_open(":memory:", &db), db, "open");
    Check(sqlite3_exec(db,
                       "CREATE TABLE t(Name TEXT, Street TEXT, City TEXT, Zip TEXT, Qty INTEGER, Member INTEGER, "
                       "Mark INTEGER); BEGIN",
                       nullptr, nullptr, nullptr),
          db, "create");
    sqlite3_stmt *st = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?)", -1, &st, nullptr), db, "prepare");
    for (const Row &r : rows) {
        sqlite3_bind_text(st, 1, r.name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, r.street.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, r.city.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, r.zip.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 5, r.qty);
        sqlite3_bind_int(st, 6, r.member ? -1 : 0);
        sqlite3_bind_int(st, 7, r.mark ? -1 : 0);
        Check(sqlite3_step(st), db, "insert");
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    return db;
}

double Seconds(const std::function<void()> &f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Stats {
    double best = 1e9, median = 0;
};

Stats Measure(const std::function<void(const char *)> &step)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const char *typed = kTyped[size_t(run) % (sizeof kTyped / sizeof *kTyped)];
        times.push_back(Seconds([&] { step(typed); }));
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    size_t n = 100000;
    if (argc > 1)
        n = size_t(std::strtoull(argv[1], nullptr, 10));
    try {
        const std::vector<Row> rows = Generate(n);
        auto records = BuildRecords(rows);
        sqlite3 *db = BuildSqlite(rows);

        // Ours: the tab's state on the records, one condition "Name contains",
        // sorted by City; each step is what one keystroke in the value box does.
        Quillmark5::RecordsTabState state;
        kvLabelPrinter5::DataHolder holder;
        holder.SetFilter(QStringLiteral("Name\t1\tb"));
        holder.SetIsFiltered(true);
        holder.SetSort(QStringLiteral("City\t0"));
        holder.SetIsSorted(true);
        state.SetWorkingRecordset(records);
        state.FillRecordsTab(holder);
        state.SetDialogLoaded(true);
        const int columns = int(state.ColumnCaptions().size());
        int32_t ourListed = 0, ourPrinted = 0;
        size_t ourChars = 0;
        const Stats ours = Measure([&](const char *typed) {
            state.SetValue(0, QString::fromUtf8(typed));
            ourListed = state.ListCount();
            ourPrinted = state.PrintCount();
            for (int32_t row = 0; row < std::min(kScreenRows, ourListed); ++row)
                for (int32_t col = 0; col < columns; ++col) {
                    QString text;
                    int32_t image = 0;
                    state.ItemInfo(row, col, text, image);
                    ourChars += size_t(text.size());
                }
        });

        // SQLite: the screenful in the sort order and the two counts.
        int64_t sqListed = 0, sqPrinted = 0;
        size_t sqChars = 0;
        const Stats theirs = Measure([&](const char *typed) {
            const std::string like = std::string("%") + typed + "%";
            sqlite3_stmt *st = nullptr;
            Check(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM t WHERE Name LIKE ?1", -1, &st, nullptr), db, "count");
            sqlite3_bind_text(st, 1, like.c_str(), -1, SQLITE_TRANSIENT);
            Check(sqlite3_step(st), db, "count");
            sqListed = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
            Check(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM t WHERE Name LIKE ?1 AND Mark = -1", -1, &st, nullptr),
                  db, "print count");
            sqlite3_bind_text(st, 1, like.c_str(), -1, SQLITE_TRANSIENT);
            Check(sqlite3_step(st), db, "print count");
            sqPrinted = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
            Check(sqlite3_prepare_v2(db,
                                     "SELECT Mark, Name, Street, City, Zip, Qty, Member FROM t WHERE Name LIKE ?1 "
                                     "ORDER BY City COLLATE NOCASE LIMIT 30",
                                     -1, &st, nullptr),
                  db, "screenful");
            sqlite3_bind_text(st, 1, like.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int col = 0; col < 7; ++col)
                    if (const unsigned char *t = sqlite3_column_text(st, col))
                        sqChars += std::strlen(reinterpret_cast<const char *>(t));
            sqlite3_finalize(st);
        });
        sqlite3_close(db);

        if (ourListed != sqListed || ourPrinted != sqPrinted) {
            std::fprintf(stderr, "result mismatch: ours %d listed / %d printed, SQLite %lld / %lld\n", ourListed,
                         ourPrinted, (long long)sqListed, (long long)sqPrinted);
            return 1;
        }
        std::printf("Records tab, %zu records x %d columns: change the filter, count, first screenful (%d rows)\n", n,
                    columns, kScreenRows);
        std::printf("last step: \"%s\" lists %d records, %d to print\n",
                    kTyped[(kRuns - 1) % (sizeof kTyped / sizeof *kTyped)], ourListed, ourPrinted);
        std::printf("%-10s %10s %10s\n", "", "best", "median");
        std::printf("%-10s %8.2f ms %8.2f ms%s\n", "ours", ours.best * 1e3, ours.median * 1e3,
                    ours.median < 0.05 ? "   (goal: under 50 ms)" : "   (OVER the 50 ms goal)");
        std::printf("%-10s %8.2f ms %8.2f ms\n", "SQLite", theirs.best * 1e3, theirs.median * 1e3);
        std::printf("ratio SQLite/ours: best %.2fx, median %.2fx (above 1: ours is faster)\n", theirs.best / ours.best,
                    theirs.median / ours.median);
        (void)ourChars;
        (void)sqChars;
    } catch (const platform::ComError &e) {
        std::fprintf(stderr, "error %d: %s\n", e.Number(), qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
