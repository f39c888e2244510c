#include "engine/model/ImagePlus.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <bit>
#include <cmath>

#include "engine/control/EngineErrors.h"
#include "engine/model/PictureBytes.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/RegularFile.h"

namespace kvLabelPrinter5 {

namespace {

bool IsUnitValue(float value)
{
    return !std::isnan(value) && value >= 0.0f && value <= 1.0f;
}

float HimetricToMm(int32_t himetric)
{
    return float(himetric) / 100.0f;
}

// Reads a whole picture file. Missing: the path names no regular file, or an
// empty one (the picture is then simply cleared). Failed: too large or unreadable.
enum class FileRead { Read, Missing, Failed };
FileRead ReadPictureFile(const QString &path, int64_t maxBytes, QByteArray *bytes)
{
    if (path.isEmpty())
        return FileRead::Missing;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return FileRead::Missing;
    if (info.size() > maxBytes)
        return FileRead::Failed;
    QFile file;
    if (!platform::OpenRegularFile(file, path)) // swapped for a pipe since: no waiting on it
        return FileRead::Failed;
    std::optional<QByteArray> read = platform::ReadWholeWithin(file, maxBytes);
    if (!read)
        return FileRead::Failed;
    *bytes = std::move(*read);
    return bytes->isEmpty() ? FileRead::Missing : FileRead::Read;
}

} // namespace

ImagePlus::ImagePlus() = default;

int64_t ImagePlus::MaxPictureFileBytes()
{
    return platform::MemoryBudget() / kMemoryPerFileByte;
}

ImagePlus::~ImagePlus() = default;

void ImagePlus::RaiseChange()
{
    if (!eventsSuspended_)
        Change.Raise();
}

// Every load: the events are held back while it runs, Change is raised once
// at the end whatever the outcome, and only then is a failure reported.
template <typename Work> void ImagePlus::RunLoad(Work &&work)
{
    const bool wasSuspended = eventsSuspended_;
    eventsSuspended_ = true;
    LoadResult result = LoadResult::Failed;
    loadFailure_ = platform::PictureDecodeFailure::None;
    try {
        result = work();
    } catch (...) {
        eventsSuspended_ = wasSuspended;
        RaiseChange();
        throw;
    }
    eventsSuspended_ = wasSuspended;
    RaiseChange();
    if (result == LoadResult::Failed)
        RaiseLibraryError(platform::kErrInvalidFileFormat);
}

void ImagePlus::ClearState()
{
    imageData_.clear();
    gdipSourceStream_.clear();
    imageType_ = kvIP_LegacyGdi;
    hasPicture_ = false;
    undecoded_ = platform::PictureDecodeFailure::None;
    contentKey_.clear();
    DisposeCachedImage();
    width_ = 0.0f;
    height_ = 0.0f;
}

void ImagePlus::ClearPicture()
{
    ClearState();
    RaiseChange();
}

void ImagePlus::Commit(const platform::PicturePtr &picture, int32_t imageType, const QByteArray &sourceStream,
                       const QImage &sourceImage)
{
    ClearState();
    imageType_ = static_cast<LabelPrinterImageType>(imageType);
    gdipSourceStream_ = imageType == kvIP_Gdiplus ? sourceStream : QByteArray();
    imageData_ = PictureBytes::SavePictureBytes(picture);
    RefreshImageCache(picture, sourceImage);
    hasPicture_ = true;
}

// The picture is decoded completely before anything is replaced, so bytes
// that do not decode leave the previous picture as it was.
ImagePlus::LoadResult ImagePlus::LoadBytes(const QByteArray &bytes)
{
    if (bytes.size() < 2) {
        ClearState();
        return LoadResult::Cleared;
    }
    PictureBytes::DecodedPicture decoded = PictureBytes::DecodePictureBytes(bytes, AdjustmentKey());
    if (!decoded.picture) {
        loadFailure_ = decoded.failure;
        return LoadResult::Failed;
    }
    Commit(decoded.picture, decoded.imageType, decoded.sourceStream, decoded.sourceImage);
    return LoadResult::Loaded;
}

ImagePlus::LoadResult ImagePlus::LoadFile(const QString &path)
{
    QByteArray bytes;
    switch (ReadPictureFile(path, MaxPictureFileBytes(), &bytes)) {
    case FileRead::Missing: ClearState(); return LoadResult::Cleared;
    case FileRead::Failed: return LoadResult::Failed;
    case FileRead::Read: break;
    }
    PictureBytes::DecodedPicture decoded = PictureBytes::DecodePictureBytes(bytes, AdjustmentKey());
    if (!decoded.picture) {
        loadFailure_ = decoded.failure;
        return LoadResult::Failed;
    }
    Commit(decoded.picture, decoded.imageType, decoded.sourceStream, decoded.sourceImage);
    return LoadResult::Loaded;
}

void ImagePlus::KeepUndecoded(int32_t imageType, const QByteArray &imageData, const QByteArray &sourceStream,
                              platform::PictureDecodeFailure why)
{
    ClearState();
    imageType_ = static_cast<LabelPrinterImageType>(imageType);
    imageData_ = imageData;
    gdipSourceStream_ = sourceStream;
    undecoded_ = why == platform::PictureDecodeFailure::None ? platform::PictureDecodeFailure::Damaged : why;
}

platform::PicturePtr ImagePlus::Picture() const
{
    if (undecoded_ != platform::PictureDecodeFailure::None)
        return nullptr;
    return PictureBytes::LoadOlePicture(imageData_);
}

void ImagePlus::SetPicture(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString path = value.toString();
        RunLoad([&] { return LoadFile(path); });
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (bytes.isEmpty()) {
            ClearPicture();
            return;
        }
        RunLoad([&] { return LoadBytes(bytes); });
        return;
    }
    default: RaiseLibraryError(platform::kErrInvalidPropertyValue);
    }
}

