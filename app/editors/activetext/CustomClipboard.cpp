#include "app/editors/activetext/CustomClipboard.h"

#include "platform/ComError.h"
#include "platform/Cp1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace Quillmark5 {

namespace {

constexpr int32_t kFirstRegistered = 0xC001;
constexpr int32_t kLastRegistered = 0xFFFF;
const char *const kPrivatePrefix = "application/x-quillmark-";

// The formats registered in this process, both ways; the private ones
// (AddFormat) travel under the program's prefix, the others are MIME types
// met on the clipboard.
struct Registry {
    QHash<QString, int32_t> ids;
    QHash<int32_t, QString> names;
    QSet<int32_t> privateIds;

    int32_t Register(const QString &name)
    {
        const auto it = ids.constFind(name);
        if (it != ids.constEnd())
            return it.value();
        const int32_t id = kFirstRegistered + int32_t(ids.size());
        if (id > kLastRegistered)
            return 0;
        ids.insert(name, id);
        names.insert(id, name);
        return id;
    }
};

Registry &Registered()
{
    static Registry registry;
    return registry;
}

// The instance that holds the clipboard, if any.
const CustomClipboard *&Holder()
{
    static const CustomClipboard *holder = nullptr;
    return holder;
}

const QMimeData *SystemData()
{
    auto *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

bool IsPlainTextMime(const QString &mime) { return mime == QLatin1String("text/plain") || mime.startsWith(QLatin1String("text/plain;")); }

QStringList LocalFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files << url.toLocalFile();
    return files;
}

QByteArray Utf16Bytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// UTF-16 (little-endian) text up to its first null character; an odd last
// byte is no character.
QString TextOfUtf16(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t c = char16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8));
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

QString TextOfCp1252(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return platform::FromCp1252(nul >= 0 ? bytes.left(nul) : bytes);
}

// A text as Windows-1252 bytes; error 6 for a character the code page lacks.
QByteArray Cp1252OrOverflow(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const auto byte = platform::UnicodeToCp1252(c.unicode());
        if (!byte)
            platform::RaiseRuntimeError(platform::kErrOverflow);
        bytes.append(char(*byte));
    }
    return bytes;
}

[[noreturn]] void RaiseClipboardError(int32_t number, const char *text)
{
    throw platform::ComError(number, QStringLiteral("Quillmark5.cCustomClipboard"), QString::fromLatin1(text));
}

void CopyInto(QMimeData &to, const QMimeData *from)
{
    if (!from)
        return;
    for (const QString &mime : from->formats())
        to.setData(mime, from->data(mime));
}

} // namespace

CustomClipboard::CustomClipboard() = default;

CustomClipboard::~CustomClipboard()
{
    ClipboardClose();
    if (Holder() == this)
        Holder() = nullptr;
}

int32_t CustomClipboard::AddFormat(const QString &sName)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_.-]{1,200}$"));
    if (!allowed.match(sName).hasMatch())
        return 0;
    const int32_t id = Registered().Register(sName);
    if (id != 0)
        Registered().privateIds.insert(id);
    return id;
}

QString CustomClipboard::FormatName(int32_t lFormatId)
{
    static const std::array<const char *, 17> predefined = {
        "Text",
        "Bitmap Picture",
        "Meta-File Picture",
        "Microsoft Symbolic Link (SYLK) data.",
        "Software Arts' Data Interchange information.",
        "",
        "Text (OEM)",
        "DIB Bitmap Picture",
        "Colour Palette",
        "Pen Data",
        "RIFF Audio data",
        "Wave File",
        "Text (Unicode)",
        "Enhanced Meta-File Picture",
        "File List",
        "",
        "",
    };
    if (lFormatId >= 1 && lFormatId <= int32_t(predefined.size()))
        return QString::fromLatin1(predefined[size_t(lFormatId - 1)]);
    return Registered().names.value(lFormatId);
}

QString CustomClipboard::MimeTypeOf(int32_t lFormatId)
{
    if (lFormatId == kText || lFormatId == kUnicodeText)
        return QStringLiteral("text/plain");
    if (lFormatId == kFileList)
        return QStringLiteral("text/uri-list");
    const Registry &registry = Registered();
    const QString name = registry.names.value(lFormatId);
    if (name.isEmpty())
        return QString();
    // A MIME type met on the clipboard is its own name.
    return registry.privateIds.contains(lFormatId) ? QLatin1String(kPrivatePrefix) + name : name;
}

