#include "engine/file/PropertyBag.h"

#include "engine/control/EngineErrors.h"
#include "engine/file/ModelEntries.h"
#include "engine/file/StoredValues.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QFont>
#include <algorithm>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace kvLabelPrinter5 {

// ---------------------------------------------------------------------------
// Byte encoding of a bag image, format version 1. All integers little-endian;
// floats are IEEE 754 in little-endian byte order; texts are UTF-8 without a
// terminator.
//
//   Image:
//     offset 0   4 bytes  magic "KVPB" (4B 56 50 42)
//     offset 4   u16      format version = 1
//     offset 6   u16      flags = 0 (a reader refuses any other value)
//     offset 8   u32      entry count N
//     offset 12  N entries, in writing order; the image ends with the last one
//
//   Entry:
//     u16  name length L, then L bytes of name (UTF-8)
//     u8   kind
//     u32  payload length P, then P bytes of payload
//
//   Kinds and their payloads (P must be exactly as given):
//     0x00 empty value           P = 0
//     0x01 empty object ref      P = 0
//     0x02 16-bit integer        P = 2   signed
//     0x03 32-bit integer        P = 4   signed
//     0x04 64-bit integer        P = 8   signed
//     0x05 byte                  P = 1
//     0x06 single float          P = 4
//     0x07 double float          P = 8
//     0x08 Boolean               P = 2   FF FF = True, 00 00 = False (nothing else)
//     0x09 text                  P = byte length of the UTF-8 text
//     0x0A byte array            P = number of bytes
//     0x20 stored object         P = 2 + body length: u16 type id, then body
//
//   Stored object type ids (a reader creates objects of these types only):
//     1 font          u32 family length F, F bytes family (UTF-8),
//                     f32 size in points (0 = unset), i16 weight (1..1000),
//                     u8 style: 1 bold, 2 italic, 4 underline, 8 strikeout,
//                     the other bits 0
//     2 picture       a nested bag image with the picture entries (empty
//                     prefix) of ModelEntries
//     3 record set    the record set's own stream bytes
//     4 content chunk a nested bag image with the chunk's own property keys
//     5 chunk list    a nested bag image with the chunk-list entries (empty
//                     prefix) of ModelEntries
//
//   Objects nest at most kMaxDepth bag levels deep. Every length and count is
//   checked against the bytes that are left; an image that fails any check
//   is refused as a whole.
// ---------------------------------------------------------------------------

namespace {

constexpr char kMagic[4] = {'K', 'V', 'P', 'B'};
constexpr uint16_t kFormatVersion = 1;
constexpr size_t kHeaderSize = 12;
constexpr size_t kMinEntrySize = 2 + 1 + 4;
constexpr int kMaxDepth = 8;

enum Kind : uint8_t {
    kEmpty = 0x00,
    kNoObject = 0x01,
    kInt16 = 0x02,
    kInt32 = 0x03,
    kInt64 = 0x04,
    kByte = 0x05,
    kSingle = 0x06,
    kDouble = 0x07,
    kBoolean = 0x08,
    kText = 0x09,
    kBytes = 0x0A,
    kObject = 0x20,
};

enum ObjectType : uint16_t {
    kFont = 1,
    kPicture = 2,
    kRecordSet = 3,
    kChunk = 4,
    kChunkList = 5,
};

thread_local int g_depth = 0;

// Bounds the nesting of stored objects: a writer meets it on an object that
// holds itself (error 13), a reader on an image nested too deep (refused).
struct BadImage;
struct DepthGuard {
    explicit DepthGuard(bool reading);
    ~DepthGuard() { --g_depth; }
};

// ----- writing -------------------------------------------------------------

void PutU8(QByteArray &out, uint8_t v)
{
    out.append(static_cast<char>(v));
}
void PutU16(QByteArray &out, uint16_t v)
{
    PutU8(out, v & 0xFF);
    PutU8(out, v >> 8);
}
void PutU32(QByteArray &out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        PutU8(out, (v >> (8 * i)) & 0xFF);
}
void PutU64(QByteArray &out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        PutU8(out, (v >> (8 * i)) & 0xFF);
}
void PutF32(QByteArray &out, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    PutU32(out, u);
}
void PutF64(QByteArray &out, double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    PutU64(out, u);
}

QByteArray EncodeFont(const QFont &font)
{
    QByteArray out;
    const QByteArray family = font.family().toUtf8();
    PutU32(out, static_cast<uint32_t>(family.size()));
    out.append(family);
    PutF32(out, font.pointSizeF() > 0 ? static_cast<float>(font.pointSizeF()) : 0.0f);
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(font.weight())));
    uint8_t style = 0;
    if (font.bold())
        style |= 1;
    if (font.italic())
        style |= 2;
    if (font.underline())
        style |= 4;
    if (font.strikeOut())
        style |= 8;
    PutU8(out, style);
    return out;
}

