#include "app/datasource/DelimitedText.h"
#include "app/shell/TextTable.h"

#include "platform/Cp1252.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSetAppend.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <functional>
#include <cstring>
#include <iterator>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace Quillmark5 {

namespace {

constexpr char kDelimitedQuote = '"';

bool IsLineBreakByte(char c)
{
    return c == '\n' || c == '\r';
}

QString TrimHeaderBlanks(const QString &part)
{
    qsizetype start = 0;
    qsizetype end = part.size();
    while (start < end && part[start] == u' ')
        ++start;
    while (end > start && part[end - 1] == u' ')
        --end;
    return part.sliced(start, end - start);
}

// Whether bytes are ASCII alone, looked at 64 at a time.
bool IsAsciiBytes(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uint8_t *>(bytes.data());
    qsizetype left = bytes.size();
    uint8_t any = 0;
    for (; left >= 64; p += 64, left -= 64) {
        for (int k = 0; k < 64; ++k)
            any |= p[k];
        if (any >= 0x80)
            return false;
    }
    for (; left > 0; ++p, --left)
        any |= *p;
    return any < 0x80;
}

// How far bytes are valid UTF-8 (no overlong forms, surrogates or code
// points beyond U+10FFFF): the length up to a character cut off at the end,
// or -1 at the first byte that is not. Runs of ASCII are skipped 64 bytes at
// a time.
qsizetype Utf8ValidLength(QByteArrayView bytes)
{
    const auto *const begin = reinterpret_cast<const uint8_t *>(bytes.data());
    const uint8_t *const end = begin + bytes.size();
    const uint8_t *p = begin;
    while (p < end) {
        while (end - p >= 64) {
            uint8_t any = 0;
            for (int k = 0; k < 64; ++k)
                any |= p[k];
            if (any >= 0x80)
                break;
            p += 64;
        }
        if (p == end)
            break;
        const uint8_t lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        uint8_t low = 0x80, high = 0xBF; // bounds of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return -1;
        }
        if (end - p <= more)
            break;
        if (p[1] < low || p[1] > high)
            return -1;
        for (int k = 2; k <= more; ++k)
            if ((p[k] & 0xC0) != 0x80)
                return -1;
        p += more + 1;
    }
    return p - begin;
}

bool IsValidUtf8Bytes(QByteArrayView bytes)
{
    return Utf8ValidLength(bytes) == bytes.size();
}

// The encodings a text is converted from, step by step: the whole text is
// never held a second time as UTF-16 (twice its size) beside its UTF-8.
enum class SourceEncoding { Utf8, Utf16LE, Utf16BE, Cp1252 };

constexpr qsizetype kConversionStep = qsizetype(256) << 10;

// The UTF-8 bytes of a Windows-1252 byte (1 to 3 bytes).
qsizetype Cp1252AsUtf8(uint8_t byte, char *to)
{
    const char16_t ch = platform::Cp1252ToUnicode(byte);
    if (ch < 0x80) {
        to[0] = char(ch);
        return 1;
    }
    if (ch < 0x800) {
        to[0] = char(0xC0 | (ch >> 6));
        to[1] = char(0x80 | (ch & 0x3F));
        return 2;
    }
    to[0] = char(0xE0 | (ch >> 12));
    to[1] = char(0x80 | ((ch >> 6) & 0x3F));
    to[2] = char(0x80 | (ch & 0x3F));
    return 3;
}

qsizetype Utf8LengthOfCp1252(QByteArrayView bytes)
{
    qsizetype length = 0;
    char scratch[3];
    for (const char c : bytes)
        length += uint8_t(c) < 0x80 ? 1 : Cp1252AsUtf8(uint8_t(c), scratch);
    return length;
}

