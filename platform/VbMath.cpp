#include "platform/VbMath.h"

#include "platform/ComError.h"

#include <cmath>
#include <limits>

namespace platform {

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double fl = std::floor(value);
    const double diff = value - fl;
    if (diff > 0.5)
        return fl + 1.0;
    if (diff < 0.5)
        return fl;
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

int16_t CInt(double value)
{
    const double r = RoundHalfEven(value);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        RaiseRuntimeError(kErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double value)
{
    const double r = RoundHalfEven(value);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        RaiseRuntimeError(kErrOverflow);
    return static_cast<int32_t>(r);
}

uint8_t CByte(double value)
{
    const double r = RoundHalfEven(value);
    if (!std::isfinite(r) || r < 0.0 || r > 255.0)
        RaiseRuntimeError(kErrOverflow);
    return static_cast<uint8_t>(r);
}

int32_t RoundToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = RoundHalfEven(value);
    if (r <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    if (r >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    const int64_t p = static_cast<int64_t>(a) * static_cast<int64_t>(b);
    const bool negative = (p < 0) != (c < 0);
    const uint64_t up = p < 0 ? static_cast<uint64_t>(-p) : static_cast<uint64_t>(p);
    const uint64_t uc = c < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
    const uint64_t q = (up + uc / 2) / uc;
    if (q > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) + (negative ? 1u : 0u))
        return -1;
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(q)) : static_cast<int32_t>(q);
}

double Val(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar ch : text)
        if (ch != u' ' && ch != u'\t' && ch != u'\n' && ch != u'\r')
            s.append(ch);
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        int base = k == u'H' ? 16 : (k == u'O' ? 8 : 0);
        if (base) {
            qint64 v = 0;
            int i = 2;
            for (; i < s.size(); ++i) {
                const int d = QString(s[i]).toInt(nullptr, base == 16 ? 16 : 8);
                const bool ok = base == 16 ? s[i].isDigit() || (s[i].toUpper() >= u'A' && s[i].toUpper() <= u'F')
                                           : (s[i] >= u'0' && s[i] <= u'7');
                if (!ok)
                    break;
                v = v * base + d;
                // More than 32 bits is an overflow, as in the host language.
                if (v > 0xFFFFFFFFLL)
                    RaiseRuntimeError(kErrOverflow);
            }
            // Hex and octal literals of up to 16 bits are signed 16-bit values,
            // longer ones signed 32-bit values, as the host language reads them.
            if (v <= 0xFFFF && i - 2 <= (base == 16 ? 4 : 6))
                return static_cast<double>(static_cast<int16_t>(v));
            return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
        }
    }
    // Longest prefix of the form [+-]digits[.digits][(E|D)[+-]digits].
    int i = 0;
    const int n = s.size();
    QString num;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        num.append(s[i++]);
    bool digits = false;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        num.append(s[i++]);
        digits = true;
    }
    if (i < n && s[i] == u'.') {
        num.append(s[i++]);
        while (i < n && s[i] >= u'0' && s[i] <= u'9') {
            num.append(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            exp.append(s[j++]);
        bool ed = false;
        while (j < n && s[j] >= u'0' && s[j] <= u'9') {
            exp.append(s[j++]);
            ed = true;
        }
        if (ed)
            num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    // A number beyond the range of Double overflows.
    if (std::isinf(v))
        RaiseRuntimeError(kErrOverflow);
    return ok ? v : 0.0;
}

} // namespace platform
