#include "app/editors/activetext/CustomClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QRegularExpression>

namespace Quillmark5 {

namespace {
QHash<QString, int32_t> &Registered()
{
    static QHash<QString, int32_t> formats;
    return formats;
}

const QMimeData *SystemData()
{
    auto *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}
} // namespace

CustomClipboard::CustomClipboard() = default;

CustomClipboard::~CustomClipboard()
{
    ClipboardClose();
}

int32_t CustomClipboard::AddFormat(const QString &sName)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_.-]{1,200}$"));
    if (!allowed.match(sName).hasMatch())
        return 0;
    auto &formats = Registered();
    auto it = formats.find(sName);
    if (it != formats.end())
        return it.value();
    const int32_t id = 0xC001 + static_cast<int32_t>(formats.size());
    formats.insert(sName, id);
    return id;
}

QString CustomClipboard::MimeTypeOf(int32_t lFormatId)
{
    if (lFormatId == kText || lFormatId == kUnicodeText)
        return QStringLiteral("text/plain");
    const auto &formats = Registered();
    for (auto it = formats.begin(); it != formats.end(); ++it)
        if (it.value() == lFormatId)
            return QStringLiteral("application/x-quillmark-") + it.key();
    return QString();
}

bool CustomClipboard::ClipboardOpen()
{
    open_ = QGuiApplication::clipboard() != nullptr;
    return open_;
}

void CustomClipboard::ClipboardClose()
{
    if (!open_)
        return;
    open_ = false;
    if (pending_)
        QGuiApplication::clipboard()->setMimeData(pending_.release());
}

void CustomClipboard::ClearClipboard()
{
    if (open_)
        pending_ = std::make_unique<QMimeData>();
}

bool CustomClipboard::HasFormat(const QMimeData *data, int32_t lFormatId)
{
    if (!data)
        return false;
    if (lFormatId == kText || lFormatId == kUnicodeText)
        return data->hasText();
    const QString mime = MimeTypeOf(lFormatId);
    return !mime.isEmpty() && data->hasFormat(mime);
}

QByteArray CustomClipboard::BinaryData(const QMimeData *data, int32_t lFormatId)
{
    if (!HasFormat(data, lFormatId))
        return QByteArray();
    return data->data(MimeTypeOf(lFormatId));
}

bool CustomClipboard::IsDataAvailableForFormat(int32_t lFormatId) const
{
    return HasFormat(SystemData(), lFormatId);
}

bool CustomClipboard::GetBinaryData(int32_t lFormatId, QByteArray &bData) const
{
    bData = BinaryData(SystemData(), lFormatId);
    return !bData.isEmpty();
}

bool CustomClipboard::SetBinaryData(int32_t lFormatId, const QByteArray &bData)
{
    const QString mime = MimeTypeOf(lFormatId);
    if (!open_ || !pending_ || bData.isEmpty() || mime.isEmpty())
        return false;
    pending_->setData(mime, bData);
    return true;
}

bool CustomClipboard::GetTextData(int32_t lFormatId, QString &sTextOut) const
{
    if (lFormatId != kText && lFormatId != kUnicodeText)
        return false;
    const QMimeData *data = SystemData();
    if (!data || !data->hasText())
        return false;
    sTextOut = data->text();
    return true;
}

bool CustomClipboard::SetTextData(int32_t lFormatId, const QString &sText)
{
    if (sText.isEmpty() || !open_ || !pending_ || (lFormatId != kText && lFormatId != kUnicodeText))
        return false;
    pending_->setText(sText);
    return true;
}

} // namespace Quillmark5
