#include "app/shell/ColorPreviewPictures.h"

#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/HatchStyles.h"

#include <QLabel>
#include <QPixmap>
#include <cstdint>

namespace Quillmark5 {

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

} // namespace Quillmark5
