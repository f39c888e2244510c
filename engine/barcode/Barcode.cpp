#include "engine/barcode/Barcode.h"

#include "engine/barcode/BarcodeImage.h"
#include "engine/barcode/IBarcode.h"
#include "engine/barcode/SymbologyByCodeType.h"
#include "engine/barcode/modBarcode.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "platform/ComError.h"

#include <cstdlib>
#include <exception>
#include <utility>

namespace kvLabelPrinter5 {

namespace {

constexpr int32_t kErrInternal = 51;
constexpr int32_t kErrImage = 1009;

bool InRange(int64_t value, int64_t lo, int64_t hi)
{
    return value >= lo && value <= hi;
}

QString WithFullStop(QString text)
{
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

} // namespace

Barcode::Barcode() : LabelElementBase(kvBS_Transparent), rtfExs_(RtfStringExs::Create()) {}

Barcode::~Barcode() = default;

std::shared_ptr<Barcode> Barcode::Create()
{
    std::shared_ptr<Barcode> barcode(new Barcode());
    barcode->rtfExs_->SetOwnerPtr(std::static_pointer_cast<IRtfExOwner>(barcode));
    return barcode;
}

// ---- Properties ----------------------------------------------------------

void Barcode::SetCodeType(int32_t value)
{
    SetChecked(codeType_, value, IsCodeType);
}

QString Barcode::code() const
{
    return JoinRtfCaptions(RtfExs());
}

void Barcode::SetColorFore(platform::OleColor value)
{
    SetAndRedraw(colorFore_, value);
}

void Barcode::SetFontName(const QString &value)
{
    SetAndRedraw(fontName_, value);
}

void Barcode::SetFontSize(float value)
{
    SetAndRedraw(fontSize_, value);
}

void Barcode::SetHumanReadable(int32_t value)
{
    const int64_t v = std::llabs(static_cast<int64_t>(value));
    if (v == humanReadable_)
        return;
    if (!InRange(v, kvBT_Hidden, kvBT_Top))
        RaiseInvalidValue();
    humanReadable_ = static_cast<int32_t>(v);
    RequestRedraw();
}

void Barcode::SetDataField(const QString &value)
{
    SetAndRedraw(dataField_, value);
}

void Barcode::SetDataFormat(const QString &value)
{
    SetAndRedraw(dataFormat_, value);
}

void Barcode::SetFrame(int32_t value)
{
    SetChecked(frame_, value, [](int32_t v) { return InRange(v, 0, 2); });
}

void Barcode::SetUPCAStyle(int32_t value)
{
    SetChecked(upcaStyle_, value, [](int32_t v) { return InRange(v, kvUNS_NoDividers, kvUNS_4_4_2); });
}

void Barcode::SetOptionalCheckSum(int32_t value)
{
    const int64_t v = std::llabs(static_cast<int64_t>(value));
    if (v == optionalCheckSum_)
        return;
    if (!InRange(v, 0, 2))
        RaiseInvalidValue();
    optionalCheckSum_ = static_cast<int32_t>(v);
    RequestRedraw();
}

void Barcode::SetClearingError(int32_t &field, int32_t value, int32_t lo, int32_t hi)
{
    if (field == value)
        return;
    if (!InRange(value, lo, hi))
        RaiseInvalidValue();
    ClearLastError();
    field = value;
    RequestRedraw();
}

void Barcode::SetDataMatrixEncoding(int32_t value)
{
    SetClearingError(dataMatrixEncoding_, value, 0, 6);
}

void Barcode::SetDataMatrixSymbolSize(int32_t value)
{
    SetClearingError(dataMatrixSymbolSize_, value, 0, 30);
}

void Barcode::SetQRCodeEncoding(int32_t value)
{
    SetClearingError(qrCodeEncoding_, value, 0, 5);
}

void Barcode::SetQRCodeSymbolSize(int32_t value)
{
    SetClearingError(qrCodeSymbolSize_, value, 0, 44);
}

void Barcode::SetQRCodeErrorCorrectionLevel(int32_t value)
{
    SetClearingError(qrCodeErrorCorrectionLevel_, value, 0, 3);
}

void Barcode::SetCode11CheckDigits(int32_t value)
{
    SetChecked(code11CheckDigits_, value, [](int32_t v) { return InRange(v, 0, 2); });
}

void Barcode::SetGS1128CheckAISequence(bool value)
{
    SetAndRedraw(gs1128CheckAISequence_, value);
}

void Barcode::SetPDF417ErrorCorrectionLevel(int32_t value)
{
    SetChecked(pdf417ErrorCorrectionLevel_, value, [](int32_t v) { return InRange(v, 0, 8); });
}

void Barcode::SetPDF417EncodingMode(int32_t value)
{
    SetChecked(pdf417EncodingMode_, value, [](int32_t v) { return InRange(v, 0, 2); });
}

void Barcode::SetQRCodeStringEncoding(int32_t value)
{
    SetChecked(qrCodeStringEncoding_, value, [](int32_t v) { return InRange(v, 0, 1); });
}

void Barcode::SetCode128Encoding(int32_t value)
{
    SetChecked(code128Encoding_, value, [](int32_t v) { return InRange(v, kvCode128_Auto, kvCode128_C); });
}

void Barcode::SetAutosize(int32_t value)
{
    if (!InRange(value, kvAS_Manual, kvAS_AnchorRight))
        RaiseInvalidValue();
    if (value == autosize_)
        return;
    autosize_ = value;
    RequestRedraw();
}

std::shared_ptr<RtfStringExs> Barcode::RtfExs() const
{
    RequireAlive();
    return rtfExs_;
}

// ---- Content -------------------------------------------------------------

bool Barcode::IsAcceptedCodeText(const QString &text) const
{
    const auto digits = [&text](int32_t minimum) { return !TakeLeadingDigits(text, minimum, false).isEmpty(); };
    switch (codeType_) {
    case kvEAN13: return digits(12);
    case kvEAN8: return digits(7);
    case kvEAN128:
    case kvCode128: return text.size() <= 48;
    case kvITF14: return digits(14);
    case kvUPCA:
    case kvUPCE: return digits(11);
    case kvCode39:
    case kvCode39Extended:
    case kvInterleave2of5:
    case kvCodabar:
    case kvIndustrial2of5:
    case kvCode93:
    case kvCode93Extended:
    case kvCode11:
    case kvGS1128: return text.size() <= 255;
    case kvPostnet: return text.size() == 5 || text.size() == 9 || text.size() == 11;
    case kvPlanet: return text.size() == 11 || text.size() == 13;
    case kvDataMatrix:
    case kvQRCode:
    case kvCodePDF417: return true;
    default: return false;
    }
}

bool Barcode::StorePlainCode(const QString &code)
{
    if (!rtfExs_)
        return false;
    RtfStringExs &list = *rtfExs_;
    const int32_t old = list.Count();
    // The new chunk goes in first: when it cannot be added the content is
    // still whole. Removing the old chunks afterwards cannot fail.
    try {
        list.Add(kvest_PlainText, code, QString(), kvmt_CurrentPage, 0, 1, 1, kvct_Base36CharactersUpperCase, false,
                 QString(), QString());
    } catch (const std::exception &) {
        return false;
    }
    for (int32_t i = 0; i < old; ++i)
        list.Remove(1);
    return true;
}

void Barcode::LetCode(const QString &value)
{
    RequireAlive();
    if (value == code())
        return;
    ClearLastError();
    if (value.isEmpty() || !IsAcceptedCodeText(value) || !StorePlainCode(value))
        RaiseInvalidValue();
    RequestRedraw();
}

// ---- Building ------------------------------------------------------------

void Barcode::ClearLastError()
{
    lastErr_ = 0;
    lastErrDesc_.clear();
}

void Barcode::CopyError(const IBarcode &symbology)
{
    lastErr_ = symbology.LastErr();
    lastErrDesc_ = symbology.LastErrDesc();
}

void Barcode::CopyOptions(IBarcode &symbology, int32_t codeType) const
{
    symbology.SetFrame(frame_);
    symbology.SetUseUPCEIfPossible(codeType == kvUPCE);
    symbology.SetNumberStyle(upcaStyle_);
    symbology.SetOptionalCheckSum(optionalCheckSum_);
    symbology.SetCode11CheckDigits(code11CheckDigits_);
    symbology.SetDataMatrixEncodationMode(dataMatrixEncoding_);
    symbology.SetDataMatrixSymbolSize(dataMatrixSymbolSize_);
    symbology.SetQRCodeEncodationMode(qrCodeEncoding_);
    symbology.SetQRCodeErrorCorrectionLevel(qrCodeErrorCorrectionLevel_);
    symbology.SetQRCodeSymbolSize(qrCodeSymbolSize_);
    symbology.SetPDF417EncodingMode(pdf417EncodingMode_);
    symbology.SetPDF417ErrorCorrectionLevel(pdf417ErrorCorrectionLevel_);
    symbology.SetFontName(fontName_);
    symbology.SetForeColor(colorFore_);
    symbology.SetHumanReadable(humanReadable_);
    symbology.SetGS1128CheckAISequence(gs1128CheckAISequence_);
    symbology.SetFontSize(fontSize_);
    symbology.SetQRCodeStringEncoding(qrCodeStringEncoding_);
    symbology.SetCode128Encoding(code128Encoding_);
}

Barcode::BuildResult Barcode::MakeBarcodeEmf(const QString &code, int32_t codeType)
{
    BuildResult result;
    std::unique_ptr<IBarcode> symbology = SymbologyByCodeType(codeType);
    if (!symbology) {
        lastErr_ = platform::kErrInvalidPropertyValue;
        lastErrDesc_ = ErrorMessageText(platform::kErrInvalidPropertyValue);
        return result;
    }
    platform::SymbolPtr symbol;
    try {
        CopyOptions(*symbology, codeType);
        symbol = symbology->EmfMake(code);
    } catch (const platform::ComError &e) {
        // A class that raises instead of recording: keep what it raised.
        symbol.reset();
        if (symbology->LastErr() == 0) {
            symbology->SetLastErr(e.Number());
            symbology->SetLastErrDesc(
                WithFullStop(e.Description().isEmpty() ? ErrorMessageText(kErrInternal) : e.Description()));
        }
    } catch (const std::exception &) {
        symbol.reset();
        SetBarcodeError(*symbology, kErrInternal);
    }
    if (!symbol) {
        // No symbol and no reason given: the class could not encode this
        // content (too long for the largest symbol, characters its mode
        // cannot carry). That is the content's fault, not the engine's.
        SetBarcodeError(*symbology, platform::kErrInvalidPropertyValue);
        CopyError(*symbology);
        return result;
    }
    result.symbol = std::move(symbol);
    if (symbology->LastErr() != 0) {
        // Refused: the picture without bars still stands for the symbol.
        CopyError(*symbology);
        return result;
    }
    result.accepted = true;
    return result;
}

void Barcode::AdoptSymbolSize(const platform::SymbolRecordList &symbol, int32_t positionKey)
{
    const float dw = static_cast<float>(symbol.FrameWidth()) / 100.0f;
    const float dh = static_cast<float>(symbol.FrameHeight()) / 100.0f;
    defaultWidth_ = dw;
    defaultHeight_ = dh;
    placeholderSize_ = false;
    if (autosize_ == kvAS_Manual || Released())
        return;
    const auto g = Geometrics();
    const float l = g->PhysicalL();
    const float t = g->PhysicalT();
    const float w = g->PhysicalW();
    switch (autosize_) {
    case kvAS_AnchorLeft: g->PhysicalMove(l, t, dw, dh); break;
    case kvAS_AnchorCenter: g->PhysicalMove(l - (dw - w) / 2, t, dw, dh); break;
    case kvAS_AnchorRight: g->PhysicalMove(l - (dw - w), t, dw, dh); break;
    default: return;
    }
    StorePositionGeometrics(positionKey);
}

bool Barcode::SetCode(int32_t codeType, const QString &code)
{
    RequireAlive();
    ClearLastError();
    bool ok = false;
    BuildResult built = MakeBarcodeEmf(code, codeType);
    if (built.accepted) {
        if (StorePlainCode(code)) {
            codeType_ = codeType;
            AdoptSymbolSize(*built.symbol, 0);
            ok = true;
        } else {
            lastErr_ = EngineErrorNumber(kErrInternal);
            lastErrDesc_ = ErrorMessageText(kErrInternal);
        }
    }
    RequestRedraw();
    return ok;
}

namespace {

QString ReadPlaceholderCode()
{
    return QString(12, QLatin1Char('0'));
}

// The natural size of the read placeholder's symbol, with a new element's
// options (those it is built with when a reader's element is made): the
// same for every element, so built once.
std::pair<float, float> ReadPlaceholderSize()
{
    static const std::pair<float, float> size = [] {
        const std::shared_ptr<Barcode> placeholder = Barcode::Create();
        placeholder->SetCode(kvEAN13, ReadPlaceholderCode());
        return std::pair{placeholder->DefaultWidth(), placeholder->DefaultHeight()};
    }();
    return size;
}

} // namespace

bool Barcode::TakeReadPlaceholder()
{
    RequireAlive();
    ClearLastError();
    if (!StorePlainCode(ReadPlaceholderCode()))
        return false;
    codeType_ = kvEAN13;
    placeholderSize_ = true;
    return true;
}

float Barcode::DefaultWidth() const
{
    return placeholderSize_ ? ReadPlaceholderSize().first : defaultWidth_;
}

float Barcode::DefaultHeight() const
{
    return placeholderSize_ ? ReadPlaceholderSize().second : defaultHeight_;
}

bool Barcode::TestCode(int32_t codeType, const QString &code, int32_t &outErrNumber, QString &outErrDesc)
{
    ClearLastError();
    if (MakeBarcodeEmf(code, codeType).accepted)
        return true;
    outErrNumber = lastErr_;
    outErrDesc = lastErrDesc_;
    return false;
}

QString Barcode::AddCheckSum(int32_t codeType, const QString &code, int32_t checkSumViewMode)
{
    bool optional = false;
    switch (codeType) {
    case kvEAN13:
    case kvEAN8:
    case kvUPCA:
    case kvUPCE: break;
    case kvITF14:
    case kvCode39:
    case kvCode39Extended:
    case kvInterleave2of5:
    case kvIndustrial2of5: optional = true; break;
    default: return QString();
    }
    try {
        std::unique_ptr<IBarcode> symbology = SymbologyByCodeType(codeType);
        if (!symbology)
            return QString();
        if (optional)
            symbology->SetOptionalCheckSum(checkSumViewMode);
        if (codeType == kvUPCA || codeType == kvUPCE)
            symbology->SetUseUPCEIfPossible(codeType == kvUPCE);
        return symbology->AddCheckSum(code);
    } catch (const std::exception &) {
        return QString();
    }
}

platform::SymbolPtr Barcode::GetRenderEmf(const QString &renderCode, int32_t positionKey)
{
    RequireAlive();
    BuildResult built = MakeBarcodeEmf(renderCode, codeType_);
    if (built.accepted)
        AdoptSymbolSize(*built.symbol, positionKey);
    return built.symbol;
}

void Barcode::SaveImage(const QString &fileName, int32_t format, int32_t page, int16_t column, int16_t row,
                        float resolution, const BarcodeRenderHooks &hooks)
{
    RequireAlive();
    const auto control = GetLabelPrinterPtr();
    if (!(resolution >= 72.0f && resolution <= 2400.0f))
        RaiseInvalidValue();
    if (!RenderBarcodeToBitmap(this, fileName, format, page, column, row, control.get(), resolution, hooks))
        RaiseLibraryError(kErrImage);
}

// ---- Boxes per label position ---------------------------------------------

void Barcode::StorePositionGeometrics(int32_t positionKey) noexcept
{
    if (positionKey == 0)
        return;
    try {
        auto record = kvLabelPrinter5::Geometrics::Create();
        record->CopyFrom(Geometrics());
        // One box per position: a later store for the same position is the
        // newer symbol and replaces the earlier record.
        for (auto &p : positions_) {
            if (p.key == positionKey) {
                p.geometrics = std::move(record);
                return;
            }
        }
        positions_.push_back({std::move(record), positionKey});
    } catch (...) {
    }
}

void Barcode::ApplyPositionGeometrics(int32_t positionKey)
{
    if (autosize_ == kvAS_Manual || positions_.empty() || Released())
        return;
    for (const auto &p : positions_) {
        if (p.key == positionKey) {
            Geometrics()->CopyFrom(p.geometrics);
            return;
        }
    }
}

void Barcode::ClearPositionGeometrics() noexcept
{
    positions_.clear();
}

void Barcode::ReleaseReferences()
{
    rtfExs_.reset();
    positions_.clear();
    LabelElementBase::ReleaseReferences();
}

} // namespace kvLabelPrinter5
