#include "engine/model/Texts.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Text.h"

namespace kvLabelPrinter5 {

std::shared_ptr<Text> Texts::Add(const QString &caption, int32_t textAlignment, int32_t backStyle, int32_t borderStyle,
                                 platform::OleColor backColor, platform::OleColor foreColor,
                                 platform::OleColor borderColor, const QString &fontName, float fontSize, bool fontBold,
                                 float left, float top, float width, float height, float rotation, const QString &key)
{
    const auto element = AddElement([] { return Text::Create(); }, nullptr,
                                    [&](LabelElementBase &e) {
                                        auto &text = static_cast<Text &>(e);
                                        text.SetCaption(caption);
                                        text.SetTextAlignment(textAlignment);
                                        text.SetBackStyle(backStyle);
                                        text.BackColors()->SetSolid(backColor);
                                        text.ForeColors()->SetSolid(foreColor);
                                        text.BorderColors()->SetSolid(borderColor);
                                        text.SetBorderStyle(borderStyle);
                                        QFont &font = *text.font();
                                        font.setBold(fontBold);
                                        font.setFamily(fontName);
                                        if (fontSize > 0)
                                            font.setPointSizeF(fontSize);
                                    },
                                    Placement{left, top, width, height, rotation}, key);
    return std::static_pointer_cast<Text>(element);
}

} // namespace kvLabelPrinter5
