// UPC-A through the barcode element (every number style), read back with
// zxing-cpp.
#include "ZXingRoundTrip.h"
#include "EanUpcExpected.h"

KV_ROUND_TRIP_TARGET(kvfuzz::EanUpcTarget(kvLabelPrinter5::kvUPCA, ZXing::BarcodeFormat::UPCA))
