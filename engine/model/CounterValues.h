// Counter arithmetic of counter chunks: the value at a position of a
// counter sequence (start, step, optional wrap), its digits in one of the
// counter alphabets, and the format expression applied to the result.
//
// Values are computed in closed form, so the cost of a position does not
// depend on how far it is from the start.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {

struct CounterSequence {
    double start = 0;
    int32_t step = 1;
    int32_t wrapValue = 0; // 0 = no wrap

    // The effective wrap value, or nothing when the sequence never wraps:
    // a wrap of the opposite sign to the step is mirrored; a wrap before the
    // start, or one that the first step already passes, is ignored.
    std::optional<double> EffectiveWrap() const;
    // Number of values before the sequence starts again; nothing when it
    // never does.
    std::optional<int64_t> Period() const;
    // The value at 0-based position n (n >= 0): start, start + step, ...,
    // up to the last value not beyond the wrap, then start again.
    double ValueAt(int64_t n) const;
};

// The digit alphabet and caption range text of a counter type (0..5);
// empty for other values.
QString CounterAlphabet(int32_t counterType);
QString CounterRangeText(int32_t counterType);

// The digits of |value| in the positional system of the alphabet, most
// significant first ("A" is 0 and "BA" is 26 in the letter alphabets),
// padded on the left with the alphabet's first character to minDigits.
// Nothing for an empty alphabet or a value that is not finite.
std::optional<QString> CounterDigits(double value, const QString &alphabet, int minDigits);

// The platform's format function applied to a text: a text that reads as a
// number is formatted with the numeric placeholders ("0", "#", ".", ",",
// "%", sections separated by ";", literals in quotes or after "\"); any
// other text with the text placeholders ("@", "&", "<", ">", "!"). An empty
// format returns the text unchanged.
QString FormatExpression(const QString &text, const QString &format);

} // namespace kvLabelPrinter5
