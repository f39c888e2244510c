#include "app/merge/DataBoundPicture.h"

#include "app/merge/OleObjectPicture.h"
#include "app/shell/FilesAndPaths.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "platform/RecordSet.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kDataModeField = 2;

// The picture for the field's value; empty bytes when there is none.
QByteArray PictureOfField(const platform::Field &field)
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
    ReadFieldPictureFile(value.toString(), bytes);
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
    // One read, one byte more than allowed: a file that grew in between is
    // refused too.
    QByteArray read = file.read(kMaxFieldPictureBytes + 1);
    if (read.isEmpty() || read.size() > kMaxFieldPictureBytes)
        return false;
    bytes = std::move(read);
    return true;
}

void LoadDataBoundPicture(const std::shared_ptr<Graphic> &graphic, bool &cancel)
{
    std::shared_ptr<ImagePlus> image;
    try {
        if (!graphic || graphic->DataMode() != kDataModeField)
            return;
        const auto group = graphic->Parent();
        const auto holder = group ? group->DataHolder() : nullptr;
        if (!holder || !holder->HasRecordset())
            return;
        const auto rs = holder->Recordset();
        if (!rs)
            return;
        const QString name = graphic->DataField();
        if (name.isEmpty() || rs->IsBOF() || rs->IsEOF()) {
            cancel = true;
            return;
        }
        image = graphic->ImagePlus();
        if (!image)
            return;
        const QByteArray bytes = PictureOfField(rs->Fields().Item(name));
        if (bytes.isEmpty())
            image->ClearPicture();
        else
            image->SetPicture(QVariant(bytes));
    } catch (...) {
        // A picture that cannot be had leaves the graphic empty on this
        // label; it is still drawn (frame, fill).
        try {
            if (image)
                image->ClearPicture();
        } catch (...) {
        }
    }
}

} // namespace Quillmark5
