// The barcode element: one barcode symbol on a label design. It holds the
// barcode type, every option of every symbology and its content as a list
// of chunks; it never keeps a symbol. A symbol is built on demand: a fresh
// object of the type's symbology class gets every option, draws the code
// and reports its error, which the element keeps in LastErr/LastErrDesc.
// Symbols live in the process-wide symbol cache.
//
// Setters: a value equal to the stored one returns at once (before any
// check) unless noted; a refused value raises 380 and is not stored; an
// accepted one is stored and redraws under the element redraw rule.
//
// Bad content never raises from SetCode or TestCode: they return false and
// leave the reason in LastErr/LastErrDesc. A code its symbology refuses
// fails even when the class hands back a picture without bars.
#pragma once

#include "engine/barcode/BarcodeTypes.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/RtfExOwner.h"
#include "engine/model/RtfStringExs.h"
#include "engine/pdf417_datamatrix/DataMatrixTypes.h"
#include "engine/pdf417_datamatrix/cBarcodePDF417.h"
#include "platform/OleColor.h"
#include "platform/SymbolRecord.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class Geometrics;
class IBarcode;

// How the element's box follows the natural size of its symbol.
enum LabelPrinterAutoSize : int32_t {
    kvAS_Manual = 0,       // the box is left alone
    kvAS_AnchorLeft = 1,   // the left edge stays
    kvAS_AnchorCenter = 2, // the centre stays
    kvAS_AnchorRight = 3,  // the right edge stays
};

// A caller's own hooks around one drawing of the element into an image, on
// top of the control's render events: `before` follows RenderBeforeBarcode
// and sees (and may change) the code the host left and its Cancel; `after`
// follows RenderAfterBarcode. The code starts empty, as in the event.
struct BarcodeRenderHooks {
    std::function<void(QString &renderCode, bool &cancel)> before;
    std::function<void()> after;
};

class Barcode final : public LabelElementBase, public IRtfExObject, public IRtfExOwner {
public:
    // A new element: EAN-13, text below the bars in Arial at size factor 1,
    // black on a transparent background (white fill), empty content.
    static std::shared_ptr<Barcode> Create();
    ~Barcode() override;

    // LabelPrinterBarcodeType 0..20. Neither checks nor rebuilds the content
    // and leaves LastErr alone.
    LabelPrinterBarcodeType CodeType() const { return static_cast<LabelPrinterBarcodeType>(codeType_); }
    void SetCodeType(int32_t value);

    // The design-time text: the captions of all chunks joined.
    QString code() const;
    // Checks the text against the current type (without building a symbol)
    // and makes it the only chunk; 380 for a refused text, the content then
    // stays as it was. The current text again does nothing.
    void LetCode(const QString &value);

    // Builds the symbol of `code` as `codeType`; on success the code becomes
    // the content and codeType the type, DefaultWidth/DefaultHeight and, with
    // Autosize, the box follow the symbol. On failure nothing changes but
    // LastErr/LastErrDesc. Always redraws.
    bool SetCode(int32_t codeType, const QString &code);
    // Builds the symbol of `code` as `codeType` without changing the element
    // but LastErr/LastErrDesc (cleared first). On failure the out arguments
    // get the error; on success they are left as they are.
    bool TestCode(int32_t codeType, const QString &code, int32_t &outErrNumber, QString &outErrDesc);
    // The code completed with its check digit(s) for the types that have
    // them (EAN-13, EAN-8, ITF-14, UPC-A, UPC-E, Code 39, Code 39 full ASCII,
    // Interleaved and Industrial 2 of 5); "" for the others and on any error.
    // Uses and changes nothing of the element.
    QString AddCheckSum(int32_t codeType, const QString &code, int32_t checkSumViewMode);
    // Writes the element, as drawn at that label position, into an image
    // file (LabelPrinterImageSaveFormat 1..5) at `resolution` dots per inch
    // (72..2400, else 380). 380 for a bad format, file name, position or a
    // missing control; 321 when an existing file cannot be replaced; 1009
    // when no image could be made or written. The file is replaced whole or
    // not at all.
    void SaveImage(const QString &fileName, int32_t format, int32_t page, int16_t column, int16_t row, float resolution,
                   const BarcodeRenderHooks &hooks = {});

