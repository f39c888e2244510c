#include "engine/model/PictureBytes.h"

#include "platform/MemoryBudget.h"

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

DecodedPicture DecodeSession::DecodeOnce(const QByteArray &bytes)
{
    const auto it = decoded_.constFind(bytes);
    if (it != decoded_.cend())
        return it.value();
    platform::PictureDecodeBudget budget(pixelsLeft_);
    DecodedPicture decoded;
    try {
        decoded = Decode(bytes);
    } catch (const platform::PictureBudgetExceeded &) {
        pixelsLeft_ = budget.Left();
        throw;
    }
    pixelsLeft_ = budget.Left();
    decoded_.insert(bytes, decoded);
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

DecodedPicture DecodePictureBytes(const QByteArray &bytes)
{
    DecodeSession *const session = g_session;
    return session ? session->DecodeOnce(bytes) : Decode(bytes);
}

} // namespace PictureBytes
} // namespace kvLabelPrinter5
