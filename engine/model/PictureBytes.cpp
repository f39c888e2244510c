#include "engine/model/PictureBytes.h"

namespace kvLabelPrinter5 {
namespace PictureBytes {

namespace {
constexpr int kGifHeaderSize = 13;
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
    DecodedPicture out;
    if (!IsGif(bytes)) {
        out.picture = LoadOlePicture(bytes);
        if (out.picture && !out.picture->Image().isNull())
            return out;
        out.picture.reset();
    }
    QImage image = LoadGdipBitmap(bytes);
    if (image.isNull())
        return out;
    out.picture = platform::Picture::FromImage(image);
    if (!out.picture)
        return out;
    out.imageType = 1;
    out.sourceStream = bytes;
    out.sourceImage = std::move(image);
    return out;
}

} // namespace PictureBytes
} // namespace kvLabelPrinter5
