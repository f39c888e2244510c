// The delimited-text reader: decoding, records and fields, field names,
// long text, quantities, and input it must refuse or survive.
#include "DataSourceTestSupport.h"
#include "app/support/EnglishTexts.h"

#include "app/datasource/DelimitedText.h"

#include "platform/Cp1252.h"
#include "support/PeakGrowth.h"
#include "support/Sanitizers.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <limits>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

using Records = std::vector<QStringList>;

Records Parse(const QString &text, const QString &delimiter)
{
    const QByteArray utf8 = text.toUtf8();
    DelimitedTextParser parser(utf8, delimiter);
    std::vector<QByteArrayView> parts;
    Records out;
    while (!parser.AtEnd()) {
        parser.Next(parts, 100);
        QStringList record;
        for (QByteArrayView p : parts)
            record.append(QString::fromUtf8(p));
        out.push_back(record);
    }
    return out;
}

TEST(DelimitedTextParser, RecordsAndFields)
{
    struct Case {
        const char *why;
        QString text;
        QString delimiter;
        Records expected;
    };
    const QString semi = QStringLiteral(";");
    const std::vector<Case> cases = {
        {"LF lines", "a;b\nc;d", semi, {{"a", "b"}, {"c", "d"}}},
        {"CR LF lines", "a;b\r\nc;d", semi, {{"a", "b"}, {"c", "d"}}},
        {"CR lines", "a;b\rc;d", semi, {{"a", "b"}, {"c", "d"}}},
        {"a last line break leaves an empty last record", "a\n", semi, {{"a"}, {""}}},
        {"empty line in the middle", "a\n\nb", semi, {{"a"}, {""}, {"b"}}},
        {"quoted delimiter and doubled quote", "\"a;b\";\"c\"\"d\"", semi, {{"a;b", "c\"d"}}},
        {"quoted line break", "\"x\r\ny\";z\nw", semi, {{"x\r\ny", "z"}, {"w"}}},
        {"empty quoted field", "\"\";b", semi, {{"", "b"}}},
        {"only a quote inside", "\"\"\"\"", semi, {{"\""}}},
        {"text after the closing quote is kept", "\"ab\"cd;e", semi, {{"abcd", "e"}}},
        {"a quote inside a field is data", "a\"b;c", semi, {{"a\"b", "c"}}},
        {"an unclosed quote at the end stays literal", "a;\"b;c", semi, {{"a", "\"b", "c"}}},
        {"an unclosed quote over lines stays literal", "\"ab\ncd", semi, {{"\"ab"}, {"cd"}}},
        {"unclosed after a closed one", "\"a\";\"b\n\"\"c", semi, {{"a", "\"b"}, {"c"}}},
        {"multi-character delimiter", "a::b::::c", QStringLiteral("::"), {{"a", "b", "", "c"}}},
        {"overlapping delimiter text", "a:::b", QStringLiteral("::"), {{"a", ":b"}}},
        {"empty delimiter keeps the line whole", "a;b\nc", QString(), {{"a;b"}, {"c"}}},
        {"tab delimiter", "a\tb", QStringLiteral("\t"), {{"a", "b"}}},
        {"NULs are data", QString::fromUtf16(u"a\u0000b;c", 5), semi, {{QString::fromUtf16(u"a\u0000b", 3), "c"}}},
        {"a delimiter that never matches", "abc", QStringLiteral("abcd"), {{"abc"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Parse(c.text, c.delimiter), c.expected) << c.why;
}

TEST(DelimitedTextParser, PartsBeyondTheKeptOnesAreCountedOnly)
{
    DelimitedTextParser parser("a;\"b\nc\";d\ne", QStringLiteral(";"));
    std::vector<QByteArrayView> parts;
    EXPECT_EQ(parser.Next(parts, 1), 3);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], "a");
    parser.Next(parts, 1);
    EXPECT_EQ(parts[0], "e");
    EXPECT_TRUE(parser.AtEnd());
}

// The line ends a text may use: one kind throughout, or a mix that turns
// from record to record (CR first, so that a CR is never followed by the LF
// of the next, empty, line).
struct LineEnds {
    const char *why;
    std::vector<QByteArray> ends;
};

const std::vector<LineEnds> &LineEndKinds()
{
    static const std::vector<LineEnds> kinds = {
        {"LF", {"\n"}},
        {"CR LF", {"\r\n"}},
        {"CR alone", {"\r"}},
        {"mixed", {"\r", "\r\n", "\n"}},
    };
    return kinds;
}

// n records: plain ones, empty lines, and quoted fields holding the text's
// own line ends and doubled quotes.
QByteArray LinesText(const LineEnds &kind, int n)
{
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        const QByteArray &end = kind.ends[size_t(i) % kind.ends.size()];
        if (i % 7 == 3)
            ; // an empty line
        else if (i % 5 == 0)
            text += QByteArray::number(i) + ";\"note" + end + "more \"\"q\"\"\";x";
        else
            text += QByteArray::number(i) + ";name " + QByteArray::number(i) + ";x";
        text += end;
    }
    return text;
}

