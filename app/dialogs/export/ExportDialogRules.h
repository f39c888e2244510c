// What the export dialog decides without a window: its two lists, the
// settings it opens with and keeps, the page range a user types, the help
// topic of each mode, the progress caption and the resolution of its
// preview picture.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Quillmark5 {

// The modes of the dialog.
enum ExportDialogMode : int32_t { kExportBarcodes = 0, kExportLabels = 1, kExportPages = 2 };

// The format list, by index: the text is the format name the engines take.
// 0 "PDF", 1 "Bitmap", 2 "Jpeg", 3 "Gif", 4 "Tiff", 5 "Png".
QStringList ExportFormatList();
// The quality list: "72 dpi", "96 dpi", "144 dpi", "150 dpi", "200 dpi",
// "300 dpi", "450 dpi", "600 dpi".
QStringList ExportQualityList();
inline constexpr int32_t kExportGifIndex = 3;
// Whether a format's text is Gif (in any letter case): Gif has one quality.
bool IsGifFormat(const QString &formatText);
// The resolution of a quality text: the value of its leading number (0 for
// none).
float SelectedResolution(const QString &qualityText);

// The dialog's settings; reading applies the defaults to values out of
// range: the box ticked (1) unless 0 is stored; format PDF (0) in mode 2
// and Jpeg (2) otherwise when nothing is stored, 0 for a stored value out
// of range; quality 144 dpi (2) for nothing or out of range.
struct ExportDialogSettings {
    int32_t openLocation = 1;
    int32_t formatIndex = 0;
    int32_t qualityIndex = 2;
};
ExportDialogSettings ReadExportDialogSettings(int32_t mode);
// Written after a successful export only.
void WriteExportDialogSettings(int32_t mode, const ExportDialogSettings &settings);
// "ShowAccessErrors": whether database problems are shown (default true).
bool ShowAccessErrors();
void SetShowAccessErrors(bool show);

// A page number as typed: blanks around it are allowed; anything but the
// digits 0 to 9, an empty text or a value above 2^31 - 1 gives 0.
int32_t ParsePageNumber(const QString &text);

// The range text: "4", " 2 - 5 ", two page numbers joined by one hyphen with
// the first not above the second, each at least 1. messageId is 0 when the
// text is accepted, else the text to show: 111072 for an empty text, 111074
// for any other refused one. The pages are not held against the job.
struct PageRangeResult {
    int32_t messageId = 0;
    int32_t first = 0;
    int32_t last = 0;
};
PageRangeResult ParsePageRange(const QString &text);

// 4140 barcodes, 4120 labels, 4160 pages; 0 for any other mode.
int32_t ExportHelpTopic(int32_t mode);

// "1/3 - 33%", with " - " and text after it when text is not empty.
QString ExportProgressCaption(int32_t value, int32_t maximum, const QString &text);

// The page rectangle the preview last drew, in its pixels (right and
// bottom exclusive); all zero until it has drawn.
struct PreviewPageRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// The dots per inch at which the preview shows its label: the page
// rectangle against the label's size in screen pixels at the screen's dpi;
// 150 until the preview has drawn, kept within 72 to 2400.
float ExportPreviewResolution(const PreviewPageRect &page, float labelWidthMm, float labelHeightMm, double dpiX,
                              double dpiY);

} // namespace Quillmark5
