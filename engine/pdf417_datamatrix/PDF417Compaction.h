// PDF417 data compaction: turns a code text into data codewords with the text
// (latch 900), byte (901/924) and numeric (902) compaction modes.
//
// Characters are taken by their Windows-1252 code. A text that holds a
// character outside that code page cannot be encoded: the symbol would not
// read back as its text, so compaction fails instead.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvLabelPrinter5::pdf417 {

enum : uint16_t {
    kLatchText = 900,
    kLatchByte = 901,
    kLatchNumeric = 902,
    kShiftByte = 913,
    kLatchByteFull = 924, // byte compaction of a multiple of 6 bytes
};

// Text sub-modes, in the order they are searched for a character.
enum SubMode : int { kUpper = 0, kLower = 1, kMixed = 2, kPunctuation = 3 };

struct Segment {
    uint16_t mode; // kLatchText, kLatchByte or kLatchNumeric
    int start;     // index of the first character, from 0
    int length;    // number of characters
};

// The Windows-1252 codes of the text; nothing when a character has none.
std::optional<std::vector<uint8_t>> CharacterCodes(const QString &text);

// Runs from `start` (index from 0) up to the end of the codes: digits, and
// text characters (32 to 126, tab, line feed, carriage return, no digits).
int DigitRunLength(const std::vector<uint8_t> &codes, int start);
int TextRunLength(const std::vector<uint8_t> &codes, int start);

// Cuts the text into maximal runs: digits -> numeric, text characters ->
// text, everything else -> byte.
std::vector<Segment> SplitIntoSegments(const std::vector<uint8_t> &codes);

// The value of a character in a text sub-mode table, or -1.
int TextValue(int subMode, uint8_t code);

// Appends the segment's latch codeword and its codewords to `out`. False when
// the segment cannot be compacted (a non-digit in a numeric segment, an empty
// segment).
bool CompactSegment(const std::vector<uint8_t> &codes, const Segment &segment, std::vector<uint16_t> &out);

// Encoding modes of the symbol (kvPDFE_Mixed, kvPDFE_Text, kvPDFE_Numeric).
// The data codewords of a text: every segment with its latch in front, a
// leading text latch dropped (a symbol starts in text compaction). Nothing
// when the text cannot be encoded in that mode.
std::optional<std::vector<uint16_t>> CompactText(const QString &text, int32_t encodingMode);

} // namespace kvLabelPrinter5::pdf417
