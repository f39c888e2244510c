// EAN-13 through the barcode element, read back with zxing-cpp: the reader
// must find the 13 digits with the check digit, and an add-on after a space.
#include "ZXingRoundTrip.h"
#include "EanUpcExpected.h"

KV_ROUND_TRIP_TARGET(kvfuzz::EanUpcTarget(kvLabelPrinter5::kvEAN13, ZXing::BarcodeFormat::EAN13))
