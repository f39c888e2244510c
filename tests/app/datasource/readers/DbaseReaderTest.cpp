// dBase tables through shapelib behind the provider-reader seam.
#include "ReaderTestSupport.h"

#include "app/support/EnglishTexts.h"
#include "app/datasource/readers/DbaseTable.h"

#include "platform/MemoryBudget.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <limits>

namespace KV_UNITY_ID {

using namespace readertest;
using Quillmark5::ProviderLink;
using namespace Quillmark5::readers;

namespace {

// A machine of 4 MiB of memory budget, where the reader's bounds are small
// enough to cross in a test.
struct SmallMemoryBudget {
    SmallMemoryBudget() { platform::SetMemoryBudget(int64_t(4) << 20); }
    ~SmallMemoryBudget() { platform::SetMemoryBudget(0); }
};

ProviderLink DbaseLink(const QString &file, int32_t code = 7)
{
    ProviderLink link;
    link.type = code;
    link.file = file;
    return link;
}

// A dBase III file: one C(8) field, the given records (first byte the
// deletion flag), header values as given.
QByteArray SmallDbf(int records, int headerLength, int recordLength, const QByteArray &body)
{
    QByteArray b(32, '\0');
    b[0] = 0x03;
    b[4] = static_cast<char>(records);
    b[8] = static_cast<char>(headerLength & 0xFF);
    b[9] = static_cast<char>(headerLength >> 8);
    b[10] = static_cast<char>(recordLength & 0xFF);
    b[11] = static_cast<char>(recordLength >> 8);
    QByteArray field(32, '\0');
    field.replace(0, 4, "NAME");
    field[11] = 'C';
    field[16] = 8;
    b += field;
    b += '\r';
    return b + body;
}


struct DbfField {
    QByteArray name;
    char type;
    int width;
    uint8_t flags = 0; // Visual FoxPro: 1 system, 2 nullable, 4 binary
};

// A table of the given version byte: the fields, then the records (each the
// fields' bytes one after the other, without the deletion flag).
QByteArray BuildDbf(uint8_t version, const std::vector<DbfField> &fields, const std::vector<QByteArray> &records,
                    uint8_t ldid = 0x03)
{
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    int recordLength = 1;
    for (const auto &f : fields)
        recordLength += f.width;
    QByteArray b(32, '\0');
    b[0] = static_cast<char>(version);
    qToLittleEndian<uint32_t>(uint32_t(records.size()), b.data() + 4);
    qToLittleEndian<uint16_t>(uint16_t(headerLength), b.data() + 8);
    qToLittleEndian<uint16_t>(uint16_t(recordLength), b.data() + 10);
    b[29] = static_cast<char>(ldid);
    int offset = 1;
    for (const auto &f : fields) {
        QByteArray d(32, '\0');
        d.replace(0, f.name.size(), f.name);
        d[11] = f.type;
        qToLittleEndian<uint32_t>(uint32_t(offset), d.data() + 12);
        d[16] = static_cast<char>(f.width);
        d[18] = static_cast<char>(f.flags);
        b += d;
        offset += f.width;
    }
    b += '\r';
    for (const auto &r : records) {
        EXPECT_EQ(r.size(), recordLength - 1) << "fixture record of the wrong width";
        b += ' ' + r;
    }
    return b + '\x1a';
}

template <typename T> QByteArray Le(T value)
{
    QByteArray b(sizeof(T), '\0');
    qToLittleEndian<T>(value, b.data());
    return b;
}

template <typename T> QByteArray Be(T value)
{
    QByteArray b(sizeof(T), '\0');
    qToBigEndian<T>(value, b.data());
    return b;
}

QByteArray Padded(QByteArray b, qsizetype multiple)
{
    if (b.size() % multiple)
        b.append(multiple - b.size() % multiple, '\0');
    return b;
}

// Memo files holding the memos one after the other from the first block
// after the header; blocks receives each memo's block number.
QByteArray Dbase3Memo(const QList<QByteArray> &memos, QList<uint32_t> &blocks)
{
    QByteArray file = Padded(Le<uint32_t>(0), 512);
    for (const auto &m : memos) {
        blocks.append(uint32_t(file.size() / 512));
        file += Padded(m + "\x1a\x1a", 512);
    }
    return file;
}

QByteArray Dbase4Memo(uint16_t blockSize, const QList<QByteArray> &memos, QList<uint32_t> &blocks)
{
    QByteArray header = Le<uint32_t>(0) + Le<uint32_t>(0) + QByteArray("TABLE\0\0\0", 8) + QByteArray(4, '\0')
        + Le<uint16_t>(blockSize);
    QByteArray file = Padded(header, blockSize ? blockSize : 512);
    for (const auto &m : memos) {
        blocks.append(uint32_t(file.size() / (blockSize ? blockSize : 512)));
        file += Padded(QByteArray("\xff\xff\x08\x00", 4) + Le<uint32_t>(uint32_t(m.size() + 8)) + m,
                       blockSize ? blockSize : 512);
    }
    return file;
}

QByteArray FoxProMemo(uint16_t blockSize, const QList<QByteArray> &memos, QList<uint32_t> &blocks)
{
    QByteArray file = Padded(Be<uint32_t>(0) + Be<uint16_t>(0) + Be<uint16_t>(blockSize), 512);
    for (const auto &m : memos) {
        blocks.append(uint32_t(file.size() / blockSize));
        file += Padded(Be<uint32_t>(1) + Be<uint32_t>(uint32_t(m.size())) + m, blockSize);
    }
    return file;
}

// The block number as a memo field holds it: ten digits aligned right, or
// (width 4) a 32-bit integer.
QByteArray MemoRef(uint32_t block, int width)
{
    if (width == 4)
        return Le<uint32_t>(block);
    return QByteArray::number(block).rightJustified(width, ' ');
}

struct ReadOutcome {
    std::shared_ptr<platform::RecordSet> rs;
    QString notice;
    QString error;
};

// Reads dir/name through the reader family of dBase III.
ReadOutcome ReadInFolder(const QTemporaryDir &dir, const QString &name, bool fieldsOnly = false)
{
    ReadOutcome out;
    auto reader = Quillmark5::MakeProviderReader(7);
    QString why;
    auto link = DbaseLink(dir.filePath(name));
    link.fieldsOnly = fieldsOnly;
    if (!reader->Open(link, why)) {
        out.error = why;
        return out;
    }
    try {
        out.rs = reader->Read(link);
        out.notice = reader->Notice();
    } catch (const platform::ComError &e) {
        out.error = e.Description();
    }
    return out;
}

} // namespace

TEST(DbaseReader, ReadsTypesSkipsDeletedRecordsAndSaysMemosComeThroughEmpty)
{
    for (int code : {7, 8, 9}) {
        auto reader = Quillmark5::MakeProviderReader(code);
        ASSERT_TRUE(reader);
        QString why;
        const auto link = DbaseLink(FixturePath("people.dbf"), code);
        ASSERT_TRUE(reader->Open(link, why)) << why.toStdString();
        const auto rs = reader->Read(link);
        EXPECT_EQ(FieldNames(*rs), (QStringList{"NAME", "QTY", "PRICE", "BORN", "MEMBER", "NOTE"}));
        EXPECT_EQ(FieldTypes(*rs), (std::vector<int>{platform::adVarWChar, platform::adDouble, platform::adDouble,
                                                     platform::adDate, platform::adBoolean, platform::adLongVarWChar}));
        EXPECT_EQ(rs->Fields().Item(0).DefinedSize(), 20);
        const auto rows = AllRows(*rs);
        ASSERT_EQ(rows.size(), 3u) << "the deleted record is left out";
        EXPECT_EQ(rows[0], (QVariantList{"Anna", 2.0, 1.5, QDateTime(QDate(1980, 5, 17), QTime(0, 0)), true, QVariant()}));
        EXPECT_EQ(rows[1][0].toString(), QString::fromUtf8("Bernd Müller")) << "language driver 0x03 is Windows-1252";
        EXPECT_EQ(rows[1][4].toBool(), false);
        EXPECT_FALSE(rows[1][5].isValid());
        for (int i = 1; i < 5; ++i)
            EXPECT_FALSE(rows[2][i].isValid()) << "blank values are Null, field " << i;
        // The memo file is missing: the notice says so, not that the field
        // cannot be read.
        EXPECT_EQ(reader->Notice(), QStringLiteral("The memo fields NOTE come through empty: the memo file beside the "
                                                   "table (people.dbt or people.fpt) is missing."));
    }
}

TEST(DbaseReader, TakesTheCodePageFromTheCpgFile)
{
    auto out = LoadThroughReader(DbaseLink(FixturePath("cyrillic.dbf")));
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    EXPECT_EQ(AllRows(*out.rs)[0][0].toString(), QString::fromUtf8("Москва"));

    // The .cpg file beside the table in another letter case.
    QTemporaryDir mixed;
    WriteTempFile(mixed, "Cyrillic.DBF", FixtureBytes("cyrillic.dbf"));
    WriteTempFile(mixed, "CYRILLIC.Cpg", FixtureBytes("cyrillic.cpg"));
    out = LoadThroughReader(DbaseLink(mixed.filePath("Cyrillic.DBF")));
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    EXPECT_EQ(AllRows(*out.rs)[0][0].toString(), QString::fromUtf8("Москва"));

    // Without its .cpg (and no language driver) the bytes read as Windows-1252.
    QTemporaryDir dir;
    const QString lone = WriteTempFile(dir, "cyrillic.dbf", FixtureBytes("cyrillic.dbf"));
    out = LoadThroughReader(DbaseLink(lone));
    ASSERT_TRUE(out.rs);
    EXPECT_NE(AllRows(*out.rs)[0][0].toString(), QString::fromUtf8("Москва"));
}

TEST(DbaseReader, NamesCodecsOfLanguageDriversAndCpgTexts)
{
    struct Case {
        const char *codePage;
        const char *codec;
    };
    const Case cases[] = {{"LDID/3", "windows-1252"}, {"LDID/87", "windows-1252"}, {"LDID/201", "windows-1251"},
                          {"LDID/101", "IBM866"},      {"LDID/2", "IBM850"},        {"1251", "windows-1251"},
                          {"ANSI 1250", "windows-1250"}, {"UTF-8", "UTF-8"},        {"88595", "ISO-8859-5"},
                          {"CP437", "IBM437"},         {"", "windows-1252"},        {"nonsense", "windows-1252"},
                          // The DOS drivers of each country use their country's code page.
                          {"LDID/8", "IBM865"},        {"LDID/9", "IBM437"},        {"LDID/11", "IBM437"},
                          {"LDID/19", "Shift_JIS"},    {"LDID/28", "IBM863"},       {"LDID/31", "IBM852"},
                          {"LDID/38", "IBM866"},       {"LDID/64", "IBM852"},       {"LDID/77", "GBK"},
                          {"LDID/80", "windows-874"},  {"LDID/134", "IBM737"},      {"LDID/136", "IBM857"},
                          {"65001", "UTF-8"}};
    for (const auto &c : cases)
        EXPECT_EQ(DbaseCodecName(QString::fromLatin1(c.codePage)), QByteArray(c.codec)) << c.codePage;
    // The codecs named for DOS code pages exist on this system.
    QStringDecoder dos(DbaseCodecName(QStringLiteral("LDID/101")).constData());
    ASSERT_TRUE(dos.isValid());
    EXPECT_EQ(QString(dos.decode(QByteArray("\x8c"))), QString::fromUtf8("М"));
    for (int ldid = 0; ldid < 256; ++ldid) {
        const QByteArray codec = DbaseCodecName(QStringLiteral("LDID/%1").arg(ldid));
        EXPECT_TRUE(QStringDecoder(codec.constData()).isValid()) << ldid << " " << codec.constData();
    }
    // A table in the Russian DOS driver (0x26) reads as Gnumeric reads it.
    QByteArray russian = SmallDbf(1, 65, 9, QByteArray(" \x8c\x9b\xa0\xe4    "));
    russian[29] = 0x26;
    EXPECT_EQ(AllRows(*ReadDbaseTable(russian, QByteArray(), false).rs)[0][0].toString(), QString::fromUtf8("МЫаф"));
}

TEST(DbaseReader, TheTableIsTheFileAndAQueryStaysInTheFolder)
{
    QTemporaryDir dir;
    WriteTempFile(dir, "people.dbf", FixtureBytes("people.dbf"));
    // A missing file opens (the folder is the database) and fails to read.
    auto out = LoadThroughReader(DbaseLink(dir.filePath("gone.dbf")));
    EXPECT_TRUE(out.opened);
    EXPECT_FALSE(out.rs);
    EXPECT_TRUE(out.description.contains(QLatin1StringView("gone.dbf")));
    // A missing folder does not open.
    out = LoadThroughReader(DbaseLink(dir.filePath("nofolder/people.dbf")));
    EXPECT_FALSE(out.opened);

    struct Case {
        const char *query;
        bool reads;
    };
    const Case cases[] = {{"SELECT * FROM [people.dbf]", true}, {"select * from people", true},
                          {"SELECT * FROM [../people.dbf]", false}, {"SELECT NAME FROM people", false},
                          {"SELECT * FROM [/etc/passwd]", false}};
    for (const auto &c : cases) {
        auto link = DbaseLink(dir.filePath("other.dbf"));
        link.isQuery = true;
        link.table = QString::fromLatin1(c.query);
        out = LoadThroughReader(link);
        EXPECT_EQ(bool(out.rs), c.reads) << c.query << ": " << out.description.toStdString();
    }
    // Every letter case of the extension is a table; other files are not.
    WriteTempFile(dir, "Orders.Dbf", FixtureBytes("people.dbf"));
    WriteTempFile(dir, "STOCK.DBF", FixtureBytes("people.dbf"));
    WriteTempFile(dir, "notes.txt", "x");
    const auto tables = TablesThroughReader(DbaseLink(dir.filePath("people.dbf")));
    ASSERT_TRUE(tables);
    QStringList names;
    for (const auto &row : AllRows(*tables))
        names << row[0].toString();
    names.sort();
    EXPECT_EQ(names, QStringList({"Orders.Dbf", "STOCK.DBF", "people.dbf"}));
    auto mixed = DbaseLink(dir.filePath("Orders.Dbf"));
    mixed.table = QStringLiteral("Orders.Dbf");
    EXPECT_TRUE(LoadThroughReader(mixed).rs);
}

TEST(DbaseReader, DateBeforeTheYear100IsNull)
{
    // Found by the fuzzer: the date 1 December 75 ended the whole load with
    // a conversion error of the record set.
    QByteArray bytes = FixtureBytes("people.dbf");
    ASSERT_EQ(bytes.count("19800517"), 1);
    bytes.replace("19800517", "00751201");
    const auto rows = AllRows(*ReadDbaseTable(bytes, QByteArray(), false).rs);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].toString(), "Anna");
    EXPECT_FALSE(rows[0][3].isValid());
    EXPECT_EQ(rows[0][4], QVariant(true));
}

