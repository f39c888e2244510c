#include "engine/file/StoredValues.h"

#include "platform/VbMath.h"

#include <cmath>

namespace kvLabelPrinter5 {

namespace {

std::optional<double> NumberOf(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Short: return static_cast<double>(value.value<qint16>());
    case QMetaType::Int: return static_cast<double>(value.value<qint32>());
    case QMetaType::LongLong: return static_cast<double>(value.value<qint64>());
    case QMetaType::UChar: return static_cast<double>(value.value<uchar>());
    case QMetaType::Float: return static_cast<double>(value.value<float>());
    case QMetaType::Double: return value.value<double>();
    case QMetaType::QString: {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

} // namespace

std::optional<int32_t> ToLong(const QVariant &value)
{
    const std::optional<double> d = NumberOf(value);
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    const double r = platform::RoundHalfEven(*d);
    if (r < static_cast<double>(INT32_MIN) || r > static_cast<double>(UINT32_MAX))
        return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(r)));
}

std::optional<uint8_t> ToByte(const QVariant &value)
{
    const std::optional<double> d = NumberOf(value);
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    const double r = platform::RoundHalfEven(*d);
    if (r < 0 || r > 255)
        return std::nullopt;
    return static_cast<uint8_t>(r);
}

std::optional<double> ToDouble(const QVariant &value)
{
    return NumberOf(value);
}

std::optional<float> ToSingle(const QVariant &value)
{
    const std::optional<double> d = NumberOf(value);
    if (!d)
        return std::nullopt;
    if (std::isfinite(*d) && std::fabs(*d) > 3.402823466e38)
        return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<QString> ToText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float: return QString::number(value.value<float>(), 'g', 7);
    case QMetaType::Double: return QString::number(value.value<double>(), 'g', 15);
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UChar: return QString::number(value.toLongLong());
    default: return std::nullopt;
    }
}

std::optional<bool> ToBoolean(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const std::optional<double> d = NumberOf(value);
    if (!d || std::isnan(*d))
        return std::nullopt;
    return *d != 0;
}

} // namespace kvLabelPrinter5
