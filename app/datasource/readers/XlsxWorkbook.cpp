#include "app/datasource/readers/XlsxWorkbook.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "platform/ComError.h"
#include "platform/DateSerial.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace Quillmark5::readers {

namespace {

// The parts of a workbook never declare entities; a document type
// declaration is refused, and Qt's own expansion limit is kept low. A part
// is parsed as it inflates: what stops the inflating (a part larger than it
// declares) is the error reported. What a part may hold is checked before,
// from the size it declares (CheckPart).
class XlsxXml {
public:
    XlsxXml(ZipArchive &zip, const QString &part)
        : device_(zip.OpenEntry(part, INT64_MAX)), reader_(device_.get()), part_(part)
    {
        reader_.setEntityExpansionLimit(256);
    }
    // Next token; false at the end of the document. Raises a reader error
    // for malformed XML or a document type declaration.
    bool Next()
    {
        const auto token = reader_.readNext();
        if (token == QXmlStreamReader::DTD)
            RaiseReaderError(QStringLiteral("The part %1 declares a document type.").arg(part_));
        if (reader_.hasError())
            Damaged(QStringLiteral(" (line %1)").arg(reader_.lineNumber()));
        if (token == QXmlStreamReader::StartElement && ++depth_ > kMaxDepth)
            RaiseReaderError(
                QStringLiteral("The part %1 nests its elements more than %2 deep.").arg(part_).arg(kMaxDepth));
        if (token == QXmlStreamReader::EndElement)
            --depth_;
        if (token == QXmlStreamReader::EndDocument) {
            ReadToTheEnd();
            return false;
        }
        return true;
    }
    bool IsStart(QStringView name) const
    {
        return reader_.tokenType() == QXmlStreamReader::StartElement && reader_.name() == name;
    }
    bool IsEnd(QStringView name) const
    {
        return reader_.tokenType() == QXmlStreamReader::EndElement && reader_.name() == name;
    }
    // (The attributes are read as const: a mutable copy would detach and
    // copy them all for every look-up.)
    QStringView Attr(QLatin1StringView name) const
    {
        const QXmlStreamAttributes attributes = reader_.attributes();
        for (const auto &a : attributes)
            if (a.name() == name)
                return a.value();
        return {};
    }
    // The text of the current element (its children's texts joined), read
    // without recursion: a part may nest elements as deep as its size
    // allows, and Qt's own reading of such text recurses once for each.
    QString Text()
    {
        QString s;
        AppendText(s);
        return s;
    }
    // The same, appended to s (whose room is kept from one value to the
    // next).
    void AppendText(QString &s)
    {
        for (int64_t depth = 1; depth > 0;) {
            if (!Next())
                Damaged(QString());
            switch (reader_.tokenType()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                s += reader_.text();
                break;
            default:
                break;
            }
        }
    }
    void Skip()
    {
        for (const int64_t depth = depth_; depth_ >= depth;)
            if (!Next())
                Damaged(QString());
    }
    QXmlStreamReader &Reader() { return reader_; }

    // The part's checksum is checked once its last byte is read: the bytes
    // after the document's end, or after what a reader needed of it, are
    // inflated too (not parsed), so that a part whose bytes were changed is
    // refused, not read with the changed values.
    void ReadToTheEnd()
    {
        static thread_local char buffer[65536];
        for (qint64 n = 1; n > 0;) {
            n = device_->read(buffer, sizeof buffer);
            if (n < 0)
                Damaged(QString());
        }
    }

private:
    [[noreturn]] void Damaged(const QString &where)
    {
        const QString failure = ZipArchive::EntryFailure(*device_);
        if (!failure.isEmpty())
            RaiseReaderError(failure);
        RaiseReaderError(QStringLiteral("The part %1 is damaged: %2%3.").arg(part_, reader_.errorString(), where));
    }
    // The parts of a workbook nest a handful of elements deep; the reader
    // keeps every open element, so a part may not nest them without end.
    static constexpr int64_t kMaxDepth = 256;
    std::unique_ptr<QIODevice> device_;
    QXmlStreamReader reader_;
    QString part_;
    int64_t depth_ = 0;
};

// "_xHHHH_" stands for the character HHHH in the texts of a workbook.
QString XlsxUnescape(QString s)
{
    if (!s.contains(QLatin1StringView("_x")))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(s).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out.append(QChar(static_cast<char16_t>(code)));
                i += 6;
                continue;
            }
        }
        out.append(s[i]);
    }
    return out;
}

