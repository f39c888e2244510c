// Our .xlsx reader over any bytes. With an even first byte the rest is the
// file itself (the container is tested); with an odd one the rest is split
// at NUL bytes into the sheet, shared-strings and styles parts of a workbook
// packed here, so the parts' XML is fuzzed past the container's checksums.
// The workbook is refused with a description, or each sheet reads into a
// record set or is refused with a reader error (321), with and without a
// header row, both through the grid of its cells and streamed into the
// records, which must give the same records.
#include "FuzzTexts.h"
#include "app/datasource/readers/XlsxWorkbook.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <zip.h>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// A workbook of one sheet with the given parts, stored uncompressed.
QByteArray PackWorkbook(const QList<QByteArray> &parts)
{
    static const QByteArray rels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    static const QByteArray bookRels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="s" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="sheet.xml"/><Relationship Id="t" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/><Relationship Id="u" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";
    static const QByteArray book = R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><workbookPr date1904="1"/><sheets><sheet name="S" r:id="s"/></sheets></workbook>)";
    const std::pair<const char *, QByteArray> entries[] = {
        {"_rels/.rels", rels}, {"xl/_rels/workbook.xml.rels", bookRels}, {"xl/workbook.xml", book},
        {"xl/sheet.xml", parts.value(0)}, {"xl/strings.xml", parts.value(1)}, {"xl/styles.xml", parts.value(2)}};
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t *z = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const auto &[name, data] : entries) {
        zip_source_t *src = zip_source_buffer(z, data.constData(), data.size(), 0);
        const zip_int64_t index = zip_file_add(z, name, src, ZIP_FL_OVERWRITE);
        zip_set_file_compression(z, index, ZIP_CM_STORE, 0);
    }
    zip_close(z);
    QByteArray out;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(static_cast<qsizetype>(st.size));
        zip_source_read(target, out.data(), st.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

// Every field's name, type and size, and every value with its type.
QString Describe(platform::RecordSet &rs)
{
    QStringList out;
    for (int i = 0; i < rs.Fields().Count(); ++i)
        out.append(QStringLiteral("%1:%2:%3").arg(rs.Fields().Item(i).Name()).arg(rs.Fields().Item(i).Type()).arg(
            rs.Fields().Item(i).DefinedSize()));
    if (rs.RecordCount() > 0) {
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                const QVariant v = rs.Fields().Item(i).Value();
                out.append(QString::number(v.typeId()) + u'=' + v.toString());
            }
    }
    return out.join(u'|');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LoadProgramTexts();
    using namespace Quillmark5::readers;
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QByteArray bytes = (data[0] & 1) ? PackWorkbook(rest.split('\0')) : rest;
    XlsxWorkbook book;
    QString why;
    if (!book.Open(bytes, why)) {
        Check(!why.isEmpty());
        return 0;
    }
    const int sheets = static_cast<int>(book.SheetNames().size());
    for (int i = 0; i < sheets && i < 4; ++i) {
        for (bool header : {true, false}) {
            // Through the grid, and streamed: the same records or both refused.
            QString grid, streamed;
            try {
                SheetGrid cells = book.ReadSheet(i);
                const auto rs = SheetToRecordSet(cells, header, false, book.MemoryCheck());
                Check(rs->Fields().Count() >= 1);
                grid = Describe(*rs);
            } catch (const platform::ComError &e) {
                Check(e.Number() == 321 && !e.Description().isEmpty());
                grid = QStringLiteral("refused");
            }
            try {
                streamed = Describe(*book.ReadSheetRecords(i, header, false));
            } catch (const platform::ComError &e) {
                Check(e.Number() == 321 && !e.Description().isEmpty());
                streamed = QStringLiteral("refused");
            }
            Check(grid == streamed);
        }
    }
    return 0;
}
