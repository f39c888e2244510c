#include "app/shell/SettingsStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Quillmark5 {

namespace {

// A number in a stored text: a decimal point or, when the text has no
// point, a decimal comma; an exponent is allowed. Nothing for any other text
// and for infinities and NaN.
std::optional<double> NumberFromText(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    if (t.isEmpty() || t.size() > 400)
        return std::nullopt;
    if (!t.contains(u'.'))
        t.replace(u',', u'.');
    const QByteArray bytes = t.toLatin1();
    double value = 0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    if (result.ec != std::errc() || result.ptr != bytes.constData() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> NumberFrom(const QVariant &read)
{
    if (read.typeId() == QMetaType::QString)
        return NumberFromText(read.toString());
    if (IsIntegerValue(read) || read.typeId() == QMetaType::Double || read.typeId() == QMetaType::Float) {
        const double value = read.toDouble();
        if (std::isfinite(value))
            return value;
    }
    return std::nullopt;
}

// A whole number of type T, rounded half to even as the program's number
// conversions do; nothing when it is out of T's range.
template <typename T>
QVariant IntegerFrom(const QVariant &read)
{
    const auto number = NumberFrom(read);
    if (!number)
        return QVariant();
    const double rounded = std::nearbyint(*number);
    if (rounded < double(std::numeric_limits<T>::min()) || rounded > double(std::numeric_limits<T>::max()))
        return QVariant();
    // The top of a 64-bit range is not exact as a double.
    if (sizeof(T) == 8 && rounded >= 9.2233720368547758e18)
        return QVariant();
    return QVariant::fromValue(static_cast<T>(rounded));
}

QVariant BoolFrom(const QVariant &read)
{
    if (read.typeId() == QMetaType::Bool)
        return read;
    if (read.typeId() == QMetaType::QString) {
        const QString text = read.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const auto number = NumberFrom(read);
    if (!number)
        return QVariant();
    return *number != 0;
}

std::optional<QDate> DateFrom(const QVariant &read)
{
    if (read.typeId() == QMetaType::QDate)
        return read.toDate();
    if (read.typeId() == QMetaType::QDateTime)
        return read.toDateTime().date();
    if (read.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = read.toString().trimmed();
    if (text.size() > 64)
        return std::nullopt;
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

QString ProgramSettingsKey()
{
    return QStringLiteral("Settings");
}

QVariant ConvertSetting(const QVariant &read, const QVariant &defaultValue)
{
    switch (defaultValue.typeId()) {
    case QMetaType::Short:
        return IntegerFrom<int16_t>(read);
    case QMetaType::UShort:
        return IntegerFrom<uint16_t>(read);
    case QMetaType::Int:
        return IntegerFrom<int32_t>(read);
    case QMetaType::UInt:
        return IntegerFrom<uint32_t>(read);
    case QMetaType::LongLong:
        return IntegerFrom<qlonglong>(read);
    case QMetaType::UChar:
        return IntegerFrom<uint8_t>(read);
    case QMetaType::Float: {
        const auto number = NumberFrom(read);
        if (!number || std::fabs(*number) > double(std::numeric_limits<float>::max()))
            return QVariant();
        return QVariant::fromValue(static_cast<float>(*number));
    }
    case QMetaType::Double: {
        const auto number = NumberFrom(read);
        return number ? QVariant(*number) : QVariant();
    }
    case QMetaType::Bool:
        return BoolFrom(read);
    case QMetaType::QDate: {
        const auto date = DateFrom(read);
        return date ? QVariant(*date) : QVariant();
    }
    case QMetaType::QDateTime: {
        const auto date = DateFrom(read);
        return date ? QVariant(QDateTime(*date, QTime(0, 0))) : QVariant();
    }
    default:
        return read;
    }
}

QVariant ReadSetting(const QString &name, const QVariant &defaultValue, int32_t root)
{
    try {
        Registry registry;
        registry.SetClassKey(root);
        registry.SetSectionKey(ProgramSettingsKey());
        registry.SetValueKey(name);
        registry.SetDefault(defaultValue);
        const QVariant read = registry.Value();
        if (!read.isValid() || (read.typeId() == QMetaType::QString && read.toString().isEmpty()))
            return defaultValue;
        const QVariant converted = ConvertSetting(read, defaultValue);
        return converted.isValid() ? converted : defaultValue;
    } catch (...) {
        return defaultValue;
    }
}

void WriteSetting(const QString &name, const QVariant &value, int32_t root)
{
    Registry registry;
    registry.SetClassKey(root);
    registry.SetSectionKey(ProgramSettingsKey());
    registry.SetValueKey(name);
    const int type = value.typeId();
    if (type == QMetaType::Bool || DwordValue(value)) {
        registry.SetValuetype(kRegDword);
        registry.SetValue(value);
    } else if (IsIntegerValue(value) || type == QMetaType::Float || type == QMetaType::Double ||
               type == QMetaType::QDate || type == QMetaType::QTime || type == QMetaType::QDateTime ||
               type == QMetaType::QString) {
        registry.SetValuetype(kRegSz);
        registry.SetValue(value);
    }
    registry.CreateKey();
}

void WriteTextSettings(const QList<std::pair<QString, QString>> &values)
{
    Registry registry;
    registry.SetClassKey(kHKeyCurrentUser);
    registry.SetSectionKey(ProgramSettingsKey());
    registry.SetTexts(values);
}

QString InstallFolder()
{
    const QString stored = ReadSetting(QStringLiteral("InstallDir"), QString(), kHKeyLocalMachine).toString();
    if (!stored.isEmpty())
        return stored;
    QDir dir(QCoreApplication::applicationDirPath());
    if (dir.dirName() == QLatin1String("bin"))
        dir.cdUp();
    return dir.absolutePath();
}

} // namespace Quillmark5
