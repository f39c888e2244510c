#include "app/shell/DesktopColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace Quillmark5 {

namespace {

platform::OleColor PaletteColor(QPalette::ColorRole role)
{
    return platform::FromQColor(QGuiApplication::palette().color(QPalette::Active, role));
}

} // namespace

platform::OleColor ExplorerBarColor(bool first)
{
    return PaletteColor(first ? QPalette::Mid : QPalette::Dark);
}

platform::OleColor ExplorerBarGradientColor1()
{
    return ExplorerBarColor(true);
}

platform::OleColor ExplorerBarGradientColor2()
{
    return ExplorerBarColor(false);
}

int32_t BrowserLinkColor(int32_t index)
{
    switch (index) {
    case 0: return int32_t(PaletteColor(QPalette::Text));
    case 1: return int32_t(PaletteColor(QPalette::Link));
    case 2: return int32_t(PaletteColor(QPalette::LinkVisited));
    case 3: return int32_t(PaletteColor(QPalette::Link));
    default: return 0;
    }
}

int32_t BrowserLinkUnderline()
{
    return 2;
}

} // namespace Quillmark5
