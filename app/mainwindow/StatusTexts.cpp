#include "app/mainwindow/StatusTexts.h"

#include "app/shell/Measures.h"
#include "app/shell/TextTable.h"
#include "engine/preview/PreviewTypes.h"
#include "platform/VbFormat.h"

#include <QVariant>

namespace Quillmark5 {

namespace {

QString ThousandsText(int64_t value)
{
    return platform::Format(QVariant(qlonglong(value)), QStringLiteral("#,##0"));
}

} // namespace

QString StatusTexts::Page(int64_t page, int64_t pageCount)
{
    return GetFilledText(300480, {ThousandsText(page), ThousandsText(pageCount)});
}

QString StatusTexts::Labels(int64_t first, int64_t last, int64_t total)
{
    return GetFilledText(300481, {ThousandsText(first), ThousandsText(last), ThousandsText(total)});
}

QString StatusTexts::Groups(int64_t count)
{
    return GetFilledText(300482, {ThousandsText(count)});
}

QString StatusTexts::Zoom(int32_t percent)
{
    return GetFilledText(300483, {QString::number(percent)});
}

std::optional<QString> StatusTexts::ZoomToolTip(int32_t zoomMode)
{
    switch (zoomMode) {
    case kvLabelPrinter5::kvZMPercentage:
        return QString();
    case kvLabelPrinter5::kvZMLabel:
        return GetText(110270);
    case kvLabelPrinter5::kvZMWholePage:
        return GetText(110271);
    case kvLabelPrinter5::kvZMPageWidth:
        return GetText(110272);
    default:
        return std::nullopt;
    }
}

QString StatusTexts::Layout(const QString &brand, const QString &name)
{
    QString layout = brand;
    if (!brand.isEmpty() && !name.isEmpty())
        layout += QStringLiteral(" - ");
    layout += name;
    if (layout.size() > kLayoutTextMax)
        layout = layout.left(kLayoutTextMax) + QStringLiteral("...");
    return layout;
}

QString StatusTexts::Size(float width, float height)
{
    return FormatMeasure(width, true) + QStringLiteral(" x ") + FormatMeasure(height, true);
}

} // namespace Quillmark5
