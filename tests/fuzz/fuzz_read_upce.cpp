// UPC-E through the barcode element, read back with zxing-cpp (eight digits,
// number system and check digit included).
#include "ZXingRoundTrip.h"
#include "EanUpcExpected.h"

KV_ROUND_TRIP_TARGET(kvfuzz::EanUpcTarget(kvUPCE, ZXing::BarcodeFormat::UPCE))