// The texts of an <si> or <is> element: its <t>, and those of its runs; the
// phonetic runs are left out. The reader is on the element's start.
QString XlsxRichText(XlsxXml &xml, QStringView element)
{
    QString text;
    while (xml.Next()) {
        if (xml.IsEnd(element))
            break;
        if (xml.IsStart(u"rPh"))
            xml.Skip();
        else if (xml.IsStart(u"t"))
            text += xml.Text();
    }
    return XlsxUnescape(text);
}

// "A1" to a 0-based row and column; false for anything else or beyond
// XFD1048576.
bool XlsxCellRef(QStringView ref, int32_t &row, int32_t &col)
{
    qsizetype i = 0;
    int64_t c = 0;
    while (i < ref.size() && i < 4) {
        const char16_t ch = ref[i].unicode();
        const char16_t up = (ch >= u'a' && ch <= u'z') ? char16_t(ch - 32) : ch;
        if (up < u'A' || up > u'Z')
            break;
        c = c * 26 + (up - u'A' + 1);
        ++i;
    }
    if (i == 0 || c > kSheetMaxColumns)
        return false;
    int64_t r = 0;
    const qsizetype digitsAt = i;
    while (i < ref.size() && i - digitsAt < 8) {
        const char16_t ch = ref[i].unicode();
        if (ch < u'0' || ch > u'9')
            return false;
        r = r * 10 + (ch - u'0');
        ++i;
    }
    if (i != ref.size() || i == digitsAt || r < 1 || r > kSheetMaxRows)
        return false;
    row = static_cast<int32_t>(r - 1);
    col = static_cast<int32_t>(c - 1);
    return true;
}

bool IsBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

QString PartDirectory(const QString &part)
{
    const auto slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString RelationshipsOf(const QString &part)
{
    return PartDirectory(part) + QStringLiteral("_rels/") + part.mid(part.lastIndexOf(u'/') + 1) + QStringLiteral(".rels");
}

QString ResolveTarget(const QString &sourcePart, const QString &target)
{
    QString path = target.startsWith(u'/') ? target.mid(1) : PartDirectory(sourcePart) + target;
    QStringList out;
    for (const auto &seg : path.split(u'/', Qt::SkipEmptyParts)) {
        if (seg == QLatin1StringView("."))
            continue;
        if (seg == QLatin1StringView("..")) {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out.append(seg);
    }
    return out.join(u'/');
}

struct XlsxRelationship {
    QString id;
    QString type;
    QString target;
};

// Checks what a part would hold, `perByte` bytes for each byte it declares
// it inflates to, before anything of it is inflated.
void CheckPart(const ZipArchive &zip, const SheetMemoryCheck &check, const QString &part, double perByte)
{
    const int64_t size = zip.DeclaredSize(part);
    if (size > 0)
        check(QStringLiteral("The part %1").arg(part), int64_t(std::min(double(size) * perByte, 9e18)));
}

// The parts beside the sheets and the shared strings hold names and
// relationships: a few times their size in UTF-16 at most.
constexpr double kHeldPerPartByte = 4;
// A sheet's cells as the reader holds them: a cell with a value takes at
// least 15 bytes of XML ("<c><v>1</v></c>") and sizeof(SheetCell) in the
// grid; a text character one byte of XML and two of UTF-16.
constexpr double kHeldPerSheetByte = double(sizeof(SheetCell)) / 15 + 0.5;

std::vector<XlsxRelationship> ReadRelationships(ZipArchive &zip, const SheetMemoryCheck &check,
                                                const QString &sourcePart)
{
    std::vector<XlsxRelationship> rels;
    const QString relsPart = RelationshipsOf(sourcePart);
    if (!zip.Has(relsPart))
        return rels;
    CheckPart(zip, check, relsPart, kHeldPerPartByte);
    XlsxXml xml(zip, relsPart);
    while (xml.Next()) {
        if (xml.IsStart(u"Relationship") && xml.Attr(QLatin1StringView("TargetMode")) != u"External")
            rels.push_back({xml.Attr(QLatin1StringView("Id")).toString(), xml.Attr(QLatin1StringView("Type")).toString(),
                            ResolveTarget(sourcePart, xml.Attr(QLatin1StringView("Target")).toString())});
    }
    return rels;
}

} // namespace

bool IsDateFormatCode(const QString &code)
{
    // The first section only; quoted texts, escaped characters, fill and
    // spacing characters and bracketed colours or conditions are no tokens.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar ch = code[i];
        if (ch == u';')
            break;
        if (ch == u'"') {
            const auto close = code.indexOf(u'"', i + 1);
            if (close < 0)
                break;
            i = close;
            continue;
        }
        if (ch == u'\\' || ch == u'_' || ch == u'*') {
            ++i;
            continue;
        }
        if (ch == u'[') {
            const auto close = code.indexOf(u']', i + 1);
            if (close < 0)
                break;
            const QString inner = code.mid(i + 1, close - i - 1).toLower();
            if (!inner.isEmpty() && (inner[0] == u'h' || inner[0] == u'm' || inner[0] == u's')
                && inner.count(inner[0]) == inner.size())
                return true; // elapsed time
            i = close;
            continue;
        }
        switch (ch.toLower().unicode()) {
        case u'd': case u'm': case u'y': case u'h': case u's':
            return true;
        default:
            break;
        }
    }
    return false;
}

