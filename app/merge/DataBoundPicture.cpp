#include "app/merge/DataBoundPicture.h"

#include "app/merge/OleObjectPicture.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/TextTable.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kDataModeField = 2;

// The picture for the field's value; empty bytes when there is none (a
// path that names no picture file it can read sets failure).
QByteArray PictureOfField(const platform::Field &field, QString &failure)
{
    if (field.Type() == platform::adLongVarBinary) {
        const int32_t size = field.ActualSize();
        if (size <= 0 || size > kMaxFieldPictureBytes)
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
    if (!ReadFieldPictureFile(path, bytes) && !path.isEmpty())
        failure = GetText(120919).arg(path);
    return bytes;
}

} // namespace

bool ReadFieldPictureFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    if (path.isEmpty() || !FileExists(path))
        return false;
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        return false;
    const qint64 size = file.size();
    if (size < 1 || size > kMaxFieldPictureBytes)
        return false;
    // A file that grew past the bound in between is refused too.
    std::optional<QByteArray> read = platform::ReadWholeWithin(file, kMaxFieldPictureBytes);
    if (!read || read->isEmpty())
        return false;
    bytes = std::move(*read);
    return true;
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
        const QByteArray bytes = PictureOfField(rs->Fields().Item(name), failure);
        if (bytes.isEmpty())
            image->ClearPicture();
        else
            image->SetPicture(QVariant(bytes));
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
