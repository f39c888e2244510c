// ImagePlus: one picture of the document (the picture of a graphic element,
// of a page box, or the sheet picture of the control). The picture is kept
// as bytes, never as a live image: ImageData holds the picture's stream form
// and, for pictures that only the image readers decode (PNG, TIFF, GIF, ...),
// GdipSourceStream holds the file bytes exactly as loaded. On top of the
// picture it carries a colour adjustment (scale factors for red, green, blue
// and alpha and a gamma value), the alignment flags that place it in its box
// and the interpolation mode used when it is scaled.
//
// Drawing code asks GetDrawImage for the image ready to draw. With
// PersistGdiPlus the decoded image and the adjusted image stay cached until a
// load or a colour setting changes them; without it every call decodes the
// stored bytes again and nothing stays in memory between draws.
//
// A load that fails keeps the picture that was there before, raises Change
// once like every load, and then raises error 321.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/model/ImageAttributes.h"
#include "platform/Event.h"
#include "platform/Picture.h"

namespace kvLabelPrinter5 {

// How a picture is placed in its box (flags; the drawing code reads them).
enum LabelPrinterPictureAlignment : int32_t {
    kvPA_Left = 1,
    kvPA_Center = 2,
    kvPA_Right = 4,
    kvPA_Top = 8,
    kvPA_Middle = 16,
    kvPA_Bottom = 32,
    kvPA_Stretch = 4096,
    kvPA_Zoom = 65536,
};

enum LabelPrinterImageType : int32_t {
    kvIP_LegacyGdi = 0, // the picture lives in ImageData only
    kvIP_Gdiplus = 1,   // decoded by the image readers; GdipSourceStream holds the file bytes
};

enum LabelPrinterInterpolationMode : int32_t {
    kvIM_LowQuality = 1,
    kvIM_HighQuality = 2,
    kvIM_Bilinear = 3,
    kvIM_Bicubic = 4,
    kvIM_NearestNeighbor = 5,
    kvIM_HighQualityBilinear = 6,
    kvIM_HighQualityBicubic = 7,
};

// What GetDrawImage hands to the drawing code. Images are shared copies, so
// a record stays valid whatever happens to the ImagePlus afterwards.
struct ImageDrawRecord {
    // The colour adjustment; null when the picture is drawn unadjusted.
    std::shared_ptr<const ImageAttributes> attributes;
    // The decoded picture; null when there is nothing to draw.
    QImage image;
    // image through attributes (Format_ARGB32); null without attributes.
    QImage adjustedImage;
    float widthMm = 0.0f;
    float heightMm = 0.0f;
    int32_t widthPx = 0;
    int32_t heightPx = 0;
    // The picture the image came from, when the record keeps it.
    platform::PicturePtr picture;
    // The shared images behind image and adjustedImage: while a record
    // keeps them, every picture of equal bytes (and equal adjustment) is
    // drawn from the same pixels (see PictureBytes::SharedImage).
    std::shared_ptr<const QImage> sharedImage;
    std::shared_ptr<const QImage> sharedAdjusted;

    bool HasImage() const { return !image.isNull(); }
    // The image to draw: the adjusted image when there is one.
    const QImage &ImageToDraw() const { return adjustedImage.isNull() ? image : adjustedImage; }
};

class ImagePlus {
public:
    ImagePlus();
    ~ImagePlus();
    ImagePlus(const ImagePlus &) = delete;
    ImagePlus &operator=(const ImagePlus &) = delete;

    // Raised after every change of the picture or of a drawing setting.
    platform::Event<> Change;

    // Drops the picture: no ImageData, no GdipSourceStream, type 0, size 0.
    void ClearPicture();

    // A new picture object made from ImageData; null without a picture.
    platform::PicturePtr Picture() const;
    // A String is a file path, a QByteArray image or picture-stream bytes (an
    // empty one clears the picture); any other type raises 380.
    void SetPicture(const QVariant &value);
    // Loads a picture object; null clears the picture.
    void SetPicture(const platform::PicturePtr &picture);
    void SetPicture(std::nullptr_t) { SetPicture(platform::PicturePtr()); }

    LabelPrinterImageType ImageType() const { return imageType_; }
    QByteArray GdipSourceStream() const { return gdipSourceStream_; }
    QByteArray ImageData() const { return imageData_; }

    // Scale factors of the colour matrix, 0 to 1 (1 = unchanged); others raise 380.
    float Red() const { return red_; }
    void SetRed(float value);
    float Green() const { return green_; }
    void SetGreen(float value);
    float Blue() const { return blue_; }
    void SetBlue(float value);
    float Alpha() const { return alpha_; }
    void SetAlpha(float value);
    // Red, Green, Blue, Alpha and Gamma back to 1; raises Change always.
    void Reset();
    // Gamma correction, 0 to 1 (1 = none); others raise 380.
    float Gamma() const { return gamma_; }
    void SetGamma(float value);

    // LabelPrinterPictureAlignment flags; any value is taken.
    int32_t PictureAlign() const { return pictureAlign_; }
    void SetPictureAlign(int32_t value);

    // Keep the decoded and adjusted image between draws. No Change.
    bool PersistGdiPlus() const { return persistGdiPlus_; }
    void SetPersistGdiPlus(bool value);

    // 1 to 7; others raise 380.
    LabelPrinterInterpolationMode InterpolationMode() const { return interpolationMode_; }
    void SetInterpolationMode(int32_t value);

