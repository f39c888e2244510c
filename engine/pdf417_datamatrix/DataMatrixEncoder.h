// Data Matrix ECC 200 encodation: from the code text (Windows-1252 bytes) to
// the codeword stream of a symbol - data codewords in the chosen encodation,
// the symbol size, pad codewords and the interleaved Reed-Solomon blocks.
#pragma once

#include "engine/pdf417_datamatrix/DataMatrixTables.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {

// Encodes one text. Errors (a character the fixed encodation cannot take,
// malformed Base 256 input, more data than the largest symbol holds) are
// raised as platform::ComError 380.
class DataMatrixEncoder {
public:
    // encodationMode: LabelPrinterDataMatrixEncodationMode 0..6;
    // symbolSize: LabelPrinterDataMatrixSymbolSize 0..30.
    DataMatrixEncoder(int32_t encodationMode, int32_t symbolSize);

    // Fills DataStream() with the data codewords of `text` (no pads).
    void EncodeData(const QByteArray &text);

    // The symbol for `count` data codewords: the size asked for when the
    // count is below its capacity (the rectangle of a shared capacity when
    // that was asked for), otherwise the smallest size that holds them.
    void ChooseSymbolSize(int32_t count, DataMatrixSymbolAttributes &attributes) const;

    const std::vector<uint8_t> &DataStream() const { return data_; }
    // Encodation in force at the end: 1 ASCII ... 6 Base 256.
    int32_t CurrentMode() const { return currentMode_; }

private:
    int32_t CapacityFor(int32_t count) const;
    int32_t Count() const { return static_cast<int32_t>(data_.size()); }
    void Put(int v) { data_.push_back(static_cast<uint8_t>(v)); }
    void PutAsciiChar(uint8_t c);
    void PutAsciiRun(int from, int to);
    int AsciiCodewords(int from, int to) const;
    void AsciiStep();
    void TripletRun();
    void PutTriples(size_t valueCount);
    void EdifactRun();
    void EdifactEnd(int tailStart);
    void Base256Group();
    void WriteBase256Field();

    int32_t encodationMode_;
    int32_t symbolSize_;
    std::vector<uint8_t> data_;
    int32_t currentMode_ = 1;
    const uint8_t *text_ = nullptr;
    int len_ = 0;
    int pos_ = 0;
    bool afterUnlatch_ = false;
    int latchIndex_ = -1;          // where the latch of the running mode was written
    std::vector<uint8_t> values_;  // C40/Text/X12 values of the current run
    std::vector<size_t> charEnds_; // value count after each character of the run
    std::vector<uint8_t> base256_;
};

// Everything a symbol is drawn from.
struct DataMatrixCodewords {
    DataMatrixSymbolAttributes attributes;
    std::vector<uint8_t> data;      // data codewords, padded to the capacity
    std::vector<uint8_t> ecc;       // error-correction codewords, symbol order
    std::vector<uint8_t> codewords; // data followed by ecc
};

namespace modDataMatrix {

// The 253-state and 255-state randomising of ISO/IEC 16022; position counts
// from 1.
int Randomize253(int value, int position);
int Randomize255(int value, int position);

// Extends `data` to `capacity` codewords: 129, then randomised 129s.
void AddPadCodewords(std::vector<uint8_t> &data, int32_t capacity);

// The error-correction codewords of padded data in symbol order: block b
// takes the data codewords b, b + B, b + 2B ...; the error-correction stream
// interleaves the blocks the same way, except in 144 x 144, where it starts
// with the blocks 8 and 9 (the order ZXing and zint use for that size).
std::vector<uint8_t> ComputeErrorCorrection(const DataMatrixSymbolAttributes &attributes,
                                            const std::vector<uint8_t> &data);

// The whole pipeline for one text.
DataMatrixCodewords BuildDataMatrixCodewords(const QByteArray &text, int32_t encodationMode, int32_t symbolSize);

} // namespace modDataMatrix
} // namespace kvLabelPrinter5
