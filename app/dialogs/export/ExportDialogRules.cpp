#include "app/dialogs/export/ExportDialogRules.h"

#include "app/shell/SettingsStore.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Quillmark5 {

namespace {

const QString kSettingOpenLocation = QStringLiteral("ExportOpenLocation");
const QString kSettingPageFormat = QStringLiteral("PageExportFormat");
const QString kSettingLabelFormat = QStringLiteral("LabelExportFormat");
const QString kSettingQuality = QStringLiteral("ExportQuality");
const QString kSettingAccessErrors = QStringLiteral("ShowAccessErrors");

constexpr int32_t kExportQualityDefault = 2;

// A stored whole number; `fallback` for nothing stored or a text that is no
// number.
int32_t StoredExportNumber(const QString &name, int32_t fallback)
{
    bool ok = false;
    const qlonglong value = ReadSetting(name, fallback).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return fallback;
    return int32_t(value);
}

} // namespace

QStringList ExportFormatList()
{
    return {QStringLiteral("PDF"), QStringLiteral("Bitmap"), QStringLiteral("Jpeg"),
            QStringLiteral("Gif"), QStringLiteral("Tiff"),   QStringLiteral("Png")};
}

QStringList ExportQualityList()
{
    QStringList list;
    for (int dpi : {72, 96, 144, 150, 200, 300, 450, 600})
        list << QStringLiteral("%1 dpi").arg(dpi);
    return list;
}

bool IsGifFormat(const QString &formatText)
{
    return formatText.compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
}

float SelectedResolution(const QString &qualityText)
{
    const QString text = qualityText.trimmed();
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isDigit() && text.at(n).unicode() < 128)
        ++n;
    return n == 0 ? 0.0f : text.left(n).toFloat();
}

ExportDialogSettings ReadExportDialogSettings(int32_t mode)
{
    ExportDialogSettings s;
    s.openLocation = StoredExportNumber(kSettingOpenLocation, 1);
    if (s.openLocation < 0 || s.openLocation > 1)
        s.openLocation = 1;
    const bool pages = mode == kExportPages;
    s.formatIndex = StoredExportNumber(pages ? kSettingPageFormat : kSettingLabelFormat, pages ? 0 : 2);
    if (s.formatIndex < 0 || s.formatIndex >= ExportFormatList().size())
        s.formatIndex = 0;
    s.qualityIndex = StoredExportNumber(kSettingQuality, kExportQualityDefault);
    if (s.qualityIndex < 0 || s.qualityIndex >= ExportQualityList().size())
        s.qualityIndex = kExportQualityDefault;
    return s;
}

void WriteExportDialogSettings(int32_t mode, const ExportDialogSettings &settings)
{
    WriteSetting(kSettingOpenLocation, settings.openLocation);
    WriteSetting(mode == kExportPages ? kSettingPageFormat : kSettingLabelFormat, settings.formatIndex);
    WriteSetting(kSettingQuality, settings.qualityIndex);
}

bool ShowAccessErrors()
{
    return ReadSetting(kSettingAccessErrors, true).toBool();
}

void SetShowAccessErrors(bool show)
{
    WriteSetting(kSettingAccessErrors, show);
}

int32_t ParsePageNumber(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    int64_t value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int32_t>::max())
            return 0;
    }
    return int32_t(value);
}

PageRangeResult ParsePageRange(const QString &text)
{
    constexpr int32_t kRangeEmpty = 111072;
    constexpr int32_t kRangeInvalid = 111074;
    PageRangeResult result;
    if (text.isEmpty()) {
        result.messageId = kRangeEmpty;
        return result;
    }
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() > 2) {
        result.messageId = kRangeInvalid;
        return result;
    }
    result.first = ParsePageNumber(parts[0]);
    result.last = parts.size() == 2 ? ParsePageNumber(parts[1]) : result.first;
    if (result.first == 0 || result.last == 0 || result.last < result.first)
        result = {kRangeInvalid, 0, 0};
    return result;
}

int32_t ExportHelpTopic(int32_t mode)
{
    switch (mode) {
    case kExportBarcodes: return 4140;
    case kExportLabels: return 4120;
    case kExportPages: return 4160;
    default: return 0;
    }
}

QString ExportProgressCaption(int32_t value, int32_t maximum, const QString &text)
{
    const int percent = maximum > 0 ? int(std::lround(double(value) * 100.0 / maximum)) : 0;
    QString caption = QStringLiteral("%1/%2 - %3%").arg(value).arg(maximum).arg(percent);
    if (!text.isEmpty())
        caption += QStringLiteral(" - ") + text;
    return caption;
}

float ExportPreviewResolution(const PreviewPageRect &page, float labelWidthMm, float labelHeightMm, double dpiX,
                              double dpiY)
{
    constexpr float kBeforeFirstDraw = 150.0f;
    const double w = double(page.right) - page.left;
    const double h = double(page.bottom) - page.top;
    const double widthPx = std::round(labelWidthMm / 25.4 * dpiX);
    const double heightPx = std::round(labelHeightMm / 25.4 * dpiY);
    if (w <= 0 || h <= 0 || widthPx <= 0 || heightPx <= 0 || dpiX <= 0 || dpiY <= 0)
        return kBeforeFirstDraw;
    // The label's shown size against its size at the screen's resolution,
    // on a scale where 1:1 on a 96 dpi screen is 150 dpi.
    const double r = ((w / widthPx) * (150.0 * dpiX / 96.0) + (h / heightPx) * (150.0 * dpiY / 96.0)) / 2.0;
    if (!std::isfinite(r) || r < 72.0)
        return 72.0f;
    return r > 2400.0 ? 2400.0f : float(r);
}

} // namespace Quillmark5