TEST(DbaseReader, CharacterValuesLoseOnlyTheirPadding)
{
    // Values as a dBase editor stores them in a C(8) field: blanks on the
    // left are data (codes aligned right), blanks on the right and what
    // follows a NUL byte are padding.
    struct Case {
        QByteArray stored;
        QVariant read;
    };
    const Case cases[] = {
        {QByteArray("   42   "), QString("   42")},
        {QByteArray(" a b    "), QString(" a b")},
        {QByteArray("Anna    "), QString("Anna")},
        {QByteArray("ab\0cd   ", 8), QString("ab")},
        {QByteArray("        "), QVariant()},
    };
    for (const auto &c : cases) {
        const auto rows = AllRows(*ReadDbaseTable(SmallDbf(1, 65, 9, ' ' + c.stored), QByteArray(), false).rs);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], c.read) << c.stored.toStdString();
    }
}

TEST(DbaseReader, ChecksTheHeaderAgainstTheFileSize)
{
    const QByteArray good = SmallDbf(2, 65, 9, " Anna    *Deleted ");
    EXPECT_EQ(AllRows(*ReadDbaseTable(good, QByteArray(), false).rs).size(), 1u);
    // A decimal count on the text field does not widen it.
    QByteArray decimals = good;
    decimals[32 + 17] = 2;
    EXPECT_EQ(AllRows(*ReadDbaseTable(decimals, QByteArray(), false).rs)[0][0].toString(), "Anna");
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *inDescription;
    };
    const Case cases[] = {
        {"too short", good.left(20), "too short"},
        {"records beyond the end", SmallDbf(200, 65, 9, " Anna    "), "truncated"},
        {"header longer than the file", SmallDbf(1, 4000, 9, " Anna    "), "header length"},
        {"fields wider than the record", SmallDbf(1, 65, 4, " Ann"), "do not fit"},
        {"record length 0", SmallDbf(0, 65, 0, ""), "record length"},
        {"no fields", QByteArray(32, '\0').replace(8, 4, QByteArray("\x41\x00\x01\x00", 4)) + QByteArray(33, '\r'), "no fields"},
        {"file cut inside the header", FixtureBytes("people.dbf").left(100), "header length"},
    };
    for (const auto &c : cases) {
        try {
            ReadDbaseTable(c.bytes, QByteArray(), false);
            ADD_FAILURE() << c.what << " was read";
        } catch (const platform::ComError &e) {
            EXPECT_TRUE(e.Description().contains(QLatin1StringView(c.inDescription)))
                << c.what << ": " << e.Description().toStdString();
        }
        // Through the data source, the refusal names the table's file: a
        // folder may hold many.
        QTemporaryDir dir;
        WriteTempFile(dir, "orders.dbf", c.bytes);
        const auto out = ReadInFolder(dir, "orders.dbf");
        EXPECT_FALSE(out.rs) << c.what;
        EXPECT_TRUE(out.error.contains(QDir::toNativeSeparators(dir.filePath("orders.dbf"))))
            << c.what << ": " << out.error.toStdString();
        EXPECT_TRUE(out.error.contains(QLatin1StringView(c.inDescription))) << c.what << ": " << out.error.toStdString();
    }
}

