// Conversions of values read from a property bag to the kind a member
// needs. Each gives nothing when the value is absent or cannot be converted
// (an object, a byte array, a text that is no number, a number out of
// range); the readers then leave the member as it was.
#pragma once

#include "platform/ComError.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

namespace kvLabelPrinter5 {

// Runs one step of a reader or writer: a failure of a single value never
// ends the whole.
template <typename Step> void Guarded(Step &&step)
{
    try {
        step();
    } catch (const platform::ComError &) {
    }
}

// 32-bit integer. Integers from INT32_MIN to UINT32_MAX (values above
// INT32_MAX wrap, as OLE colours do); floats and numeric texts rounded half
// to even; True is -1.
std::optional<int32_t> ToLong(const QVariant &value);
// 0..255 only.
std::optional<uint8_t> ToByte(const QVariant &value);
std::optional<double> ToDouble(const QVariant &value);
std::optional<float> ToSingle(const QVariant &value);
// Texts as they are, numbers in their shortest decimal form, "True"/"False".
std::optional<QString> ToText(const QVariant &value);
// Numbers: not 0; texts "True"/"False" (any letter case) or numbers.
std::optional<bool> ToBoolean(const QVariant &value);

template <typename T>
std::optional<T> ConvertOptional(const std::optional<QVariant> &value, std::optional<T> (*convert)(const QVariant &))
{
    if (!value)
        return std::nullopt;
    return convert(*value);
}
inline std::optional<int32_t> ToLong(const std::optional<QVariant> &v)
{
    return ConvertOptional(v, &ToLong);
}
inline std::optional<uint8_t> ToByte(const std::optional<QVariant> &v)
{
    return ConvertOptional(v, &ToByte);
}
inline std::optional<double> ToDouble(const std::optional<QVariant> &v)
{
    return ConvertOptional(v, &ToDouble);
}
inline std::optional<float> ToSingle(const std::optional<QVariant> &v)
{
    return ConvertOptional(v, &ToSingle);
}
inline std::optional<QString> ToText(const std::optional<QVariant> &v)
{
    return ConvertOptional(v, &ToText);
}
inline std::optional<bool> ToBoolean(const std::optional<QVariant> &v)
{
    return ConvertOptional(v, &ToBoolean);
}

} // namespace kvLabelPrinter5
