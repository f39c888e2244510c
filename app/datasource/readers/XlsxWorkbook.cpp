#include "app/datasource/readers/XlsxWorkbook.h"
#include "app/datasource/ProviderReader.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/shell/TextTable.h"
#include "app/datasource/readers/XmlByteScanner.h"
#include "platform/ComError.h"
#include "platform/DateSerial.h"
#include "platform/RecordSetAppend.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <charconv>

namespace Quillmark5::readers {

namespace {

// What a refusal names: a part or table, and the file when there is one.
QString OfFile(const QString &what, const QString &file)
{
    return PartOfFileLoadSubject(what, file);
}

// text-ids: 300512 300513 300514
QString PartName(const QString &part)
{
    return GetText(300512).arg(part);
}

// The scanner of a part, opened on its entry, with what it holds checked
// under the part's name.
class PartScanner {
public:
    PartScanner(ZipArchive &zip, const QString &part, const SheetMemoryCheck &check, const QString &file)
        : device_(zip.OpenEntry(part, INT64_MAX)),
          xml_(*device_, part, &ZipArchive::EntryFailure, zip.DeclaredSize(part))
    {
        xml_.SetMemoryCheck([check, what = OfFile(PartName(part), file)](int64_t bytes) {
            check(what, bytes);
        });
    }
    XmlByteScanner &Xml() { return xml_; }

private:
    std::unique_ptr<QIODevice> device_;
    XmlByteScanner xml_;
};

// The small parts of a workbook (relationships, the workbook, styles) read
// as the sheets and the shared strings are, through XmlByteScanner: a part
// is parsed as it inflates, and what stops the inflating (a part larger
// than it declares) is the error reported. What a part may hold is checked
// before, from the size it declares (CheckPart).
class XlsxXml {
public:
    XlsxXml(ZipArchive &zip, const QString &part, const SheetMemoryCheck &check, const QString &file)
        : scanner_(zip, part, check, file), xml_(scanner_.Xml())
    {
    }
    // Next token; false at the end of the document, read to its last
    // byte. Raises a reader error for malformed XML or a document type
    // declaration.
    bool Next() { return xml_.Next() != XmlByteScanner::Token::EndOfDocument; }
    bool IsStart(QByteArrayView name) const { return xml_.IsStart(name); }
    bool IsEnd(QByteArrayView name) const
    {
        return xml_.Current() == XmlByteScanner::Token::End && xml_.Name() == name;
    }
    // The current start tag's attribute of that local name; empty without it.
    QString Attr(QByteArrayView name) const
    {
        QByteArrayView value;
        std::string scratch;
        return xml_.Attribute(name, value, scratch) ? QString::fromUtf8(value) : QString();
    }

private:
    PartScanner scanner_;
    XmlByteScanner &xml_;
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
// phonetic runs are left out. The scanner is on the element's start.
void XlsxRichText(XmlByteScanner &xml, std::string &out)
{
    for (const int depth = xml.Depth(); xml.Depth() >= depth;) {
        if (xml.Next() != XmlByteScanner::Token::Start)
            continue;
        if (xml.Name() == "rPh")
            xml.SkipElement();
        else if (xml.Name() == "t")
            xml.AppendElementText(out);
    }
}

// "A1" to a 0-based row and column; false for anything else or beyond
// XFD1048576.
bool XlsxCellRef(QByteArrayView ref, int32_t &row, int32_t &col)
{
    qsizetype i = 0;
    int64_t c = 0;
    while (i < ref.size() && i < 4) {
        const char ch = ref[i];
        const char up = (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch;
        if (up < 'A' || up > 'Z')
            break;
        c = c * 26 + (up - 'A' + 1);
        ++i;
    }
    if (i == 0 || c > kSheetMaxColumns)
        return false;
    int64_t r = 0;
    const qsizetype digitsAt = i;
    while (i < ref.size() && i - digitsAt < 8) {
        const char ch = ref[i];
        if (ch < '0' || ch > '9')
            return false;
        r = r * 10 + (ch - '0');
        ++i;
    }
    if (i != ref.size() || i == digitsAt || r < 1 || r > kSheetMaxRows)
        return false;
    row = static_cast<int32_t>(r - 1);
    col = static_cast<int32_t>(c - 1);
    return true;
}

// Numbers of a sheet's values and attributes, read as QString reads them
// (white space around them ignored): the plain forms straight from their
// bytes, any other through QString.
bool AsciiOnly(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uint8_t(c) >= 0x80)
            return false;
    return true;
}

QByteArrayView TrimmedAscii(QByteArrayView bytes)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!bytes.isEmpty() && space(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && space(bytes.back()))
        bytes.chop(1);
    return bytes;
}

template <typename Number, typename Slow> bool ParseNumber(QByteArrayView bytes, Number &value, Slow slow)
{
    if (AsciiOnly(bytes)) {
        const QByteArrayView t = TrimmedAscii(bytes);
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (error == std::errc() && end == t.data() + t.size())
            return true;
    }
    bool ok = false;
    value = slow(QString::fromUtf8(bytes).trimmed(), &ok);
    return ok;
}

bool ParseDouble(QByteArrayView bytes, double &value)
{
    return ParseNumber(bytes, value, [](const QString &s, bool *ok) { return s.toDouble(ok); });
}

bool ParseInteger(QByteArrayView bytes, qlonglong &value)
{
    return ParseNumber(bytes, value, [](const QString &s, bool *ok) { return s.toLongLong(ok); });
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
void CheckPart(const ZipArchive &zip, const SheetMemoryCheck &check, const QString &part, double perByte,
               const QString &file)
{
    const int64_t size = zip.DeclaredSize(part);
    if (size > 0)
        check(OfFile(PartName(part), file), int64_t(std::min(double(size) * perByte, 9e18)));
}

// The parts beside the sheets and the shared strings hold names and
// relationships: a few times their size in UTF-16 at most.
constexpr double kHeldPerPartByte = 4;
// A sheet's cells as the reader holds them: a cell with a value takes at
// least 15 bytes of XML ("<c><v>1</v></c>") and sizeof(SheetCell) in the
// grid; a text character one byte of XML, one of the text read and two of
// UTF-16.
constexpr double kHeldPerSheetByte = std::max(double(sizeof(SheetCell)) / 15 + 0.5, 3.0);
// A sheet streamed into the records is not checked from its size: its
// first pass holds a cell's text at a time (checked as it grows by the
// scanner) and the place of each shared string shown (checked as it grows),
// and the exact need of the records is checked from the first pass's counts
// before any record is built. An address list holds about two thirds of its
// part's size at its peak, a sheet of blanks nothing.
constexpr double kUncheckedPart = 0;

std::vector<XlsxRelationship> ReadRelationships(ZipArchive &zip, const SheetMemoryCheck &check,
                                                const QString &sourcePart, const QString &file)
{
    std::vector<XlsxRelationship> rels;
    const QString relsPart = RelationshipsOf(sourcePart);
    if (!zip.Has(relsPart))
        return rels;
    CheckPart(zip, check, relsPart, kHeldPerPartByte, file);
    XlsxXml xml(zip, relsPart, check, file);
    while (xml.Next()) {
        if (xml.IsStart("Relationship") && xml.Attr("TargetMode") != u"External")
            rels.push_back({xml.Attr("Id"), xml.Attr("Type"), ResolveTarget(sourcePart, xml.Attr("Target"))});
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
        description = FileCannotBeOpenedText(path);
        return false;
    }
    try {
        check_(QStringLiteral("The file %1").arg(path), file.size());
    } catch (const platform::ComError &e) {
        description = e.Description();
        return false;
    }
    // As large as it was checked to be: a file that grew meanwhile, or
    // whose read fails, is not taken in part.
    const std::optional<QByteArray> bytes = platform::ReadWholeWithin(file, file.size());
    if (!bytes) {
        description = FileCannotBeOpenedText(path);
        return false;
    }
    return Open(*bytes, description, path);
}

bool XlsxWorkbook::Open(const QByteArray &bytes, QString &description, const QString &file)
{
    file_ = file;
    sheets_.clear();
    if (!zip_.OpenBytes(bytes, description, file))
        return false;
    try {
        QString workbookPart;
        for (const auto &rel : ReadRelationships(zip_, check_, QString(), file_))
            if (rel.type.endsWith(QLatin1StringView("/officeDocument")))
                workbookPart = rel.target;
        if (workbookPart.isEmpty())
            workbookPart = QStringLiteral("xl/workbook.xml");
        if (!zip_.Has(workbookPart)) {
            description = QStringLiteral("The file holds no workbook.");
            return false;
        }
        const auto rels = ReadRelationships(zip_, check_, workbookPart, file_);
        QHash<QString, const XlsxRelationship *> relsById; // the last of an id counts
        for (const auto &rel : rels) {
            if (rel.type.endsWith(QLatin1StringView("/styles")))
                stylesPart_ = rel.target;
            else if (rel.type.endsWith(QLatin1StringView("/sharedStrings")))
                sharedStringsPart_ = rel.target;
            relsById.insert(rel.id, &rel);
        }
        CheckPart(zip_, check_, workbookPart, kHeldPerPartByte, file_);
        XlsxXml xml(zip_, workbookPart, check_, file_);
        int position = 0;
        while (xml.Next()) {
            if (xml.IsStart("workbookPr")) {
                const auto v = xml.Attr("date1904");
                date1904_ = v == u"1" || v == u"true";
            } else if (xml.IsStart("sheet")) {
                ++position;
                QString part;
                bool worksheet = rels.empty();
                if (const XlsxRelationship *rel = relsById.value(xml.Attr("id"))) {
                    part = rel->target;
                    worksheet = rel->type.endsWith(QLatin1StringView("/worksheet"));
                }
                if (rels.empty())
                    part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(position);
                if (worksheet)
                    sheets_.push_back({xml.Attr("name"), part});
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
    // Marked read only once read whole: a damaged part is refused at every
    // read, not passed over with the formats before the damage.
    if (stylesLoaded_)
        return;
    dateStyles_.clear();
    if (stylesPart_.isEmpty() || !zip_.Has(stylesPart_)) {
        stylesLoaded_ = true;
        return;
    }
    CheckPart(zip_, check_, stylesPart_, kHeldPerPartByte, file_);
    XlsxXml xml(zip_, stylesPart_, check_, file_);
    // Whether each custom format shows a date, looked up by its id (a later
    // definition of an id replaces an earlier one).
    QHash<int, bool> customIsDate;
    bool inCellXfs = false;
    while (xml.Next()) {
        if (xml.IsStart("numFmt")) {
            customIsDate.insert(xml.Attr("numFmtId").toInt(), IsDateFormatCode(xml.Attr("formatCode")));
        } else if (xml.IsStart("cellXfs")) {
            inCellXfs = true;
        } else if (xml.IsEnd("cellXfs")) {
            inCellXfs = false;
        } else if (inCellXfs && xml.IsStart("xf")) {
            const int id = xml.Attr("numFmtId").toInt();
            const auto custom = customIsDate.constFind(id);
            dateStyles_.push_back(custom != customIsDate.cend() ? *custom : IsBuiltInDateFormat(id));
        }
    }
    stylesLoaded_ = true;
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
    PartScanner scanner(zip_, sharedStringsPart_, check_, file_);
    XmlByteScanner &xml = scanner.Xml();
    // The string being read is held twice more once it is made a text.
    xml.SetMemoryCheck([this, &held](int64_t bytes) {
        check_(OfFile(GetText(300513), file_), held + 3 * bytes);
    });
    std::string bytes;
    while (sharedStrings_.size() < needed) {
        if (xml.Next() == XmlByteScanner::Token::EndOfDocument) {
            stringsComplete_ = true;
            return;
        }
        if (!xml.IsStart("si"))
            continue;
        bytes.clear();
        XlsxRichText(xml, bytes);
        QString text = XlsxUnescape(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
        held += kHeldPerString + 2 * text.size();
        if (held > checkedAt) {
            check_(OfFile(GetText(300513), file_), held);
            checkedAt = held * 2;
        }
        sharedStrings_.push_back(std::move(text));
    }
    xml.ReadToTheEnd();
}

namespace {

// A cell with a value as the sheet's XML gives it, valid until the next.
struct XlsxCell {
    int32_t row = 0;
    int32_t col = 0;
    SheetCellKind kind = SheetCellKind::Empty;
    double number = 0; // a shared string's index
    bool shared = false;
    bool wide = false;  // the text is in `text`, else the UTF-8 of `utf8`
    QByteArrayView utf8;
    QString text;

    QString Text() const { return wide ? text : QString::fromUtf8(utf8); }
    // The text's UTF-16 units.
    int64_t Utf16Size() const
    {
        if (wide)
            return text.size();
        int64_t units = 0;
        for (const char c : utf8) {
            const auto b = uint8_t(c);
            units += (b & 0xC0) != 0x80;
            units += b >= 0xF0;
        }
        return units;
    }
};

// The cells of a worksheet part in the order it gives them: its <row> and
// <c> elements wherever they are, each cell's <v> and inline <is> text
// (formulas and other children passed over), typed by its t and s.
class XlsxSheetCells {
public:
    // What the scanner holds goes to `check` under the part's name.
    XlsxSheetCells(ZipArchive &zip, const QString &part, const QString &sheet, const std::vector<bool> &dateStyles,
                   bool date1904, const std::atomic<bool> *stop, const SheetMemoryCheck &check, const QString &file)
        : scanner_(zip, part, check, file), xml_(scanner_.Xml()), sheet_(sheet), dateStyles_(dateStyles),
          date1904_(date1904), stop_(stop)
    {
    }
    // The next cell with a value; false at the part's end, read to its
    // last byte.
    bool Next(XlsxCell &cell);

private:
    enum class Type { Number, Shared, Str, Boolean, Error, Date, Inline };
    void SetText(XlsxCell &cell, const std::string &bytes);

    PartScanner scanner_;
    XmlByteScanner &xml_;
    QString sheet_;
    const std::vector<bool> &dateStyles_;
    bool date1904_;
    const std::atomic<bool> *stop_;
    int32_t row_ = -1;
    int32_t col_ = -1;
    std::string value_, inline_, scratch_;
};

void XlsxSheetCells::SetText(XlsxCell &cell, const std::string &bytes)
{
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    cell.kind = SheetCellKind::Text;
    cell.wide = view.contains("_x");
    if (cell.wide)
        cell.text = XlsxUnescape(QString::fromUtf8(view));
    else
        cell.utf8 = view;
}

bool XlsxSheetCells::Next(XlsxCell &cell)
{
    using Token = XmlByteScanner::Token;
    for (;;) {
        if (xml_.Next() == Token::EndOfDocument)
            return false;
        if (xml_.Current() != Token::Start)
            continue;
        if (xml_.Name() == "row") {
            if (stop_ && stop_->load(std::memory_order_relaxed))
                RaiseReaderError(QStringLiteral("The reading of the sheet %1 was cancelled.").arg(sheet_));
            QByteArrayView r;
            if (!xml_.Attribute("r", r, scratch_) || r.isEmpty()) {
                ++row_;
            } else {
                qlonglong n = 0;
                if (!ParseInteger(r, n) || n < 1 || n > kSheetMaxRows)
                    RaiseReaderError(QStringLiteral("The sheet %1 has a row beyond XFD1048576 (%2).")
                                         .arg(sheet_, QString::fromUtf8(r).left(20)));
                row_ = static_cast<int32_t>(n - 1);
            }
            col_ = -1;
            continue;
        }
        if (xml_.Name() != "c")
            continue;
        // The attributes are taken before the scanner moves on.
        int32_t cellRow = row_ < 0 ? 0 : row_;
        QByteArrayView attribute;
        if (xml_.Attribute("r", attribute, scratch_) && !attribute.isEmpty()) {
            if (!XlsxCellRef(attribute, cellRow, col_))
                RaiseReaderError(QStringLiteral("The sheet %1 has a cell reference beyond XFD1048576 (%2).")
                                     .arg(sheet_, QString::fromUtf8(attribute).left(20)));
        } else if (++col_ >= kSheetMaxColumns) {
            RaiseReaderError(QStringLiteral("The sheet %1 has a cell beyond XFD1048576.").arg(sheet_));
        }
        Type type = Type::Number;
        if (xml_.Attribute("t", attribute, scratch_)) {
            if (attribute == "s")
                type = Type::Shared;
            else if (attribute == "str")
                type = Type::Str;
            else if (attribute == "b")
                type = Type::Boolean;
            else if (attribute == "e")
                type = Type::Error;
            else if (attribute == "d")
                type = Type::Date;
            else if (attribute == "inlineStr")
                type = Type::Inline;
        }
        qlonglong style = 0;
        if (xml_.Attribute("s", attribute, scratch_) && !ParseInteger(attribute, style))
            style = 0;
        bool hasValue = false;
        bool hasInline = false;
        for (const int depth = xml_.Depth(); xml_.Depth() >= depth;) {
            if (xml_.Next() != Token::Start)
                continue;
            if (xml_.Name() == "v") {
                value_.clear();
                xml_.AppendElementText(value_);
                hasValue = true;
            } else if (xml_.Name() == "is") {
                inline_.clear();
                XlsxRichText(xml_, inline_);
                hasInline = true;
            } else {
                xml_.SkipElement();
            }
        }
        cell.row = cellRow;
        cell.col = col_;
        cell.kind = SheetCellKind::Empty;
        cell.number = 0;
        cell.shared = false;
        cell.wide = false;
        const QByteArrayView value(value_.data(), qsizetype(value_.size()));
        if (type == Type::Inline) {
            if (!hasInline && !hasValue)
                continue;
            SetText(cell, hasInline ? inline_ : value_);
            return true;
        }
        if (!hasValue)
            continue; // no value, or a formula without a cached result
        switch (type) {
        case Type::Shared: {
            qlonglong i = 0;
            if (!ParseInteger(value, i) || i < 0 || i >= (qlonglong(1) << 32))
                RaiseReaderError(QStringLiteral("The sheet %1 refers to shared string %2, which does not exist.")
                                     .arg(sheet_, QString::fromUtf8(value).left(20)));
            cell.kind = SheetCellKind::Text;
            cell.shared = true;
            cell.number = double(i);
            return true;
        }
        case Type::Str:
            SetText(cell, value_);
            return true;
        case Type::Boolean: {
            // "1" or "true" in any letter case, white space around it.
            bool yes = false;
            if (AsciiOnly(value)) {
                const QByteArrayView t = TrimmedAscii(value);
                yes = t == "1" || t.compare("true", Qt::CaseInsensitive) == 0;
            } else {
                const QString t = QString::fromUtf8(value).trimmed();
                yes = t == u"1" || t.compare(u"true", Qt::CaseInsensitive) == 0;
            }
            cell.kind = SheetCellKind::Boolean;
            cell.number = yes ? 1 : 0;
            return true;
        }
        case Type::Error:
            continue; // an error value reads as Null
        case Type::Date: {
            const QDateTime dt = platform::WallClockFromText(QString::fromUtf8(value));
            if (!dt.isValid())
                continue;
            cell.kind = SheetCellKind::Date;
            cell.number = platform::DateSerialFromDateTime(dt);
            return true;
        }
        case Type::Number:
        case Type::Inline: {
            double v = 0;
            if (!ParseDouble(value, v) || !std::isfinite(v))
                continue;
            cell.kind = SheetCellKind::Number;
            cell.number = v;
            if (style >= 0 && style < qlonglong(dateStyles_.size()) && dateStyles_[size_t(style)]) {
                const double serial = SheetDateSerial(v, date1904_);
                if (serial >= 0 && platform::IsValidDateSerial(serial)) {
                    cell.kind = SheetCellKind::Date;
                    cell.number = serial;
                }
            }
            return true;
        }
        }
    }
}

} // namespace

SheetGrid XlsxWorkbook::ReadSheet(int index)
{
    const QString part = SheetPart(index, kHeldPerSheetByte);
    XlsxSheetCells cells(zip_, part, sheets_[index].name, dateStyles_, date1904_, stop_, check_, file_);
    SheetGrid grid;
    grid.name = sheets_[index].name;
    // The cells that show a shared string, with its index for now: the
    // strings are read once the sheet is, up to the last one it shows.
    std::vector<size_t> sharedCells;
    qlonglong lastShared = -1;
    XlsxCell c;
    while (cells.Next(c)) {
        SheetCell cell;
        cell.row = c.row;
        cell.col = c.col;
        cell.kind = c.kind;
        cell.number = c.number;
        if (c.shared) {
            sharedCells.push_back(grid.cells.size());
            lastShared = std::max(lastShared, qlonglong(c.number));
        } else if (c.kind == SheetCellKind::Text) {
            cell.text = c.Text();
        }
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

QString XlsxWorkbook::SheetPart(int index, double perByte)
{
    if (index < 0 || index >= static_cast<int>(sheets_.size()))
        RaiseReaderError(QStringLiteral("The workbook has no sheet %1.").arg(index + 1));
    LoadStyles();
    const QString part = sheets_[index].part;
    if (perByte > 0)
        CheckPart(zip_, check_, part, perByte, file_);
    return part;
}

std::shared_ptr<platform::RecordSet> XlsxWorkbook::ReadSheetRecords(int index, bool useHeader, bool fieldsOnly)
{
    const QString part = SheetPart(index, kUncheckedPart);
    const QString &name = sheets_[index].name;
    // First pass: the used range, each column's kind and texts' size, the
    // header's cells, the shared strings shown; nothing of the records is
    // held. A sheet whose cells are not in order, row by row, is read into
    // a grid and sorted.
    struct Column {
        SheetCellKind kind = SheetCellKind::Empty;
        bool mixed = false;
        bool longText = false;
        int64_t characters = 0;
        int64_t others = 0; // cells that are no text, in a column that may turn out mixed
    };
    std::vector<Column> columns;
    std::vector<SheetCell> header;
    std::vector<std::pair<int32_t, uint32_t>> sharedTexts; // column and index of the data's shared strings
    qlonglong lastShared = -1;
    int32_t minRow = -1, maxRow = -1, minCol = kSheetMaxColumns, maxCol = -1;
    bool inOrder = true;
    int64_t headerTexts = 0; // what the header's texts hold
    {
        XlsxSheetCells cells(zip_, part, name, dateStyles_, date1904_, stop_, check_, file_);
        XlsxCell c;
        int32_t lastRow = -1, lastCol = -1;
        while (cells.Next(c)) {
            if (c.row < lastRow || (c.row == lastRow && c.col <= lastCol)) {
                inOrder = false;
                break;
            }
            lastRow = c.row;
            lastCol = c.col;
            if (minRow < 0)
                minRow = c.row;
            maxRow = c.row;
            minCol = std::min(minCol, c.col);
            maxCol = std::max(maxCol, c.col);
            if (c.shared)
                lastShared = std::max(lastShared, qlonglong(c.number));
            const int32_t firstDataRow = useHeader ? minRow + 1 : minRow;
            if (c.row < firstDataRow) {
                // The header's texts are held through the pass: each is
                // counted with the ones before as it is made from the
                // scanner's bytes.
                if (!c.shared && c.kind == SheetCellKind::Text) {
                    const int64_t size = c.Utf16Size();
                    check_(OfFile(QStringLiteral("The sheet %1").arg(name), file_), headerTexts + 3 * size);
                    headerTexts += 2 * size;
                }
                SheetCell cell;
                cell.row = c.row;
                cell.col = c.col;
                cell.kind = c.kind;
                cell.number = c.number;
                cell.text = c.shared ? QString() : c.Text();
                cell.row = c.shared ? -1 : c.row; // -1: the text is the shared string number's
                header.push_back(std::move(cell));
                continue;
            }
            if (fieldsOnly && c.row > firstDataRow)
                continue;
            if (size_t(c.col) >= columns.size())
                columns.resize(size_t(c.col) + 1);
            Column &column = columns[size_t(c.col)];
            if (column.kind == SheetCellKind::Empty)
                column.kind = c.kind;
            else if (column.kind != c.kind)
                column.mixed = true;
            if (c.kind != SheetCellKind::Text) {
                ++column.others;
            } else if (c.shared) {
                // The places are checked before each time they grow: the
                // old and the new room are held while they move.
                if (sharedTexts.size() == sharedTexts.capacity() && sharedTexts.size() >= 4096)
                    check_(OfFile(QStringLiteral("The sheet %1").arg(name), file_),
                           int64_t(3 * sharedTexts.capacity() * sizeof(sharedTexts[0])));
                sharedTexts.emplace_back(c.col, uint32_t(c.number));
            } else {
                const int64_t size = c.Utf16Size();
                column.characters += size;
                column.longText = column.longText || size > 255;
            }
        }
    }
    if (!inOrder) {
        SheetGrid grid = ReadSheet(index);
        return SheetToRecordSet(grid, useHeader, fieldsOnly, check_);
    }
    LoadSharedStrings(size_t(lastShared + 1));
    if (lastShared >= qlonglong(sharedStrings_.size()))
        RaiseReaderError(QStringLiteral("The sheet %1 refers to shared string %2, which does not exist.")
                             .arg(name)
                             .arg(lastShared));
    auto rs = platform::RecordSet::Create();
    if (maxCol < 0) {
        OpenSheetFields(*rs, {QString()}, {SheetCellKind::Text}, {false});
        return rs;
    }
    for (const auto &[col, i] : sharedTexts) {
        const int64_t size = sharedStrings_[i].size();
        columns[size_t(col)].characters += size;
        columns[size_t(col)].longText = columns[size_t(col)].longText || size > 255;
    }
    const int32_t width = maxCol - minCol + 1;
    const int32_t firstDataRow = useHeader ? minRow + 1 : minRow;
    const int32_t lastDataRow = fieldsOnly ? std::min(maxRow, firstDataRow) : maxRow;
    const int64_t records = std::max<int64_t>(0, int64_t(lastDataRow) - firstDataRow + 1);
    // The longest text a number, date or Boolean gives in a text column.
    constexpr int64_t kMostValueText = 24;
    std::vector<SheetCellKind> kinds(size_t(width), SheetCellKind::Empty);
    std::vector<bool> longText(size_t(width), false);
    std::vector<int64_t> characters(size_t(width), 0);
    for (int32_t k = 0; k < width; ++k) {
        if (size_t(minCol + k) >= columns.size())
            continue;
        const Column &column = columns[size_t(minCol + k)];
        kinds[k] = column.mixed ? SheetCellKind::Text : column.kind;
        longText[k] = column.longText;
        if (kinds[k] == SheetCellKind::Text)
            characters[k] = column.characters + (column.mixed ? column.others * kMostValueText : 0);
    }
    // What the records hold, and the copy a load makes of them, beside what
    // the first pass keeps.
    const int64_t kept =
        int64_t(sharedTexts.size() * sizeof(sharedTexts[0]) + header.size() * sizeof(SheetCell)) + headerTexts;
    check_(OfFile(GetText(300514).arg(name), file_), kept + 2 * SheetRecordBytes(kinds, characters, records));
    sharedTexts = {};

    std::vector<QString> names(static_cast<size_t>(width));
    if (useHeader)
        for (auto &cell : header)
            names[size_t(cell.col - minCol)] = cell.row < 0 ? sharedStrings_[size_t(cell.number)] : SheetCellText(cell);
    OpenSheetFields(*rs, std::move(names), kinds, longText);
    if (records == 0)
        return rs;

    // Second pass: the records, appended as their cells are read.
    platform::RecordAppender out(*rs);
    ReserveSheetRecords(out, kinds, characters, records);
    XlsxSheetCells cells(zip_, part, name, dateStyles_, date1904_, stop_, check_, file_);
    XlsxCell c;
    int32_t row = firstDataRow;
    SheetCell value;
    while (cells.Next(c) && c.row <= lastDataRow) {
        if (c.row < firstDataRow)
            continue;
        for (; row < c.row; ++row)
            out.EndRecord();
        const int32_t k = c.col - minCol;
        if (kinds[k] == SheetCellKind::Text && c.kind == SheetCellKind::Text) {
            if (c.shared)
                out.Text(k, sharedStrings_[size_t(c.number)]);
            else if (c.wide)
                out.Text(k, c.text);
            else
                out.TextUtf8(k, c.utf8);
            continue;
        }
        value.kind = c.kind;
        value.number = c.number;
        AppendSheetNonText(out, k, kinds[k], value);
    }
    for (; row <= lastDataRow; ++row)
        out.EndRecord();
    out.Finish();
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

} // namespace Quillmark5::readers
