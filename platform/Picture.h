// The picture object that hosts pass in and get out: the image-file bytes it
// was made from, the image decoded from them and its kind. A picture never
// changes after it is made; it is shared through PicturePtr.
//
// A picture saves itself in a small stream form of our own (Save) and reads
// that form back (Load); label files and undo snapshots carry it unchanged.
// Load also takes the bytes of a BMP, JPEG, GIF or icon file directly.
//
// Every decoder of picture bytes goes through DecodeImageBytes, which reads
// untrusted bytes: it takes six formats only, chosen by their first bytes
// before any decoder runs, and refuses truncated files it can recognise as
// such and images larger than the decode limits.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

namespace platform {

// The longest side of a picture: the pixels of a line of 32-bit pixels are
// counted in an int.
constexpr int32_t kMaxPictureSide = (std::numeric_limits<int32_t>::max() - 31) / 32;

// The largest picture that is decoded; larger ones are refused before any
// pixel memory is taken. The pixels follow the program's memory budget at
// what a picture holds for each pixel while it is decoded and drawn
// (MemoryBudgetPicturePixels; never more than an int counts), where a
// picture read in floats of 32 bits a channel counts half as many pixels
// again for the more its decode holds; a side may be as long as a line of
// pixels can be.
struct PictureDecodeLimits {
    int32_t maxSide = kMaxPictureSide; // pixels, each of width and height
    int64_t maxPixels = 0;             // width x height; 0: what the memory budget holds
};
// The limits in force, maxPixels worked out.
PictureDecodeLimits DecodeLimits();
// Puts other limits in force; {} goes back to the machine's.
void SetDecodeLimits(const PictureDecodeLimits &limits);

// Why picture bytes gave no picture.
enum class PictureDecodeFailure {
    None = 0,
    NotAPicture, // none of the formats read here (a text, an SVG, WebP, ...)
    Damaged,     // cut short, or its header or data do not hold together
    TooLarge,    // more pixels or a longer side than can be decoded here
    TooManyScans, // a JPEG of far more scans than a real one has: minutes to decode
};

// Decodes the first image of image-file bytes: BMP, GIF, JPEG, PNG, TIFF or
// an icon or cursor. Returns a null image when the bytes are none of these,
// are cut short, or exceed the decode limits (every decoder also gets an
// allocation limit that matches them); failure, when given, then says which
// (None on success). An image whose reader does not tell its size before
// it decodes is measured from the file's own header where the format has
// one (the screen of a GIF, the picture inside an icon), so that a picture
// refused for its size is told as such. When format is given it receives
// the format name ("bmp", "gif", "jpeg", "png", "tiff", "ico", "cur"), empty
// on failure. The result is Format_ARGB32 when the image has an alpha
// channel, otherwise Format_RGB32. Inside a PictureDecodeBudget an image
// that would pass the budget, or has more pixels than the limits allow,
// throws PictureBudgetExceeded before it is decoded.
QImage DecodeImageBytes(const QByteArray &bytes, QByteArray *format = nullptr,
                        PictureDecodeFailure *failure = nullptr);

// The format name of image-file bytes from their first bytes (as for
// DecodeImageBytes); empty for any other format. No decoder runs.
QByteArray DetectImageFormat(const QByteArray &bytes);

// True for the formats the picture object's loader reads directly (BMP,
// JPEG, GIF, icons and cursors); the others come only in the stream form.
bool IsPictureLoaderFormat(const QByteArray &format);

// Thrown by a decode inside a PictureDecodeBudget that would pass it, or
// of a picture with more pixels than the decode limits allow; Pixels() are
// those of the picture refused.
class PictureBudgetExceeded : public std::runtime_error {
public:
    explicit PictureBudgetExceeded(int64_t pixels = 0)
        : std::runtime_error("picture decode budget exceeded"), pixels_(pixels)
    {
    }
    int64_t Pixels() const { return pixels_; }

private:
    int64_t pixels_;
};

// Bounds the pixels that all decodes on this thread take together while it
// lives (for example one label-file load): each decode counts the pixels of
// its image, and one that would pass the budget is not run but throws
// PictureBudgetExceeded. Budgets nest; the innermost one counts.
class PictureDecodeBudget {
public:
    explicit PictureDecodeBudget(int64_t pixels);
    ~PictureDecodeBudget();
    PictureDecodeBudget(const PictureDecodeBudget &) = delete;
    PictureDecodeBudget &operator=(const PictureDecodeBudget &) = delete;

