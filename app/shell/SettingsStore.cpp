#include "app/shell/SettingsStore.h"
#include "app/shell/SettingsNotices.h"
#include "platform/ComError.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

// Values whose write failed, by root and name, in the form the file would
// hold them: they answer the reads for the rest of the session.
QHash<std::pair<int32_t, QString>, QVariant> &KeptInMemory()
{
    static QHash<std::pair<int32_t, QString>, QVariant> values;
    return values;
}

// The user's texts written while a notice batch is open, in the order
// written (a name written twice keeps its place and its last text); the
// batch's end writes them in one write of the file.
struct HeldBack {
    QList<std::pair<QString, QString>> texts;
    QHash<QString, qsizetype> where;
};

HeldBack &HeldBackTexts()
{
    static HeldBack held;
    return held;
}

bool WriteTextsNow(const QList<std::pair<QString, QString>> &values);

void HoldBack(const QString &name, const QString &text)
{
    HeldBack &held = HeldBackTexts();
    const auto it = held.where.constFind(name);
    if (it != held.where.constEnd()) {
        held.texts[*it].second = text;
        return;
    }
    held.where.insert(name, held.texts.size());
    held.texts.push_back({name, text});
}

// The text a value is stored as, as WriteSetting stores it; nothing for a
// value without a stored form.
std::optional<QVariant> SettingStoredForm(const QVariant &value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return QVariant(QString::number(value.toBool() ? 1 : 0));
    if (const auto n = DwordValue(value))
        return QVariant(QString::number(*n));
    if (IsIntegerValue(value) || type == QMetaType::Float || type == QMetaType::Double || type == QMetaType::QDate
        || type == QMetaType::QTime || type == QMetaType::QDateTime || type == QMetaType::QString)
        return QVariant(SettingText(value));
    return std::nullopt;
}

// After a write: a value that reached the file no longer needs its copy;
// one that did not keeps it, and the user learns once that it was not kept.
bool SettleWrite(const Registry &registry, int32_t root, const QList<std::pair<QString, QVariant>> &values, bool written)
{
    auto &kept = KeptInMemory();
    for (const auto &[name, value] : values) {
        // The machine's values are the installation's: never kept.
        if (root != kHKeyCurrentUser)
            continue;
        if (written)
            kept.remove({root, name});
        else if (const auto stored = SettingStoredForm(value))
            kept.insert({root, name}, *stored);
    }
    if (!written)
        NoteSettingsNotKept(registry.LastFailure().value_or(
            platform::WriteFailure{SettingsFileFor(root), platform::WriteFailureKind::Unknown, QString()}));
    TellSettingsNoticesLater();
    return written;
}

} // namespace

void WriteBatchedSettings()
{
    HeldBack held = std::exchange(HeldBackTexts(), HeldBack());
    if (!held.texts.isEmpty())
        WriteTextsNow(held.texts);
}

void ForgetSettingsSession()
{
    KeptInMemory().clear();
    HeldBackTexts() = HeldBack();
    ForgetSettingsNotices();
}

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
    QVariant result = defaultValue;
    try {
        Registry registry;
        registry.SetClassKey(root);
        registry.SetSectionKey(ProgramSettingsKey());
        registry.SetValueKey(name);
        registry.SetDefault(defaultValue);
        const HeldBack &held = HeldBackTexts();
        const auto heldAt = root == kHKeyCurrentUser ? held.where.constFind(name) : held.where.constEnd();
        const auto kept = KeptInMemory().constFind({root, name});
        const QVariant read = heldAt != held.where.constEnd() ? QVariant(held.texts[*heldAt].second)
                              : kept != KeptInMemory().constEnd() ? *kept
                                                                  : registry.Value();
        if (read.isValid() && !(read.typeId() == QMetaType::QString && read.toString().isEmpty())) {
            const QVariant converted = ConvertSetting(read, defaultValue);
            if (converted.isValid())
                result = converted;
        }
    } catch (...) {
    }
    TellSettingsNoticesLater();
    return result;
}

bool WriteSetting(const QString &name, const QVariant &value, int32_t root)
{
    if (root == kHKeyCurrentUser && SettingsBatchOpen()) {
        if (const auto stored = SettingStoredForm(value)) {
            HoldBack(name, stored->toString());
            return true;
        }
    }
    Registry registry;
    registry.SetClassKey(root);
    registry.SetSectionKey(ProgramSettingsKey());
    registry.SetValueKey(name);
    bool written = true;
    try {
        const int type = value.typeId();
        if (type == QMetaType::Bool) {
            registry.SetValuetype(kRegDword);
            registry.SetValue(int32_t(value.toBool() ? 1 : 0));
        } else if (DwordValue(value)) {
            registry.SetValuetype(kRegDword);
            registry.SetValue(value);
        } else if (SettingStoredForm(value)) {
            registry.SetValuetype(kRegSz);
            registry.SetValue(value);
        }
        registry.CreateKey();
    } catch (const platform::ComError &) {
        written = false;
    }
    return SettleWrite(registry, root, {{name, value}}, written);
}

bool WriteTextSettings(const QList<std::pair<QString, QString>> &values)
{
    if (SettingsBatchOpen() && !values.isEmpty()) {
        for (const auto &[name, text] : values)
            HoldBack(name, text);
        return true;
    }
    return WriteTextsNow(values);
}

namespace {

bool WriteTextsNow(const QList<std::pair<QString, QString>> &values)
{
    Registry registry;
    registry.SetClassKey(kHKeyCurrentUser);
    registry.SetSectionKey(ProgramSettingsKey());
    bool written = true;
    try {
        registry.SetTexts(values);
    } catch (const platform::ComError &) {
        written = false;
    }
    QList<std::pair<QString, QVariant>> kept;
    for (const auto &[name, text] : values)
        kept.push_back({name, text});
    return SettleWrite(registry, kHKeyCurrentUser, kept, written);
}

} // namespace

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