TEST(DbaseReader, ReadsVisualFoxProBinaryFieldsAndTheirNullFlags)
{
    // BORN may be Null (bit 0); NICK is a varchar that may be Null: its
    // length bit (1) comes before its null bit (2).
    const std::vector<DbfField> fields = {{"NAME", 'C', 4},          {"CNT", 'I', 4},  {"PRICE", 'B', 8},
                                          {"AMT", 'Y', 8},           {"WHEN", 'T', 8}, {"BORN", 'D', 8, 0x02},
                                          {"NICK", 'V', 6, 0x02},    {"_NullFlags", '0', 1, 0x05}};
    const int32_t day = int32_t(QDate(2020, 5, 17).toJulianDay());
    const QByteArray blankDateTime(8, ' ');
    const std::vector<QByteArray> records = {
        "Anna" + Le<int32_t>(42) + Le<double>(1.5) + Le<int64_t>(123456) + Le<int32_t>(day) + Le<int32_t>(49530123)
            + "19800102" + QByteArray("ab\0\0\0\x02", 6) + QByteArray("\x02", 1),
        QByteArray("Bob ") + Le<int32_t>(-7) + Le<double>(-2.25) + Le<int64_t>(-1) + QByteArray(8, '\0') + "19800102"
            + "abcdef" + QByteArray("\x01", 1),
        QByteArray("Cy  ") + Le<int32_t>(std::numeric_limits<int32_t>::min())
            + Le<double>(std::numeric_limits<double>::quiet_NaN()) + Le<int64_t>(std::numeric_limits<int64_t>::max())
            + blankDateTime + "        " + QByteArray("zz\0\0\0\x02", 6) + QByteArray("\x06", 1),
    };
    const DbaseTable table = ReadDbaseTable(BuildDbf(0x30, fields, records), QByteArray(), false);
    EXPECT_EQ(FieldNames(*table.rs), (QStringList{"NAME", "CNT", "PRICE", "AMT", "WHEN", "BORN", "NICK"}))
        << "the null flags are no column";
    EXPECT_EQ(FieldTypes(*table.rs), (std::vector<int>{platform::adVarWChar, platform::adInteger, platform::adDouble,
                                                      platform::adCurrency, platform::adDate, platform::adDate,
                                                      platform::adVarWChar}));
    EXPECT_TRUE(table.unreadFields.isEmpty()) << table.unreadFields.join(u',').toStdString();
    const auto rows = AllRows(*table.rs);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1].toInt(), 42);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(rows[0][3].toDouble(), 12.3456);
    EXPECT_EQ(rows[0][4].toDateTime(), QDateTime(QDate(2020, 5, 17), QTime(13, 45, 30, 123), Qt::UTC));
    EXPECT_EQ(rows[0][5].toDateTime().date(), QDate(1980, 1, 2));
    EXPECT_EQ(rows[0][6], QVariant(QString("ab"))) << "a varchar as long as its last byte says";

    EXPECT_EQ(rows[1][1].toInt(), -7);
    EXPECT_DOUBLE_EQ(rows[1][2].toDouble(), -2.25);
    EXPECT_DOUBLE_EQ(rows[1][3].toDouble(), -0.0001);
    EXPECT_FALSE(rows[1][4].isValid()) << "an all-zero date and time is Null";
    EXPECT_FALSE(rows[1][5].isValid()) << "the null bit of BORN is set";
    EXPECT_EQ(rows[1][6], QVariant(QString("abcdef"))) << "without the length bit the varchar fills its width";

    EXPECT_EQ(rows[2][1].toInt(), std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(rows[2][2].isValid()) << "a double that is no number is Null";
    EXPECT_FALSE(rows[2][3].isValid()) << "an amount beyond what the record set holds is Null";
    EXPECT_FALSE(rows[2][4].isValid()) << "a blank date and time is Null";
    EXPECT_FALSE(rows[2][6].isValid()) << "the null bit of NICK is set";
}

