#include "app/dialogs/clipart/ClipArtLibrary.h"

#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/Picture.h"
#include "platform/RecordSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Quillmark5 {

namespace {

using platform::DataTypeEnum;

[[noreturn]] void Refuse(const QString &reason)
{
    throw platform::ComError(platform::kErrInvalidFileFormat, QStringLiteral("ClipArt"),
                             platform::StandardErrorText(platform::kErrInvalidFileFormat) + QLatin1Char(' ') +
                                 reason);
}

bool IsTextType(DataTypeEnum t)
{
    switch (t) {
    case platform::adBSTR:
    case platform::adChar:
    case platform::adWChar:
    case platform::adVarChar:
    case platform::adLongVarChar:
    case platform::adVarWChar:
    case platform::adLongVarWChar:
        return true;
    default:
        return false;
    }
}

bool IsWholeNumberType(DataTypeEnum t)
{
    switch (t) {
    case platform::adTinyInt:
    case platform::adSmallInt:
    case platform::adInteger:
    case platform::adBigInt:
    case platform::adUnsignedTinyInt:
    case platform::adUnsignedSmallInt:
    case platform::adUnsignedInt:
    case platform::adUnsignedBigInt:
        return true;
    default:
        return false;
    }
}

bool IsBytesType(DataTypeEnum t)
{
    return t == platform::adBinary || t == platform::adVarBinary || t == platform::adLongVarBinary;
}

int32_t FieldOf(platform::RecordSet &table, const char *name, bool (*typeOk)(DataTypeEnum))
{
    const QString fieldName = QString::fromLatin1(name);
    const int32_t index = table.Fields().IndexOf(fieldName);
    if (index < 0)
        Refuse(QStringLiteral("The field %1 is missing.").arg(fieldName));
    if (!typeOk(table.Fields().Item(index).Type()))
        Refuse(QStringLiteral("The field %1 has the wrong type.").arg(fieldName));
    return index;
}

// A whole number value in the range of int32, else nothing.
bool WholeNumber(const QVariant &v, int64_t &out)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return false;
    out = n;
    return true;
}

QString ToolTipOf(const QVariant &width, const QVariant &height)
{
    int64_t w = 0;
    int64_t h = 0;
    const int32_t limit = platform::DecodeLimits().maxSide;
    if (!WholeNumber(width, w) || !WholeNumber(height, h) || w < 1 || h < 1 || w > limit || h > limit)
        return {};
    return QStringLiteral("%1 x %2 pix").arg(w).arg(h);
}

} // namespace