// Where a step of text may end at or before its end without cutting a
// character in two, so that each step converts on its own as the whole
// text would.
qsizetype WholeCharactersEnd(QByteArrayView bytes, SourceEncoding encoding)
{
    qsizetype end = bytes.size();
    switch (encoding) {
    case SourceEncoding::Cp1252:
        return end;
    case SourceEncoding::Utf16LE:
    case SourceEncoding::Utf16BE: {
        end &= ~qsizetype(1);
        if (end < 2)
            return end;
        const auto high = uint8_t(bytes[encoding == SourceEncoding::Utf16LE ? end - 1 : end - 2]);
        return high >= 0xD8 && high <= 0xDB ? end - 2 : end; // the first half of a pair
    }
    case SourceEncoding::Utf8: {
        qsizetype back = 0;
        while (back < 3 && end - back - 1 >= 0 && (uint8_t(bytes[end - back - 1]) & 0xC0) == 0x80)
            ++back;
        const qsizetype lead = end - back - 1;
        if (lead < 0)
            return end;
        const auto b = uint8_t(bytes[lead]);
        const qsizetype needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return back + 1 < needed ? lead : end;
    }
    }
    return end;
}

// Appends the UTF-8 of whole characters in encoding to out.
void AppendAsUtf8(QByteArrayView bytes, SourceEncoding encoding, QByteArray &out)
{
    switch (encoding) {
    case SourceEncoding::Cp1252: {
        qsizetype at = out.size();
        out.resize(at + Utf8LengthOfCp1252(bytes));
        char *to = out.data();
        for (const char c : bytes) {
            if (uint8_t(c) < 0x80)
                to[at++] = c;
            else
                at += Cp1252AsUtf8(uint8_t(c), to + at);
        }
        return;
    }
    case SourceEncoding::Utf16LE:
    case SourceEncoding::Utf16BE: {
        QStringDecoder decoder(encoding == SourceEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                                    : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        out.append(QString(decoder.decode(bytes)).toUtf8());
        return;
    }
    case SourceEncoding::Utf8:
        out.append(QString::fromUtf8(bytes).toUtf8());
        return;
    }
}

// Reads the text in steps through read (which fills at most its second
// argument's bytes and returns how many, 0 at the end) and gives its
// UTF-8; only one step of the source is held at a time. reserve is the
// size the result will have, when known.
QByteArray ConvertToUtf8(SourceEncoding encoding, const std::function<qsizetype(char *, qsizetype)> &read,
                         qsizetype reserve = 0)
{
    QByteArray out;
    if (reserve > 0)
        out.reserve(reserve);
    QByteArray step(kConversionStep + 4, Qt::Uninitialized);
    qsizetype carried = 0;
    for (;;) {
        const qsizetype got = read(step.data() + carried, kConversionStep);
        const qsizetype have = carried + got;
        const QByteArrayView view(step.constData(), have);
        const qsizetype cut = got == 0 ? have : WholeCharactersEnd(view, encoding);
        AppendAsUtf8(view.first(cut), encoding, out);
        carried = have - cut;
        std::memmove(step.data(), step.constData() + cut, size_t(carried));
        if (got == 0)
            return out;
    }
}

// The same for bytes already in memory.
QByteArray ConvertToUtf8(QByteArrayView bytes, SourceEncoding encoding)
{
    qsizetype at = 0;
    return ConvertToUtf8(
        encoding,
        [&](char *to, qsizetype most) {
            const qsizetype n = std::min(most, bytes.size() - at);
            std::memcpy(to, bytes.data() + at, size_t(n));
            at += n;
            return n;
        },
        encoding == SourceEncoding::Cp1252 ? Utf8LengthOfCp1252(bytes) : 0);
}

// What one field holds while the record set is made, beside its name's
// characters: its part of the first line, its name in the list and in the
// set of names taken, its definition and its column in the record set.
// A line of 1,500,000 empty parts measured about 700 bytes a field.
constexpr int64_t kHeldPerField = 1024;

// The names of the fields: the header's, else F1, F2, ...; a name already
// given gets underscores until it is new. The names and the fields they make
// are counted against the load budget as they are made: a header of many
// equal names would make names as long as their count.
QStringList DelimitedFieldNames(const std::vector<QByteArrayView> &parts, bool useHeader, const QString &what,
                                int64_t heldBefore)
{
    // The fields of a record set are counted in an int, the print mark too.
    if (parts.size() >= size_t(std::numeric_limits<int32_t>::max()))
        RefuseLoad(GetText(300521)
                       .arg(QLocale::c().toString(qulonglong(parts.size())),
                            QLocale::c().toString(std::numeric_limits<int32_t>::max() - 1)));
    QSet<QString> taken{platform::PrintMarkFieldName()};
    // For a name found taken, how many underscores its last free variant
    // had: every shorter one is taken too, so the search goes on from there.
    QHash<QString, qsizetype> underscores;
    QStringList names;
    names.reserve(qsizetype(parts.size()));
    int64_t held = heldBefore;
    for (size_t i = 0; i < parts.size(); ++i) {
        QString name = useHeader ? TrimHeaderBlanks(QString::fromUtf8(parts[i])) : QString();
        if (name.isEmpty())
            name = QStringLiteral("F%1").arg(i + 1);
        if (taken.contains(name)) {
            qsizetype &added = underscores[name];
            QString longer;
            do {
                ++added;
                longer = name + QString(added, u'_');
            } while (taken.contains(longer));
            name = std::move(longer);
        }
        held += kHeldPerField + 2 * int64_t(name.size());
        CheckLoadMemory(what, held);
        taken.insert(name);
        names.append(std::move(name));
    }
    return names;
}

int64_t QuantityCopiesOfPart(QByteArrayView part)
{
    return QuantityCopies(QString::fromUtf8(part));
}

} // namespace

