#include "app/editors/barcode/BarcodeContentCheck.h"

#include "app/editors/barcode/BarcodeSymbologies.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "platform/ComError.h"

#include <QStringList>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

namespace {

constexpr int32_t kRuleErrNumber = 5;
constexpr int32_t kMaxLinearLength = 256; // this many characters or more is too long

bool AllOf(const QString &text, bool (*test)(QChar))
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!test(c))
            return false;
    return true;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsStartStop(QChar c) { return c >= u'A' && c <= u'D'; }

// The outcome of the local rules; Code stays kCheckValid when all pass.
struct RuleFailure {
    int32_t Code = kCheckValid;
    QString Text;
};

RuleFailure Fail(int32_t code, int32_t textId) { return {code, GetText(textId)}; }

RuleFailure DigitsFailure(const QString &entryName)
{
    return {kCheckCharacter, GetText(110056) + entryName + QStringLiteral(".")};
}

// EAN-13, EAN-8, UPC-A and UPC-E: a main part of mainLength digits, an
// optional add-on of 2 or 5 digits after a "-".
RuleFailure CheckEanUpc(const QString &content, int32_t mainLength, int32_t shortTextId, const QString &entryName)
{
    const QStringList parts = content.split(u'-');
    const QString main = parts.value(0);
    if (main.size() < mainLength)
        return Fail(kCheckLength, shortTextId);
    if (!IsDigitsOnly(main))
        return DigitsFailure(entryName);
    if (main.size() > mainLength)
        return Fail(kCheckTooLong, 300113);
    if (parts.size() > 1) {
        const QString addOn = parts[1];
        if (addOn.size() != 2 && addOn.size() != 5)
            return Fail(kCheckAddOn, 110050);
        if (!IsDigitsOnly(addOn))
            return DigitsFailure(entryName);
    }
    return {};
}

RuleFailure CheckLocalRules(const ContentCheckInput &input)
{
    const QString &content = input.Content;
    const int32_t length = int32_t(content.size());
    switch (input.CodeType) {
    case kvEAN13: return CheckEanUpc(content, 12, 110051, input.EntryName);
    case kvEAN8: return CheckEanUpc(content, 7, 110052, input.EntryName);
    case kvUPCA:
    case kvUPCE: return CheckEanUpc(content, 11, 110054, input.EntryName);
    case kvITF14: {
        const int32_t n = input.Itf14Index == 0 ? 14 : 13;
        if (length < n)
            return Fail(kCheckLength, n == 14 ? 110053 : 107006);
        if (!IsDigitsOnly(content))
            return DigitsFailure(input.EntryName);
        if (length > n)
            return Fail(kCheckTooLong, 300113);
        return {};
    }
    case kvCode39:
    case kvCode93:
        if (length >= kMaxLinearLength)
            return Fail(kCheckLength, 110055);
        switch (CheckCode39Text(content)) {
        case 1: return Fail(kCheckCharacter, 111049);
        case 2: return Fail(kCheckLowerCase, 300116);
        default: return {};
        }
    case kvCode39Extended:
    case kvCode93Extended:
    case kvGS1128:
        if (length >= kMaxLinearLength)
            return Fail(kCheckLength, 110055);
        return {};
    case kvInterleave2of5:
    case kvIndustrial2of5:
        if (length >= kMaxLinearLength)
            return Fail(kCheckLength, 110055);
        if (!IsDigitsOnly(content))
            return DigitsFailure(input.EntryName);
        return {};
    case kvCodabar:
        if (length >= kMaxLinearLength)
            return Fail(kCheckLength, 110055);
        if (!HasCodabarStartStop(content))
            return Fail(kCheckStartStop, 110058);
        if (!IsCodabarText(content))
            return Fail(kCheckCharacter, 110057);
        return {};
    case kvPostnet:
        if (length != 5 && length != 9 && length != 11)
            return Fail(kCheckLength, 110889);
        if (!IsDigitsOnly(content))
            return DigitsFailure(input.EntryName);
        return {};
    case kvPlanet:
        if (length != 11 && length != 13)
            return Fail(kCheckLength, 110894);
        if (!IsDigitsOnly(content))
            return DigitsFailure(input.EntryName);
        return {};
    case kvCode11:
        if (!IsCode11Text(content))
            return Fail(kCheckCharacter, 110895);
        return {};
    default: return {}; // EAN-128, Data Matrix, QR Code, Code 128, PDF417
    }
}

} // namespace

