#include "app/editors/barcode/BarcodeSnapshot.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/shell/ColorServices.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/RtfStringExs.h"

using namespace kvLabelPrinter5;

namespace Quillmark5 {

BarcodeSnapshot::BarcodeSnapshot() = default;
BarcodeSnapshot::~BarcodeSnapshot() = default;

void BarcodeSnapshot::Take(const Barcode &b)
{
    auto content = RtfStringExs::Create();
    if (const auto source = b.RtfExs())
        for (const auto &chunk : *source)
            AddChunkCopy(*content, *chunk);
    content_ = content;
    codeType_ = b.CodeType();
    fontName_ = b.FontName();
    fontSize_ = b.FontSize();
    colorFore_ = b.ColorFore();
    backStyle_ = b.BackStyle();
    backColors_ = CloneColorPlus(b.BackColors());
    frame_ = b.Frame();
    upcaStyle_ = b.UPCAStyle();
    optionalCheckSum_ = b.OptionalCheckSum();
    code11CheckDigits_ = b.Code11CheckDigits();
    dataMatrixEncoding_ = b.DataMatrixEncoding();
    dataMatrixSymbolSize_ = b.DataMatrixSymbolSize();
    qrCodeEncoding_ = b.QRCodeEncoding();
    qrCodeSymbolSize_ = b.QRCodeSymbolSize();
    qrCodeErrorCorrectionLevel_ = b.QRCodeErrorCorrectionLevel();
    qrCodeStringEncoding_ = b.QRCodeStringEncoding();
    pdf417EncodingMode_ = b.PDF417EncodingMode();
    pdf417ErrorCorrectionLevel_ = b.PDF417ErrorCorrectionLevel();
    gs1128CheckAISequence_ = b.GS1128CheckAISequence();
    code128Encoding_ = b.Code128Encoding();
    autosize_ = b.Autosize();
    humanReadable_ = b.HumanReadable();
    mouseAware_ = b.MouseAware();
    name_ = b.Name();
    tag_ = b.Tag().toString();
    const auto g = b.Geometrics();
    left_ = g->PhysicalL();
    top_ = g->PhysicalT();
    width_ = g->PhysicalW();
    height_ = g->PhysicalH();
    rotation_ = g->Rotation();
}

void BarcodeSnapshot::Restore(Barcode &b) const
{
    if (!content_)
        return;
    ScreenUpdateOff screen(b.GetLabelPrinterPtr());
    const auto content = b.RtfExs();
    content->Clear();
    for (const auto &chunk : *content_)
        AddChunkCopy(*content, *chunk);
    b.SetCodeType(codeType_);
    b.SetFontName(fontName_);
    if (backColors_)
        b.SetBackColors(CloneColorPlus(backColors_));
    b.SetColorFore(colorFore_);
    b.SetBackStyle(backStyle_);
    b.SetFrame(frame_);
    b.SetUPCAStyle(upcaStyle_);
    const auto g = b.Geometrics();
    g->SetRotation(rotation_);
    g->PhysicalMove(left_, top_, width_, height_);
    b.SetMouseAware(mouseAware_);
    b.SetName(name_);
    b.SetHumanReadable(humanReadable_);
    b.SetOptionalCheckSum(optionalCheckSum_);
    b.SetCode11CheckDigits(code11CheckDigits_);
    b.SetDataMatrixEncoding(dataMatrixEncoding_);
    b.SetDataMatrixSymbolSize(dataMatrixSymbolSize_);
    b.SetQRCodeEncoding(qrCodeEncoding_);
    b.SetQRCodeErrorCorrectionLevel(qrCodeErrorCorrectionLevel_);
    b.SetQRCodeSymbolSize(qrCodeSymbolSize_);
    b.SetPDF417EncodingMode(pdf417EncodingMode_);
    b.SetPDF417ErrorCorrectionLevel(pdf417ErrorCorrectionLevel_);
    b.SetGS1128CheckAISequence(gs1128CheckAISequence_);
    b.SetQRCodeStringEncoding(qrCodeStringEncoding_);
    b.SetCode128Encoding(code128Encoding_);
    b.SetTag(tag_);
    b.SetAutosize(autosize_);
    b.SetFontSize(fontSize_);
}

void BarcodeSnapshot::Clear()
{
    if (content_)
        content_->Clear();
    content_.reset();
    backColors_.reset();
}


} // namespace Quillmark5
