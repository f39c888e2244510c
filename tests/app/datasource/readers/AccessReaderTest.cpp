// Access databases through libmdb: what reaches libmdb is checked first, and
// nothing it is given crashes the load.
#include "ReaderTestSupport.h"

#include "app/datasource/readers/AccessDatabase.h"
#include "platform/LazyLibrary.h"

#include <QRandomGenerator>

namespace KV_UNITY_ID {

using namespace readertest;
using Quillmark5::ProviderLink;
using namespace Quillmark5::readers;

namespace {

// A first page with the signature of the given engine version (0 Jet 3,
// 1 Jet 4, 2 and up ACE), and pages of filler after it.
QByteArray AccessPages(uint8_t version, int pages, char filler)
{
    const int pageSize = version == 0 ? 2048 : 4096;
    QByteArray b(pageSize * pages, filler);
    b.replace(0, 4, QByteArray("\x00\x01\x00\x00", 4));
    b.replace(4, 16, QByteArray(version >= 2 ? "Standard ACE DB\0" : "Standard Jet DB\0", 16));
    b[0x14] = static_cast<char>(version);
    return b;
}

} // namespace

TEST(AccessReader, RefusesFilesThatAreNoWholeAccessDatabase)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *inDescription;
    };
    const Case cases[] = {
        {"text", QByteArray("Name;Qty\nAnna;2\n"), "too short"},
        {"a workbook", FixtureBytes("people.xls"), "no Access database"},
        {"Jet 4 cut inside a page", AccessPages(1, 3, '\0').left(4096 * 2 + 100), "truncated"},
        {"Jet 3 of one page", AccessPages(0, 1, '\0'), "truncated"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        AccessDatabase db;
        QString why;
        EXPECT_FALSE(db.OpenBytes(c.bytes, why)) << c.what;
        EXPECT_TRUE(why.contains(QLatin1StringView(c.inDescription))) << c.what << ": " << why.toStdString();
        ProviderLink link;
        link.type = 5;
        link.file = WriteTempFile(dir, QStringLiteral("bad.mdb"), c.bytes);
        link.table = QStringLiteral("Addresses");
        const auto out = LoadThroughReader(link);
        EXPECT_FALSE(out.opened) << c.what;
        EXPECT_TRUE(out.description.contains(QLatin1StringView(c.inDescription))) << c.what;
    }
}

// libmdb hands over at most one byte less than its bind size of a memo and
// stops before a character that does not fit whole: a value that long may
// have been cut and refuses its table, a shorter one is whole.
TEST(AccessReader, AMemoAtTheBindSizeIsTakenAsCutAndItsTableRefusedNamingIt)
{
    const struct {
        size_t bytes;
        bool cut;
    } cases[] = {
        {0, false},
        {kAccessBindSize - 5, false},           // whole: even a four-byte character would have fitted
        {kAccessBindSize - 4, true},            // a four-byte character may have been left out
        {kAccessBindSize - 2, true},            // a two-byte one
        {kAccessBindSize - 1, true},            // libmdb's last byte
        {kAccessBindSize, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AccessTextMayBeCut(c.bytes), c.cut) << c.bytes;
    try {
        RefuseCutAccessText(QStringLiteral("Notes"), QStringLiteral("table Letters"));
        FAIL() << "not refused";
    } catch (const platform::ComError &e) {
        EXPECT_TRUE(e.Description().contains(QStringLiteral("\"Notes\" of table Letters"))) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains(QStringLiteral("63 KB"))) << e.Description().toStdString();
    }
}

TEST(AccessReader, QueriesReachLibmdbsqlOrNameItWhenItCannotBeLoaded)
{
    QTemporaryDir dir;
    const QString path = WriteTempFile(dir, QStringLiteral("pages.mdb"), AccessPages(1, 8, '\0'));
    // libmdb finds no catalog in pages of zeros; a query opens the file
    // again through libmdbsql, which finds no such table.
    AccessDatabase db;
    QString why;
    EXPECT_FALSE(db.OpenFile(path, why));
    const QString query = QStringLiteral("SELECT a FROM t WHERE a > 1");
    for (bool available : {false, true}) {
        platform::LazyLibrary::SetUnavailable(KV_SONAME_MDBSQL, !available);
        try {
            db.RunQuery(query, false);
            ADD_FAILURE() << "a query on a database without a catalog ran";
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 321);
            EXPECT_EQ(e.Description().contains(QLatin1String(KV_SONAME_MDBSQL)), !available)
                << e.Description().toStdString();
        }
    }
    platform::LazyLibrary::SetUnavailable(KV_SONAME_MDBSQL, false);
}

TEST(AccessReader, SurvivesWellFormedHeadersOverDamagedPages)
{
    // Signatures of every engine version over pages of zeros, of 0xFF and
    // of random bytes: the open may fail or find no table, but never more.
    QRandomGenerator random(53);
    for (uint8_t version : {0, 1, 2, 3, 5}) {
        for (char filler : {'\0', '\xff', 'r'}) {
            QByteArray bytes = AccessPages(version, 8, filler);
            if (filler == 'r')
                for (qsizetype i = 0x80; i < bytes.size(); ++i)
                    bytes[i] = static_cast<char>(random.bounded(256));
            AccessDatabase db;
            QString why;
            if (db.OpenBytes(bytes, why)) {
                for (const auto &table : db.UserTables()) {
                    try {
                        db.ReadTable(table, false);
                    } catch (const platform::ComError &) {
                    }
                }
            } else {
                EXPECT_FALSE(why.isEmpty());
            }
        }
    }
    // An unknown table of a database that opened is a reader error.
    AccessDatabase db;
    QString why;
    if (db.OpenBytes(AccessPages(1, 8, '\0'), why)) {
        EXPECT_THROW(db.ReadTable(QStringLiteral("Addresses"), false), platform::ComError);
    }
}

} // namespace KV_UNITY_ID