QByteArray DelimitedTextUtf8(QByteArray bytes)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        return IsValidUtf8Bytes(bytes) ? bytes : ConvertToUtf8(bytes, SourceEncoding::Utf8);
    }
    if (view.startsWith("\xFF\xFE"))
        return ConvertToUtf8(view.sliced(2), SourceEncoding::Utf16LE);
    if (view.startsWith("\xFE\xFF"))
        return ConvertToUtf8(view.sliced(2), SourceEncoding::Utf16BE);
    if (IsValidUtf8Bytes(view))
        return bytes;
    return ConvertToUtf8(view, SourceEncoding::Cp1252);
}

namespace {

// Asks for the file's buffer in huge pages where the system gives them on
// request: it is filled once from the file and read through three times,
// and pages of 4 KB cost a fault each and a miss of the address cache every
// 4 KB on each of those reads.
void AdviseHugePages(QByteArray &bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    const auto begin = (reinterpret_cast<uintptr_t>(bytes.data()) + kHuge - 1) & ~(kHuge - 1);
    const auto end = reinterpret_cast<uintptr_t>(bytes.data() + bytes.size()) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(bytes);
#endif
}

} // namespace

QByteArray ReadDelimitedTextUtf8(QIODevice &device, qint64 size)
{
    // Only the size taken is read: the memory of the load was weighed for
    // it, and what the file gains meanwhile is no part of this load.
    const qint64 start = device.pos();
    qint64 left = std::max<qint64>(size, 0);
    const auto read = [&device, &left](char *to, qsizetype most) -> qsizetype {
        const qint64 got = left > 0 ? device.read(to, std::min<qint64>(most, left)) : 0;
        if (got <= 0) {
            left = 0;
            return 0;
        }
        left -= got;
        return qsizetype(got);
    };
    // A UTF-16 text is converted as it is read: only its UTF-8 is held.
    char mark[2];
    qsizetype marked = 0;
    while (marked < 2) {
        const qsizetype got = read(mark + marked, 2 - marked);
        if (got == 0)
            break;
        marked += got;
    }
    const QByteArrayView head(mark, marked);
    if (head == "\xFF\xFE" || head == "\xFE\xFF")
        return ConvertToUtf8(head == "\xFF\xFE" ? SourceEncoding::Utf16LE : SourceEncoding::Utf16BE, read);

    // Anything else is held at its own size while its steps are checked as
    // UTF-8, each while it is fresh in the cache.
    QByteArray bytes(qsizetype(marked + left), Qt::Uninitialized);
    AdviseHugePages(bytes);
    std::memcpy(bytes.data(), mark, size_t(marked));
    qsizetype have = marked;
    qsizetype valid = 0;
    for (;;) {
        const qsizetype got = read(bytes.data() + have, std::min(kConversionStep, bytes.size() - have));
        have += got;
        if (valid >= 0 && (got > 0 || valid < have)) {
            const qsizetype more = Utf8ValidLength(QByteArrayView(bytes).sliced(valid, have - valid));
            valid = more < 0 ? -1 : valid + more;
        }
        if (got == 0)
            break;
    }
    bytes.truncate(have);
    const bool utf8Mark = QByteArrayView(bytes).startsWith("\xEF\xBB\xBF");
    if (valid == have && !utf8Mark)
        return bytes;
    if (utf8Mark)
        return DelimitedTextUtf8(std::move(bytes));
    // Windows-1252: the bytes are given back and read again as they are
    // converted, where the device allows, so that the text and its UTF-8
    // are not held side by side.
    const qsizetype converted = Utf8LengthOfCp1252(bytes);
    if (device.isSequential() || !device.seek(start))
        return ConvertToUtf8(bytes, SourceEncoding::Cp1252);
    bytes = QByteArray();
    left = have;
    return ConvertToUtf8(SourceEncoding::Cp1252, read, converted);
}