Records LinesRecords(const LineEnds &kind, int n)
{
    Records out;
    for (int i = 0; i < n; ++i) {
        const QString number = QString::number(i);
        const QString end = QString::fromLatin1(kind.ends[size_t(i) % kind.ends.size()]);
        if (i % 7 == 3)
            out.push_back({QString()});
        else if (i % 5 == 0)
            out.push_back({number, QStringLiteral("note") + end + QStringLiteral("more \"q\""), QStringLiteral("x")});
        else
            out.push_back({number, QStringLiteral("name ") + number, QStringLiteral("x")});
    }
    out.push_back({QString()}); // after the last line break
    return out;
}

// The seconds it takes to read every record of text, the best of a few
// tries; a try that passes `bound` seconds is broken off and its time given.
double SecondsToReadAll(const QByteArray &text, double bound)
{
    double best = std::numeric_limits<double>::max();
    std::vector<QByteArrayView> parts;
    for (int attempt = 0; attempt < 5; ++attempt) {
        DelimitedTextParser parser(text, QStringLiteral(";"));
        const auto start = std::chrono::steady_clock::now();
        const auto seconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        for (int records = 1; !parser.AtEnd(); ++records) {
            parser.Next(parts, 10);
            if (records % 1024 == 0 && seconds() > bound)
                break;
        }
        best = std::min(best, seconds());
    }
    return best;
}

TEST(DelimitedTextParser, EveryKindOfLineEndReadsTheSameRecords)
{
    for (const LineEnds &kind : LineEndKinds())
        EXPECT_EQ(Parse(QString::fromLatin1(LinesText(kind, 60)), QStringLiteral(";")), LinesRecords(kind, 60))
            << kind.why;
}

// Finding where a line ends looks at each byte a bounded number of times,
// whatever line ends the text uses: a text eight times as long takes about
// eight times as long, where a search crossing the rest of the text at every
// line took sixty-four times as long.
TEST(DelimitedTextParser, ReadingTimeGrowsWithTheTextForEveryKindOfLineEnd)
{
    constexpr int kRecords = 20000;
    constexpr double kGrowth = 8;
    constexpr double kAllowed = 3 * kGrowth;
    for (const LineEnds &kind : LineEndKinds()) {
        const double small = SecondsToReadAll(LinesText(kind, kRecords), 60);
        const double large = SecondsToReadAll(LinesText(kind, int(kRecords * kGrowth)), kAllowed * small);
        EXPECT_LT(large, kAllowed * small)
            << kind.why << ": " << kRecords << " records took " << small << " s, " << kGrowth << " times as many "
            << large << " s";
    }
}

TEST(DelimitedTextDecoding, ByteOrderMarksThenUtf8ThenWindows1252)
{
    const QString text = QStringLiteral("Name;Straße\r\n€;1");
    QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        utf16le.append(char(u & 0xFF)).append(char(u >> 8));
        utf16be.append(char(u >> 8)).append(char(u & 0xFF));
    }
    EXPECT_EQ(DecodeDelimitedText(utf16le), text);
    EXPECT_EQ(DecodeDelimitedText(utf16be), text);
    EXPECT_EQ(DecodeDelimitedText("\xEF\xBB\xBF" + text.toUtf8()), text);
    EXPECT_EQ(DecodeDelimitedText(text.toUtf8()), text);
    EXPECT_EQ(DecodeDelimitedText(QByteArray("Name;Stra\xDF" "e\r\n\x80;1")), text);
    // Windows-1252 whose only letter beyond ASCII ends the file.
    EXPECT_EQ(DecodeDelimitedText(QByteArray("Name\nJ\xE4")), QStringLiteral("Name\nJä"));
    EXPECT_EQ(DecodeDelimitedText(QByteArray("x\xC3")), QStringLiteral("xÃ"));
    EXPECT_EQ(DecodeDelimitedText(QByteArray("x\xF0\x9F\x98\x80")), QStringLiteral("x😀"));
    EXPECT_EQ(DecodeDelimitedText(QByteArray()), QString());
    EXPECT_EQ(DecodeDelimitedText(QByteArray("\xFF\xFE")), QString());
}

