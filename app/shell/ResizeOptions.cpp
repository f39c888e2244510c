#include "app/shell/ResizeOptions.h"

#include "app/shell/SettingsStore.h"

namespace Quillmark5 {

ResizeOptions ReadResizeOptions()
{
    ResizeOptions o;
    o.elements = ReadSetting(QStringLiteral("LayoutResizeElements"), false).toBool();
    o.fonts = ReadSetting(QStringLiteral("LayoutResizeFonts"), false).toBool();
    o.pageBoxes = ReadSetting(QStringLiteral("LayoutResizePageBox"), false).toBool();
    return o;
}

void WriteResizeOptions(const ResizeOptions &options)
{
    WriteSetting(QStringLiteral("LayoutResizeElements"), options.elements);
    WriteSetting(QStringLiteral("LayoutResizeFonts"), options.fonts);
    WriteSetting(QStringLiteral("LayoutResizePageBox"), options.pageBoxes);
}

} // namespace Quillmark5
