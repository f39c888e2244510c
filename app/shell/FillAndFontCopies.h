// Independent copies of fills and fonts, for snapshots, the clipboard and
// undo.
#pragma once

#include <QFont>
#include <memory>

namespace kvLabelPrinter5 {
class ColorPlus;
}

namespace Quillmark5 {

// An independent copy of a fill: colours, opacities, angle and Tag.
std::shared_ptr<kvLabelPrinter5::ColorPlus> CloneColorPlus(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill);
// An independent copy of a font with every attribute (weight included).
std::shared_ptr<QFont> CloneFont(const QFont &font);

} // namespace Quillmark5