bool XlsxWorkbook::OpenFile(const QString &path, QString &description)
{
    QFile file;
    if (!platform::OpenRegularFile(file, path)) {
        description = QStringLiteral("The file %1 cannot be opened.").arg(path);
        return false;
    }
    try {
        check_(QStringLiteral("The file %1").arg(path), file.size());
    } catch (const platform::ComError &e) {
        description = e.Description();
        return false;
    }
    const QByteArray bytes = file.readAll();
    return Open(bytes, description);
}

bool XlsxWorkbook::Open(const QByteArray &bytes, QString &description)
{
    sheets_.clear();
    if (!zip_.OpenBytes(bytes, description))
        return false;
    try {
        QString workbookPart;
        for (const auto &rel : ReadRelationships(zip_, check_, QString()))
            if (rel.type.endsWith(QLatin1StringView("/officeDocument")))
                workbookPart = rel.target;
        if (workbookPart.isEmpty())
            workbookPart = QStringLiteral("xl/workbook.xml");
        if (!zip_.Has(workbookPart)) {
            description = QStringLiteral("The file holds no workbook.");
            return false;
        }
        const auto rels = ReadRelationships(zip_, check_, workbookPart);
        QHash<QString, const XlsxRelationship *> relsById; // the last of an id counts
        for (const auto &rel : rels) {
            if (rel.type.endsWith(QLatin1StringView("/styles")))
                stylesPart_ = rel.target;
            else if (rel.type.endsWith(QLatin1StringView("/sharedStrings")))
                sharedStringsPart_ = rel.target;
            relsById.insert(rel.id, &rel);
        }
        CheckPart(zip_, check_, workbookPart, kHeldPerPartByte);
        XlsxXml xml(zip_, workbookPart);
        int position = 0;
        while (xml.Next()) {
            if (xml.IsStart(u"workbookPr")) {
                const auto v = xml.Attr(QLatin1StringView("date1904"));
                date1904_ = v == u"1" || v == u"true";
            } else if (xml.IsStart(u"sheet")) {
                ++position;
                QString part;
                bool worksheet = rels.empty();
                if (const XlsxRelationship *rel = relsById.value(xml.Attr(QLatin1StringView("id")).toString())) {
                    part = rel->target;
                    worksheet = rel->type.endsWith(QLatin1StringView("/worksheet"));
                }
                if (rels.empty())
                    part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(position);
                if (worksheet)
                    sheets_.push_back({xml.Attr(QLatin1StringView("name")).toString(), part});
            }
        }
    } catch (const platform::ComError &e) {
        description = e.Description();
        return false;
    }
    return true;
}

QStringList XlsxWorkbook::SheetNames() const
{
    QStringList names;
    for (const auto &s : sheets_)
        names.append(s.name);
    return names;
}

void XlsxWorkbook::LoadStyles()
{
    if (stylesLoaded_)
        return;
    stylesLoaded_ = true;
    if (stylesPart_.isEmpty() || !zip_.Has(stylesPart_))
        return;
    CheckPart(zip_, check_, stylesPart_, kHeldPerPartByte);
    XlsxXml xml(zip_, stylesPart_);
    // Whether each custom format shows a date, looked up by its id (a later
    // definition of an id replaces an earlier one).
    QHash<int, bool> customIsDate;
    bool inCellXfs = false;
    while (xml.Next()) {
        if (xml.IsStart(u"numFmt")) {
            customIsDate.insert(xml.Attr(QLatin1StringView("numFmtId")).toInt(),
                                IsDateFormatCode(xml.Attr(QLatin1StringView("formatCode")).toString()));
        } else if (xml.IsStart(u"cellXfs")) {
            inCellXfs = true;
        } else if (xml.IsEnd(u"cellXfs")) {
            inCellXfs = false;
        } else if (inCellXfs && xml.IsStart(u"xf")) {
            const int id = xml.Attr(QLatin1StringView("numFmtId")).toInt();
            const auto custom = customIsDate.constFind(id);
            dateStyles_.push_back(custom != customIsDate.cend() ? *custom : IsBuiltInDateFormat(id));
        }
    }
}

