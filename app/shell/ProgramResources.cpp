#include "app/shell/ProgramResources.h"

#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <memory>

// The resources sit in a static library: nothing would pull their object
// file into the program without this reference.
static void InitProgramResources()
{
    Q_INIT_RESOURCE(quillmark);
}

namespace Quillmark5 {

namespace {

void EnsureResources()
{
    static const bool loaded = (InitProgramResources(), true);
    (void)loaded;
}

QString Folder(const QString &type)
{
    static const QHash<QString, QString> folders = {
        {QStringLiteral("ICONS"), QStringLiteral(":/icons/")}, {QStringLiteral("GIF"), QStringLiteral(":/gif/")},
        {QStringLiteral("JPG"), QStringLiteral(":/jpg/")},     {QStringLiteral("PNG"), QStringLiteral(":/png/")},
        {QStringLiteral("CURSOR"), QStringLiteral(":/cursors/")},
        {QStringLiteral("BITMAP"), QStringLiteral(":/bitmaps/")},
    };
    return folders.value(type.toUpper());
}

QString ResourcePath(const QString &name, const QString &type)
{
    EnsureResources();
    const QString folder = Folder(type);
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    const QString path = folder + name.toUpper();
    return QFile::exists(path) ? path : QString();
}

QString RequirePath(const QString &name, const QString &type)
{
    const QString path = ResourcePath(name, type);
    if (path.isEmpty())
        throw platform::ComError(kErrResourceNotFound, QStringLiteral("Quillmark5"),
                                 QStringLiteral("Resource with identifier '%1' not found").arg(name));
    return path;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsSvg(const QByteArray &bytes)
{
    return bytes.left(256).contains("<svg");
}

// Icon names end in their pixel size.
int IconSizeOfName(const QString &name)
{
    for (int px : {16, 24, 32, 40, 48}) {
        if (name.endsWith(QString::number(px)))
            return px;
    }
    return 0;
}

// SVG drawings go through Qt's SVG picture format, a plugin opened on the
// first drawing: a program that draws none (a print) maps no SVG module.
// It draws antialiased onto a transparent picture of the size asked.
QImage RenderSvg(const QByteArray &bytes, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(size);
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QSize SvgSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "svg");
    return reader.size();
}

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

bool ResourceExists(const QString &name, const QString &type)
{
    return !ResourcePath(name, type).isEmpty();
}

QStringList ResourceNames(const QString &type)
{
    EnsureResources();
    QStringList names;
    const QString folder = Folder(type);
    if (folder.isEmpty())
        return names;
    QDirIterator it(folder);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

QSize ResourceSize(const QString &name, const QString &type)
{
    const QString path = RequirePath(name, type);
    if (type.toUpper() == QLatin1String("ICONS")) {
        if (const int px = IconSizeOfName(name.toUpper()))
            return QSize(px, px);
    }
    const QByteArray bytes = ReadAll(path);
    if (IsSvg(bytes))
        return SvgSize(bytes);
    return QImage::fromData(bytes).size();
}

QImage ResourceImage(const QString &name, const QString &type, const QSize &size)
{
    const QString path = RequirePath(name, type);
    const QSize want = size.isEmpty() ? ResourceSize(name, type) : size;
    const QByteArray bytes = ReadAll(path);
    if (IsSvg(bytes))
        return RenderSvg(bytes, want);
    QImage image = QImage::fromData(bytes);
    if (!image.isNull() && image.size() != want)
        image = image.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray ResourceBytes(const QString &name, const QString &type)
{
    const QString path = RequirePath(name, type);
    const QByteArray bytes = ReadAll(path);
    if (!IsSvg(bytes))
        return bytes;
    return PngBytes(ResourceImage(name, type));
}

platform::PicturePtr PictureFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    if (platform::PicturePtr picture = platform::Picture::Load(bytes))
        return picture;
    QByteArray format;
    const QImage image = platform::DecodeImageBytes(bytes, &format);
    if (image.isNull())
        return nullptr;
    return platform::Picture::FromFileImage(bytes, format, image);
}

platform::PicturePtr PictureFromResource(const QString &name, const QString &type)
{
    return PictureFromBytes(ResourceBytes(name, type));
}

QString ThemeIconName(const QString &name)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("NEW"), QStringLiteral("document-new")},
        {QStringLiteral("LOAD"), QStringLiteral("document-open")},
        {QStringLiteral("SAVE"), QStringLiteral("document-save")},
        {QStringLiteral("PRINT"), QStringLiteral("document-print")},
        {QStringLiteral("FIRST"), QStringLiteral("go-first")},
        {QStringLiteral("PREV"), QStringLiteral("go-previous")},
        {QStringLiteral("NEXT"), QStringLiteral("go-next")},
        {QStringLiteral("LAST"), QStringLiteral("go-last")},
        {QStringLiteral("UNDO"), QStringLiteral("edit-undo")},
        {QStringLiteral("REDO"), QStringLiteral("edit-redo")},
        {QStringLiteral("CUT"), QStringLiteral("edit-cut")},
        {QStringLiteral("COPY"), QStringLiteral("edit-copy")},
        {QStringLiteral("PASTE"), QStringLiteral("edit-paste")},
        {QStringLiteral("ERASE"), QStringLiteral("edit-delete")},
        {QStringLiteral("HELP"), QStringLiteral("help-contents")},
        {QStringLiteral("HELP_"), QStringLiteral("help-contents")},
        {QStringLiteral("OPTIONS"), QStringLiteral("preferences-system")},
        {QStringLiteral("ERROR"), QStringLiteral("dialog-error")},
        {QStringLiteral("EMAIL"), QStringLiteral("mail-send")},
        {QStringLiteral("TIPOFTHEDAY"), QStringLiteral("help-hint")},
    };
    QString key = name.toUpper();
    if (key.startsWith(QLatin1String("TLB")) || key.startsWith(QLatin1String("TBX")))
        key = key.mid(3);
    if (const int px = IconSizeOfName(key))
        key.chop(QString::number(px).size());
    return names.value(key);
}

