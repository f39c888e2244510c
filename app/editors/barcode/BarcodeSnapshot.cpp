#include "app/editors/barcode/BarcodeSnapshot.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"

using namespace kvLabelPrinter5;

namespace Quillmark5 {

BarcodeSnapshot::BarcodeSnapshot() = default;
BarcodeSnapshot::~BarcodeSnapshot() = default;

void BarcodeSnapshot::Take(const Barcode &b)
{
    properties_ = TakeElementProperties(b);
}

void BarcodeSnapshot::Restore(Barcode &b) const
{
    if (properties_.IsEmpty())
        return;
    ScreenUpdateOff screen(b.GetLabelPrinterPtr());
    RestoreElementProperties(b, properties_);
}

void BarcodeSnapshot::Clear()
{
    properties_ = PropertyRecord();
}

} // namespace Quillmark5
