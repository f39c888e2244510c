// Image files in the five formats the engine exports: BMP, JPEG, GIF, TIFF
// and PNG, with the resolution stored where the format can hold it. GIF is
// written with giflib as an 8-bit palette image (Qt has no GIF writer).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// The format numbers of the object model's image-save enumeration.
enum ImageFileFormat {
    kImageBmp = 1,
    kImageJpeg = 2,
    kImageGif = 3,
    kImageTiff = 4,
    kImagePng = 5,
};

inline bool IsImageFileFormat(int format)
{
    return format >= kImageBmp && format <= kImagePng;
}

// Encodes the image; JPEG at quality 100. dpi <= 0 keeps the image's own
// resolution. Returns empty bytes and an error text on failure.
QByteArray EncodeImage(const QImage &image, int format, double dpi, QString *error = nullptr);

// Writes the image atomically: the file appears complete or not at all, and
// a failure leaves an existing file as it was. False with an error text.
bool SaveImageFile(const QImage &image, const QString &path, int format, double dpi, QString *error = nullptr);

} // namespace platform
