#include "engine/barcode/cBarCodeITF14.h"

#include "engine/barcode/BarcodeTypes.h"

namespace kvLabelPrinter5 {

cBarcodeInterleaved2of5::Prepared cBarCodeITF14::ValidateCode(const QString &code)
{
    // Surplus digits are dropped; with a check option a given 14th digit is
    // replaced by the computed one, without one it is drawn untested.
    Prepared p;
    p.digits = TakeLeadingDigits(code, optionalCheckSum_ == kvOC_None ? 14 : 13, false);
    p.accepted = !p.digits.isEmpty();
    if (!p.accepted)
        RejectCode();
    else if (optionalCheckSum_ != kvOC_None)
        p.digits = AppendMod10CheckDigit(p.digits);
    return p;
}

QString cBarCodeITF14::AddCheckSum(const QString &code)
{
    const Prepared p = ValidateCode(code);
    if (!p.accepted)
        return QString();
    return AppendMod10CheckDigit(p.digits.left(13));
}

void cBarCodeITF14::AppendBars(const QString &digits, Elements &e) const
{
    cBarcodeInterleaved2of5::AppendBars(digits, e);
    // The same for every code, so a rejected code keeps the full frame.
    e.barWidth = 12243;
}

} // namespace kvLabelPrinter5