QString DecodeDelimitedText(const QByteArray &bytes)
{
    return QString::fromUtf8(DelimitedTextUtf8(bytes));
}

int32_t GuessSeparatorIndex(QByteArrayView head)
{
    const QByteArray utf8 = DelimitedTextUtf8(head.first(std::min(head.size(), kSeparatorGuessBytes)).toByteArray());
    static constexpr char kSeparators[] = {'\t', ';', ',', ' '};
    // A quote that is never closed is read as a plain character, as the
    // reader does: then the line is looked at again without quotes.
    for (const bool quotes : {true, false}) {
        bool seen[std::size(kSeparators)] = {};
        bool quoted = false;
        for (const char c : utf8) {
            if (quotes && c == kDelimitedQuote) {
                quoted = !quoted; // "" inside quotes turns twice
                continue;
            }
            if (quoted)
                continue;
            if (IsLineBreakByte(c))
                break;
            for (size_t k = 0; k < std::size(kSeparators); ++k)
                seen[k] = seen[k] || c == kSeparators[k];
        }
        if (quoted)
            continue;
        for (size_t k = 0; k < std::size(kSeparators); ++k)
            if (seen[k])
                return int32_t(k);
        return 0;
    }
    return 0;
}

int32_t GuessFileSeparatorIndex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return GuessSeparatorIndex(file.read(kSeparatorGuessBytes));
}

namespace {

// A number or a date as a table writes it: digits with signs, decimal and
// thousands separators, date and time separators and blanks.
bool LooksLikeAValue(const QString &text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!QStringView(u"+-.,:/' ").contains(c))
            return false;
    }
    return digit;
}

} // namespace

bool GuessFirstRowHoldsNames(QByteArrayView head, const QString &delimiter)
{
    const QByteArray utf8 = DelimitedTextUtf8(head.first(std::min(head.size(), kSeparatorGuessBytes)).toByteArray());
    DelimitedTextParser parser(utf8, delimiter);
    std::vector<QByteArrayView> parts;
    // The head is short: every field of its first line is looked at.
    const qsizetype count = parser.Next(parts, std::numeric_limits<qsizetype>::max());
    if (count <= 0 || parser.LastWasEmptyLine())
        return false;
    QSet<QString> names;
    for (const QByteArrayView part : parts) {
        const QString name = QString::fromUtf8(part).trimmed();
        if (name.isEmpty() || LooksLikeAValue(name))
            return false;
        const QString key = name.toCaseFolded();
        if (names.contains(key))
            return false;
        names.insert(key);
    }
    return true;
}

bool GuessFileFirstRowHoldsNames(const QString &path, const QString &delimiter)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return GuessFirstRowHoldsNames(file.read(kSeparatorGuessBytes), delimiter);
}

DelimitedTextParser::DelimitedTextParser(QByteArrayView utf8, const QString &delimiter)
    : text_(utf8), delimiter_(delimiter.toUtf8())
{
    // Whether a quoted field is ever closed depends only on the runs of
    // quotes after it: the last run of odd length decides (see QuoteCloses).
    const char *data = text_.data();
    const qsizetype size = text_.size();
    for (qsizetype i = 0; i < size;) {
        const void *found = std::memchr(data + i, kDelimitedQuote, size_t(size - i));
        if (!found)
            break;
        i = static_cast<const char *>(found) - data;
        const qsizetype start = i;
        while (i < size && data[i] == kDelimitedQuote)
            ++i;
        if ((i - start) % 2 == 1)
            lastOddQuoteRun_ = start;
    }
}

void DelimitedTextParser::Seek(qsizetype position)
{
    pos_ = std::clamp<qsizetype>(position, 0, text_.size());
    finished_ = false;
    lastEmpty_ = false;
    lineEnd_ = -1;
    nextLf_ = -1;
    nextCr_ = -1;
}