TEST(DbaseReader, AnUnreadVarbinaryStillTakesItsNullFlagBits)
{
    // BYTES (varbinary, may be Null) takes bits 0 and 1, so BORN's null
    // bit is bit 2.
    const std::vector<DbfField> fields = {
        {"BYTES", 'Q', 4, 0x02}, {"BORN", 'D', 8, 0x02}, {"_NullFlags", '0', 1, 0x05}};
    struct Case {
        char flags;
        bool bornIsNull;
    };
    for (const Case c : {Case{0x04, true}, Case{0x03, false}}) {
        const QByteArray record = QByteArray("ab\0\x02", 4) + "19800102" + QByteArray(1, c.flags);
        const auto rows = AllRows(*ReadDbaseTable(BuildDbf(0x32, fields, {record}), QByteArray(), false).rs);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FALSE(rows[0][0].isValid());
        EXPECT_EQ(rows[0][1].isValid(), !c.bornIsNull) << int(c.flags);
    }
}

TEST(DbaseReader, BinaryFieldsComeThroughEmptyAndAreReported)
{
    // Pictures, OLE objects, blobs and varbinaries, and the binary memo of
    // dBase IV (a 'B' outside Visual FoxPro).
    struct Case {
        uint8_t version;
        DbfField field;
        QByteArray value;
    };
    const Case cases[] = {
        {0x30, {"PIC", 'P', 4}, Le<int32_t>(1)},          {0x30, {"OLE", 'G', 4}, Le<int32_t>(1)},
        {0x32, {"BLOB", 'W', 4}, Le<int32_t>(1)},         {0x32, {"BYTES", 'Q', 4}, "abcd"},
        {0x8B, {"BIN", 'B', 10}, "         1"},           {0x30, {"WHAT", 'X', 3}, "abc"},
    };
    for (const auto &c : cases) {
        const DbaseTable table =
            ReadDbaseTable(BuildDbf(c.version, {{"NAME", 'C', 4}, c.field}, {"Anna" + c.value}), QByteArray(), false);
        const auto rows = AllRows(*table.rs);
        ASSERT_EQ(rows.size(), 1u) << c.field.name.constData();
        EXPECT_EQ(rows[0][0].toString(), "Anna") << c.field.name.constData();
        EXPECT_FALSE(rows[0][1].isValid()) << c.field.name.constData();
        EXPECT_EQ(table.unreadFields, QStringList{QString::fromLatin1(c.field.name)}) << c.field.name.constData();
    }
}

