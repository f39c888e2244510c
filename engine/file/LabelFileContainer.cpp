#include "engine/file/LabelFileContainer.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/LibraryInfo.h"
#include "engine/file/LoadProgress.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/model/PictureBytes.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/Picture.h"
#include "platform/RegularFile.h"
#include "platform/VbMath.h"
#include "platform/WriteFailure.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <algorithm>
#include <exception>

namespace kvLabelPrinter5 {

namespace {

constexpr uint8_t kDescriptorStart[4] = {0x11, 0x20, 0x01, 0x00};

uint32_t U32At(const char *p)
{
    const auto *b = reinterpret_cast<const uint8_t *>(p);
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

bool StartsWithDescriptor(const QByteArray &bytes)
{
    return bytes.size() >= kLabelFileDescriptorSize &&
           std::memcmp(bytes.constData(), kDescriptorStart, sizeof kDescriptorStart) == 0;
}

// The image of a label file: nothing when the path names no regular file
// (a pipe or a device is not opened, so nothing waits on it), the file
// cannot be read, or it does not start with a byte-array descriptor and a
// bag header; 321 when the descriptor announces more bytes than the file
// holds. Both are checked before the rest of the file is read.
// The largest image a label file holds: what its descriptor's 32-bit length
// can announce. A load reads back every image a save writes.
constexpr quint64 kLargestFileImage = static_cast<quint64>(UINT32_MAX);

// What a load reads of a file between two of its steps.
constexpr qint64 kReadPiece = qint64(8) << 20;

std::optional<QByteArray> ReadFileImage(const QString &path, qint64 *announced = nullptr)
{
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        return std::nullopt;
    const QByteArray descriptor = file.read(kLabelFileDescriptorSize);
    if (!StartsWithDescriptor(descriptor))
        return std::nullopt;
    const quint64 n = U32At(descriptor.constData() + 4);
    const qint64 size = file.size();
    if (size < kLabelFileDescriptorSize || n > static_cast<quint64>(size - kLabelFileDescriptorSize) ||
        n > kLargestFileImage)
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    QByteArray image = file.read(std::min<qint64>(static_cast<qint64>(n), PropertyBag::kImageHeaderSize));
    if (static_cast<quint64>(image.size()) == n)
        return image;
    if (!PropertyBag::HeaderFits(image, static_cast<qint64>(n)))
        return std::nullopt;
    if (announced) {
        *announced = static_cast<qint64>(n);
        return image;
    }
    image.resize(static_cast<qsizetype>(n));
    // Read in pieces, a load step before each: reading a file of gigabytes
    // takes seconds, which a host's Cancel may cut short.
    qint64 done = PropertyBag::kImageHeaderSize;
    while (done < static_cast<qint64>(n)) {
        LoadStep();
        const qint64 piece = std::min<qint64>(static_cast<qint64>(n) - done, kReadPiece);
        if (file.read(image.data() + done, piece) != piece)
            return std::nullopt;
        done += piece;
    }
    return image;
}

// Loads the bag from candidate images in turn: a candidate the bag refuses
// as no image (5) passes to the next; a damaged one (321) ends the load.
bool LoadBag(PropertyBag &bag, std::initializer_list<QByteArray> candidates)
{
    for (const QByteArray &candidate : candidates) {
        try {
            bag.SetContents(candidate);
            return true;
        } catch (const platform::ComError &e) {
            if (e.Number() != platform::kErrInvalidProcedureCall)
                throw;
        }
    }
    return false;
}

// Reads "Brennick": false when it is absent, 321 when it holds anything but
// the identity text.
bool CheckIdentity(PropertyBag &bag)
{
    const std::optional<QVariant> identity = bag.TryReadProperty(LabelFileIdentityName());
    if (!identity)
        return false;
    if (identity->metaType().id() != QMetaType::QString || identity->toString() != LabelFileIdentity())
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    return true;
}

std::optional<int32_t> ReadFileTypeEntry(PropertyBag &bag)
{
    return ToLong(bag.TryReadProperty(QStringLiteral("FileType")));
}

} // namespace

QByteArray LabelFileDescriptor(uint32_t n)
{
    QByteArray d(reinterpret_cast<const char *>(kDescriptorStart), sizeof kDescriptorStart);
    for (int i = 0; i < 4; ++i)
        d.append(static_cast<char>((n >> (8 * i)) & 0xFF));
    d.append(4, '\0');
    return d;
}

QByteArray LabelFileBytes(const QByteArray &image)
{
    return LabelFileDescriptor(static_cast<uint32_t>(image.size())) + image;
}

void WriteLabelFileBag(ILabelFileJob &job, PropertyBag &bag, int32_t saveType)
{
    job.WriteControlProperties(bag, saveType);
    if (saveType & kvFT_Labels)
        job.WriteLabels(bag);
    bag.WriteProperty(LabelFileIdentityName(), LabelFileIdentity());
    bag.WriteProperty(QStringLiteral("FileType"), QVariant::fromValue(saveType));
    bag.WriteProperty(QStringLiteral("FileVersion"), LibraryVersionText());
}

int32_t SaveLabelFile(ILabelFileJob &job, QVariant &target, int32_t saveType)
{
    platform::ClearSaveFailure();
    try {
        const int type = target.metaType().id();
        if (type != QMetaType::QByteArray && type != QMetaType::QString)
            return 0;
        PropertyBag bag;
        WriteLabelFileBag(job, bag, saveType);
        const QByteArray image = bag.Contents();
        if (type == QMetaType::QByteArray) {
            target = QVariant::fromValue(image);
            return saveType;
        }
        const QString path = target.toString();
        if (path.isEmpty())
            return 0;
        // A file the load would refuse is not written: the one there stays.
        if (static_cast<quint64>(image.size()) > kLargestFileImage) {
            platform::NoteSaveFailure(platform::WriteFailure{path, platform::WriteFailureKind::TooLarge, {}});
            return 0;
        }
        // Why a save failed is noted for the program to tell (WriteFailure.h).
        const QByteArray bytes = LabelFileBytes(image);
        QSaveFile file(path);
        errno = 0;
        if (!file.open(QIODevice::WriteOnly)) {
            platform::NoteSaveFailure(path, errno, bytes.size());
            return 0;
        }
        if (file.write(bytes) != bytes.size()) {
            platform::NoteSaveFailure(path, errno, bytes.size());
            file.cancelWriting();
            return 0;
        }
        return platform::CommitWhole(file) ? saveType : 0;
    } catch (const platform::ComError &) {
        return 0;
    } catch (const std::exception &) {
        return 0;
    }
}

namespace {

// The "FileVersion" entry, "Beta" when absent.
QString StoredFileVersion(PropertyBag &bag)
{
    return ToText(bag.ReadProperty(QStringLiteral("FileVersion"), QStringLiteral("Beta"))).value_or(QString());
}

} // namespace

namespace {

constexpr int64_t kHeldPerFileByte = kLoadHeldPerFileByte;

// The refusal of a load that would hold more than the memory budget, in the
// error language: what is refused, the file (empty for an image in memory)
// and what it needs.
[[noreturn]] void RefuseForMemory(LoadRefusal which, const QString &file, int64_t needs)
{
    throw platform::ComError(platform::kErrInvalidFileFormat, LibraryTitle(),
                             LoadRefusalText(which, file, needs, platform::MemoryBudget()));
}

// The refusal of a load that needs `held` for the file's bytes, `text` for
// its longest text's drawing and `pictureBytes` for its pictures: the
// pictures are named as the reason only where they take the larger part.
[[noreturn]] void RefuseWithParts(const QString &file, int64_t held, int64_t pictureBytes, int64_t text)
{
    RefuseForMemory(pictureBytes >= held + text ? LoadRefusal::PictureMemory : LoadRefusal::FileMemory, file,
                    held + text + pictureBytes);
}

// What a load makes of a file of `fileBytes` bytes beside its pictures;
// refused before the file is read when that passes the memory budget.
int64_t CheckFileMemory(const QString &file, int64_t fileBytes)
{
    const int64_t held = kHeldPerFileByte * std::max<int64_t>(fileBytes, 0);
    if (held > platform::MemoryBudget())
        RefuseForMemory(LoadRefusal::FileMemory, file, held);
    return held;
}

// The bytes a load reads whole from a label file: the image its descriptor
// announces once the image's header is found sound. A file that is no label
// file or is damaged counts nothing here: its read then says what it is, not
// that it needs memory.
int64_t ImageBytesToRead(const QString &path)
{
    qint64 announced = 0;
    try {
        const std::optional<QByteArray> head = ReadFileImage(path, &announced);
        if (!head)
            return 0;
        return announced > 0 ? announced : head->size();
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace

int32_t LoadLabelFile(ILabelFileJob &job, const QVariant &source, QString *fileVersion)
{
    // Both reads of the load (staging and commit) share the decoded
    // pictures and one pixel budget: what the memory budget holds of
    // pictures decoded and drawn beside what the file's bytes make. A file
    // whose bytes alone would make more is refused before it is read.
    const int type = source.metaType().id();
    const int64_t fileBytes = type == QMetaType::QString      ? ImageBytesToRead(source.toString())
                              : type == QMetaType::QByteArray ? source.toByteArray().size()
                                                              : 0;
    const QString file = type == QMetaType::QString ? source.toString() : QString();
    const int64_t held = CheckFileMemory(file, fileBytes);
    const int64_t pixelBudget = (platform::MemoryBudget() - held) / platform::kPictureBytesPerPixel;
    PictureBytes::DecodeSession pictures(pixelBudget);
    // What the pictures decoded so far and `more` pixels hold, at what each
    // pixel holds while it is decoded and drawn.
    const auto pictureBytes = [&](int64_t more) {
        return (pixelBudget - pictures.PixelsLeft() + more) * platform::kPictureBytesPerPixel - pictures.TextBytesHeld();
    };
    try {
        PropertyBag bag;
        if (type == QMetaType::QByteArray) {
            const QByteArray bytes = source.toByteArray();
            if (bytes.isEmpty())
                return 0;
            // With a descriptor the image is the part it announces (the
            // rest of the array is ignored, as in a file); without one the
            // array is the image itself.
            QByteArray afterDescriptor = bytes.mid(kLabelFileDescriptorSize);
            if (StartsWithDescriptor(bytes)) {
                const quint64 n = U32At(bytes.constData() + 4);
                if (n <= static_cast<quint64>(afterDescriptor.size()))
                    afterDescriptor.truncate(static_cast<qsizetype>(n));
            }
            if (!LoadBag(bag, {afterDescriptor, bytes}))
                return 0;
        } else if (type == QMetaType::QString) {
            const std::optional<QByteArray> image = ReadFileImage(source.toString());
            if (!image || !LoadBag(bag, {*image}))
                return 0;
        } else {
            return 0;
        }

        if (!CheckIdentity(bag))
            return 0;
        const std::optional<int32_t> fileType = ReadFileTypeEntry(bag);
        if (!fileType)
            return 0;
        const int32_t flags = *fileType;
        // A file that holds no part of a job loads nothing (and reports 0,
        // a failed load, without touching the job).
        if (flags == 0)
            return 0;
        if (flags & (kvFT_Settings | kvFT_Layout | kvFT_PrintSettings))
            job.ReadControlProperties(bag, flags);
        if (flags & kvFT_Labels)
            job.ReadLabels(bag, IsLegacyFile(bag));
        job.CommitLoad(flags);
        if (fileVersion)
            *fileVersion = StoredFileVersion(bag);
        return flags;
    } catch (const platform::ComError &e) {
        if (e.Number() == platform::kErrInvalidFileFormat)
            throw;
        return 0;
    } catch (const platform::PictureBudgetExceeded &e) {
        // The pictures decoded so far and the one refused.
        RefuseWithParts(file, held, pictureBytes(e.Pixels()), pictures.TextBytesHeld());
    } catch (const PictureBytes::TextBeyondBudget &e) {
        // A text whose drawing does not fit beside the pictures so far.
        RefuseWithParts(file, held, pictureBytes(0), e.Bytes());
    } catch (const std::exception &) {
        return 0;
    }
}

namespace {

// Opens a file's bag without the retry of a load: nothing on an ordinary
// failure; 321 for a damaged image or another identity, or a file a load
// would refuse for its size.
std::optional<PropertyBag> OpenFileBag(const QString &path)
{
    try {
        CheckFileMemory(path, ImageBytesToRead(path));
        const std::optional<QByteArray> image = ReadFileImage(path);
        if (!image)
            return std::nullopt;
        PropertyBag bag;
        if (!LoadBag(bag, {*image}) || !CheckIdentity(bag))
            return std::nullopt;
        return bag;
    } catch (const platform::ComError &e) {
        if (e.Number() == platform::kErrInvalidFileFormat)
            throw;
        return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

int32_t ReadFileTypeOf(const QString &path)
{
    std::optional<PropertyBag> bag = OpenFileBag(path);
    if (!bag)
        return 0;
    return ReadFileTypeEntry(*bag).value_or(0);
}

QString ReadFileVersionOf(const QString &path)
{
    std::optional<PropertyBag> bag = OpenFileBag(path);
    if (!bag)
        return QString();
    return StoredFileVersion(*bag);
}

QString ReadBagFileVersion(PropertyBag &bag)
{
    return ToText(bag.TryReadProperty(QStringLiteral("FileVersion"))).value_or(QString());
}

bool IsLegacyFile(PropertyBag &bag)
{
    const QString version = ReadBagFileVersion(bag);
    if (version.isEmpty())
        return true;
    const qsizetype dot = version.indexOf(QLatin1Char('.'));
    return platform::Val(dot < 0 ? version : version.left(dot)) == 1.0;
}

int32_t ReadStoredCount(PropertyBag &bag, const QString &name, const QString &itemPrefix)
{
    const std::optional<int32_t> n = ToLong(bag.ReadProperty(name));
    if (!n)
        platform::RaiseRuntimeError(platform::kErrTypeMismatch);
    if (*n <= 0)
        return 0;
    // Every item of the job's collections stores its "Key".
    if (!bag.HasNamesStartingWith(itemPrefix, *n,
                                  [&](int32_t i) { return itemPrefix + QString::number(i) + QStringLiteral("Key"); }))
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    return *n;
}

} // namespace kvLabelPrinter5
