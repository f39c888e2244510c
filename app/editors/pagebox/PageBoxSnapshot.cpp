#include "app/editors/pagebox/PageBoxSnapshot.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/shell/FillAndFontCopies.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/PageBox.h"
#include "platform/VbMath.h"

#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

uint8_t PictureSettingByte(float value)
{
    const double scaled = platform::RoundHalfEven(double(value) * 255.0);
    return static_cast<uint8_t>(scaled < 0 ? 0 : scaled > 255 ? 255 : scaled);
}

void PageBoxSnapshot::Take(const PageBox &box)
{
    Data d;
    d.content = RtfStringExs::Create();
    if (const auto content = box.RtfExs()) {
        for (const auto &item : *content)
            AddChunkCopy(*d.content, *item);
    }
    d.wrapText = box.WrapText();
    if (const auto font = box.font())
        d.font = CloneFont(*font);
    d.backStyle = box.BackStyle();
    d.textAlignment = box.TextAlignment();
    d.textFit = box.TextFit();
    d.pageVisibility = box.PageVisibility();
    d.position = box.Position();
    d.borderSize = box.BorderSize();
    d.borderStyle = box.BorderStyle();
    d.shape = box.Shape();
    d.shapeRoundRectRatio = box.ShapeRoundRectRatio();
    if (const auto image = box.ImagePlus()) {
        d.pictureAlign = image->PictureAlign();
        d.picture = image->ImageData();
        d.imageType = image->ImageType();
        if (d.imageType == kvIP_Gdiplus)
            d.pictureSource = image->GdipSourceStream();
        d.alpha = PictureSettingByte(image->Alpha());
        d.gamma = PictureSettingByte(image->Gamma());
        d.red = PictureSettingByte(image->Red());
        d.green = PictureSettingByte(image->Green());
        d.blue = PictureSettingByte(image->Blue());
        d.interpolationMode = image->InterpolationMode();
        d.persistGdiPlus = image->PersistGdiPlus();
    }
    d.backColors = CloneColorPlus(box.BackColors());
    d.foreColors = CloneColorPlus(box.ForeColors());
    d.borderColors = CloneColorPlus(box.BorderColors());
    if (const auto g = box.Geometrics()) {
        d.rotation = g->Rotation();
        d.left = g->PhysicalL();
        d.top = g->PhysicalT();
        d.width = g->PhysicalW();
        d.height = g->PhysicalH();
    }
    d.mouseAware = box.MouseAware();
    d.name = box.Name();
    d.textRotation = box.TextRotation();
    d.tag = box.Tag();
    d.visible = box.Visible();
    if (const auto g = box.Geometrics())
        d.geometricsTag = g->Tag();
    data_ = std::move(d);
}

QByteArray PageBoxSnapshot::PictureBytes() const
{
    return data_.imageType != kvIP_LegacyGdi ? data_.pictureSource : data_.picture;
}

void PageBoxSnapshot::Release()
{
    data_.font.reset();
    data_.backColors.reset();
    data_.foreColors.reset();
    data_.borderColors.reset();
}

int32_t PageBoxSnapshot::Restore(PageBox &box, LabelPrinter *screen) const
{
    const Data &d = data_;
    int32_t refused = 0;
    // Each member on its own: a refused one is counted and the rest goes on.
    const auto put = [&refused](auto &&write) {
        try {
            write();
        } catch (const std::exception &) {
            ++refused;
        }
    };
    ScreenUpdateOff off(screen);

    put([&] {
        const auto content = box.RtfExs();
        content->Clear();
        if (!d.content)
            return;
        for (const auto &item : *d.content)
            put([&] { AddChunkCopy(*content, *item); });
    });
    put([&] { box.SetWrapText(d.wrapText); });
    put([&] {
        if (d.font)
            box.SetFont(CloneFont(*d.font));
    });
    put([&] { box.SetBackStyle(d.backStyle); });
    put([&] { box.SetTextAlignment(d.textAlignment); });
    put([&] { box.SetTextFit(d.textFit); });
    put([&] { box.SetPageVisibility(d.pageVisibility); });
    put([&] { box.SetPosition(d.position); });
    put([&] { box.SetBorderSize(d.borderSize); });
    put([&] { box.SetBorderStyle(d.borderStyle); });
    put([&] { box.SetShape(d.shape); });
    put([&] { box.SetShapeRoundRectRatio(d.shapeRoundRectRatio); });

    // The picture and the geometry are looked up in each step: a box that
    // refuses them counts every step as refused.
    const auto image = [&box] { return box.ImagePlus(); };
    put([&] { image()->SetPictureAlign(d.pictureAlign); });
    put([&] { image()->SetPicture(QVariant(PictureBytes())); });
    put([&] { image()->SetAlpha(d.alpha / 255.0f); });
    put([&] { image()->SetGamma(d.gamma / 255.0f); });
    put([&] { image()->SetRed(d.red / 255.0f); });
    put([&] { image()->SetGreen(d.green / 255.0f); });
    put([&] { image()->SetBlue(d.blue / 255.0f); });
    put([&] { image()->SetInterpolationMode(d.interpolationMode); });
    // Last: writing the picture keeps the decoded image where it was set.
    put([&] { image()->SetPersistGdiPlus(d.persistGdiPlus); });

    put([&] { box.SetBackColors(CloneColorPlus(d.backColors)); });
    put([&] { box.SetForeColors(CloneColorPlus(d.foreColors)); });
    put([&] { box.SetBorderColors(CloneColorPlus(d.borderColors)); });

    const auto g = [&box] { return box.Geometrics(); };
    put([&] { g()->SetRotation(d.rotation); });
    put([&] { g()->SetPhysicalL(d.left); });
    put([&] { g()->SetPhysicalT(d.top); });
    put([&] { g()->SetPhysicalW(d.width); });
    put([&] { g()->SetPhysicalH(d.height); });

    put([&] { box.SetMouseAware(d.mouseAware); });
    put([&] { box.SetName(d.name); });
    put([&] { box.SetTextRotation(d.textRotation); });
    put([&] { box.SetTag(d.tag); });
    put([&] { box.SetVisible(d.visible); });
    put([&] { g()->SetTag(d.geometricsTag); });
    return refused;
}


} // namespace Quillmark5
