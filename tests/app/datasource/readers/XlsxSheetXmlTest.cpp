// The worksheet part's XML as the .xlsx reader takes it: a table of sheet
// fragments (markup forms writers use, entities, CDATA, prefixes, damaged
// and hostile XML), each read through the workbook reader into records.
// Every fragment is read both ways the reader has: cell by cell into a grid
// turned into records, and streamed straight into the records; both give
// the expected records, or the same error. The expected records are those
// the reader gave when Qt's XML reader parsed its sheets, but for the
// prefixes never declared, which Qt's reader refused.
#include "ReaderTestSupport.h"

#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/XlsxWorkbook.h"
#include "platform/DateSerial.h"

#include <QDateTime>

namespace KV_UNITY_ID {

using namespace readertest;
using namespace Quillmark5::readers;

namespace {

// A workbook of one sheet "S" with the given sheet part, two shared strings
// and styles whose cell format 1 shows a date.
QByteArray SheetWorkbook(const QByteArray &sheet,
                         const QByteArray &styles = R"(<styleSheet><cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>)")
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return WriteZip({
        {"_rels/.rels", "<Relationships><Relationship Id=\"r1\" Type=\"" + rel
                            + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", R"(<workbook xmlns:r="x"><sheets><sheet name="S" r:id="s1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"s1\" Type=\"" + rel + "worksheet\" Target=\"sheet.xml\"/>"
             + "<Relationship Id=\"s2\" Type=\"" + rel + "sharedStrings\" Target=\"strings.xml\"/>"
             + "<Relationship Id=\"s3\" Type=\"" + rel + "styles\" Target=\"styles.xml\"/></Relationships>"},
        {"xl/sheet.xml", sheet},
        {"xl/strings.xml", "<sst><si><t>zero</t></si><si><r><t>o</t></r><r><t>ne</t></r></si></sst>"},
        {"xl/styles.xml", styles},
    });
}

QString Render(platform::RecordSet &rs)
{
    QStringList out;
    QStringList fields;
    for (int i = 0; i < rs.Fields().Count(); ++i) {
        const auto &f = rs.Fields().Item(i);
        const char *type = "?";
        switch (f.Type()) {
        case platform::adVarWChar: type = "T"; break;
        case platform::adLongVarWChar: type = "L"; break;
        case platform::adDouble: type = "N"; break;
        case platform::adDate: type = "D"; break;
        case platform::adBoolean: type = "B"; break;
        default: break;
        }
        fields.append(f.Name() + u':' + QLatin1StringView(type));
    }
    out.append(fields.join(u','));
    for (const QVariantList &row : AllRows(rs)) {
        QStringList values;
        for (const QVariant &v : row) {
            if (!v.isValid() || v.isNull())
                values.append(QStringLiteral("~"));
            else if (v.typeId() == QMetaType::Double)
                values.append(QString::number(v.toDouble(), 'g', 17));
            else if (v.typeId() == QMetaType::Bool)
                values.append(v.toBool() ? QStringLiteral("T") : QStringLiteral("F"));
            else if (v.typeId() == QMetaType::QDateTime)
                values.append(v.toDateTime().toString(Qt::ISODate));
            else
                values.append(u'\'' + v.toString() + u'\'');
        }
        out.append(values.join(u'|'));
    }
    return out.join(u'/');
}

// The records of the sheet read one way, or "error: " and the description.
QString ReadSheetXml(const QByteArray &sheet, bool header, bool streamed)
{
    XlsxWorkbook book;
    QString why;
    if (!book.Open(SheetWorkbook(sheet), why))
        return QStringLiteral("open: ") + why;
    try {
        if (streamed)
            return Render(*book.ReadSheetRecords(0, header, false));
        SheetGrid grid = book.ReadSheet(0);
        return Render(*SheetToRecordSet(grid, header, false, book.MemoryCheck()));
    } catch (const platform::ComError &e) {
        return QStringLiteral("error: ") + e.Description();
    }
}

QByteArray Doc(const QByteArray &rows)
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           "\n<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + rows + "</sheetData></worksheet>";
}

QByteArray Inline(const char *ref, const QByteArray &text)
{
    return "<c r=\"" + QByteArray(ref) + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

} // namespace

TEST(XlsxSheetXml, EachFormOfSheetMarkupGivesTheSameRecordsReadEitherWay)
{
    struct Case {
        const char *what;
        QByteArray sheet;
        bool header;
        const char *expected; // rendered records
    };
    const Case cases[] = {
        {"texts, numbers, a header", Doc("<row r=\"1\">" + Inline("A1", "Name") + Inline("B1", "Qty") + "</row><row r=\"2\">"
                                         + Inline("A2", "Anna") + "<c r=\"B2\"><v>2</v></c></row>"),
         true, "Name:T,Qty:N/'Anna'|2"},
        {"attributes in any order, either quote, spaces around =",
         Doc(R"(<row r='1'><c t = 's'  r="A1"  ><v> 1 </v></c><c s='0' r='B1' t="n"><v>2.5</v></c></row>)"), false,
         "F1:T,F2:N/'one'|2.5"},
        {"the five entities and character references",
         Doc("<row r=\"1\">" + Inline("A1", "&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#x43;&#128512;&#x00e9;") + "</row>"),
         false, "F1:T/'&<>\"'ABC\xF0\x9F\x98\x80\xC3\xA9'"},
        {"entities in attribute values", Doc(R"(<row r="&#49;"><c r="&#65;1" t="&#115;"><v>0</v></c></row>)"), false,
         "F1:T/'zero'"},
        {"a '>' inside an attribute value", Doc(R"(<row r="1"><c r="A1" x="a>b/"><v>7</v></c></row>)"), false, "F1:N/7"},
        {"CDATA", Doc("<row r=\"1\">" + Inline("A1", "<![CDATA[a<b>&amp;]]>x") + "</row>"), false, "F1:T/'a<b>&amp;x'"},
        {"namespace prefixes",
         R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row r="1"><x:c r="A1" t="inlineStr"><x:is><x:t>P</x:t></x:is></x:c><x:c r="B1"><x:v>3</x:v></x:c></x:row></x:sheetData></x:worksheet>)",
         false, "F1:T,F2:N/'P'|3"},
        {"self-closing rows, cells and texts",
         Doc(R"(<row r="1"/><row r="2"><c r="A2"/><c r="B2"><v>1</v></c><c r="C2" t="inlineStr"><is><t/></is></c></row>)"),
         false, "F1:N,F2:T/1|''"},
        {"formulas skipped, their cached results read",
         Doc(R"(<row r="1"><c r="A1"><f>SUM(B1:B2)</f><v>3</v></c><c r="B1" t="str"><f>"x"&amp;"y"</f><v>xy</v></c><c r="C1"><f>1+1</f></c><c r="D1"><v>1</v></c></row>)"),
         false, "F1:N,F2:T,F3:T,F4:N/3|'xy'|~|1"},
        {"rich text runs without the phonetic run",
         Doc(R"(<row r="1"><c r="A1" t="inlineStr"><is><r><rPr><b/><sz val="11"/></rPr><t>Bo</t></r><r><t xml:space="preserve"> ld </t></r><rPh sb="0" eb="1"><t>ZZ</t></rPh></is></c></row>)"),
         false, "F1:T/'Bo ld '"},
        {"white space kept in texts, line ends made one",
         Doc("<row r=\"1\">" + Inline("A1", "  a\tb  ") + Inline("B1", "c\r\nd\re\nf") + Inline("C1", "g&#13;&#10;h")
             + "</row>"),
         false, "F1:T,F2:T,F3:T/'  a\tb  '|'c\nd\ne\nf'|'g\r\nh'"},
        {"escaped characters", Doc("<row r=\"1\">" + Inline("A1", "a_x000D_b_x0041__xZZZZ_") + "<c r=\"B1\" t=\"str\"><v>x_x0009_y</v></c></row>"),
         false, "F1:T,F2:T/'a\rbA_xZZZZ_'|'x\ty'"},
        {"Booleans, errors, ISO dates",
         Doc(R"(<row r="1"><c r="A1" t="b"><v>1</v></c><c r="B1" t="e"><v>#DIV/0!</v></c><c r="C1" t="d"><v>2024-02-29T13:30:00</v></c></row><row r="2"><c r="A2" t="b"><v> true </v></c><c r="C2" t="d"><v>no date</v></c></row><row r="3"><c r="A3" t="b"><v>0</v></c></row>)"),
         false, "F1:B,F2:T,F3:D/T|~|2024-02-29T13:30:00/T|~|~/F|~|~"},
        {"numbers in the forms they are written",
         Doc(R"(<row r="1"><c r="A1"><v>1e3</v></c></row><row r="2"><c r="A2"><v> -0.5 </v></c></row><row r="3"><c r="A3"><v>.25</v></c></row><row r="4"><c r="A4"><v>+3</v></c></row><row r="5"><c r="A5"><v>abc</v></c></row><row r="6"><c r="A6"><v>inf</v></c></row><row r="7"><c r="A7"><v>1E-2</v></c></row><row r="8"><c r="A8"><v>12345678901234567890</v></c></row><row r="9"><c r="A9"><v>1.</v></c></row>)"),
         false, "F1:N/1000/-0.5/0.25/3/~/~/0.01/1.2345678901234567e+19/1"},
        {"dates by the cell's format",
         Doc(R"(<row r="1"><c r="A1" s="1"><v>0.5</v></c></row><row r="2"><c r="A2" s="1"><v>61</v></c></row><row r="3"><c r="A3" s="1"><v>45351.5625</v></c></row><row r="4"><c r="A4" s="1"><v>-1</v></c></row>)"),
         false, "F1:T/'1899-12-30 12:00:00'/'1900-03-01'/'2024-02-29 13:30:00'/'-1'"},
        {"cells and rows without references",
         Doc(R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row><row r="5"><c r="b5"><v>4</v></c><c><v>5</v></c></row><row><c t="inlineStr"><is><t>x</t></is></c></row>)"),
         false, "F1:T,F2:N,F3:N/'1'|2|~/'3'|~|~/~|~|~/~|~|~/~|4|5/'x'|~|~"},
        {"comments, processing instructions and white space between elements",
         "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- a sheet -->\n<worksheet>\n  <sheetData>\n    <?keep this?>\n    <row r=\"1\">\n      <!-- <c r=\"Z1\"><v>9</v></c> -->\n      <c r=\"A1\">\n        <v>1</v>\n      </c>\n    </row>\n  </sheetData>\n</worksheet>\n<!-- end -->\n",
         false, "F1:N/1"},
        {"rows out of order, a cell given twice (the later wins)",
         Doc(R"(<row r="2"><c r="A2"><v>2</v></c></row><row r="1"><c r="B1"><v>1</v></c><c r="A1"><v>8</v></c><c r="A1"><v>9</v></c></row>)"),
         false, "F1:N,F2:N/9|1/2|~"},
        {"a column of mixed kinds reads as text",
         Doc(R"(<row r="1"><c r="A1"><v>2.5</v></c><c r="B1" t="b"><v>1</v></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>x</t></is></c><c r="B2"><v>3</v></c></row><row r="3"><c r="A3" s="1"><v>45293</v></c><c r="B3" t="s"><v>0</v></c></row>)"),
         false, "F1:T,F2:T/'2.5'|'TRUE'/'x'|'3'/'2024-01-02'|'zero'"},
        {"texts beyond 255 characters, of one and more bytes",
         Doc("<row r=\"1\">" + Inline("A1", QByteArray(255, 'a')) + Inline("B1", QByteArray(256, 'b'))
             + Inline("C1", QByteArray("\xC3\xBC").repeated(255)) + Inline("D1", QByteArray("\xF0\x9F\x98\x80").repeated(128))
             + "</row>"),
         false,
         "F1:T,F2:L,F3:T,F4:L/'@A255'|'@B256'|'@U255'|'@E128'"},
        {"header names: dots, repeats, empties",
         Doc("<row r=\"2\">" + Inline("B2", "No.") + Inline("C2", "Name") + Inline("E2", "name") + "</row><row r=\"3\">"
             + "<c r=\"B3\"><v>1</v></c><c r=\"D3\"><v>2</v></c><c r=\"E3\" t=\"s\"><v>1</v></c></row>"),
         true, "No#:N,Name:T,F3:N,F4:T/1|~|2|'one'"},
        {"a cell's last value counts", Doc(R"(<row r="1"><c r="A1"><v>1</v><v>2</v></c></row>)"), false, "F1:N/2"},
        {"an empty sheet", Doc(""), true, "F1:T"},
        {"namespace prefixes never declared",
         R"(<x:worksheet><x:sheetData><x:row r="1"><x:c r="A1"><x:v>4</x:v></x:c></x:row></x:sheetData></x:worksheet>)",
         false, "F1:N/4"},
        {"a part in UTF-16", QByteArray("\xFF\xFE") + [] {
             const QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet><sheetData><row r=\"1\">"
                                                "<c r=\"A1\" t=\"inlineStr\"><is><t>\u00e9t\u00e9</t></is></c></row></sheetData></worksheet>");
             return QByteArray(reinterpret_cast<const char *>(doc.utf16()), doc.size() * 2);
         }(), false, "F1:T/'\xC3\xA9t\xC3\xA9'"},
        {"a part in Latin-1 as its declaration says",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\xE9</t></is></c></row></sheetData></worksheet>",
         false, "F1:T/'\xC3\xA9'"},
        {"a value's text split by markup and comments",
         Doc(R"(<row r="1"><c r="A1"><v>1<!-- x -->2<![CDATA[3]]></v></c></row>)"), false, "F1:N/123"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString expected = QString::fromUtf8(c.expected);
        expected.replace(QStringLiteral("@A255"), QString(255, u'a'));
        expected.replace(QStringLiteral("@B256"), QString(256, u'b'));
        expected.replace(QStringLiteral("@U255"), QString(255, QChar(0xFC)));
        expected.replace(QStringLiteral("@E128"), QString::fromUtf8(QByteArray("\xF0\x9F\x98\x80").repeated(128)));
        EXPECT_EQ(ReadSheetXml(c.sheet, c.header, false).toStdString(), expected.toStdString());
        EXPECT_EQ(ReadSheetXml(c.sheet, c.header, true).toStdString(), expected.toStdString());
    }
}

// A part far larger than what the scanner reads at a time: its tags,
// entities and texts fall across the ends of what it holds, and a text
// longer than all of it is held whole.
TEST(XlsxSheetXml, APartLargerThanTheScannersBufferReadsWhole)
{
    QByteArray rows;
    for (int i = 1; i <= 30000; ++i) {
        const QByteArray n = QByteArray::number(i);
        rows += "<row r=\"" + n + "\">" + Inline(("A" + n).constData(), "a&amp;b&#x20AC;" + n) + "<c r=\"B" + n
            + "\" s=\"0\"><v>" + n + "</v></c>";
        if (i == 15000)
            rows += Inline("C15000", QByteArray(700000, 'L'));
        rows += "</row>";
    }
    const QString grid = ReadSheetXml(Doc(rows), false, false);
    ASSERT_EQ(ReadSheetXml(Doc(rows), false, true).toStdString(), grid.toStdString());
    const QStringList records = grid.split(u'/');
    ASSERT_EQ(records.size(), 1 + 30000);
    EXPECT_EQ(records[0], QStringLiteral("F1:T,F2:N,F3:L"));
    EXPECT_EQ(records[1], QString::fromUtf8("'a&b\xE2\x82\xAC" "1'|1|~"));
    EXPECT_EQ(records[30000], QString::fromUtf8("'a&b\xE2\x82\xAC" "30000'|30000|~"));
    EXPECT_EQ(records[15000], QString::fromUtf8("'a&b\xE2\x82\xAC" "15000'|15000|'") + QString(700000, u'L') + u'\'');
}

// A text longer than the scanner's buffer comes in pieces; a piece never
// ends inside an entity, a character reference, a UTF-8 sequence or a CR LF
// pair, whatever the offsets at which the part inflates.
TEST(XlsxSheetXml, ALongTextReadInPiecesKeepsEveryCharacterWhole)
{
    const QByteArray unit = "a&amp;\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\r\nb&#x41;";
    const QString expected = QString::fromUtf8("a&\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\nbA").repeated(40000);
    const QByteArray rows = "<row r=\"1\">" + Inline("A1", unit.repeated(40000)) + "</row>";
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "through the grid");
        const QString got = ReadSheetXml(Doc(rows), false, streamed);
        ASSERT_EQ(got.split(u'/').size(), 2) << got.left(200).toStdString();
        EXPECT_TRUE(got.split(u'/')[1] == u'\'' + expected + u'\'') << got.left(200).toStdString();
    }
}

