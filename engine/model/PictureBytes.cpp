#include "engine/model/PictureBytes.h"

#include "engine/file/LoadProgress.h"

#include "platform/MemoryBudget.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

namespace kvLabelPrinter5 {
namespace PictureBytes {

namespace {
constexpr int kGifHeaderSize = 13;
thread_local DecodeSession *g_session = nullptr;

// Bytes the picture loader decodes itself (the stream form and its own
// formats but GIF): what it refuses of these is damaged, and the image
// readers would refuse it the same way.
bool IsLoaderInput(const QByteArray &bytes)
{
    if (platform::PictureStream::HasMagic(bytes))
        return true;
    const QByteArray format = platform::DetectImageFormat(bytes);
    return format != "gif" && platform::IsPictureLoaderFormat(format);
}

DecodedPicture Decode(const QByteArray &bytes)
{
    DecodedPicture out;
    if (bytes.isEmpty()) {
        out.failure = platform::PictureDecodeFailure::NotAPicture;
        return out;
    }
    if (!IsGif(bytes)) {
        out.picture = platform::Picture::Load(bytes, &out.failure);
        if (out.picture && !out.picture->Image().isNull())
            return out;
        out.picture.reset();
        if (out.failure == platform::PictureDecodeFailure::None)
            out.failure = platform::PictureDecodeFailure::Damaged;
        if (IsLoaderInput(bytes))
            return out;
    }
    QByteArray format;
    QImage image = platform::DecodeImageBytes(bytes, &format, &out.failure);
    if (image.isNull())
        return out;
    out.picture = platform::Picture::FromFileImage(bytes, format, image);
    if (!out.picture) {
        out.failure = platform::PictureDecodeFailure::TooLarge;
        return out;
    }
    out.imageType = 1;
    out.sourceStream = bytes;
    out.sourceImage = std::move(image);
    return out;
}

} // namespace

DecodeSession::DecodeSession(int64_t pixelBudget) : pixelsLeft_(pixelBudget), outer_(g_session)
{
    g_session = this;
}

DecodeSession::~DecodeSession()
{
    g_session = outer_;
}

DecodeSession *DecodeSession::Current()
{
    return g_session;
}

DecodedPicture DecodeSession::DecodeOnce(const QByteArray &bytes, const QByteArray &adjustment)
{
    DecodedPicture decoded;
    const auto it = decoded_.constFind(bytes);
    if (it != decoded_.cend()) {
        decoded = it.value();
    } else {
        // A decode may take a while: a load's hook has its turn first.
        LoadStep();
        platform::PictureDecodeBudget budget(pixelsLeft_);
        try {
            decoded = Decode(bytes);
        } catch (const platform::PictureBudgetExceeded &) {
            pixelsLeft_ = budget.Left();
            throw;
        }
        pixelsLeft_ = budget.Left();
        decoded_.insert(bytes, decoded);
    }
    if (!decoded.picture)
        return decoded;
    // The first way of drawing the picture is counted with its decode; each
    // further one makes copies of its own.
    QList<QByteArray> &met = adjustments_[bytes];
    if (met.contains(adjustment))
        return decoded;
    if (!met.isEmpty()) {
        const QImage &image = decoded.sourceImage.isNull() ? decoded.picture->Image() : decoded.sourceImage;
        const int64_t pixels = int64_t(image.width()) * image.height();
        const int64_t more =
            (pixels * kAdjustedBytesPerPixel + platform::kPictureBytesPerPixel - 1) / platform::kPictureBytesPerPixel;
        if (more > pixelsLeft_)
            throw platform::PictureBudgetExceeded(more);
        pixelsLeft_ -= more;
    }
    met.append(adjustment);
    return decoded;
}

void DecodeSession::HoldForText(int64_t bytes)
{
    if (bytes <= textBytes_)
        return;
    const auto pixels = [](int64_t b) {
        return (b + platform::kPictureBytesPerPixel - 1) / platform::kPictureBytesPerPixel;
    };
    const int64_t more = pixels(bytes) - pixels(textBytes_);
    if (more > pixelsLeft_)
        throw TextBeyondBudget(bytes);
    pixelsLeft_ -= more;
    textBytes_ = bytes;
}

platform::PicturePtr LoadOlePicture(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    return platform::Picture::Load(bytes);
}

QByteArray SavePictureBytes(const platform::PicturePtr &picture)
{
    return picture ? picture->Save() : QByteArray();
}

QImage LoadGdipBitmap(const QByteArray &bytes)
{
    return platform::DecodeImageBytes(bytes);
}

platform::PicturePtr LoadGdipPicture(const QByteArray &bytes)
{
    return platform::Picture::FromImage(LoadGdipBitmap(bytes));
}

bool IsGif(const QByteArray &bytes)
{
    return bytes.size() >= kGifHeaderSize && bytes.startsWith("GIF");
}

DecodedPicture DecodePictureBytes(const QByteArray &bytes, const QByteArray &adjustment)
{
    DecodeSession *const session = g_session;
    return session ? session->DecodeOnce(bytes, adjustment) : Decode(bytes);
}

QByteArray ContentKey(int32_t imageType, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QByteArray();
    QByteArray key(12, '\0');
    qToLittleEndian<qint32>(imageType, key.data());
    qToLittleEndian<qint64>(bytes.size(), key.data() + 4);
    return key + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

namespace {

// The shared images by key, held weakly: their holders keep them.
struct SharedImages {
    QMutex mutex;
    QHash<QByteArray, std::weak_ptr<const QImage>> images;
    // Keys stored since the last sweep of the ones no holder keeps.
    int sinceSweep = 0;

    void Sweep()
    {
        for (auto it = images.begin(); it != images.end();)
            it = it.value().expired() ? images.erase(it) : std::next(it);
        sinceSweep = 0;
    }
};

SharedImages &Shared()
{
    static SharedImages shared;
    return shared;
}

} // namespace

std::shared_ptr<const QImage> SharedImage(const QByteArray &key, const std::function<QImage()> &make)
{
    if (key.isEmpty()) {
        QImage image = make();
        return image.isNull() ? nullptr : std::make_shared<const QImage>(std::move(image));
    }
    SharedImages &shared = Shared();
    {
        QMutexLocker lock(&shared.mutex);
        if (auto held = shared.images.value(key).lock())
            return held;
    }
    // Made outside the lock: a decode takes long, and may ask for others.
    QImage image = make();
    if (image.isNull())
        return nullptr;
    auto made = std::make_shared<const QImage>(std::move(image));
    QMutexLocker lock(&shared.mutex);
    // Another thread may have made it meanwhile: its image is the one kept.
    std::weak_ptr<const QImage> &slot = shared.images[key];
    if (auto held = slot.lock())
        return held;
    slot = made;
    if (++shared.sinceSweep >= 64 && shared.sinceSweep >= shared.images.size() / 2)
        shared.Sweep();
    return made;
}

int SharedImageCount()
{
    SharedImages &shared = Shared();
    QMutexLocker lock(&shared.mutex);
    shared.Sweep();
    return int(shared.images.size());
}

int64_t SharedImagePixels(const QByteArray &exceptKey)
{
    SharedImages &shared = Shared();
    QMutexLocker lock(&shared.mutex);
    int64_t pixels = 0;
    for (auto it = shared.images.cbegin(); it != shared.images.cend(); ++it) {
        if (!exceptKey.isEmpty() && it.key().startsWith(exceptKey))
            continue;
        if (const auto image = it.value().lock())
            pixels += int64_t(image->width()) * image->height();
    }
    return pixels;
}

} // namespace PictureBytes
} // namespace kvLabelPrinter5