// A file is read in steps of 256 KB and checked for UTF-8 step by step: a
// character cut by a step's end, or a byte that is not UTF-8 after many
// steps of plain ASCII, must decode as the whole text does.
TEST(DelimitedTextDecoding, AFileReadInStepsDecodesAsTheWholeText)
{
    const QByteArray ascii(256 * 1024 - 1, 'a');
    const struct {
        const char *why;
        QByteArray bytes;
    } cases[] = {
        {"a two-byte character over a step's end", ascii + "\xC3\xA4;b"},
        {"a four-byte character over a step's end", ascii + "\xF0\x9F\x98\x80"},
        {"a character cut off at the end", ascii + ascii + "\xE2\x82"},
        {"Windows-1252 far into the file", ascii + ascii + ascii + "\xE4;x"},
        {"a byte-order mark", "\xEF\xBB\xBF" + ascii + "\xC3\xA4"},
        {"UTF-16 with its mark", QByteArray("\xFF\xFEx\0;\0", 6)},
        {"empty", QByteArray()},
    };
    for (const auto &c : cases) {
        QBuffer device;
        device.setData(c.bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        EXPECT_EQ(ReadDelimitedTextUtf8(device, c.bytes.size()), DelimitedTextUtf8(c.bytes)) << c.why;
    }
    // What a file gains after its size was taken is not read: the load's
    // memory was weighed for that size. Whatever the encoding.
    const struct {
        const char *why;
        QByteArray bytes;
        qint64 size;
        QByteArray expected;
    } grown[] = {
        {"UTF-8", ascii + "\xC3\xA4", 10, QByteArray(10, 'a')},
        {"Windows-1252", "\xE4" + ascii, 3, "\xC3\xA4" "aa"},
        {"UTF-16", QByteArray("\xFF\xFEx\0;\0y\0", 8), 4, "x"},
    };
    for (const auto &c : grown) {
        QBuffer device;
        device.setData(c.bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        EXPECT_EQ(ReadDelimitedTextUtf8(device, c.size), c.expected) << c.why;
    }
}

// A Windows-1252 or UTF-16 file is converted in steps as it is read: the
// peak memory stays near the larger of the file and its UTF-8, where the
// whole text was held three times over (the file, its UTF-16, its UTF-8).
TEST(DelimitedTextDecoding, ConvertingAFileDoesNotHoldItsTextTwice)
{
    if (testsupport::kUnderSanitizer)
        GTEST_SKIP() << testsupport::kSanitizerHidesMemory;
    const QString line = QStringLiteral("J\u00fcrgen M\u00fcller;Hauptstra\u00dfe 12;K\u00f6ln\n");
    const QByteArray cp1252 = platform::ToCp1252(line).repeated(1'200'000);
    const QByteArray utf16 = "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(line.utf16()), line.size() * 2)
                                             .repeated(600'000);
    const struct {
        const char *why;
        const QByteArray &bytes;
    } cases[] = {{"Windows-1252", cp1252}, {"UTF-16", utf16}};
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("text.csv"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        const QByteArray expected = DelimitedTextUtf8(c.bytes);
        const long grownKb = testsupport::PeakGrowthInChildKb([&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && ReadDelimitedTextUtf8(file, file.size()).size() == expected.size();
        });
        ASSERT_NE(grownKb, -2) << c.why << ": the child did not report";
        ASSERT_GE(grownKb, 0) << c.why << ": the conversion gave another text";
        // The file is 30 to 40 MB; its UTF-8 is about as large.
        EXPECT_LT(grownKb * 1024, 2 * std::max(c.bytes.size(), expected.size()))
            << c.why << ": the peak grew by " << grownKb << " KB for a file of " << c.bytes.size() / 1024 << " KB";
    }
}

class DelimitedTextRead : public ::testing::Test {
protected:
    std::shared_ptr<platform::RecordSet> Read(const QString &text, bool header = true,
                                              const QString &delimiter = QStringLiteral(";"),
                                              const QString &quantity = QString())
    {
        progress = CountingProgress();
        return ReadDelimitedText(text.toUtf8(), {header, delimiter, quantity, false}, progress);
    }
    CountingProgress progress;
};

TEST_F(DelimitedTextRead, FieldNamesFromTheHeaderTrimmedNumberedAndMadeUnique)
{
    auto rs = Read(QStringLiteral(" Name ;Name;;Street;Name;\tTab;F3;") + platform::PrintMarkFieldName() +
                   QStringLiteral("\n1"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(FieldNames(*rs),
              (QStringList{"Name", "Name_", "F3", "Street", "Name__", "\tTab", "F3_",
                           platform::PrintMarkFieldName() + "_", platform::PrintMarkFieldName()}));
    // A name already taken by an earlier underscore variant is skipped.
    auto skipped = Read(QStringLiteral("a;a__;a_;a;a;a_\n1"));
    ASSERT_TRUE(skipped);
    EXPECT_EQ(FieldNames(*skipped), (QStringList{"a", "a__", "a_", "a___", "a____", "a_____",
                                                 platform::PrintMarkFieldName()}));
    auto plain = Read(QStringLiteral("a;b\nc"), false);
    EXPECT_EQ(FieldNames(*plain), (QStringList{"F1", "F2", platform::PrintMarkFieldName()}));
    EXPECT_EQ(ColumnTexts(*plain, "F1"), (QStringList{"a", "c"}));
}

TEST_F(DelimitedTextRead, ShortLinesArePaddedWithEmptyTextAndLongOnesCut)
{
    auto rs = Read(QStringLiteral("A;B;C\n1\n1;2;3;4"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    const QVariant padded = rs->Fields().Item("C").Value();
    EXPECT_TRUE(padded.isValid());
    EXPECT_EQ(padded.toString(), QString());
    EXPECT_EQ(ColumnTexts(*rs, "C"), (QStringList{"", "3"}));
    EXPECT_EQ(rs->Fields().Count(), 4);
}

TEST_F(DelimitedTextRead, TheLastEmptyLineCountsButAddsNothing)
{
    for (const QString &text : {QStringLiteral("H\na\nb\n"), QStringLiteral("H\r\na\r\nb\r\n"),
                                QStringLiteral("H\ra\rb\r")}) {
        auto rs = Read(text);
        ASSERT_TRUE(rs);
        EXPECT_EQ(ColumnTexts(*rs, "H"), (QStringList{"a", "b"}));
        EXPECT_EQ(progress.announced, 3);
        EXPECT_EQ(progress.records, 2);
    }
    auto middle = Read(QStringLiteral("H;I\na\n\nb"));
    EXPECT_EQ(ColumnTexts(*middle, "H"), (QStringList{"a", "", "b"}));
    auto headerOnly = Read(QStringLiteral("H;I"));
    EXPECT_EQ(headerOnly->RecordCount(), 0);
    EXPECT_EQ(progress.announced, 0);
}

TEST_F(DelimitedTextRead, TwoHundredFiftyFiveCharactersStayShortTextAndMoreMakeLongText)
{
    const QString at255(255, u'x');
    const QString at256(256, u'y');
    auto rs = Read(QStringLiteral("Short;Long;Other\n") + at255 + u';' + at256 + QStringLiteral(";z"));
    ASSERT_TRUE(rs);
    const auto &f = rs->Fields();
    EXPECT_EQ(f.Item("Short").Type(), platform::adVarWChar);
    EXPECT_EQ(f.Item("Short").DefinedSize(), 255);
    EXPECT_EQ(f.Item("Long").Type(), platform::adLongVarWChar);
    EXPECT_EQ(f.Item("Long").DefinedSize(), 536870910);
    EXPECT_EQ(f.Item("Long").Attributes(), 234);
    EXPECT_EQ(f.Item("Long").Value().toString(), at256);
    EXPECT_EQ(f.Item("Other").Type(), platform::adVarWChar);
}

// The text size counts UTF-16 units, not the bytes of the file, also where
// the only characters beyond ASCII come after lines of ASCII alone.
TEST_F(DelimitedTextRead, TheTextSizeCountsCharactersNotTheirBytes)
{
    struct Case {
        QString unit; // one character
        qsizetype units;  // its UTF-16 units
    };
    const Case cases[] = {{QStringLiteral("\u00e9"), 1},
                          {QStringLiteral("\u0416"), 1},
                          {QStringLiteral("\u20ac"), 1},
                          {QString::fromUcs4(U"\U0001F600"), 2}};
    for (const Case &c : cases) {
        const QString fits = c.unit.repeated(255 / c.units);
        const QString over = c.unit.repeated(255 / c.units + 1);
        auto rs = Read(QStringLiteral("Fits;Over\nplain;plain\n") + fits + u';' + over);
        ASSERT_TRUE(rs) << c.unit.toStdString();
        EXPECT_EQ(rs->Fields().Item("Fits").Type(), platform::adVarWChar) << c.unit.toStdString();
        EXPECT_EQ(rs->Fields().Item("Over").Type(), platform::adLongVarWChar) << c.unit.toStdString();
        EXPECT_EQ(ColumnTexts(*rs, "Fits"), (QStringList{"plain", fits})) << c.unit.toStdString();
        EXPECT_EQ(ColumnTexts(*rs, "Over"), (QStringList{"plain", over})) << c.unit.toStdString();
    }
}

TEST_F(DelimitedTextRead, QuantityFieldMatchesWithLetterCase)
{
    const QString text = QStringLiteral("Name;Qty\na;2.5\nb;3.5\nc;0\nd;-1\ne;\nf;3 boxes\ng\n\n");
    auto rs = Read(text, true, ";", "Qty");
    ASSERT_TRUE(rs);
    EXPECT_EQ(ColumnTexts(*rs, "Name"), (QStringList{"a", "a", "b", "b", "b", "b", "f", "f", "f"}));
    // 2 + 4 + 0 - 1 + 0 + 3 over the lines that have the part.
    EXPECT_EQ(progress.announced, 8);
    auto other = Read(text, true, ";", "qty");
    EXPECT_EQ(other->RecordCount(), 8);
    EXPECT_EQ(progress.announced, 9);
}

TEST_F(DelimitedTextRead, StoppingReturnsNothing)
{
    progress.stopAfter = 1;
    auto rs = ReadDelimitedText("H\na\nb", {true, ";", QString(), false}, progress);
    EXPECT_FALSE(rs);
    EXPECT_EQ(progress.records, 1);
}

// Beyond the records a record set counts, or beyond what a budget of
// 64 MiB holds.
TEST_F(DelimitedTextRead, HostileQuantitiesFailBeforeAnyRecord)
{
    struct BudgetGuard {
        BudgetGuard()
        {
            QuillmarkTest::UseEnglishTexts(); // the budget's refusal is in the interface language
            SetLoadMemoryBudget(int64_t(64) << 20);
        }
        ~BudgetGuard() { SetLoadMemoryBudget(0); }
    } budget;
    for (const QString &q : {QStringLiteral("1e9"), QStringLiteral("&HFFFFFFF"), QStringLiteral("2147483648"),
                             QStringLiteral("1e999")}) {
        progress = CountingProgress();
        try {
            ReadDelimitedText((QStringLiteral("Q\n") + q).toUtf8(), {true, ";", "Q", false}, progress);
            ADD_FAILURE() << "accepted " << q.toStdString();
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), kErrLoadRefused);
            EXPECT_TRUE(e.Description().contains("at most")) << e.Description().toStdString();
        }
        EXPECT_EQ(progress.records, 0);
        EXPECT_EQ(progress.announcements, 0);
    }
}

TEST_F(DelimitedTextRead, WideAndLongInputLoadsWithinItsBounds)
{
    // 10,000 columns.
    QString header, row;
    for (int i = 0; i < 10000; ++i) {
        header += QStringLiteral("c%1,").arg(i);
        row += QStringLiteral("%1,").arg(i);
    }
    auto wide = Read(header + u'\n' + row, true, ",");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Fields().Count(), 10002); // the last empty part, then the mark
    EXPECT_EQ(wide->Fields().Item("c9999").Value().toString(), QStringLiteral("9999"));

    // A line of 10 MB.
    const QString huge(10 * 1024 * 1024, u'v');
    auto tall = Read(QStringLiteral("Big\n") + huge);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->Fields().Item("Big").Value().toString().size(), huge.size());
    EXPECT_EQ(tall->Fields().Item("Big").Type(), platform::adLongVarWChar);
}

// Taking the bytes over gives back the memory of the part already read while
// the rest is: what it reads must be what the reader of a borrowed text
// reads, over many steps of the memory it gives back.
TEST_F(DelimitedTextRead, TakingTheBytesOverReadsWhatBorrowingThemReads)
{
    QByteArray text("Id,Name,Note,Empty\r\n");
    for (int i = 0; text.size() < (24 << 20); ++i) {
        text += QByteArray::number(i) + ",Stra\xC3\x9F" "e \xF0\x9F\x98\x80 " + QByteArray::number(i * 7) + ',';
        text += i % 3 == 0 ? "\"line\r\nbreak, \"\"quoted\"\"\"" : "plain";
        text += i % 5 == 0 ? ",\n" : ",x\r\n";
    }
    const DelimitedOptions options{true, QStringLiteral(","), QString(), false};
    CountingProgress borrowedProgress, ownedProgress;
    auto borrowed = ReadDelimitedText(text, options, borrowedProgress);
    QByteArray copy(text.constData(), text.size());
    auto owned = ReadDelimitedTextOwned(std::move(copy), options, ownedProgress, QStringLiteral("The test"));
    ASSERT_TRUE(borrowed && owned);
    EXPECT_GT(owned->RecordCount(), 200000);
    EXPECT_EQ(owned->SaveToBytes(), borrowed->SaveToBytes());
    owned->MoveLast();
    EXPECT_TRUE(owned->Fields().Item("Name").Value().toString().startsWith(QStringLiteral("Straße 😀 ")));
    EXPECT_EQ(ownedProgress.records, borrowedProgress.records);
}

TEST_F(DelimitedTextRead, InputBeyondTheBoundsIsRefused)
{
    struct BudgetGuard {
        BudgetGuard() { SetLoadMemoryBudget(int64_t(256) << 20); }
        ~BudgetGuard() { SetLoadMemoryBudget(0); }
    } budget;
    // 30,000 equal names in the first line become "a", "a_", "a__", ...:
    // 900 MB of names from 60 KB of text. Refused as the names pass the
    // budget, in a moment (each name is found free in one step).
    const QString sameNames = QStringList(30000, QStringLiteral("a")).join(u',');
    EXPECT_THROW(Read(sameNames, true, ","), platform::ComError);
    // 4 MB of separators make 4,000,001 fields, more than the budget holds
    // beside the text: refused without a place kept for each.
    EXPECT_THROW(Read(QString(4000000, u','), false, ","), platform::ComError);
    // 10,000 fields times 20,100 lines is more values than a budget of
    // 256 MiB holds.
    const QString manyEmpty = QString(9999, u',') + QString(20101, u'\n');
    try {
        Read(manyEmpty, true, ",");
        ADD_FAILURE() << "accepted";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), kErrLoadRefused);
    }
    EXPECT_EQ(progress.records, 0);
}

// The records are counted against the budget as they will be held: a few
// values beyond Latin-1 cost their own bytes, not two bytes a character of
// their whole column; and what the records hold stays within that count.
TEST_F(DelimitedTextRead, AFewValuesBeyondLatin1CountTheirOwnBytesAgainstTheBudget)
{
    constexpr int kLines = 20'000;
    QString text = QStringLiteral("Name;City\n");
    const QString value = QString(44, u'x');
    for (int i = 0; i < kLines; ++i) {
        const QString first = i == 0 ? QStringLiteral("\u0141\u00F3d\u017A") : QStringLiteral("Lodz");
        text += first + value + u';' + first + value + u'\n';
    }
    const QByteArray utf8 = text.toUtf8();
    // The text (1.9 MB) and its records (about 2 MB): within 5 MiB. Counting
    // two bytes a character for both columns made it 6 MB.
    const int64_t budget = int64_t(5) << 20;
    struct BudgetGuard {
        explicit BudgetGuard(int64_t bytes) { SetLoadMemoryBudget(bytes); }
        ~BudgetGuard() { SetLoadMemoryBudget(0); }
    } guard(budget);
    progress = CountingProgress();
    std::shared_ptr<platform::RecordSet> rs;
    try {
        rs = ReadDelimitedText(utf8, {true, ";", QString(), false}, progress);
    } catch (const platform::ComError &e) {
        FAIL() << e.Description().toStdString();
    }
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), kLines);
    EXPECT_LE(utf8.size() + int64_t(rs->MemoryUsage()), budget);
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields().Item("City").Value().toString(), QStringLiteral("\u0141\u00F3d\u017A") + value);
    rs->MoveLast();
    EXPECT_EQ(rs->Fields().Item("Name").Value().toString(), QStringLiteral("Lodz") + value);
}

} // namespace

