#include "app/shell/PictureFile.h"

#include "app/shell/FilesAndPaths.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "app/session/UndecodedPictures.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/PictureBytes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/render/RenderCaches.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <cmath>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace Quillmark5 {

QString &PictureFolder()
{
    static QString folder;
    return folder;
}

int32_t &PictureFilterIndex()
{
    static int32_t index = 0;
    return index;
}

QString ChoosePictureFile(QWidget *owner)
{
    try {
        kvLabelPrinter5::Helper helper;
        helper.SetDialogSeam(ProgramDialogSeam());
        QString fileName, fileTitle;
        QString filter = GetText(ExplorerShowsExtensions() ? 110081 : 110082);
        int32_t filterIndex = PictureFilterIndex();
        QString folder = FileDialogStartFolder(PictureFolder());
        bool readOnly = false;
        if (!helper.ShowOpenFile(owner, fileName, 0, fileTitle, true, false, readOnly, true, filter, filterIndex,
                                 folder, GetText(110085)))
            return QString();
        PictureFolder() = folder;
        PictureFilterIndex() = filterIndex;
        return fileName;
    } catch (const platform::ComError &) {
        return QString();
    }
}

namespace {

// The run-time errors of a picture file that could not be opened or read,
// of one that does not fit the memory budget and of one that does not
// decode on this machine.
constexpr int32_t kErrFileNotOpened = 53;
constexpr int32_t kErrFileNotRead = 57;
constexpr int32_t kErrOutOfMemory = 7;
constexpr int32_t kErrInvalidPicture = 481;

constexpr int32_t kTextPictureBeyondMemory = 300628;

[[noreturn]] void RaiseBeyondMemory(int64_t needs)
{
    const platform::MemoryFigures figures =
        platform::MemoryFigureTexts(needs, platform::MemoryBudget(), InterfaceLocale());
    throw platform::ComError(kErrOutOfMemory, QString(),
                             GetText(kTextPictureBeyondMemory).arg(figures.needs, figures.budget));
}

// A reason that goes on a line of its own begins as a sentence does.
QString Sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The formats the platform's picture loader reads; others go to the engine.
bool LoaderFormat(const QByteArray &format)
{
    static const QByteArray formats[] = {"bmp", "gif", "jpeg", "jpg", "png", "tiff", "tif", "ico", "cur"};
    for (const QByteArray &f : formats) {
        if (format == f)
            return true;
    }
    return false;
}

bool WithinLimits(const QSize &size)
{
    const platform::PictureDecodeLimits limits = platform::DecodeLimits();
    return size.isValid() && size.width() > 0 && size.height() > 0 && size.width() <= limits.maxSide &&
           size.height() <= limits.maxSide && int64_t(size.width()) * size.height() <= limits.maxPixels;
}

platform::PicturePtr ReadWithQt(QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (!LoaderFormat(format) || !WithinLimits(reader.size()))
        return nullptr;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return nullptr;
    // Qt decodes what it can of a file cut short; the engine's reader
    // refuses it.
    if (platform::DecodeImageBytes(bytes).isNull())
        return nullptr;
    return platform::Picture::FromFileImage(bytes, format == "jpg" ? QByteArray("jpeg") : format, image);
}

} // namespace

void ReadPickedPictureFile(const QString &path, QByteArray &bytes)
{
    // Checked before anything is read: a file no picture can be is refused
    // without taking its size in memory.
    const int64_t most = kvLabelPrinter5::ImagePlus::MaxPictureFileBytes();
    const auto refuseSize = [](int64_t size) {
        RaiseBeyondMemory(size * kvLabelPrinter5::ImagePlus::kMemoryPerFileByte);
    };
    if (const int64_t size = QFileInfo(path).size(); size > most)
        refuseSize(size);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::ComError(kErrFileNotOpened, QString(), file.errorString());
    bytes = file.read(most + 1);
    if (file.error() != QFileDevice::NoError)
        throw platform::ComError(kErrFileNotRead, QString(), file.errorString());
    if (bytes.size() > most) {
        // Grown past the bound since it was measured.
        bytes.clear();
        refuseSize(std::max<int64_t>(file.size(), most + 1));
    }
    if (bytes.isEmpty())
        platform::RaiseRuntimeError(platform::kErrInvalidFileFormat);
}

