// Feeds arbitrary bytes to the picture loaders: the picture object's own
// loader (stream form and file formats) and ImagePlus, which decodes with
// the image readers of the six picture formats and then builds the image to
// draw. A load either succeeds or raises 321; a picture that loads must load
// again from the stream form it saves; bytes of no picture format never
// load. Every other input runs inside a load's decode session with a small
// pixel budget, which a decode may exhaust but never pass.
#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/model/ImagePlus.h"
#include "engine/model/PictureBytes.h"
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

    if (platform::DetectImageFormat(bytes).isEmpty() && !platform::PictureStream::HasMagic(bytes) &&
        platform::Picture::Load(bytes))
        std::abort(); // a format no picture comes in

    std::optional<kvLabelPrinter5::PictureBytes::DecodeSession> session;
    if (size % 3 == 0)
        session.emplace(int64_t(64) * 1024);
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
    } catch (const platform::PictureBudgetExceeded &) {
        if (!session || image.HasPicture())
            std::abort();
    }
    if (session && session->PixelsLeft() < 0)
        std::abort();
    const kvLabelPrinter5::ImageDrawRecord record = image.GetDrawImage();
    if (image.HasPicture() && !record.HasImage())
        std::abort();
    if (record.HasImage() && record.adjustedImage.size() != record.image.size())
        std::abort();
    return 0;
}