    platform::OleColor ColorFore() const { return colorFore_; }
    void SetColorFore(platform::OleColor value);
    // Compared case-sensitively.
    QString FontName() const { return fontName_; }
    void SetFontName(const QString &value);
    // Size factor of the text line; any value is taken.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float value);
    // LabelPrinterBarcodeTextPosition: the absolute value is taken, then
    // compared; 0..2.
    LabelPrinterBarcodeTextPosition HumanReadable() const
    {
        return static_cast<LabelPrinterBarcodeTextPosition>(humanReadable_);
    }
    void SetHumanReadable(int32_t value);
    // Redraw on a change.
    void SetDataField(const QString &value) override;
    void SetDataFormat(const QString &value) override;
    // LabelPrinterBarcodeFrame 0..2.
    int32_t Frame() const { return frame_; }
    void SetFrame(int32_t value);
    // LabelPrinterUPCANumberStyle 0..2.
    LabelPrinterUPCANumberStyle UPCAStyle() const { return static_cast<LabelPrinterUPCANumberStyle>(upcaStyle_); }
    void SetUPCAStyle(int32_t value);
    // LabelPrinterOptionalChecksumView: the absolute value is taken, 0..2.
    int32_t OptionalCheckSum() const { return optionalCheckSum_; }
    void SetOptionalCheckSum(int32_t value);
    // Natural size in millimetres of the last symbol built and accepted in
    // SetCode or a drawing; 0 before the first. After TakeReadPlaceholder
    // and until a symbol is accepted, the size of the placeholder's symbol.
    float DefaultWidth() const;
    float DefaultHeight() const;
    // The five options below clear LastErr/LastErrDesc when a new value is
    // accepted. LabelPrinterDataMatrixEncodationMode 0..6.
    LabelPrinterDataMatrixEncodationMode DataMatrixEncoding() const
    {
        return static_cast<LabelPrinterDataMatrixEncodationMode>(dataMatrixEncoding_);
    }
    void SetDataMatrixEncoding(int32_t value);
    // LabelPrinterDataMatrixSymbolSize 0..30.
    LabelPrinterDataMatrixSymbolSize DataMatrixSymbolSize() const
    {
        return static_cast<LabelPrinterDataMatrixSymbolSize>(dataMatrixSymbolSize_);
    }
    void SetDataMatrixSymbolSize(int32_t value);
    // LabelPrinterQRCodeEncodationMode 0..5.
    int32_t QRCodeEncoding() const { return qrCodeEncoding_; }
    void SetQRCodeEncoding(int32_t value);
    // LabelPrinterQRCodeSymbolSize 0..44 (1..4 Micro QR M1..M4, 5..44
    // versions 1..40).
    int32_t QRCodeSymbolSize() const { return qrCodeSymbolSize_; }
    void SetQRCodeSymbolSize(int32_t value);
    // LabelPrinterQRCodeErrorCorrectionLevel 0..3 (L, M, Q, H).
    int32_t QRCodeErrorCorrectionLevel() const { return qrCodeErrorCorrectionLevel_; }
    void SetQRCodeErrorCorrectionLevel(int32_t value);
    // LabelPrinterCode11CheckDigits 0..2.
    int32_t Code11CheckDigits() const { return code11CheckDigits_; }
    void SetCode11CheckDigits(int32_t value);
    bool GS1128CheckAISequence() const { return gs1128CheckAISequence_; }
    void SetGS1128CheckAISequence(bool value);
    // LabelPrinterPDF417ErrorCorrectionLevel 0..8.
    LabelPrinterPDF417ErrorCorrectionLevel PDF417ErrorCorrectionLevel() const
    {
        return static_cast<LabelPrinterPDF417ErrorCorrectionLevel>(pdf417ErrorCorrectionLevel_);
    }
    void SetPDF417ErrorCorrectionLevel(int32_t value);
    // LabelPrinterPDF417EncodingMode 0..2.
    LabelPrinterPDF417EncodingMode PDF417EncodingMode() const
    {
        return static_cast<LabelPrinterPDF417EncodingMode>(pdf417EncodingMode_);
    }
    void SetPDF417EncodingMode(int32_t value);
    // LabelPrinterQRCodeStringEncoding 0 (UTF-16) or 1 (UTF-8).
    int32_t QRCodeStringEncoding() const { return qrCodeStringEncoding_; }
    void SetQRCodeStringEncoding(int32_t value);
    // LabelPrinterCode128Encoding 0..3.
    LabelPrinterCode128Encoding Code128Encoding() const
    {
        return static_cast<LabelPrinterCode128Encoding>(code128Encoding_);
    }
    void SetCode128Encoding(int32_t value);
    // The range 0..3 is checked before the comparison.
    LabelPrinterAutoSize Autosize() const { return static_cast<LabelPrinterAutoSize>(autosize_); }
    void SetAutosize(int32_t value);
    // The content list itself (callers edit it in place).
    std::shared_ptr<RtfStringExs> RtfExs() const override;
    // Error number and text of the last failed build (321 and 380 plain,
    // other engine errors 0x80040000 + n).
    int32_t LastErr() const { return lastErr_; }
    QString LastErrDesc() const { return lastErrDesc_; }