// Comments, processing instructions and CDATA sections longer than the
// scanner's buffer are passed over, or given, in pieces: what nearly ends
// them ("--", "?", "]]") is no end, and a CDATA piece never ends inside a
// UTF-8 sequence or a CR LF pair.
TEST(XlsxSheetXml, LongCommentsInstructionsAndCdataReadInPieces)
{
    const QByteArray comment = "<!--" + QByteArray("a-b--c->\xE2\x82\xAC").repeated(60000) + "-->";
    const QByteArray instruction = "<?keep " + QByteArray("a?b>c?").repeated(80000) + "?>";
    const QByteArray unit = "x]]y]\xE2\x82\xAC\r\n<&amp;>\xF0\x9F\x98\x80";
    const QString expected = QString::fromUtf8("x]]y]\xE2\x82\xAC\n<&amp;>\xF0\x9F\x98\x80").repeated(40000);
    const QByteArray rows = comment + "<row r=\"1\">" + instruction +
                            Inline("A1", "<![CDATA[" + unit.repeated(40000) + "]]>") + comment +
                            "<c r=\"B1\"><v>2</v></c></row>" + instruction;
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "through the grid");
        const QString got = ReadSheetXml(Doc(rows), false, streamed);
        const QStringList records = got.split(u'/');
        ASSERT_EQ(records.size(), 2) << got.left(200).toStdString();
        EXPECT_EQ(records[0], QStringLiteral("F1:L,F2:N"));
        EXPECT_TRUE(records[1] == u'\'' + expected + QStringLiteral("'|2")) << records[1].left(200).toStdString();
    }
}

