#include "app/shell/FillAndFontCopies.h"

#include "engine/model/ColorPlus.h"

namespace Quillmark5 {

std::shared_ptr<kvLabelPrinter5::ColorPlus> CloneColorPlus(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    auto copy = kvLabelPrinter5::ColorPlus::Create();
    if (!fill)
        return copy;
    copy->SetColors(fill->Color1(), fill->Color2(), fill->Blend1(), fill->Blend2(), fill->Angle());
    copy->SetTag(fill->Tag());
    return copy;
}

std::shared_ptr<QFont> CloneFont(const QFont &font)
{
    return std::make_shared<QFont>(font);
}

} // namespace Quillmark5