    LabelPrinterMoveableType MoveableType() const override { return kvET_Barcode; }
    std::optional<int64_t> LabelsBeforeOwnerGroup() const override { return LabelsBeforeParent(); }

    // ---- Engine-internal ----------------------------------------------

    // The content a label file's reader starts a barcode from, an EAN-13 of
    // twelve zeros, as SetCode would take it, but without building its
    // symbol: the file's own code follows, and the symbol is built when the
    // element is first drawn. Only for a new element; false when the
    // content could not be stored.
    bool TakeReadPlaceholder();

    // The symbol of the render code (the text the host handed back in the
    // render event) as the element's own type, for one drawing. A code the
    // symbology refuses gives its picture without bars (or none) and records
    // the error; LastErr is never cleared here. With Autosize the box follows
    // an accepted symbol and is remembered under `positionKey` (0: not
    // remembered).
    platform::SymbolPtr GetRenderEmf(const QString &renderCode, int32_t positionKey);
    // Restores the box remembered for a label position (Autosize only).
    void ApplyPositionGeometrics(int32_t positionKey);
    // Forgets every remembered box (a preview pass starts).
    void ClearPositionGeometrics() noexcept;
    // Boxes remembered so far.
    int32_t PositionGeometricsCount() const { return static_cast<int32_t>(positions_.size()); }
    // Drops the group, a tag object, the geometry, the fill, the content and
    // the remembered boxes.
    void ReleaseReferences() override;

private:
    Barcode();

    struct BuildResult {
        platform::SymbolPtr symbol; // what to draw (a refused code's bar-less picture too)
        bool accepted = false;      // a symbol without a recorded error
    };
    // Builds one symbol with a fresh symbology object. A failure (no symbol,
    // or a symbol with an error recorded) copies the object's error into
    // LastErr/LastErrDesc; success leaves them alone.
    BuildResult MakeBarcodeEmf(const QString &code, int32_t codeType);
    // Copies the element's options into the object in the fixed order.
    void CopyOptions(IBarcode &symbology, int32_t codeType) const;
    // DefaultWidth/DefaultHeight from an accepted symbol and, with Autosize,
    // the box (its top edge stays), remembered under the position key.
    void AdoptSymbolSize(const platform::SymbolRecordList &symbol, int32_t positionKey);
    void StorePositionGeometrics(int32_t positionKey) noexcept;
    // Replaces the content by one plain chunk; false (content unchanged)
    // when that cannot be done.
    bool StorePlainCode(const QString &code);
    void ClearLastError();
    void CopyError(const IBarcode &symbology);
    // The check of the code property for the current type.
    bool IsAcceptedCodeText(const QString &text) const;
    // Setter of the five options that clear the last error.
    void SetClearingError(int32_t &field, int32_t value, int32_t lo, int32_t hi);

    struct PositionGeometry {
        std::shared_ptr<kvLabelPrinter5::Geometrics> geometrics;
        int32_t key = 0;
    };

    std::shared_ptr<RtfStringExs> rtfExs_;
    int32_t codeType_ = kvEAN13;
    int32_t frame_ = 0;
    int32_t upcaStyle_ = kvUNS_NoDividers;
    int32_t optionalCheckSum_ = 0;
    platform::OleColor colorFore_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    float fontSize_ = 1.0f;
    int32_t humanReadable_ = kvBT_Bottom;
    float defaultWidth_ = 0;
    float defaultHeight_ = 0;
    int32_t autosize_ = kvAS_Manual;
    int32_t dataMatrixEncoding_ = 0;
    int32_t dataMatrixSymbolSize_ = 0;
    int32_t qrCodeEncoding_ = 0;
    int32_t qrCodeSymbolSize_ = 0;
    int32_t qrCodeErrorCorrectionLevel_ = 3; // H
    int32_t qrCodeStringEncoding_ = 1;       // UTF-8
    int32_t code11CheckDigits_ = 0;
    bool gs1128CheckAISequence_ = false;
    int32_t pdf417ErrorCorrectionLevel_ = kv417_2;
    int32_t pdf417EncodingMode_ = kvPDFE_Mixed;
    int32_t code128Encoding_ = kvCode128_Auto;
    int32_t lastErr_ = 0;
    QString lastErrDesc_;
    std::vector<PositionGeometry> positions_;
    // DefaultWidth/DefaultHeight are the read placeholder's, not yet built.
    bool placeholderSize_ = false;
};

} // namespace kvLabelPrinter5
