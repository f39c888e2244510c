// The barcode editor's symbology list and its option panel, without a
// window: the 18 entries with their captions, icons, engine types, quick-info
// texts and help topics; the mapping between list entries and the engine's
// barcode types; which option controls each type shows, and on which of the
// four rows; the items of every option list; and the check digits that the
// content preview adds.
//
// The engine has 21 barcode types but the list has 18 entries: UPC-E and the
// two full-ASCII types are chosen with a check box under their base entry.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kvLabelPrinter5 {
class Barcode;
}

namespace Quillmark5 {

constexpr int32_t kSymbologyCount = 18;

struct SymbologyEntry {
    const char *Caption; // as listed, with its leading blank
    const char *Icon;    // the "GIF" resource with black bars
    int32_t CodeType;    // the engine type (the base type of entries 5, 8, 9)
    int32_t QuickInfo;   // text id of the description
    int32_t HelpTopic;
};

const std::array<SymbologyEntry, kSymbologyCount> &SymbologyEntries();

// The engine type of a list entry: entry 5 is UPC-E when upce is set, 8 and
// 9 are their full-ASCII types when fullAscii is set; an index outside the
// list (-1: nothing selected) is EAN-13.
int32_t ListIndexToCodeType(int32_t index, bool upce, bool fullAscii);
// The entry of an engine type; a value outside the enumeration gives 0.
int32_t CodeTypeToListIndex(int32_t codeType);
// The entry's caption without its surrounding blanks ("EAN-13"); "" outside
// the list.
QString SymbologyEntryName(int32_t index);
// The help topic of the first page for an engine type; 0 outside 0 to 20.
int32_t SymbologyHelpTopic(int32_t codeType);
// The quick-info text id of an engine type; 0 outside 0 to 20.
int32_t SymbologyQuickInfo(int32_t codeType);
// False for the types that print no human-readable line (Data Matrix, QR
// Code, POSTNET, PLANET, PDF417).
bool HasHumanReadableText(int32_t codeType);

// The option controls of the panel.
enum BarcodeOption : int32_t {
    kOptHuman,              // HumanReadable
    kOptDataMatrixEncoding, // DataMatrixEncoding
    kOptQREncoding,         // QRCodeEncoding
    kOptPdf417Encoding,     // PDF417EncodingMode
    kOptFrame,              // Frame (bearer bars)
    kOptUPCAStyle,          // UPCAStyle
    kOptFullAscii,          // check box: the Extended types
    kOptCode11,             // Code11CheckDigits
    kOptGs1Sequence,        // check box: GS1128CheckAISequence
    kOptCode128Encoding,    // Code128Encoding
    kOptDataMatrixSize,     // DataMatrixSymbolSize
    kOptQRSize,             // QRCodeSymbolSize
    kOptUPCE,               // check box: UPC-E
    kOptChecksum,           // OptionalCheckSum
    kOptItf14,              // OptionalCheckSum of ITF-14 (two items)
    kOptQRLevel,            // QRCodeErrorCorrectionLevel
    kOptPdf417Level,        // PDF417ErrorCorrectionLevel
    kOptQRStringEncoding,   // QRCodeStringEncoding
    kBarcodeOptionCount
};

// The row (1 to 4) on which a control stands.
int32_t OptionRow(BarcodeOption option);
// True for the three check boxes.
bool OptionIsCheckBox(BarcodeOption option);
// Whether a control is shown for an engine type.
bool OptionVisible(BarcodeOption option, int32_t codeType);
// The caption of the label beside a list (a check box's own caption), and
// the tooltip ("" for none).
QString OptionLabel(BarcodeOption option);
QString OptionTooltip(BarcodeOption option);
// The items of a list, in the order of the engine enumeration; empty for a
// check box.
QStringList OptionItems(BarcodeOption option);

// The items of the autosize list (LabelPrinterAutoSize order).
QStringList AutosizeItems();

// The content preview as it prints: EAN-13, EAN-8, UPC-A and UPC-E always
// with their check digit, ITF-14 by the ITF-14 list, Code 39 (plain and full
// ASCII) and the two 2 of 5 types by the check-digit list, Codabar without
// its start and stop characters. Other types unchanged.
QString PreviewWithCheckDigits(kvLabelPrinter5::Barcode &barcode, int32_t codeType, const QString &text,
                               int32_t itf14Index, int32_t checksumIndex);
// Codabar's start and stop characters (A to D, either case) removed.
QString StripCodabarStartStop(const QString &text);

} // namespace Quillmark5
