#include "app/editors/barcode/BarcodeWriteBack.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/editors/barcode/BarcodeSnapshot.h"
#include "app/editors/barcode/BarcodeSymbologies.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"
#include "platform/VbFormat.h"

#include <cmath>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

namespace {

const QString kShowErrorsSetting = QStringLiteral("ShowBarcodeErrors");

bool HasChunks(const BarcodeEditorValues &values) { return values.Chunks && values.Chunks->Count() > 0; }

} // namespace

int32_t BarcodeEditorValues::CodeType() const { return ListIndexToCodeType(ListIndex, UPCE, FullAscii); }

BarcodeCheckOptions BarcodeEditorValues::CheckOptions() const
{
    BarcodeCheckOptions o;
    const int32_t t = CodeType();
    o.OptionalCheckSum = t == kvITF14 ? Itf14 : Checksum;
    o.Code11CheckDigits = Code11;
    o.DataMatrixEncoding = DataMatrixEncoding;
    o.DataMatrixSymbolSize = DataMatrixSize;
    o.QRCodeEncoding = QREncoding;
    o.QRCodeSymbolSize = QRSize;
    o.QRCodeErrorCorrectionLevel = QRLevel;
    o.PDF417EncodingMode = Pdf417Encoding;
    o.PDF417ErrorCorrectionLevel = Pdf417Level;
    o.GS1128CheckAISequence = Gs1Sequence;
    o.CodeType = t;
    o.QRCodeStringEncoding = QRStringEncoding;
    o.Code128Encoding = Code128Encoding;
    return o;
}

float ParseRotationText(const QString &text)
{
    double value = 0;
    if (!platform::ParseLocaleNumber(text.trimmed(), &value) || !std::isfinite(value))
        platform::RaiseRuntimeError(platform::kErrTypeMismatch);
    return float(value);
}

namespace {

ContentCheckResult RunCheck(Barcode &barcode, const BarcodeEditorValues &values, const WriteBackHooks &hooks)
{
    ContentCheckInput input;
    input.HasContent = HasChunks(values);
    input.CodeType = values.CodeType();
    input.Itf14Index = values.Itf14;
    input.EntryName = SymbologyEntryName(values.ListIndex);
    // An error while the content is built is the check's error result, not
    // an empty content.
    try {
        if (input.HasContent && hooks.RenderContent)
            input.Content = hooks.RenderContent(values.Chunks);
    } catch (const platform::ComError &e) {
        return {kCheckRaised, GetText(110204) + QStringLiteral("\r\n") + e.Description(), e.Number()};
    } catch (const std::exception &e) {
        return {kCheckRaised, GetText(110204) + QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
                51}; // internal error, as in the check itself
    }
    return CheckBarcodeContent(input, &barcode);
}

// The properties after the check, in their order.
void WriteProperties(Barcode &b, const BarcodeEditorValues &v)
{
    b.SetTag(v.BarSettings);
    if (v.BackFill)
        b.SetBackColors(CloneColorPlus(v.BackFill));
    b.SetUPCAStyle(v.UPCAStyle);
    b.SetFrame(v.Frame);
    b.SetBackStyle(v.BackOpaque ? kvBS_Opaque : kvBS_Transparent);
    b.SetColorFore(v.BarColor);
    b.SetFontName(v.FontName);
    b.SetHumanReadable(v.Human);
    b.SetMouseAware(v.MouseAware);
    b.SetName(v.Name);
    b.SetAutosize(v.Autosize);
    b.SetFontSize(v.FontSize);
    const auto content = b.RtfExs();
    content->Clear();
    if (v.Chunks)
        for (const auto &chunk : *v.Chunks)
            AddChunkCopy(*content, *chunk);
    const auto g = b.Geometrics();
    g->SetRotation(ParseRotationText(v.RotationText));
    g->PhysicalMove(ParseMeasure(v.Coordinates[0]), ParseMeasure(v.Coordinates[1]), ParseMeasure(v.Coordinates[2]),
                    ParseMeasure(v.Coordinates[3]));
}

QString FailureText(const std::exception &e)
{
    if (const auto *com = dynamic_cast<const platform::ComError *>(&e))
        return com->Description().isEmpty() ? platform::StandardErrorText(com->Number()) : com->Description();
    return QString::fromUtf8(e.what());
}

} // namespace

ContentCheckResult CheckEditorContent(Barcode &barcode, const BarcodeEditorValues &values,
                                      const WriteBackHooks &hooks)
{
    try {
        CheckOptionsScope options(barcode, values.CheckOptions());
        return RunCheck(barcode, values, hooks);
    } catch (const platform::ComError &e) {
        return {kCheckRaised, GetText(110204) + QStringLiteral("\r\n") + e.Description(), e.Number()};
    }
}

WriteBackAnswer ApplyBarcodeValues(Barcode &barcode, const BarcodeEditorValues &values, const WriteBackHooks &hooks)
{
    ScreenUpdateOff screen(barcode.GetLabelPrinterPtr());
    const int32_t t = values.CodeType();
    if (!HasChunks(values)) {
        const bool twoD = t == kvDataMatrix || t == kvQRCode || t == kvCodePDF417;
        if (hooks.ShowFirstPage)
            hooks.ShowFirstPage();
        ShowMessage(GetText(twoD ? 110059 : 110049), MbIconExclamation, hooks.Owner);
        if (hooks.FocusContent)
            hooks.FocusContent();
        return kRefusedEmpty;
    }

    BarcodeSnapshot before;
    before.Take(barcode);
    try {
        CheckOptionsScope options(barcode, values.CheckOptions());
        const ContentCheckResult check = RunCheck(barcode, values, hooks);
        if (check.Code != kCheckValid && ReadSetting(kShowErrorsSetting, true).toBool()) {
            const QString message = GetText(CheckFailureHeaderId(check.ErrNumber)) + QStringLiteral("\r\n") +
                                    check.Text + QStringLiteral("\r\n\r\n") + GetText(111050);
            if (hooks.ShowFirstPage)
                hooks.ShowFirstPage();
            int32_t dontShow = 0;
            const int32_t answer = ShowMessageWithCheck(message, MbOkCancel | MbIconExclamation | MbDefaultButton2,
                                                        GetText(110955), dontShow, hooks.Owner);
            if (dontShow == 1) {
                try {
                    WriteSetting(kShowErrorsSetting, false);
                } catch (const platform::ComError &) {
                    // the question comes again next time
                }
            }
            if (answer != MrOk)
                return kCancelled;
        }
        WriteProperties(barcode, values);
        options.Keep();
        return kWritten;
    } catch (const std::exception &e) {
        try {
            before.Restore(barcode);
        } catch (...) {
        }
        ShowMessage(FailureText(e), MbIconStop, hooks.Owner);
        return kFailed;
    }
}

} // namespace Quillmark5
