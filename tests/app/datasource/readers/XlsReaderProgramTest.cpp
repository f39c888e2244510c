// The .xls reader runs FreeXL in a program of its own, started for each
// workbook. A load must hold while the program's other threads are busy in
// the allocator, the character conversion and file streams, which is what a
// forked copy of the program (instead of a program started anew) could hang
// on: a lock another thread held at the fork is never released in the copy.
#include "ReaderTestSupport.h"

#include "app/datasource/readers/XlsWorkbook.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <string>
#include <thread>
#include <vector>

namespace KV_UNITY_ID {

using namespace readertest;
using namespace Quillmark5::readers;

namespace {

// Until stop: conversions between character sets (each opening and closing
// its converter), allocations of many sizes, and file streams opened and
// closed, as a busy program's other threads do.
void BusyThread(const std::atomic<bool> &stop, std::atomic<long> &rounds)
{
    const std::string latin = "Gr\xfc\xdf" "e aus K\xf6ln, \xe0 bient\xf4t";
    std::vector<std::string> kept(16);
    for (long n = 0; !stop.load(std::memory_order_relaxed); ++n) {
        iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
        if (cd != iconv_t(-1)) {
            std::string in = latin;
            char out[128];
            char *from = in.data();
            char *to = out;
            size_t left = in.size();
            size_t room = sizeof out;
            iconv(cd, &from, &left, &to, &room);
            iconv_close(cd);
        }
        kept[n % kept.size()].assign(size_t(16 + (n * 37) % 8192), char('a' + n % 26));
        void *block = std::malloc(size_t(1 + (n * 131) % 65536));
        std::free(block);
        const QString text = QString::fromLatin1(latin.data(), qsizetype(latin.size()));
        (void)text.toUtf8().size();
        if (n % 8 == 0) {
            if (FILE *f = std::fopen("/dev/null", "r"))
                std::fclose(f);
        }
        rounds.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

TEST(XlsReaderProgram, TwoHundredLoadsHoldWhileOtherThreadsAllocateAndConvertText)
{
    ASSERT_TRUE(QFileInfo(XlsReaderProgramPath()).isExecutable()) << XlsReaderProgramPath().toStdString();
    const QString path = FixturePath(QStringLiteral("people.xls"));
    // The workbook as a load alone reads it: a header and four records.
    XlsWorkbook alone;
    QString why;
    ASSERT_TRUE(alone.OpenFile(path, why)) << why.toStdString();
    const SheetGrid expected = alone.ReadSheet(0);
    ASSERT_GE(expected.cells.size(), 10u);

    std::atomic<bool> stop{false};
    std::atomic<long> rounds{0};
    std::vector<std::thread> busy;
    for (int i = 0; i < 4; ++i)
        busy.emplace_back(BusyThread, std::cref(stop), std::ref(rounds));
    int failed = 0;
    QString firstFailure;
    QElapsedTimer clock;
    clock.start();
    qint64 slowestMs = 0;
    for (int load = 0; load < 200; ++load) {
        QElapsedTimer one;
        one.start();
        XlsWorkbook book;
        QString description;
        const bool opened = book.OpenFile(path, description);
        slowestMs = std::max(slowestMs, one.elapsed());
        // Every load gives the whole workbook.
        if (!opened || book.SheetNames() != alone.SheetNames()) {
            if (failed++ == 0)
                firstFailure = QStringLiteral("load %1: %2").arg(load).arg(description);
            continue;
        }
        const SheetGrid grid = book.ReadSheet(0);
        ASSERT_EQ(grid.cells.size(), expected.cells.size()) << "load " << load;
        for (size_t i = 0; i < grid.cells.size(); ++i) {
            const SheetCell &got = grid.cells[i];
            const SheetCell &want = expected.cells[i];
            EXPECT_TRUE(got.row == want.row && got.col == want.col && got.kind == want.kind && got.text == want.text &&
                        got.number == want.number)
                << "load " << load << ", cell " << i;
        }
    }
    stop = true;
    for (std::thread &t : busy)
        t.join();
    EXPECT_EQ(failed, 0) << firstFailure.toStdString();
    // The other threads did work all along.
    EXPECT_GT(rounds.load(), 200);
    std::printf("200 loads in %lld ms (slowest %lld ms) beside %ld rounds of the other threads\n",
                static_cast<long long>(clock.elapsed()), static_cast<long long>(slowestMs), rounds.load());
}

// The reading program opens FreeXL itself: one it cannot load is named in
// the load's description, as the other readers name theirs.
TEST(XlsReaderProgram, AFreeXlItCannotLoadIsNamed)
{
    QTemporaryDir dir;
    // Found first by the loader, and no library at all.
    WriteTempFile(dir, QStringLiteral(KV_SONAME_FREEXL), QByteArray("not a shared library"));
    const QByteArray saved = qgetenv("LD_LIBRARY_PATH");
    const bool wasSet = qEnvironmentVariableIsSet("LD_LIBRARY_PATH");
    qputenv("LD_LIBRARY_PATH", QFile::encodeName(dir.path()));
    XlsWorkbook book;
    QString description;
    const bool opened = book.OpenFile(FixturePath(QStringLiteral("people.xls")), description);
    if (wasSet)
        qputenv("LD_LIBRARY_PATH", saved);
    else
        qunsetenv("LD_LIBRARY_PATH");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(description.startsWith(QStringLiteral("The library " KV_SONAME_FREEXL " cannot be loaded (")))
        << description.toStdString();
    // And the next load, with the library back, reads.
    EXPECT_TRUE(book.OpenFile(FixturePath(QStringLiteral("people.xls")), description)) << description.toStdString();
}

} // namespace KV_UNITY_ID
