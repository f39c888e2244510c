// Numeric conversions with the host language's rules: whole numbers are
// reached by rounding halves to the even neighbour (2.5 -> 2, 3.5 -> 4), and
// the fixed-width conversions raise error 6 (overflow) instead of wrapping.
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// Nearest whole number, halves to even, as a double (no range check).
double RoundHalfEven(double value);

// CInt/CLng: round half to even, error 6 when out of range or not finite.
int16_t CInt(double value);
int32_t CLng(double value);
// CByte: 0..255, error 6 outside.
uint8_t CByte(double value);

// R(...) of the symbology and geometry code: nearest 32-bit integer, halves
// to even; saturates instead of raising (drawing code never fails on it).
int32_t RoundToInt(double value);

// MulDiv: a * b / c with a 64-bit intermediate, rounded to nearest (halves
// away from zero); -1 when c is 0 or the result does not fit in 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// Val: the number at the start of a text, in the host language's manner:
// blanks, tabs and line feeds are skipped anywhere; "&H"/"&O" prefixes read
// hex and octal; the decimal point is always "."; reading stops at the first
// character that cannot continue a number; no number gives 0. A hex or
// octal number beyond 32 bits, or a number beyond the range of Double,
// raises error 6 (overflow).
double Val(const QString &text);

} // namespace platform