void ImagePlus::SetPicture(const platform::PicturePtr &picture)
{
    RunLoad([&] {
        ClearState();
        if (!picture)
            return LoadResult::Cleared;
        Commit(picture, kvIP_LegacyGdi, QByteArray(), QImage());
        return LoadResult::Loaded;
    });
}

bool ImagePlus::LoadFromBytes(const QByteArray &bytes)
{
    RunLoad([&] { return LoadBytes(bytes); });
    return true;
}

void ImagePlus::UpdateFlags()
{
    matrixFlag_ = red_ != 1.0f || green_ != 1.0f || blue_ != 1.0f || alpha_ != 1.0f;
}

QByteArray ImagePlus::ContentKey() const
{
    if (!hasPicture_ || undecoded_ != platform::PictureDecodeFailure::None)
        return QByteArray();
    if (contentKey_.isEmpty())
        contentKey_ = imageType_ == kvIP_Gdiplus && !gdipSourceStream_.isEmpty()
                          ? PictureBytes::ContentKey(kvIP_Gdiplus, gdipSourceStream_)
                          : PictureBytes::ContentKey(kvIP_LegacyGdi, imageData_);
    return contentKey_;
}

QByteArray ImagePlus::AdjustmentKey() const
{
    if (IsUnadjusted())
        return QByteArray();
    // The settings by their exact bits.
    QByteArray key(20, '\0');
    int at = 0;
    for (const float v : {red_, green_, blue_, alpha_, gamma_}) {
        qToLittleEndian<quint32>(std::bit_cast<quint32>(v), key.data() + at);
        at += 4;
    }
    return key;
}

std::shared_ptr<const ImageAttributes> ImagePlus::CurrentAttributes() const
{
    return std::make_shared<const ImageAttributes>(red_, green_, blue_, alpha_, gamma_);
}

void ImagePlus::RefreshAttributes()
{
    if (!persistGdiPlus_)
        return;
    cachedAttributes_ = CurrentAttributes();
    cached_.adjustedImage = QImage();
    cachedAdjustedValid_ = false;
}

void ImagePlus::SetScale(float &field, float value)
{
    if (!IsUnitValue(value))
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    if (value == field)
        return;
    field = value;
    UpdateFlags();
    RefreshAttributes();
    RaiseChange();
}

void ImagePlus::SetRed(float value)
{
    SetScale(red_, value);
}
void ImagePlus::SetGreen(float value)
{
    SetScale(green_, value);
}
void ImagePlus::SetBlue(float value)
{
    SetScale(blue_, value);
}
void ImagePlus::SetAlpha(float value)
{
    SetScale(alpha_, value);
}

void ImagePlus::SetGamma(float value)
{
    if (!IsUnitValue(value))
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    if (value == gamma_)
        return;
    gamma_ = value;
    UpdateFlags();
    RefreshAttributes();
    RaiseChange();
}

void ImagePlus::Reset()
{
    red_ = green_ = blue_ = alpha_ = gamma_ = 1.0f;
    UpdateFlags();
    RefreshAttributes();
    RaiseChange();
}

void ImagePlus::SetPictureAlign(int32_t value)
{
    if (value == pictureAlign_)
        return;
    pictureAlign_ = value;
    RaiseChange();
}

void ImagePlus::SetInterpolationMode(int32_t value)
{
    if (value == interpolationMode_)
        return;
    if (value < kvIM_LowQuality || value > kvIM_HighQualityBicubic)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    interpolationMode_ = static_cast<LabelPrinterInterpolationMode>(value);
    RaiseChange();
}

void ImagePlus::SetPersistGdiPlus(bool value)
{
    if (value == persistGdiPlus_)
        return;
    persistGdiPlus_ = value;
    cachedAttributes_.reset();
    RefreshAttributes();
    DisposeCachedImage();
    if (persistGdiPlus_ && hasPicture_)
        RefreshImageCache();
}

void ImagePlus::DisposeCachedImage()
{
    cached_ = ImageDrawRecord{};
    cachedAdjustedValid_ = false;
}

