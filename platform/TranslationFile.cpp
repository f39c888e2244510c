#include "platform/TranslationFile.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// Section tags of the file.
constexpr uint8_t kSectionHashes = 0x42;
constexpr uint8_t kSectionMessages = 0x69;
constexpr uint8_t kSectionNumerusRules = 0x88;
constexpr uint8_t kSectionLanguage = 0xa7;

// Field tags of a message record.
constexpr uint8_t kFieldEnd = 1;
constexpr uint8_t kFieldTranslation = 3;
constexpr uint8_t kFieldObsolete = 5;
constexpr uint8_t kFieldSourceText = 6;
constexpr uint8_t kFieldContext = 7;
constexpr uint8_t kFieldComment = 8;

// A record holds a handful of fields (one translation per plural form);
// the bound keeps the check linear in the number of hash entries.
constexpr int kMaxFieldsPerMessage = 64;

uint32_t Read32(const unsigned char *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

struct QmSection {
    const unsigned char *data = nullptr;
    uint32_t size = 0;
    bool present = false;
};

bool SoundMessage(const QmSection &messages, uint32_t offset)
{
    const unsigned char *m = messages.data;
    uint64_t at = offset;
    for (int field = 0; field < kMaxFieldsPerMessage; ++field) {
        if (at >= messages.size)
            return false;
        const uint8_t tag = m[at++];
        switch (tag) {
        case kFieldEnd:
            return true;
        case kFieldObsolete:
            if (messages.size - at < 4)
                return false;
            at += 4;
            break;
        case kFieldTranslation:
        case kFieldSourceText:
        case kFieldContext:
        case kFieldComment: {
            if (messages.size - at < 4)
                return false;
            const uint32_t length = Read32(m + at);
            at += 4;
            // An odd length (lrelease writes 0xFFFFFFFF for an empty text)
            // ends the lookup there: the translator reads nothing after it.
            if (tag == kFieldTranslation && (length & 1))
                return true;
            if (length > messages.size - at)
                return false;
            at += length;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

class BytesTranslator final : public QTranslator {
public:
    explicit BytesTranslator(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool LoadBytes()
    {
        return load(reinterpret_cast<const uchar *>(bytes_.constData()), int(bytes_.size()));
    }

private:
    // The translator reads from these bytes as long as it lives.
    QByteArray bytes_;
};

// The translator of a table once it is found sound.
std::unique_ptr<QTranslator> CheckedTranslator(QByteArray bytes)
{
    if (!IsSoundTranslationTable(bytes))
        return nullptr;
    auto translator = std::make_unique<BytesTranslator>(std::move(bytes));
    if (!translator->LoadBytes())
        return nullptr;
    return translator;
}

} // namespace

bool IsSoundTranslationTable(const QByteArray &bytes)
{
    if (bytes.size() < qsizetype(sizeof kMagic) || bytes.size() > kMaxTranslationFileSize
        || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return false;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const uint64_t size = uint64_t(bytes.size());
    QmSection hashes, messages, numerus, language;
    uint64_t at = sizeof kMagic;
    while (at < size) {
        if (size - at < 5)
            return false;
        const uint8_t tag = data[at];
        const uint32_t length = Read32(data + at + 1);
        at += 5;
        if (length > size - at)
            return false;
        QmSection *section = nullptr;
        switch (tag) {
        case kSectionHashes: section = &hashes; break;
        case kSectionMessages: section = &messages; break;
        case kSectionNumerusRules: section = &numerus; break;
        case kSectionLanguage: section = &language; break;
        default: return false; // contexts, dependencies or unknown
        }
        if (section->present)
            return false;
        *section = QmSection{data + at, length, true};
        at += length;
    }
    if (hashes.size % 8 != 0)
        return false;
    for (uint32_t entry = 0; entry < hashes.size; entry += 8) {
        if (!SoundMessage(messages, Read32(hashes.data + entry + 4)))
            return false;
    }
    return true;
}

std::unique_ptr<QTranslator> LoadTranslationFile(const QString &path)
{
    // A table compiled in without compression is read where it lies: the
    // program's own bytes live as long as the program.
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            if (resource.size() > kMaxTranslationFileSize)
                return nullptr;
            return CheckedTranslator(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                             qsizetype(resource.size())));
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTranslationFileSize)
        return nullptr;
    std::optional<QByteArray> bytes = ReadWholeWithin(file, kMaxTranslationFileSize);
    if (!bytes)
        return nullptr;
    return CheckedTranslator(std::move(*bytes));
}

} // namespace platform