TEST(DbaseReader, ReadsMemosFromTheMemoFileBesideTheTable)
{
    const QByteArray longText = "Line one\r\nzweite Zeile \xe4\xf6 " + QByteArray(600, 'x');
    const QList<QByteArray> memos = {longText, "short"};
    struct Case {
        const char *what;
        uint8_t version;
        int width;
        const char *table;
        const char *memoName;
        std::function<QByteArray(QList<uint32_t> &)> memoFile;
    };
    const Case cases[] = {
        {"dBase III", 0x83, 10, "people.dbf", "people.dbt", [&](auto &b) { return Dbase3Memo(memos, b); }},
        {"dBase IV", 0x8B, 10, "people.dbf", "people.dbt", [&](auto &b) { return Dbase4Memo(1024, memos, b); }},
        {"FoxPro 2", 0xF5, 10, "people.dbf", "people.fpt", [&](auto &b) { return FoxProMemo(64, memos, b); }},
        {"Visual FoxPro", 0x30, 4, "people.dbf", "people.fpt", [&](auto &b) { return FoxProMemo(64, memos, b); }},
        {"block size 1", 0x30, 4, "people.dbf", "people.fpt", [&](auto &b) { return FoxProMemo(1, memos, b); }},
        {"other letter case", 0xF5, 10, "People.DBF", "PEOPLE.FPT", [&](auto &b) { return FoxProMemo(64, memos, b); }},
        {"the other kind of file", 0x83, 10, "people.dbf", "people.fpt",
         [&](auto &b) { return FoxProMemo(64, memos, b); }},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        QList<uint32_t> blocks;
        WriteTempFile(dir, QString::fromLatin1(c.memoName), c.memoFile(blocks));
        ASSERT_EQ(blocks.size(), 2);
        const QByteArray none = c.width == 4 ? Le<uint32_t>(0) : QByteArray(10, ' ');
        WriteTempFile(dir, QString::fromLatin1(c.table),
                      BuildDbf(c.version, {{"NAME", 'C', 4}, {"NOTE", 'M', c.width}},
                               {"Anna" + MemoRef(blocks[0], c.width), "Bob " + none,
                                "Cy  " + MemoRef(blocks[1], c.width)}));
        const auto out = ReadInFolder(dir, QString::fromLatin1(c.table));
        ASSERT_TRUE(out.rs) << c.what << ": " << out.error.toStdString();
        EXPECT_EQ(FieldTypes(*out.rs)[1], platform::adLongVarWChar) << c.what;
        const auto rows = AllRows(*out.rs);
        ASSERT_EQ(rows.size(), 3u) << c.what;
        EXPECT_EQ(rows[0][1].toString(), QString::fromLatin1(longText)) << c.what << ": the table's code page";
        EXPECT_FALSE(rows[1][1].isValid()) << c.what << ": no memo";
        EXPECT_EQ(rows[2][1].toString(), "short") << c.what;
        EXPECT_TRUE(out.notice.isEmpty()) << c.what << ": " << out.notice.toStdString();
    }
}

