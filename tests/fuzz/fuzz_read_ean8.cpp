// EAN-8 through the barcode element, read back with zxing-cpp.
#include "ZXingRoundTrip.h"
#include "EanUpcExpected.h"

KV_ROUND_TRIP_TARGET(kvfuzz::EanUpcTarget(kvLabelPrinter5::kvEAN8, ZXing::BarcodeFormat::EAN8))
