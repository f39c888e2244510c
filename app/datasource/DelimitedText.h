// Delimited text, the reader of text files and of the clipboard's text.
//
// Records end at LF, CR LF or CR. A field that begins with a double quote is
// read as RFC 4180 says (delimiters and line breaks inside are data, "" is
// one quote, characters after the closing quote up to the next delimiter are
// kept); when that quote is never closed the field is read literally. Every
// other field ends at the delimiter text, which may be of any length (an
// empty delimiter leaves one field per record). Values are never trimmed or
// converted.
#pragma once

#include "app/datasource/DataSourceRecords.h"

#include <QByteArray>
#include <QString>
#include <QByteArrayView>
#include <QIODevice>
#include <memory>
#include <vector>

namespace Quillmark5 {

// At most this many bytes of a file are read to guess its separator.
constexpr qsizetype kSeparatorGuessBytes = 64 * 1024;

// The separator the first record of a text uses, as the separator choices
// number it: 0 tab, 1 ";", 2 ",", 3 blank. The first of these, in that
// order, that occurs outside double quotes before the first line break
// outside them; 0 (tab) when none does. head is the start of the file's
// bytes (any encoding DelimitedTextUtf8 reads), possibly cut anywhere.
int32_t GuessSeparatorIndex(QByteArrayView head);
// The same for a file, of which at most kSeparatorGuessBytes are read: a
// file without a line break is not read whole. 0 when it cannot be read.
int32_t GuessFileSeparatorIndex(const QString &path);
// Whether the first record of a text (split at delimiter) names the columns:
// it has a part, every part is filled, no two are alike (letter case aside),
// and none is a number or a date, which a column's name never is. head as
// for GuessSeparatorIndex.
bool GuessFirstRowHoldsNames(QByteArrayView head, const QString &delimiter);
// The same for a file, of which at most kSeparatorGuessBytes are read; false
// when it cannot be read.
bool GuessFileFirstRowHoldsNames(const QString &path, const QString &delimiter);

// The text of a file's bytes as UTF-8: a byte-order mark (UTF-8, UTF-16 LE,
// UTF-16 BE) decides and is dropped; else the bytes themselves when they are
// valid UTF-8, else Windows-1252. The reader works on UTF-8, so that a file
// is held once, at its own size, while its records are built.
QByteArray DelimitedTextUtf8(QByteArray bytes);
// The same for the `size` bytes a file holds, read from device in steps.
QByteArray ReadDelimitedTextUtf8(QIODevice &device, qint64 size);
// The same as a text.
QString DecodeDelimitedText(const QByteArray &bytes);

// Reads the records of a UTF-8 text one after the other. Delimiters, quotes
// and line breaks are found byte by byte, which UTF-8 allows: no byte of a
// multi-byte character equals an ASCII one or starts another character.
class DelimitedTextParser {
public:
    DelimitedTextParser(QByteArrayView utf8, const QString &delimiter);

    // True when every record has been read.
    bool AtEnd() const { return finished_; }
    // Reads the next record: its first maxParts parts go into parts (views
    // valid until the next call), the others are only counted. Returns the
    // number of parts of the record.
    qsizetype Next(std::vector<QByteArrayView> &parts, qsizetype maxParts);
    // The record just read was an empty line (no character at all).
    bool LastWasEmptyLine() const { return lastEmpty_; }
    // Where the next record starts; Seek goes back to such a place.
    qsizetype Position() const { return pos_; }
    void Seek(qsizetype position);

private:
    bool QuoteCloses(qsizetype open) const;
    QByteArrayView ReadLiteral();
    QByteArrayView ReadQuoted(QByteArray &scratch);
    qsizetype LineEndFrom(qsizetype from);

    QByteArrayView text_;
    QByteArray delimiter_;
    qsizetype pos_ = 0;
    bool finished_ = false;
    bool lastEmpty_ = false;
    qsizetype lineEnd_ = -1;
    qsizetype nextLf_ = -1; // the first LF at or after the last place searched, or the end
    qsizetype nextCr_ = -1; // the same for CR
    qsizetype lastOddQuoteRun_ = -1; // start of the last run of an odd number of quotes
    std::vector<QByteArray> scratch_; // the values of kept parts that had to be rebuilt
    QByteArray overflowScratch_;
};

struct DelimitedOptions {
    bool useHeader = false;
    QString delimiter;
    QString quantityField; // matched exactly (letter case counts)
    bool loadFieldsOnly = false;
};

// The data-source record set of a text: one text field (255 characters) per
// part of the first record, named from it (blanks trimmed; "F" + number for
// an empty part or without a header; "_" appended to a name already taken),
// then the print mark. A field with a longer value becomes long text. Lines
// shorter than the first get empty texts; a last empty line counts in the
// announced total but adds no record. Positioned on the first record.
// Returns nullptr when progress stopped the load; raises platform::ComError
// for input it refuses (too many fields, values or quantities, or more
// memory than LoadMemoryBudget allows, worked out before any record is
// built; source names the text in that message).
std::shared_ptr<platform::RecordSet> ReadDelimitedText(QByteArrayView utf8, const DelimitedOptions &options,
                                                       LoadProgress &progress, const QString &source = QString());
// The same, taking the bytes over: the memory of the part already made into
// records is given back while the rest is read, so the text and its records
// are not held whole side by side.
std::shared_ptr<platform::RecordSet> ReadDelimitedTextOwned(QByteArray &&utf8, const DelimitedOptions &options,
                                                            LoadProgress &progress, const QString &source);

} // namespace Quillmark5
