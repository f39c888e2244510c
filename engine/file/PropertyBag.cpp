#include "engine/file/PropertyBag.h"

#include "engine/control/EngineErrors.h"
#include "engine/file/LoadProgress.h"
#include "engine/file/ModelEntries.h"
#include "engine/file/StoredValues.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QFont>
#include <QHashFunctions>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <QtEndian>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <charconv>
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
// The entries an image check reads between two steps of a load.
constexpr uint32_t kEntriesPerLoadStep = 4096;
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

// Makes room for n more bytes at the end and returns where they start. The
// common case, an unshared array with room left, only moves the end (and
// its terminating zero): a big image takes one call per value.
char *Grow(QByteArray &out, qsizetype n)
{
    QByteArray::DataPointer &d = out.data_ptr();
    const qsizetype at = d.size;
    if (Q_LIKELY(!d.needsDetach() && d.freeSpaceAtEnd() > n)) {
        d.size = at + n;
        d.data()[at + n] = '\0';
        return d.data() + at;
    }
    if (at + n > out.capacity())
        out.reserve(std::max<qsizetype>(at + n, std::max<qsizetype>(out.capacity() * 2, 256)));
    out.resize(at + n);
    return out.data() + at;
}

void PutU8(QByteArray &out, uint8_t v)
{
    *Grow(out, 1) = static_cast<char>(v);
}
void PutU16(QByteArray &out, uint16_t v)
{
    qToLittleEndian<quint16>(v, Grow(out, 2));
}
void PutU32(QByteArray &out, uint32_t v)
{
    qToLittleEndian<quint32>(v, Grow(out, 4));
}
void PutU64(QByteArray &out, uint64_t v)
{
    qToLittleEndian<quint64>(v, Grow(out, 8));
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

bool IsAscii(const char *p, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ull)
            return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

bool IsAscii(const char16_t *s, qsizetype n)
{
    char16_t high = 0;
    for (qsizetype i = 0; i < n; ++i)
        high |= s[i];
    return high < 0x80;
}

void NarrowAscii(char *d, const char16_t *s, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        d[i] = static_cast<char>(s[i]);
}

// Copies a text as single bytes while checking it is plain ASCII; false
// (the bytes then undefined) when it is not. Every name of every entry
// passes here, so eight characters go at a time.
bool NarrowAsciiChecked(char *d, const char16_t *s, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    __m128i high = _mm_setzero_si128();
    const __m128i mask = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        high = _mm_or_si128(high, _mm_and_si128(v, mask));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(d + i), _mm_packus_epi16(v, v));
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(high, _mm_setzero_si128())) != 0xFFFF)
        return false;
#endif
    char16_t rest = 0;
    for (; i < n; ++i) {
        rest |= s[i];
        d[i] = static_cast<char>(s[i]);
    }
    return rest < 0x80;
}

// The same for Latin-1 bytes, eight at a time.
bool CopyAsciiChecked(char *d, const char *s, qsizetype n)
{
    uint64_t high = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, s + i, 8);
        high |= w;
        std::memcpy(d + i, &w, 8);
    }
    unsigned char rest = 0;
    for (; i < n; ++i) {
        rest |= static_cast<unsigned char>(s[i]);
        d[i] = s[i];
    }
    return (high & 0x8080808080808080ull) == 0 && rest < 0x80;
}

// Appends the UTF-8 form of a text: the bytes QString::toUtf8 gives, without
// a temporary for the common plain-ASCII text.
void PutUtf8(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    const char16_t *s = text.utf16();
    if (!IsAscii(s, n)) {
        out.append(text.toUtf8());
        return;
    }
    NarrowAscii(Grow(out, n), s, n);
}

