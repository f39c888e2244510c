// The text elements of one label group, in the order they were added.
#pragma once

#include "engine/control/SharedProcedures.h"
#include "engine/model/ElementCollection.h"
#include "engine/model/ModelTypes.h"
#include "platform/OleColor.h"

namespace kvLabelPrinter5 {

class Text;

class Texts final : public TypedElementCollection<Text> {
public:
    Texts() : TypedElementCollection(kDefaultNameText) {}

    // A new text on top of the group's elements, named with the control's
    // NewTextName and the first free number. A value a property refuses
    // raises its error (380) and a key in use 457; the group is unchanged.
    std::shared_ptr<Text> Add(const QString &caption = QString(), int32_t textAlignment = kvTA_Left | kvTA_Middle,
                              int32_t backStyle = kvBS_Transparent, int32_t borderStyle = kvBS_Transparent,
                              platform::OleColor backColor = 0xFFFFFF, platform::OleColor foreColor = 0,
                              platform::OleColor borderColor = 0, const QString &fontName = QStringLiteral("Arial"),
                              float fontSize = 8, bool fontBold = false, float left = 0, float top = 0,
                              float width = 10, float height = 10, float rotation = 0, const QString &key = QString());
};

} // namespace kvLabelPrinter5