// ----- reading -------------------------------------------------------------

// Thrown inside the decoder for any structural fault; turned into 321.
struct BadImage {};

DepthGuard::DepthGuard(bool reading)
{
    if (g_depth >= kMaxDepth) {
        if (reading)
            throw BadImage{};
        platform::RaiseRuntimeError(platform::kErrTypeMismatch);
    }
    ++g_depth;
}

class ByteReader {
public:
    ByteReader(const char *data, size_t size) : p_(data), left_(size) {}
    size_t Left() const { return left_; }
    const char *Take(size_t n)
    {
        if (n > left_)
            throw BadImage{};
        const char *at = p_;
        p_ += n;
        left_ -= n;
        return at;
    }
    uint8_t U8() { return static_cast<uint8_t>(*Take(1)); }
    uint16_t U16()
    {
        const auto *b = reinterpret_cast<const uint8_t *>(Take(2));
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    uint32_t U32()
    {
        const auto *b = reinterpret_cast<const uint8_t *>(Take(4));
        return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    }
    uint64_t U64()
    {
        const uint64_t lo = U32();
        return lo | (uint64_t(U32()) << 32);
    }
    float F32()
    {
        const uint32_t u = U32();
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double F64()
    {
        const uint64_t u = U64();
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
    QString Utf8(size_t n)
    {
        const char *at = Take(n);
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder.decode(QByteArrayView(at, static_cast<qsizetype>(n)));
        if (decoder.hasError())
            throw BadImage{};
        return text;
    }

private:
    const char *p_;
    size_t left_;
};

QFont DecodeFont(const QByteArray &body)
{
    ByteReader in(body.constData(), static_cast<size_t>(body.size()));
    const uint32_t familyLength = in.U32();
    QFont font(in.Utf8(familyLength));
    const float size = in.F32();
    const int16_t weight = static_cast<int16_t>(in.U16());
    const uint8_t style = in.U8();
    if (in.Left() != 0 || weight < 1 || weight > 1000 || (style & 0xF0) != 0 || !(size >= 0.0f) || size > 16384.0f)
        throw BadImage{};
    if (size > 0)
        font.setPointSizeF(size);
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (((style & 1) != 0) != font.bold())
        font.setBold((style & 1) != 0);
    font.setItalic((style & 2) != 0);
    font.setUnderline((style & 4) != 0);
    font.setStrikeOut((style & 8) != 0);
    return font;
}

// A nested bag from an object body; a refused image is a fault of the outer
// one.
void LoadNested(PropertyBag &bag, const QByteArray &body)
{
    try {
        bag.SetContents(body);
    } catch (const platform::ComError &) {
        throw BadImage{};
    }
}

} // namespace

// ----- object codecs -------------------------------------------------------

namespace {

// Encodes a value into (kind, payload). Raises 13 for a kind the bag cannot
// store.
void EncodeValue(const QVariant &value, uint8_t &kind, QByteArray &payload)
{
    payload.clear();
    if (!value.isValid()) {
        kind = kEmpty;
        return;
    }
    const QMetaType type = value.metaType();
    auto object = [&](uint16_t typeId, const QByteArray &body) {
        kind = kObject;
        PutU16(payload, typeId);
        payload.append(body);
    };
    switch (type.id()) {
    case QMetaType::Nullptr: kind = kNoObject; return;
    case QMetaType::Short:
        kind = kInt16;
        PutU16(payload, static_cast<uint16_t>(value.value<qint16>()));
        return;
    case QMetaType::Int:
        kind = kInt32;
        PutU32(payload, static_cast<uint32_t>(value.value<qint32>()));
        return;
    case QMetaType::LongLong:
        kind = kInt64;
        PutU64(payload, static_cast<uint64_t>(value.value<qint64>()));
        return;
    case QMetaType::UChar:
        kind = kByte;
        PutU8(payload, value.value<uchar>());
        return;
    case QMetaType::Float:
        kind = kSingle;
        PutF32(payload, value.value<float>());
        return;
    case QMetaType::Double:
        kind = kDouble;
        PutF64(payload, value.value<double>());
        return;
    case QMetaType::Bool:
        kind = kBoolean;
        PutU16(payload, value.value<bool>() ? 0xFFFF : 0);
        return;
    case QMetaType::QString:
        kind = kText;
        payload = value.value<QString>().toUtf8();
        return;
    case QMetaType::QByteArray:
        kind = kBytes;
        payload = value.value<QByteArray>();
        return;
    case QMetaType::QFont: object(kFont, EncodeFont(value.value<QFont>())); return;
    default: break;
    }
    if (type == QMetaType::fromType<std::shared_ptr<QFont>>()) {
        const auto font = value.value<std::shared_ptr<QFont>>();
        if (!font) {
            kind = kNoObject;
            return;
        }
        object(kFont, EncodeFont(*font));
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<RtfStringEx>>()) {
        const auto chunk = value.value<std::shared_ptr<RtfStringEx>>();
        if (!chunk) {
            kind = kNoObject;
            return;
        }
        DepthGuard depth(false);
        PropertyBag inner;
        chunk->WriteProperties(
            [&](const QString &key, const QVariant &v, const QVariant &deflt) { inner.WriteProperty(key, v, deflt); });
        object(kChunk, inner.Contents());
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<platform::RecordSet>>()) {
        const auto records = value.value<std::shared_ptr<platform::RecordSet>>();
        if (!records) {
            kind = kNoObject;
            return;
        }
        // The record set's own stream; a closed one raises its error here.
        object(kRecordSet, records->SaveToBytes());
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<ImagePlus>>()) {
        const auto picture = value.value<std::shared_ptr<ImagePlus>>();
        if (!picture) {
            kind = kNoObject;
            return;
        }
        DepthGuard depth(false);
        PropertyBag inner;
        WriteImagePlusEntry(*picture, inner, QString());
        object(kPicture, inner.Contents());
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<RtfStringExs>>()) {
        const auto list = value.value<std::shared_ptr<RtfStringExs>>();
        if (!list) {
            kind = kNoObject;
            return;
        }
        DepthGuard depth(false);
        PropertyBag inner;
        WriteRtfExCollection(*list, inner, QString());
        object(kChunkList, inner.Contents());
        return;
    }
    platform::RaiseRuntimeError(platform::kErrTypeMismatch);
}

// Checks an object body and, with build, makes the object from it. Throws
// BadImage for a body that is not what its type id announces. Checking
// without building walks nested images once, so a check costs time in
// proportion to the bytes, however deep objects nest.
QVariant DecodeObject(uint16_t typeId, const QByteArray &body, bool build)
{
    switch (typeId) {
    case kFont: return QVariant::fromValue(DecodeFont(body));
    case kChunk: {
        DepthGuard depth(true);
        PropertyBag inner;
        LoadNested(inner, body);
        if (!build)
            return QVariant();
        auto chunk = RtfStringEx::Create();
        chunk->ReadProperties([&](const QString &key) { return inner.TryReadProperty(key); });
        return QVariant::fromValue(chunk);
    }
    case kRecordSet: {
        auto records = platform::RecordSet::Create();
        try {
            records->OpenFromBytes(body);
        } catch (const platform::ComError &) {
            throw BadImage{};
        }
        return QVariant::fromValue(records);
    }
    case kPicture: {
        DepthGuard depth(true);
        PropertyBag inner;
        LoadNested(inner, body);
        if (!build)
            return QVariant();
        auto picture = std::make_shared<ImagePlus>();
        ReadImagePlusEntry(*picture, inner, QString());
        return QVariant::fromValue(picture);
    }
    case kChunkList: {
        DepthGuard depth(true);
        PropertyBag inner;
        LoadNested(inner, body);
        const std::optional<int32_t> count = ToLong(inner.ReadProperty(QStringLiteral("_COUNT"), qint32(0)));
        if (count && *count > 0 && *count > inner.CountNamesStartingWith(QStringLiteral("_")))
            throw BadImage{};
        if (!build)
            return QVariant();
        auto list = RtfStringExs::Create();
        try {
            ReadRtfExCollection(*list, inner, QString());
        } catch (const platform::ComError &) {
            throw BadImage{};
        }
        return QVariant::fromValue(list);
    }
    default: throw BadImage{};
    }
}

// Decodes one payload of a kind; throws BadImage on any mismatch.
QVariant DecodeValue(uint8_t kind, const QByteArray &payload, bool build)
{
    ByteReader in(payload.constData(), static_cast<size_t>(payload.size()));
    auto exact = [&](size_t n) {
        if (in.Left() != n)
            throw BadImage{};
    };
    switch (kind) {
    case kEmpty: exact(0); return QVariant();
    case kNoObject: exact(0); return PropertyBag::NoObject();
    case kInt16: exact(2); return QVariant::fromValue(static_cast<qint16>(in.U16()));
    case kInt32: exact(4); return QVariant::fromValue(static_cast<qint32>(in.U32()));
    case kInt64: exact(8); return QVariant::fromValue(static_cast<qint64>(in.U64()));
    case kByte: exact(1); return QVariant::fromValue(static_cast<uchar>(in.U8()));
    case kSingle: exact(4); return QVariant::fromValue(in.F32());
    case kDouble: exact(8); return QVariant::fromValue(in.F64());
    case kBoolean: {
        exact(2);
        const uint16_t b = in.U16();
        if (b != 0 && b != 0xFFFF)
            throw BadImage{};
        return QVariant::fromValue(b != 0);
    }
    case kText: return QVariant::fromValue(in.Utf8(in.Left()));
    case kBytes: return QVariant::fromValue(payload);
    case kObject: {
        const uint16_t typeId = in.U16();
        return DecodeObject(typeId, payload.mid(2), build);
    }
    default: throw BadImage{};
    }
}

} // namespace

// ----- PropertyBag ---------------------------------------------------------

void PropertyBag::WriteProperty(const QString &name, const QVariant &value)
{
    if (name.toUtf8().size() > 0xFFFF)
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    uint8_t kind = kEmpty;
    QByteArray payload;
    EncodeValue(value, kind, payload);
    if (static_cast<quint64>(payload.size()) > 0xFFFFFFFFull)
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    Entry entry;
    entry.name = name;
    entry.kind = kind;
    entry.payload = std::move(payload);
    index_[name].push_back(static_cast<uint32_t>(entries_.size()));
    sortedNamesValid_ = false;
    entries_.push_back(std::move(entry));
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &deflt)
{
    if (deflt.isValid() && value.isValid() && !IsObject(value) && !IsObject(deflt) && value == deflt)
        return;
    WriteProperty(name, value);
}

const PropertyBag::Entry *PropertyBag::Find(const QString &name)
{
    const auto it = index_.find(name);
    if (it == index_.end() || it->second.empty())
        return nullptr;
    const std::vector<uint32_t> &at = it->second;
    uint32_t found = at.front();
    if (position_ != SIZE_MAX) {
        const auto next = std::upper_bound(at.begin(), at.end(), static_cast<uint32_t>(position_));
        if (next != at.end())
            found = *next;
    }
    position_ = found;
    return &entries_[found];
}

std::optional<QVariant> PropertyBag::TryReadProperty(const QString &name)
{
    const Entry *entry = Find(name);
    if (!entry)
        return std::nullopt;
    // Every read of an object makes a new one; the image was checked when
    // it was written or loaded.
    try {
        return DecodeValue(entry->kind, entry->payload, true);
    } catch (const BadImage &) {
    }
    RaiseLibraryError(platform::kErrInvalidFileFormat);
    return std::nullopt;
}

QVariant PropertyBag::ReadProperty(const QString &name)
{
    std::optional<QVariant> value = TryReadProperty(name);
    if (!value)
        throw platform::ComError(kErrValueNotFound, QString(),
                                 QStringLiteral("Data value named '%1' not found").arg(name));
    return *value;
}

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &deflt)
{
    std::optional<QVariant> value = TryReadProperty(name);
    return value ? *value : deflt;
}

QByteArray PropertyBag::Contents() const
{
    QByteArray out;
    out.append(kMagic, 4);
    PutU16(out, kFormatVersion);
    PutU16(out, 0);
    PutU32(out, static_cast<uint32_t>(entries_.size()));
    for (const Entry &entry : entries_) {
        const QByteArray name = entry.name.toUtf8();
        PutU16(out, static_cast<uint16_t>(name.size()));
        out.append(name);
        PutU8(out, entry.kind);
        PutU32(out, static_cast<uint32_t>(entry.payload.size()));
        out.append(entry.payload);
    }
    return out;
}

bool PropertyBag::LooksLikeImage(const QByteArray &bytes)
{
    return bytes.size() >= static_cast<qsizetype>(kHeaderSize) && std::memcmp(bytes.constData(), kMagic, 4) == 0;
}

void PropertyBag::SetContents(const QByteArray &image)
{
    if (!LooksLikeImage(image))
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    std::vector<Entry> entries;
    std::unordered_map<QString, std::vector<uint32_t>> index;
    try {
        ByteReader in(image.constData(), static_cast<size_t>(image.size()));
        in.Take(4);
        if (in.U16() != kFormatVersion || in.U16() != 0)
            throw BadImage{};
        const uint32_t count = in.U32();
        if (count > in.Left() / kMinEntrySize)
            throw BadImage{};
        entries.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            Entry entry;
            entry.name = in.Utf8(in.U16());
            entry.kind = in.U8();
            const uint32_t length = in.U32();
            const char *at = in.Take(length);
            entry.payload = QByteArray(at, static_cast<qsizetype>(length));
            DecodeValue(entry.kind, entry.payload, false); // checks the payload
            index[entry.name].push_back(i);
            entries.push_back(std::move(entry));
        }
        if (in.Left() != 0)
            throw BadImage{};
    } catch (const BadImage &) {
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    }
    entries_ = std::move(entries);
    index_ = std::move(index);
    sortedNamesValid_ = false;
    position_ = SIZE_MAX;
}

