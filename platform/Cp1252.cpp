#include "platform/Cp1252.h"

#include <array>

namespace platform {

namespace {
// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

char16_t Cp1252ToUnicode(uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

std::optional<uint8_t> UnicodeToCp1252(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<uint8_t>(ch);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == ch)
            return static_cast<uint8_t>(0x80 + i);
    return std::nullopt;
}

QString FromCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(QChar(Cp1252ToUnicode(static_cast<uint8_t>(c))));
    return out;
}

QByteArray ToCp1252(const QString &text, char replacement, int *unmapped)
{
    QByteArray out;
    out.reserve(text.size());
    int missing = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (auto b = UnicodeToCp1252(ch)) {
            out.append(static_cast<char>(*b));
        } else {
            // A surrogate pair is one character of the text.
            if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            out.append(replacement);
            ++missing;
        }
    }
    if (unmapped)
        *unmapped = missing;
    return out;
}

bool IsCp1252(const QString &text)
{
    for (QChar c : text)
        if (!UnicodeToCp1252(c.unicode()))
            return false;
    return true;
}

} // namespace platform
