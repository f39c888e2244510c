// The barcode editor's copy of an element as it was handed in: its content
// chunks with their counter settings, every option, the colours (the
// background as a copy of its own), name, tag and geometry. Cancel puts it
// back; the write-back uses one to undo a write that failed halfway.
#pragma once

#include "app/editors/common/ScreenUpdateOff.h"
#include "platform/OleColor.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class Barcode;
class ColorPlus;
class LabelPrinter;
class RtfStringExs;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class BarcodeSnapshot {
public:
    BarcodeSnapshot();
    ~BarcodeSnapshot();

    // Copies the element's values.
    void Take(const kvLabelPrinter5::Barcode &barcode);
    // Writes the copied values back between ScreenUpdate off and on of the
    // element's control. Raises the engine's error of a step that fails;
    // the screen is switched on again all the same.
    void Restore(kvLabelPrinter5::Barcode &barcode) const;
    // Drops the content copy and the background copy.
    void Clear();
    bool IsEmpty() const { return !content_; }

    const kvLabelPrinter5::RtfStringExs *Content() const { return content_.get(); }

private:
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> content_;
    int32_t codeType_ = 0;
    QString fontName_;
    float fontSize_ = 1;
    platform::OleColor colorFore_ = 0;
    int32_t backStyle_ = 1;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> backColors_;
    int32_t frame_ = 0;
    int32_t upcaStyle_ = 0;
    int32_t optionalCheckSum_ = 0;
    int32_t code11CheckDigits_ = 0;
    int32_t dataMatrixEncoding_ = 0;
    int32_t dataMatrixSymbolSize_ = 0;
    int32_t qrCodeEncoding_ = 0;
    int32_t qrCodeSymbolSize_ = 0;
    int32_t qrCodeErrorCorrectionLevel_ = 0;
    int32_t qrCodeStringEncoding_ = 0;
    int32_t pdf417EncodingMode_ = 0;
    int32_t pdf417ErrorCorrectionLevel_ = 0;
    bool gs1128CheckAISequence_ = false;
    int32_t code128Encoding_ = 0;
    int32_t autosize_ = 0;
    int32_t humanReadable_ = 0;
    bool mouseAware_ = false;
    QString name_;
    QString tag_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0, rotation_ = 0;
};


} // namespace Quillmark5
