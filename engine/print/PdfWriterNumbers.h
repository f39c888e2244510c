// Numbers as the PDF writer puts them into content streams: fixed point
// with at most `decimals` places, rounded half away from zero, trailing
// zeros and a bare point dropped, "0" for zero and for what is not finite.
// Values beyond +-9e17 units of the last place are clamped there.
//
// A sheet of bars is mostly these numbers, so they are made without a call
// into the C library: the digits go into a small buffer, two at a time.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

namespace kvLabelPrinter5::pdfnumbers {

// Room for the longest number: sign, 18 digits, point.
constexpr size_t kMaxNumberLength = 24;

inline constexpr char kDigitPairs[] = "00010203040506070809"
                                      "10111213141516171819"
                                      "20212223242526272829"
                                      "30313233343536373839"
                                      "40414243444546474849"
                                      "50515253545556575859"
                                      "60616263646566676869"
                                      "70717273747576777879"
                                      "80818283848586878889"
                                      "90919293949596979899";

// The decimal digits of u written backwards so that they end at `end`.
inline void DigitsBefore(char *end, unsigned long long u)
{
    while (u >= 100) {
        const unsigned long long q = u / 100;
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (u - q * 100), 2);
        u = q;
    }
    if (u >= 10)
        std::memcpy(end - 2, kDigitPairs + 2 * u, 2);
    else
        end[-1] = static_cast<char>('0' + u);
}

inline constexpr unsigned long long kPowers[] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL};

// The digits of u at `out`; the place after them.
inline char *WriteWhole(char *out, unsigned long long u)
{
    int length = 1;
    while (length < 19 && u >= kPowers[length])
        ++length;
    DigitsBefore(out + length, u);
    return out + length;
}

// Writes the number to `out` (kMaxNumberLength bytes of room); its length.
inline size_t FormatNumber(char *out, double v, int decimals = 2)
{
    static constexpr double kScale[] = {1,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};
    if (!std::isfinite(v))
        v = 0;
    decimals = std::max(0, std::min(decimals, 9));
    const double scaled = std::clamp(v * kScale[decimals], -9.0e17, 9.0e17);
    // Half away from zero. The truncation is exact in this range, and so is
    // the difference: below 2^52 both are exact, above it scaled is whole.
    long long n = static_cast<long long>(scaled);
    const double rest = scaled - static_cast<double>(n);
    if (rest >= 0.5)
        ++n;
    else if (rest <= -0.5)
        --n;
    if (n == 0) {
        out[0] = '0';
        return 1;
    }
    char *p = out;
    unsigned long long u = static_cast<unsigned long long>(n);
    if (n < 0) {
        *p++ = '-';
        u = 0ULL - u;
    }
    if (decimals == 2) {
        // Most numbers: hundredths of a device pixel.
        const unsigned long long whole = u / 100;
        const unsigned part = static_cast<unsigned>(u - whole * 100);
        p = WriteWhole(p, whole);
        if (part != 0) {
            *p++ = '.';
            *p++ = static_cast<char>('0' + part / 10);
            if (part % 10 != 0)
                *p++ = static_cast<char>('0' + part % 10);
        }
        return static_cast<size_t>(p - out);
    }
    int fraction = decimals;
    while (fraction > 0 && u % 10 == 0) {
        u /= 10;
        --fraction;
    }
    const unsigned long long whole = u / kPowers[fraction];
    unsigned long long part = u - whole * kPowers[fraction];
    p = WriteWhole(p, whole);
    if (fraction > 0) {
        *p++ = '.';
        for (int i = fraction - 1; i >= 0; --i) {
            const unsigned long long q = part / 10;
            p[i] = static_cast<char>('0' + (part - q * 10));
            part = q;
        }
        p += fraction;
    }
    return static_cast<size_t>(p - out);
}

inline void AppendNumber(std::string &s, double v, int decimals = 2)
{
    char buf[kMaxNumberLength];
    s.append(buf, FormatNumber(buf, v, decimals));
}

// Rectangles as "x y w h re\n". The bars of a row share their top and
// height: those digits are made once for as long as they repeat.
class RectFormatter {
public:
    // Room a rectangle needs in the buffer it is written to.
    static constexpr size_t kRoom = 4 * kMaxNumberLength + 8;

    // Writes the rectangle at `out`; the place after it.
    char *Put(char *out, double x, double y, double width, double height)
    {
        out += FormatNumber(out, x);
        *out++ = ' ';
        out = top_.Put(out, y);
        *out++ = ' ';
        out += FormatNumber(out, width);
        *out++ = ' ';
        out = height_.Put(out, height);
        std::memcpy(out, " re\n", 4);
        return out + 4;
    }

private:
    // A number with its digits; the whole digit buffer is copied (a fixed
    // size copies without a call), so `out` needs kMaxNumberLength of room.
    struct Repeated {
        double value = std::numeric_limits<double>::quiet_NaN();
        char digits[kMaxNumberLength] = {};
        size_t length = 0;
        char *Put(char *out, double v)
        {
            if (!(v == value)) {
                value = v;
                length = FormatNumber(digits, v);
            }
            std::memcpy(out, digits, sizeof digits);
            return out + length;
        }
    };
    Repeated top_;
    Repeated height_;
};

} // namespace kvLabelPrinter5::pdfnumbers