// Inside a quoted field, quotes pair off as "" from the opening quote on; the
// field closes at the end of the first run that leaves one quote unpaired.
bool DelimitedTextParser::QuoteCloses(qsizetype open) const
{
    qsizetype runEnd = open;
    while (runEnd < text_.size() && text_[runEnd] == kDelimitedQuote)
        ++runEnd;
    if ((runEnd - open - 1) % 2 == 1)
        return true;
    return lastOddQuoteRun_ >= runEnd;
}

qsizetype DelimitedTextParser::LineEndFrom(qsizetype from)
{
    if (from <= lineEnd_)
        return lineEnd_;
    // At the end (an empty text has no bytes to scan, not even a place).
    if (from >= text_.size()) {
        lineEnd_ = text_.size();
        return lineEnd_;
    }
    // The first LF and the first CR at or after from, each kept until the
    // reader has passed it: every byte is scanned at most once for each,
    // whichever line ends the text uses (a text of CR alone has no LF, and
    // the search for one must not cross the rest of the text at every line).
    // The C library scans many bytes at a time.
    const char *data = text_.data();
    const size_t size = size_t(text_.size());
    const auto nextOf = [&](char c) {
        const auto *found = static_cast<const char *>(std::memchr(data + from, c, size - size_t(from)));
        return found ? qsizetype(found - data) : text_.size();
    };
    if (nextLf_ < from)
        nextLf_ = nextOf('\n');
    if (nextCr_ < from)
        nextCr_ = nextOf('\r');
    lineEnd_ = std::min(nextLf_, nextCr_);
    return lineEnd_;
}

QByteArrayView DelimitedTextParser::ReadLiteral()
{
    const qsizetype lineEnd = LineEndFrom(pos_);
    qsizetype end = lineEnd;
    if (!delimiter_.isEmpty() && lineEnd > pos_) {
        const char *data = text_.data();
        if (delimiter_.size() == 1) {
            const void *found = std::memchr(data + pos_, delimiter_[0], size_t(lineEnd - pos_));
            if (found)
                end = static_cast<const char *>(found) - data;
        } else {
            const qsizetype found = text_.sliced(pos_, lineEnd - pos_).indexOf(QByteArrayView(delimiter_));
            if (found >= 0)
                end = pos_ + found;
        }
    }
    const QByteArrayView value = text_.sliced(pos_, end - pos_);
    pos_ = end;
    return value;
}

QByteArrayView DelimitedTextParser::ReadQuoted(QByteArray &scratch)
{
    const char *data = text_.data();
    const qsizetype size = text_.size();
    qsizetype from = pos_ + 1;
    bool escaped = false;
    scratch.truncate(0);
    qsizetype close = -1;
    for (;;) {
        const auto *found = static_cast<const char *>(std::memchr(data + from, kDelimitedQuote, size_t(size - from)));
        const qsizetype quote = found - data; // QuoteCloses found the closing quote
        if (quote + 1 < size && data[quote + 1] == kDelimitedQuote) {
            scratch.append(text_.sliced(from, quote + 1 - from));
            from = quote + 2;
            escaped = true;
            continue;
        }
        close = quote;
        break;
    }
    QByteArrayView value;
    if (escaped) {
        scratch.append(text_.sliced(from, close - from));
        value = scratch;
    } else {
        value = text_.sliced(pos_ + 1, close - pos_ - 1);
    }
    pos_ = close + 1;
    const QByteArrayView tail = ReadLiteral();
    if (tail.isEmpty())
        return value;
    if (!escaped)
        scratch = value.toByteArray();
    scratch.append(tail);
    return scratch;
}

