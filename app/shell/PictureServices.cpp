#include "app/shell/PictureServices.h"

#include "app/shell/FilesAndPaths.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace Quillmark5 {

using kvLabelPrinter5::kvPA_Stretch;
using kvLabelPrinter5::kvPA_Zoom;

// --- Icon sizes ----------------------------------------------------------------

int32_t AutoIconPixels(int32_t width, int32_t separators, int32_t plainButtons, int32_t menuButtons,
                       int32_t scrollBarWidth)
{
    const int32_t buttons = plainButtons + menuButtons;
    if (buttons <= 0)
        return 16;
    const double f = platform::RoundHalfEven(
        double(width - 8 * separators - 7 * plainButtons - scrollBarWidth * menuButtons) / buttons);
    for (int32_t px : {48, 40, 32, 24}) {
        if (f >= px)
            return px;
    }
    return 16;
}

int32_t ToolbarIconPixels(QToolBar *toolbar, int32_t index)
{
    if (index >= 0 && index <= 4)
        return 16 + 8 * index;
    if (index != kIconSizeAuto || !toolbar)
        return 0;
    int32_t separators = 0, plain = 0, menus = 0;
    for (const QAction *action : toolbar->actions()) {
        if (action->isSeparator())
            ++separators;
        else if (action->menu() || !action->property("Tag").toString().isEmpty())
            ++menus;
        else
            ++plain;
    }
    const int32_t scrollBar = toolbar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, toolbar);
    return AutoIconPixels(toolbar->width(), separators, plain, menus, scrollBar);
}

int32_t DefaultIconSize(bool toolPalette, const QSize &screen)
{
    if (!screen.isValid())
        return 1;
    if (toolPalette)
        return screen.height() > 600 ? 1 : 0;
    return screen.width() > 800 ? 2 : 0;
}

int32_t DefaultIconSize(bool toolPalette)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return DefaultIconSize(toolPalette, screen ? screen->geometry().size() : QSize());
}

// --- Placing a picture -----------------------------------------------------------

QRect FitPictureInFrame(int32_t flags, const QRect &image, const QSize &pictureSize, const QRect &frame)
{
    if (flags & kvPA_Zoom) {
        const int32_t pw = pictureSize.width();
        const int32_t ph = pictureSize.height();
        int32_t w = 0, h = 0;
        if (pw > 0 && ph > 0) {
            if (pw > ph) {
                h = frame.height();
                w = platform::MulDiv(h, pw, ph);
                if (w > frame.width()) {
                    w = frame.width();
                    h = platform::MulDiv(w, ph, pw);
                }
            } else {
                w = frame.width();
                h = platform::MulDiv(w, ph, pw);
                if (h > frame.height()) {
                    h = frame.height();
                    w = platform::MulDiv(h, pw, ph);
                }
            }
        }
        if (w <= 0 || h <= 0)
            return QRect(image.topLeft(), QSize(0, image.height()));
        return QRect(frame.left() + (frame.width() - w) / 2, frame.top() + (frame.height() - h) / 2, w, h);
    }
    if (flags & kvPA_Stretch)
        return frame;
    return QRect(frame.left() + (frame.width() - image.width()) / 2, frame.top() + (frame.height() - image.height()) / 2,
                 image.width(), image.height());
}

void FitPictureInFrame(int32_t flags, QLabel *image, const QWidget *frame)
{
    if (!image || !frame)
        return;
    const QPixmap pixmap = image->pixmap();
    const QRect place = FitPictureInFrame(flags, image->geometry(), pixmap.isNull() ? QSize() : pixmap.size(),
                                          frame->geometry());
    image->setScaledContents(true);
    image->setGeometry(place);
    image->setVisible(place.width() > 0);
}

// --- The picture file --------------------------------------------------------------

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
        QString folder = PictureFolder();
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

platform::PicturePtr LoadPictureFile(const QString &path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kvLabelPrinter5::ImagePlus::kMaxPictureFileBytes)
            return nullptr;
        QByteArray bytes = file.readAll();
        file.close();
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

// --- Dialog pictures ----------------------------------------------------------------

void ClearColorPreview(QLabel *image)
{
    if (!image)
        return;
    auto empty = kvLabelPrinter5::ColorPlus::Create();
    empty->SetColors(platform::RGBColor(255, 255, 255), platform::RGBColor(255, 255, 255), 0, 0, 0.0f);
    kvLabelPrinter5::Helper helper;
    const platform::PicturePtr picture =
        helper.PictureFromColorPlus(image->width(), image->height(), empty, kvLabelPrinter5::kvHS_HatchStyleLargeCheckerBoard);
    image->setPixmap(picture ? QPixmap::fromImage(picture->Image()) : QPixmap());
}

void SetColorChannelIcons(const std::array<QLabel *, 5> &images)
{
    static const struct {
        const char *icon;
        int32_t tip;
    } channels[5] = {{"RGB_RED", 110095}, {"RGB_GREEN", 110096}, {"RGB_BLUE", 110097},
                     {"RGB_ALPHA", 109007}, {"RGB_GAMMA", 110042}};
    for (int i = 0; i < 5; ++i) {
        QLabel *image = images[size_t(i)];
        if (!image)
            continue;
        const QSize size = image->size().isValid() && !image->size().isEmpty() ? image->size() : QSize(24, 24);
        image->setPixmap(IconFromResource(QLatin1String(channels[i].icon)).pixmap(size));
        image->setToolTip(GetText(channels[i].tip));
    }
}

void ClearImageCombo(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemIcon(i, QIcon());
        return;
    }
    if (control) {
        for (QAction *action : control->actions())
            action->setIcon(QIcon());
    }
}

} // namespace Quillmark5
