#include "platform/Picture.h"
#include "platform/JpegScans.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/MemoryBudget.h"
#include "platform/PngWithoutSideLimit.h"
#include "platform/VbMath.h"

namespace platform {

namespace {

PictureDecodeLimits g_limits;
thread_local PictureDecodeBudget *g_budget = nullptr;

bool StartsWith(const QByteArray &bytes, const char *magic, qsizetype n)
{
    return bytes.size() >= n && std::memcmp(bytes.constData(), magic, size_t(n)) == 0;
}

quint16 ReadU16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 ReadU32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}
qint32 ReadS32(const char *p)
{
    return qFromLittleEndian<qint32>(p);
}

// A JPEG that ends before its end-of-image marker was cut short; the JPEG
// reader would fill the missing part with grey and succeed. The walk follows
// the marker segments and skips entropy-coded data, where every 0xFF is
// followed by a stuffed zero or a restart marker.
bool JpegLooksComplete(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    while (i < n) {
        while (i < n && p[i] != 0xFF) // stray bytes before a marker are skipped, as the reader does
            ++i;
        while (i < n && p[i] == 0xFF) // fill bytes
            ++i;
        if (i >= n)
            return false;
        const unsigned char marker = p[i++];
        if (marker == 0xD9)
            return true;
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (n - i < 2)
            return false;
        const qsizetype length = (qsizetype(p[i]) << 8) | p[i + 1];
        if (length < 2 || length > n - i)
            return false;
        i += length;
        if (marker != 0xDA)
            continue;
        while (i < n) {
            if (p[i] != 0xFF) {
                ++i;
                continue;
            }
            if (i + 1 >= n)
                return false;
            const unsigned char next = p[i + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else if (next == 0xFF)
                ++i;
            else
                break; // the marker after the scan
        }
    }
    return false;
}

// A BMP the reader would decode into an image it does not fully write, or
// would read with another layout than its header says, is refused: an
// uncompressed one shorter than its header's pixel array was cut short (the
// reader leaves the rest undefined), and a header of any size but the known
// ones is read by the reader with the 16-bit fields of the oldest layout, so
// that its pixels are taken from the wrong place. The fields the reader
// relies on must hold values a BMP can have.
bool BmpLooksComplete(const QByteArray &bytes)
{
    if (bytes.size() < 14 + 12)
        return false;
    const char *p = bytes.constData();
    const quint32 offBits = ReadU32(p + 10);
    const quint32 infoSize = ReadU32(p + 14);
    int64_t width = 0;
    int64_t height = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 compression = 0;
    if (infoSize == 12) { // OS/2 core header
        width = qFromLittleEndian<qint16>(p + 18);
        height = qFromLittleEndian<qint16>(p + 20);
        planes = ReadU16(p + 22);
        bitCount = ReadU16(p + 24);
    } else if ((infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124) &&
               bytes.size() >= 14 + 40) {
        width = ReadS32(p + 18);
        height = ReadS32(p + 22);
        planes = ReadU16(p + 26);
        bitCount = ReadU16(p + 28);
        compression = ReadU32(p + 30);
    } else {
        return false;
    }
    // The header and the pixel data must lie inside the file, whatever the
    // compression: the reader would otherwise decode from outside it.
    if (int64_t(infoSize) > bytes.size() - 14 || int64_t(offBits) >= bytes.size())
        return false;
    const bool depthKnown = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                            bitCount == 32;
    if (planes != 1 || !depthKnown || width <= 0 || height == 0)
        return false;
    switch (compression) {
    case 0: // uncompressed
        break;
    // Run-length pictures are stored bottom-up only (a top-down one is no
    // picture of the format, and the reader leaves its pixels unwritten).
    case 1: // run-length, 8 bits: the pixels the runs skip stay cleared (see the decode)
        return bitCount == 8 && height > 0;
    case 2: // run-length, 4 bits
        return bitCount == 4 && height > 0;
    case 3: // bit fields
    case 6: // bit fields with alpha
        if (bitCount != 16 && bitCount != 32)
            return false;
        break;
    default:
        return false;
    }
    height = height < 0 ? -height : height;
    // Both factors are checked against the file's size first, so that the
    // product of a forged header's width, depth and height cannot overflow.
    const int64_t stride = ((width * bitCount + 31) / 32) * 4;
    const int64_t size = bytes.size();
    if (stride > size || height > size)
        return false;
    return int64_t(offBits) + stride * height <= size;
}

// A GIF whose first image ends before its data blocks do was cut short; the
// GIF reader would return the rows it got. The walk follows the block
// structure up to the end of the first image.
bool GifLooksComplete(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto skipColourTable = [](unsigned char flags) -> qsizetype {
        return (flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : 0;
    };
    // Skips a chain of data sub-blocks; -1 when it runs past the end.
    const auto skipSubBlocks = [p, n](qsizetype i) -> qsizetype {
        while (i < n) {
            const qsizetype size = p[i];
            ++i;
            if (size == 0)
                return i;
            if (size > n - i)
                return -1;
            i += size;
        }
        return -1;
    };
    if (n < 13)
        return false;
    qsizetype i = 13 + skipColourTable(p[10]);
    while (i < n) {
        const unsigned char block = p[i++];
        if (block == 0x21) { // extension: label, then sub-blocks
            if (i >= n)
                return false;
            i = skipSubBlocks(i + 1);
            if (i < 0)
                return false;
        } else if (block == 0x2C) { // image: descriptor, colour table, code size, data
            if (n - i < 9)
                return false;
            i += 9 + skipColourTable(p[i + 8]);
            if (i >= n)
                return false;
            return skipSubBlocks(i + 1) >= 0;
        } else {
            return false; // the trailer or anything else before an image
        }
    }
    return false;
}

// Whether the picture an icon's reader reads (the first of its directory)
// holds the pixels its header announces, where that picture is a bitmap
// without compression: one cut short is damaged, whatever its size, before
// its pixels are counted against a budget (a bitmap that says 4,000 x 8,000
// and holds 64 bytes is no large picture). Other pictures are the reader's
// to judge.
bool IconLooksComplete(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    if (n < 6 + 16)
        return true;
    const quint32 size = ReadU32(p + 6 + 8);
    const quint32 offset = ReadU32(p + 6 + 12);
    if (offset >= quint32(n) || size == 0)
        return true;
    const QByteArray inside = bytes.mid(qsizetype(offset), qsizetype(std::min<quint32>(size, quint32(n) - offset)));
    if (inside.startsWith("\x89PNG\r\n\x1a\n") || inside.size() < 40)
        return true;
    const char *h = inside.constData();
    const int64_t infoSize = ReadU32(h);
    const int64_t width = ReadS32(h + 4);
    const int64_t height = std::abs(int64_t(ReadS32(h + 8))) / 2; // the height counts the mask too
    const int bitCount = ReadU16(h + 14);
    const quint32 compression = ReadU32(h + 16);
    const bool depthKnown = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                            bitCount == 32;
    if (infoSize < 40 || compression != 0 || width <= 0 || height <= 0 || !depthKnown)
        return true;
    // Both factors against the bytes there first, so that the product of a
    // forged header's width, depth and height cannot overflow.
    const int64_t stride = ((width * bitCount + 31) / 32) * 4;
    const int64_t available = inside.size();
    if (stride > available || height > available)
        return false;
    return infoSize + stride * height <= available;
}

// The size of the image a reader of the format makes, from the file's own
// header, for the formats whose reader may not tell it beforehand or tells
// less than it takes: a GIF's reader draws its first image on the whole
// logical screen; an icon's reader tells the size its directory gives
// (which stops at 256), while the picture inside (a PNG or a bitmap) may be
// larger; a BMP's header. An invalid size where the header says nothing.
QSize DeclaredSize(const QByteArray &bytes, const QByteArray &fmt)
{
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    if (fmt == "gif" && n >= 10)
        return QSize(ReadU16(p + 6), ReadU16(p + 8));
    if (fmt == "bmp" && n >= 26) {
        const quint32 infoSize = ReadU32(p + 14);
        if (infoSize == 12)
            return QSize(qFromLittleEndian<qint16>(p + 18), std::abs(int(qFromLittleEndian<qint16>(p + 20))));
        if (n >= 26 + 4) {
            const qint32 height = ReadS32(p + 22);
            return QSize(ReadS32(p + 18), height == std::numeric_limits<qint32>::min() ? height : std::abs(height));
        }
        return {};
    }
    if ((fmt == "ico" || fmt == "cur") && n >= 6 + 16) {
        // The first entry of the directory is the image the reader reads.
        const quint32 size = ReadU32(p + 6 + 8);
        const quint32 offset = ReadU32(p + 6 + 12);
        if (offset >= quint32(n) || size == 0)
            return {};
        const QByteArray inside = bytes.mid(qsizetype(offset), qsizetype(std::min<quint32>(size, quint32(n) - offset)));
        if (inside.startsWith("\x89PNG\r\n\x1a\n"))
            return PngHeaderSize(inside);
        if (inside.size() >= 12 && ReadU32(inside.constData()) >= 12) // a bitmap's header: its height counts the mask too
            return QSize(ReadS32(inside.constData() + 4), std::abs(ReadS32(inside.constData() + 8)) / 2);
    }
    return {};
}

// An image of more than 32 bits a pixel (16 bits a channel, or a float of
// 16 or 32 bits a channel as a TIFF may hold) is made 32 bits a pixel in its
// own memory, row by row from the top (a row written never reaches a row not
// yet read), and that memory is then cut to the part kept: its pixels and
// their 32-bit copy are never held at once. The reader fills an image of
// this memory when it is handed one of the size and format it decodes to.
struct DeepPixels {
    uchar *data = nullptr;
    bool released = false; // taken over by the 32-bit image
};

bool IsDeep(QImage::Format format)
{
    return format != QImage::Format_Invalid && QImage::toPixelFormat(format).bitsPerPixel() > 32;
}

// The pixels a decode to `format` counts against the limits and a budget.
// These count kPictureBytesPerPixel for each pixel: a reader's image and its
// copy in 32 bits while it is decoded, and, while it is drawn, the image
// kept, a second decode and its premultiplied copy. A deep image is made 32
// bits in its own memory, so that its decode holds its own pixels alone:
// those of up to 8 bytes fit the count; a wider one (a float of 32 bits a
// channel, 16 bytes) holds that much more at each decode and counts so many
// pixels more.
int64_t CountedPixels(const QSize &size, QImage::Format format)
{
    const int64_t pixels = int64_t(std::max(size.width(), 0)) * std::max(size.height(), 0);
    if (!IsDeep(format))
        return pixels;
    const int64_t bytes = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    const int64_t held = std::max<int64_t>(kPictureBytesPerPixel, kPictureBytesPerPixel - 8 + bytes);
    if (held == kPictureBytesPerPixel)
        return pixels;
    return (pixels / kPictureBytesPerPixel) * held +
           ((pixels % kPictureBytesPerPixel) * held + kPictureBytesPerPixel - 1) / kPictureBytesPerPixel;
}

QImage DeepReaderImage(const QSize &size, QImage::Format format, DeepPixels *pixels)
{
    const qsizetype bpl = qsizetype(size.width()) * (QImage::toPixelFormat(format).bitsPerPixel() / 8);
    pixels->data = static_cast<uchar *>(std::malloc(size_t(bpl) * size_t(size.height())));
    if (!pixels->data)
        return QImage();
    return QImage(
        pixels->data, size.width(), size.height(), bpl, format,
        [](void *info) {
            auto *p = static_cast<DeepPixels *>(info);
            if (!p->released)
                std::free(p->data);
        },
        pixels);
}

// `image` must be the one DeepReaderImage made over `pixels`, with no other
// holder.
QImage ShrinkDeepImage(QImage &image, DeepPixels *pixels, QImage::Format target)
{
    const int width = image.width();
    const int height = image.height();
    const QImage::Format format = image.format();
    const qsizetype from = image.bytesPerLine();
    const qsizetype to = qsizetype(width) * 4;
    uchar *data = pixels->data;
    for (int y = 0; y < height; ++y) {
        const QImage row = QImage(data + y * from, width, 1, from, format).convertToFormat(target);
        if (row.isNull())
            return QImage();
        std::memcpy(data + y * to, row.constBits(), size_t(to));
    }
    pixels->released = true;
    image = QImage();
    uchar *kept = static_cast<uchar *>(std::realloc(data, size_t(to) * size_t(height)));
    if (!kept)
        kept = data;
    return QImage(kept, width, height, to, target, [](void *p) { std::free(p); }, kept);
}

} // namespace

PictureDecodeLimits DecodeLimits()
{
    PictureDecodeLimits limits = g_limits;
    if (limits.maxPixels <= 0)
        limits.maxPixels = std::min<int64_t>(MemoryBudgetPicturePixels(), std::numeric_limits<int32_t>::max());
    return limits;
}

void SetDecodeLimits(const PictureDecodeLimits &limits)
{
    g_limits = limits;
}

int32_t PixelsToHimetric(int32_t pixels)
{
    return MulDiv(pixels, 2540, kPictureDpi);
}

PictureDecodeBudget::PictureDecodeBudget(int64_t pixels) : left_(std::max<int64_t>(pixels, 0)), outer_(g_budget)
{
    g_budget = this;
}

PictureDecodeBudget::~PictureDecodeBudget()
{
    g_budget = outer_;
}

PictureDecodeBudget *PictureDecodeBudget::Current()
{
    return g_budget;
}

void PictureDecodeBudget::Take(int64_t width, int64_t height)
{
    const int64_t pixels = std::max<int64_t>(width, 0) * std::max<int64_t>(height, 0);
    if (pixels > left_)
        throw PictureBudgetExceeded(pixels);
    left_ -= pixels;
}

// The formats are told apart by their signatures alone; a file in any
// other format (MNG, WebP, PNM, WBMP, SVG, XBM, ...) is never handed to a
// decoder, however the image plugins of the machine would take it.
QByteArray DetectImageFormat(const QByteArray &bytes)
{
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8))
        return "png";
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3))
        return "jpeg";
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6))
        return "gif";
    if (StartsWith(bytes, "BM", 2))
        return "bmp";
    if (StartsWith(bytes, "II*\0", 4) || StartsWith(bytes, "MM\0*", 4))
        return "tiff";
    // Icon directory: reserved 0, type 1 (icon) or 2 (cursor), at least one image.
    if (bytes.size() >= 6 && ReadU16(bytes.constData()) == 0 && ReadU16(bytes.constData() + 4) != 0) {
        const quint16 type = ReadU16(bytes.constData() + 2);
        if (type == 1)
            return "ico";
        if (type == 2)
            return "cur";
    }
    return {};
}