void XlsxWorkbook::LoadSharedStrings(size_t needed)
{
    if (stringsComplete_ || sharedStrings_.size() >= needed)
        return;
    sharedStrings_.clear();
    if (sharedStringsPart_.isEmpty() || !zip_.Has(sharedStringsPart_)) {
        stringsComplete_ = true;
        return;
    }
    // The strings are counted as they are read, each with its place and
    // its characters in UTF-16, and checked each time they have doubled:
    // the part's size says little of what they hold (one-letter strings
    // take more room than their XML, long ones less).
    constexpr int64_t kHeldPerString = int64_t(sizeof(QString)) + 32;
    int64_t held = 0;
    int64_t checkedAt = int64_t(1) << 20;
    XlsxXml xml(zip_, sharedStringsPart_);
    while (sharedStrings_.size() < needed) {
        if (!xml.Next()) {
            stringsComplete_ = true;
            return;
        }
        if (!xml.IsStart(u"si"))
            continue;
        QString text = XlsxRichText(xml, u"si");
        held += kHeldPerString + 2 * text.size();
        if (held > checkedAt) {
            check_(QStringLiteral("The table of shared strings"), held);
            checkedAt = held * 2;
        }
        sharedStrings_.push_back(std::move(text));
    }
    xml.ReadToTheEnd();
}

