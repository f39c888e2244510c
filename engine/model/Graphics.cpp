#include "engine/model/Graphics.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Graphic.h"

namespace kvLabelPrinter5 {

std::shared_ptr<Graphic> Graphics::Add(int32_t shape, platform::OleColor backColor, int32_t backStyle,
                                       platform::OleColor foreColor, int32_t hatchStyle, platform::OleColor colorBorder,
                                       float borderSize, const platform::PicturePtr &picture, int32_t pictureAlign,
                                       float left, float top, float width, float height, float rotation,
                                       const QString &key)
{
    const auto element = AddElement([] { return Graphic::Create(); }, nullptr,
                                    [&](LabelElementBase &e) {
                                        auto &graphic = static_cast<Graphic &>(e);
                                        graphic.SetShape(shape);
                                        graphic.BackColors()->SetSolid(backColor);
                                        graphic.ForeColors()->SetSolid(foreColor);
                                        graphic.BorderColors()->SetSolid(colorBorder);
                                        graphic.SetHatchStyle(hatchStyle);
                                        graphic.SetBackStyle(backStyle);
                                        graphic.SetBorderSize(borderSize);
                                        graphic.SetBorderStyle(kvBS_Transparent);
                                        if (picture)
                                            graphic.ImagePlus()->SetPicture(picture);
                                        graphic.ImagePlus()->SetPictureAlign(pictureAlign);
                                    },
                                    Placement{left, top, width, height, rotation}, key);
    return std::static_pointer_cast<Graphic>(element);
}

} // namespace kvLabelPrinter5