    // Size of the picture in millimetres; 0 without a picture.
    float Width() const { return width_; }
    float Height() const { return height_; }

    // A picture of an image file, flattened onto white, without touching this
    // object; 321 when the file cannot be read or decoded.
    platform::PicturePtr GetPictureFormFile(const QString &fileName) const;

    // --- engine-internal ---------------------------------------------------
    bool HasPicture() const { return hasPicture_; }
    // No colour matrix and Gamma exactly 1.
    bool IsUnadjusted() const { return !matrixFlag_ && gamma_ == 1.0f; }
    // The image and sizes to draw, and the colour adjustment to draw it with.
    // Pictures of equal bytes share their decoded image, and those of equal
    // bytes and adjustment their adjusted one: a record holds a shared copy
    // that no other picture changes.
    ImageDrawRecord GetDrawImage();
    // What identifies the image drawn: equal for pictures of equal bytes
    // (see PictureBytes::ContentKey); empty without a picture.
    QByteArray ContentKey() const;
    // What identifies the colour adjustment: empty when unadjusted.
    QByteArray AdjustmentKey() const;
    // Stores the type as given (the label-file reader, before LoadFromBytes).
    void SetImageType(int32_t type)
    {
        imageType_ = static_cast<LabelPrinterImageType>(type);
        contentKey_.clear();
    }
    // Loads picture bytes (image-file bytes or the picture stream form). An
    // array of fewer than two bytes clears the picture. True on success; a
    // failure raises 321 after Change and keeps the previous picture.
    bool LoadFromBytes(const QByteArray &bytes);
    // Why the last load's bytes did not decode (no picture, damaged, or
    // larger than can be decoded here); None after a load that did not fail
    // and after a file that could not be read.
    platform::PictureDecodeFailure LoadFailure() const { return loadFailure_; }
    // Stored picture bytes that do not decode on this machine (the label-file
    // reader, after LoadFromBytes failed): kept exactly as they were read,
    // the image type with them, so that every save writes them back as they
    // are. They are not drawn (no picture, size 0, Picture() null); a later
    // load or ClearPicture replaces them as it replaces any picture. No Change.
    void KeepUndecoded(int32_t imageType, const QByteArray &imageData, const QByteArray &sourceStream,
                       platform::PictureDecodeFailure why);
    // Why the bytes kept by KeepUndecoded are not drawn; None when the
    // object holds no such bytes.
    platform::PictureDecodeFailure UndecodedFailure() const { return undecoded_; }
    // Drops ImageData and the cached image and attributes (owner teardown).
    void ReleaseImage();
    // Drops the picture as ClearPicture does, but raises no Change: for a
    // holder that loads the next picture before the element is drawn again
    // (the merge between two labels), so that nothing is redrawn for it.
    void ReleasePicture();

    // What a picture file may take for each of its bytes at the most: the
    // bytes are copied up to eight times on their way (read, handed to the
    // decoder, kept by the picture, saved and undone) whatever pixels they
    // decode to.
    static constexpr int64_t kMemoryPerFileByte = 10;
    // The largest picture file that is read, in bytes: a tenth of the
    // program's memory budget (kMemoryPerFileByte), so that a photograph the
    // machine can hold is never refused for a fixed size, and a file of few
    // pixels and many bytes stays within the budget.
    static int64_t MaxPictureFileBytes();

private:
    enum class LoadResult { Loaded, Cleared, Failed };
    template <typename Work> void RunLoad(Work &&work);
    LoadResult LoadFile(const QString &path);
    LoadResult LoadBytes(const QByteArray &bytes);
    void Commit(const platform::PicturePtr &picture, int32_t imageType, const QByteArray &sourceStream,
                const QImage &sourceImage);
    void ClearState();
    void RaiseChange();
    void SetScale(float &field, float value);
    void UpdateFlags();
    void RefreshAttributes();
    void DisposeCachedImage();
    void RefreshImageCache(platform::PicturePtr picture = nullptr, QImage sourceImage = QImage());
    std::shared_ptr<const ImageAttributes> CurrentAttributes() const;

    float red_ = 1.0f;
    float green_ = 1.0f;
    float blue_ = 1.0f;
    float alpha_ = 1.0f;
    float gamma_ = 1.0f;
    bool matrixFlag_ = false;
    bool eventsSuspended_ = false;
    int32_t pictureAlign_ = kvPA_Stretch;
    QByteArray imageData_;
    bool hasPicture_ = false;
    bool persistGdiPlus_ = false;
    LabelPrinterInterpolationMode interpolationMode_ = kvIM_NearestNeighbor;
    float width_ = 0.0f;
    float height_ = 0.0f;
    LabelPrinterImageType imageType_ = kvIP_LegacyGdi;
    QByteArray gdipSourceStream_;
    platform::PictureDecodeFailure loadFailure_ = platform::PictureDecodeFailure::None;
    platform::PictureDecodeFailure undecoded_ = platform::PictureDecodeFailure::None;

    // ContentKey, worked out when first asked for; empty: not yet.
    mutable QByteArray contentKey_;

    // Kept while PersistGdiPlus is True.
    ImageDrawRecord cached_;
    std::shared_ptr<const ImageAttributes> cachedAttributes_;
    bool cachedAdjustedValid_ = false;
};

} // namespace kvLabelPrinter5
