// Feeds arbitrary bytes to the picture loaders: the picture object's own
// loader (stream form and file formats) and ImagePlus, which decodes with
// every image reader and then builds the image to draw. A load either
// succeeds or raises 321; a picture that loads must load again from the
// stream form it saves.
#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"
#include "platform/Picture.h"

namespace {
void Quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    qInstallMessageHandler(Quiet);
    // Small limits keep every run within the fuzzer's memory budget; the
    // checks are the same as at the full limits.
    platform::SetDecodeLimits({2048, int64_t(1024) * 1024});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const platform::PicturePtr picture = platform::Picture::Load(bytes)) {
        const platform::PicturePtr again = platform::Picture::Load(picture->Save());
        if (!again || again->Image() != picture->Image())
            std::abort();
    }

    kvLabelPrinter5::ImagePlus image;
    image.SetPersistGdiPlus(size % 2 == 1);
    image.SetRed(0.5f);
    image.SetGamma(0.75f);
    try {
        image.LoadFromBytes(bytes);
    } catch (const platform::ComError &e) {
        if (e.Number() != platform::kErrInvalidFileFormat)
            std::abort();
        if (image.HasPicture())
            std::abort(); // nothing was loaded before
    }
    const kvLabelPrinter5::ImageDrawRecord record = image.GetDrawImage();
    if (image.HasPicture() && !record.HasImage())
        std::abort();
    if (record.HasImage() && record.adjustedImage.size() != record.image.size())
        std::abort();
    return 0;
}