TEST(DbaseReader, ReadsTablesAndMemosAnotherWriterMade)
{
    // Written by python3-dbf (make_foxpro_tables.py); the values are those
    // python3-dbfread reads.
    const QString longMemo = QString::fromUtf8("Erste Zeile \u00e4\u00f6\u00fc\r\n") + QString(700, u'x');
    for (const char *name : {"foxpro.dbf", "dbase3.dbf"}) {
        auto reader = Quillmark5::MakeProviderReader(8);
        const auto link = DbaseLink(FixturePath(QString::fromLatin1(name)), 8);
        QString why;
        ASSERT_TRUE(reader->Open(link, why)) << why.toStdString();
        const auto rs = reader->Read(link);
        EXPECT_TRUE(reader->Notice().isEmpty()) << name << ": " << reader->Notice().toStdString();
        const auto rows = AllRows(*rs);
        ASSERT_EQ(rows.size(), 2u) << name;
        if (QByteArray(name) == "dbase3.dbf") {
            EXPECT_EQ(rows[0], (QVariantList{"Anna", longMemo}));
            EXPECT_EQ(rows[1], (QVariantList{"Bob", "kurz"}));
            continue;
        }
        EXPECT_EQ(FieldNames(*rs),
                  (QStringList{"NAME", "CNT", "PRICE", "AMT", "WHEN", "NOTE", "BORN", "MEMBER", "QTY"}));
        EXPECT_EQ(rows[0][0].toString(), "Anna");
        EXPECT_EQ(rows[0][1].toInt(), 42);
        EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 1.5);
        EXPECT_DOUBLE_EQ(rows[0][3].toDouble(), 12.3456);
        EXPECT_EQ(rows[0][4].toDateTime(), QDateTime(QDate(2020, 5, 17), QTime(13, 45, 30), Qt::UTC));
        EXPECT_EQ(rows[0][5].toString(), longMemo);
        EXPECT_EQ(rows[0][6].toDateTime().date(), QDate(1980, 1, 2));
        EXPECT_EQ(rows[0][7], QVariant(true));
        EXPECT_DOUBLE_EQ(rows[0][8].toDouble(), 3.25);
        EXPECT_EQ(rows[1][0].toString(), QString::fromUtf8("B\u00e4r"));
        EXPECT_EQ(rows[1][1].toInt(), -7);
        EXPECT_DOUBLE_EQ(rows[1][3].toDouble(), -0.0001);
        for (int i : {4, 5, 6, 7, 8})
            EXPECT_FALSE(rows[1][i].isValid()) << "field " << i;
    }
}