qsizetype DelimitedTextParser::Next(std::vector<QByteArrayView> &parts, qsizetype maxParts)
{
    parts.clear();
    if (finished_)
        return 0;
    const qsizetype size = text_.size();
    lastEmpty_ = pos_ >= size || IsLineBreakByte(text_[pos_]);
    qsizetype count = 0;
    for (;;) {
        QByteArrayView value;
        const bool keep = count < maxParts;
        if (pos_ < size && text_[pos_] == kDelimitedQuote && QuoteCloses(pos_)) {
            // Kept values that had to be rebuilt live in scratch_ until the
            // next record (moving a QByteArray keeps its data in place).
            if (keep && scratch_.size() <= size_t(count))
                scratch_.resize(size_t(count) + 1);
            value = ReadQuoted(keep ? scratch_[size_t(count)] : overflowScratch_);
        } else {
            value = ReadLiteral();
        }
        if (keep)
            parts.push_back(value);
        ++count;
        if (pos_ >= size) {
            finished_ = true;
            break;
        }
        const char c = text_[pos_];
        if (IsLineBreakByte(c)) {
            pos_ += (c == '\r' && pos_ + 1 < size && text_[pos_ + 1] == '\n') ? 2 : 1;
            break;
        }
        pos_ += delimiter_.size();
    }
    return count;
}