std::vector<int32_t> CustomClipboard::FormatsOn(const QMimeData *data)
{
    std::vector<int32_t> ids;
    if (!data)
        return ids;
    const auto add = [&ids](int32_t id) {
        if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    };
    for (const QString &mime : data->formats()) {
        if (IsPlainTextMime(mime)) {
            add(kUnicodeText);
            add(kText);
        } else if (mime == QLatin1String("text/uri-list")) {
            if (!LocalFiles(data).isEmpty())
                add(kFileList);
        } else if (mime.startsWith(QLatin1String(kPrivatePrefix))) {
            add(AddFormat(mime.mid(int(qstrlen(kPrivatePrefix)))));
        } else {
            add(Registered().Register(mime));
        }
    }
    return ids;
}

int16_t CustomClipboard::FormatCount() const { return int16_t(FormatsOn(Data()).size()); }

int32_t CustomClipboard::GetCurrentFormats(const void *hWndOwner)
{
    formatIds_.clear();
    formatNames_.clear();
    ClipboardOpen(hWndOwner);
    formatIds_ = FormatsOn(Data());
    for (int32_t id : formatIds_)
        formatNames_ << FormatName(id);
    ClipboardClose();
    return int32_t(formatIds_.size());
}

int32_t CustomClipboard::GetCurrentFormatID(int32_t lIndex) const
{
    if (lIndex < 1 || lIndex > int32_t(formatIds_.size()))
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    return formatIds_[size_t(lIndex - 1)];
}

QString CustomClipboard::GetCurrentFormatName(int32_t lIndex) const
{
    if (lIndex < 1 || lIndex > int32_t(formatNames_.size()))
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    return formatNames_[lIndex - 1];
}

bool CustomClipboard::HasCurrentFormat(int32_t lFormatId) const
{
    return std::find(formatIds_.begin(), formatIds_.end(), lFormatId) != formatIds_.end();
}

int32_t CustomClipboard::FormatIDForName(const void *hWndOwner, const QString &sName)
{
    GetCurrentFormats(hWndOwner);
    for (size_t i = 0; i < formatIds_.size(); ++i)
        if (formatNames_[qsizetype(i)] == sName)
            return formatIds_[i];
    return 0;
}

bool CustomClipboard::IsDataAvailableForFormatName(const void *hWndOwner, const QString &sFormatName)
{
    const int32_t id = FormatIDForName(hWndOwner, sFormatName);
    return id >= 1 && IsDataAvailableForFormat(id);
}

bool CustomClipboard::ClipboardOpen(const void *hWndOwner)
{
    if (!QGuiApplication::clipboard() || (Holder() && Holder() != this)) {
        open_ = false;
        owner_ = nullptr;
        RaiseClipboardError(kErrCannotOpen, "Unable to Open Clipboard.");
    }
    Holder() = this;
    open_ = true;
    owner_ = hWndOwner;
    return true;
}

void CustomClipboard::ClipboardClose()
{
    if (!open_)
        return;
    open_ = false;
    owner_ = nullptr;
    if (Holder() == this)
        Holder() = nullptr;
    if (pending_)
        QGuiApplication::clipboard()->setMimeData(pending_.release());
}

void CustomClipboard::CheckClipboardOpen() const
{
    if (!IsOpen())
        RaiseClipboardError(kErrNotOpen, "Attempt to access the clipboard when clipboard not Open.");
}

const QMimeData *CustomClipboard::Data() const
{
    // While this instance writes, it reads what it wrote.
    return pending_ ? pending_.get() : SystemData();
}

void CustomClipboard::ClearClipboard()
{
    CheckClipboardOpen();
    pending_ = std::make_unique<QMimeData>();
}

bool CustomClipboard::HasFormat(const QMimeData *data, int32_t lFormatId)
{
    if (!data)
        return false;
    if (lFormatId == kText || lFormatId == kUnicodeText)
        return data->hasText();
    if (lFormatId == kFileList)
        return !LocalFiles(data).isEmpty();
    const QString mime = MimeTypeOf(lFormatId);
    return !mime.isEmpty() && data->hasFormat(mime);
}

QByteArray CustomClipboard::BinaryData(const QMimeData *data, int32_t lFormatId)
{
    if (!HasFormat(data, lFormatId))
        return QByteArray();
    switch (lFormatId) {
    case kText: return platform::ToCp1252(data->text()) + QByteArray(1, '\0');
    case kUnicodeText: return Utf16Bytes(data->text()) + QByteArray(2, '\0');
    case kFileList: return FileDropBlock(LocalFiles(data));
    default: return data->data(MimeTypeOf(lFormatId));
    }
}

