// The interface every symbology class implements. The Barcode element makes
// a fresh object for each build, sets every option through these setters in
// a fixed order, asks EmfMake for the symbol and reads the error state back.
// The base members do nothing: setters ignore their value, EmfMake gives no
// symbol and AddCheckSum an empty text. LastErr/LastErrDesc are plain storage.
#pragma once

#include "platform/OleColor.h"
#include "platform/SymbolRecord.h"

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {

class IBarcode {
public:
    virtual ~IBarcode() = default;

    virtual void SetFontName(const QString &) {}
    virtual void SetFontSize(float) {}
    virtual void SetForeColor(platform::OleColor) {}
    // The symbol of `code`, or null when none could be made.
    virtual platform::SymbolPtr EmfMake(const QString &) { return nullptr; }
    virtual void SetHumanReadable(int32_t) {}

    int32_t LastErr() const { return lastErr_; }
    void SetLastErr(int32_t value) { lastErr_ = value; }
    const QString &LastErrDesc() const { return lastErrDesc_; }
    void SetLastErrDesc(const QString &value) { lastErrDesc_ = value; }

    virtual QString AddCheckSum(const QString &) { return QString(); }
    virtual void SetFrame(int32_t) {}
    virtual void SetUseUPCEIfPossible(bool) {}
    virtual void SetNumberStyle(int32_t) {}
    virtual void SetOptionalCheckSum(int32_t) {}
    virtual void SetCode11CheckDigits(int32_t) {}
    virtual void SetDataMatrixEncodationMode(int32_t) {}
    virtual void SetDataMatrixSymbolSize(int32_t) {}
    virtual void SetQRCodeEncodationMode(int32_t) {}
    virtual void SetQRCodeErrorCorrectionLevel(int32_t) {}
    virtual void SetQRCodeSymbolSize(int32_t) {}
    virtual void SetIsCode128(bool) {}
    virtual void SetGS1128CheckAISequence(bool) {}
    virtual void SetPDF417ErrorCorrectionLevel(int32_t) {}
    virtual void SetPDF417EncodingMode(int32_t) {}
    virtual void SetQRCodeStringEncoding(int32_t) {}
    virtual void SetCode128Encoding(int32_t) {}

private:
    int32_t lastErr_ = 0;
    QString lastErrDesc_;
};

} // namespace kvLabelPrinter5