bool IsDigitsOnly(const QString &text) { return AllOf(text, IsDigit); }

bool IsCode11Text(const QString &text)
{
    return AllOf(text, [](QChar c) { return IsDigit(c) || c == u'-'; });
}

bool HasCodabarStartStop(const QString &text)
{
    return text.size() >= 2 && IsStartStop(text.front()) && IsStartStop(text.back());
}

bool IsCodabarText(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QString symbols = QStringLiteral("-.$:/+");
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsDigit(c) || symbols.contains(c))
            continue;
        if (IsStartStop(c) && (i == 0 || i == text.size() - 1))
            continue;
        return false;
    }
    return true;
}

int32_t CheckCode39Text(const QString &text)
{
    static const QString symbols = QStringLiteral(" -.$/+%");
    int32_t answer = 0;
    for (QChar c : text) {
        if (IsDigit(c) || (c >= u'A' && c <= u'Z') || symbols.contains(c))
            continue;
        if (c >= u'a' && c <= u'z') {
            answer = 2;
            continue;
        }
        return 1;
    }
    return answer;
}

ContentCheckResult CheckBarcodeContent(const ContentCheckInput &input, Barcode *barcode)
{
    ContentCheckResult result;
    result.Text = GetText(111048);
    try {
        if (!input.HasContent)
            return {kCheckEmpty, GetText(110049), kRuleErrNumber};
        if (input.CodeType < kvEAN13 || input.CodeType > kvCodePDF417)
            return {kCheckType, GetText(110936), kRuleErrNumber};
        const RuleFailure rule = CheckLocalRules(input);
        if (rule.Code != kCheckValid)
            return {rule.Code, rule.Text, kRuleErrNumber};
        if (barcode) {
            int32_t number = result.ErrNumber;
            QString text = result.Text;
            if (!barcode->TestCode(input.CodeType, input.Content, number, text)) {
                result.Code = kCheckRefused;
                result.ErrNumber = number;
                result.Text = text.isEmpty() ? GetText(110204) : text;
            }
        }
    } catch (const platform::ComError &e) {
        return {kCheckRaised, GetText(110204) + QStringLiteral("\r\n") + e.Description(), e.Number()};
    } catch (const std::exception &e) {
        return {kCheckRaised, GetText(110204) + QStringLiteral("\r\n") + QString::fromUtf8(e.what()), 51};
    }
    return result;
}

ContentCheckInput ContentCheckInputOf(const Barcode &barcode, const QString &content)
{
    ContentCheckInput input;
    input.HasContent = true;
    input.Content = content;
    input.CodeType = barcode.CodeType();
    // The symbology computes the check digit under either option (shown or
    // bars only): it wants 13 digits then, as the editor's second choice.
    input.Itf14Index = barcode.OptionalCheckSum() == kvOC_None ? 0 : 1;
    input.EntryName = SymbologyEntryName(CodeTypeToListIndex(input.CodeType));
    return input;
}

QString RefusedContentReason(Barcode &barcode, const QString &content)
{
    const ContentCheckResult result = CheckBarcodeContent(ContentCheckInputOf(barcode, content), &barcode);
    if (result.Code == kCheckValid)
        return QString();
    return result.Text.simplified();
}

