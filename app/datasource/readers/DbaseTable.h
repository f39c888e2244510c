// dBase and FoxPro tables (.dbf) through shapelib, read from memory: the
// header is checked against the file size before shapelib sees it, the code
// page comes from a .cpg file or the header's language-driver byte. The
// binary fields of Visual FoxPro and the memos of the .dbt or .fpt file are
// decoded here from the record's bytes.
#pragma once

#include "app/datasource/ProviderReader.h"

#include <QByteArray>
#include <QString>

namespace Quillmark5::readers {

// The largest table file, and the largest memo file, that is read: each is
// held whole, so the memory budget (platform::MemoryBudget).
int64_t DbaseMaxFileBytes();
// About the memory a load of the table holds at its peak: its records as
// the reader's record set holds them and as the data source's copy of them
// does, or the file beside the first while it is read. From the header
// alone (head: the first bytes of a file of fileSize bytes, at least the
// header), before any record is read; a header that does not fit the file
// is refused as ReadDbaseTable refuses it.
int64_t DbaseLoadBytes(const QByteArray &head, int64_t fileSize);
// Where the records start and how long each is, from a header
// DbaseLoadBytes has checked.
struct DbaseRecordPlaces {
    int64_t first = 0;
    int64_t length = 0;
};
DbaseRecordPlaces DbaseRecordsOf(const QByteArray &head);
// The most bytes a table's header takes (its length is 16 bits).
constexpr int64_t kDbaseHeaderMostBytes = 65535;
// The most memo text (bytes before decoding) a table delivers in all: a
// memo that many records name is counted each time. Half the memory
// budget: a text takes up to two bytes a character once decoded.
int64_t DbaseMaxMemoBytes();

struct DbaseTable {
    std::shared_ptr<platform::RecordSet> rs;
    QStringList unreadFields; // picture, binary and unknown fields, delivered as Null
    QStringList memoFieldsWithoutFile; // memo fields whose memo file is missing, delivered as Null
};

// The memo file of a table: dBase's .dbt or FoxPro's .fpt.
struct DbaseMemoFile {
    enum class Kind { None, Dbt, Fpt };
    Kind kind = Kind::None;
    QByteArray bytes;
    QString path; // named when its memos are refused for their size
};

// Whether the table has memo fields that its memo file holds.
bool DbaseHasMemoFields(const QByteArray &dbf);

// The suffix of the memo file that a table with this header uses ("fpt" for
// the FoxPro versions, else "dbt").
QString DbaseMemoSuffix(const QByteArray &dbf);

// Reads a table from its bytes, those of its .cpg file (null when there is
// none) and its memo file (kind None when there is none: memo fields then
// come through empty and are listed in memoFieldsWithoutFile). Raises a reader error
// for a damaged or truncated table or memo file. A load of the fields alone
// may be given the file's first bytes only, up to the end of its first
// record, with the whole file's size.
DbaseTable ReadDbaseTable(const QByteArray &dbf, const QByteArray &cpg, bool fieldsOnly,
                          const DbaseMemoFile &memo = DbaseMemoFile(), int64_t fileSize = -1);

// The codec name (for QStringDecoder) of a code page as shapelib reports it:
// "LDID/<n>" from the header, or the text of a .cpg file; windows-1252 when
// it says nothing known.
QByteArray DbaseCodecName(const QString &codePage);

} // namespace Quillmark5::readers