TEST(DbaseReader, DamagedMemoFileIsAnError)
{
    QList<uint32_t> blocks;
    const QByteArray fpt = FoxProMemo(64, {"hello"}, blocks);
    QList<uint32_t> dbtBlocks;
    const QByteArray dbt4 = Dbase4Memo(512, {"hello"}, dbtBlocks);
    struct Case {
        const char *what;
        uint8_t version;
        const char *memoName;
        QByteArray memo;
        uint32_t block;
        const char *inDescription;
    };
    QByteArray noBlockSize = fpt;
    noBlockSize[6] = noBlockSize[7] = 0;
    QByteArray longLength = fpt;
    qToBigEndian<uint32_t>(4096, longLength.data() + blocks[0] * 64 + 4);
    QByteArray hugeLength = fpt;
    qToBigEndian<uint32_t>(0xFFFFFFF0u, hugeLength.data() + blocks[0] * 64 + 4);
    QByteArray dbt4NoBlockSize = dbt4;
    dbt4NoBlockSize[20] = dbt4NoBlockSize[21] = 0;
    QByteArray dbt4Short = dbt4;
    qToLittleEndian<uint32_t>(3, dbt4Short.data() + 512 + 4);
    const Case cases[] = {
        {"block size 0", 0xF5, "t.fpt", noBlockSize, blocks[0], "block size"},
        {"block beyond the end", 0xF5, "t.fpt", fpt, 5000, "block 5000"},
        {"block number too large for any file", 0xF5, "t.fpt", fpt, 4000000000u, "block 4000000000"},
        {"length beyond the end", 0xF5, "t.fpt", longLength, blocks[0], "block"},
        {"length near 4 GiB", 0xF5, "t.fpt", hugeLength, blocks[0], "block"},
        {"header cut short", 0xF5, "t.fpt", fpt.left(5), blocks[0], "memo file"},
        {"dBase IV block size 0", 0x8B, "t.dbt", dbt4NoBlockSize, 1, "block size"},
        {"dBase IV length shorter than the block header", 0x8B, "t.dbt", dbt4Short, 1, "block 1"},
        {"dBase III block beyond the end", 0x83, "t.dbt", dbt4, 7, "block 7"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        WriteTempFile(dir, QString::fromLatin1(c.memoName), c.memo);
        WriteTempFile(dir, "t.dbf", BuildDbf(c.version, {{"NOTE", 'M', 10}}, {MemoRef(c.block, 10)}));
        const auto out = ReadInFolder(dir, "t.dbf");
        EXPECT_FALSE(out.rs) << c.what;
        EXPECT_TRUE(out.error.contains(QLatin1StringView(c.inDescription)))
            << c.what << ": " << out.error.toStdString();
    }
}

TEST(DbaseReader, AMemoFileLargerThanATableIsReadOnlyForMemoFields)
{
    const SmallMemoryBudget budget;
    // A sparse file one byte over the bound: refused for a table with memo
    // fields, not even opened for one without.
    QTemporaryDir dir;
    {
        QFile big(dir.filePath("t.dbt"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(DbaseMaxFileBytes() + 1));
    }
    WriteTempFile(dir, "t.dbf", BuildDbf(0x83, {{"NOTE", 'M', 10}}, {MemoRef(1, 10)}));
    QuillmarkTest::UseEnglishTexts();
    auto out = ReadInFolder(dir, "t.dbf");
    EXPECT_FALSE(out.rs);
    EXPECT_TRUE(out.error.startsWith(QStringLiteral("The file \"%1\" needs about").arg(dir.filePath("t.dbt"))))
        << out.error.toStdString();

    WriteTempFile(dir, "t.dbf", BuildDbf(0x83, {{"NAME", 'C', 4}}, {"Anna"}));
    out = ReadInFolder(dir, "t.dbf");
    ASSERT_TRUE(out.rs) << out.error.toStdString();
    EXPECT_EQ(AllRows(*out.rs)[0][0].toString(), "Anna");
}

// A table whose records take more than the budget is refused, naming it,
// from its header; its fields are still listed, from its first record.
TEST(DbaseReader, ATableBeyondTheBudgetIsRefusedFromItsHeaderAndStillListsItsFields)
{
    const SmallMemoryBudget budget;
    QuillmarkTest::UseEnglishTexts();
    QTemporaryDir dir;
    const std::vector<QByteArray> records(300000, QByteArray("Anna"));
    WriteTempFile(dir, "t.dbf", BuildDbf(0x03, {{"NAME", 'C', 4}}, records));
    ASSERT_LT(QFileInfo(dir.filePath("t.dbf")).size(), DbaseMaxFileBytes());
    const auto whole = ReadInFolder(dir, "t.dbf");
    EXPECT_FALSE(whole.rs);
    EXPECT_TRUE(whole.error.startsWith(QStringLiteral("The file \"%1\" needs about").arg(dir.filePath("t.dbf"))))
        << whole.error.toStdString();
    const auto fields = ReadInFolder(dir, "t.dbf", true);
    ASSERT_TRUE(fields.rs) << fields.error.toStdString();
    EXPECT_EQ(FieldNames(*fields.rs), QStringList{"NAME"});
    const auto rows = AllRows(*fields.rs);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "Anna");
}

// A load of the fields alone lists them whatever the table holds: deleted
// records before the first one kept, a table file or a memo file larger
// than the budget (sparse files: their records are blanks).
TEST(DbaseReader, TheFieldsOfAnyTableAreListed)
{
    const SmallMemoryBudget budget;
    QuillmarkTest::UseEnglishTexts();
    const auto grown = [](const QTemporaryDir &dir, const char *name, int64_t size) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(size));
    };
    const int64_t beyond = DbaseMaxFileBytes() + 1000;
    struct Case {
        const char *what;
        std::function<void(const QTemporaryDir &)> make;
        QStringList fields;
        QString first;
    };
    const Case cases[] = {
        {"the first records deleted",
         [](const QTemporaryDir &dir) {
             WriteTempFile(dir, "t.dbf", BuildDbf(0x03, {{"NAME", 'C', 4}}, {"Anna", "Bert", "Cleo"}));
             QFile file(dir.filePath("t.dbf"));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // The deletion marks of the first two records.
             for (int record = 0; record < 2; ++record) {
                 ASSERT_TRUE(file.seek(32 + 32 + 1 + record * 5));
                 ASSERT_EQ(file.write("*"), 1);
             }
         },
         {"NAME"}, "Cleo"},
        {"a table file beyond the budget",
         [&](const QTemporaryDir &dir) {
             QByteArray dbf = BuildDbf(0x03, {{"NAME", 'C', 4}}, {"Anna"});
             const int64_t records = (beyond - 65) / 5;
             qToLittleEndian<uint32_t>(uint32_t(records), dbf.data() + 4);
             WriteTempFile(dir, "t.dbf", dbf);
             grown(dir, "t.dbf", 65 + records * 5 + 1);
         },
         {"NAME"}, "Anna"},
        {"a memo file beyond the budget",
         [&](const QTemporaryDir &dir) {
             WriteTempFile(dir, "t.dbf", BuildDbf(0x83, {{"NAME", 'C', 4}, {"NOTE", 'M', 10}}, {"Anna" + MemoRef(1, 10)}));
             grown(dir, "t.dbt", beyond);
         },
         {"NAME", "NOTE"}, "Anna"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        c.make(dir);
        const auto out = ReadInFolder(dir, "t.dbf", true);
        ASSERT_TRUE(out.rs) << c.what << ": " << out.error.toStdString();
        EXPECT_EQ(FieldNames(*out.rs), c.fields) << c.what;
        const auto rows = AllRows(*out.rs);
        ASSERT_EQ(rows.size(), 1u) << c.what;
        EXPECT_EQ(rows[0][0].toString(), c.first) << c.what;
        EXPECT_TRUE(out.notice.isEmpty()) << c.what << ": " << out.notice.toStdString();
    }
}

