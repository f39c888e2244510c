// Conversions between picture objects, decoded images and byte arrays, and
// the decoding of picture bytes that an ImagePlus loads.
//
// Two decoders meet here. The picture loader (LoadOlePicture) reads the
// picture stream form and the formats the platform's picture objects have
// always read (BMP, JPEG, GIF, icons); pictures it reads keep their bytes as
// they are. Everything else the image readers decode (PNG, TIFF, ...) is
// loaded by LoadGdipPicture: the picture object then holds the image
// flattened onto opaque white and the file bytes as they are (never encoded
// again), and the file bytes are kept beside it so that drawing can decode
// them again with their transparency.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/Picture.h"

namespace kvLabelPrinter5 {
namespace PictureBytes {

// A picture from its stream form or from BMP, JPEG, GIF or icon file bytes;
// null when the bytes are empty or refused.
platform::PicturePtr LoadOlePicture(const QByteArray &bytes);

// The stream form of a picture; empty for a null picture.
QByteArray SavePictureBytes(const platform::PicturePtr &picture);

// A picture of any image the readers decode, flattened onto opaque white;
// null when the bytes do not decode.
platform::PicturePtr LoadGdipPicture(const QByteArray &bytes);

// The decoded image of image-file bytes, transparency kept; null when the
// bytes do not decode.
QImage LoadGdipBitmap(const QByteArray &bytes);

// True when the bytes hold at least a GIF header (13 bytes) and start "GIF".
bool IsGif(const QByteArray &bytes);

// What identifies the image made of picture bytes, for sharing it: the kind
// of image made of them (0: the picture's own, 1: the file bytes decoded
// with their transparency), a digest of the bytes and their length. Empty
// for empty bytes.
QByteArray ContentKey(int32_t imageType, const QByteArray &bytes);

// Images shared by every holder of equal bytes (the same logo on many
// graphics): while one holder keeps the image of a key, the next one asking
// for that key gets the same image, its pixels held once, and `make` does
// not run; once no holder keeps it, it is gone. `make` decodes (or adjusts)
// on a miss; a null image is not kept and gives null. An empty key shares
// nothing. Safe to call from any thread.
std::shared_ptr<const QImage> SharedImage(const QByteArray &key, const std::function<QImage()> &make);
// The shared images some holder keeps now.
int SharedImageCount();
// The pixels of the shared images some holder keeps, leaving out those whose
// key begins with exceptKey (a picture about to be replaced, with its
// adjusted copies); empty exceptKey leaves out none.
int64_t SharedImagePixels(const QByteArray &exceptKey = QByteArray());

// The outcome of DecodePictureBytes.
struct DecodedPicture {
    platform::PicturePtr picture; // null when nothing decoded
    int32_t imageType = 0;        // 0: picture only; 1: sourceStream holds the file bytes
    QByteArray sourceStream;      // the bytes as given, for image type 1
    QImage sourceImage;           // for image type 1: the decoded bytes, transparency kept
    // Why nothing decoded (None when a picture did).
    platform::PictureDecodeFailure failure = platform::PictureDecodeFailure::None;
};

// Decodes picture bytes: anything but a GIF is offered to the picture loader
// first; what it refuses (and every GIF) goes to the image readers and gets
// image type 1. Bytes the loader refuses after decoding them (its own
// formats, damaged) are not decoded a second time. Inside a DecodeSession
// bytes decoded before give the same result again without decoding.
// `adjustment` names the colour adjustment the holder draws the picture
// with (empty: none): inside a DecodeSession each further adjustment of the
// same bytes is counted as the copies it makes (kAdjustedBytesPerPixel).
DecodedPicture DecodePictureBytes(const QByteArray &bytes, const QByteArray &adjustment = QByteArray());

// What a picture's pixels hold for each further way of drawing it (a colour
// adjustment of its own beside the one counted with its decode): the
// adjusted image and its copy ready to draw, four bytes each.
constexpr int64_t kAdjustedBytesPerPixel = 8;

// The pictures of one load (a label file is read twice: to prove it, then
// into the control): each distinct picture DecodePictureBytes meets is
// decoded once, and all of them together decode at most pixelBudget pixels;
// past that DecodePictureBytes throws platform::PictureBudgetExceeded.
// Other decodes meanwhile (drawing, a host's picture) do not count. Sessions
// nest; the innermost one counts.
// A text whose drawing would not fit within a load's memory budget beside
// its pictures (see DecodeSession::HoldForText).
class TextBeyondBudget : public std::runtime_error {
public:
    explicit TextBeyondBudget(int64_t bytes) : std::runtime_error("text beyond the memory budget"), bytes_(bytes) {}
    // What the text's drawing holds.
    int64_t Bytes() const { return bytes_; }

private:
    int64_t bytes_;
};

class DecodeSession {
public:
    explicit DecodeSession(int64_t pixelBudget);
    ~DecodeSession();
    DecodeSession(const DecodeSession &) = delete;
    DecodeSession &operator=(const DecodeSession &) = delete;

    static DecodeSession *Current();
    int64_t PixelsLeft() const { return pixelsLeft_; }
    // The decoded picture of the bytes: the one kept from before, or a new
    // decode within the pixels left, which is kept. A first decode counts
    // the picture's pixels; an adjustment of the bytes not met before
    // counts its copies beside them (see DecodePictureBytes). What passes
    // the pixels left throws platform::PictureBudgetExceeded.
    DecodedPicture DecodeOnce(const QByteArray &bytes, const QByteArray &adjustment = QByteArray());
    // A text of the load that is laid out whole when it is drawn, beside the
    // pictures: `bytes` is what its drawing holds. Texts are drawn one at a
    // time, so the largest one counts, out of the pixels left; a text that
    // does not fit raises TextBeyondBudget and leaves the session as it was.
    void HoldForText(int64_t bytes);
    // The largest text's drawing, as held above.
    int64_t TextBytesHeld() const { return textBytes_; }

private:
    int64_t pixelsLeft_;
    int64_t textBytes_ = 0;
    QHash<QByteArray, DecodedPicture> decoded_;
    // The adjustments met for each of the bytes decoded.
    QHash<QByteArray, QList<QByteArray>> adjustments_;
    DecodeSession *outer_;
};

} // namespace PictureBytes
} // namespace kvLabelPrinter5