namespace {

// What a load of the job's file would hold beside a new picture: the
// pixels of each distinct picture of its graphics, page boxes and sheet
// (the screen picture), the bytes of the file, the picture `replaced`
// left out, and the drawing of its longest text.
struct JobPictures {
    int64_t pixels = 0;
    int64_t fileBytes = 0;
    int64_t textBytes = 0;
};

// The new picture comes with the content keys its bytes may have and the
// colour setting it is drawn with: a picture the job holds already is
// decoded once in a load, and counted again only for a setting of its own.
struct NewPicture {
    QList<QByteArray> keys;
    QByteArray adjustment;
};

JobPictures PicturesOfJob(kvLabelPrinter5::LabelPrinter &job, const kvLabelPrinter5::ImagePlus *replaced,
                          const NewPicture &added)
{
    using kvLabelPrinter5::ImagePlus;
    JobPictures held;
    int64_t pictureBytes = 0;
    int64_t replacedBytes = 0;
    // Each distinct picture once, with the colour settings it is drawn
    // with: a load counts the first with the decode and each further one
    // at its own bytes a pixel.
    struct Met {
        int64_t pixels = 0;
        QSet<QByteArray> adjustments;
    };
    QHash<QByteArray, Met> met;
    // Back from millimetres at the pictures' resolution to pixels.
    const auto px = [](float mm) { return int64_t(std::ceil(double(mm) / 25.4 * platform::kPictureDpi)); };
    const auto count = [&](const std::shared_ptr<ImagePlus> &image) {
        if (!image)
            return;
        const int64_t stored = image->ImageData().size() + image->GdipSourceStream().size();
        if (image.get() == replaced) {
            replacedBytes += stored;
            return;
        }
        pictureBytes += stored;
        if (!image->HasPicture())
            return;
        Met &picture = met[image->ContentKey()];
        if (picture.adjustments.isEmpty())
            picture.pixels = px(image->Width()) * px(image->Height());
        picture.adjustments.insert(image->AdjustmentKey());
    };
    const auto adjusted = [](int64_t pixels) {
        return (pixels * kvLabelPrinter5::PictureBytes::kAdjustedBytesPerPixel + platform::kPictureBytesPerPixel - 1) /
               platform::kPictureBytesPerPixel;
    };
    const auto countPictures = [&] {
        for (auto it = met.cbegin(); it != met.cend(); ++it) {
            int64_t settings = it->adjustments.size();
            // The new picture's own decode is counted as it is taken: a
            // picture held already is not counted again, only a setting
            // of its own.
            if (added.keys.contains(it.key())) {
                held.pixels += adjusted(it->pixels) * (settings - 1 + (it->adjustments.contains(added.adjustment) ? 0 : 1));
                continue;
            }
            held.pixels += it->pixels + adjusted(it->pixels) * (settings - 1);
        }
    };
    if (const auto groups = job.LabelGroups())
        for (const auto &group : *groups) {
            const auto graphics = group ? group->Graphics() : nullptr;
            for (int32_t i = 1; graphics && i <= graphics->Count(); ++i)
                if (const auto graphic = graphics->Item(i))
                    count(graphic->ImagePlus());
        }
    if (const auto boxes = job.PageBoxes())
        for (const auto &entry : *boxes)
            if (entry.item)
                count(entry.item->ImagePlus());
    // The sheet's screen picture is the file's too.
    count(job.LayoutScreenImage());
    countPictures();
    // A load holds room to draw the longest text of a text, barcode or
    // page box beside the pictures.
    int64_t longest = 0;
    const auto measure = [&](const kvLabelPrinter5::IRtfExObject *element) {
        const auto list = element ? element->RtfExs() : nullptr;
        if (!list)
            return;
        int64_t chars = 0;
        for (const auto &item : *list)
            chars += item ? item->PlainText().size() : 0;
        longest = std::max(longest, chars);
    };
    if (const auto groups = job.LabelGroups())
        for (const auto &group : *groups) {
            const auto texts = group ? group->Texts() : nullptr;
            for (int32_t i = 1; texts && i <= texts->Count(); ++i)
                measure(texts->Item(i).get());
            const auto barcodes = group ? group->Barcodes() : nullptr;
            for (int32_t i = 1; barcodes && i <= barcodes->Count(); ++i)
                measure(barcodes->Item(i).get());
        }
    if (const auto boxes = job.PageBoxes())
        for (const auto &entry : *boxes)
            measure(entry.item.get());
    held.textBytes = longest * kvLabelPrinter5::kTextDrawBytesPerChar;
    // The file holds the texts, labels, settings and data beside the
    // pictures: written to memory as a save writes it, less the picture
    // replaced. Where that cannot be written, the pictures' bytes alone.
    held.fileBytes = pictureBytes;
    try {
        QVariant image{QByteArray()};
        if (job.Save(image, kvLabelPrinter5::kvFT_Settings | kvLabelPrinter5::kvFT_Layout |
                                kvLabelPrinter5::kvFT_Labels | kvLabelPrinter5::kvFT_PrintSettings) != 0)
            held.fileBytes = std::max<int64_t>(image.toByteArray().size() - replacedBytes, pictureBytes);
    } catch (const platform::ComError &) {
    } catch (const std::bad_alloc &) {
    }
    return held;
}

} // namespace