QIcon LanguageFlagIcon(int32_t language)
{
    try {
        return QIcon(QPixmap::fromImage(
            ResourceImage(QStringLiteral("FLAG_") + LanguageCode(language).toUpper(), QStringLiteral("GIF"))));
    } catch (const platform::ComError &) {
        return QIcon();
    }
}

QIcon IconFromResource(const QString &name)
{
    // Kept for the life of the process (icons must not outlive the
    // application object's end, so the cache is never destroyed).
    static auto *cache = new QHash<QString, QIcon>;
    const QString key = name.toUpper();
    const auto hit = cache->constFind(key);
    if (hit != cache->constEnd())
        return *hit;
    const QSize size = ResourceSize(key, QStringLiteral("ICONS"));
    QIcon ours;
    ours.addPixmap(QPixmap::fromImage(ResourceImage(key, QStringLiteral("ICONS"), size)));
    ours.addPixmap(QPixmap::fromImage(ResourceImage(key, QStringLiteral("ICONS"), size * 2)));
    const QString themeName = ThemeIconName(key);
    const QIcon icon = themeName.isEmpty() ? ours : QIcon::fromTheme(themeName, ours);
    cache->insert(key, icon);
    return icon;
}

QCursor CursorFromResource(const QString &name)
{
    if (!ResourceExists(name, QStringLiteral("CURSOR")))
        return QCursor(Qt::ArrowCursor);
    const QImage image = ResourceImage(name, QStringLiteral("CURSOR"));
    // The pointing finger's tip.
    const QPoint hotSpot(image.width() * 14 / 32, image.height() * 3 / 32);
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

platform::PicturePtr LoadPngResource(const QString &name, platform::OleColor backColor, int32_t size)
{
    try {
        auto image = std::make_shared<kvLabelPrinter5::ImagePlus>();
        image->SetPicture(QVariant(ResourceBytes(name, QStringLiteral("PNG"))));
        kvLabelPrinter5::Helper helper;
        return helper.PictureFromImagePlus(size, size, image, false, backColor);
    } catch (const platform::ComError &) {
        return nullptr;
    }
}

QString DataSourceIconName(int32_t connectionType)
{
    switch (connectionType) {
    case 1: case 2: case 3: case 4: case 19: return QStringLiteral("DATA_EXCEL");
    case 5: case 20: return QStringLiteral("DATA_ACCESS");
    case 6: return QStringLiteral("DATA_CSV");
    case 7: case 8: case 9: case 23: return QStringLiteral("DATA_DBASE");
    case 10: case 11: case 12: return QStringLiteral("DATA_LOTUS");
    case 13: case 14: return QStringLiteral("DATA_MYSQL");
    case 15: return QStringLiteral("DATA_ORACLE");
    case 16: return QStringLiteral("DATA_SQLSERVER");
    case 17: return QStringLiteral("DATA_OE");
    case 18: return QStringLiteral("DATA_OUTLOOK");
    case 21: return QStringLiteral("DATA_MAILVANE");
    case 22: return QStringLiteral("DATA_PASTE");
    default: return QString();
    }
}

platform::PicturePtr DataSourceIcon(int32_t connectionType, platform::OleColor backColor, int32_t size)
{
    const QString name = DataSourceIconName(connectionType);
    return name.isEmpty() ? nullptr : LoadPngResource(name, backColor, size);
}

} // namespace Quillmark5