void EncodeFont(const QFont &font, QByteArray &out)
{
    const qsizetype at = out.size();
    PutU32(out, 0);
    PutUtf8(out, font.family());
    qToLittleEndian<quint32>(static_cast<uint32_t>(out.size() - at - 4), out.data() + at);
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
        if (IsAscii(at, n))
            return QString::fromLatin1(at, static_cast<qsizetype>(n));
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

// Throws BadImage unless the bytes are well-formed UTF-8.
void CheckUtf8(const char *p, size_t n)
{
    if (!IsAscii(p, n))
        ByteReader(p, n).Utf8(n);
}

// Throws BadImage unless the bytes are a font body DecodeFont takes.
void CheckFont(const char *data, size_t length)
{
    ByteReader in(data, length);
    const uint32_t familyLength = in.U32();
    const char *family = in.Take(familyLength);
    CheckUtf8(family, familyLength);
    const float size = in.F32();
    const int16_t weight = static_cast<int16_t>(in.U16());
    const uint8_t style = in.U8();
    if (in.Left() != 0 || weight < 1 || weight > 1000 || (style & 0xF0) != 0 || !(size >= 0.0f) || size > 16384.0f)
        throw BadImage{};
}

QFont DecodeFont(const char *data, size_t length)
{
    ByteReader in(data, length);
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

// Appends a value as kind, payload length and payload. Raises 13 for a kind
// the bag cannot store; the caller drops what was appended then.
void EncodeValue(const QVariant &value, QByteArray &out)
{
    if (!value.isValid()) {
        PutU8(out, kEmpty);
        PutU32(out, 0);
        return;
    }
    const QMetaType type = value.metaType();
    auto fixed = [&](uint8_t kind, uint32_t size) {
        PutU8(out, kind);
        PutU32(out, size);
    };
    // A payload of unknown length: the length is filled in after it.
    auto open = [&](uint8_t kind) {
        PutU8(out, kind);
        PutU32(out, 0);
        return out.size();
    };
    auto close = [&](qsizetype start) {
        const qsizetype size = out.size() - start;
        if (static_cast<quint64>(size) > 0xFFFFFFFFull)
            platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
        qToLittleEndian<quint32>(static_cast<uint32_t>(size), out.data() + start - 4);
    };
    auto object = [&](uint16_t typeId, const QByteArray &body) {
        const qsizetype start = open(kObject);
        PutU16(out, typeId);
        out.append(body);
        close(start);
    };
    switch (type.id()) {
    case QMetaType::Nullptr: fixed(kNoObject, 0); return;
    case QMetaType::Short:
        fixed(kInt16, 2);
        PutU16(out, static_cast<uint16_t>(*static_cast<const qint16 *>(value.constData())));
        return;
    case QMetaType::Int:
        fixed(kInt32, 4);
        PutU32(out, static_cast<uint32_t>(*static_cast<const qint32 *>(value.constData())));
        return;
    case QMetaType::LongLong:
        fixed(kInt64, 8);
        PutU64(out, static_cast<uint64_t>(*static_cast<const qint64 *>(value.constData())));
        return;
    case QMetaType::UChar:
        fixed(kByte, 1);
        PutU8(out, *static_cast<const uchar *>(value.constData()));
        return;
    case QMetaType::Float:
        fixed(kSingle, 4);
        PutF32(out, *static_cast<const float *>(value.constData()));
        return;
    case QMetaType::Double:
        fixed(kDouble, 8);
        PutF64(out, *static_cast<const double *>(value.constData()));
        return;
    case QMetaType::Bool:
        fixed(kBoolean, 2);
        PutU16(out, *static_cast<const bool *>(value.constData()) ? 0xFFFF : 0);
        return;
    case QMetaType::QString: {
        const qsizetype start = open(kText);
        PutUtf8(out, *static_cast<const QString *>(value.constData()));
        close(start);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray &bytes = *static_cast<const QByteArray *>(value.constData());
        if (static_cast<quint64>(bytes.size()) > 0xFFFFFFFFull)
            platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
        fixed(kBytes, static_cast<uint32_t>(bytes.size()));
        out.append(bytes);
        return;
    }
    case QMetaType::QFont: {
        const qsizetype start = open(kObject);
        PutU16(out, kFont);
        EncodeFont(*static_cast<const QFont *>(value.constData()), out);
        close(start);
        return;
    }
    default: break;
    }
    if (type == QMetaType::fromType<std::shared_ptr<QFont>>()) {
        const auto font = value.value<std::shared_ptr<QFont>>();
        if (!font) {
            fixed(kNoObject, 0);
            return;
        }
        const qsizetype start = open(kObject);
        PutU16(out, kFont);
        EncodeFont(*font, out);
        close(start);
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<RtfStringEx>>()) {
        const auto chunk = value.value<std::shared_ptr<RtfStringEx>>();
        if (!chunk) {
            fixed(kNoObject, 0);
            return;
        }
        DepthGuard depth(false);
        PropertyBag inner;
        chunk->WriteProperties(
            [&](const QString &key, const QVariant &v, const QVariant &deflt) { inner.WriteProperty(key, v, deflt); });
        object(kChunk, inner.TakeContents());
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<platform::RecordSet>>()) {
        const auto records = value.value<std::shared_ptr<platform::RecordSet>>();
        if (!records) {
            fixed(kNoObject, 0);
            return;
        }
        // The record set's own stream; a closed one raises its error here.
        object(kRecordSet, records->SaveToBytes());
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<ImagePlus>>()) {
        const auto picture = value.value<std::shared_ptr<ImagePlus>>();
        if (!picture) {
            fixed(kNoObject, 0);
            return;
        }
        DepthGuard depth(false);
        PropertyBag inner;
        WriteImagePlusEntry(*picture, inner, QString());
        object(kPicture, inner.TakeContents());
        return;
    }
    if (type == QMetaType::fromType<std::shared_ptr<RtfStringExs>>()) {
        const auto list = value.value<std::shared_ptr<RtfStringExs>>();
        if (!list) {
            fixed(kNoObject, 0);
            return;
        }
        DepthGuard depth(false);
        PropertyBag inner;
        WriteRtfExCollection(*list, inner, QString());
        object(kChunkList, inner.TakeContents());
        return;
    }
    platform::RaiseRuntimeError(platform::kErrTypeMismatch);
}

// Checks an object body and, with build, makes the object from it. Throws
// BadImage for a body that is not what its type id announces. Checking
// without building walks nested images once, so a check costs time in
// proportion to the bytes, however deep objects nest.
QVariant DecodeObject(uint16_t typeId, const char *data, size_t size, bool build)
{
    const auto bytes = [&] { return QByteArray(data, static_cast<qsizetype>(size)); };
    switch (typeId) {
    case kFont:
        if (!build) {
            CheckFont(data, size);
            return QVariant();
        }
        return QVariant::fromValue(DecodeFont(data, size));
    case kChunk: {
        DepthGuard depth(true);
        PropertyBag inner;
        LoadNested(inner, bytes());
        if (!build)
            return QVariant();
        auto chunk = RtfStringEx::Create();
        chunk->ReadProperties([&](const QString &key) { return inner.TryReadProperty(key); });
        return QVariant::fromValue(chunk);
    }
    case kRecordSet: {
        auto records = platform::RecordSet::Create();
        try {
            records->OpenFromBytes(bytes());
        } catch (const platform::ComError &) {
            throw BadImage{};
        }
        return QVariant::fromValue(records);
    }
    case kPicture: {
        DepthGuard depth(true);
        PropertyBag inner;
        LoadNested(inner, bytes());
        if (!build)
            return QVariant();
        auto picture = std::make_shared<ImagePlus>();
        ReadImagePlusEntry(*picture, inner, QString());
        return QVariant::fromValue(picture);
    }
    case kChunkList: {
        DepthGuard depth(true);
        PropertyBag inner;
        LoadNested(inner, bytes());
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

// Decodes one payload of a kind (with build) or only checks it; throws
// BadImage on any mismatch.
QVariant DecodeValue(uint8_t kind, const char *data, size_t size, bool build)
{
    ByteReader in(data, size);
    auto exact = [&](size_t n) {
        if (size != n)
            throw BadImage{};
    };
    // A check only (no build) makes no value. The common kinds are made
    // with their own QVariant constructors, the cheap ones.
    switch (kind) {
    case kEmpty: exact(0); return QVariant();
    case kNoObject: exact(0); return build ? PropertyBag::NoObject() : QVariant();
    case kInt16: exact(2); return build ? QVariant::fromValue(static_cast<qint16>(in.U16())) : QVariant();
    case kInt32: exact(4); return build ? QVariant(static_cast<int>(in.U32())) : QVariant();
    case kInt64: exact(8); return build ? QVariant(static_cast<qlonglong>(in.U64())) : QVariant();
    case kByte: exact(1); return build ? QVariant::fromValue(static_cast<uchar>(in.U8())) : QVariant();
    case kSingle: exact(4); return build ? QVariant(in.F32()) : QVariant();
    case kDouble: exact(8); return build ? QVariant(in.F64()) : QVariant();
    case kBoolean: {
        exact(2);
        const uint16_t b = in.U16();
        if (b != 0 && b != 0xFFFF)
            throw BadImage{};
        return build ? QVariant(b != 0) : QVariant();
    }
    case kText:
        if (!build) {
            CheckUtf8(data, size);
            return QVariant();
        }
        return QVariant(in.Utf8(size));
    case kBytes:
        if (!build)
            return QVariant();
        return QVariant(QByteArray(data, static_cast<qsizetype>(size)));
    case kObject: {
        const uint16_t typeId = in.U16();
        return DecodeObject(typeId, data + 2, size - 2, build);
    }
    default: throw BadImage{};
    }
}

size_t HashName(const char *utf8, size_t size)
{
    return qHash(QByteArrayView(utf8, static_cast<qsizetype>(size)), QHashSeed::globalSeed());
}

// A name in UTF-8, the bytes the writer stores for it.
struct NameBytes {
    explicit NameBytes(const QString &name)
    {
        const qsizetype n = name.size();
        const auto *s = reinterpret_cast<const char16_t *>(name.constData());
        bytes.resize(n);
        for (qsizetype i = 0; i < n; ++i) {
            if (s[i] >= 0x80) {
                wide = name.toUtf8();
                data = wide.constData();
                size = static_cast<size_t>(wide.size());
                return;
            }
            bytes[i] = static_cast<char>(s[i]);
        }
        data = bytes.constData();
        size = static_cast<size_t>(n);
    }
    QVarLengthArray<char, 128> bytes;
    QByteArray wide;
    const char *data = nullptr;
    size_t size = 0;
};

void PutHeader(QByteArray &out, uint32_t count)
{
    out.append(kMagic, 4);
    PutU16(out, kFormatVersion);
    PutU16(out, 0);
    PutU32(out, count);
}

} // namespace

// ----- PropertyBag ---------------------------------------------------------

PropertyBag::EntryView PropertyBag::At(qsizetype offset) const
{
    const char *p = image_.constData() + offset;
    EntryView v;
    v.nameLength = qFromLittleEndian<quint16>(p);
    v.name = p + 2;
    v.kind = static_cast<uint8_t>(p[2 + v.nameLength]);
    v.payloadLength = qFromLittleEndian<quint32>(p + 3 + v.nameLength);
    v.payload = p + 7 + v.nameLength;
    return v;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value)
{
    WriteProperty(QStringView(name), QLatin1String(), -1, value);
}

char *PropertyBag::AppendHead(QStringView start, QLatin1String middle, int64_t number, uint8_t kind, uint32_t size,
                              qsizetype &at)
{
    char digits[24];
    const qsizetype digitCount = number < 0 ? 0 : std::to_chars(digits, digits + sizeof digits, number).ptr - digits;
    const qsizetype nameLength = start.size() + middle.size() + digitCount;
    if (nameLength > 0xFFFF)
        return nullptr;
    if (image_.isEmpty())
        PutHeader(image_, 0);
    at = image_.size();
    // The name is copied and checked in one pass; a name that is not plain
    // ASCII is taken back.
    char *d = Grow(image_, 2 + nameLength + 1 + 4 + static_cast<qsizetype>(size));
    qToLittleEndian<quint16>(static_cast<uint16_t>(nameLength), d);
    d += 2;
    const bool ascii = NarrowAsciiChecked(d, start.utf16(), start.size()) &&
                       CopyAsciiChecked(d + start.size(), middle.data(), middle.size());
    if (!ascii) {
        image_.truncate(at);
        return nullptr;
    }
    d += start.size() + middle.size();
    for (qsizetype i = 0; i < digitCount; ++i)
        d[i] = digits[i];
    d += digitCount;
    *d = static_cast<char>(kind);
    qToLittleEndian<quint32>(size, d + 1);
    return d + 5;
}

void PropertyBag::Appended(qsizetype at)
{
    ++count_;
    qToLittleEndian<quint32>(count_, image_.data() + 8);
    if (indexed_)
        IndexEntry(at);
}

void PropertyBag::WriteEncoded(QStringView start, QLatin1String middle, int64_t number, const QVariant &value)
{
    if (image_.isEmpty())
        PutHeader(image_, 0);
    const qsizetype at = image_.size();
    try {
        char digits[24];
        const qsizetype digitCount =
            number < 0 ? 0 : std::to_chars(digits, digits + sizeof digits, number).ptr - digits;
        PutU16(image_, 0);
        const char16_t *chars = start.utf16();
        if (IsAscii(chars, start.size()) && IsAscii(middle.data(), static_cast<size_t>(middle.size()))) {
            NarrowAscii(Grow(image_, start.size()), chars, start.size());
            image_.append(middle.data(), middle.size());
            image_.append(digits, digitCount);
        } else {
            image_.append((start.toString() + middle + QLatin1String(digits, digitCount)).toUtf8());
        }
        const qsizetype nameBytes = image_.size() - at - 2;
        if (nameBytes > 0xFFFF)
            platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
        qToLittleEndian<quint16>(static_cast<uint16_t>(nameBytes), image_.data() + at);
        EncodeValue(value, image_);
    } catch (...) {
        image_.truncate(at);
        throw;
    }
    Appended(at);
}

void PropertyBag::WriteLong(QStringView start, QLatin1String middle, int64_t number, int32_t value)
{
    qsizetype at;
    if (char *d = AppendHead(start, middle, number, kInt32, 4, at)) {
        qToLittleEndian<quint32>(static_cast<uint32_t>(value), d);
        Appended(at);
        return;
    }
    WriteEncoded(start, middle, number, QVariant::fromValue(static_cast<qint32>(value)));
}

void PropertyBag::WriteSingle(QStringView start, QLatin1String middle, int64_t number, float value)
{
    qsizetype at;
    if (char *d = AppendHead(start, middle, number, kSingle, 4, at)) {
        uint32_t u;
        std::memcpy(&u, &value, 4);
        qToLittleEndian<quint32>(u, d);
        Appended(at);
        return;
    }
    WriteEncoded(start, middle, number, QVariant::fromValue(value));
}

void PropertyBag::WriteBoolean(QStringView start, QLatin1String middle, int64_t number, bool value)
{
    qsizetype at;
    if (char *d = AppendHead(start, middle, number, kBoolean, 2, at)) {
        qToLittleEndian<quint16>(value ? 0xFFFF : 0, d);
        Appended(at);
        return;
    }
    WriteEncoded(start, middle, number, QVariant::fromValue(value));
}

void PropertyBag::WriteText(QStringView start, QLatin1String middle, int64_t number, const QString &value)
{
    const qsizetype n = value.size();
    qsizetype at;
    if (n <= 0xFFFFFF) {
        if (char *d = AppendHead(start, middle, number, kText, static_cast<uint32_t>(n), at)) {
            if (NarrowAsciiChecked(d, QStringView(value).utf16(), n)) {
                Appended(at);
                return;
            }
            image_.truncate(at); // not plain ASCII: encoded as UTF-8 below
        }
    }
    WriteEncoded(start, middle, number, QVariant(value));
}

void PropertyBag::WriteByte(QStringView start, QLatin1String middle, int64_t number, uint8_t value)
{
    qsizetype at;
    if (char *d = AppendHead(start, middle, number, kByte, 1, at)) {
        *d = static_cast<char>(value);
        Appended(at);
        return;
    }
    WriteEncoded(start, middle, number, QVariant::fromValue(static_cast<uchar>(value)));
}

void PropertyBag::WriteProperty(QStringView start, QLatin1String middle, int64_t number, const QVariant &value)
{
    // The common values, numbers, flags and plain-ASCII texts, go in one
    // piece (the same bytes EncodeValue gives); anything else, or a name
    // that is not plain ASCII, goes through the general encoder.
    const void *v = value.constData();
    uint8_t kind = 0;
    uint32_t size = 0;
    uint64_t bits = 0;
    switch (value.metaType().id()) {
    case QMetaType::Int: return WriteLong(start, middle, number, *static_cast<const qint32 *>(v));
    case QMetaType::Float: return WriteSingle(start, middle, number, *static_cast<const float *>(v));
    case QMetaType::Bool: return WriteBoolean(start, middle, number, *static_cast<const bool *>(v));
    case QMetaType::QString: return WriteText(start, middle, number, *static_cast<const QString *>(v));
    case QMetaType::UnknownType: kind = kEmpty; break;
    case QMetaType::Nullptr: kind = kNoObject; break;
    case QMetaType::Short:
        kind = kInt16, size = 2, bits = static_cast<uint16_t>(*static_cast<const qint16 *>(v));
        break;
    case QMetaType::UChar: return WriteByte(start, middle, number, *static_cast<const uchar *>(v));
    case QMetaType::Double: kind = kDouble, size = 8, std::memcpy(&bits, v, 8); break;
    case QMetaType::LongLong: kind = kInt64, size = 8, std::memcpy(&bits, v, 8); break;
    default: return WriteEncoded(start, middle, number, value);
    }
    qsizetype at;
    char *d = AppendHead(start, middle, number, kind, size, at);
    if (!d)
        return WriteEncoded(start, middle, number, value);
    if (size == 2)
        qToLittleEndian<quint16>(static_cast<uint16_t>(bits), d);
    else if (size == 8)
        qToLittleEndian<quint64>(bits, d);
    Appended(at);
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &deflt)
{
    if (deflt.isValid() && value.isValid() && !IsObject(value) && !IsObject(deflt) && value == deflt)
        return;
    WriteProperty(name, value);
}

void PropertyBag::EnsureIndex() const
{
    if (indexed_)
        return;
    entries_.clear();
    names_.clear();
    sortedNames_.clear();
    sortedNamesValid_ = false;
    prefixCounts_ = 0;
    entries_.reserve(count_);
    names_.reserve(count_);
    size_t slots = 16;
    while (slots < size_t(count_) * 2)
        slots *= 2;
    slots_.assign(slots, 0);
    // The names of a big bag land all over a table of hundreds of
    // megabytes: each name's slot is asked for some entries before it is
    // used, so that the memory fetches overlap instead of waiting in turn.
    constexpr uint32_t kAhead = 16;
    struct Ahead {
        qsizetype offset;
        size_t hash;
    };
    std::array<Ahead, kAhead> ahead;
    const size_t mask = slots_.size() - 1;
    qsizetype offset = static_cast<qsizetype>(kHeaderSize);
    uint32_t seen = 0;
    for (uint32_t i = 0; i < count_; ++i) {
        for (; seen < count_ && seen < i + kAhead; ++seen) {
            const EntryView e = At(offset);
            const size_t hash = HashName(e.name, e.nameLength);
            __builtin_prefetch(&slots_[hash & mask]);
            ahead[seen % kAhead] = Ahead{offset, hash};
            offset += 7 + e.nameLength + static_cast<qsizetype>(e.payloadLength);
        }
        const Ahead &a = ahead[i % kAhead];
        IndexEntry(a.offset, a.hash);
    }
    indexed_ = true;
}

void PropertyBag::IndexEntry(qsizetype offset) const
{
    const EntryView e = At(offset);
    IndexEntry(offset, HashName(e.name, e.nameLength));
}

void PropertyBag::IndexEntry(qsizetype offset, size_t hash) const
{
    const EntryView e = At(offset);
    const auto number = static_cast<uint32_t>(entries_.size());
    size_t mask = slots_.size() - 1;
    size_t slot = hash & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        Name &name = names_[slots_[slot] - 1];
        if (name.hash != hash)
            continue;
        const EntryView first = At(entries_[name.first].offset);
        if (first.nameLength == e.nameLength && std::memcmp(first.name, e.name, e.nameLength) == 0) {
            entries_.push_back(IndexedEntry{offset, slots_[slot] - 1, kNone});
            entries_[name.last].next = number;
            name.last = number;
            ++name.count;
            return;
        }
    }
    // A new name.
    if ((names_.size() + 1) * 2 > slots_.size()) {
        slots_.assign(slots_.size() * 2, 0);
        mask = slots_.size() - 1;
        for (size_t i = 0; i < names_.size(); ++i) {
            size_t s = names_[i].hash & mask;
            while (slots_[s] != 0)
                s = (s + 1) & mask;
            slots_[s] = static_cast<uint32_t>(i + 1);
        }
        slot = hash & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
    }
    names_.push_back(Name{hash, number, number, 1, kNone});
    slots_[slot] = static_cast<uint32_t>(names_.size());
    entries_.push_back(IndexedEntry{offset, static_cast<uint32_t>(names_.size() - 1), kNone});
    sortedNamesValid_ = false;
    prefixCounts_ = 0;
}

int64_t PropertyBag::LookupName(const char *utf8, size_t size) const
{
    EnsureIndex();
    const size_t hash = HashName(utf8, size);
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const Name &name = names_[slots_[slot] - 1];
        if (name.hash != hash)
            continue;
        const EntryView first = At(entries_[name.first].offset);
        if (first.nameLength == size && std::memcmp(first.name, utf8, size) == 0)
            return slots_[slot] - 1;
    }
    return -1;
}

int64_t PropertyBag::Find(const QString &name)
{
    const NameBytes key(name);
    return Find(key.data, key.size);
}

int64_t PropertyBag::Find(const char *utf8, size_t size)
{
    EnsureIndex();
    // Readers read mostly in the order the writer wrote, give or take a
    // few entries, so the entries around the position are tried first: they
    // lie next to the last one read, where the name table of a big bag
    // (spread over hundreds of megabytes) need not be reached.
    constexpr size_t kNearby = 32;
    const size_t count = entries_.size();
    const auto nameIs = [&](size_t i) {
        const EntryView e = At(entries_[i].offset);
        return e.nameLength == size && std::memcmp(e.name, utf8, size) == 0;
    };
    // Ahead of the position, the first entry of the name is the one the
    // rule finds.
    const size_t next = position_ + 1; // 0 before the first read
    for (size_t i = next; i < count && i - next < kNearby; ++i) {
        if (nameIs(i)) {
            names_[entries_[i].name].cursor = static_cast<uint32_t>(i);
            position_ = i;
            return static_cast<int64_t>(i);
        }
    }
    // Behind it (or at it), the entry only names the name.
    int64_t id = -1;
    for (size_t i = std::min(position_ + 1, count); i-- > 0 && position_ - i < kNearby;) {
        if (nameIs(i)) {
            id = entries_[i].name;
            break;
        }
    }
    if (id < 0)
        id = LookupName(utf8, size);
    if (id < 0)
        return -1;
    Name &entries = names_[static_cast<size_t>(id)];
    uint32_t found = entries.first;
    if (position_ != SIZE_MAX && entries.count > 1) {
        // The first entry of the name after the position, else the first
        // one. The walk starts at the entry this name last gave when that
        // lies before the position, so reading a repeated name in order
        // costs no more than reading it once.
        uint32_t at = entries.cursor != kNone && entries.cursor <= position_ ? entries.cursor : entries.first;
        while (at != kNone && at <= position_)
            at = entries_[at].next;
        if (at != kNone)
            found = at;
    }
    entries.cursor = found;
    position_ = found;
    return found;
}

std::optional<QVariant> PropertyBag::TryReadProperty(const QString &name)
{
    return ValueOf(Find(name));
}

std::optional<QVariant> PropertyBag::TryReadProperty(const EntryName &name)
{
    char digits[24];
    const qsizetype digitCount =
        name.number == kNoNumber ? 0 : std::to_chars(digits, digits + sizeof digits, name.number).ptr - digits;
    const qsizetype startSize = name.start.size();
    const qsizetype middleSize = name.middle.size();
    QVarLengthArray<char, 128> bytes(startSize + middleSize + digitCount);
    char *d = bytes.data();
    if (!NarrowAsciiChecked(d, name.start.utf16(), startSize) ||
        !CopyAsciiChecked(d + startSize, name.middle.data(), middleSize))
        return TryReadProperty(name.start.toString() + name.middle + QLatin1String(digits, digitCount));
    std::memcpy(d + startSize + middleSize, digits, static_cast<size_t>(digitCount));
    return ValueOf(Find(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QVariant PropertyBag::ReadProperty(const EntryName &name, const QVariant &deflt)
{
    std::optional<QVariant> value = TryReadProperty(name);
    return value ? std::move(*value) : deflt;
}

std::optional<QVariant> PropertyBag::ValueOf(int64_t number)
{
    if (number < 0)
        return std::nullopt;
    const EntryView e = At(entries_[static_cast<size_t>(number)].offset);
    // Every read of an object makes a new one; the image was checked when
    // it was written or loaded.
    try {
        return DecodeValue(e.kind, e.payload, e.payloadLength, true);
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
    return std::move(*value);
}

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &deflt)
{
    std::optional<QVariant> value = TryReadProperty(name);
    return value ? std::move(*value) : deflt;
}

void PropertyBag::RestartReading()
{
    position_ = SIZE_MAX;
    for (Name &name : names_)
        name.cursor = kNone;
}

QByteArray PropertyBag::Contents() const
{
    if (image_.isEmpty()) {
        QByteArray out;
        PutHeader(out, 0);
        return out;
    }
    return image_;
}

QByteArray PropertyBag::TakeContents()
{
    if (image_.isEmpty())
        return Contents();
    QByteArray out = std::move(image_);
    Clear();
    // An image built here has room to grow; a kept one should not hold it.
    if (out.isDetached() && out.capacity() - out.size() > out.size() / 16)
        out.squeeze();
    return out;
}

void PropertyBag::Reserve(qsizetype bytes)
{
    if (bytes > image_.capacity())
        image_.reserve(bytes);
}

void PropertyBag::ReuseBuffer(QByteArray buffer)
{
    Clear();
    if (buffer.isDetached()) {
        buffer.truncate(0); // keeps the room
        image_ = std::move(buffer);
    }
}

bool PropertyBag::LooksLikeImage(const QByteArray &bytes)
{
    return bytes.size() >= static_cast<qsizetype>(kHeaderSize) && std::memcmp(bytes.constData(), kMagic, 4) == 0;
}

bool PropertyBag::HeaderFits(const QByteArray &header, qint64 imageSize)
{
    static_assert(kImageHeaderSize == kHeaderSize);
    if (header.size() < kImageHeaderSize || imageSize < kImageHeaderSize || !LooksLikeImage(header))
        return false;
    const char *p = header.constData();
    const uint32_t count = qFromLittleEndian<quint32>(p + 8);
    return qFromLittleEndian<quint16>(p + 4) == kFormatVersion && qFromLittleEndian<quint16>(p + 6) == 0 &&
           count <= static_cast<quint64>(imageSize - kImageHeaderSize) / kMinEntrySize;
}

void PropertyBag::SetContents(const QByteArray &image)
{
    if (!LooksLikeImage(image))
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    uint32_t count = 0;
    try {
        ByteReader in(image.constData(), static_cast<size_t>(image.size()));
        in.Take(4);
        if (in.U16() != kFormatVersion || in.U16() != 0)
            throw BadImage{};
        count = in.U32();
        if (count > in.Left() / kMinEntrySize)
            throw BadImage{};
        for (uint32_t i = 0; i < count; ++i) {
            // A large image takes a while to check: a load's hook has its
            // turn after each block of entries.
            if (i % kEntriesPerLoadStep == kEntriesPerLoadStep - 1)
                LoadStep();
            const uint16_t nameLength = in.U16();
            CheckUtf8(in.Take(nameLength), nameLength);
            const uint8_t kind = in.U8();
            const uint32_t length = in.U32();
            const char *at = in.Take(length);
            DecodeValue(kind, at, length, false); // checks the payload
        }
        if (in.Left() != 0)
            throw BadImage{};
    } catch (const BadImage &) {
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    }
    Clear();
    // The bag shares the checked bytes; bytes it does not own are copied.
    image_ =
        const_cast<QByteArray &>(image).data_ptr().isMutable() ? image : QByteArray(image.constData(), image.size());
    count_ = count;
}

int32_t PropertyBag::CountNamesStartingWith(const QString &start) const
{
    // A walk over the names costs about a twentieth of sorting them.
    constexpr uint32_t kPrefixCountsBeforeSorting = 8;
    EnsureIndex();
    const auto nameOf = [&](uint32_t id) {
        const EntryView e = At(entries_[names_[id].first].offset);
        return QByteArrayView(e.name, e.nameLength);
    };
    int64_t n = 0;
    if (!start.isValidUtf16()) {
        // No name's bytes stand for such a text; compare the texts.
        for (uint32_t id = 0; id < names_.size(); ++id) {
            const QByteArrayView bytes = nameOf(id);
            if (QString::fromUtf8(bytes).startsWith(start))
                n += names_[id].count;
        }
        return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
    }
    const QByteArray prefix = start.toUtf8();
    if (!sortedNamesValid_ && prefixCounts_ < kPrefixCountsBeforeSorting) {
        ++prefixCounts_;
        for (uint32_t id = 0; id < names_.size(); ++id)
            if (nameOf(id).startsWith(prefix))
                n += names_[id].count;
        return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
    }
    if (!sortedNamesValid_) {
        std::vector<std::pair<QByteArrayView, uint32_t>> order(names_.size());
        for (uint32_t id = 0; id < names_.size(); ++id)
            order[id] = {nameOf(id), id};
        std::sort(order.begin(), order.end(),
                  [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
        sortedNames_.resize(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            sortedNames_[i] = order[i].second;
        sortedNamesValid_ = true;
    }
    // Names that start with the text follow each other in this order.
    auto it = std::lower_bound(sortedNames_.begin(), sortedNames_.end(), prefix,
                               [&](uint32_t id, const QByteArray &p) { return nameOf(id).compare(p) < 0; });
    for (; it != sortedNames_.end() && nameOf(*it).startsWith(prefix); ++it)
        n += names_[*it].count;
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

int32_t PropertyBag::CountOf(const QString &name) const
{
    const NameBytes key(name);
    const int64_t id = LookupName(key.data, key.size);
    return id < 0 ? 0 : static_cast<int32_t>(names_[static_cast<size_t>(id)].count);
}

void PropertyBag::Clear()
{
    image_ = QByteArray();
    count_ = 0;
    entries_.clear();
    names_.clear();
    slots_.clear();
    sortedNames_.clear();
    indexed_ = false;
    sortedNamesValid_ = false;
    prefixCounts_ = 0;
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