void TakePickedPicture(kvLabelPrinter5::ImagePlus &image, const QByteArray &bytes,
                       kvLabelPrinter5::LabelPrinter *job, const kvLabelPrinter5::ImagePlus *replaced)
{
    // The picture replaced goes at the editor's OK; every other picture of
    // the job stays beside the new one. Counted as the load of the job's
    // file counts, the new picture's bytes kept twice as an element keeps
    // them, a job saved with it opens again.
    int64_t held = 0;
    int64_t heldBytes = 0;
    if (job) {
        const NewPicture added{{kvLabelPrinter5::PictureBytes::ContentKey(kvLabelPrinter5::kvIP_Gdiplus, bytes),
                                kvLabelPrinter5::PictureBytes::ContentKey(kvLabelPrinter5::kvIP_LegacyGdi, bytes)},
                               image.AdjustmentKey()};
        const JobPictures pictures = PicturesOfJob(*job, replaced, added);
        held = pictures.pixels;
        heldBytes = kvLabelPrinter5::kLoadHeldPerFileByte * (pictures.fileBytes + 2 * int64_t(bytes.size())) +
                    pictures.textBytes;
    } else {
        held = kvLabelPrinter5::PictureBytes::SharedImagePixels(image.HasPicture() ? image.ContentKey()
                                                                                  : QByteArray());
    }
    const int64_t pixelsLeft =
        (platform::MemoryBudget() - heldBytes) / platform::kPictureBytesPerPixel - held;
    try {
        platform::PictureDecodeBudget budget(std::max<int64_t>(pixelsLeft, 0));
        image.SetPicture(QVariant(bytes));
    } catch (const platform::PictureBudgetExceeded &e) {
        RaiseBeyondMemory(heldBytes + (held + e.Pixels()) * platform::kPictureBytesPerPixel);
    } catch (const platform::ComError &e) {
        switch (image.LoadFailure()) {
        case platform::PictureDecodeFailure::Damaged:
        case platform::PictureDecodeFailure::TooLarge:
        case platform::PictureDecodeFailure::TooManyScans:
            throw platform::ComError(kErrInvalidPicture, QString(),
                                     Sentence(PictureDecodeFailureText(image.LoadFailure())));
        case platform::PictureDecodeFailure::None:
        case platform::PictureDecodeFailure::NotAPicture:
            break;
        }
        throw;
    }
}

QString PictureLoadFailureText(int32_t number, const QString &description, const QString &path)
{
    QString reason = description;
    switch (number) {
    case platform::kErrInvalidFileFormat:
    case platform::kErrInvalidPropertyValue:
        reason = GetText(110875);
        break;
    case kErrFileNotOpened:
    case kErrFileNotRead:
        if (!path.isEmpty())
            reason = GetText(110914);
        break;
    default:
        break;
    }
    QString text = GetText(110874) + QStringLiteral("\r\n");
    if (!path.isEmpty())
        text += QDir::toNativeSeparators(path) + QStringLiteral("\r\n");
    return text + reason;
}

platform::PicturePtr LoadPictureFile(const QString &path)
{
    try {
        QFile file;
        if (!platform::OpenRegularFile(file, path) || file.size() > kvLabelPrinter5::ImagePlus::MaxPictureFileBytes())
            return nullptr;
        std::optional<QByteArray> read =
            platform::ReadWholeWithin(file, kvLabelPrinter5::ImagePlus::MaxPictureFileBytes());
        file.close();
        if (!read)
            return nullptr;
        QByteArray bytes = std::move(*read);
        if (platform::PicturePtr picture = ReadWithQt(bytes))
            return picture;
        kvLabelPrinter5::ImagePlus image;
        return image.GetPictureFormFile(path);
    } catch (const platform::ComError &) {
        return nullptr;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

} // namespace Quillmark5
