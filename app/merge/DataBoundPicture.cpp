#include "app/merge/DataBoundPicture.h"

#include "app/merge/OleObjectPicture.h"
#include "app/session/UndecodedPictures.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/Picture.h"
#include "platform/RecordSet.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kDataModeField = 2;
constexpr int32_t kTextPicturesBeyondMemory = 300530;
constexpr int32_t kTextPictureNotDecoded = 300626;

// Calls visit with the picture holder of each data-bound graphic of the
// job's groups (of the graphic's own group when it has no control).
template <typename Visit> void ForEachDataBoundImage(const std::shared_ptr<LabelGroup> &group, Visit &&visit)
{
    if (!group)
        return;
    const auto control = group->GetLabelPrinterPtr();
    const std::vector<std::shared_ptr<LabelGroup>> groups =
        control ? control->LabelGroupList() : std::vector<std::shared_ptr<LabelGroup>>{group};
    for (const auto &g : groups) {
        // A group without records leaves its graphics their own pictures.
        const auto holder = g ? g->DataHolder() : nullptr;
        if (!holder || !holder->HasRecordset())
            continue;
        const auto graphics = g->Graphics();
        for (int32_t i = 1; graphics && i <= graphics->Count(); ++i) {
            const auto graphic = graphics->Item(i);
            if (graphic && graphic->DataMode() == kDataModeField)
                if (const auto image = graphic->ImagePlus())
                    visit(*graphic, *image);
        }
    }
}

// The pixels the pictures of the job's other data-bound graphics hold: those
// loaded for this label before this one (the pictures of the label before
// go when a label begins), or whatever a graphic drawn outside a label's
// run still holds.
int64_t PixelsHeldBeside(const Graphic &graphic)
{
    int64_t pixels = 0;
    ForEachDataBoundImage(graphic.Parent(), [&](const Graphic &other, const ImagePlus &image) {
        if (&other == &graphic || !image.HasPicture())
            return;
        // Back from millimetres at the pictures' resolution to pixels.
        const auto px = [](float mm) { return int64_t(std::ceil(double(mm) / 25.4 * platform::kPictureDpi)); };
        pixels += px(image.Width()) * px(image.Height());
    });
    return pixels;
}

// The picture for the field's value; empty bytes when there is none (a
// path that names no picture file it can read sets failure).
QByteArray PictureOfField(const platform::Field &field, QString &failure, QString &source)
{
    // A picture whose bytes alone pass what a picture of data may hold is
    // told as one beyond the budget, with what its bytes take.
    const auto beyondBudget = [&](int64_t size) {
        const platform::MemoryFigures figures = platform::MemoryFigureTexts(
            size * kFieldPictureBytesPerByte, platform::MemoryBudget(), InterfaceLocale());
        failure = GetText(kTextPicturesBeyondMemory).arg(source, figures.needs, figures.budget);
    };
    source = field.Name();
    if (field.Type() == platform::adLongVarBinary) {
        const int32_t size = field.ActualSize();
        if (size > MaxFieldPictureBytes())
            beyondBudget(size);
        if (size <= 0 || size > MaxFieldPictureBytes())
            return {};
        const QVariant value = field.Value();
        if (!value.isValid() || value.isNull())
            return {};
        return ExtractFieldPicture(value.toByteArray()).bytes;
    }
    const QVariant value = field.Value();
    if (!value.isValid() || value.isNull())
        return {};
    QByteArray bytes;
    const QString path = value.toString();
    source = path;
    if (path.contains(QChar(u'\0'))) {
        // Named no file, told without asking the file system (each question
        // with such a name gives a warning of its own).
        source = WithVisibleNuls(path);
        failure = GetText(120919).arg(source);
        return {};
    }
    if (!ReadFieldPictureFile(path, bytes) && !path.isEmpty()) {
        const QFileInfo file(path);
        if (file.isFile() && file.size() > MaxFieldPictureBytes())
            beyondBudget(file.size());
        else
            failure = GetText(120919).arg(path);
    }
    return bytes;
}

} // namespace

void ReleaseDataBoundPictures(const std::shared_ptr<LabelGroup> &group)
{
    try {
        ForEachDataBoundImage(group, [](const Graphic &, ImagePlus &image) {
            if (image.HasPicture())
                image.ReleasePicture();
        });
    } catch (...) {
    }
}

bool ReadFieldPictureFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    if (path.isEmpty() || path.contains(QChar(u'\0')) || !FileExists(path))
        return false;
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        return false;
    const qint64 size = file.size();
    if (size < 1 || size > MaxFieldPictureBytes())
        return false;
    // A file that grew past the bound in between is refused too.
    std::optional<QByteArray> read = platform::ReadWholeWithin(file, MaxFieldPictureBytes());
    if (!read || read->isEmpty())
        return false;
    bytes = std::move(*read);
    return true;
}

QString WithVisibleNuls(QString text)
{
    return text.replace(QChar(u'\0'), QChar(0x2400));
}

QString LoadDataBoundPicture(const std::shared_ptr<Graphic> &graphic, bool &cancel)
{
    std::shared_ptr<ImagePlus> image;
    QString failure;
    try {
        if (!graphic || graphic->DataMode() != kDataModeField)
            return failure;
        const auto group = graphic->Parent();
        const auto holder = group ? group->DataHolder() : nullptr;
        if (!holder || !holder->HasRecordset())
            return failure;
        const auto rs = holder->Recordset();
        if (!rs)
            return failure;
        const QString name = graphic->DataField();
        if (name.isEmpty() || rs->IsBOF() || rs->IsEOF()) {
            cancel = true;
            return failure;
        }
        image = graphic->ImagePlus();
        if (!image)
            return failure;
        if (rs->Fields().IndexOf(name) < 0) {
            image->ClearPicture();
            return GetText(120917);
        }
        QString source;
        const QByteArray bytes = PictureOfField(rs->Fields().Item(name), failure, source);
        // The picture of the last label goes first; the new one is decoded
        // within what the budget leaves beside the label's other pictures.
        image->ClearPicture();
        if (!bytes.isEmpty()) {
            const int64_t held = PixelsHeldBeside(*graphic);
            try {
                platform::PictureDecodeBudget budget(platform::MemoryBudgetPicturePixels() - held);
                image->SetPicture(QVariant(bytes));
            } catch (const platform::ComError &) {
                // Bytes that do not decode: the picture (its file, or the
                // field that holds it) and why.
                failure = GetText(kTextPictureNotDecoded).arg(source, PictureDecodeFailureText(image->LoadFailure()));
            } catch (const platform::PictureBudgetExceeded &e) {
                const platform::MemoryFigures figures = platform::MemoryFigureTexts(
                    (held + e.Pixels()) * platform::kPictureBytesPerPixel, platform::MemoryBudget(), InterfaceLocale());
                failure = GetText(kTextPicturesBeyondMemory).arg(source, figures.needs, figures.budget);
            }
        }
    } catch (const platform::ComError &e) {
        failure = e.Description().isEmpty() ? GetText(110204) : e.Description();
    } catch (...) {
        failure = GetText(110204);
    }
    if (!failure.isEmpty()) {
        // A picture that cannot be had leaves the graphic empty on this
        // label; it is still drawn (frame, fill).
        try {
            if (image)
                image->ClearPicture();
        } catch (...) {
        }
    }
    return failure;
}

} // namespace Quillmark5