// Measures the picture and, with PersistGdiPlus, decodes the image to draw:
// the file bytes for image type 1 (so that transparency is kept), else the
// picture itself. A picture or source image the caller has just decoded is
// taken as it is.
void ImagePlus::RefreshImageCache(platform::PicturePtr picture, QImage sourceImage)
{
    DisposeCachedImage();
    if (!picture)
        picture = PictureBytes::LoadOlePicture(imageData_);
    if (picture) {
        width_ = HimetricToMm(picture->Width());
        height_ = HimetricToMm(picture->Height());
    }
    if (!persistGdiPlus_)
        return;
    // The key before the picture counts as held: the image is the one of
    // the bytes the picture is committed with.
    const bool fromSource = imageType_ == kvIP_Gdiplus && !gdipSourceStream_.isEmpty();
    const QByteArray key = fromSource ? PictureBytes::ContentKey(kvIP_Gdiplus, gdipSourceStream_)
                                      : PictureBytes::ContentKey(kvIP_LegacyGdi, imageData_);
    contentKey_ = key;
    const std::shared_ptr<const QImage> shared = PictureBytes::SharedImage(key, [&]() -> QImage {
        if (fromSource)
            return sourceImage.isNull() ? PictureBytes::LoadGdipBitmap(gdipSourceStream_) : sourceImage;
        return picture ? picture->Image() : QImage();
    });
    if (!shared)
        return;
    const QImage &image = *shared;
    cached_.image = image;
    cached_.sharedImage = shared;
    cached_.widthPx = image.width();
    cached_.heightPx = image.height();
    if (picture) {
        cached_.widthMm = HimetricToMm(picture->Width());
        cached_.heightMm = HimetricToMm(picture->Height());
    }
}

ImageDrawRecord ImagePlus::GetDrawImage()
{
    if (persistGdiPlus_) {
        ImageDrawRecord record = cached_;
        if (!record.HasImage() || IsUnadjusted() || !cachedAttributes_) {
            record.attributes.reset();
            record.adjustedImage = QImage();
            record.sharedAdjusted.reset();
            return record;
        }
        if (!cachedAdjustedValid_) {
            const QImage image = cached_.image;
            const auto attributes = cachedAttributes_;
            cached_.sharedAdjusted = PictureBytes::SharedImage(
                ContentKey() + AdjustmentKey(), [&image, &attributes] { return attributes->Apply(image); });
            cached_.adjustedImage = cached_.sharedAdjusted ? *cached_.sharedAdjusted : QImage();
            cachedAdjustedValid_ = true;
        }
        record.attributes = cachedAttributes_;
        record.adjustedImage = cached_.adjustedImage;
        record.sharedAdjusted = cached_.sharedAdjusted;
        return record;
    }

    ImageDrawRecord record;
    if (undecoded_ != platform::PictureDecodeFailure::None)
        return record;
    // Decoded again unless another holder of equal bytes keeps the image.
    const QByteArray key = ContentKey();
    if (imageType_ == kvIP_Gdiplus) {
        if (gdipSourceStream_.isEmpty())
            return record;
        record.sharedImage =
            PictureBytes::SharedImage(key, [this] { return PictureBytes::LoadGdipBitmap(gdipSourceStream_); });
        if (!record.sharedImage)
            return record;
        record.widthMm = HimetricToMm(platform::PixelsToHimetric(record.sharedImage->width()));
        record.heightMm = HimetricToMm(platform::PixelsToHimetric(record.sharedImage->height()));
    } else {
        platform::PicturePtr picture = Picture();
        if (!picture)
            return record;
        record.widthMm = HimetricToMm(picture->Width());
        record.heightMm = HimetricToMm(picture->Height());
        record.picture = picture;
        record.sharedImage = PictureBytes::SharedImage(key, [&picture] { return picture->Image(); });
        if (!record.sharedImage)
            return record;
    }
    const QImage &image = *record.sharedImage;
    record.image = image;
    record.widthPx = image.width();
    record.heightPx = image.height();
    if (!IsUnadjusted()) {
        record.attributes = CurrentAttributes();
        const auto attributes = record.attributes;
        record.sharedAdjusted =
            PictureBytes::SharedImage(key + AdjustmentKey(), [&image, &attributes] { return attributes->Apply(image); });
        if (record.sharedAdjusted)
            record.adjustedImage = *record.sharedAdjusted;
    }
    return record;
}

void ImagePlus::ReleaseImage()
{
    imageData_.clear();
    contentKey_.clear();
    cachedAttributes_.reset();
    DisposeCachedImage();
}

void ImagePlus::ReleasePicture()
{
    ClearState();
}

platform::PicturePtr ImagePlus::GetPictureFormFile(const QString &fileName) const
{
    QByteArray bytes;
    if (ReadPictureFile(fileName, MaxPictureFileBytes(), &bytes) != FileRead::Read)
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    const QImage image = platform::DecodeImageBytes(bytes);
    if (image.isNull())
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    return platform::Picture::FromImage(image);
}

} // namespace kvLabelPrinter5
