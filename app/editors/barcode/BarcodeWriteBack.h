// The barcode editor's write-back without a window: the values of its
// controls, and how they go into the element. An empty content is refused;
// a content the check finds wrong is written only when the user confirms
// it (or has switched the question off with "ShowBarcodeErrors"). The write
// is all or nothing: when a value is refused halfway, the element goes back
// to what it held before and the error is shown.
#pragma once

#include "app/editors/barcode/BarcodeContentCheck.h"
#include "platform/OleColor.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {
class Barcode;
class ColorPlus;
class RtfStringExs;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// What the editor's controls hold.
struct BarcodeEditorValues {
    // Page 1: the symbology entry, its two check boxes and the option lists
    // (list indexes).
    int32_t ListIndex = 0;
    bool UPCE = false;
    bool FullAscii = false;
    int32_t Checksum = 0;
    int32_t Itf14 = 0; // the ITF-14 list's index, or 2 for an element kept with its check digit in the bars only
    int32_t Code11 = 0;
    int32_t DataMatrixEncoding = 0;
    int32_t DataMatrixSize = 0;
    int32_t QREncoding = 0;
    int32_t QRSize = 0;
    int32_t QRLevel = 0;
    int32_t QRStringEncoding = 0;
    int32_t Pdf417Encoding = 0;
    int32_t Pdf417Level = 0;
    bool Gs1Sequence = false;
    int32_t Code128Encoding = 0;
    int32_t Human = 0;
    int32_t Frame = 0;
    int32_t UPCAStyle = 0;
    // The content box's chunks (null or empty: no content).
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> Chunks;
    // Pages 2 and 3: the bar colour's settings text and colour, the
    // background fill (its Tag the picker's settings) and whether it shows.
    QString BarSettings;
    platform::OleColor BarColor = 0;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> BackFill;
    bool BackOpaque = false;
    // Page 4: the font and the size factor (1 is 100 %).
    QString FontName;
    float FontSize = 1;
    // Page 5: the boxes as typed.
    std::array<QString, 4> Coordinates; // left, top, width, height
    QString RotationText;
    int32_t Autosize = 0;
    bool MouseAware = false;
    QString Name;

    int32_t CodeType() const;
    BarcodeCheckOptions CheckOptions() const;
};

// What the write-back needs around it.
struct WriteBackHooks {
    // The content of the chunks for the first label (the main window's
    // RenderBarcodeString for the element's group).
    std::function<QString(const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &)> RenderContent;
    // Shows the first page (before a message that concerns it).
    std::function<void()> ShowFirstPage;
    // Puts the focus into the content box.
    std::function<void()> FocusContent;
    QWidget *Owner = nullptr;
};

enum WriteBackAnswer : int32_t {
    kWritten = 0,      // the element holds the values
    kRefusedEmpty = 1, // no content: nothing written
    kCancelled = 2,    // the user kept the editor open on a failed check
    kFailed = 3,       // a value was refused while writing: nothing written
};

// The check of the values' content as the write-back runs it: the element
// holds the values' check options during it and its own again afterwards.
ContentCheckResult CheckEditorContent(kvLabelPrinter5::Barcode &barcode, const BarcodeEditorValues &values,
                                      const WriteBackHooks &hooks);

// Writes values into barcode (see the file comment).
WriteBackAnswer ApplyBarcodeValues(kvLabelPrinter5::Barcode &barcode, const BarcodeEditorValues &values,
                                   const WriteBackHooks &hooks);

// The rotation box's number as degrees (the user's decimal separator or a
// point); raises 13 for a text that is no number.
float ParseRotationText(const QString &text);

} // namespace Quillmark5
