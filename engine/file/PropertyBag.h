// An ordered list of named, typed values and its byte image: the store
// behind label files, undo snapshots and the control's stored properties.
//
// Writing a name again appends another entry; the earlier ones stay. Reads
// keep a position: a read searches from the entry after the one the
// previous read returned to the end, then on from the first entry, and the
// entry it finds becomes the position. So a name written once is found by
// every read, repeated names come back in writing order when read in that
// order, and names may be read in any order. Names compare exactly.
//
// Value kinds (QVariant types): qint16, qint32, qint64, uchar, float,
// double, bool, QString, QByteArray, the empty value (an invalid QVariant),
// the empty object reference (NoObject()), and the stored objects QFont,
// std::shared_ptr<platform::RecordSet>, std::shared_ptr<ImagePlus>,
// std::shared_ptr<RtfStringEx> and std::shared_ptr<RtfStringExs>. A read
// returns the kind written; an object reads back as a new object with the
// same state (a std::shared_ptr<QFont> is stored as a font and reads back as
// a QFont). Any other value kind cannot be stored (error 13 on write).
//
// The byte encoding is documented in PropertyBag.cpp next to the writer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvLabelPrinter5 {

class PropertyBag {
public:
    // Run-time error of a read without a default whose name is absent.
    static constexpr int32_t kErrValueNotFound = 327;

    PropertyBag() = default;

    // Appends an entry. With a default, a value equal to it is not stored
    // (every reader of that name passes the same default). A value of a kind
    // the bag cannot store raises 13 and appends nothing.
    void WriteProperty(const QString &name, const QVariant &value);
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &deflt);
    // The same entry as WriteProperty(start + middle + number, value), the
    // number in decimal and left out when negative; the writers of big jobs
    // use it so no name has to be built.
    void WriteProperty(QStringView start, QLatin1String middle, int64_t number, const QVariant &value);
    // The same entries for a value of one kind (32-bit integer, single,
    // Boolean, text, byte), without a QVariant to build.
    void WriteLong(QStringView start, QLatin1String middle, int64_t number, int32_t value);
    void WriteSingle(QStringView start, QLatin1String middle, int64_t number, float value);
    void WriteBoolean(QStringView start, QLatin1String middle, int64_t number, bool value);
    void WriteText(QStringView start, QLatin1String middle, int64_t number, const QString &value);
    void WriteByte(QStringView start, QLatin1String middle, int64_t number, uint8_t value);

    // A name given in parts, start + middle + number (in decimal; none when
    // kNoNumber), that the bag joins without building a QString: the
    // readers of big jobs look names up this way.
    static constexpr int64_t kNoNumber = INT64_MIN;
    struct EntryName {
        QStringView start;
        QLatin1String middle;
        int64_t number = kNoNumber;
    };

    // The value of the next entry with that name (see the lookup rule
    // above). Without a default an absent name raises 327; with one, the
    // default is returned.
    QVariant ReadProperty(const QString &name);
    QVariant ReadProperty(const QString &name, const QVariant &deflt);
    // The same lookup; nothing when the name is absent.
    std::optional<QVariant> TryReadProperty(const QString &name);
    // The same for a name in parts.
    std::optional<QVariant> TryReadProperty(const EntryName &name);
    QVariant ReadProperty(const EntryName &name, const QVariant &deflt);

    // Reads start over as in a bag just loaded: the next read of a repeated
    // name finds its first entry again.
    void RestartReading();

    // The whole bag as bytes.
    QByteArray Contents() const;
    // Replaces every entry by those of an image and resets the read
    // position. Bytes that do not start like an image raise 5; an image that
    // fails any check of its structure raises 321. Either way the bag keeps
    // its entries.
    void SetContents(const QByteArray &image);

    // True when the bytes start like an image (they may still fail the
    // checks of SetContents).
    static bool LooksLikeImage(const QByteArray &bytes);
    // The fixed header at the start of every image.
    static constexpr int kImageHeaderSize = 12;
    // True when header (the first kImageHeaderSize bytes of an image of
    // imageSize bytes) passes the checks SetContents makes of it: magic,
    // format version, and an entry count that the size can hold. Lets a
    // reader refuse a large file before reading the rest of it.
    static bool HeaderFits(const QByteArray &header, qint64 imageSize);

    // Number of entries whose name starts with the text (exact letters).
    int32_t CountNamesStartingWith(const QString &start) const;
    // Number of entries with exactly this name.
    int32_t CountOf(const QString &name) const;
    // Whether at least n entries have names that start with the text: the
    // answer of n <= CountNamesStartingWith(start). probe(i), for i from 1,
    // names the entry the caller expects of its item i (distinct names
    // under the text); while they are there they are counted, so the bag
    // of a sound file answers without counting every name.
    template <typename Probe> bool HasNamesStartingWith(const QString &start, int64_t n, Probe probe) const
    {
        int64_t found = 0;
        // (A text that is not valid UTF-16 stands for no stored name.)
        const bool valid = start.isValidUtf16();
        for (int32_t i = 1; valid && found < n; ++i) {
            const QString name = probe(i);
            const int32_t count = name.startsWith(start) ? CountOf(name) : 0;
            if (count == 0)
                break;
            found += count;
        }
        return found >= n || n <= CountNamesStartingWith(start);
    }

    int32_t EntryCount() const { return static_cast<int32_t>(count_); }
    void Clear();

    // Room for an image of about that many bytes, so a bag of known size
    // grows without copying.
    void Reserve(qsizetype bytes);
    // Writes the image into the memory of a spent buffer (its bytes are
    // dropped, its room kept): a writer that makes images of similar size
    // again and again then touches no fresh memory.
    void ReuseBuffer(QByteArray buffer);
    // The whole bag as bytes, leaving the bag empty; cheaper than Contents
    // when the bag is not needed any more.
    QByteArray TakeContents();

    // The empty object reference as a value, and its test.
    static QVariant NoObject();
    static bool IsNoObject(const QVariant &value);
    // True when the value is a stored object (not the empty reference).
    static bool IsObject(const QVariant &value);

