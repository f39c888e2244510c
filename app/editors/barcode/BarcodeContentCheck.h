// The barcode editor's content check: fixed rules per symbology (allowed
// characters, lengths, the add-on of EAN and UPC codes, Codabar's start and
// stop characters), then the engine's own test of the symbol. It answers one
// of eleven result codes with a text and an error number, and the
// quick-info panel shows the result as an information, a check mark, an
// error or a warning.
//
// The engine tests with the options held by the element, so the check
// options of the controls are written into the element for the time of the
// test; CheckOptionsScope puts the element's own values back whatever
// happens.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class Barcode;
}

namespace Quillmark5 {

// Result codes of the check.
enum ContentCheckCode : int32_t {
    kCheckRaised = 0,        // an error was raised while checking
    kCheckValid = 1,         // local rules and engine test passed
    kCheckLength = 2,        // wrong length
    kCheckCharacter = 3,     // a character the symbology does not take
    kCheckStartStop = 4,     // Codabar start or stop character missing
    kCheckRefused = 5,       // the engine's test refused it
    kCheckEmpty = 6,         // no content
    kCheckType = 7,          // no barcode type
    kCheckAddOn = 8,         // EAN/UPC add-on of neither 2 nor 5 characters
    kCheckTooLong = 9,       // more digits than needed (a warning)
    kCheckLowerCase = 10,    // Code 39/93 lower-case letters (a warning)
};

// Character tests of the rules.
bool IsDigitsOnly(const QString &text);
bool IsCode11Text(const QString &text);
bool HasCodabarStartStop(const QString &text);
bool IsCodabarText(const QString &text);
// 0 fine, 1 a character outside Code 39's set, 2 lower-case letters only.
int32_t CheckCode39Text(const QString &text);

struct ContentCheckInput {
    bool HasContent = false; // the content box holds at least one chunk
    QString Content;         // the content as rendered for the first label
    int32_t CodeType = 0;
    int32_t Itf14Index = 0;  // the ITF-14 check-digit list
    QString EntryName;       // the symbology entry's name ("EAN-13")
};

struct ContentCheckResult {
    int32_t Code = kCheckValid;
    QString Text;
    int32_t ErrNumber = 0;
};

// Runs the local rules and, when they pass, the element's TestCode (the
// element may be null: then the local rules alone decide). Never throws.
ContentCheckResult CheckBarcodeContent(const ContentCheckInput &input, kvLabelPrinter5::Barcode *barcode);

// The check's input for content an element is given as it is (its own type,
// ITF-14 check digit and symbology entry), as the editor would check it.
ContentCheckInput ContentCheckInputOf(const kvLabelPrinter5::Barcode &barcode, const QString &content);
// Why the element refuses content it was given to draw (its merged content),
// in the words the editor's check gives for the same content: the rule the
// content breaks, else the engine's reason. "" when the check finds nothing
// wrong. One line.
QString RefusedContentReason(kvLabelPrinter5::Barcode &barcode, const QString &content);

// The thirteen options of the element that decide what TestCode accepts.
struct BarcodeCheckOptions {
    int32_t OptionalCheckSum = 0;
    int32_t Code11CheckDigits = 0;
    int32_t DataMatrixEncoding = 0;
    int32_t DataMatrixSymbolSize = 0;
    int32_t QRCodeEncoding = 0;
    int32_t QRCodeSymbolSize = 0;
    int32_t QRCodeErrorCorrectionLevel = 0;
    int32_t PDF417EncodingMode = 0;
    int32_t PDF417ErrorCorrectionLevel = 0;
    bool GS1128CheckAISequence = false;
    int32_t CodeType = 0;
    int32_t QRCodeStringEncoding = 0;
    int32_t Code128Encoding = 0;

    static BarcodeCheckOptions ReadFrom(const kvLabelPrinter5::Barcode &barcode);
    // Writes the options in their order; raises the engine's error for a
    // value it refuses.
    void WriteTo(kvLabelPrinter5::Barcode &barcode) const;
    bool operator==(const BarcodeCheckOptions &) const = default;
};

// Writes options into the element and restores the element's own values
// when it ends, unless Keep was called. The restore never throws.
class CheckOptionsScope {
public:
    CheckOptionsScope(kvLabelPrinter5::Barcode &barcode, const BarcodeCheckOptions &options);
    ~CheckOptionsScope();
    CheckOptionsScope(const CheckOptionsScope &) = delete;
    CheckOptionsScope &operator=(const CheckOptionsScope &) = delete;
    void Keep() { keep_ = true; }

private:
    kvLabelPrinter5::Barcode &barcode_;
    BarcodeCheckOptions saved_;
    bool keep_ = false;
};

// What the quick-info panel shows.
enum QuickInfoKind : int32_t {
    kInfoDescription = 1,
    kInfoValid = 2,
    kInfoError = 3,
    kInfoWarning = 4,
};
// The icon kind and title text id of a result code.
void QuickInfoOfResult(int32_t code, int32_t &kind, int32_t &titleId);

// The header of the write-back's question: text 110959 for an engine
// error (0x80040000 + n, 0 < n < 65535), else text 110062.
int32_t CheckFailureHeaderId(int32_t errNumber);

} // namespace Quillmark5