int32_t PropertyBag::CountNamesStartingWith(const QString &start) const
{
    if (!sortedNamesValid_) {
        sortedNames_.clear();
        sortedNames_.reserve(index_.size());
        for (const auto &[name, at] : index_)
            sortedNames_.emplace_back(name, static_cast<int32_t>(at.size()));
        std::sort(sortedNames_.begin(), sortedNames_.end());
        sortedNamesValid_ = true;
    }
    // Names that start with the text follow each other in this order.
    auto it = std::lower_bound(sortedNames_.begin(), sortedNames_.end(), start,
                               [](const std::pair<QString, int32_t> &entry, const QString &s) { return entry.first < s; });
    int64_t n = 0;
    for (; it != sortedNames_.end() && it->first.startsWith(start); ++it)
        n += it->second;
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

int32_t PropertyBag::CountOf(const QString &name) const
{
    const auto it = index_.find(name);
    return it == index_.end() ? 0 : static_cast<int32_t>(it->second.size());
}

void PropertyBag::Clear()
{
    entries_.clear();
    index_.clear();
    sortedNamesValid_ = false;
    position_ = SIZE_MAX;
}

QVariant PropertyBag::NoObject()
{
    return QVariant::fromValue(nullptr);
}

bool PropertyBag::IsNoObject(const QVariant &value)
{
    return value.metaType().id() == QMetaType::Nullptr;
}

bool PropertyBag::IsObject(const QVariant &value)
{
    const QMetaType type = value.metaType();
    return type.id() == QMetaType::QFont || type == QMetaType::fromType<std::shared_ptr<QFont>>() ||
           type == QMetaType::fromType<std::shared_ptr<RtfStringEx>>() ||
           type == QMetaType::fromType<std::shared_ptr<ImagePlus>>() ||
           type == QMetaType::fromType<std::shared_ptr<platform::RecordSet>>() ||
           type == QMetaType::fromType<std::shared_ptr<RtfStringExs>>();
}

} // namespace kvLabelPrinter5