private:
    // Where an entry lies in the image.
    struct EntryView {
        const char *name;
        uint16_t nameLength;
        uint8_t kind;
        const char *payload;
        uint32_t payloadLength;
    };
    EntryView At(qsizetype offset) const;
    // Appends the head of an entry named start + middle + number, of a kind
    // and payload size, and returns where the payload goes (at: where the
    // entry starts); null, with nothing appended, for a name that is not
    // plain ASCII or too long.
    char *AppendHead(QStringView start, QLatin1String middle, int64_t number, uint8_t kind, uint32_t size,
                     qsizetype &at);
    // Counts the entry that starts at `at`, once its payload is in place.
    void Appended(qsizetype at);
    // Any name and value, through the general encoder.
    void WriteEncoded(QStringView start, QLatin1String middle, int64_t number, const QVariant &value);
    void EnsureIndex() const;
    void IndexEntry(qsizetype offset) const;
    void IndexEntry(qsizetype offset, size_t hash) const;
    int64_t LookupName(const char *utf8, size_t size) const;
    int64_t Find(const QString &name);
    int64_t Find(const char *utf8, size_t size);
    std::optional<QVariant> ValueOf(int64_t number);

    // The image itself: header (its entry count kept current) and the
    // entries, encoded as they are written. An empty array is an empty bag.
    // Objects are stored as they were at the write, and every read of one
    // makes a new object.
    QByteArray image_;
    uint32_t count_ = 0;
    size_t position_ = SIZE_MAX; // number of the entry the last read returned

    // The name index, built on the first lookup and then kept current by
    // writes. Entries of one name are chained in writing order.
    static constexpr uint32_t kNone = UINT32_MAX;
    struct IndexedEntry {
        qsizetype offset;
        uint32_t name;
        uint32_t next;
    };
    struct Name {
        size_t hash;
        uint32_t first;
        uint32_t last;
        uint32_t count;
        uint32_t cursor; // the entry of this name the last read returned
    };
    mutable std::vector<IndexedEntry> entries_;
    mutable std::vector<Name> names_;
    mutable std::vector<uint32_t> slots_; // open addressing: name number + 1, 0 = free
    mutable bool indexed_ = false;
    // Name numbers in ascending byte order of the names, built on the first
    // prefix count after a change, so prefix counts stay cheap on big bags.
    mutable std::vector<uint32_t> sortedNames_;
    mutable bool sortedNamesValid_ = false;
    // Prefix counts since the last change; the first few walk the names
    // instead of sorting them.
    mutable uint32_t prefixCounts_ = 0;
};

} // namespace kvLabelPrinter5