// The separator a text's first line uses, as the separator choices number
// it (0 tab, 1 ";", 2 ",", 3 blank).
TEST(DelimitedTextSeparator, TheFirstLineOutsideQuotesDecides)
{
    const struct {
        const char *what;
        QByteArray head;
        int32_t separator;
    } cases[] = {
        {"comma", "id,name,city\n1,Anna,Bern\n", 2},
        {"semicolon", "id;name;city\r\n", 1},
        {"tab", "id\tname\n", 0},
        {"blank", "id name city\n", 3},
        {"a blank inside names is not taken before a comma", "First name,Last name\n", 2},
        {"semicolon before comma", "a,b;c\n", 1},
        {"tab before all others", "a b;c,d\te\n", 0},
        {"quoted separators are data", "\"a;b c\",x\n", 2},
        {"doubled quotes inside quotes", "\"say \"\"hi;\"\"\",x\n", 2},
        {"a line break inside quotes belongs to the record", "\"a\nb\";c\n", 1},
        {"only the first line", "id\n1,2\n", 0},
        {"nothing but one field", "id\n", 0},
        {"empty", "", 0},
        {"a quote never closed is a plain character", "5\" disk;x\n", 1},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBFid;name\n", 1},
        {"UTF-16 LE", QByteArray("\xFF\xFEi\0d\0,\0n\0\n\0", 12), 2},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0i\0d\0;\0n\0\n", 12), 1},
        {"Windows-1252", "Stra\xDF" "e;Ort\n", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GuessSeparatorIndex(c.head), c.separator) << c.what;
}

// The first line names the columns when every part is filled, no two are
// alike and none is a number or a date.
TEST(DelimitedTextHeader, TheFirstLineNamesTheColumnsWhenItReadsLikeAHeading)
{
    const struct {
        const char *what;
        QByteArray head;
        const char *delimiter;
        bool names;
    } cases[] = {
        {"names", "Name;City\nAnna;Bern\n", ";", true},
        {"names over numbers", "id,qty\n1,2\n", ",", true},
        {"one name, no line break", "Name", ";", true},
        {"quoted names with the separator inside", "\"Name; first\";City\n", ";", true},
        {"UTF-16 LE", QByteArray("\xFF\xFEN\0a\0;\0C\0\n\0", 12), ";", true},
        {"a number", "1;Anna\n", ";", false},
        {"a date", "01.05.2024;Anna\n", ";", false},
        {"a signed decimal", "-1,5\tx\n", "\t", false},
        {"an empty part", "Name;;City\n", ";", false},
        {"a blank part", "Name; ;City\n", ";", false},
        {"the same name twice", "Name;NAME\n", ";", false},
        {"an empty first line", "\nName;City\n", ";", false},
        {"nothing", "", ";", false},
        // Found by the fuzzer: a mark alone decodes to no text at all, whose
        // line end was looked for in no bytes (the undefined-behaviour
        // sanitizer stops there).
        {"a UTF-16 byte order mark alone", QByteArray("\xFF\xFE", 2), ";", false},
        {"a UTF-8 byte order mark alone", QByteArray("\xEF\xBB\xBF", 3), ",", false},
        {"a quote never closed", "\"Name;City\n", ";", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GuessFirstRowHoldsNames(c.head, QString::fromLatin1(c.delimiter)), c.names) << c.what;
    EXPECT_FALSE(GuessFileFirstRowHoldsNames(QStringLiteral("/nonexistent/people.csv"), QStringLiteral(";")));
}

// A file without a line break is read only up to the bound: a separator
// behind it is not seen, and a file that cannot be read gives tab.
TEST(DelimitedTextSeparator, AFileIsReadOnlyUpToTheBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray filler(kSeparatorGuessBytes - 1, 'x');
    EXPECT_EQ(GuessFileSeparatorIndex(write(QStringLiteral("inside.csv"), filler + ";")), 1);
    EXPECT_EQ(GuessFileSeparatorIndex(write(QStringLiteral("beyond.csv"), filler + "x;" + QByteArray(1 << 22, 'y'))), 0);
    EXPECT_EQ(GuessFileSeparatorIndex(dir.filePath(QStringLiteral("missing.csv"))), 0);
}

} // namespace KV_UNITY_ID
