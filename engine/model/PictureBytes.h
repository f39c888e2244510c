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
DecodedPicture DecodePictureBytes(const QByteArray &bytes);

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
    // decode within the pixels left, which is kept.
    DecodedPicture DecodeOnce(const QByteArray &bytes);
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
    DecodeSession *outer_;
};

} // namespace PictureBytes
} // namespace kvLabelPrinter5
