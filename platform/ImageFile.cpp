#include "platform/ImageFile.h"
#include "platform/LazyLibrary.h"
#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <gif_lib.h>

namespace platform {

namespace {

#define KV_GIF_FUNCTIONS(F)                                                                                            \
    F(GifMakeMapObject) F(GifFreeMapObject) F(EGifOpen) F(EGifSetGifVersion) F(EGifPutScreenDesc) F(EGifPutImageDesc) \
    F(EGifPutLine) F(EGifCloseFile)
struct GifFunctions {
    KV_GIF_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(GifFunctions, KV_GIF_FUNCTIONS)
};

int GifWrite(GifFileType *gif, const GifByteType *data, int length)
{
    auto *out = static_cast<QByteArray *>(gif->UserData);
    out->append(reinterpret_cast<const char *>(data), length);
    return length;
}

QByteArray EncodeGif(const QImage &image, QString *error)
{
    QString why;
    const GifFunctions *g = LoadFunctions<GifFunctions>(KV_SONAME_GIF, &why);
    if (!g) {
        if (error)
            *error = why;
        return {};
    }
    // Qt picks the palette (at most 256 colours, diffused where it must).
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither);
    QList<QRgb> table = indexed.colorTable();
    if (table.isEmpty())
        table.append(qRgb(0, 0, 0));
    int mapSize = 2;
    while (mapSize < table.size())
        mapSize *= 2;
    ColorMapObject *map = g->GifMakeMapObject(mapSize, nullptr);
    if (!map) {
        if (error)
            *error = QStringLiteral("Out of memory for the GIF colour map.");
        return {};
    }
    for (int i = 0; i < mapSize; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
        map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
        map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
    }
    QByteArray out;
    int err = 0;
    GifFileType *gif = g->EGifOpen(&out, GifWrite, &err);
    bool ok = gif != nullptr;
    if (ok) {
        g->EGifSetGifVersion(gif, true);
        ok = g->EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
             g->EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < indexed.height(); ++y)
            ok = g->EGifPutLine(gif, const_cast<GifPixelType *>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
        int closeErr = 0;
        if (g->EGifCloseFile(gif, &closeErr) != GIF_OK)
            ok = false;
    }
    g->GifFreeMapObject(map);
    if (!ok) {
        if (error)
            *error = QStringLiteral("The GIF encoder failed.");
        return {};
    }
    return out;
}

} // namespace

QByteArray EncodeImage(const QImage &source, int format, double dpi, QString *error)
{
    if (!IsImageFileFormat(format)) {
        if (error)
            *error = QStringLiteral("Unknown image format %1.").arg(format);
        return {};
    }
    if (source.isNull()) {
        if (error)
            *error = QStringLiteral("There is no image to write.");
        return {};
    }
    QImage image = source;
    if (dpi > 0) {
        const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
    }
    if (format == kImageGif)
        return EncodeGif(image, error);

    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    const char *kind = format == kImageBmp    ? "bmp"
                       : format == kImageJpeg ? "jpeg"
                       : format == kImageTiff ? "tiff"
                                              : "png";
    QImageWriter writer(&buffer, kind);
    if (format == kImageJpeg) {
        writer.setQuality(100);
        if (image.hasAlphaChannel())
            image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return {};
    }
    return out;
}

bool SaveImageFile(const QImage &image, const QString &path, int format, double dpi, QString *error)
{
    const QByteArray bytes = EncodeImage(image, format, dpi, error);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        // The program says which file and why.
        NoteSaveFailure(path, errno, bytes.size());
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!CommitWhole(file)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace platform