    // The budget of this thread; null outside any.
    static PictureDecodeBudget *Current();
    int64_t Left() const { return left_; }
    // Takes the pixels of a w x h image, or throws PictureBudgetExceeded.
    void Take(int64_t width, int64_t height);

private:
    int64_t left_;
    PictureDecodeBudget *outer_;
};

// A bitmap has no transparency: the image over opaque white, Format_RGB32.
QImage FlattenOntoWhite(const QImage &image);

// Screen resolution at which pictures get their physical size: 96 dots per
// inch, as on the desktop the label files come from.
constexpr int32_t kPictureDpi = 96;

// Pixels at kPictureDpi to HIMETRIC units (0.01 mm), rounded.
int32_t PixelsToHimetric(int32_t pixels);

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

class Picture {
public:
    // The picture kinds of the platform's picture objects.
    enum Type : int16_t {
        kPicTypeNone = 0,
        kPicTypeBitmap = 1,
        kPicTypeMetafile = 2,
        kPicTypeIcon = 3,
        kPicTypeEnhMetafile = 4,
    };

    // Reads a picture from its stream form (Save), or from the bytes of a
    // BMP, JPEG, GIF, icon or cursor file. Null for anything else (refused
    // before it is decoded), for a damaged stream and for bytes that do not
    // decode. A bitmap's transparent parts become white. failure, when
    // given, says why there is none (None when there is one).
    static PicturePtr Load(const QByteArray &bytes, PictureDecodeFailure *failure = nullptr);

    // A bitmap picture of an image (the platform's picture of a device
    // bitmap): opaque, stored as PNG bytes. Null for a null image.
    static PicturePtr FromImage(const QImage &image);

    // A bitmap picture of image-file bytes that the caller has decoded
    // (DecodeImageBytes): the image flattened onto white, the bytes kept as
    // they are, so that nothing is encoded again. Null for a null image.
    static PicturePtr FromFileImage(const QByteArray &bytes, const QByteArray &format, const QImage &image);

    // The stream form: what Load reads back.
    QByteArray Save() const;

    Type PictureType() const { return type_; }
    // The decoded image (Format_RGB32 for bitmaps, Format_ARGB32 for icons
    // with transparency).
    const QImage &Image() const { return image_; }
    // The image-file bytes the picture holds, unchanged since they were loaded.
    const QByteArray &Data() const { return data_; }
    // Format name of Data() ("bmp", "jpeg", "png", "ico", ...).
    const QByteArray &Format() const { return format_; }
    // Size in HIMETRIC units (0.01 mm) at kPictureDpi.
    int32_t Width() const { return PixelsToHimetric(image_.width()); }
    int32_t Height() const { return PixelsToHimetric(image_.height()); }

private:
    Picture(Type type, QImage image, QByteArray data, QByteArray format);
    static PicturePtr FromFileBytes(const QByteArray &bytes, bool stream, PictureDecodeFailure *failure);

    Type type_;
    QImage image_;
    QByteArray data_;
    QByteArray format_;
};

// The stream form, version 1 (all numbers little-endian):
//   offset 0   4 bytes  "KVPI"
//   offset 4   uint16   version (1)
//   offset 6   uint16   picture type (1 bitmap, 3 icon)
//   offset 8   uint32   length n of the image-file bytes
//   offset 12  n bytes  the image-file bytes
// and nothing after them.
namespace PictureStream {
constexpr char kMagic[4] = {'K', 'V', 'P', 'I'};
constexpr uint16_t kVersion = 1;
constexpr int kHeaderSize = 12;

// True when the bytes start with the stream form's magic.
bool HasMagic(const QByteArray &bytes);
QByteArray Write(Picture::Type type, const QByteArray &fileBytes);
// Splits a stream into type and file bytes; false for a damaged or unknown
// stream (wrong magic, newer version, length beyond the data, trailing data,
// unknown type).
bool Read(const QByteArray &stream, Picture::Type *type, QByteArray *fileBytes);
} // namespace PictureStream

} // namespace platform
