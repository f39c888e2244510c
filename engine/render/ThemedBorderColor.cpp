#include "engine/render/ThemedBorderColor.h"

#include <QApplication>
#include <QWidget>

namespace kvLabelPrinter5 {

platform::OleColor GetThemedBorderColor(const QWidget *window)
{
    const QPalette palette = window ? window->palette() : QApplication::palette();
    return platform::FromQColor(palette.color(QPalette::Shadow));
}

} // namespace kvLabelPrinter5
