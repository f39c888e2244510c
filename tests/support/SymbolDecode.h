// Renders a symbol record list to a PNG and reads it back with the real
// decoders, so symbology tests check what a scanner would see.
#pragma once

#include "platform/SymbolRecord.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// Renders the symbol black on white with `quiet` blank pixels around it. The
// scale makes the narrowest bar or module at least `minModulePixels` wide
// (a whole number of pixels per module when the symbol is on a module grid).
QImage RenderSymbol(const platform::SymbolRecordList &symbol, int minModulePixels = 3, int quiet = 40);

struct DecodeResult {
    bool ok = false;
    QString text;        // decoded text (ZXingReader's "Text:" line)
    QString format;      // the reader's format name
    QString raw;         // the reader's whole output, for failure messages
    QByteArray bytes;    // decoded bytes (the reader's "Bytes:" line); batch decoding only
    bool hasEci = false; // the symbol carries an ECI (batch decoding only)
};

// ZXingReader on a PNG written from the image; `format` restricts the reader
// to one symbology (e.g. "EAN-13", "Code128", "QRCode", "MicroQRCode",
// "DataMatrix", "PDF417"); empty means any.
DecodeResult DecodeWithZXing(const QImage &image, const QString &format = QString());

// ZXingReader on many images in one run. Entry i holds every text the reader
// found in image i (a symbol may be reported more than once, e.g. EAN-13 with
// and without its add-on); empty when nothing was read.
std::vector<QStringList> DecodeAllTextsWithZXing(const std::vector<QImage> &images, const QString &format = QString());

// dmtxread on the image; ok with the decoded bytes as Latin-1 text.
DecodeResult DecodeWithDmtx(const QImage &image);

// Batches for many symbols: one result per image, in order. ZXingReader reads
// all images in one run and fills `text` and the exact `bytes`; dmtxread runs
// once per image, several at a time, and gives its bytes as Latin-1 `text`.
std::vector<DecodeResult> DecodeManyWithZXing(const std::vector<QImage> &images, const QString &format = QString());
std::vector<DecodeResult> DecodeManyWithDmtx(const std::vector<QImage> &images);

// The bar pattern along the middle row of a rendered linear symbol, as
// run lengths in modules ("1" = one module bar/space), for comparing with
// `zint --dump` style module strings.
QString ModuleRow(const QImage &image, int y, int modulePixels);

} // namespace testsupport
