// The graphic elements of one label group, in the order they were added.
#pragma once

#include "engine/control/SharedProcedures.h"
#include "engine/model/ElementCollection.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/ModelTypes.h"
#include "platform/OleColor.h"

namespace kvLabelPrinter5 {

class Graphic;

class Graphics final : public TypedElementCollection<Graphic> {
public:
    Graphics() : TypedElementCollection(kDefaultNameGraphic) {}

    // A new graphic on top of the group's elements, named with the
    // control's NewGraphicsName and the first free number. hatchStyle goes
    // to HatchStyle (whether the hatch is drawn), not to the pattern; the
    // border style is always transparent. A value a property refuses raises
    // its error (380) and a key in use 457; the group is unchanged.
    std::shared_ptr<Graphic> Add(int32_t shape = kvOTRectangle, platform::OleColor backColor = 0xFFFFFF,
                                 int32_t backStyle = kvBS_Opaque, platform::OleColor foreColor = 0,
                                 int32_t hatchStyle = kvBS_Transparent, platform::OleColor colorBorder = 0,
                                 float borderSize = 0.5f, const platform::PicturePtr &picture = nullptr,
                                 int32_t pictureAlign = kvPA_Stretch, float left = 0, float top = 0, float width = 10,
                                 float height = 10, float rotation = 0, const QString &key = QString());
};

} // namespace kvLabelPrinter5