TEST(DbaseReader, MemosReadAgainAndAgainAreBounded)
{
    const SmallMemoryBudget budget;
    QuillmarkTest::UseEnglishTexts();
    // Every record names the same large memo: the text in all is refused
    // before it is copied, the way a worksheet's text is, naming the memo
    // file and the memory the text would take decoded (two bytes a
    // character), the dBase III memo (which runs to its end mark) found to
    // its end for that.
    const QByteArray memoText(DbaseMaxMemoBytes() / 2 + 1, 'a');
    const struct {
        const char *what;
        uint8_t version;
        const char *memoName;
        std::function<QByteArray(QList<uint32_t> &)> memoFile;
        std::function<QByteArray(uint32_t)> ref;
        int width;
    } cases[] = {
        {"FoxPro", 0x30, "t.fpt", [&](auto &b) { return FoxProMemo(512, {memoText}, b); },
         [](uint32_t block) { return Le<uint32_t>(block); }, 4},
        {"dBase III", 0x83, "t.dbt", [&](auto &b) { return Dbase3Memo({memoText}, b); },
         [](uint32_t block) { return MemoRef(block, 10); }, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QList<uint32_t> blocks;
        QTemporaryDir dir;
        WriteTempFile(dir, QString::fromLatin1(c.memoName), c.memoFile(blocks));
        WriteTempFile(dir, "t.dbf",
                      BuildDbf(c.version, {{"NOTE", 'M', c.width}}, {c.ref(blocks[0]), c.ref(blocks[0])}));
        const auto out = ReadInFolder(dir, "t.dbf");
        EXPECT_FALSE(out.rs);
        const platform::MemoryFigures figures =
            platform::MemoryFigureTexts(4 * memoText.size(), platform::MemoryBudget(), QLocale(QLocale::English));
        EXPECT_EQ(out.error, QStringLiteral("The text of the memos of the file \"%1\" needs about %2 of memory to load; "
                                            "at most %3 of the memory this program may use can be used for loading data.")
                                 .arg(dir.filePath(QString::fromLatin1(c.memoName)), figures.needs, figures.budget));
    }
}

TEST(DbaseReader, RefusesTablesItWouldMisread)
{
    // dBase 7 lays its header out otherwise (a 32-byte language driver name,
    // then 48-byte field descriptors): read as dBase III it gave columns
    // named after the driver.
    QByteArray level7(68, '\0');
    level7[0] = 0x04;
    level7[4] = 1;
    qToLittleEndian<uint16_t>(68 + 48 + 1, level7.data() + 8);
    qToLittleEndian<uint16_t>(11, level7.data() + 10);
    level7.replace(32, 8, "DBWINUS0");
    QByteArray field(48, '\0');
    field.replace(0, 4, "NAME");
    field[32] = 'C';
    field[33] = 10;
    level7 += field + '\r' + " Anna      " + '\x1a';
    QByteArray level7Memo = level7;
    level7Memo[0] = static_cast<char>(0x8C);

    // Fields of width 0 take no byte of the file: 2,000 of them over 50,000
    // records of one byte would make 100 million values of 50 KB.
    std::vector<DbfField> empty(2000, DbfField{"E", 'C', 0});
    const QByteArray zeroWidth = BuildDbf(0x03, empty, std::vector<QByteArray>(50000, QByteArray()));

    struct Case {
        const char *what;
        QByteArray bytes;
        const char *inDescription;
    };
    // A Visual FoxPro header whose one field is the null flags describes no
    // value: read, it gave a table without fields that printed blanks.
    const QByteArray onlyNullFlags = BuildDbf(0x30, {{"_NullFlags", '0', 1, 0x05}}, {QByteArray("\0", 1)});
    // The terminator where the first descriptor should be.
    QByteArray noDescriptor = BuildDbf(0x03, {{"NAME", 'C', 4}}, {"Anna"});
    noDescriptor[32] = '\r';

    const Case cases[] = {{"dBase 7", level7, "dBase 7"},
                          {"dBase 7 with memo", level7Memo, "dBase 7"},
                          {"fields of width 0", zeroWidth, "width 0"},
                          {"only the null flags", onlyNullFlags, "no fields"},
                          {"no descriptor", noDescriptor, "no fields"}};
    for (const auto &c : cases) {
        try {
            ReadDbaseTable(c.bytes, QByteArray(), false);
            ADD_FAILURE() << c.what << " was read";
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 321) << c.what;
            EXPECT_TRUE(e.Description().contains(QLatin1StringView(c.inDescription)))
                << c.what << ": " << e.Description().toStdString();
        }
    }
}

TEST(DbaseReader, EachValueDecodesOnItsOwn)
{
    // A UTF-8 text cut inside a character by the field's width: the broken
    // character stays in its own value and does not spill into the next.
    const QByteArray dbf = BuildDbf(0x03, {{"NAME", 'C', 3}}, {"ab\xc3", "cd "}, 0x00);
    const auto rows = AllRows(*ReadDbaseTable(dbf, "UTF-8", false).rs);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8("ab\xef\xbf\xbd"));
    EXPECT_EQ(rows[1][0].toString(), "cd");
}

TEST(DbaseReader, NumbersThatAreNoFiniteNumberAreNull)
{
    struct Case {
        QByteArray stored;
        QVariant read;
    };
    const Case cases[] = {{"  1.5", 1.5}, {"  nan", QVariant()}, {"  inf", QVariant()}, {" -inf", QVariant()},
                          {"1e999", QVariant()}, {"*****", QVariant()}};
    for (const auto &c : cases) {
        const auto rows =
            AllRows(*ReadDbaseTable(BuildDbf(0x03, {{"QTY", 'N', 5}}, {c.stored}), QByteArray(), false).rs);
        ASSERT_EQ(rows.size(), 1u) << c.stored.constData();
        EXPECT_EQ(rows[0][0], c.read) << c.stored.constData();
    }
}

} // namespace KV_UNITY_ID
