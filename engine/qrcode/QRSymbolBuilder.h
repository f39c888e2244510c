// The QR Code / Micro QR symbol pipeline: text -> segments -> bit stream of
// the chosen symbol -> codewords with error correction -> module matrix ->
// mask and format information. cBarcodeQRCode runs it and draws the result;
// tests drive the steps one by one.
//
// Every step reports data it cannot encode by raising 380; Refused() then
// tells a refused text (too long, not encodable in the forced mode, bad
// hexadecimal) from an inconsistency of the pipeline itself.
#pragma once

#include "engine/qrcode/QRTables.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {

enum QRSegmentMode : int32_t {
    kQRModeNumeric = 1,
    kQRModeAlphanumeric = 2,
    kQRModeByte = 3,
    kQRModeByteHex = 4,
    kQRModeKanji = 5,
};

enum QRCellKind : uint8_t {
    KindData = 0,
    KindFinder = 1,
    KindSeparator = 2,
    KindTiming = 3,
    KindAlignment = 4,
    KindFormat = 5,
    KindVersion = 6,
};

struct QRCell {
    uint8_t Module = 0; // 0 light, 1 dark, before masking
    uint8_t Masked = 0; // bit m-1: the value under mask index m
    uint8_t Kind = KindData;
    bool Filled = false;

    bool MaskedValue(int32_t maskIndex) const { return (Masked >> (maskIndex - 1)) & 1; }
};

struct QRSegment {
    int32_t Mode = 0;
    int32_t CharCount = 0;
    int32_t BitCount = 0;
    std::vector<uint8_t> Bits; // one 0/1 per bit, most significant first
};

// How the bytes of byte segments were written.
enum class QRByteEncoding {
    None,    // no byte segment
    Ansi,    // Windows-1252 (equal to ISO 8859-1, the QR default, for these texts)
    Utf8,    // UTF-8, announced by ECI 26 in QR Code symbols
    Utf16LE, // UTF-16LE
};

struct QROptions {
    int32_t encodationMode = 0; // 0 mixed, 1-5 one mode for the whole text
    int32_t symbolSize = 0;     // 0 automatic, 1-44 the smallest version index allowed
    int32_t level = 1;          // 0-3 L, M, Q, H
    int32_t stringEncoding = 0; // 1 UTF-8, anything else UTF-16LE
};

class QRSymbolBuilder {
public:
    explicit QRSymbolBuilder(const QROptions &options = QROptions());
    void SetOptions(const QROptions &options) { options_ = options; }

    // All steps up to the format information. forcedMask 0 lets the penalty
    // choose; 1-8 (Micro QR: 2, 5, 7, 8) takes that mask.
    void Build(const QString &text, int32_t forcedMask = 0);

    // The steps, in pipeline order.
    void SegmentQRData(const QString &text);
    void ChooseQRVersion();
    void BuildQRBitStream();
    void BuildQRCodewords();
    void BuildQRMatrix();
    void ChooseQRMask(int32_t forcedMask = 0);
    void PlaceQRFormatInfo();

    // Empties the per-symbol buffers (their memory is kept for the next symbol).
    void Free();

    // Penalty of a QR mask; false (not complete) once the total exceeds bound.
    bool ScoreQRMask(int32_t maskIndex, int32_t bound, int32_t &total) const;
    int32_t ScoreMicroQRMask(int32_t maskIndex) const;
    // The complete totals of mask indexes 1 to 8 (element m-1) in one pass.
    void ScoreAllQRMasks(int32_t totals[8]) const;
    // The run rule and the finder-like pattern rule over one line of n
    // modules (0 light, 1 dark).
    static int32_t ScoreQRRuns(const uint8_t *line, int32_t n);
    static int32_t ScoreQRPatterns(const uint8_t *line, int32_t n);
    static int32_t ScoreQRDarkProportion(int32_t dark, int32_t n);

    // Results.
    const std::vector<QRSegment> &Segments() const { return segments_; }
    const QRSymbolInfo &Symbol() const { return symbol_; }
    const std::vector<uint8_t> &BitStream() const { return bitStream_; }
    // Bits of the segments (with their mode and count indicators and any
    // ECI header), before terminator and padding.
    int32_t BitCount() const { return bitCount_; }
    int32_t MaskIndex() const { return maskIndex_; }
    QRByteEncoding ByteEncoding() const { return byteEncoding_; }
    bool UsesEci() const { return eciUtf8_ && !symbol_.IsMicro(); }
    bool Refused() const { return refused_; }
    int32_t Side() const { return symbol_.Side; }
    const QRCell &Cell(int32_t row, int32_t column) const { return matrix_[row * symbol_.Side + column]; }
    QRCell &Cell(int32_t row, int32_t column) { return matrix_[row * symbol_.Side + column]; }
    // Dark as drawn: format cells from their value, all others masked.
    bool IsDark(int32_t row, int32_t column) const
    {
        const QRCell &c = Cell(row, column);
        return c.Kind == KindFormat ? c.Module != 0 : c.MaskedValue(maskIndex_);
    }

    // Character class of one UTF-16 unit: 1 numeric, 2 alphanumeric, 3 byte, 5 kanji.
    static int32_t GetQRCharClass(char16_t unit);
    // 0x8140, 0xC140 or 0 (not a kanji-mode code).
    static int32_t GetQRKanjiOffset(uint16_t code);
    static bool IsHexDigit(char16_t code);
    static int32_t GetQRCountWidth(int32_t versionIndex, int32_t mode);

private:
    [[noreturn]] void Refuse();
    [[noreturn]] static void Fail();

    int32_t ChooseQRInitialMode() const;
    int32_t CountQRRun(int32_t pos, int32_t cls, int32_t limit) const;
    QRSegment &AddQRSegment(int32_t mode);
    void EncodeSegment(QRSegment &seg, int32_t pos, int32_t len);
    void EncodeQRNumeric(QRSegment &seg, int32_t pos, int32_t len);
    void EncodeQRAlphanumeric(QRSegment &seg, int32_t pos, int32_t len);
    void EncodeQRBytes(QRSegment &seg, int32_t pos, int32_t len);
    void EncodeQRByteHex(QRSegment &seg, int32_t pos, int32_t len);
    void EncodeQRKanji(QRSegment &seg, int32_t pos, int32_t len);
    static void AppendQRBits(uint32_t value, int32_t width, QRSegment &seg, int32_t count);
    void AppendBits(uint32_t value, int32_t width);
    int32_t ModeIndicatorWidth() const;
    void BuildQRFunctionPatterns();
    void PlaceQRCodewordBits();

    QROptions options_;
    const char16_t *text_ = nullptr; // while segmenting
    int32_t length_ = 0;
    std::vector<uint8_t> classes_; // per unit, while segmenting
    std::vector<QRSegment> segments_;
    QRByteEncoding byteEncoding_ = QRByteEncoding::None;
    bool eciUtf8_ = false;
    QRSymbolInfo symbol_;
    std::vector<uint8_t> bitStream_;
    std::vector<uint8_t> spareBits_; // the data bits while the codewords are written
    int32_t bitCount_ = 0;
    std::vector<QRCell> matrix_; // row-major
    int32_t maskIndex_ = 0;
    bool refused_ = false;
};

} // namespace kvLabelPrinter5
