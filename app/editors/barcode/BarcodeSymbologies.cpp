#include "app/editors/barcode/BarcodeSymbologies.h"

#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"


using namespace kvLabelPrinter5;

namespace Quillmark5 {

const std::array<SymbologyEntry, kSymbologyCount> &SymbologyEntries()
{
    static const std::array<SymbologyEntry, kSymbologyCount> entries = {{
        {" EAN-13", "BCD_EAN13", kvEAN13, 111031, 3100},
        {" EAN-8", "BCD_EAN8", kvEAN8, 111032, 3120},
        {" EAN-128", "BCD_EAN128", kvEAN128, 111033, 3140},
        {" GS1-128", "BCD_GS1128", kvGS1128, 111047, 3400},
        {" ITF-14", "BCD_ITF14", kvITF14, 111034, 3160},
        {" UPC-A", "BCD_UPC", kvUPCA, 111035, 3180},
        {" Code 11", "BCD_CODE11", kvCode11, 111044, 3200},
        {" Code 128", "BCD_CODE128", kvCode128, 111046, 3390},
        {" Code 39", "BCD_CODE39", kvCode39, 111036, 3220},
        {" Code 93", "BCD_CODE93", kvCode93, 111043, 3240},
        {" Interleaved 2 of 5", "BCD_INT2OF5", kvInterleave2of5, 111037, 3260},
        {" Industrial 2 of 5", "BCD_IND2OF5", kvIndustrial2of5, 111042, 3280},
        {" Codabar", "BCD_CODABAR", kvCodabar, 111038, 3300},
        {" Postnet", "BCD_POSTNET", kvPostnet, 111041, 3320},
        {" Planet", "BCD_PLANET", kvPlanet, 111045, 3340},
        {" Data Matrix", "BCD_DATAMATRIX", kvDataMatrix, 111039, 3360},
        {" QR Code", "BCD_QRCODE", kvQRCode, 111040, 3380},
        {" PDF417", "BCD_PDF417", kvCodePDF417, 300119, 3410},
    }};
    return entries;
}

int32_t ListIndexToCodeType(int32_t index, bool upce, bool fullAscii)
{
    if (index < 0 || index >= kSymbologyCount)
        return kvEAN13;
    const int32_t type = SymbologyEntries()[size_t(index)].CodeType;
    if (type == kvUPCA && upce)
        return kvUPCE;
    if (type == kvCode39 && fullAscii)
        return kvCode39Extended;
    if (type == kvCode93 && fullAscii)
        return kvCode93Extended;
    return type;
}

namespace {

// The base type whose entry stands for a type.
int32_t BaseType(int32_t codeType)
{
    switch (codeType) {
    case kvUPCE: return kvUPCA;
    case kvCode39Extended: return kvCode39;
    case kvCode93Extended: return kvCode93;
    default: return codeType;
    }
}

const SymbologyEntry *EntryOfType(int32_t codeType)
{
    if (codeType < kvEAN13 || codeType > kvCodePDF417)
        return nullptr;
    const int32_t base = BaseType(codeType);
    for (const SymbologyEntry &entry : SymbologyEntries())
        if (entry.CodeType == base)
            return &entry;
    return nullptr;
}

bool OneOf(int32_t t, std::initializer_list<int32_t> types)
{
    for (int32_t x : types)
        if (x == t)
            return true;
    return false;
}

QString Text(int32_t id) { return GetText(id); }

} // namespace

int32_t CodeTypeToListIndex(int32_t codeType)
{
    const SymbologyEntry *entry = EntryOfType(codeType);
    return entry ? int32_t(entry - SymbologyEntries().data()) : 0;
}

QString SymbologyEntryName(int32_t index)
{
    if (index < 0 || index >= kSymbologyCount)
        return QString();
    return QString::fromLatin1(SymbologyEntries()[size_t(index)].Caption).trimmed();
}

int32_t SymbologyHelpTopic(int32_t codeType)
{
    const SymbologyEntry *entry = EntryOfType(codeType);
    return entry ? entry->HelpTopic : 0;
}

int32_t SymbologyQuickInfo(int32_t codeType)
{
    const SymbologyEntry *entry = EntryOfType(codeType);
    return entry ? entry->QuickInfo : 0;
}

bool HasHumanReadableText(int32_t codeType)
{
    return !OneOf(codeType, {kvDataMatrix, kvQRCode, kvPostnet, kvPlanet, kvCodePDF417});
}

int32_t OptionRow(BarcodeOption option)
{
    switch (option) {
    case kOptHuman:
    case kOptDataMatrixEncoding:
    case kOptQREncoding:
    case kOptPdf417Encoding: return 1;
    case kOptFrame:
    case kOptUPCAStyle:
    case kOptFullAscii:
    case kOptCode11:
    case kOptGs1Sequence:
    case kOptCode128Encoding:
    case kOptDataMatrixSize:
    case kOptQRSize: return 2;
    case kOptUPCE:
    case kOptChecksum:
    case kOptItf14:
    case kOptQRLevel:
    case kOptPdf417Level: return 3;
    case kOptQRStringEncoding: return 4;
    default: return 0;
    }
}

bool OptionIsCheckBox(BarcodeOption option)
{
    return option == kOptFullAscii || option == kOptGs1Sequence || option == kOptUPCE;
}

bool OptionVisible(BarcodeOption option, int32_t t)
{
    switch (option) {
    case kOptHuman: return HasHumanReadableText(t);
    case kOptDataMatrixEncoding:
    case kOptDataMatrixSize: return t == kvDataMatrix;
    case kOptQREncoding:
    case kOptQRSize:
    case kOptQRLevel:
    case kOptQRStringEncoding: return t == kvQRCode;
    case kOptPdf417Encoding:
    case kOptPdf417Level: return t == kvCodePDF417;
    case kOptFrame: return OneOf(t, {kvITF14, kvInterleave2of5, kvIndustrial2of5});
    case kOptUPCAStyle:
    case kOptUPCE: return OneOf(t, {kvUPCA, kvUPCE});
    case kOptFullAscii: return OneOf(t, {kvCode39, kvCode39Extended, kvCode93, kvCode93Extended});
    case kOptCode11: return t == kvCode11;
    case kOptGs1Sequence: return t == kvGS1128;
    case kOptCode128Encoding: return t == kvCode128;
    case kOptChecksum: return OneOf(t, {kvCode39, kvCode39Extended, kvInterleave2of5, kvIndustrial2of5});
    case kOptItf14: return t == kvITF14;
    default: return false;
    }
}

QString OptionLabel(BarcodeOption option)
{
    switch (option) {
    case kOptHuman: return Text(110877) + QStringLiteral(":");
    case kOptDataMatrixEncoding:
    case kOptQREncoding:
    case kOptPdf417Encoding: return Text(110006);
    case kOptFrame: return Text(109029);
    case kOptUPCAStyle: return Text(109010);
    case kOptFullAscii: return Text(110893);
    case kOptCode11:
    case kOptChecksum:
    case kOptItf14: return Text(110013);
    case kOptGs1Sequence: return Text(110958);
    case kOptCode128Encoding: return Text(110006);
    case kOptDataMatrixSize:
    case kOptQRSize: return Text(110007);
    case kOptUPCE: return Text(109011);
    case kOptQRLevel:
    case kOptPdf417Level: return Text(110886);
    case kOptQRStringEncoding: return Text(300134);
    default: return QString();
    }
}

QString OptionTooltip(BarcodeOption option)
{
    switch (option) {
    case kOptDataMatrixEncoding:
    case kOptQREncoding:
    case kOptPdf417Encoding: return Text(109008);
    case kOptFrame: return Text(110016);
    case kOptDataMatrixSize:
    case kOptQRSize: return Text(109009);
    case kOptUPCE: return Text(110012);
    case kOptQRLevel:
    case kOptPdf417Level: return Text(110885);
    default: return QString();
    }
}

QStringList OptionItems(BarcodeOption option)
{
    switch (option) {
    case kOptHuman: return {Text(110890), Text(102037), Text(102036)};
    case kOptDataMatrixEncoding:
        return {QStringLiteral("(Mixed)"), QStringLiteral("ASCII"), QStringLiteral("C40"), QStringLiteral("Text"),
                QStringLiteral("X12"), QStringLiteral("Edifact"), QStringLiteral("Base 256")};
    case kOptQREncoding:
        return {QStringLiteral("(Mixed)"),       QStringLiteral("Numeric"),    QStringLiteral("Alphanumeric"),
                QStringLiteral("Byte (String)"), QStringLiteral("Byte (Hex)"), QStringLiteral("Kanji")};
    case kOptPdf417Encoding: return {QStringLiteral("(Mixed)"), QStringLiteral("Text"), QStringLiteral("Numeric")};
    case kOptFrame: return {Text(110020), Text(102056), Text(102072)};
    case kOptUPCAStyle: return {Text(110890), QStringLiteral("5-5-2"), QStringLiteral("5-4-3")};
    case kOptCode11: return {QStringLiteral("(Auto)"), QStringLiteral("1"), QStringLiteral("2")};
    case kOptCode128Encoding:
        return {Text(300112), QStringLiteral("128A"), QStringLiteral("128B"), QStringLiteral("128C")};
    case kOptDataMatrixSize: {
        QStringList items{QStringLiteral("(Auto)")};
        for (const char *size :
             {"10x10", "12x12", "8x18",   "14x14",   "8x32",    "16x16",  "12x26", "18x18", "20x20", "12x36",
              "22x22", "16x36", "24x24",  "26x26",   "16x48",   "32x32",  "36x36", "40x40", "44x44", "48x48",
              "56x56", "64x64", "72x72",  "80x80",   "88x88",   "96x96",  "104x104", "120x120", "132x132",
              "144x144"})
            items << QString::fromLatin1(size);
        return items;
    }
    case kOptQRSize: {
        QStringList items{QStringLiteral("(Auto)")};
        for (int n = 1; n <= 4; ++n)
            items << QStringLiteral("Micro %1 (%2x%2)").arg(n).arg(2 * n + 9);
        for (int v = 1; v <= 40; ++v)
            items << QStringLiteral("Version %1 (%2x%2)").arg(v).arg(4 * v + 17);
        return items;
    }
    case kOptChecksum: return {Text(110890), Text(110891), Text(110892)};
    case kOptItf14: return {Text(107004), Text(107005)};
    case kOptQRLevel:
        return {QStringLiteral("L (7%)"), QStringLiteral("M (15%)"), QStringLiteral("Q (25%)"),
                QStringLiteral("H (30%)")};
    case kOptPdf417Level: {
        QStringList items;
        for (int n = 0; n <= 8; ++n)
            items << QString::number(n);
        return items;
    }
    case kOptQRStringEncoding: return {Text(300135), Text(300136)};
    default: return {};
    }
}

QStringList AutosizeItems() { return {Text(111117), Text(111118), Text(111119), Text(111120)}; }

QString StripCodabarStartStop(const QString &text)
{
    auto isStartStop = [](QChar c) {
        const QChar u = c.toUpper();
        return u == u'A' || u == u'B' || u == u'C' || u == u'D';
    };
    if (text.isEmpty())
        return text;
    QString out = text;
    if (isStartStop(out.front()))
        out.remove(0, 1);
    if (text.size() > 1 && !out.isEmpty() && isStartStop(out.back()))
        out.chop(1);
    return out;
}

QString PreviewWithCheckDigits(Barcode &barcode, int32_t t, const QString &text, int32_t itf14Index,
                               int32_t checksumIndex)
{
    if (OneOf(t, {kvEAN13, kvEAN8, kvUPCA, kvUPCE}))
        return barcode.AddCheckSum(t, text, kvOC_BarcodeAndText);
    if (t == kvITF14)
        return barcode.AddCheckSum(t, text, itf14Index);
    if (OneOf(t, {kvCode39, kvCode39Extended, kvInterleave2of5, kvIndustrial2of5}))
        return barcode.AddCheckSum(t, text, checksumIndex);
    if (t == kvCodabar)
        return StripCodabarStartStop(text);
    return text;
}

} // namespace Quillmark5