namespace {

// Gives the whole pages of an owned text below `upTo` back to the system, in
// steps of a few MB; the reader never looks behind the record it is on.
class ConsumedPages {
public:
    explicit ConsumedPages(QByteArray *owned)
        : owned_(owned && owned->isDetached() ? owned : nullptr), page_(uintptr_t(sysconf(_SC_PAGESIZE)))
    {
        if (owned_)
            done_ = AlignUp(reinterpret_cast<uintptr_t>(owned_->data()));
    }
    void Release(qsizetype upTo)
    {
        if (!owned_)
            return;
        const uintptr_t end = reinterpret_cast<uintptr_t>(owned_->constData() + upTo) & ~(page_ - 1);
        if (end < done_ + kStep)
            return;
        madvise(reinterpret_cast<void *>(done_), end - done_, MADV_DONTNEED);
        done_ = end;
    }

private:
    static constexpr uintptr_t kStep = uintptr_t(4) << 20;
    uintptr_t AlignUp(uintptr_t p) const { return (p + page_ - 1) & ~(page_ - 1); }
    QByteArray *owned_;
    uintptr_t page_;
    uintptr_t done_ = 0;
};

std::shared_ptr<platform::RecordSet> ReadDelimited(QByteArrayView utf8, QByteArray *owned,
                                                   const DelimitedOptions &options, LoadProgress &progress,
                                                   const QString &source)
{
    const QLocale c = QLocale::c();
    DelimitedTextParser parser(utf8, options.delimiter);
    std::vector<QByteArrayView> parts;
    // As many fields as the first line has and the budget holds beside the
    // text; a line with more is refused before their names are made.
    const QString what = source.isEmpty() ? GetText(300516) : source;
    const int64_t room = std::max<int64_t>(LoadMemoryBudget() - utf8.size(), 0) / kHeldPerField;
    const qsizetype kept = qsizetype(std::min<int64_t>(room, std::numeric_limits<qsizetype>::max() - 1)) + 1;
    const qsizetype firstCount = parser.Next(parts, kept);
    if (firstCount > kept)
        CheckLoadMemory(what, utf8.size() + int64_t(firstCount) * kHeldPerField);
    const QStringList names = DelimitedFieldNames(parts, options.useHeader, what, utf8.size());
    const qsizetype fieldCount = names.size();

    auto rs = platform::RecordSet::Create();
    if (options.loadFieldsOnly) {
        for (const QString &name : names)
            rs->Fields().Append(name, platform::adVarWChar, kTextFieldSize);
        AppendPrintMarkField(*rs);
        rs->Open();
        return rs;
    }

    if (!options.useHeader)
        parser.Seek(0);
    const qsizetype dataStart = parser.Position();
    const bool headerWasAll = options.useHeader && parser.AtEnd();
    const qsizetype quantityIndex = options.quantityField.isEmpty() ? -1 : names.indexOf(options.quantityField);

    // First pass: the announced total, the copies, the fields whose values
    // outgrow the text size, and the bytes each field's column will hold.
    int64_t lines = 0;
    int64_t records = 0;
    std::vector<bool> outgrown(size_t(fieldCount), false);
    std::vector<int64_t> fieldBytes(size_t(fieldCount), 0);
    QuantityTally tally;
    // In a text of ASCII alone every byte is one UTF-16 unit of Latin-1,
    // held as one byte.
    const bool ascii = IsAsciiBytes(utf8.sliced(dataStart));
    while (!headerWasAll && !parser.AtEnd()) {
        parser.Next(parts, fieldCount);
        ++lines;
        if (parser.AtEnd() && parser.LastWasEmptyLine())
            break;
        int64_t copies = 1;
        if (quantityIndex >= 0) {
            const bool has = quantityIndex < qsizetype(parts.size());
            if (has)
                tally.Add(QString::fromUtf8(parts[size_t(quantityIndex)]));
            copies = has ? QuantityCopiesOfPart(parts[size_t(quantityIndex)]) : 0;
        }
        if (copies == 0)
            continue;
        records += copies;
        if (records > kMaxLoadRecords)
            RefuseLoad(GetText(300522)
                           .arg(c.toString(qlonglong(kMaxLoadRecords))));
        for (size_t i = 0; i < parts.size(); ++i) {
            platform::RecordAppender::TextSize size{size_t(parts[i].size()), size_t(parts[i].size())};
            if (!ascii)
                size = platform::RecordAppender::SizeOfText(parts[i]);
            fieldBytes[i] += int64_t(size.held) * copies;
            outgrown[i] = outgrown[i] || size.units > size_t(kTextFieldSize);
        }
    }
    if (quantityIndex >= 0)
        tally.Check();

    // What the records will hold: the texts (one byte a character of a
    // text of Latin-1, a text beyond it in its own form), the end (at most
    // 4 bytes), the Null mark and the mark of a text beyond Latin-1 of every
    // value, the print mark, the view; beside the text read, which is held
    // until they are built.
    int64_t textBytes = 0;
    for (const int64_t bytes : fieldBytes)
        textBytes += bytes;
    const int64_t cells = records * (fieldCount + 1);
    CheckLoadMemory(what,
                    utf8.size() + textBytes + cells * int64_t(sizeof(uint32_t)) + cells / 4 + records * 5);

    for (qsizetype i = 0; i < fieldCount; ++i) {
        if (outgrown[size_t(i)])
            rs->Fields().Append(names[i], platform::adLongVarWChar, kLongTextFieldSize, kLongTextFieldAttributes);
        else
            rs->Fields().Append(names[i], platform::adVarWChar, kTextFieldSize);
    }
    AppendPrintMarkField(*rs);
    rs->Open();

    const double announced = quantityIndex >= 0 ? tally.Announced() : double(lines);
    progress.Announce(int32_t(std::clamp(announced, double(INT32_MIN), double(INT32_MAX))));
    if (records == 0)
        return rs;

    platform::RecordAppender out(*rs);
    out.Reserve(size_t(records));
    for (qsizetype i = 0; i < fieldCount; ++i)
        out.ReserveText(int32_t(i), size_t(fieldBytes[size_t(i)]));
    out.BackReservedMemory();
    ConsumedPages consumed(owned);
    parser.Seek(dataStart);
    while (!parser.AtEnd()) {
        parser.Next(parts, fieldCount);
        if (parser.AtEnd() && parser.LastWasEmptyLine())
            break;
        int64_t copies = 1;
        if (quantityIndex >= 0)
            copies = quantityIndex < qsizetype(parts.size()) ? QuantityCopiesOfPart(parts[size_t(quantityIndex)]) : 0;
        for (int64_t copy = 0; copy < copies; ++copy) {
            if (!progress.BeforeRecord())
                return nullptr;
            // Lines shorter than the first give empty texts, never Null.
            for (qsizetype i = 0; i < fieldCount; ++i)
                out.TextUtf8(int32_t(i), size_t(i) < parts.size() ? parts[size_t(i)] : QByteArrayView(""));
            out.Bool(int32_t(fieldCount), true);
            out.EndRecord();
        }
        consumed.Release(parser.Position());
    }
    out.Finish();
    rs->MoveFirst();
    return rs;
}

} // namespace

std::shared_ptr<platform::RecordSet> ReadDelimitedText(QByteArrayView utf8, const DelimitedOptions &options,
                                                       LoadProgress &progress, const QString &source)
{
    return ReadDelimited(utf8, nullptr, options, progress, source);
}

std::shared_ptr<platform::RecordSet> ReadDelimitedTextOwned(QByteArray &&utf8, const DelimitedOptions &options,
                                                            LoadProgress &progress, const QString &source)
{
    QByteArray bytes = std::move(utf8);
    return ReadDelimited(bytes, &bytes, options, progress, source);
}

} // namespace Quillmark5