BarcodeCheckOptions BarcodeCheckOptions::ReadFrom(const Barcode &b)
{
    BarcodeCheckOptions o;
    o.OptionalCheckSum = b.OptionalCheckSum();
    o.Code11CheckDigits = b.Code11CheckDigits();
    o.DataMatrixEncoding = b.DataMatrixEncoding();
    o.DataMatrixSymbolSize = b.DataMatrixSymbolSize();
    o.QRCodeEncoding = b.QRCodeEncoding();
    o.QRCodeSymbolSize = b.QRCodeSymbolSize();
    o.QRCodeErrorCorrectionLevel = b.QRCodeErrorCorrectionLevel();
    o.PDF417EncodingMode = b.PDF417EncodingMode();
    o.PDF417ErrorCorrectionLevel = b.PDF417ErrorCorrectionLevel();
    o.GS1128CheckAISequence = b.GS1128CheckAISequence();
    o.CodeType = b.CodeType();
    o.QRCodeStringEncoding = b.QRCodeStringEncoding();
    o.Code128Encoding = b.Code128Encoding();
    return o;
}

void BarcodeCheckOptions::WriteTo(Barcode &b) const
{
    b.SetOptionalCheckSum(OptionalCheckSum);
    b.SetCode11CheckDigits(Code11CheckDigits);
    b.SetDataMatrixEncoding(DataMatrixEncoding);
    b.SetDataMatrixSymbolSize(DataMatrixSymbolSize);
    b.SetQRCodeEncoding(QRCodeEncoding);
    b.SetQRCodeSymbolSize(QRCodeSymbolSize);
    b.SetQRCodeErrorCorrectionLevel(QRCodeErrorCorrectionLevel);
    b.SetPDF417EncodingMode(PDF417EncodingMode);
    b.SetPDF417ErrorCorrectionLevel(PDF417ErrorCorrectionLevel);
    b.SetGS1128CheckAISequence(GS1128CheckAISequence);
    b.SetCodeType(CodeType);
    b.SetQRCodeStringEncoding(QRCodeStringEncoding);
    b.SetCode128Encoding(Code128Encoding);
}

CheckOptionsScope::CheckOptionsScope(Barcode &barcode, const BarcodeCheckOptions &options)
    : barcode_(barcode), saved_(BarcodeCheckOptions::ReadFrom(barcode))
{
    try {
        options.WriteTo(barcode_);
    } catch (...) {
        try {
            saved_.WriteTo(barcode_);
        } catch (...) {
        }
        throw;
    }
}

CheckOptionsScope::~CheckOptionsScope()
{
    if (keep_)
        return;
    try {
        saved_.WriteTo(barcode_);
    } catch (...) {
        // The values came from the element itself.
    }
}

void QuickInfoOfResult(int32_t code, int32_t &kind, int32_t &titleId)
{
    switch (code) {
    case kCheckValid: kind = kInfoValid, titleId = 111051; return;
    case kCheckLength: kind = kInfoError, titleId = 111052; return;
    case kCheckCharacter: kind = kInfoError, titleId = 111053; return;
    case kCheckStartStop: kind = kInfoError, titleId = 111054; return;
    case kCheckRefused: kind = kInfoError, titleId = 111055; return;
    case kCheckEmpty: kind = kInfoError, titleId = 111056; return;
    case kCheckType: kind = kInfoError, titleId = 111057; return;
    case kCheckAddOn: kind = kInfoError, titleId = 111058; return;
    case kCheckTooLong: kind = kInfoWarning, titleId = 300114; return;
    case kCheckLowerCase: kind = kInfoWarning, titleId = 300115; return;
    default: kind = kInfoError, titleId = 110368; return;
    }
}

int32_t CheckFailureHeaderId(int32_t errNumber)
{
    const int64_t n = int64_t(uint32_t(errNumber)) - int64_t(0x80040000u);
    return n > 0 && n < 65535 ? 110959 : 110062;
}

} // namespace Quillmark5