QImage FlattenOntoWhite(const QImage &image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return opaque;
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

QImage DecodeImageBytes(const QByteArray &bytes, QByteArray *format, PictureDecodeFailure *failure)
{
    if (format)
        format->clear();
    PictureDecodeFailure ignored = PictureDecodeFailure::None;
    PictureDecodeFailure &why = failure ? *failure : ignored;
    why = PictureDecodeFailure::None;
    const auto fail = [&why](PictureDecodeFailure reason) {
        why = reason;
        return QImage();
    };
    const QByteArray fmt = DetectImageFormat(bytes);
    if (fmt.isEmpty())
        return fail(PictureDecodeFailure::NotAPicture);
    if (fmt == "jpeg" && !JpegLooksComplete(bytes))
        return fail(PictureDecodeFailure::Damaged);
    // Every scan of a progressive JPEG goes over the whole picture once.
    if (fmt == "jpeg") {
        const JpegScans scans = CountJpegScans(bytes, MaxJpegScans(1));
        if (scans.scans > MaxJpegScans(scans.pixels))
            return fail(PictureDecodeFailure::TooManyScans);
    }
    if (fmt == "bmp" && !BmpLooksComplete(bytes))
        return fail(PictureDecodeFailure::Damaged);
    if (fmt == "gif" && !GifLooksComplete(bytes))
        return fail(PictureDecodeFailure::Damaged);
    if ((fmt == "ico" || fmt == "cur") && !IconLooksComplete(bytes))
        return fail(PictureDecodeFailure::Damaged);

    const PictureDecodeLimits limits = DecodeLimits();
    PictureDecodeBudget *const budget = g_budget;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return fail(PictureDecodeFailure::Damaged);
    QImageReader reader(&buffer, fmt);
    reader.setAutoDetectImageFormat(false); // this format's reader or none
    reader.setAutoTransform(false);
    // The readers refuse on their own any image whose pixels would need more
    // than the limits (or the budget left) allow at four bytes a pixel; this
    // also covers readers that cannot tell the size beforehand.
    const int64_t maxPixels = budget ? std::min(limits.maxPixels, budget->Left()) : limits.maxPixels;
    const int64_t maxMegabytes = (std::max<int64_t>(maxPixels, 0) * 4 + (1 << 20) - 1) >> 20;
    QImageReader::setAllocationLimit(int(std::clamp<int64_t>(maxMegabytes, 1, 1 << 30)));
    // The pixels of an image are counted as CountedPixels says for the
    // format it is read in.
    const auto tooLarge = [&limits](QSize s, QImage::Format f) {
        return s.width() > limits.maxSide || s.height() > limits.maxSide || CountedPixels(s, f) > limits.maxPixels;
    };
    // Inside a budget, a picture refused for its pixels alone is a refusal
    // the load reports with its figure, not a picture quietly left out.
    const auto refuseForPixels = [&limits, budget](QSize s, QImage::Format f) {
        const int64_t pixels = CountedPixels(s, f);
        if (budget && s.width() <= limits.maxSide && s.height() <= limits.maxSide && pixels > limits.maxPixels)
            throw PictureBudgetExceeded(pixels);
    };
    // A PNG with a side longer than Qt's reader lets libpng take goes
    // through libpng directly; the limits hold for it all the same.
    const QSize pngSize = fmt == "png" ? PngHeaderSize(bytes) : QSize();
    const bool beyondReader =
        pngSize.isValid() && (pngSize.width() > kPngReaderSideLimit || pngSize.height() > kPngReaderSideLimit);
    // What the reader will take where the file's header says more than the
    // reader tells (or the reader tells nothing, or refuses to read at all
    // for the allocation limit): that is counted first, so that a picture
    // refused for its size is told as such.
    const QSize declared = beyondReader ? QSize() : DeclaredSize(bytes, fmt);
    if (declared.isValid() && !declared.isEmpty()) {
        refuseForPixels(declared, QImage::Format_Invalid);
        if (tooLarge(declared, QImage::Format_Invalid))
            return fail(PictureDecodeFailure::TooLarge);
    }
    if (!beyondReader && !reader.canRead())
        return fail(PictureDecodeFailure::Damaged);
    const QSize announced = beyondReader ? pngSize : reader.size();
    const bool declaredMore = declared.isValid() && !declared.isEmpty() &&
                              (!announced.isValid() || announced.isEmpty() ||
                               int64_t(declared.width()) * declared.height() >
                                   int64_t(announced.width()) * announced.height());
    const QSize size = declaredMore ? declared : announced;
    const bool counted = size.isValid() && !size.isEmpty();
    const QImage::Format readFormat = beyondReader ? QImage::Format_Invalid : reader.imageFormat();
    if (counted) {
        refuseForPixels(size, readFormat);
        if (tooLarge(size, readFormat))
            return fail(PictureDecodeFailure::TooLarge);
        if (budget)
            budget->Take(CountedPixels(size, readFormat), 1);
    }
    DeepPixels deep; // before the image, whose memory it may be
    QImage image;
    // A reader fills a fresh image of its own only where the file has pixels:
    // a run-length BMP skips some, which would keep whatever the memory held.
    // Handed an image of the size and format it decodes to, the reader fills
    // that one, so the skipped pixels are cleared.
    if (counted && !declaredMore && readFormat != QImage::Format_Invalid) {
        image = IsDeep(readFormat) ? DeepReaderImage(announced, readFormat, &deep) : QImage(announced, readFormat);
        if (image.isNull())
            return fail(PictureDecodeFailure::TooLarge);
        image.fill(0);
    }
    if (beyondReader)
        image = DecodePngWithoutSideLimit(bytes);
    else if (!reader.read(&image))
        return fail(PictureDecodeFailure::Damaged);
    if (image.isNull())
        return fail(PictureDecodeFailure::Damaged);
    if (tooLarge(image.size(), image.format()))
        return fail(PictureDecodeFailure::TooLarge);
    if (budget && !counted)
        budget->Take(CountedPixels(image.size(), image.format()), 1);
    const QImage::Format target = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (deep.data && image.constBits() == deep.data && image.format() == readFormat)
        image = ShrinkDeepImage(image, &deep, target);
    else
        image = image.convertToFormat(target);
    if (image.isNull())
        return fail(PictureDecodeFailure::TooLarge);
    if (format)
        *format = fmt;
    return image;
}

// ---------------------------------------------------------------------------

bool PictureStream::HasMagic(const QByteArray &bytes)
{
    return bytes.size() >= 4 && std::memcmp(bytes.constData(), kMagic, 4) == 0;
}

QByteArray PictureStream::Write(Picture::Type type, const QByteArray &fileBytes)
{
    QByteArray out(kHeaderSize, '\0');
    char *p = out.data();
    std::memcpy(p, kMagic, 4);
    qToLittleEndian<quint16>(kVersion, p + 4);
    qToLittleEndian<quint16>(quint16(type), p + 6);
    qToLittleEndian<quint32>(quint32(fileBytes.size()), p + 8);
    out.append(fileBytes);
    return out;
}

bool PictureStream::Read(const QByteArray &stream, Picture::Type *type, QByteArray *fileBytes)
{
    if (stream.size() < kHeaderSize || !HasMagic(stream))
        return false;
    const char *p = stream.constData();
    const quint16 version = ReadU16(p + 4);
    const quint16 kind = ReadU16(p + 6);
    const quint32 length = ReadU32(p + 8);
    if (version != kVersion)
        return false;
    if (kind != Picture::kPicTypeBitmap && kind != Picture::kPicTypeIcon)
        return false;
    if (qint64(length) != qint64(stream.size()) - kHeaderSize)
        return false;
    if (type)
        *type = static_cast<Picture::Type>(kind);
    if (fileBytes)
        *fileBytes = stream.mid(kHeaderSize);
    return true;
}

// ---------------------------------------------------------------------------

Picture::Picture(Type type, QImage image, QByteArray data, QByteArray format)
    : type_(type), image_(std::move(image)), data_(std::move(data)), format_(std::move(format))
{
}

bool IsPictureLoaderFormat(const QByteArray &format)
{
    return format == "bmp" || format == "jpeg" || format == "gif" || format == "ico" || format == "cur";
}

PicturePtr Picture::FromFileBytes(const QByteArray &bytes, bool stream, PictureDecodeFailure *failure)
{
    // The picture loader reads its own formats only; the stream form carries
    // any format the decoder takes. Others are refused before decoding.
    const QByteArray detected = DetectImageFormat(bytes);
    if (detected.isEmpty() || (!stream && !IsPictureLoaderFormat(detected))) {
        *failure = PictureDecodeFailure::NotAPicture;
        return nullptr;
    }
    QByteArray format;
    QImage image = DecodeImageBytes(bytes, &format, failure);
    if (image.isNull())
        return nullptr;
    const bool icon = format == "ico" || format == "cur";
    if (!icon)
        image = FlattenOntoWhite(image);
    if (image.isNull()) {
        *failure = PictureDecodeFailure::TooLarge;
        return nullptr;
    }
    return PicturePtr(new Picture(icon ? kPicTypeIcon : kPicTypeBitmap, std::move(image), bytes, format));
}

PicturePtr Picture::Load(const QByteArray &bytes, PictureDecodeFailure *failure)
{
    PictureDecodeFailure ignored = PictureDecodeFailure::None;
    PictureDecodeFailure &why = failure ? *failure : ignored;
    why = PictureDecodeFailure::None;
    if (PictureStream::HasMagic(bytes)) {
        Type type = kPicTypeNone;
        QByteArray fileBytes;
        if (!PictureStream::Read(bytes, &type, &fileBytes)) {
            why = PictureDecodeFailure::Damaged;
            return nullptr;
        }
        PicturePtr picture = FromFileBytes(fileBytes, true, &why);
        if (picture && picture->type_ != type)
            return PicturePtr(new Picture(type, picture->image_, picture->data_, picture->format_));
        return picture;
    }
    return FromFileBytes(bytes, false, &why);
}

PicturePtr Picture::FromImage(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        return nullptr;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(opaque))
        return nullptr;
    return PicturePtr(new Picture(kPicTypeBitmap, std::move(opaque), png, "png"));
}

PicturePtr Picture::FromFileImage(const QByteArray &bytes, const QByteArray &format, const QImage &image)
{
    QImage opaque = FlattenOntoWhite(image);
    if (opaque.isNull())
        return nullptr;
    return PicturePtr(new Picture(kPicTypeBitmap, std::move(opaque), bytes, format));
}

QByteArray Picture::Save() const
{
    return PictureStream::Write(type_, data_);
}

} // namespace platform