SheetGrid XlsxWorkbook::ReadSheet(int index)
{
    if (index < 0 || index >= static_cast<int>(sheets_.size()))
        RaiseReaderError(QStringLiteral("The workbook has no sheet %1.").arg(index + 1));
    LoadStyles();
    const QString part = sheets_[index].part;
    CheckPart(zip_, check_, part, kHeldPerSheetByte);
    // No more cells than the part's size allows hold a value.
    const int64_t mostCells = std::max<int64_t>(zip_.DeclaredSize(part), 0) / 15;
    XlsxXml xml(zip_, part);
    SheetGrid grid;
    grid.name = sheets_[index].name;
    // The cells that show a shared string, with its index for now: the
    // strings are read once the sheet is, up to the last one it shows.
    std::vector<size_t> sharedCells;
    qlonglong lastShared = -1;
    int32_t row = -1;
    int32_t col = -1;
    QString value;
    QString inlineText;
    while (xml.Next()) {
        if (xml.IsStart(u"dimension")) {
            // The range the sheet says it uses, a hint for the room its
            // cells take (within the limit whatever it says).
            const auto ref = xml.Attr(QLatin1StringView("ref"));
            const auto colon = ref.indexOf(u':');
            int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
            if (colon > 0 && XlsxCellRef(ref.left(colon), r1, c1) && XlsxCellRef(ref.mid(colon + 1), r2, c2)
                && r2 >= r1 && c2 >= c1 && grid.cells.empty())
                grid.cells.reserve(static_cast<size_t>(
                    std::min<int64_t>(mostCells, (int64_t(r2) - r1 + 1) * (int64_t(c2) - c1 + 1))));
            continue;
        }
        if (xml.IsStart(u"row")) {
            // Without a used range, room for as many cells as the part can
            // hold (address space; only what the cells fill becomes memory).
            if (grid.cells.capacity() == 0)
                grid.cells.reserve(static_cast<size_t>(mostCells));
            const auto r = xml.Attr(QLatin1StringView("r"));
            if (r.isEmpty()) {
                ++row;
            } else {
                bool ok = false;
                const int64_t n = r.toLongLong(&ok);
                if (!ok || n < 1 || n > kSheetMaxRows)
                    RaiseReaderError(QStringLiteral("The sheet %1 has a row beyond XFD1048576 (%2).")
                                         .arg(sheets_[index].name, r.left(20).toString()));
                row = static_cast<int32_t>(n - 1);
            }
            col = -1;
            continue;
        }
        if (!xml.IsStart(u"c"))
            continue;
        // One look at the cell's attributes (each look copies them).
        const QXmlStreamAttributes attributes = xml.Reader().attributes();
        QStringView ref, typeAttr, styleAttr;
        for (const auto &a : attributes) {
            if (a.name() == u"r")
                ref = a.value();
            else if (a.name() == u"t")
                typeAttr = a.value();
            else if (a.name() == u"s")
                styleAttr = a.value();
        }
        int32_t cellRow = row < 0 ? 0 : row;
        if (!ref.isEmpty()) {
            if (!XlsxCellRef(ref, cellRow, col))
                RaiseReaderError(QStringLiteral("The sheet %1 has a cell reference beyond XFD1048576 (%2).")
                                     .arg(sheets_[index].name, ref.left(20).toString()));
        } else if (++col >= kSheetMaxColumns) {
            RaiseReaderError(QStringLiteral("The sheet %1 has a cell beyond XFD1048576.").arg(sheets_[index].name));
        }
        // (A view of the attributes' copy above, which lives to the cell's end.)
        const QStringView type = typeAttr;
        const int style = styleAttr.isNull() ? 0 : styleAttr.toInt();
        value.resize(0);
        inlineText.clear();
        bool hasValue = false;
        bool hasInline = false;
        while (xml.Next()) {
            if (xml.IsEnd(u"c"))
                break;
            if (xml.IsStart(u"v")) {
                value.resize(0);
                xml.AppendText(value);
                hasValue = true;
            } else if (xml.IsStart(u"is")) {
                inlineText = XlsxRichText(xml, u"is");
                hasInline = true;
            } else if (xml.Reader().tokenType() == QXmlStreamReader::StartElement) {
                xml.Skip();
            }
        }
        SheetCell cell;
        cell.row = cellRow;
        cell.col = col;
        if (type == u"inlineStr") {
            if (hasInline || hasValue) {
                cell.kind = SheetCellKind::Text;
                cell.text = hasInline ? inlineText : XlsxUnescape(value);
            }
        } else if (!hasValue) {
            continue; // no value, or a formula without a cached result
        } else if (type == u"s") {
            bool ok = false;
            const qlonglong i = value.trimmed().toLongLong(&ok);
            if (!ok || i < 0 || i >= (qlonglong(1) << 32))
                RaiseReaderError(QStringLiteral("The sheet %1 refers to shared string %2, which does not exist.")
                                     .arg(sheets_[index].name, value.left(20)));
            cell.kind = SheetCellKind::Text;
            cell.number = double(i);
            sharedCells.push_back(grid.cells.size());
            lastShared = std::max(lastShared, i);
        } else if (type == u"str") {
            cell.kind = SheetCellKind::Text;
            cell.text = XlsxUnescape(value);
        } else if (type == u"b") {
            cell.kind = SheetCellKind::Boolean;
            cell.number = (value.trimmed() == u"1" || value.trimmed().compare(u"true", Qt::CaseInsensitive) == 0) ? 1 : 0;
        } else if (type == u"e") {
            continue; // an error value reads as Null
        } else if (type == u"d") {
            const QDateTime dt = platform::WallClockFromText(value);
            if (!dt.isValid())
                continue;
            cell.kind = SheetCellKind::Date;
            cell.number = platform::DateSerialFromDateTime(dt);
        } else {
            bool ok = false;
            const double v = QStringView(value).trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(v))
                continue;
            cell.kind = SheetCellKind::Number;
            cell.number = v;
            if (style >= 0 && style < static_cast<int>(dateStyles_.size()) && dateStyles_[style]) {
                const double serial = SheetDateSerial(v, date1904_);
                if (serial >= 0 && platform::IsValidDateSerial(serial)) {
                    cell.kind = SheetCellKind::Date;
                    cell.number = serial;
                }
            }
        }
        if (cell.kind == SheetCellKind::Empty)
            continue;
        grid.cells.push_back(std::move(cell));
    }
    LoadSharedStrings(size_t(lastShared + 1));
    for (const size_t at : sharedCells) {
        SheetCell &cell = grid.cells[at];
        const auto i = size_t(cell.number);
        if (i >= sharedStrings_.size())
            RaiseReaderError(QStringLiteral("The sheet %1 refers to shared string %2, which does not exist.")
                                 .arg(sheets_[index].name)
                                 .arg(i));
        cell.text = sharedStrings_[i];
        cell.number = 0;
    }
    return grid;
}

} // namespace Quillmark5::readers