bool CustomClipboard::IsDataAvailableForFormat(int32_t lFormatId) const { return HasFormat(Data(), lFormatId); }

bool CustomClipboard::GetBinaryData(int32_t lFormatId, QByteArray &bData) const
{
    bData.clear();
    CheckClipboardOpen();
    bData = BinaryData(Data(), lFormatId);
    return !bData.isEmpty();
}

bool CustomClipboard::SetBinaryData(int32_t lFormatId, const QByteArray &bData)
{
    CheckClipboardOpen();
    const QString mime = MimeTypeOf(lFormatId);
    if (bData.isEmpty() || mime.isEmpty())
        return false;
    QStringList files;
    if (lFormatId == kFileList) {
        files = FileDropPaths(bData);
        if (files.isEmpty())
            return false;
    }
    if (!pending_) {
        // Written without emptying first: the format joins what is there.
        pending_ = std::make_unique<QMimeData>();
        CopyInto(*pending_, SystemData());
    }
    switch (lFormatId) {
    case kText: pending_->setText(TextOfCp1252(bData)); break;
    case kUnicodeText: pending_->setText(TextOfUtf16(bData)); break;
    case kFileList: {
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        pending_->setUrls(urls);
        break;
    }
    default: pending_->setData(mime, bData); break;
    }
    return true;
}

bool CustomClipboard::GetTextData(int32_t lFormatId, QString &sTextOut) const
{
    if (lFormatId == kText) {
        const QMimeData *data = Data();
        sTextOut = data && data->hasText() ? TextOfCp1252(platform::ToCp1252(data->text())) : QString();
        return true;
    }
    QByteArray bytes;
    if (!GetBinaryData(lFormatId, bytes))
        return false;
    sTextOut = lFormatId == kUnicodeText ? TextOfUtf16(bytes) : platform::FromCp1252(bytes);
    return true;
}

bool CustomClipboard::SetTextData(int32_t lFormatId, const QString &sText)
{
    if (sText.isEmpty())
        return false;
    CheckClipboardOpen();
    return SetBinaryData(lFormatId, lFormatId == kUnicodeText ? Utf16Bytes(sText) : Cp1252OrOverflow(sText));
}

bool CustomClipboard::GetFileList(QStringList &sFiles, int16_t &iFileCount) const
{
    QByteArray block;
    if (!GetBinaryData(kFileList, block))
        return false;
    const QStringList files = FileDropPaths(block);
    iFileCount = int16_t(std::min<qsizetype>(files.size(), INT16_MAX));
    if (iFileCount <= 0)
        return false;
    sFiles = files.mid(0, iFileCount);
    return true;
}

bool CustomClipboard::SetFileList(const QStringList &sFiles)
{
    CheckClipboardOpen();
    return SetBinaryData(kFileList, FileDropBlock(sFiles));
}

QByteArray CustomClipboard::FileDropBlock(const QStringList &paths)
{
    bool ansi = true;
    for (const QString &path : paths)
        ansi = ansi && platform::IsCp1252(path);
    QString text;
    for (const QString &path : paths)
        text += path + QChar(0);
    text += QChar(0);
    QByteArray block(kFileDropHeaderSize, '\0');
    qToLittleEndian<uint32_t>(kFileDropHeaderSize, block.data());   // offset of the list
    qToLittleEndian<int32_t>(ansi ? 0 : 1, block.data() + 16);       // wide flag
    block += ansi ? platform::ToCp1252(text) : Utf16Bytes(text);
    return block;
}

QStringList CustomClipboard::FileDropPaths(const QByteArray &block)
{
    QStringList paths;
    if (block.size() < kFileDropHeaderSize)
        return paths;
    const uint32_t offset = qFromLittleEndian<uint32_t>(block.constData());
    const bool wide = qFromLittleEndian<int32_t>(block.constData() + 16) != 0;
    if (offset < uint32_t(kFileDropHeaderSize) || offset >= uint32_t(block.size()))
        return paths;
    const int unit = wide ? 2 : 1;
    QString current;
    for (qsizetype i = qsizetype(offset); i + unit <= block.size(); i += unit) {
        const char16_t c = wide ? char16_t(uint8_t(block[i]) | (uint8_t(block[i + 1]) << 8))
                                : platform::Cp1252ToUnicode(uint8_t(block[i]));
        if (c != 0) {
            current.append(QChar(c));
            continue;
        }
        if (current.isEmpty())
            break; // the list's closing null character
        paths << current;
        current.clear();
    }
    return paths;
}

} // namespace Quillmark5