// A workbook whose styles are damaged is refused at every read of its
// sheet, not only at the first (the second went on without the formats
// the damage cut off, reading dates as numbers).
TEST(XlsxSheetXml, DamagedStylesAreRefusedAtEveryRead)
{
    XlsxWorkbook book;
    QString why;
    ASSERT_TRUE(book.Open(SheetWorkbook(Doc(R"(<row r="1"><c r="A1" s="1"><v>45293</v></c></row>)"),
                                        R"(<styleSheet><cellXfs><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId=1/></cellXfs></styleSheet>)"),
                          why))
        << why.toStdString();
    for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE(read);
        try {
            book.ReadSheetRecords(0, false, false);
            ADD_FAILURE() << "the sheet was read";
        } catch (const platform::ComError &e) {
            EXPECT_TRUE(e.Description().contains(QLatin1StringView("xl/styles.xml is damaged"))) << e.Description().toStdString();
        }
    }
}

// Damaged or hostile XML is refused with the part named and the reason,
// the same whichever way it is read; nothing is read past the part's end.
TEST(XlsxSheetXml, MalformedSheetXmlIsRefusedNamingThePart)
{
    const QByteArray row = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)";
    const QByteArray deep = QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300);
    struct Case {
        const char *what;
        QByteArray sheet;
        const char *inError;
    };
    const Case cases[] = {
        {"a document type", R"(<!DOCTYPE w [<!ENTITY a "aaaa">]><worksheet><sheetData/></worksheet>)", "declares a document type"},
        {"an entity never declared", Doc(row + "&a;</t></is></c></row>"), "is damaged"},
        {"an entity without its end", Doc(row + "&amp</t></is></c></row>"), "is damaged"},
        {"a character reference to no character", Doc(row + "&#0;</t></is></c></row>"), "is damaged"},
        {"a character reference to a surrogate", Doc(row + "&#xD800;</t></is></c></row>"), "is damaged"},
        {"a character reference beyond Unicode", Doc(row + "&#x110000;</t></is></c></row>"), "is damaged"},
        {"a character reference with no digits", Doc(row + "&#x;</t></is></c></row>"), "is damaged"},
        {"an end tag that closes another element", Doc(R"(<row r="1"><c r="A1"><v>1</c></v></row>)"), "is damaged"},
        {"an end tag with no element open", "<worksheet/></worksheet>", "is damaged"},
        {"an attribute without quotes", Doc(R"(<row r="1"><c r=A1><v>1</v></c></row>)"), "is damaged"},
        {"an attribute without a value", Doc(R"(<row r="1"><c r="A1" hidden><v>1</v></c></row>)"), "is damaged"},
        {"an attribute given twice", Doc(R"(<row r="1"><c r="A1" r="B1"><v>1</v></c></row>)"), "is damaged"},
        {"a '<' inside an attribute value", Doc(R"(<row r="1"><c r="A<1"><v>1</v></c></row>)"), "is damaged"},
        {"a text outside the root element", Doc("") + "junk", "is damaged"},
        {"a second root element", Doc("") + "<worksheet/>", "is damaged"},
        {"no root element", "<?xml version=\"1.0\"?>", "is damaged"},
        {"an empty part", "", "is damaged"},
        {"cut inside a tag", Doc("").left(60), "is damaged"},
        {"cut inside an attribute", R"(<worksheet><sheetData><row r="1)", "is damaged"},
        {"cut inside a text", Doc(row + "abc").left(Doc(row + "abc").indexOf("abc") + 2), "is damaged"},
        {"cut inside a comment", "<worksheet><!-- a", "is damaged"},
        {"cut inside CDATA", Doc(row + "<![CDATA[ab"), "is damaged"},
        {"cut inside an entity", "<worksheet><sheetData><row r=\"1\"><c><v>1&am", "is damaged"},
        {"bytes that are no UTF-8 in a text", Doc(row + "a\xC3(b</t></is></c></row>"), "is damaged"},
        {"a control character in a text", Doc(row + "a\x01" "b</t></is></c></row>"), "is damaged"},
        {"a '<' that starts no markup", Doc(row + "a < b</t></is></c></row>"), "is damaged"},
        {"elements nested 300 deep", Doc(R"(<row r="1"><c r="A1"><v>1</v>)" + deep + "</c></row>"),
         "nests its elements more than 256 deep"},
        {"an XML declaration not at the start", "\n<?xml version=\"1.0\"?><worksheet/>", "is damaged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString grid = ReadSheetXml(c.sheet, false, false);
        EXPECT_TRUE(grid.startsWith(QStringLiteral("error: The part xl/sheet.xml "))) << grid.toStdString();
        EXPECT_TRUE(grid.contains(QLatin1StringView(c.inError))) << grid.toStdString();
        EXPECT_EQ(ReadSheetXml(c.sheet, false, true).toStdString(), grid.toStdString());
    }
}

} // namespace KV_UNITY_ID
