// UPC-E through the barcode element, read back with zxing-cpp (eight digits,
// number system and check digit included; a number UPC-E cannot hold is
// drawn as UPC-A, twelve digits).
#include "ZXingRoundTrip.h"
#include "EanUpcExpected.h"

KV_ROUND_TRIP_TARGET(kvfuzz::EanUpcTarget(kvLabelPrinter5::kvUPCE,
                                          ZXing::BarcodeFormat::UPCE | ZXing::BarcodeFormat::UPCA))
