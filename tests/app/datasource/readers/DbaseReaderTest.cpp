// dBase tables through shapelib behind the provider-reader seam.
#include "ReaderTestSupport.h"

#include "app/datasource/readers/DbaseTable.h"

#include <QDateTime>
#include <QStringDecoder>

namespace KV_UNITY_ID {

using namespace readertest;
using Quillmark5::ProviderLink;
using namespace Quillmark5::readers;

namespace {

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
        EXPECT_TRUE(reader->Notice().contains(QLatin1StringView("NOTE"))) << reader->Notice().toStdString();
    }
}

TEST(DbaseReader, TakesTheCodePageFromTheCpgFile)
{
    auto out = LoadThroughReader(DbaseLink(FixturePath("cyrillic.dbf")));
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
    const auto tables = TablesThroughReader(DbaseLink(dir.filePath("people.dbf")));
    ASSERT_TRUE(tables);
    EXPECT_EQ(AllRows(*tables).size(), 1u);
    EXPECT_EQ(AllRows(*tables)[0][0].toString(), "people.dbf");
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
    }
}

} // namespace KV_UNITY_ID