ClipArtLibrary ClipArtLibrary::Read(platform::RecordSet &table, const std::function<QString(int32_t)> &nameOf)
{
    if (table.State() != platform::adStateOpen)
        Refuse(QStringLiteral("The library is not open."));
    const int32_t fCategory = FieldOf(table, kClipArtFieldCategory, IsTextType);
    const int32_t fLangId = FieldOf(table, kClipArtFieldLangId, IsWholeNumberType);
    const int32_t fImage = FieldOf(table, kClipArtFieldImage, IsBytesType);
    const int32_t fWidth = FieldOf(table, kClipArtFieldWidth, IsWholeNumberType);
    const int32_t fHeight = FieldOf(table, kClipArtFieldHeight, IsWholeNumberType);

    // Categories in the order they first appear; the sheet may come first.
    std::vector<ClipArtCategory> found;
    std::map<int32_t, size_t> indexOf;
    const auto categoryFor = [&](int32_t id) -> ClipArtCategory & {
        const auto it = indexOf.find(id);
        if (it != indexOf.end())
            return found[it->second];
        indexOf.emplace(id, found.size());
        found.emplace_back();
        found.back().id = id;
        return found.back();
    };

    const QString sheetKey = QString::fromLatin1(kClipArtSheetKey);
    table.SetFilter(QVariant());
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        int64_t id = 0;
        if (!WholeNumber(table.Value(fLangId), id))
            continue;
        const QString key = table.Value(fCategory).toString();
        ClipArtCategory &category = categoryFor(static_cast<int32_t>(id));
        if (key.compare(sheetKey, Qt::CaseInsensitive) == 0) {
            ++category.sheetCount;
            int64_t height = 0;
            category.sheet = table.Value(fImage).toByteArray();
            category.sheetHeight = WholeNumber(table.Value(fHeight), height) ? static_cast<int32_t>(height) : 0;
            continue;
        }
        if (category.items.empty())
            category.key = key;
        category.items.push_back({table.Value(fImage).toByteArray(), ToolTipOf(table.Value(fWidth), table.Value(fHeight))});
    }
    if (table.RecordCount() > 0)
        table.MoveFirst();

    ClipArtLibrary library;
    for (ClipArtCategory &category : found) {
        if (category.items.empty())
            continue;
        category.name = nameOf ? nameOf(category.id) : QString();
        if (category.name.isEmpty())
            category.name = category.key;
        library.categories_.push_back(std::move(category));
    }
    std::stable_sort(library.categories_.begin(), library.categories_.end(),
                     [](const ClipArtCategory &a, const ClipArtCategory &b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
    return library;
}

ClipArtLibrary ClipArtLibrary::ReadBytes(const QByteArray &bytes, const std::function<QString(int32_t)> &nameOf)
{
    platform::RecordSet table;
    table.OpenFromBytes(bytes);
    return Read(table, nameOf);
}

int64_t ClipArtSheetPixels(const ClipArtCategory &category)
{
    const int64_t sheet = int64_t(kClipArtSheetWidth + kClipArtCellPitch) *
                          (int64_t(std::max(category.sheetHeight, 0)) + kClipArtCellPitch);
    return std::min(sheet, platform::MemoryBudgetPixels());
}

QImage ClipArtSheetImage(const ClipArtCategory &category)
{
    if (category.sheetCount != 1 || category.sheetHeight < 1 || category.sheetHeight > kClipArtMaxSheetHeight)
        return {};
    try {
        // Past the sheet's width and height is cut off; a hostile size
        // costs no more than this.
        platform::PictureDecodeBudget budget(ClipArtSheetPixels(category));
        return platform::DecodeImageBytes(category.sheet);
    } catch (const platform::PictureBudgetExceeded &) {
        return {};
    }
}

namespace {

// The column or row whose box holds v, or -1.
int64_t BoxIndex(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return -1;
    const int64_t whole = static_cast<int64_t>(std::nearbyint(v));
    const int64_t index = whole / kClipArtCellPitch;
    const int64_t start = index * kClipArtCellPitch + kClipArtBoxInset;
    if (whole < start || whole > start + kClipArtBoxSize)
        return -1;
    return index;
}

} // namespace

bool ClipArtInAnyBox(const QPointF &pos)
{
    const int64_t column = BoxIndex(pos.x());
    return column >= 0 && column < kClipArtColumns && BoxIndex(pos.y()) >= 0;
}

int32_t ClipArtHitTest(const QPointF &pos, int32_t itemCount)
{
    if (itemCount < 1 || !ClipArtInAnyBox(pos))
        return 0;
    const int64_t item = BoxIndex(pos.y()) * kClipArtColumns + BoxIndex(pos.x()) + 1;
    return item <= itemCount ? static_cast<int32_t>(item) : 0;
}

QByteArray ClipArtPictureBytes(const ClipArtCategory &category, int32_t item)
{
    if (item < 1 || static_cast<size_t>(item) > category.items.size())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    const QByteArray &bytes = category.items[static_cast<size_t>(item - 1)].image;
    QImage image;
    try {
        platform::PictureDecodeBudget budget(platform::MemoryBudgetPixels());
        image = platform::DecodeImageBytes(bytes);
    } catch (const platform::PictureBudgetExceeded &) {
        Refuse(QStringLiteral("The picture is too large."));
    }
    if (image.isNull())
        Refuse(QStringLiteral("The picture cannot be read."));
    return bytes;
}

} // namespace Quillmark5
